// The one-page report: its paper, its text read back from the PDF with poppler's tools, its page
// drawn, the worst readings still on one page inside the margins, and printing.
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
using orvane::ui::MakeReading;

constexpr qreal MarginPoints = 15 / 25.4 * 72;

const Date December14{1984, 12, 14};

// The day the years ahead are read on.
const Date ReadOn{2026, 12, 17};

Reading JohnSmith() {
    return MakeReading({QStringLiteral("JOHN SMITH"), December14, NameRules{}, {}, ReadOn});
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

    // The report of `reading` as PDF, read back; nothing when it cannot be read.
    QList<PdfPage> Report(const Reading& reading, const QPageSize& size) {
        return ReadPdf(
            WriteFile(folder_, QStringLiteral("report.pdf"), orvane::ui::ReportPdf(reading, size)));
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
             {"Numerology profile", "JOHN SMITH", "Born 1984-12-14",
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
                                 << QStringList{"Birth date not given", "Needs the birth date."};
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
        const Reading reading = MakeReading({name, born, rules, {}, ReadOn});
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

    void printsOnAPrinter() {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString path = folder_.filePath(QStringLiteral("printed.pdf"));
        printer.setOutputFileName(path);
        QCOMPARE(orvane::ui::PrintReport(printer, JohnSmith()), std::nullopt);
        QVERIFY(QFile::exists(path));
        if (!HavePoppler()) {
            QSKIP("no pdftotext here");
        }
        const QList<PdfPage> pages = ReadPdf(path);
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages[0].Text().contains(QStringLiteral("JOHN SMITH")));
        QCOMPARE(LayoutFault(pages[0]), QString());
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
