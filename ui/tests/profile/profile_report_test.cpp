// The report: its paper, its text read back from the PDF with poppler's tools, its page drawn,
// the worst readings still on one page inside the margins, a second page with a second person,
// and printing.
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>

#include "gui_test.h"
#include "orvane/compatibility.h"
#include "orvane/letter_systems.h"
#include "orvane/version.h"
#include "profile/profile_reading.h"
#include "profile/profile_report.h"

Q_DECLARE_METATYPE(std::optional<orvane::Date>)
Q_DECLARE_METATYPE(orvane::NameRules)

namespace {

using orvane::Date;
using orvane::NameRules;
using orvane::Reading;
using orvane::YRule;
using orvane::ui::ReadPerson;

constexpr qreal MarginPoints = 15 / 25.4 * 72;

const Date December14{1984, 12, 14};

// The day the years ahead are read on.
const Date ReadOn{2026, 12, 17};

Reading JohnSmith() {
    return ReadPerson({.name = QStringLiteral("JOHN SMITH"), .born = December14, .on = ReadOn});
}

const Date AnnBorn{2000, 1, 1};

// Two people read by the usual rules, the first on ReadOn, and compared.
orvane::PairReading Pair(const QString& first, const std::optional<Date>& firstBorn,
                         const QString& second, const std::optional<Date>& secondBorn) {
    orvane::PairReading pair{{ReadPerson({.name = first, .born = firstBorn, .on = ReadOn}),
                              ReadPerson({.name = second, .born = secondBorn})},
                             {}};
    orvane::Compare(pair.people[0], pair.people[1], pair.comparison);
    return pair;
}

orvane::PairReading JohnAndAnn() {
    return Pair(QStringLiteral("JOHN SMITH"), December14, QStringLiteral("ANN LEE"), AnnBorn);
}

// A word that pdftotext found, with its box in points from the page's top left corner.
struct Word {
    QString text;
    QRectF box;
};

struct PdfPage {
    QSizeF size;  // in points
    QList<Word> words;

    // The words in reading order, one space between each.
    QString Text() const {
        QStringList texts;
        for (const Word& word : words) {
            texts << word.text;
        }
        return texts.join(u' ');
    }
};

bool HavePoppler() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// The standard output of a program run to its end; empty, with a warning, when it failed.
QByteArray Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return {};
    }
    return process.readAllStandardOutput();
}

QString Unescaped(QString text) {
    return text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// Each page of the PDF in `path` with its words, as pdftotext -bbox sees them.
QList<PdfPage> ReadPdf(const QString& path) {
    const QString html = QString::fromUtf8(
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")}));
    static const QRegularExpression page(
        QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<PdfPage> pages;
    for (const QString& part : html.split(QStringLiteral("</page>"))) {
        const auto size = page.match(part);
        if (!size.hasMatch()) {
            continue;
        }
        PdfPage read{{size.captured(1).toDouble(), size.captured(2).toDouble()}, {}};
        for (auto it = word.globalMatch(part); it.hasNext();) {
            const auto w = it.next();
            read.words.push_back(
                {Unescaped(w.captured(5)),
                 QRectF(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                        QPointF(w.captured(3).toDouble(), w.captured(4).toDouble()))});
        }
        pages << read;
    }
    return pages;
}

QString WriteFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes) {
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        return {};
    }
    return path;
}

// The first word at or after `from` that reads `text`; -1 if none.
qsizetype IndexOf(const QList<Word>& words, const QString& text, qsizetype from = 0) {
    for (qsizetype i = from; i < words.size(); ++i) {
        if (words[i].text == text) {
            return i;
        }
    }
    return -1;
}

// The first word that reads `text` and begins at the page's left margin; -1 if none.
qsizetype IndexAtMargin(const QList<Word>& words, const QString& text) {
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (words[i].text == text && qAbs(words[i].box.left() - MarginPoints) < 2) {
            return i;
        }
    }
    return -1;
}

// How many of `expected` stand among `words` in their order, other words between them allowed.
qsizetype WordsInOrder(const QList<Word>& words, const QStringList& expected) {
    qsizetype found = 0;
    for (const Word& word : words) {
        if (found < expected.size() && word.text == expected[found]) {
            ++found;
        }
    }
    return found;
}

