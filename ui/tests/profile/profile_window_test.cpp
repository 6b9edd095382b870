// The profile window, opened from the main window's command menu and driven through the widgets
// of both windows. The expected numbers are worked out by hand from the letter tables (and agree
// with orvane-cli profile).
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMetaEnum>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSet>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include "contrast.h"
#include "gui_test.h"
#include "main/main_window.h"
#include "profile/birth_grid_view.h"
#include "profile/inclusion_chart.h"
#include "profile/profile_reading.h"
#include "profile/profile_report.h"
#include "profile/profile_window.h"
#include "profile/stage_chart.h"
#include "window_requests.h"

using orvane::ui::ProfileWindow;

namespace {

// The core numbers' keys, in the window's order (profile.h's CoreNumberFields).
const char* const Keys[] = {"expression", "soulUrge", "personality",
                            "lifePath",   "birthday", "maturity"};

// What stands in a number's place when it cannot be worked out.
const QString None = QStringLiteral("\u2014");

const QString JohnSmith = QStringLiteral("JOHN SMITH");

// Counts the events of one type that reach the objects it filters.
class EventCounter : public QObject {
public:
    EventCounter(QEvent::Type type, int& count) : type_(type), count_(count) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_) {
            ++count_;
        }
        return false;
    }

private:
    QEvent::Type type_;
    int& count_;
};

// The label text without the zero-width spaces that let long runs of letters wrap.
QString Plain(const QLabel* label) {
    QString text = label->text();
    text.remove(QChar(0x200B));
    return text;
}

}  // namespace

class ProfileWindowTest : public QObject, WindowFixture {
    Q_OBJECT

    QStringList pdfOffers;                              // what the PDF chooser was offered
    std::function<std::optional<QString>()> pdfAnswer;  // what it answers
    int printerAsks = 0;
    QList<QPageSize::PageSizeId> printerPapers;  // the paper the printer chooser was offered
    std::function<std::unique_ptr<QPrinter>()> printerAnswer;
    QTemporaryDir scratch;

    // `paper`: the locale whose country's paper the report is laid out for.
    void Open(const QString& name = JohnSmith,
              const QLocale& paper = QLocale(QLocale::English, QLocale::UnitedStates)) {
        orvane::ui::Surroundings surroundings;
        // 5 January 2025: "152025" on the birthdate page, which reads as that one date.
        surroundings.today = {QDate(2025, 1, 5), QLocale(QLocale::English, QLocale::UnitedStates)};
        surroundings.paperLocale = paper;
        surroundings.choosePdfFile = [this](QWidget*, const QString& suggested) {
            pdfOffers << suggested;
            return pdfAnswer();
        };
        surroundings.choosePrinter = [this](QWidget*, const QPageSize& offered) {
            ++printerAsks;
            printerPapers << offered.id();
            return printerAnswer();
        };
        OpenWindow(std::move(surroundings));
        orvane::ui::ShowProfileOnRequest(*window);
        window->show();
        Name()->setText(name);
    }

    // The command, as the menu gives it.
    ProfileWindow* ChooseProfile() {
        W<QAction>("NumerologyProfile1")->trigger();
        return Profile();
    }
    ProfileWindow* Profile() { return window->findChild<ProfileWindow*>(); }

    template <class T>
    T* P(const char* name) {
        return Find<T>(Profile(), name);
    }
    QLabel* RowLabel(const char* key, const char* part) {
        return P<QLabel>((QByteArray(key) + part).constData());
    }
    QStringList Values() {
        QStringList values;
        for (const char* key : Keys) {
            values << Plain(RowLabel(key, "Value"));
        }
        return values;
    }
    // The marks shown, "" where a number has none (or its label is hidden).
    QStringList Marks() {
        QStringList marks;
        for (const char* key : Keys) {
            QLabel* label = RowLabel(key, "Marks");
            marks << (label->isHidden() ? QString() : Plain(label));
        }
        return marks;
    }
    QLineEdit* DateField() { return P<QLineEdit>("DateEdit"); }
    QLineEdit* SecondName() { return P<QLineEdit>("SecondNameEdit"); }
    QLineEdit* SecondDate() { return P<QLineEdit>("SecondDateEdit"); }
    // The second person added by its key, with its name and date typed.
    void AddSecondPerson(const QString& name, const QString& date) {
        QVERIFY(QTest::qWaitForWindowActive(Profile()));
        // A button's key clicks it a moment later.
        QTest::keyClick(Profile(), Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), SecondName());
        QTest::keyClicks(SecondName(), name);
        QTest::keyClicks(SecondDate(), date);
    }
    // What each core number's side-by-side row shows in `part`, "" where it is hidden.
    QStringList PairColumn(const char* part) {
        QStringList texts;
        for (const char* key : Keys) {
            QLabel* label = RowLabel(key, part);
            texts << (label->isHidden() ? QString() : Plain(label));
        }
        return texts;
    }
    // The clipboard's text after a click on Copy.
    QString Copied() {
        QApplication::clipboard()->clear();
        P<QPushButton>("CopyButton")->click();
        return QApplication::clipboard()->text();
    }
    // The number of pages of the PDF that Save as PDF writes now, and its text; -1 pages when
    // poppler's tools are not here to read it.
    std::pair<int, QString> SavedPdf() {
        const QString path = scratch.filePath(QStringLiteral("saved.pdf"));
        QFile::remove(path);
        pdfAnswer = [path] { return path; };
        P<QPushButton>("SavePdfButton")->click();
        pdfAnswer = [] { return std::nullopt; };
        return ReadPdf(path);
    }
    static std::pair<int, QString> ReadPdf(const QString& path) {
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            return {-1, QString()};
        }
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {path});
        info.waitForFinished();
        const auto pages = QRegularExpression(QStringLiteral("Pages: +(\\d+)"))
                               .match(QString::fromUtf8(info.readAllStandardOutput()));
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        text.waitForFinished();
        return {pages.hasMatch() ? pages.captured(1).toInt() : 0,
                QString::fromUtf8(text.readAllStandardOutput())};
    }
    void TypeDigits(const QString& digits) {
        W<QTabWidget>("PageControl1")->setCurrentIndex(1);
        Birthdate()->selectAll();
        QTest::keyClick(Birthdate(), Qt::Key_Delete);
        QTest::keyClicks(Birthdate(), digits);
    }
    void ChooseSystem(int system) {
        auto* item = W<QRadioButton>(system == 0 ? "RGSystemItem0" : "RGSystemItem1");
        W<QTabWidget>("PageControl1")->setCurrentIndex(0);
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
        QVERIFY(item->isChecked());
    }
    // The calendar's cell of `day` in the month it shows.
    static QModelIndex DayCell(const QAbstractItemView* days, int day) {
        const QAbstractItemModel* model = days->model();
        for (int row = 1; row < model->rowCount(); ++row) {  // row 0 names the weekdays
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex cell = model->index(row, column);
                if (cell.data().toString() == QString::number(day)) {
                    return cell;
                }
            }
        }
        return {};
    }
    QByteArray Head(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.read(4) : QByteArray("<missing>");
    }