// What is wrong with where the words of `page` lie: one outside the margins, or two drawn over
// each other; empty when nothing is.
QString LayoutFault(const PdfPage& page) {
    const qreal slack = 1.5;
    const QRectF inside = QRectF(QPointF(), page.size)
                              .adjusted(MarginPoints - slack, MarginPoints - slack,
                                        slack - MarginPoints, slack - MarginPoints);
    for (qsizetype i = 0; i < page.words.size(); ++i) {
        const Word& a = page.words[i];
        if (!inside.contains(a.box)) {
            return QStringLiteral("\"%1\" lies outside the margins").arg(a.text);
        }
        for (qsizetype j = i + 1; j < page.words.size(); ++j) {
            const Word& b = page.words[j];
            const QRectF both = a.box.intersected(b.box);
            const qreal smaller =
                std::min(a.box.width() * a.box.height(), b.box.width() * b.box.height());
            // Lines set close may touch; words drawn over each other share much more.
            if (both.width() * both.height() > 0.2 * smaller) {
                return QStringLiteral("\"%1\" and \"%2\" overlap").arg(a.text, b.text);
            }
        }
    }
    return {};
}

}  // namespace

class ProfileReportTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

    // The report of a reading or a pair as PDF, read back; nothing when it cannot be read.
    template <class Read>
    QList<PdfPage> Report(const Read& read, const QPageSize& size) {
        return ReadPdf(
            WriteFile(folder_, QStringLiteral("report.pdf"), orvane::ui::ReportPdf(read, size)));
    }

    // The report of a reading or a pair printed to a PDF file `name`, read back (when poppler's
    // tools are here).
    template <class Read>
    QList<PdfPage> Printed(const Read& read, const QString& name) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString path = folder_.filePath(name);
        printer.setOutputFileName(path);
        [&] {
            QCOMPARE(orvane::ui::PrintReport(printer, read), std::nullopt);
            QVERIFY(QFile::exists(path));
        }();
        return HavePoppler() ? ReadPdf(path) : QList<PdfPage>();
    }