private slots:
    void init() {
        pdfOffers.clear();
        pdfAnswer = [] { return std::nullopt; };
        printerAsks = 0;
        printerPapers.clear();
        printerAnswer = [] { return nullptr; };
        Open();
    }
    void cleanup() { window.reset(); }

    // The command's key, wherever the focus is in the main window, opens the one profile
    // window; asked for again, the same window comes back to the front.
    void theCommandOpensOneWindow() {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QVERIFY(Profile() == nullptr);  // made on first use only
        Name()->setFocus();
        QTest::keyClick(Name(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        ProfileWindow* profile = Profile();
        QVERIFY(profile != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(profile));
        QCOMPARE(profile->windowTitle(), QStringLiteral("Numerology Profile"));
        QVERIFY(profile->isWindow());
        QCOMPARE(profile->windowType(), Qt::Dialog);  // kept with its owner, which it belongs to
        QCOMPARE(profile->parentWidget(), window.get());
        QCOMPARE(profile->windowModality(), Qt::NonModal);
        QVERIFY(!profile->testAttribute(Qt::WA_QuitOnClose));

        // The main window can be used while the profile shows.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(Name(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Profile(), profile);
        QVERIFY(QTest::qWaitForWindowActive(profile));

        P<QPushButton>("CloseButton")->click();
        QVERIFY(!profile->isVisible());
        QCOMPARE(ChooseProfile(), profile);
        QVERIFY(profile->isVisible());
        QTest::keyClick(profile, Qt::Key_Escape);
        QVERIFY(!profile->isVisible());
        QCOMPARE(window->findChildren<ProfileWindow*>().size(), 1);
    }

    // Ctrl+Shift+P means nothing else: no standard key of this platform, and none of the
    // menu's other keys.
    void theKeyClashesWithNothing() {
        const QKeySequence key = W<QAction>("NumerologyProfile1")->shortcut();
        QCOMPARE(key, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
        const QMetaEnum standardKeys = QMetaEnum::fromType<QKeySequence::StandardKey>();
        QVERIFY(standardKeys.keyCount() > 60);
        for (int i = 0; i < standardKeys.keyCount(); ++i) {
            const auto standard = static_cast<QKeySequence::StandardKey>(standardKeys.value(i));
            QVERIFY2(!QKeySequence::keyBindings(standard).contains(key), standardKeys.key(i));
        }
        for (const char* other :
             {"ViewInterpretation1", "SaveInterpretation", "Help1", "AboutOrvane1"}) {
            QVERIFY2(W<QAction>(other)->shortcut() != key, other);
        }
    }

    void numbers_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("system");  // 0 Chaldean, 1 Pythagorean
        QTest::addColumn<int>("y");       // YRuleBox: 0 by its neighbours, 1 vowel, 2 consonant
        QTest::addColumn<bool>("keepMasters");
        QTest::addColumn<bool>("reduceWords");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("marks");
        const QStringList noMarks{"", "", "", "", "", ""};
        const QStringList noDate{None, None, None};

        // J1 O7 H5 N5 S3 M4 I1 T4 H5: 35 in all, vowels O I 8, consonants 27.
        QTest::newRow("JOHN SMITH, Chaldean") << JohnSmith << 0 << 0 << true << false << ""
                                              << QStringList{"8", "8", "9"} + noDate << noMarks;
        // J1 O6 H8 N5 S1 M4 I9 T2 H8: 44, vowels 15, consonants 29 -> 11, a master.
        QTest::newRow("JOHN SMITH, Pythagorean")
            << JohnSmith << 1 << 0 << true << false << "" << QStringList{"8", "6", "11"} + noDate
            << QStringList{"", "", "master", "", "", ""};
        QTest::newRow("JOHN SMITH, Pythagorean, masters reduced")
            << JohnSmith << 1 << 0 << false << false << "" << QStringList{"8", "6", "2"} + noDate
            << noMarks;
        // JOHN 18 -> 9, SMITH 17 -> 8: 17 -> 8; vowels 7 and 1; consonants 11 (kept) and
        // 16 -> 7, 18 -> 9.
        QTest::newRow("JOHN SMITH, words reduced")
            << JohnSmith << 0 << 0 << true << true << "" << QStringList{"8", "8", "9"} + noDate
            << noMarks;
        // M4 A1 R2 Y1: the final Y has no vowel beside it, and so is a vowel.
        QTest::newRow("MARY, Y by its neighbours")
            << "MARY" << 0 << 0 << true << false << "" << QStringList{"8", "2", "6"} + noDate
            << noMarks;
        QTest::newRow("MARY, Y a vowel") << "MARY" << 0 << 1 << true << false << ""
                                         << QStringList{"8", "2", "6"} + noDate << noMarks;
        QTest::newRow("MARY, Y a consonant") << "MARY" << 0 << 2 << true << false << ""
                                             << QStringList{"8", "1", "7"} + noDate << noMarks;
        // M4 A1 Y1 A1: the Y between two A's is a consonant unless told otherwise.
        QTest::newRow("MAYA, Y by its neighbours")
            << "MAYA" << 0 << 0 << true << false << "" << QStringList{"7", "2", "5"} + noDate
            << noMarks;
        QTest::newRow("MAYA, Y a vowel") << "MAYA" << 0 << 1 << true << false << ""
                                         << QStringList{"7", "3", "4"} + noDate << noMarks;
        // B2 O7 B2: 11.
        QTest::newRow("BOB, masters kept")
            << "BOB" << 0 << 0 << true << false << "" << QStringList{"11", "7", "4"} + noDate
            << QStringList{"master", "", "", "", "", ""};
        QTest::newRow("BOB, masters reduced") << "BOB" << 0 << 0 << false << false << ""
                                              << QStringList{"2", "7", "4"} + noDate << noMarks;
        // 12 -> 3, 14 -> 5 (a karmic debt), 1984 -> 22; 3 + 5 + 22 = 30 -> 3; 8 + 3 = 11.
        QTest::newRow("JOHN SMITH, born 1984-12-14")
            << JohnSmith << 0 << 0 << true << false << "1984-12-14"
            << QStringList{"8", "8", "9", "3", "5", "11"}
            << QStringList{"", "", "", "", "karmic debt 14", "master"};
        // 1984 -> 22 -> 4; 3 + 5 + 4 = 12 -> 3; 8 + 3 = 11 -> 2.
        QTest::newRow("JOHN SMITH, born 1984-12-14, masters reduced")
            << JohnSmith << 0 << 0 << false << false << "1984-12-14"
            << QStringList{"8", "8", "9", "3", "5", "2"}
            << QStringList{"", "", "", "", "karmic debt 14", ""};
        // A date typed with spaces around it is still that date.
        QTest::newRow("JOHN SMITH, born 9999-12-31, with spaces")
            << JohnSmith << 0 << 0 << true << false << " 9999-12-31 "
            << QStringList{"8", "8", "9", "7", "4", "6"}
            << QStringList{"", "", "", "karmic debt 16", "", ""};
    }
    // The options change the numbers at once, and so do the system and the date.
    void numbers() {
        QFETCH(QString, name);
        QFETCH(int, system);
        QFETCH(int, y);
        QFETCH(bool, keepMasters);
        QFETCH(bool, reduceWords);
        QFETCH(QString, date);
        QFETCH(QStringList, values);
        QFETCH(QStringList, marks);
        Name()->setText(name);
        ChooseSystem(system);
        ChooseProfile();
        // The options start as the usual rules.
        QCOMPARE(P<QComboBox>("YRuleBox")->currentIndex(), 0);
        QVERIFY(P<QCheckBox>("KeepMastersBox")->isChecked());
        QVERIFY(!P<QCheckBox>("ReduceWordsBox")->isChecked());
        QCOMPARE(DateField()->text(), QString());

        P<QComboBox>("YRuleBox")->setCurrentIndex(y);
        if (!keepMasters) {
            P<QCheckBox>("KeepMastersBox")->click();
        }
        if (reduceWords) {
            P<QCheckBox>("ReduceWordsBox")->click();
        }
        QTest::keyClicks(DateField(), date);
        QCOMPARE(Values(), values);
        QCOMPARE(Marks(), marks);
        // Without a date, the date numbers' meanings say what they need.
        for (const char* key : {"lifePath", "birthday", "maturity"}) {
            QCOMPARE(Plain(RowLabel(key, "Meaning")) == QStringLiteral("Needs the birth date."),
                     date.isEmpty());
            QCOMPARE(RowLabel(key, "MeaningTitle")->isHidden(), date.isEmpty());
        }
    }

    void workingAndMeanings() {
        ChooseProfile();
        P<QCheckBox>("ReduceWordsBox")->click();
        QTest::keyClicks(DateField(), QStringLiteral("1984-12-14"));
        QCOMPARE(Plain(RowLabel("personality", "Working")),
                 QStringLiteral("JOHN 11, SMITH 16 \u2192 7; 11 + 7 = 18 \u2192 9"));
        QCOMPARE(Plain(RowLabel("lifePath", "Working")),
                 QStringLiteral("12 \u2192 3, 14 \u2192 5, 1984 \u2192 22; 3 + 5 + 22 = 30 "
                                "\u2192 3"));
        QVERIFY(RowLabel("personality", "Working")->wordWrap());
        QCOMPARE(Plain(RowLabel("expression", "MeaningTitle")), QStringLiteral("The achiever"));
        QVERIFY(RowLabel("expression", "MeaningTitle")->font().bold());
        QVERIFY(!Plain(RowLabel("expression", "Meaning")).isEmpty());
        // The one karmic debt (the birthday's 14) is told under the numbers, once.
        QVERIFY(P<QLabel>("DebtsCaption")->isVisible());
        QVERIFY(Plain(P<QLabel>("DebtsLabel")).startsWith(u"Karmic debt 14: "));
        QVERIFY(!Plain(P<QLabel>("DebtsLabel")).contains(u'\n'));
        QVERIFY(RowLabel("birthday", "Marks")->font().bold());  // marked to be seen at once
    }

    // Typing in the name field and choosing the other system change the numbers at once.
    void followsTheMainWindow() {
        Name()->setText(QStringLiteral("JOHN"));
        ProfileWindow* profile = ChooseProfile();
        QCOMPARE(Values().first(), QStringLiteral("9"));  // J1 O7 H5 N5: 18 -> 9
        QCOMPARE(Plain(P<QLabel>("NameLabel")), QStringLiteral("JOHN"));
        W<QTabWidget>("PageControl1")->setCurrentIndex(0);
        Name()->setCursorPosition(4);
        QTest::keyClicks(Name(), QStringLiteral(" S"));
        QCOMPARE(Values().first(), QStringLiteral("3"));   // 18 + 3 = 21 -> 3
        QTest::keyClicks(Name(), QStringLiteral("mith"));  // capitals in the name field
        QCOMPARE(Plain(P<QLabel>("NameLabel")), JohnSmith);
        QCOMPARE(Values().mid(0, 3), (QStringList{"8", "8", "9"}));
        ChooseSystem(1);
        QCOMPARE(Values().mid(0, 3), (QStringList{"8", "6", "11"}));
        QCOMPARE(Plain(P<QLabel>("SystemLabel")), QStringLiteral("Pythagorean"));

        // Hidden, the window works nothing out; shown again, it is up to date.
        profile->close();
        Name()->setText(QStringLiteral("BOB"));
        QCOMPARE(Values().mid(0, 3), (QStringList{"8", "6", "11"}));
        ChooseProfile();
        QCOMPARE(Values().mid(0, 3), (QStringList{"1", "6", "4"}));  // B2 O6 B2: 10 -> 1
        ChooseSystem(0);
        QCOMPARE(Values().mid(0, 3), (QStringList{"11", "7", "4"}));
    }

    // The squares of the values no letter carries stand out from the others in a light and in a
    // dark scheme, also where the scheme's Mid is its Base (as GTK's dark scheme gives them).
    // The years ahead, worked by hand for 1984-12-14 (month 12 -> 3, day 14 -> 5, year
    // 1984 -> 22 -> 4; life path 3): on 2026-12-17 the personal year 3 + 5 + (2026 -> 1) = 9,
    // month 9 + 12 = 21 -> 3, day 3 + 17 = 20 -> 2; universal 1, 1 + 12 = 13 -> 4,
    // 4 + 17 = 21 -> 3. Pinnacles 3 + 5 = 8, 5 + 4 = 9, 8 + 9 = 17 -> 8, 3 + 4 = 7; challenges
    // 2, 1, 1, 1; period cycles 3, 5, 22; the first stage ends at 36 - 3 = 33, and at 42 the
    // second of each is current.
    void yearsAhead() {
        ProfileWindow* profile = ChooseProfile();
        QVERIFY(QTest::qWaitForWindowExposed(profile));
        // Without a birth date there are none, and the window says why.
        QVERIFY(P<QWidget>("YearsBody")->isHidden());
        QCOMPARE(P<QLabel>("YearsNote")->text(),
                 QStringLiteral("The years ahead need the birth date."));
        // They are read on today unless another day is typed.
        QCOMPARE(P<QLineEdit>("OnEdit")->text(), QStringLiteral("2025-01-05"));
        QTest::keyClicks(DateField(), QStringLiteral("1984-12-14"));
        QCOMPARE(P<QLabel>("YearsNote")->text(), QStringLiteral("Read on 2025-01-05, age 40."));
        P<QLineEdit>("OnEdit")->setText(QStringLiteral("2026-12-17"));
        QVERIFY(P<QWidget>("YearsBody")->isVisible());
        QCOMPARE(P<QLabel>("YearsNote")->text(), QStringLiteral("Read on 2026-12-17, age 42."));
        QStringList periods;
        for (const char* key : {"personalYear", "personalMonth", "personalDay", "universalYear",
                                "universalMonth", "universalDay"}) {
            periods << RowLabel(key, "Value")->text();
        }
        QCOMPARE(periods, (QStringList{"9", "3", "2", "1", "4", "3"}));
        QCOMPARE(RowLabel("personalYear", "Value")->accessibleName(),
                 QStringLiteral("Personal year: 9"));
        QVERIFY(!RowLabel("personalYear", "Meaning")->text().isEmpty());

        auto* table = P<QTableWidget>("StagesTable");
        const QStringList captions{"First pinnacle",      "Second pinnacle",   "Third pinnacle",
                                   "Fourth pinnacle",     "First challenge",   "Second challenge",
                                   "Main challenge",      "Fourth challenge",  "First period cycle",
                                   "Second period cycle", "Third period cycle"};
        const QStringList values{"8", "9", "8", "7", "2", "1", "1", "1", "3", "5", "22"};
        const QStringList ages{"0\u201333", "34\u201342", "43\u201351", "52 on",
                               "0\u201333", "34\u201342", "43\u201351", "52 on",
                               "0\u201333", "34\u201360", "61 on"};
        const QStringList years{"1984\u20132017", "2018\u20132026", "2027\u20132035", "2036 on",
                                "1984\u20132017", "2018\u20132026", "2027\u20132035", "2036 on",
                                "1984\u20132017", "2018\u20132044", "2045 on"};
        QCOMPARE(table->rowCount(), captions.size());
        QStringList now;
        for (int row = 0; row < table->rowCount(); ++row) {
            QCOMPARE(table->item(row, 0)->text(), captions[row]);
            QCOMPARE(table->item(row, 1)->text(), values[row]);
            QCOMPARE(table->item(row, 2)->text(), ages[row]);
            QCOMPARE(table->item(row, 3)->text(), years[row]);
            if (!table->item(row, 5)->text().isEmpty()) {
                now << table->item(row, 0)->text();
                QVERIFY(table->item(row, 0)->font().bold());
            }
        }
        QCOMPARE(now, (QStringList{"Second pinnacle", "Second challenge", "Second period cycle"}));
        QVERIFY(P<QWidget>("StagesView")
                    ->accessibleDescription()
                    .startsWith(QStringLiteral(
                        "Age 42. Pinnacles: 8 from 0 to 33; 9 from 34 to 42, now;")));

        // A day before the birth: the numbers stay, no age and no stage is current.
        P<QLineEdit>("OnEdit")->setText(QStringLiteral("1980-01-01"));
        QCOMPARE(P<QLabel>("YearsNote")->text(),
                 QStringLiteral("Read on 1980-01-01, before the birth date."));
        for (int row = 0; row < table->rowCount(); ++row) {
            QCOMPARE(table->item(row, 5)->text(), QString());
        }
        // No such day: the note says so, and the years go.
        P<QLineEdit>("OnEdit")->setText(QStringLiteral("2026-02-30"));
        QVERIFY(P<QWidget>("YearsBody")->isHidden());
        QCOMPARE(P<QLabel>("YearsNote")->text(),
                 QStringLiteral("'2026-02-30' is not a date of the form YYYY-MM-DD."));
        P<QLineEdit>("OnEdit")->setText(QStringLiteral("2026-02-31"));
        QCOMPARE(P<QLabel>("YearsNote")->text(),
                 QStringLiteral("'2026-02-31' is not a date of the form YYYY-MM-DD."));
        DateField()->clear();
        QCOMPARE(P<QLabel>("YearsNote")->text(),
                 QStringLiteral("The years ahead need the birth date."));
        QTest::keyClicks(DateField(), QStringLiteral("1984-12-14"));
        // Today brings today back.
        P<QToolButton>("OnTodayButton")->click();
        QCOMPARE(P<QLineEdit>("OnEdit")->text(), QStringLiteral("2025-01-05"));
        QVERIFY(P<QWidget>("YearsBody")->isVisible());
    }

    // The years and the birth-date grid hang on the dates alone: a key typed in the name
    // neither changes nor repaints them.
    void yearsStayWhileTheNameIsTyped() {
        ProfileWindow* profile = ChooseProfile();
        QTest::keyClicks(DateField(), QStringLiteral("1984-12-14"));
        QVERIFY(QTest::qWaitForWindowExposed(profile));
        QWidget* stages = P<QWidget>("StagesView");
        QWidget* year = RowLabel("personalYear", "Value");
        QApplication::processEvents();
        int paints = 0;
        EventCounter counter(QEvent::Paint, paints);
        stages->installEventFilter(&counter);
        year->installEventFilter(&counter);
        for (const char* grid :
             {"gridCountsView", "gridMissingLabel", "gridCompleteLabel", "gridEmptyLabel"}) {
            P<QWidget>(grid)->installEventFilter(&counter);
        }
        W<QTabWidget>("PageControl1")->setCurrentIndex(0);
        Name()->setCursorPosition(Name()->text().size());
        for (const QChar letter : QStringLiteral("SON")) {
            QTest::keyClick(Name(), letter.toLatin1());
            QApplication::processEvents();
        }
        QCOMPARE(Plain(RowLabel("expression", "Value")), QStringLiteral("5"));  // JOHN SMITHSON
        QCOMPARE(paints, 0);
    }

    // The current stages stand out in the picture, in light and dark schemes alike.
    void currentStagesStandOut_data() { AddSchemeRows(); }
    void currentStagesStandOut() {
        QFETCH(bool, dark);
        const QPalette palette = dark ? DarkScheme() : QPalette();
        orvane::ui::StageBands bands;
        bands.age = 5;
        bands.bands.push_back(
            {QStringLiteral("P"), {{0, 9, 1, true}, {10, std::nullopt, 2, false}}});
        orvane::ui::StageChartView view;
        view.setPalette(palette);
        view.resize(400, 120);
        view.SetBands(bands);
        const QImage image = view.grab().toImage();
        // Two points of the band's height, away from the values and the age's line: at the
        // left of the first stage and in the second.
        const QRect first = image.rect();
        QColor current, other;
        for (int x = 0; x < first.width(); ++x) {
            const QColor colour = image.pixelColor(x, 60);
            if (colour == palette.color(QPalette::Highlight)) {
                current = colour;
            } else if (colour == palette.color(QPalette::Base)) {
                other = colour;
            }
        }
        QVERIFY2(current.isValid() && other.isValid(), "both stages are filled");
        QVERIFY2(Contrast(current, other) >= 1.5,
                 qPrintable(current.name() + QStringLiteral(" on ") + other.name()));
        QVERIFY(Contrast(palette.color(QPalette::HighlightedText), current) >= 3);
    }

    void missingValuesStandOut_data() { AddSchemeRows(); }
    void missingValuesStandOut() {
        QFETCH(bool, dark);
        QPalette palette = dark ? DarkScheme() : QPalette();
        palette.setColor(QPalette::Mid, palette.color(QPalette::Base));
        orvane::ui::InclusionChartView view;
        view.setPalette(palette);
        view.resize(90, 90);  // squares of 30 pixels
        orvane::InclusionChart chart;
        chart.counts = {1, 0, 1, 1, 1, 1, 1, 1, 1};  // 2 is missing
        view.SetChart(chart);
        const QImage image = view.grab().toImage();
        // The bottom right of each square: away from its value and its count.
        const QColor carried = image.pixelColor(25, 25), missing = image.pixelColor(55, 25);
        QCOMPARE(carried, palette.color(QPalette::Base));
        QVERIFY2(Contrast(missing, carried) >= 1.5,
                 qPrintable(missing.name() + QStringLiteral(" on ") + carried.name()));
    }

    void missingDigitsStandOut_data() { AddSchemeRows(); }
    void missingDigitsStandOut() {
        QFETCH(bool, dark);
        QPalette palette = dark ? DarkScheme() : QPalette();
        palette.setColor(QPalette::Mid, palette.color(QPalette::Base));
        orvane::ui::BirthGridView view;
        view.setPalette(palette);
        view.resize(90, 90);  // cells of 30 pixels: 4 9 2 over 3 5 7 over 8 1 6
        view.SetCounts({1, 1, 1, 1, 1, 1, 1, 1, 0});  // 9, the top middle, is missing
        const QImage image = view.grab().toImage();
        // The bottom right of each cell: away from its digits.
        const QColor carried = image.pixelColor(25, 25), missing = image.pixelColor(55, 25);
        QCOMPARE(carried, palette.color(QPalette::Base));
        QCOMPARE(image.pixelColor(85, 25), palette.color(QPalette::Base));
        QVERIFY2(Contrast(missing, carried) >= 1.5,
                 qPrintable(missing.name() + QStringLiteral(" on ") + carried.name()));
    }

    // The grid with a birth date only: the square named for screen readers and told in words
    // row by row, the digits missing and the lines complete and empty with their meanings.
    // (The digits of each date counted by hand, zeros left out.)
    void gridShowsTheDatesDigits_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("square");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("complete");
        QTest::addColumn<QString>("empty");
        QTest::newRow("no date") << QString() << QString() << QString() << QString() << QString();
        QTest::newRow("1984-12-14")
            << "1984-12-14"
            << "4: twice, 9: once, 2: once, 3: none, 5: none, 7: none, 8: once, 1: 3 times, 6: "
               "none"
            << "Missing digits: 3, 5, 6 and 7\nMemory and imagination. Without a three, "
            << "Complete lines: 4-9-2\nThe mental plane. The row of the mind: "
            << "Empty lines: 3-5-7\nThe emotional plane. The row of feeling: ";
        QTest::newRow("the calendar's first day")
            << "0001-01-01"
            << "4: none, 9: none, 2: none, 3: none, 5: none, 7: none, 8: none, 1: 3 times, 6: "
               "none"
            << "Missing digits: 2, 3, 4, 5, 6, 7, 8 and 9\nFeeling for others. "
            << "Complete lines: none"
            << "Empty lines: 4-9-2, 3-5-7, 4-3-8, 2-7-6, 4-5-6 and "
               "2-5-8\nThe mental plane. ";
    }
    void gridShowsTheDatesDigits() {
        QFETCH(QString, date);
        QFETCH(QString, square);
        QFETCH(QString, missing);
        QFETCH(QString, complete);
        QFETCH(QString, empty);
        ProfileWindow* profile = ChooseProfile();
        QTest::keyClicks(DateField(), QStringLiteral("1999-09-09"));  // another grid before
        DateField()->clear();
        QTest::keyClicks(DateField(), date);
        const bool shown = !date.isEmpty();
        QCOMPARE(P<QWidget>("GridCaption")->isVisibleTo(profile), shown);
        auto* view = P<QWidget>("gridCountsView");
        QCOMPARE(view->isVisibleTo(profile), shown);
        if (!shown) {
            return;
        }
        QCOMPARE(view->accessibleName(), QStringLiteral("Digits of the birth date"));
        QCOMPARE(view->accessibleDescription(), square);
        for (const auto& [name, start] :
             {std::pair("gridMissingLabel", missing), std::pair("gridCompleteLabel", complete),
              std::pair("gridEmptyLabel", empty)}) {
            const QString text = P<QLabel>(name)->text();
            QVERIFY2(text.startsWith(start), qPrintable(text));
        }
    }

    // While the user types, the numbers' meanings change among texts of two and three lines,
    // and karmic debts come and go; the rows keep their places all the same, so the reading
    // does not jump about under the reader's eyes.
    void rowsStayPutWhileTyping() {
        Name()->setText(QStringLiteral("JO"));  // a vowel and a consonant: every number is meant
        ProfileWindow* profile = ChooseProfile();
        QTest::keyClicks(DateField(), QStringLiteral("1984-12-14"));
        QVERIFY(QTest::qWaitForWindowExposed(profile));
        QLabel* lastValue = RowLabel("maturity", "Value");
        auto* reading = P<QWidget>("ReadingContents");  // its place in the window may scroll
        // The reading settled in its scroll area, which under Wine takes a few turns of the event
        // loop: the rows are where they stay.
        QPoint place;
        const auto settled = [&] {
            const QPoint before = lastValue->mapTo(reading, QPoint(0, 0));
            QTest::qWait(50);
            place = lastValue->mapTo(reading, QPoint(0, 0));
            return place == before;
        };
        QTRY_VERIFY(settled());
        QSize size = profile->size();
        QSet<QString> meanings;
        W<QTabWidget>("PageControl1")->setCurrentIndex(0);
        Name()->setCursorPosition(2);
        for (const QChar letter : QStringLiteral("HNSMITHBAKERXYZ")) {
            QTest::keyClick(Name(), letter.toLatin1());
            QApplication::processEvents();
            meanings << Plain(RowLabel("expression", "Meaning"));
            const QPoint now = lastValue->mapTo(reading, QPoint(0, 0));
            if (profile->size() != size) {
                // The window manager gave the window another size (it may, late, under Wine):
                // the texts wrap afresh, and the rows have new places to keep.
                size = profile->size();
                place = now;
                continue;
            }
            QCOMPARE(now, place);
        }
        QVERIFY2(meanings.size() >= 5, "the expression's meaning changed as the name grew");
    }

    void noName_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("spaces only") << QStringLiteral("   ");
        QTest::newRow("placeholder") << QStringLiteral("ENTER NAME HERE");
    }
    void noName() {
        QFETCH(QString, name);
        Name()->setText(name);
        ChooseProfile();
        QCOMPARE(P<QStackedWidget>("ReadingPages")->currentWidget(), P<QWidget>("NoNamePage"));
        QCOMPARE(P<QLabel>("NoNameLabel")->text(), orvane::ui::NoNameText);
        QVERIFY(P<QLabel>("NoNameLabel")->isVisible());
        QVERIFY(!P<QLabel>("NameLabel")->isVisible());
        for (const char* button : {"SavePdfButton", "PrintButton", "CopyButton"}) {
            QVERIFY2(!P<QPushButton>(button)->isEnabled(), button);
        }
        // A name brings the numbers back.
        Name()->setText(JohnSmith);
        QCOMPARE(P<QStackedWidget>("ReadingPages")->currentWidget(), P<QWidget>("ReadingPage"));
        QVERIFY(P<QPushButton>("CopyButton")->isEnabled());
        QCOMPARE(Values().first(), QStringLiteral("8"));
    }

    void nameWithoutLettersOfAKind_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("note");
        // B2 C3 D4: 9.
        QTest::newRow("no vowels") << "BCD" << QStringList{"9", "0", "9"} << "soulUrge"
                                   << "The name has no vowels.";
        // A1 E5 I1: 7.
        QTest::newRow("no consonants") << "AEI" << QStringList{"7", "7", "0"} << "personality"
                                       << "The name has no consonants.";
        QTest::newRow("no letters") << "1984 '" << QStringList{"0", "0", "0"} << "expression"
                                    << "The name has no letters.";
    }
    void nameWithoutLettersOfAKind() {
        QFETCH(QString, name);
        QFETCH(QStringList, values);
        QFETCH(QString, key);
        QFETCH(QString, note);
        Name()->setText(name);
        ChooseProfile();
        QCOMPARE(Values().mid(0, 3), values);
        // The note takes the meaning's place.
        QLabel* noteLabel = RowLabel(key.toLatin1().constData(), "Meaning");
        QCOMPARE(Plain(noteLabel), note);
        QVERIFY(noteLabel->isVisible());
        QVERIFY(RowLabel(key.toLatin1().constData(), "MeaningTitle")->isHidden());
    }

    void ignoredCharacters() {
        Name()->setText(QStringLiteral("JOHN O'NEIL-SMITH 3"));
        ChooseProfile();
        QCOMPARE(Plain(P<QLabel>("IgnoredLabel")), QStringLiteral("'-3"));
        QVERIFY(P<QLabel>("IgnoredLabel")->isVisible());
        Name()->setText(JohnSmith);
        QVERIFY(!P<QLabel>("IgnoredLabel")->isVisible());
        QVERIFY(!P<QLabel>("IgnoredCaption")->isVisible());
    }

    void datePrefill_data() {
        QTest::addColumn<QString>("typed");  // on the birthdate page; nothing typed when null
        QTest::addColumn<QString>("date");   // the profile's date field when it first opens
        // Start-up puts today's digits there, "152025", which read as one date; but the user
        // did not type them.
        QTest::newRow("today's date at start-up") << QString() << "";
        QTest::newRow("typed, one date") << "12141984"
                                         << "1984-12-14";
        QTest::newRow("today's digits, typed") << "152025"
                                               << "2025-01-05";
        QTest::newRow("typed, three dates") << "1121984"
                                            << "";
        QTest::newRow("typed, no date") << "2302024"
                                        << "";  // 30 February
        QTest::newRow("typed, then cleared") << ""
                                             << "";
    }
    void datePrefill() {
        QFETCH(QString, typed);
        QFETCH(QString, date);
        QCOMPARE(Birthdate()->text(), QStringLiteral("152025"));
        if (!typed.isNull()) {
            TypeDigits(typed);
        }
        ChooseProfile();
        QCOMPARE(DateField()->text(), date);
    }

    // While the profile is open, a date typed on the birthdate page that reads as one date
    // becomes the profile's; other texts leave it as it is.
    void dateFollowsTheBirthdatePage() {
        ChooseProfile();
        QCOMPARE(DateField()->text(), QString());
        TypeDigits(QStringLiteral("12141984"));
        QCOMPARE(DateField()->text(), QStringLiteral("1984-12-14"));
        QCOMPARE(Values().mid(3), (QStringList{"3", "5", "11"}));
        QTest::keyClick(Birthdate(), Qt::Key_Backspace);  // "1214198": three dates
        QCOMPARE(DateField()->text(), QStringLiteral("1984-12-14"));
        // On the way to three dates, "112" reads as 1 January 2 alone: that passes.
        TypeDigits(QStringLiteral("1121984"));
        QCOMPARE(DateField()->text(), QStringLiteral("1984-12-14"));
        TypeDigits(QStringLiteral("2302024"));  // none
        QCOMPARE(DateField()->text(), QStringLiteral("1984-12-14"));
        TypeDigits(QStringLiteral("2292024"));
        QCOMPARE(DateField()->text(), QStringLiteral("2024-02-29"));
        // 2, 29 -> 11, 2024 -> 8; 2 + 11 + 8 = 21 -> 3; the birthday 29 -> 11; 8 + 3 = 11.
        QCOMPARE(Values().mid(3), (QStringList{"3", "11", "11"}));
        // Closed, the window keeps following, and shows the date when it opens again.
        P<QPushButton>("CloseButton")->click();
        TypeDigits(QStringLiteral("12141984"));
        ChooseProfile();
        QCOMPARE(DateField()->text(), QStringLiteral("1984-12-14"));
        QCOMPARE(Values().mid(3), (QStringList{"3", "5", "11"}));
    }

    void calendarPicksADate_data() {
        QTest::addColumn<QDate>("picked");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("values");  // life path, birthday, maturity
        // 1, 1, 1: 3; 1; 8 + 3 = 11.
        QTest::newRow("the first day")
            << QDate(1, 1, 1) << "0001-01-01" << QStringList{"3", "1", "11"};
        QTest::newRow("29 February")
            << QDate(2024, 2, 29) << "2024-02-29" << QStringList{"3", "11", "11"};
        // 12 -> 3, 31 -> 4, 9999 -> 36 -> 9; 16 -> 7; 31 -> 4; 8 + 7 = 15 -> 6.
        QTest::newRow("the last day")
            << QDate(9999, 12, 31) << "9999-12-31" << QStringList{"7", "4", "6"};
    }
    void calendarPicksADate() {
        QFETCH(QDate, picked);
        QFETCH(QString, text);
        QFETCH(QStringList, values);
        ProfileWindow* profile = ChooseProfile();
        QVERIFY(QTest::qWaitForWindowActive(profile));
        auto* popup = P<QWidget>("DateCalendarPopup");
        auto* calendar = P<QCalendarWidget>("DateCalendar");
        QCOMPARE(calendar->minimumDate(), QDate(1, 1, 1));
        QCOMPARE(calendar->maximumDate(), QDate(9999, 12, 31));
        P<QToolButton>("DateCalendarButton")->click();
        QVERIFY(popup->isVisible());
        QCOMPARE(calendar->selectedDate(), QDate(2025, 1, 5));  // today, with no date yet
        calendar->setSelectedDate(picked);
        QCOMPARE(calendar->selectedDate(), picked);
        QTest::keyClick(calendar->findChild<QAbstractItemView*>(), Qt::Key_Return);
        QVERIFY(!popup->isVisible());
        QCOMPARE(DateField()->text(), text);
        QCOMPARE(Values().mid(3), values);
        // Opened again, the calendar shows the field's date.
        P<QToolButton>("DateCalendarButton")->click();
        QCOMPARE(calendar->selectedDate(), picked);
        QTest::keyClick(calendar->findChild<QAbstractItemView*>(), Qt::Key_Escape);
        QVERIFY(!popup->isVisible());
        QCOMPARE(DateField()->text(), text);
        QVERIFY(profile->isVisible());  // Esc closed the calendar only
        // And the date can be cleared.
        P<QToolButton>("DateClearButton")->click();
        QCOMPARE(DateField()->text(), QString());
        QCOMPARE(Values().mid(3), (QStringList{None, None, None}));
    }

    // The calendar picks a day by its keys and by a click, and takes no typed date (the date
    // field beside it does): a printable key starts no date entry of the calendar's own, whose
    // pending validator Qt frees only on a timer 1.5 s later, and so never when the window goes
    // first (the sanitizer build reports that leak when this test's window goes at once).
    void calendarTakesNoTypedDate() {
        ProfileWindow* profile = ChooseProfile();
        QVERIFY(QTest::qWaitForWindowActive(profile));
        auto* popup = P<QWidget>("DateCalendarPopup");
        auto* calendar = P<QCalendarWidget>("DateCalendar");
        auto* days = calendar->findChild<QAbstractItemView*>();
        P<QToolButton>("DateCalendarButton")->click();
        QTest::keyClick(days, Qt::Key_Right);
        QTest::keyClick(days, Qt::Key_Down);
        QCOMPARE(calendar->selectedDate(), QDate(2025, 1, 13));
        QTest::keyClick(days, Qt::Key_Return);
        QVERIFY(!popup->isVisible());
        QCOMPARE(DateField()->text(), QStringLiteral("2025-01-13"));

        P<QToolButton>("DateCalendarButton")->click();
        const QModelIndex twentieth = DayCell(days, 20);
        QVERIFY(twentieth.isValid());
        QTest::mouseClick(days->viewport(), Qt::LeftButton, {},
                          days->visualRect(twentieth).center());
        QVERIFY(!popup->isVisible());
        QCOMPARE(DateField()->text(), QStringLiteral("2025-01-20"));

        P<QToolButton>("DateCalendarButton")->click();
        const QList<QWidget*> before = calendar->findChildren<QWidget*>();
        QTest::keyClicks(days, QStringLiteral("1984/12/14"));
        QTest::keyClick(days, Qt::Key_Tab);
        QCOMPARE(calendar->findChildren<QWidget*>(), before);  // no date entry of its own
        QCOMPARE(calendar->selectedDate(), QDate(2025, 1, 20));
        QCOMPARE(DateField()->text(), QStringLiteral("2025-01-20"));
    }

    void notADate_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("quoted");  // as the note quotes it
        QTest::newRow("month 13") << "1984-13-01"
                                  << "1984-13-01";
        QTest::newRow("29 February of a common year") << "2023-02-29"
                                                      << "2023-02-29";
        QTest::newRow("year 0") << "0000-01-01"
                                << "0000-01-01";
        QTest::newRow("two-digit year") << "84-12-14"
                                        << "84-12-14";
        QTest::newRow("digits only") << "12141984"
                                     << "12141984";
        QTest::newRow("other order") << "14.12.1984"
                                     << "14.12.1984";
        QTest::newRow("a date and more") << "1984-12-14x"
                                         << "1984-12-14x";
        QTest::newRow("long") << QString(100, u'9') << QString(40, u'9') + u'\u2026';
    }
    void notADate() {
        QFETCH(QString, typed);
        QFETCH(QString, quoted);
        ChooseProfile();
        QTest::keyClicks(DateField(), QStringLiteral("1984-12-14"));
        QCOMPARE(Values().mid(3), (QStringList{"3", "5", "11"}));
        DateField()->selectAll();
        QTest::keyClicks(DateField(), typed);
        QCOMPARE(DateField()->text(), typed);
        // No date number, not even the last date's: a note says why.
        QCOMPARE(Values(), (QStringList{"8", "8", "9", None, None, None}));
        for (const char* key : {"lifePath", "birthday", "maturity"}) {
            QCOMPARE(Plain(RowLabel(key, "Meaning")),
                     QStringLiteral("'%1' is not a date of the form YYYY-MM-DD.").arg(quoted));
            QVERIFY(RowLabel(key, "Working")->isHidden());
            QVERIFY(RowLabel(key, "MeaningTitle")->isHidden());
        }
    }

    // Every line of the reading shows in the window, by its caption: a label that reads it or
    // starts with it, a row of the stages' table, or a picture that a screen reader names by
    // it. A line added to the table that the window forgot fails here.
    void everyLineShows() {
        ProfileWindow* profile = ChooseProfile();
        QVERIFY(QTest::qWaitForWindowExposed(profile));
        QTest::keyClicks(DateField(), QStringLiteral("1984-12-14"));
        QVERIFY(P<QWidget>("YearsBody")->isVisible());
        const auto shows = [&](const QString& caption) {
            for (QWidget* widget : profile->findChildren<QWidget*>()) {
                if (!widget->isVisibleTo(profile)) {
                    continue;
                }
                if (widget->accessibleName() == caption) {
                    return true;
                }
                if (const auto* label = qobject_cast<QLabel*>(widget);
                    label != nullptr &&
                    (label->text() == caption ||
                     label->text().startsWith(caption + QStringLiteral(": ")))) {
                    return true;
                }
                if (const auto* table = qobject_cast<QTableWidget*>(widget)) {
                    for (int row = 0; row < table->rowCount(); ++row) {
                        if (table->item(row, 0) != nullptr &&
                            table->item(row, 0)->text() == caption) {
                            return true;
                        }
                    }
                }
            }
            return false;
        };
        for (const orvane::ReadingLineField& field : orvane::ReadingLines) {
            const QString caption = QString::fromUtf8(field.caption);
            QVERIFY2(shows(caption), qPrintable(caption));
        }
        // The lines read from the chart say their values.
        QCOMPARE(P<QLabel>("karmicLessonsLabel")->text(),
                 QStringLiteral("Karmic lessons: 2, 6, 8 and 9"));
        QCOMPARE(P<QLabel>("hiddenPassionLabel")->text(), QStringLiteral("Hidden passion: 5"));
    }

    void copy() {
        ChooseProfile();
        QTest::keyClicks(DateField(), QStringLiteral("1984-12-14"));
        QApplication::clipboard()->clear();
        P<QPushButton>("CopyButton")->click();
        const QString text = QApplication::clipboard()->text();
        QVERIFY2(text.startsWith(QStringLiteral("Name: JOHN SMITH\n")), qPrintable(text));
        for (const char* line :
             {"\nBorn: 1984-12-14\n", "\nExpression: 8\n", "\nPersonality: 9\n",
              "\nBirthday: 5 (karmic debt 14)\n", "\nMaturity: 11 (master)\n",
              "\nKarmic lessons: 2, 6, 8 and 9\n", "\nHidden passion: 5\n",
              // 1984-12-14: 1 4, 1 2, 1 9 8 4 on the square 4 9 2 / 3 5 7 / 8 1 6.
              "\nBirth-date grid:\n  4: 2  9: 1  2: 1\n", "\nComplete lines: 4-9-2\n",
              "\nEmpty lines: 3-5-7\n",
              // On 5 January 2025 (the day the window reads the years on
              // today): 3 + 5 + (2025 -> 9) = 17 -> 8.
              "\nYears ahead on 2025-01-05, age 40:\n", "\nPersonal year: 8  (17 \u2192 8)\n"}) {
            QVERIFY2(text.contains(QString::fromUtf8(line)), line);
        }
    }

    void saveAsPdf() {
        ChooseProfile();
        const QString first = scratch.filePath(QStringLiteral("first.pdf"));
        pdfAnswer = [first] { return first; };
        RecordedErrors errors(reports);
        P<QPushButton>("SavePdfButton")->click();
        QCOMPARE(pdfOffers.size(), 1);
        QCOMPARE(QFileInfo(pdfOffers[0]).fileName(),
                 QStringLiteral("JOHN SMITH - numerology profile.pdf"));
        QCOMPARE(errors.texts, QStringList());
        QCOMPARE(Head(first), QByteArray("%PDF"));

        // The folder of the last file is offered again, with the name of the person now.
        Name()->setText(QStringLiteral("MARY"));
        pdfAnswer = [] { return std::nullopt; };  // cancelled: nothing is written
        P<QPushButton>("SavePdfButton")->click();
        QCOMPARE(pdfOffers.size(), 2);
        QCOMPARE(pdfOffers[1], scratch.filePath(QStringLiteral("MARY - numerology profile.pdf")));
        QCOMPARE(QDir(scratch.path()).entryList(QDir::Files), QStringList{"first.pdf"});
        QCOMPARE(errors.texts, QStringList());

        // A folder that is not there: the save error, in the error box's words.
        pdfAnswer = [this] { return scratch.filePath(QStringLiteral("missing/profile.pdf")); };
        P<QPushButton>("SavePdfButton")->click();
        QCOMPARE(errors.texts, QStringList{MissingFolderMessage});
        QVERIFY(!QFileInfo::exists(scratch.filePath(QStringLiteral("missing"))));
    }

    void print() {
        ChooseProfile();
        const QString output = scratch.filePath(QStringLiteral("printed.pdf"));
        printerAnswer = [output] {
            auto printer = std::make_unique<QPrinter>();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(output);
            return printer;
        };
        RecordedErrors errors(reports);
        P<QPushButton>("PrintButton")->click();
        QCOMPARE(printerAsks, 1);
        QCOMPARE(errors.texts, QStringList());
        QCOMPARE(Head(output), QByteArray("%PDF"));

        // Cancelled: nothing printed.
        QFile::remove(output);
        printerAnswer = [] { return nullptr; };
        P<QPushButton>("PrintButton")->click();
        QCOMPARE(printerAsks, 2);
        QVERIFY(!QFileInfo::exists(output));
        QCOMPARE(errors.texts, QStringList());

        // A printer that cannot be used: one error report.
        printerAnswer = [this] {
            auto printer = std::make_unique<QPrinter>();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(scratch.filePath(QStringLiteral("missing/printed.pdf")));
            return printer;
        };
        P<QPushButton>("PrintButton")->click();
        QCOMPARE(errors.texts, QStringList{orvane::ui::PrinterFailedText});
    }

    // The report's paper, printed or kept as PDF, is the country's of the locale the window is
    // given.
    void paperFollowsTheSurroundings_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("paper");
        QTest::addColumn<QByteArray>("mediaBox");  // the PDF's page, in points
        QTest::newRow("United States: Letter")
            << QLocale(QLocale::English, QLocale::UnitedStates) << int(QPageSize::Letter)
            << QByteArray("/MediaBox [0 0 612.000000 792.000000]");
        QTest::newRow("Germany: A4")
            << QLocale(QLocale::German, QLocale::Germany) << int(QPageSize::A4)
            << QByteArray("/MediaBox [0 0 595.000000 842.000000]");
    }
    void paperFollowsTheSurroundings() {
        QFETCH(QLocale, locale);
        QFETCH(int, paper);
        QFETCH(QByteArray, mediaBox);
        window.reset();
        Open(JohnSmith, locale);
        ChooseProfile();
        P<QPushButton>("PrintButton")->click();
        QCOMPARE(printerPapers, QList<QPageSize::PageSizeId>{QPageSize::PageSizeId(paper)});
        const QString path = scratch.filePath(QStringLiteral("paper.pdf"));
        pdfAnswer = [path] { return path; };
        P<QPushButton>("SavePdfButton")->click();
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().contains(mediaBox));
    }

    // Two commands in quick succession (Alt+P, then Alt+S before the print dialog shows) open
    // one dialog: while one is open, the window's other dialog commands are ignored.
    void oneDialogAtATime() {
        ProfileWindow* profile = ChooseProfile();
        QVERIFY(QTest::qWaitForWindowActive(profile));
        // A key clicks its button a moment later; the stand-ins wait as a dialog does, in an
        // event loop of their own, where the second key's click arrives.
        printerAnswer = [] {
            QTest::qWait(500);
            return nullptr;
        };
        pdfAnswer = [] {
            QTest::qWait(500);
            return std::nullopt;
        };
        QTest::keyClick(profile, Qt::Key_P, Qt::AltModifier);
        QTest::keyClick(profile, Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(printerAsks, 1);
        QTest::qWait(200);
        QCOMPARE(pdfOffers.size(), 0);

        QTest::keyClick(profile, Qt::Key_S, Qt::AltModifier);
        QTest::keyClick(profile, Qt::Key_P, Qt::AltModifier);
        QTRY_COMPARE(pdfOffers.size(), 1);
        QTest::qWait(200);
        QCOMPARE(printerAsks, 1);

        // Once the dialog is closed, each command opens its own again.
        QTest::keyClick(profile, Qt::Key_P, Qt::AltModifier);
        QTRY_COMPARE(printerAsks, 2);
        QTest::keyClick(profile, Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(pdfOffers.size(), 2);
    }

    // The PDF is offered in a folder that is there: the last file's while it is, else the
    // documents folder, else the home folder. (A folder that is not there would leave the
    // dialog in the folder the program was started from, where Return would write the file.)
    void pdfIsOfferedInAFolderThatIsThere() {
#if defined(Q_OS_WIN)
        QSKIP("the home and documents folders come from the system, not from HOME");
#else
        const QString home = scratch.filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(home));
        const HomeFolder homeFolder(home);
        const auto offeredFolder = [this] {
            P<QPushButton>("SavePdfButton")->click();
            return QFileInfo(pdfOffers.last()).absolutePath();
        };
        ChooseProfile();
        QCOMPARE(offeredFolder(), home);  // no Documents
        const QString documents = home + QStringLiteral("/Documents");
        QVERIFY(QDir().mkpath(documents));
        QCOMPARE(offeredFolder(), documents);
        const QString kept = scratch.filePath(QStringLiteral("kept"));
        QVERIFY(QDir().mkpath(kept));
        pdfAnswer = [kept] { return kept + QStringLiteral("/profile.pdf"); };
        QCOMPARE(offeredFolder(), documents);
        pdfAnswer = [] { return std::nullopt; };
        QCOMPARE(offeredFolder(), kept);
        QVERIFY(QDir(kept).removeRecursively());
        QCOMPARE(offeredFolder(), documents);
#endif
    }

    // 1,300,000 characters pasted into the name field while the profile shows: the numbers
    // are those of the whole name, and no label holds more than a screenful.
    void hugeName() {
        ChooseProfile();
        QTest::keyClicks(DateField(), QStringLiteral("1984-12-14"));
        P<QCheckBox>("ReduceWordsBox")->click();
        const QString name = LongName(1'300'000);
        Name()->selectAll();
        QApplication::clipboard()->setText(name);
        Name()->paste();
        QCOMPARE(Name()->text().size(), 1'300'000);
        QVERIFY(Plain(P<QLabel>("NameLabel")).startsWith(QStringLiteral("JOHN JACOB O'NEIL")));
        // Each word reduced: JOHN 9, JACOB 5, ONEIL 3, SMITHERS 9, 26 in each of 48,148 rounds,
        // then JOHN 9: 1,251,857, whose digits add up to 29, then 11.
        QCOMPARE(Values().first(), QStringLiteral("11"));
        P<QCheckBox>("ReduceWordsBox")->click();
        // The letters whole: JOHN 18, JACOB 14, ONEIL 21, SMITHERS 27, 80 a round: 3,851,858,
        // 38, 11. The vowels: 34 a round and 7: 1,637,039, 29, 11; the consonants 2,214,819,
        // 27, 9. The maturity: 11 + 3 = 14 -> 5.
        QCOMPARE(Values(), (QStringList{"11", "11", "9", "3", "5", "5"}));
        for (const QLabel* label : Profile()->findChildren<QLabel*>()) {
            QVERIFY2(label->text().size() < 2000, qPrintable(label->objectName()));
        }
        P<QCheckBox>("ReduceWordsBox")->click();
        for (const QLabel* label : Profile()->findChildren<QLabel*>()) {
            QVERIFY2(label->text().size() < 2000, qPrintable(label->objectName()));
        }
    }

    // Every control has a name for screen readers, Tab visits them in reading order, and no
    // two controls in sight share a caption's letter; with one person and with two.
    void keyboardAndScreenReaders_data() {
        QTest::addColumn<bool>("second");
        QTest::addColumn<QStringList>("people");  // the controls of the people's rows, in order
        QTest::newRow("one person")
            << false
            << QStringList{"DateEdit", "DateCalendarButton", "DateClearButton", "AddSecondButton"};
        QTest::newRow("two people") << true << QStringList{"DateEdit",
                                                           "DateCalendarButton",
                                                           "DateClearButton",
                                                           "SecondNameEdit",
                                                           "RemoveSecondButton",
                                                           "SecondDateEdit",
                                                           "SecondDateCalendarButton",
                                                           "SecondDateClearButton"};
    }
    void keyboardAndScreenReaders() {
        QFETCH(bool, second);
        QFETCH(QStringList, people);
        ProfileWindow* profile = ChooseProfile();
        QVERIFY(QTest::qWaitForWindowActive(profile));
        QTest::keyClicks(DateField(), QStringLiteral("1984-12-14"));
        if (second) {
            AddSecondPerson(QStringLiteral("ann lee"), QStringLiteral("2000-01-01"));
        }
        QStringList order = people;
        order << QStringList{"YRuleBox",      "KeepMastersBox",   "ReduceWordsBox", "ReadingArea",
                             "OnEdit",        "OnCalendarButton", "OnTodayButton",  "StagesTable",
                             "SavePdfButton", "PrintButton",      "CopyButton",     "KeepButton",
                             "PeopleButton",  "CloseButton"};
        DateField()->setFocus();
        for (const QString& name : order) {
            QWidget* control = P<QWidget>(qPrintable(name));
            QCOMPARE(QApplication::focusWidget(), control);
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
            QVERIFY2(face != nullptr && !face->text(QAccessible::Name).isEmpty(), qPrintable(name));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), DateField());
        for (const char* name :
             {"DateCalendar", "countsChart", "OnCalendar", "StagesView", "SecondDateCalendar"}) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(P<QWidget>(name));
            QVERIFY2(face != nullptr && !face->text(QAccessible::Name).isEmpty(), name);
        }
        // Each letter after "&" in sight belongs to one control.
        QMap<QChar, QString> letters;
        for (QWidget* widget : profile->findChildren<QWidget*>()) {
            QString text;
            if (const auto* button = qobject_cast<QAbstractButton*>(widget)) {
                text = button->text();
            } else if (const auto* label = qobject_cast<QLabel*>(widget);
                       label != nullptr && label->buddy() != nullptr) {
                text = label->text();
            }
            const qsizetype at = text.indexOf(u'&');
            if (at < 0 || at + 1 >= text.size() || !widget->isVisibleTo(profile)) {
                continue;
            }
            const QChar letter = text.at(at + 1).toLower();
            QVERIFY2(
                !letters.contains(letter),
                qPrintable(letters.value(letter) + QStringLiteral(" and ") + widget->objectName()));
            letters.insert(letter, widget->objectName());
        }
        // The captions' letters reach their controls.
        QTest::keyClick(profile, Qt::Key_Y, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), P<QWidget>("YRuleBox"));
        QTest::keyClick(profile, Qt::Key_D, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), P<QWidget>("DateEdit"));
        QTest::keyClick(profile, Qt::Key_O, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), P<QWidget>("OnEdit"));
        if (second) {
            QTest::keyClick(profile, Qt::Key_N, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), SecondName());
            QTest::keyClick(profile, Qt::Key_B, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), SecondDate());
        }
    }

    // The second person from the keyboard alone: added by its key, its name typed through the
    // name field's rules, dated by typing and by the calendar, and removed again.
    void secondPersonByKeyboard() {
        ProfileWindow* profile = ChooseProfile();
        QVERIFY(QTest::qWaitForWindowActive(profile));
        QTest::keyClicks(DateField(), QStringLiteral("1984-12-14"));
        QVERIFY(P<QWidget>("AddSecondButton")->isVisible());
        QVERIFY(!SecondName()->isVisible());
        QVERIFY(P<QWidget>("PairSection")->isHidden());

        QTest::keyClick(profile, Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), SecondName());
        QVERIFY(!P<QWidget>("AddSecondButton")->isVisible());
        QVERIFY(SecondDate()->isVisible());
        // Until the second person has a name, the section says what it waits for.
        QVERIFY(P<QWidget>("PairNote")->isVisible());
        QVERIFY(P<QWidget>("PairBody")->isHidden());
        // Letters in capitals and spaces only, as in the main window's name field; Esc closes
        // nothing from the field, and leaves the name as it is.
        QTest::keyClicks(SecondName(), QStringLiteral("an1n. l-ee!"));
        QCOMPARE(SecondName()->text(), QStringLiteral("ANN LEE"));
        QTest::keyClick(SecondName(), Qt::Key_Escape);
        QVERIFY(profile->isVisible());
        QCOMPARE(SecondName()->text(), QStringLiteral("ANN LEE"));
        QVERIFY(P<QWidget>("PairNote")->isHidden());
        QVERIFY(P<QWidget>("PairBody")->isVisible());
        QCOMPARE(PairColumn("SecondValue"), (QStringList{"6", "11", "4", None, None, None}));

        QTest::keyClick(SecondName(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), P<QWidget>("RemoveSecondButton"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), SecondDate());
        QTest::keyClicks(SecondDate(), QStringLiteral("2000-01-01"));
        QCOMPARE(PairColumn("SecondValue"), (QStringList{"6", "11", "4", "4", "1", "1"}));

        // The date's calendar opens on its date, and a day picked with the keys goes into it:
        // 2000-01-02 has the birthday 2 and the life path 1 + 2 + 2 = 5.
        auto* calendar = P<QCalendarWidget>("SecondDateCalendar");
        P<QToolButton>("SecondDateCalendarButton")->click();
        QVERIFY(P<QWidget>("SecondDateCalendarPopup")->isVisible());
        QCOMPARE(calendar->selectedDate(), QDate(2000, 1, 1));
        auto* days = calendar->findChild<QAbstractItemView*>();
        QTest::keyClick(days, Qt::Key_Right);
        QTest::keyClick(days, Qt::Key_Return);
        QCOMPARE(SecondDate()->text(), QStringLiteral("2000-01-02"));
        QCOMPARE(profile->focusWidget(), SecondDate());
        QCOMPARE(PairColumn("SecondValue").mid(3, 2), (QStringList{"5", "2"}));
        // The first person's date keeps its own calendar and its own date.
        QCOMPARE(DateField()->text(), QStringLiteral("1984-12-14"));
        P<QToolButton>("SecondDateClearButton")->click();
        QCOMPARE(SecondDate()->text(), QString());
        QCOMPARE(profile->focusWidget(), SecondDate());

        // (Offscreen, the window is made active again by hand once the popup has gone.)
        profile->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(profile));
        QTest::keyClick(profile, Qt::Key_M, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), P<QWidget>("AddSecondButton"));
        QVERIFY(!SecondName()->isVisible());
        QVERIFY(!SecondDate()->isVisible());
        QVERIFY(P<QWidget>("PairSection")->isHidden());
        // Added again, the second person starts afresh.
        QTest::keyClick(profile, Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), SecondName());
        QCOMPARE(SecondName()->text(), QString());
        QCOMPARE(SecondDate()->text(), QString());
    }

    // JOHN SMITH beside a second person, every value added up by hand from the letter tables
    // (Chaldean A1 B2 E5 K2 L3 N5 R2 S3 T4; Pythagorean gives A, E, L and N the same values),
    // the roots of 11 and 22 being 2 and 4, and the families 1 5 7, 2 4 8 and 3 6 9: roots of
    // one family are natural, of 1-5-7 and 2-4-8 challenging, any other pair neutral.
    void sideBySide_data() {
        QTest::addColumn<QString>("firstDate");
        QTest::addColumn<QString>("secondName");  // as typed
        QTest::addColumn<QString>("secondDate");
        QTest::addColumn<int>("system");  // 0 Chaldean, 1 Pythagorean
        QTest::addColumn<bool>("keepMasters");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<QStringList>("relations");  // "" where there is no pair
        QTest::addColumn<QStringList>("roots");      // shown where they are not the values
        QTest::addColumn<QStringList>("notes");      // why there is no pair
        QTest::addColumn<QString>("counts");
        const QString easy = QStringLiteral("Natural"), free = QStringLiteral("Neutral"),
                      hard = QStringLiteral("Challenging");
        const QStringList noRoots{"", "", "", "", "", ""};
        const QStringList noNotes = noRoots;
        const QStringList john{"8", "8", "9", "3", "5", "11"};
        // ANN LEE: A1 N5 N5 L3 E5 E5 = 24 -> 6; vowels 11; consonants 13 -> 4. Born 2000-01-01:
        // 1 + 1 + (2000 -> 2) = 4, birthday 1, maturity 6 + 4 = 10 -> 1.
        const QStringList ann{"6", "11", "4", "4", "1", "1"};
        QTest::newRow("both dated: natural, neutral and challenging pairs")
            << "1984-12-14"
            << "ann lee"
            << "2000-01-01" << 0 << true << john << ann
            << QStringList{free, easy, free, free, easy, hard}
            << QStringList{"", "roots 8 and 2", "", "", "", "roots 2 and 1"} << noNotes
            << "Natural 2, neutral 3, challenging 1";
        // The 11s reduced to 2: the values are the roots.
        QTest::newRow("masters reduced")
            << "1984-12-14"
            << "ann lee"
            << "2000-01-01" << 0 << false << QStringList{"8", "8", "9", "3", "5", "2"}
            << QStringList{"6", "2", "4", "4", "1", "1"}
            << QStringList{free, easy, free, free, easy, hard} << noRoots << noNotes
            << "Natural 2, neutral 3, challenging 1";
        // JOHN SMITH in Pythagorean: 8, 6, 11, and the maturity 8 + 3 = 11. 6 and 11 (root 2)
        // neutral, 11 (root 2) and 4 natural.
        QTest::newRow("Pythagorean")
            << "1984-12-14"
            << "ann lee"
            << "2000-01-01" << 1 << true << QStringList{"8", "6", "11", "3", "5", "11"} << ann
            << QStringList{free, free, easy, free, easy, hard}
            << QStringList{"", "roots 6 and 2", "roots 2 and 4", "", "", "roots 2 and 1"} << noNotes
            << "Natural 2, neutral 3, challenging 1";
        const QString annUndated = QStringLiteral("ANN LEE: Needs the birth date.");
        QTest::newRow("second without a date")
            << "1984-12-14"
            << "ann lee"
            << "" << 0 << true << john << QStringList{"6", "11", "4", None, None, None}
            << QStringList{free, easy, free, "", "", ""}
            << QStringList{"", "roots 8 and 2", "", "", "", ""}
            << QStringList{"", "", "", annUndated, annUndated, annUndated}
            << "Natural 1, neutral 2, challenging 0";
        const QString johnUndated = QStringLiteral("JOHN SMITH: Needs the birth date.");
        QTest::newRow("first without a date")
            << ""
            << "ann lee"
            << "2000-01-01" << 0 << true << QStringList{"8", "8", "9", None, None, None} << ann
            << QStringList{free, easy, free, "", "", ""}
            << QStringList{"", "roots 8 and 2", "", "", "", ""}
            << QStringList{"", "", "", johnUndated, johnUndated, johnUndated}
            << "Natural 1, neutral 2, challenging 0";
        const QString notADate =
            QStringLiteral("ANN LEE: '2000-13-01' is not a date of the form YYYY-MM-DD.");
        QTest::newRow("second's date no date")
            << "1984-12-14"
            << "ann lee"
            << "2000-13-01" << 0 << true << john << QStringList{"6", "11", "4", None, None, None}
            << QStringList{free, easy, free, "", "", ""}
            << QStringList{"", "roots 8 and 2", "", "", "", ""}
            << QStringList{"", "", "", notADate, notADate, notADate}
            << "Natural 1, neutral 2, challenging 0";
        // BRR TSK: B2 R2 R2 T4 S3 K2 = 15 -> 6, no vowels, consonants 6; maturity 6 + 4 = 10
        // -> 1. 9 and 6 natural.
        QTest::newRow("second without vowels")
            << "1984-12-14"
            << "brr tsk"
            << "2000-01-01" << 0 << true << john << QStringList{"6", None, "6", "4", "1", "1"}
            << QStringList{free, "", easy, free, easy, hard}
            << QStringList{"", "", "", "", "", "roots 2 and 1"}
            << QStringList{"", "BRR TSK: The name has no vowels.", "", "", "", ""}
            << "Natural 2, neutral 2, challenging 1";
    }
    // The rows follow the window's options and the main window's letter system, changed after
    // the second person is there.
    void sideBySide() {
        QFETCH(QString, firstDate);
        QFETCH(QString, secondName);
        QFETCH(QString, secondDate);
        QFETCH(int, system);
        QFETCH(bool, keepMasters);
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(QStringList, relations);
        QFETCH(QStringList, roots);
        QFETCH(QStringList, notes);
        QFETCH(QString, counts);
        ProfileWindow* profile = ChooseProfile();
        QVERIFY(QTest::qWaitForWindowActive(profile));
        QTest::keyClicks(DateField(), firstDate);
        AddSecondPerson(secondName, secondDate);
        if (!keepMasters) {
            P<QCheckBox>("KeepMastersBox")->click();
        }
        ChooseSystem(system);

        const QString other = secondName.toUpper();
        QCOMPARE(P<QLabel>("PairCaption")->text(),
                 JohnSmith + QStringLiteral(" and ") + other + QStringLiteral(" side by side"));
        QCOMPARE(P<QLabel>("FirstNameHeading")->text(), JohnSmith);
        QCOMPARE(P<QLabel>("OwnCaption")->text(), JohnSmith);  // over the first one's own reading
        QCOMPARE(P<QLabel>("SecondNameHeading")->text(), other);
        QCOMPARE(PairColumn("FirstValue"), first);
        QCOMPARE(PairColumn("SecondValue"), second);
        QCOMPARE(PairColumn("Relation"), relations);
        QCOMPARE(PairColumn("Roots"), roots);
        // Each pair's meaning is its relation's; a number without a pair says why instead.
        const QMap<QString, std::pair<QString, QString>> meanings{
            {QStringLiteral("Natural"),
             {QStringLiteral("Easy understanding"),
              QStringLiteral("The two numbers belong to one family")}},
            {QStringLiteral("Neutral"),
             {QStringLiteral("Room to choose"),
              QStringLiteral("The two numbers neither pull together nor against each other.")}},
            {QStringLiteral("Challenging"),
             {QStringLiteral("Friction that teaches"),
              QStringLiteral("The two numbers want different things")}},
        };
        const QStringList titles = PairColumn("PairTitle");
        const QStringList texts = PairColumn("PairMeaning");
        for (qsizetype i = 0; i < relations.size(); ++i) {
            if (relations[i].isEmpty()) {
                QCOMPARE(titles[i], QStringLiteral("No pair"));
                QCOMPARE(texts[i], notes[i]);
            } else {
                QCOMPARE(titles[i], meanings[relations[i]].first);
                QVERIFY2(texts[i].startsWith(meanings[relations[i]].second), qPrintable(texts[i]));
            }
        }
        QCOMPARE(P<QLabel>("PairCounts")->text(), counts);
        // The first person's own rows go on showing the first person's numbers.
        QCOMPARE(Values(), first);
        // Each value says for a screen reader whose it is, and the first person's own what it
        // is.
        QCOMPARE(RowLabel("expression", "SecondValue")->accessibleName(),
                 QStringLiteral("Expression of %1: %2").arg(other, second[0]));
        QCOMPARE(RowLabel("expression", "Value")->accessibleName(),
                 QStringLiteral("Expression: %1").arg(first[0]));
    }

    // Typing in either name changes the texts of the rows made at the start, and moves no
    // row: the side-by-side rows, and the first person's below them.
    void rowsStayPutWhileEitherNameIsTyped() {
        Name()->setText(QStringLiteral("JO"));  // a vowel and a consonant: every number is meant
        ProfileWindow* profile = ChooseProfile();
        QVERIFY(QTest::qWaitForWindowExposed(profile));
        QTest::keyClicks(DateField(), QStringLiteral("1984-12-14"));
        AddSecondPerson(QStringLiteral("an"), QStringLiteral("2000-01-01"));
        auto* reading = P<QWidget>("ReadingContents");
        const QList<QWidget*> watched{RowLabel("maturity", "FirstValue"),
                                      RowLabel("maturity", "SecondValue"),
                                      RowLabel("maturity", "PairMeaning"), P<QWidget>("PairCounts"),
                                      RowLabel("maturity", "Value")};
        const auto places = [&] {
            QList<QPoint> points;
            for (const QWidget* widget : watched) {
                points << widget->mapTo(reading, QPoint(0, 0));
            }
            return points;
        };
        QList<QPoint> before;
        const auto settled = [&] {
            const QList<QPoint> earlier = places();
            QTest::qWait(50);
            before = places();
            return before == earlier;
        };
        QTRY_VERIFY(settled());
        const QList<QWidget*> widgets = profile->findChildren<QWidget*>();
        const QSize size = profile->size();
        QSet<QString> relations;
        const auto typeInto = [&](QLineEdit* field, const QString& letters) {
            field->setCursorPosition(field->text().size());
            for (const QChar letter : letters) {
                QTest::keyClick(field, letter.toLatin1());
                QApplication::processEvents();
                relations << Plain(RowLabel("expression", "Relation"));
                if (profile->size() == size) {
                    QCOMPARE(places(), before);
                }
            }
        };
        typeInto(SecondName(), QStringLiteral("N LEEWARDS"));
        W<QTabWidget>("PageControl1")->setCurrentIndex(0);
        typeInto(Name(), QStringLiteral("HN SMITHBAKER"));
        QCOMPARE(profile->findChildren<QWidget*>(), widgets);  // none made, none gone
        QVERIFY2(relations.size() >= 2, "the expression's relation changed as the names grew");
    }

    // Hidden, the window reads neither person; shown again, both are up to date: the second
    // person's name changed while it was hidden, and a key in the first name after that compares
    // the two again. BRR TSK (2000-01-01): B2 R2 R2 T4 S3 K2 = 15 -> 6, no vowels, consonants
    // 15 -> 6, life path 4, birthday 1, maturity 6 + 4 = 10 -> 1. JOHN SMITH (1984-12-14): 8, 8,
    // 9, 3, 5, 11 (root 2); JOHN SMITHS adds S3: 38 -> 11 (root 2), consonants 30 -> 3, maturity
    // 11 + 3 = 14 -> 5.
    void secondPersonReadAgainAfterBeingHidden() {
        ProfileWindow* profile = ChooseProfile();
        QTest::keyClicks(DateField(), QStringLiteral("1984-12-14"));
        AddSecondPerson(QStringLiteral("Ann Lee"), QStringLiteral("2000-01-01"));
        QCOMPARE(PairColumn("SecondValue"), (QStringList{"6", "11", "4", "4", "1", "1"}));

        profile->close();
        SecondName()->setText(QStringLiteral("BRR TSK"));
        ChooseProfile();
        QCOMPARE(PairColumn("SecondValue"), (QStringList{"6", "\u2014", "6", "4", "1", "1"}));
        QCOMPARE(PairColumn("Relation"),
                 (QStringList{"Neutral", "", "Natural", "Neutral", "Natural", "Challenging"}));

        W<QTabWidget>("PageControl1")->setCurrentIndex(0);
        Name()->setCursorPosition(Name()->text().size());
        QTest::keyClick(Name(), 's');
        QCOMPARE(PairColumn("FirstValue"), (QStringList{"11", "8", "3", "3", "5", "5"}));
        QCOMPARE(PairColumn("SecondValue"), (QStringList{"6", "\u2014", "6", "4", "1", "1"}));
        QCOMPARE(PairColumn("Relation"),
                 (QStringList{"Neutral", "", "Natural", "Neutral", "Natural", "Natural"}));
    }

    // Copy, the PDF and the printed report hold both people while there are two, and are what
    // they were before once the second person is removed.
    void copyAndReportWithASecondPerson() {
        ProfileWindow* profile = ChooseProfile();
        QVERIFY(QTest::qWaitForWindowActive(profile));
        QTest::keyClicks(DateField(), QStringLiteral("1984-12-14"));
        const QString alone = Copied();
        QVERIFY(alone.startsWith(QStringLiteral("Name: JOHN SMITH\n")));
        const auto [alonePages, aloneText] = SavedPdf();
        QCOMPARE(QFileInfo(pdfOffers.last()).fileName(),
                 QStringLiteral("JOHN SMITH - numerology profile.pdf"));

        // Added without a name yet: nothing to set side by side.
        QTest::keyClick(profile, Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), SecondName());
        QCOMPARE(Copied(), alone);

        QTest::keyClicks(SecondName(), QStringLiteral("ann lee"));
        QTest::keyClicks(SecondDate(), QStringLiteral("2000-01-01"));
        const QString both = Copied();
        // The first reading whole, the second's, then the comparison.
        QVERIFY2(both.startsWith(alone + QStringLiteral("\nName: ANN LEE\n")), qPrintable(both));
        for (const char* line :
             {"\nBorn: 2000-01-01\n", "\nJOHN SMITH and ANN LEE side by side:\n",
              "\nExpression: 8 and 6, neutral\n  Room to choose. ",
              "\nSoul urge: 8 and 11 (roots 8 and 2), natural\n  Easy understanding. ",
              "\nMaturity: 11 and 1 (roots 2 and 1), challenging\n  Friction that teaches. "}) {
            QVERIFY2(both.contains(QString::fromUtf8(line)), line);
        }
        QVERIFY(both.endsWith(QStringLiteral("\nIn all: Natural 2, neutral 3, challenging 1\n")));

        const auto [bothPages, bothText] = SavedPdf();
        QCOMPARE(QFileInfo(pdfOffers.last()).fileName(),
                 QStringLiteral("JOHN SMITH and ANN LEE - numerology profile.pdf"));
        const QString printed = scratch.filePath(QStringLiteral("both-printed.pdf"));
        printerAnswer = [printed] {
            auto printer = std::make_unique<QPrinter>();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(printed);
            return printer;
        };
        P<QPushButton>("PrintButton")->click();
        const auto [printedPages, printedText] = ReadPdf(printed);

        QTest::keyClick(profile, Qt::Key_M, Qt::AltModifier);
        QTRY_VERIFY(P<QWidget>("PairSection")->isHidden());
        QCOMPARE(Copied(), alone);
        const auto [afterPages, afterText] = SavedPdf();
        QCOMPARE(QFileInfo(pdfOffers.last()).fileName(),
                 QStringLiteral("JOHN SMITH - numerology profile.pdf"));
        if (alonePages < 0) {
            QSKIP("no pdfinfo and pdftotext here to read the reports");
        }
        QCOMPARE(alonePages, 1);
        QCOMPARE(bothPages, 2);
        QCOMPARE(printedPages, 2);
        QVERIFY(bothText.contains(QStringLiteral("JOHN SMITH and ANN LEE side by side")));
        QVERIFY(printedText.contains(QStringLiteral("JOHN SMITH and ANN LEE side by side")));
        // The first page is the one page of the reading alone.
        QVERIFY(bothText.startsWith(aloneText.section(u'\f', 0, 0) + u'\f'));
        QCOMPARE(afterPages, 1);
        QCOMPARE(afterText, aloneText);
    }

    // The second name field takes a paste whole, in capitals, with what counts nothing shown
    // under it, and a paste of a million characters is read whole and shown cut.
    void secondNamePasted() {
        ProfileWindow* profile = ChooseProfile();
        QVERIFY(QTest::qWaitForWindowActive(profile));
        AddSecondPerson(QString(), QString());
        QApplication::clipboard()->setText(QStringLiteral("Ann \u03c9 Lee 3"));
        SecondName()->paste();
        QCOMPARE(SecondName()->text(), QStringLiteral("ANN \u03a9 LEE 3"));
        QVERIFY(P<QWidget>("SecondIgnoredLabel")->isVisible());
        QCOMPARE(Plain(P<QLabel>("SecondIgnoredLabel")), QStringLiteral("\u03a93"));
        QCOMPARE(PairColumn("SecondValue").mid(0, 3), (QStringList{"6", "11", "4"}));

        // The numbers of hugeName's 1,300,000 characters, the letters added whole: 11, 11, 9.
        const QString name = LongName(1'300'000);
        SecondName()->selectAll();
        QApplication::clipboard()->setText(name);
        SecondName()->paste();
        QCOMPARE(SecondName()->text().size(), 1'300'000);
        QCOMPARE(PairColumn("SecondValue").mid(0, 3), (QStringList{"11", "11", "9"}));
        for (const QLabel* label : profile->findChildren<QLabel*>()) {
            QVERIFY2(label->text().size() < 2000, qPrintable(label->objectName()));
        }
        QVERIFY(P<QLabel>("SecondNameHeading")->text().startsWith(QStringLiteral("JOHN JACOB")));
    }

    // Both people's texts read well in a light and in a dark scheme.
    void twoPeopleReadInEitherScheme_data() {
        AddSchemeRows();
    }
    void twoPeopleReadInEitherScheme() {
        QFETCH(bool, dark);
        const ColourScheme scheme(dark);
        ProfileWindow* profile = ChooseProfile();
        QVERIFY(QTest::qWaitForWindowActive(profile));
        QTest::keyClicks(DateField(), QStringLiteral("1984-12-14"));
        AddSecondPerson(QStringLiteral("brr tsk"), QStringLiteral("2000-01-01"));
        QVERIFY(P<QWidget>("PairBody")->isVisible());
        QCOMPARE(UnreadableTexts(profile), QStringList());
    }

    // Nothing in the window fixes a colour: all come from the desktop's scheme.
    void coloursComeFromThePalette() {
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(40, 40, 40));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        dark.setColor(QPalette::Base, QColor(20, 20, 20));
        dark.setColor(QPalette::Text, QColor(240, 240, 240));
        const QPalette before = QApplication::palette();
        const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
        QApplication::setPalette(dark);
        ProfileWindow* profile = ChooseProfile();
        QTest::keyClicks(DateField(), QStringLiteral("1984-12-14"));
        const QPalette scheme = QApplication::palette();
        QCOMPARE(scheme.color(QPalette::Base), dark.color(QPalette::Base));
        QList<QWidget*> widgets = profile->findChildren<QWidget*>();
        widgets << profile;
        for (const QWidget* widget : widgets) {
            if (widget->window() != profile) {
                continue;  // the calendar's popup: Qt's own calendar colours its navigation bar
            }
            for (const auto role :
                 {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text}) {
                QVERIFY2(widget->palette().color(role) == scheme.color(role),
                         qPrintable(widget->objectName()));
            }
        }
    }

    // The first showing fits the screen, with room for a whole date in the date field, at any
    // scale.
    void fitsTheScreen() {
        ProfileWindow* profile = ChooseProfile();
        const QRect room = profile->screen()->availableGeometry();
        const QSize least = profile->minimumSizeHint();
        // The offscreen screen is 800 by 600 pixels: at twice the scale not even the main
        // window fits.
        if (room.width() >= least.width() && room.height() >= least.height()) {
            QVERIFY(room.contains(profile->frameGeometry()));
        }
        const QLineEdit* date = DateField();
        QVERIFY(date->width() >
                date->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00")));
        for (QPushButton* button : profile->findChildren<QPushButton*>()) {
            QVERIFY2(button->width() >= button->sizeHint().width(),
                     qPrintable(button->objectName()));
        }
    }
};

ORVANE_GUI_TEST_MAIN(ProfileWindowTest)
#include "profile_window_test.moc"