private slots:
    void initTestCase() { QVERIFY(folder_.isValid()); }

    void paperFollowsTheCountry_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("paper");
        QTest::newRow("United States") << "en_US" << int(QPageSize::Letter);
        QTest::newRow("Canada, English") << "en_CA" << int(QPageSize::Letter);
        QTest::newRow("Canada, French: metric, yet Letter") << "fr_CA" << int(QPageSize::Letter);
        QTest::newRow("Mexico") << "es_MX" << int(QPageSize::Letter);
        QTest::newRow("Philippines") << "fil_PH" << int(QPageSize::Letter);
        QTest::newRow("Puerto Rico") << "es_PR" << int(QPageSize::Letter);
        QTest::newRow("Spanish of Spain") << "es_ES" << int(QPageSize::A4);
        QTest::newRow("United Kingdom") << "en_GB" << int(QPageSize::A4);
        QTest::newRow("Germany") << "de_DE" << int(QPageSize::A4);
        QTest::newRow("Japan") << "ja_JP" << int(QPageSize::A4);
        QTest::newRow("Brazil") << "pt_BR" << int(QPageSize::A4);
        QTest::newRow("C") << "C" << int(QPageSize::A4);
    }
    void paperFollowsTheCountry() {
        QFETCH(QString, locale);
        QFETCH(int, paper);
        QCOMPARE(int(orvane::ui::ReportPageSize(QLocale(locale)).id()), paper);
    }

    // JOHN SMITH in Chaldean: J1 O7 H5 N5 = 18, S3 M4 I1 T4 H5 = 17. The vowels O and I are 8,
    // the consonants 27. Born 1984-12-14: month 3, day 14 (a karmic debt) to 5, year 22 (kept),
    // 30 to 3; maturity 8 + 3. Letters of each value: 1 J I, 3 S, 4 M T, 5 H N H, 7 O.
    void pdfHoldsTheReadingAsText() {
        if (!HavePoppler()) {
            QSKIP("no pdftotext here");
        }
        const QList<PdfPage> pages = Report(JohnSmith(), QPageSize(QPageSize::A4));
        QCOMPARE(pages.size(), 1);
        const PdfPage& page = pages[0];
        const QString text = page.Text();
        for (const char* expected :
             {"Numerology profile", "JOHN SMITH", "Born: 1984-12-14",
              "Chaldean, Y by its neighbours, master numbers kept, words added whole",
              "The achiever. Eight governs.", "The illuminator (master number).",
              "Karmic debt 14: Fourteen on the way to a five", "Karmic lessons: 2, 6, 8 and 9",
              "Hidden passion: 5", "Years ahead", "Read on 2026-12-17, age 42.",
              "Personal year 9: Completion and letting go", "Personal month 3", "Personal day 2",
              "Universal year 1, Universal month 4, Universal day 3",
              "Now: Second pinnacle 9 (The humanitarian), Second challenge 1",
              "Orvane " ORVANE_VERSION}) {
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        }
        // Each number's block: the value in the box at the left, and beside it, from the
        // caption down to the next caption, the marks and the working.
        struct Block {
            const char* caption;
            const char* value;
            const char* marksAndWorking;
        };
        const Block blocks[] = {
            {"Expression", "8", "35 → 8"},
            {"Soul urge", "8", "8"},
            {"Personality", "9", "27 → 9"},
            {"Life path", "3", "12 → 3, 14 → 5, 1984 → 22; 3 + 5 + 22 = 30 → 3"},
            {"Birthday", "5", "karmic debt 14 14 → 5"},
            {"Maturity", "11", "master 8 + 3 = 11"},
        };
        QList<qsizetype> starts;
        for (const Block& block : blocks) {
            const QString first = QString::fromUtf8(block.caption).section(u' ', 0, 0);
            starts << IndexOf(page.words, first, starts.isEmpty() ? 0 : starts.back() + 1);
            QVERIFY2(starts.back() >= 0, block.caption);
        }
        starts << IndexOf(page.words, QStringLiteral("Inclusion"), starts.back());
        for (std::size_t i = 0; i < std::size(blocks); ++i) {
            const QRectF caption = page.words[starts[i]].box;
            const qreal bottom = page.words[starts[i + 1]].box.top();
            QStringList value, beside;
            for (const Word& word : page.words) {
                if (word.box.top() >= caption.top() - 1 && word.box.top() < bottom) {
                    (word.box.right() < caption.left() ? value : beside) << word.text;
                }
            }
            QCOMPARE(value.join(u' '), QString::fromUtf8(blocks[i].value));
            const QString besideText = beside.join(u' ');
            QVERIFY2(besideText.startsWith(QString::fromUtf8(blocks[i].caption) + u' ' +
                                           QString::fromUtf8(blocks[i].marksAndWorking)),
                     qPrintable(besideText));
        }
        QCOMPARE(LayoutFault(page), QString());
    }

    // The report shows every line of the table: by its caption; a Counts or Square line by what
    // its picture shows, in words beside it; a stage by its kind, a band of the stages drawn. A
    // row added to the table that the report forgot fails here.
    void pdfShowsEveryLine() {
        if (!HavePoppler()) {
            QSKIP("no pdftotext here");
        }
        const QList<PdfPage> pages = Report(JohnSmith(), QPageSize(QPageSize::A4));
        QCOMPARE(pages.size(), 1);
        const QString text = pages[0].Text();
        for (const orvane::ReadingLineField& field : orvane::ReadingLines) {
            QString shown = QString::fromUtf8(field.caption);
            if (field.kind == orvane::LineKind::Counts || field.kind == orvane::LineKind::Square) {
                shown = QString::fromUtf8(field.about).section(u' ', 0, 5);
            } else if (field.kind == orvane::LineKind::Stage) {
                shown = QString::fromUtf8(field.group);
            }
            QVERIFY2(text.contains(shown), qPrintable(shown));
        }
    }

    void pdfIsOnePageOfThePaperAsked_data() {
        QTest::addColumn<int>("paper");
        QTest::addColumn<QSizeF>("points");
        QTest::newRow("A4") << int(QPageSize::A4) << QSizeF(595.28, 841.89);
        QTest::newRow("Letter") << int(QPageSize::Letter) << QSizeF(612, 792);
    }
    void pdfIsOnePageOfThePaperAsked() {
        if (!HavePoppler()) {
            QSKIP("no pdfinfo here");
        }
        QFETCH(int, paper);
        QFETCH(QSizeF, points);
        const QString path =
            WriteFile(folder_, QStringLiteral("paper.pdf"),
                      orvane::ui::ReportPdf(JohnSmith(), QPageSize(QPageSize::PageSizeId(paper))));
        const QString info = QString::fromUtf8(Run(QStringLiteral("pdfinfo"), {path}));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Pages: +1$"),
                                                  QRegularExpression::MultilineOption)),
                 qPrintable(info));
        const auto size =
            QRegularExpression(QStringLiteral(R"re(Page size: +([\d.]+) x ([\d.]+))re"))
                .match(info);
        QVERIFY2(size.hasMatch(), qPrintable(info));
        QVERIFY(qAbs(size.captured(1).toDouble() - points.width()) < 0.5);
        QVERIFY(qAbs(size.captured(2).toDouble() - points.height()) < 0.5);
        QVERIFY2(info.contains(QStringLiteral("Title:           Numerology profile of JOHN SMITH")),
                 qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("Creator:         Orvane " ORVANE_VERSION)),
                 qPrintable(info));
    }

    // The page as poppler draws it: the inclusion chart is there, to the left of its heading.
    void chartIsDrawn() {
        if (!HavePoppler()) {
            QSKIP("no pdftoppm here");
        }
        const QString path =
            WriteFile(folder_, QStringLiteral("drawn.pdf"),
                      orvane::ui::ReportPdf(JohnSmith(), QPageSize(QPageSize::A4)));
        const QList<PdfPage> pages = ReadPdf(path);
        QCOMPARE(pages.size(), 1);
        const qsizetype heading = IndexOf(pages[0].words, QStringLiteral("Inclusion"));
        QVERIFY(heading >= 0);
        const QRectF headingBox = pages[0].words[heading].box;
        const QString image = folder_.filePath(QStringLiteral("drawn"));
        Run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
             QStringLiteral("-singlefile"), path, image});
        const QImage page(image + QStringLiteral(".png"));
        QVERIFY(!page.isNull());
        // At 72 dpi a pixel is a point.
        const QRect chart =
            QRectF(MarginPoints, headingBox.top(), headingBox.left() - MarginPoints, 80).toRect();
        int dark = 0;
        for (int y = chart.top(); y <= chart.bottom(); ++y) {
            for (int x = chart.left(); x <= chart.right(); ++x) {
                dark += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
            }
        }
        QVERIFY2(dark > 200, qPrintable(QString::number(dark)));
    }

    // However much or little the reading holds, one page whose words stay inside the margins
    // and clear of each other, with what is special about the reading on it.
    void worstReadingsStayOnOnePage_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::optional<Date>>("born");
        QTest::addColumn<NameRules>("rules");
        QTest::addColumn<QStringList>("shown");
        const NameRules plain;
        const NameRules everything{orvane::Pythagorean, YRule::Vowel, false, true};
        QTest::newRow("no name") << QString() << std::optional(December14) << plain
                                 << QStringList{orvane::ui::NoNameText, "Orvane " ORVANE_VERSION};
        QTest::newRow("no vowels")
            << "RHYTHM" << std::optional(December14)
            << NameRules{orvane::Chaldean, YRule::Consonant, true, false}
            << QStringList{"The name has no vowels.", "Karmic lessons: 3, 6, 7, 8 and 9"};
        QTest::newRow("no date") << "JOHN SMITH" << std::optional<Date>() << plain
                                 << QStringList{"Born: not given", "Needs the birth date."};
        QTest::newRow("every option")
            << "MARY JOY YOUNG-SMYTHE" << std::optional(Date{1999, 11, 29}) << everything
            << QStringList{
                   "Pythagorean, Y a vowel, master numbers reduced, each word reduced "
                   "first",
                   "Read on 2026-12-17, age 27."};
        QTest::newRow("characters that count nothing")
            << QStringLiteral("JOHN Ωμέγα SMITH ☺") << std::optional(December14) << plain
            << QStringList{QStringLiteral("Ignored: Ωμέγα☺")};
        QTest::newRow("a word of 1.3 million letters")
            << QString(1'300'000, u'A') << std::optional(December14) << everything
            << QStringList{"Karmic lessons: 2, 3, 4, 5, 6, 7, 8 and 9", "Orvane " ORVANE_VERSION};
        QTest::newRow("1.3 million characters of words")
            << QStringLiteral("ABCDEFGHIJ KLMNOPQRS TUVWXYZ ").repeated(45'000)
            << std::optional(December14) << everything
            << QStringList{"Karmic lessons: none", "Orvane " ORVANE_VERSION};
    }
    void worstReadingsStayOnOnePage() {
        if (!HavePoppler()) {
            QSKIP("no pdftotext here");
        }
        QFETCH(QString, name);
        QFETCH(std::optional<Date>, born);
        QFETCH(NameRules, rules);
        QFETCH(QStringList, shown);
        const Reading reading =
            ReadPerson({.name = name, .born = born, .rules = rules, .on = ReadOn});
        for (const int paper : {QPageSize::Letter, QPageSize::A4}) {
            const QList<PdfPage> pages = Report(reading, QPageSize(QPageSize::PageSizeId(paper)));
            QCOMPARE(pages.size(), 1);
            const QString text = pages[0].Text();
            for (const QString& expected : shown) {
                QVERIFY2(text.contains(expected), qPrintable(expected));
            }
            QCOMPARE(LayoutFault(pages[0]), QString());
        }
        // A6, the smallest paper a print dialog offers, has room for less than the report at
        // its smallest type: the texts are cut, yet every number keeps its caption and value.
        const QList<PdfPage> pages = Report(reading, QPageSize(QPageSize::A6));
        QCOMPARE(pages.size(), 1);
        QCOMPARE(LayoutFault(pages[0]), QString());
        const QString text = pages[0].Text();
        for (std::size_t i = 0; i < orvane::ReadingLines.size(); ++i) {
            if (!reading.hasName || orvane::ReadingLines[i].kind != orvane::LineKind::CoreNumber) {
                continue;
            }
            const QString caption = QString::fromUtf8(orvane::ReadingLines[i].caption);
            const orvane::ReadingLine& number = reading.lines[i];
            QVERIFY2(text.contains(caption), qPrintable(caption));
            QVERIFY2(!number.given || IndexOf(pages[0].words, QString::number(number.value)) >= 0,
                     qPrintable(caption));
        }
    }

    // With a second person, the report is two pages: the first the reading alone, word for
    // word, the second the two side by side, each row of the table with its caption, the two
    // values, the relation with the roots where they are not the values, and the meaning.
    // (The values and relations as worked by hand in the engine's and the window's tests.)
    void secondPageSetsTheTwoSideBySide() {
        if (!HavePoppler()) {
            QSKIP("no pdftotext here");
        }
        const QList<PdfPage> alone = Report(JohnSmith(), QPageSize(QPageSize::A4));
        const QList<PdfPage> pages = Report(JohnAndAnn(), QPageSize(QPageSize::A4));
        QCOMPARE(pages.size(), 2);
        QCOMPARE(alone.size(), 1);
        QCOMPARE(pages[0].Text(), alone[0].Text());
        const PdfPage& page = pages[1];
        const QString text = page.Text();
        for (const char* expected :
             {"Numerology profile", "JOHN SMITH and ANN LEE side by side",
              "JOHN SMITH — Born: 1984-12-14", "ANN LEE — Born: 2000-01-01",
              "Chaldean, Y by its neighbours, master numbers kept, words added whole",
              "In all: Natural 2, neutral 3, challenging 1", "Orvane " ORVANE_VERSION}) {
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        }
        QCOMPARE(LayoutFault(page), QString());

        // The columns begin where their headings do: the names', the relations', the meanings'.
        const qsizetype relationHeading = IndexOf(page.words, QStringLiteral("Relation"));
        QVERIFY(relationHeading >= 0);
        const qsizetype meaningHeading = IndexOf(page.words, QStringLiteral("Meaning"));
        QVERIFY(meaningHeading >= 0);
        const qreal headingTop = page.words[relationHeading].box.top();
        QList<qreal> starts;  // of the columns after the captions'
        for (const QString& name : {QStringLiteral("JOHN"), QStringLiteral("ANN")}) {
            for (const Word& word : page.words) {
                if (word.text == name && qAbs(word.box.top() - headingTop) < 1) {
                    starts << word.box.left();
                }
            }
        }
        QCOMPARE(starts.size(), 2);
        starts << page.words[relationHeading].box.left() << page.words[meaningHeading].box.left();

        struct Row {
            const char* caption;
            const char* first;
            const char* second;
            const char* relation;
            const char* meaning;  // how it begins
        };
        const Row rows[] = {
            {"Expression", "8", "6", "Neutral", "Room to choose. The two numbers neither"},
            {"Soul urge", "8", "11", "Natural roots 8 and 2", "Easy understanding. The two"},
            {"Personality", "9", "4", "Neutral", "Room to choose."},
            {"Life path", "3", "4", "Neutral", "Room to choose."},
            {"Birthday", "5", "1", "Natural", "Easy understanding."},
            {"Maturity", "11", "1", "Challenging roots 2 and 1", "Friction that teaches. The two"},
        };
        QList<qsizetype> captions;
        for (const Row& row : rows) {
            const QString first = QString::fromUtf8(row.caption).section(u' ', 0, 0);
            captions << IndexOf(page.words, first,
                                captions.isEmpty() ? relationHeading : captions.back() + 1);
            QVERIFY2(captions.back() >= 0, row.caption);
        }
        captions << IndexOf(page.words, QStringLiteral("In"), captions.back());
        for (std::size_t i = 0; i < std::size(rows); ++i) {
            const qreal top = page.words[captions[i]].box.top() - 1;
            const qreal bottom = page.words[captions[i + 1]].box.top() - 1;
            QStringList columns[5];
            for (const Word& word : page.words) {
                if (word.box.top() < top || word.box.top() >= bottom) {
                    continue;
                }
                int column = 0;
                while (column < starts.size() && word.box.left() >= starts[column] - 1) {
                    ++column;
                }
                columns[column] << word.text;
            }
            QCOMPARE(columns[0].join(u' '), QString::fromUtf8(rows[i].caption));
            QCOMPARE(columns[1].join(u' '), QString::fromUtf8(rows[i].first));
            QCOMPARE(columns[2].join(u' '), QString::fromUtf8(rows[i].second));
            QCOMPARE(columns[3].join(u' '), QString::fromUtf8(rows[i].relation));
            QVERIFY2(columns[4].join(u' ').startsWith(QString::fromUtf8(rows[i].meaning)),
                     qPrintable(columns[4].join(u' ')));
        }

        const QString path =
            WriteFile(folder_, QStringLiteral("two.pdf"),
                      orvane::ui::ReportPdf(JohnAndAnn(), QPageSize(QPageSize::A4)));
        const QString info = QString::fromUtf8(Run(QStringLiteral("pdfinfo"), {path}));
        QVERIFY2(info.contains(QStringLiteral(
                     "Title:           Numerology profile of JOHN SMITH and ANN LEE")),
                 qPrintable(info));
    }

    // Whatever the two are, and on any paper down to A6: the comparison keeps to its page
    // inside the margins, every row keeps its caption and its relation's title (or that it has
    // no pair), a meaning cut short ends in "…", and the counts and the foot are there.
    void secondPageOnEveryPaper_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<std::optional<Date>>("secondBorn");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("both dated") << "JOHN SMITH"
                                    << "ANN LEE" << std::optional(AnnBorn)
                                    << QStringList{"Natural 2, neutral 3, challenging 1"};
        QTest::newRow("second undated") << "JOHN SMITH"
                                        << "ANN LEE" << std::optional<Date>()
                                        << QStringList{"No pair. ANN LEE: Needs the birth date.",
                                                       "Natural 1, neutral 2, challenging 0"};
        QTest::newRow("second without vowels")
            << "JOHN SMITH"
            << "BRR TSK" << std::optional(AnnBorn)
            << QStringList{"No pair. BRR TSK: The name has no vowels."};
        QTest::newRow("names of 1.3 million characters")
            << QString(1'300'000, u'A')
            << QStringLiteral("ABCDEFGHIJ KLMNOPQRS TUVWXYZ ").repeated(45'000)
            << std::optional(AnnBorn) << QStringList{QStringLiteral("\u2026")};
    }
    void secondPageOnEveryPaper() {
        if (!HavePoppler()) {
            QSKIP("no pdftotext here");
        }
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(std::optional<Date>, secondBorn);
        QFETCH(QStringList, shown);
        const orvane::PairReading pair = Pair(first, December14, second, secondBorn);
        for (const int paper : {QPageSize::Letter, QPageSize::A4, QPageSize::A6}) {
            const QList<PdfPage> pages = Report(pair, QPageSize(QPageSize::PageSizeId(paper)));
            QCOMPARE(pages.size(), 2);
            const PdfPage& page = pages[1];
            QCOMPARE(LayoutFault(page), QString());
            const QString text = page.Text();
            for (const QString& expected : shown) {
                QVERIFY2(text.contains(expected), qPrintable(expected));
            }
            for (const char* always : {"In all:", "Orvane " ORVANE_VERSION}) {
                QVERIFY2(text.contains(QString::fromUtf8(always)), always);
            }
            // Each row, from its caption down to the next caption: its meaning's title, and the
            // meaning whole (its words in order, the other columns' words among them) or cut
            // where it shows.
            QList<qreal> tops;  // of the captions, at the left margin, and of the counts
            for (const orvane::NumberPair& number : pair.comparison.numbers) {
                const QString caption =
                    QString::fromUtf8(orvane::ReadingLines[number.line].caption);
                const qsizetype at = IndexAtMargin(page.words, caption.section(u' ', 0, 0));
                QVERIFY2(at >= 0, qPrintable(caption));
                tops << page.words[at].box.top();
            }
            const qsizetype counts = IndexAtMargin(page.words, QStringLiteral("In"));
            QVERIFY(counts >= 0);
            tops << page.words[counts].box.top();
            for (std::size_t i = 0; i < pair.comparison.numbers.size(); ++i) {
                const orvane::NumberPair& number = pair.comparison.numbers[i];
                const char* caption = orvane::ReadingLines[number.line].caption.data();
                QList<Word> row;
                for (const Word& word : page.words) {
                    if (word.box.top() >= tops[i] - 1 && word.box.top() < tops[i + 1] - 1) {
                        row << word;
                    }
                }
                std::stable_sort(row.begin(), row.end(), [](const Word& a, const Word& b) {
                    return a.box.top() < b.box.top() ||
                           (a.box.top() == b.box.top() && a.box.left() < b.box.left());
                });
                QString title = QStringLiteral("No pair");
                QString meaning;
                if (number.paired) {
                    const orvane::RelationField& relation =
                        orvane::RelationFieldOf(number.relation);
                    title = QString::fromUtf8(relation.title);
                    meaning = QString::fromUtf8(relation.text);
                }
                const QStringList titleWords = (title + u'.').split(u' ');
                const QStringList words = titleWords + meaning.split(u' ', Qt::SkipEmptyParts);
                const qsizetype found = WordsInOrder(row, words);
                const bool cut = std::any_of(row.begin(), row.end(), [](const Word& word) {
                    return word.text.endsWith(u'\u2026');
                });
                QVERIFY2(found >= titleWords.size(), caption);
                QVERIFY2(found == words.size() || cut, caption);
            }
        }
    }

    // The report of a reading, and of a pair, printed: one page and two.
    void printsOnAPrinter() {
        const QList<PdfPage> pages = Printed(JohnSmith(), QStringLiteral("printed.pdf"));
        if (!QTest::currentTestFailed() && HavePoppler()) {
            QCOMPARE(pages.size(), 1);
            QVERIFY(pages[0].Text().contains(QStringLiteral("JOHN SMITH")));
            QCOMPARE(LayoutFault(pages[0]), QString());
        }
        const QList<PdfPage> both = Printed(JohnAndAnn(), QStringLiteral("printed-two.pdf"));
        if (!HavePoppler()) {
            QSKIP("no pdftotext here");
        }
        QCOMPARE(both.size(), 2);
        QVERIFY(both[0].Text().contains(QStringLiteral("Personal year")));
        QVERIFY(both[1].Text().contains(QStringLiteral("JOHN SMITH and ANN LEE side by side")));
        QCOMPARE(LayoutFault(both[1]), QString());
    }

    void saysWhenThePrinterCannotBeUsed() {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString path = folder_.filePath(QStringLiteral("missing/printed.pdf"));
        printer.setOutputFileName(path);
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        QCOMPARE(orvane::ui::PrintReport(printer, JohnSmith()),
                 std::optional(orvane::ui::PrinterFailedText));
        QVERIFY(!QFile::exists(path));
    }
};

ORVANE_GUI_TEST_MAIN(ProfileReportTest)
#include "profile_report_test.moc"
