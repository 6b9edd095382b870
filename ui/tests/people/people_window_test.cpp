// The book of people in the windows: Keep in the profile window, and the People window opened
// from it, driven through the widgets of all three windows. Each test has a book of its own in a
// temporary folder, filled where it needs people through the book library itself with a clock of
// its own; the times are read in UTC (TZ), so the table's "Last changed" is known.
#include <sqlite3.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "contrast.h"
#include "gui_test.h"
#include "orvane/book/book.h"
#include "people/people_window.h"
#include "profile/profile_window.h"
#include "shared/book_access.h"
#include "window_requests.h"

using orvane::Date;
using orvane::book::Book;
using orvane::book::Entry;
using orvane::book::Person;
using orvane::ui::PeopleWindow;
using orvane::ui::ProfileWindow;

namespace {

// 2025-01-05 10:00:00 UTC, when the first person of Cast is kept; the others an hour apart.
constexpr std::int64_t FirstKept = 1736071200;

// Kept in this order, one an hour: so the order they were changed in is none of the columns'
// other orders.
const std::vector<Entry> Cast = {
    {"BOB DAY", "", Date{2001, 11, 3}, ""},
    {"Щукина Анна", "Аня", std::nullopt, "met in Kazan\nwrites in Russian"},
    {"ANN LEE", "", Date{1990, 5, 17}, ""},
    {"Zoë Dupont", "", Date{1984, 2, 29}, "cousin"},
    {"JOHN SMITH", "Johnny", Date{1984, 12, 14}, "friend"},
};

// The table's rows as the user reads them: name, name in use, birth date, life path, last
// changed. Life paths by hand, master numbers kept: 2001-11-03 is 11 + 3 + 3 = 17, 8;
// 1990-05-17 is 5 + 8 + 1 = 14, 5; 1984-02-29 is 2 + 11 + 22 = 35, 8; 1984-12-14 is
// 3 + 5 + 22 = 30, 3.
const QMap<QString, QStringList> Rows = {
    {"BOB DAY", {"BOB DAY", "", "2001-11-03", "8", "2025-01-05 10:00"}},
    {"Щукина Анна", {"Щукина Анна", "Аня", "", "", "2025-01-05 11:00"}},
    {"ANN LEE", {"ANN LEE", "", "1990-05-17", "5", "2025-01-05 12:00"}},
    {"Zoë Dupont", {"Zoë Dupont", "", "1984-02-29", "8", "2025-01-05 13:00"}},
    {"JOHN SMITH", {"JOHN SMITH", "Johnny", "1984-12-14", "3", "2025-01-05 14:00"}},
};

std::filesystem::path FileSystemPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList EntryNames(const std::vector<Person>& people) {
    QStringList names;
    for (const Person& person : people) {
        names << QString::fromStdString(person.entry.name);
    }
    return names;
}

}  // namespace

class PeopleWindowTest : public QObject, WindowFixture {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> scratch;
    std::function<std::optional<QString>()> importAnswer;
    std::function<std::optional<QString>()> exportAnswer;
    QStringList exportOffers;

    int bookAsks = 0;  // how often a window asked where the book is
    QString bookFile;

    QString BookFile() const { return bookFile; }

    void Open() {
        orvane::ui::Surroundings surroundings;
        surroundings.today = {QDate(2025, 1, 5), QLocale(QLocale::English, QLocale::UnitedStates)};
        const std::filesystem::path book = FileSystemPath(BookFile());
        surroundings.bookPath = [this, book] {
            ++bookAsks;
            return std::optional(book);
        };
        surroundings.chooseImportFile = [this](QWidget*) { return importAnswer(); };
        surroundings.chooseExportFile = [this](QWidget*, const QString& suggested) {
            exportOffers << suggested;
            return exportAnswer();
        };
        OpenWindow(std::move(surroundings));
        orvane::ui::ShowProfileOnRequest(*window);
        window->show();
    }

    // Keeps the entries in the book at BookFile, one an hour from FirstKept.
    void Keep(const std::vector<Entry>& entries, std::int64_t first = FirstKept) {
        std::int64_t now = first;
        auto opened = Book::Open(FileSystemPath(BookFile()), true, [&now] { return now; });
        QVERIFY2(opened, opened ? "" : opened.error().message.c_str());
        Book book = std::move(opened).value();
        for (const Entry& entry : entries) {
            QVERIFY(book.Keep(entry, {true, true}));
            now += 3600;
        }
    }
    // Everyone in the book at BookFile, as the book reads them.
    std::vector<Person> InBook() {
        auto opened = Book::Open(FileSystemPath(BookFile()), false);
        if (!opened) {
            qWarning("%s", opened.error().message.c_str());
            return {};
        }
        Book book = std::move(opened).value();
        auto all = book.All();
        return all ? std::move(all).value() : std::vector<Person>{};
    }

    ProfileWindow* Profile() {
        return window->findChild<ProfileWindow*>(QString(), Qt::FindDirectChildrenOnly);
    }
    PeopleWindow* People() {
        return window->findChild<PeopleWindow*>(QString(), Qt::FindDirectChildrenOnly);
    }
    // The profile window of `name`, from the main window's command.
    ProfileWindow* ShowProfile(const QString& name) {
        Name()->setText(name);
        W<QAction>("NumerologyProfile1")->trigger();
        return Profile();
    }
    // The People window, from the profile window's button.
    PeopleWindow* ShowPeople() {
        if (Profile() == nullptr || !Profile()->isVisible()) {
            ShowProfile(QStringLiteral("ANN LEE"));
        }
        Find<QPushButton>(Profile(), "PeopleButton")->click();
        return People();
    }
    template <class T>
    T* P(const char* name) {
        return Find<T>(Profile(), name);
    }
    template <class T>
    T* L(const char* name) {
        return Find<T>(People(), name);
    }
    QTableView* Table() { return L<QTableView>("PeopleView"); }
    // The names the table shows, top to bottom.
    QStringList ShownNames() {
        QStringList names;
        const QAbstractItemModel* model = Table()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            names << model->index(row, 0).data().toString();
        }
        return names;
    }
    QStringList ShownRow(int row) {
        QStringList texts;
        const QAbstractItemModel* model = Table()->model();
        for (int column = 0; column < model->columnCount(); ++column) {
            texts << model->index(row, column).data().toString();
        }
        return texts;
    }
    // What a People window shows, row by row, every cell, and then its count.
    static QStringList ShownTable(PeopleWindow* people) {
        const QAbstractItemModel* model = Find<QTableView>(people, "PeopleView")->model();
        QStringList texts;
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column) {
                cells << model->index(row, column).data().toString();
            }
            texts << cells.join(u'/');
        }
        return texts << Find<QLabel>(people, "CountLabel")->text();
    }
    // The same of a People window of its own that reads the book afresh, sorted and searched.
    QStringList FreshTable(int column, Qt::SortOrder order, const QString& search) {
        orvane::ui::Surroundings surroundings;
        const std::filesystem::path book = FileSystemPath(BookFile());
        surroundings.bookPath = [book] { return std::optional(book); };
        surroundings.reportError = reports.Reporter();
        orvane::ui::BookAccess access(surroundings.bookPath, surroundings.reportError, nullptr);
        PeopleWindow fresh(surroundings, access, nullptr);
        fresh.Present();
        Find<QTableView>(&fresh, "PeopleView")->sortByColumn(column, order);
        Find<QLineEdit>(&fresh, "SearchEdit")->setText(search);
        return ShownTable(&fresh);
    }
    // Selects the row that shows `name`, and it alone.
    void Select(const QString& name) {
        const int row = static_cast<int>(ShownNames().indexOf(name));
        QVERIFY2(row >= 0, qPrintable(name));
        Table()->selectionModel()->setCurrentIndex(
            Table()->model()->index(row, 0),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // Types `text` into the search field, key by key where QTest has the keys (ASCII).
    void Search(const QString& text) {
        QLineEdit* field = L<QLineEdit>("SearchEdit");
        field->clear();
        const bool ascii =
            std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; });
        if (ascii) {
            QTest::keyClicks(field, text);
        } else {
            field->insert(text);
        }
    }
    QString WriteFile(const QString& name, const QByteArray& bytes) {
        const QString path = scratch->filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            qFatal("cannot write %s", qPrintable(path));
        }
        return path;
    }

private slots:
    void initTestCase() {
        qputenv("TZ", "UTC");
        tzset();
    }
    void init() {
        scratch = std::make_unique<QTemporaryDir>();
        bookFile = scratch->filePath(QStringLiteral("book/people.sqlite"));
        bookAsks = 0;
        importAnswer = [] { return std::nullopt; };
        exportAnswer = [] { return std::nullopt; };
        exportOffers.clear();
    }
    void cleanup() {
        window.reset();
        scratch.reset();
    }

    // The main window's start-up opens no book, nor does reading it make one: a book that is
    // not there reads as empty, and the first Keep makes it, readable by its owner alone.
    void theFirstKeepMakesTheBook() {
        Open();
        QTest::keyClicks(Name(), QStringLiteral("ann lee"));
        QApplication::processEvents();
        QCOMPARE(bookAsks, 0);
        QVERIFY(!QFileInfo::exists(scratch->filePath(QStringLiteral("book"))));

        ProfileWindow* profile = ShowProfile(QStringLiteral("ANN LEE"));
        QVERIFY(QTest::qWaitForWindowActive(profile));
        QCOMPARE(P<QLabel>("KeepStatus")->text(), QString());
        PeopleWindow* people = ShowPeople();
        QVERIFY(QTest::qWaitForWindowActive(people));
        QCOMPARE(L<QStackedWidget>("PeoplePages")->currentWidget(), L<QWidget>("EmptyPage"));
        QCOMPARE(L<QLabel>("EmptyLabel")->text(),
                 QStringLiteral("No one is in the book yet. Type a name in the main window, open "
                                "Numerology Profile... and press Keep."));
        QVERIFY(!QFileInfo::exists(BookFile()));

        P<QPushButton>("KeepButton")->click();
        QVERIFY(QFileInfo::exists(BookFile()));
#if defined(Q_OS_UNIX)
        QCOMPARE(QFile::permissions(BookFile()) & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner);
#endif
        // The People window shows them at once.
        QCOMPARE(L<QStackedWidget>("PeoplePages")->currentWidget(), L<QWidget>("TablePage"));
        QCOMPARE(ShownNames(), QStringList{"ANN LEE"});
        QCOMPARE(L<QLabel>("CountLabel")->text(), QStringLiteral("1 person"));
    }

    // Keep keeps the person shown and says so; as the name or the date changes, the label says
    // whether the book holds the person shown now. A date field that holds no date keeps no one.
    void keepThenInTheBook() {
        Open();
        ProfileWindow* profile = ShowProfile(QStringLiteral("JOHN SMITH"));
        QVERIFY(QTest::qWaitForWindowActive(profile));
        QLineEdit* date = P<QLineEdit>("DateEdit");
        QLabel* status = P<QLabel>("KeepStatus");
        QPushButton* keep = P<QPushButton>("KeepButton");
        QTest::keyClicks(date, QStringLiteral("1984-12-14"));
        QCOMPARE(status->text(), QString());
        // By its key, wherever the focus is, at once.
        QTest::keyClick(date, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(status->text(), QStringLiteral("Kept"));
        std::vector<Person> kept = InBook();
        QCOMPARE(kept.size(), std::size_t{1});
        QCOMPARE(kept[0].entry, (Entry{"JOHN SMITH", "", Date{1984, 12, 14}, ""}));

        QTest::keyClick(date, Qt::Key_Backspace);  // 1984-12-1
        QCOMPARE(status->text(), QString());
        QVERIFY(!keep->isEnabled());
        QTest::keyClick(date, Qt::Key_5);  // 1984-12-15: another person
        QCOMPARE(status->text(), QString());
        QVERIFY(keep->isEnabled());
        QTest::keyClick(date, Qt::Key_Backspace);
        QTest::keyClick(date, Qt::Key_4);
        QCOMPARE(status->text(), QStringLiteral("In the book"));
        // The name as the main window has it: capitals are the key's, so "john smith" is the
        // person kept.
        Name()->setText(QStringLiteral("JOHN SMITHS"));
        QCOMPARE(status->text(), QString());
        Name()->setText(QStringLiteral("JOHN  SMITH"));  // the same name, tidied
        QCOMPARE(status->text(), QStringLiteral("In the book"));
        date->clear();  // no date: someone else
        QCOMPARE(status->text(), QString());
        keep->click();
        QCOMPARE(status->text(), QStringLiteral("Kept"));
        QCOMPARE(EntryNames(InBook()), (QStringList{"JOHN SMITH", "JOHN SMITH"}));
        QCOMPARE(InBook()[0].entry.born, std::nullopt);  // none first
    }

    // Keep on someone the book holds leaves them as they are: their name in use, note and
    // times too.
    void keepChangesNoOneAlreadyThere() {
        Keep(Cast);
        const std::vector<Person> before = InBook();
        Open();
        ProfileWindow* profile = ShowProfile(QStringLiteral("JOHN SMITH"));
        QVERIFY(QTest::qWaitForWindowActive(profile));
        QTest::keyClicks(P<QLineEdit>("DateEdit"), QStringLiteral("1984-12-14"));
        QCOMPARE(P<QLabel>("KeepStatus")->text(), QStringLiteral("In the book"));
        P<QPushButton>("KeepButton")->click();
        QCOMPARE(P<QLabel>("KeepStatus")->text(), QStringLiteral("Kept"));
        QCOMPARE(InBook(), before);
    }

    // The table's rows, sorted by a click on each column's header, and by a second click the
    // other way round.
    void rowsAndSorting_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("ascending");
        QTest::newRow("name, by capitals")
            << 0 << QStringList{"ANN LEE", "BOB DAY", "JOHN SMITH", "Zoë Dupont", "Щукина Анна"};
        QTest::newRow("name in use, none last")
            << 1 << QStringList{"JOHN SMITH", "Щукина Анна", "ANN LEE", "BOB DAY", "Zoë Dupont"};
        QTest::newRow("birth date, none first")
            << 2 << QStringList{"Щукина Анна", "Zoë Dupont", "JOHN SMITH", "ANN LEE", "BOB DAY"};
        QTest::newRow("life path, then name")
            << 3 << QStringList{"Щукина Анна", "JOHN SMITH", "ANN LEE", "BOB DAY", "Zoë Dupont"};
        QTest::newRow("last changed")
            << 4 << QStringList{"BOB DAY", "Щукина Анна", "ANN LEE", "Zoë Dupont", "JOHN SMITH"};
    }
    void rowsAndSorting() {
        QFETCH(int, column);
        QFETCH(QStringList, ascending);
        Keep(Cast);
        Open();
        ShowPeople();
        QVERIFY(QTest::qWaitForWindowActive(People()));
        QCOMPARE(L<QLabel>("CountLabel")->text(), QStringLiteral("5 people"));
        // By name at first.
        QCOMPARE(ShownNames(),
                 (QStringList{"ANN LEE", "BOB DAY", "JOHN SMITH", "Zoë Dupont", "Щукина Анна"}));
        for (int row = 0; row < 5; ++row) {
            QCOMPARE(ShownRow(row), Rows.value(ShownNames()[row]));
        }
        QHeaderView* header = Table()->horizontalHeader();
        const auto clickHeader = [&] {
            const QPoint middle(
                header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
        };
        if (column != 0) {
            clickHeader();
        }
        QCOMPARE(ShownNames(), ascending);
        clickHeader();
        QStringList descending = ascending;
        std::reverse(descending.begin(), descending.end());
        QCOMPARE(ShownNames(), descending);
        for (int row = 0; row < 5; ++row) {
            QCOMPARE(ShownRow(row), Rows.value(ShownNames()[row]));
        }
    }

    // The search field shows, as one types, the people whom the text finds, in the order
    // chosen.
    void search_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("part of a name, in two scripts")
            << "ann" << QStringList{"ANN LEE", "Щукина Анна"};
        QTest::newRow("the end of a name") << "lee" << QStringList{"ANN LEE"};
        QTest::newRow("accents folded") << "zoe" << QStringList{"Zoë Dupont"};
        QTest::newRow("accent typed") << "ZOË" << QStringList{"Zoë Dupont"};
        QTest::newRow("another script by its romanisation")
            << "shchuk" << QStringList{"Щукина Анна"};
        QTest::newRow("another script as written") << "Щук" << QStringList{"Щукина Анна"};
        QTest::newRow("name in use") << "johnny" << QStringList{"JOHN SMITH"};
        QTest::newRow("name in use, romanised") << "anya" << QStringList{"Щукина Анна"};
        QTest::newRow("a year") << "1984" << QStringList{"JOHN SMITH", "Zoë Dupont"};
        QTest::newRow("a whole date") << "1984-12-14" << QStringList{"JOHN SMITH"};
        QTest::newRow("spaces around") << "  bob  " << QStringList{"BOB DAY"};
        QTest::newRow("part of a date") << "1984-12" << QStringList{};
        QTest::newRow("nobody") << "xyz" << QStringList{};
        QTest::newRow("nothing: everyone")
            << "" << QStringList{"ANN LEE", "BOB DAY", "JOHN SMITH", "Zoë Dupont", "Щукина Анна"};
    }
    void search() {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        Keep(Cast);
        Open();
        ShowPeople();
        QVERIFY(QTest::qWaitForWindowActive(People()));
        Search(text);
        QCOMPARE(ShownNames(), found);
        QCOMPARE(L<QLabel>("CountLabel")->text(),
                 found.size() == 5 ? QStringLiteral("5 people")
                                   : QStringLiteral("%1 of 5 people").arg(found.size()));
        // The first found is selected, for Return.
        QCOMPARE(L<QPushButton>("OpenButton")->isEnabled(), !found.isEmpty());
    }

    // Open reads the person: their name, whole, into the main window's name field (in its
    // capitals, as a paste is taken), and their date into the profile window, which shows.
    void openReadsThePerson_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("person");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("date");
        QTest::newRow("button") << "button"
                                << "JOHN SMITH"
                                << "JOHN SMITH"
                                << "1984-12-14";
        QTest::newRow("Return in the table") << "return"
                                             << "Zoë Dupont"
                                             << "ZOË DUPONT"
                                             << "1984-02-29";
        QTest::newRow("double click, no date") << "double click"
                                               << "Щукина Анна"
                                               << "ЩУКИНА АННА"
                                               << "";
        QTest::newRow("Return in the search field") << "search"
                                                    << "BOB DAY"
                                                    << "BOB DAY"
                                                    << "2001-11-03";
    }
    void openReadsThePerson() {
        QFETCH(QString, how);
        QFETCH(QString, person);
        QFETCH(QString, name);
        QFETCH(QString, date);
        Keep(Cast);
        Open();
        ProfileWindow* profile = ShowProfile(QStringLiteral("ANN LEE"));
        P<QLineEdit>("DateEdit")->setText(QStringLiteral("2000-01-01"));
        ShowPeople();
        QVERIFY(QTest::qWaitForWindowActive(People()));
        if (how == "search") {
            Search(QStringLiteral("bob"));
            QTest::keyClick(L<QLineEdit>("SearchEdit"), Qt::Key_Return);
        } else {
            Select(person);
            const int row = static_cast<int>(ShownNames().indexOf(person));
            if (how == "button") {
                L<QPushButton>("OpenButton")->click();
            } else if (how == "return") {
                Table()->setFocus();
                QTest::keyClick(Table(), Qt::Key_Return);
            } else {
                const QPoint cell = Table()->visualRect(Table()->model()->index(row, 0)).center();
                QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {}, cell);
                QTest::mouseDClick(Table()->viewport(), Qt::LeftButton, {}, cell);
            }
        }
        QCOMPARE(Name()->text(), name);
        QCOMPARE(P<QLineEdit>("DateEdit")->text(), date);
        QVERIFY(QTest::qWaitForWindowActive(profile));
        QCOMPARE(Plain(P<QLabel>("NameLabel")), name);
    }

    // A name of any length goes into the name field whole.
    void openTakesALongNameWhole() {
        const std::string letters(100'000, 'q');
        Keep({{letters, "", std::nullopt, ""}});
        Open();
        ShowPeople();
        Select(QString(400, u'q') + u'\u2026');  // the cell shows the start
        L<QPushButton>("OpenButton")->click();
        QCOMPARE(Name()->text(), QString(100'000, u'Q'));
    }

    // Compare sets the person beside the one the profile window reads.
    void compareSetsTheSecondPerson_data() {
        QTest::addColumn<QString>("person");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("date");
        QTest::newRow("with a date") << "JOHN SMITH"
                                     << "JOHN SMITH"
                                     << "1984-12-14";
        QTest::newRow("without") << "Щукина Анна"
                                 << "ЩУКИНА АННА"
                                 << "";
    }
    void compareSetsTheSecondPerson() {
        QFETCH(QString, person);
        QFETCH(QString, name);
        QFETCH(QString, date);
        Keep(Cast);
        Open();
        ProfileWindow* profile = ShowProfile(QStringLiteral("ANN LEE"));
        ShowPeople();
        Select(person);
        L<QPushButton>("CompareButton")->click();
        QVERIFY(QTest::qWaitForWindowActive(profile));
        QCOMPARE(P<QLineEdit>("SecondNameEdit")->text(), name);
        QCOMPARE(P<QLineEdit>("SecondDateEdit")->text(), date);
        QVERIFY(P<QWidget>("SecondNameEdit")->isVisible());
        QVERIFY(P<QWidget>("PairBody")->isVisible());
        QCOMPARE(Name()->text(), QStringLiteral("ANN LEE"));  // the first person stays
        // A second Compare replaces the second person.
        Select(QStringLiteral("BOB DAY"));
        L<QPushButton>("CompareButton")->click();
        QCOMPARE(P<QLineEdit>("SecondNameEdit")->text(), QStringLiteral("BOB DAY"));
        QCOMPARE(P<QLineEdit>("SecondDateEdit")->text(), QStringLiteral("2001-11-03"));
    }

    // Edit saves what its fields hold, or says why not and stays open: a name left empty, a
    // text that is no date, or a name and date that are someone else's.
    void edit_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("inUse");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("refused");  // the dialog's message, the book's or its own
        QTest::newRow("saved") << "Ann Lee-Brown"
                               << "Annie"
                               << "1990-05-18"
                               << "line one\nline two" << QString();
        QTest::newRow("date taken away") << "ANN LEE"
                                         << ""
                                         << ""
                                         << "" << QString();
        QTest::newRow("someone else's name and date")
            << "john smith"
            << ""
            << "1984-12-14"
            << "" << QStringLiteral("That name and birth date are in the book already.");
        QTest::newRow("no name") << "   "
                                 << ""
                                 << "1990-05-17"
                                 << "" << QStringLiteral("Type the person's name.");
        QTest::newRow("no date") << "ANN LEE"
                                 << ""
                                 << "1990-13-01"
                                 << ""
                                 << QStringLiteral(
                                        "'1990-13-01' is not a date of the form YYYY-MM-DD.");
    }
    void edit() {
        QFETCH(QString, name);
        QFETCH(QString, inUse);
        QFETCH(QString, date);
        QFETCH(QString, note);
        QFETCH(QString, refused);
        Keep(Cast);
        const std::vector<Person> before = InBook();
        Open();
        ShowPeople();
        Select(QStringLiteral("ANN LEE"));
        bool handled = false;
        QString message;
        bool stayedOpen = false;
        QStringList shownFirst;
        DialogGuard::Expect([&](QDialog* dialog) {
            const auto field = [dialog](const char* object) {
                return Find<QLineEdit>(dialog, object);
            };
            shownFirst << field("NameEdit")->text() << field("InUseEdit")->text()
                       << field("DateEdit")->text()
                       << Find<QPlainTextEdit>(dialog, "NoteEdit")->toPlainText();
            field("NameEdit")->setText(name);
            field("InUseEdit")->setText(inUse);
            field("DateEdit")->setText(date);
            Find<QPlainTextEdit>(dialog, "NoteEdit")->setPlainText(note);
            Find<QDialogButtonBox>(dialog, "Buttons")->button(QDialogButtonBox::Ok)->click();
            stayedOpen = dialog->isVisible();
            message = Find<QLabel>(dialog, "MessageLabel")->text();
            if (stayedOpen) {
                dialog->reject();
            }
            handled = true;
        });
        L<QPushButton>("EditButton")->click();
        QTRY_VERIFY(handled);
        QCOMPARE(shownFirst, (QStringList{"ANN LEE", "", "1990-05-17", ""}));
        if (refused.isEmpty()) {
            QVERIFY(!stayedOpen);
            std::vector<Person> after = InBook();
            QCOMPARE(after.size(), before.size());
            const auto ann = std::find_if(after.begin(), after.end(),
                                          [&](const Person& p) { return p.id == before[0].id; });
            QVERIFY(ann != after.end());
            QCOMPARE(ann->entry,
                     (Entry{name.toStdString(), inUse.toStdString(),
                            orvane::ParseDate(date.toStdString()), note.toStdString()}));
            // The table shows the change, the person still selected.
            QVERIFY(ShownNames().contains(name));
            QCOMPARE(L<QTableView>("PeopleView")->currentIndex().data().toString(), name);
        } else {
            QVERIFY(stayedOpen);
            QCOMPARE(message, refused);
            QCOMPARE(InBook(), before);
        }
    }

    // Delete takes the people selected out of the book, and Undo puts them back as they were:
    // the same ids, texts and times.
    void deleteThenUndo_data() {
        QTest::addColumn<bool>("keys");
        QTest::newRow("by the keys") << true;
        QTest::newRow("by the buttons") << false;
    }
    void deleteThenUndo() {
        QFETCH(bool, keys);
        Keep(Cast);
        const std::vector<Person> before = InBook();
        Open();
        ShowPeople();
        QVERIFY(QTest::qWaitForWindowActive(People()));
        Select(QStringLiteral("BOB DAY"));
        Table()->selectionModel()->select(Table()->model()->index(3, 0),  // Zoë Dupont
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QVERIFY(!L<QPushButton>("UndoButton")->isEnabled());
        if (keys) {
            Table()->setFocus();
            QTest::keyClick(Table(), Qt::Key_Delete);
        } else {
            L<QPushButton>("DeleteButton")->click();
        }
        QCOMPARE(EntryNames(InBook()), (QStringList{"ANN LEE", "JOHN SMITH", "Щукина Анна"}));
        QCOMPARE(ShownNames(), (QStringList{"ANN LEE", "JOHN SMITH", "Щукина Анна"}));
        QCOMPARE(L<QLabel>("StatusLabel")->text(),
                 QStringLiteral("Deleted 2 people. Undo (Ctrl+Z) puts them back."));
        QVERIFY(L<QPushButton>("UndoButton")->isEnabled());
        // One more, alone.
        Select(QStringLiteral("JOHN SMITH"));
        L<QPushButton>("DeleteButton")->click();
        QCOMPARE(L<QLabel>("StatusLabel")->text(),
                 QStringLiteral("Deleted JOHN SMITH. Undo (Ctrl+Z) puts them back."));
        for (int undo = 0; undo < 2; ++undo) {
            if (keys) {
                QTest::keyClick(Table(), Qt::Key_Z, Qt::ControlModifier);
            } else {
                L<QPushButton>("UndoButton")->click();
            }
        }
        QCOMPARE(InBook(), before);
        QCOMPARE(ShownNames().size(), 5);
        QVERIFY(!L<QPushButton>("UndoButton")->isEnabled());
    }

    // Export writes everyone to a file, of the format its name says, readable by its owner
    // alone; Import brings them back.
    void exportThenImport_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("CSV") << "people.csv" << QByteArray("name,in_use,born,note\r\n");
        QTest::newRow("JSON") << "people.json" << QByteArray("{");
        QTest::newRow("any other name: CSV") << "people.txt" << QByteArray("name,in_use,born,note");
    }
    void exportThenImport() {
        QFETCH(QString, file);
        QFETCH(QByteArray, start);
        Keep(Cast);
        std::vector<Person> before = InBook();
        Open();
        ShowPeople();
        const QString path = scratch->filePath(file);
        exportAnswer = [path] { return path; };
        L<QPushButton>("ExportButton")->click();
        QCOMPARE(exportOffers.size(), 1);
        QCOMPARE(QFileInfo(exportOffers[0]).fileName(), QStringLiteral("people.csv"));
        QVERIFY(Contents(path).startsWith(start));
#if defined(Q_OS_UNIX)
        QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner);
#endif
        QCOMPARE(L<QLabel>("StatusLabel")->text(),
                 QStringLiteral("Exported 5 people to %1.").arg(file));

        // Everyone out, and back in from the file.
        Table()->selectAll();
        L<QPushButton>("DeleteButton")->click();
        QVERIFY(InBook().empty());
        importAnswer = [path] { return path; };
        L<QPushButton>("ImportButton")->click();
        QCOMPARE(L<QLabel>("StatusLabel")->text(),
                 QStringLiteral("From %1: added 5, updated 0, unchanged 0, refused 0.").arg(file));
        QVERIFY(L<QPlainTextEdit>("RefusedView")->isHidden());
        std::vector<Person> after = InBook();
        QCOMPARE(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            QCOMPARE(after[i].entry, before[i].entry);
        }
        QCOMPARE(ShownNames().size(), 5);
        // Again: no one new.
        L<QPushButton>("ImportButton")->click();
        QCOMPARE(L<QLabel>("StatusLabel")->text(),
                 QStringLiteral("From %1: added 0, updated 0, unchanged 5, refused 0.").arg(file));
    }

    // The rows a file has that cannot be imported are told, each by its line and why, and the
    // others are imported; a file that is no file of people imports nothing and says why.
    void importTellsWhatItRefused() {
        Keep({Cast[2]});  // ANN LEE
        Open();
        ShowPeople();
        const QString path = WriteFile(QStringLiteral("some.csv"),
                                       "name,in_use,born,note\r\n"
                                       "ANN LEE,Annie,1990-05-17,\r\n"
                                       ",,1990-05-17,\r\n"
                                       "BOB DAY,,1984-13-01,\r\n"
                                       "CARL ROSS,,,\r\n");
        importAnswer = [path] { return path; };
        L<QPushButton>("ImportButton")->click();
        QCOMPARE(L<QLabel>("StatusLabel")->text(),
                 QStringLiteral("From some.csv: added 1, updated 1, unchanged 0, refused 2."));
        QPlainTextEdit* refused = L<QPlainTextEdit>("RefusedView");
        QVERIFY(refused->isVisible());
        QCOMPARE(refused->toPlainText(),
                 QStringLiteral("Line 3: The name is empty.\n"
                                "Line 4: '1984-13-01' is not a date of the form YYYY-MM-DD."));
        QCOMPARE(ShownNames(), (QStringList{"ANN LEE", "CARL ROSS"}));
        QCOMPARE(ShownRow(0)[1], QStringLiteral("Annie"));

        const QString junk = WriteFile(QStringLiteral("junk.txt"), "just some words\n");
        importAnswer = [junk] { return junk; };
        {
            RecordedErrors errors(reports);
            L<QPushButton>("ImportButton")->click();
            QCOMPARE(errors.texts.size(), 1);
            QVERIFY2(
                errors.texts[0].startsWith(QStringLiteral("junk.txt is not a file of people: ")),
                qPrintable(errors.texts[0]));
        }
        const QString missing = scratch->filePath(QStringLiteral("gone.csv"));
        importAnswer = [missing] { return missing; };
        {
            RecordedErrors errors(reports);
            L<QPushButton>("ImportButton")->click();
            QCOMPARE(errors.texts.size(), 1);
            QVERIFY2(errors.texts[0].startsWith(QStringLiteral("gone.csv cannot be read: ")),
                     qPrintable(errors.texts[0]));
        }
        QCOMPARE(EntryNames(InBook()), (QStringList{"ANN LEE", "CARL ROSS"}));
    }

    // A file at the book's place that is no book: each command that needs the book says so,
    // naming the file; the windows go on without it, and the file stays as it was.
    void notABookAtTheBooksPlace() {
        QVERIFY(QDir().mkpath(scratch->filePath(QStringLiteral("book"))));
        const QByteArray garbage =
            QByteArray("This is no book of people, only text.\n").repeated(50);
        WriteFile(QStringLiteral("book/people.sqlite"), garbage);
        Open();
        RecordedErrors errors(reports);
        // Looking the name up as it is typed says nothing.
        ProfileWindow* profile = ShowProfile(QStringLiteral("ANN LEE"));
        QVERIFY(QTest::qWaitForWindowActive(profile));
        QTest::keyClicks(P<QLineEdit>("DateEdit"), QStringLiteral("1990-05-17"));
        QCOMPARE(errors.texts, QStringList());
        QCOMPARE(P<QLabel>("KeepStatus")->text(), QString());

        P<QPushButton>("KeepButton")->click();
        QCOMPARE(errors.texts.size(), 1);
        QVERIFY2(errors.texts[0].contains(QStringLiteral("people.sqlite")),
                 qPrintable(errors.texts[0]));
        QCOMPARE(P<QLabel>("KeepStatus")->text(), QString());

        PeopleWindow* people = ShowPeople();
        QVERIFY(QTest::qWaitForWindowActive(people));
        QCOMPARE(errors.texts.size(), 2);
        QCOMPARE(errors.texts[1], errors.texts[0]);
        QCOMPARE(L<QStackedWidget>("PeoplePages")->currentWidget(), L<QWidget>("EmptyPage"));
        QVERIFY(L<QLabel>("EmptyLabel")->text().contains(QStringLiteral("people.sqlite")));
        const QString csv = WriteFile(QStringLiteral("in.csv"), "name\r\nANN LEE\r\n");
        importAnswer = [csv] { return csv; };
        L<QPushButton>("ImportButton")->click();
        QCOMPARE(errors.texts.size(), 3);
        exportAnswer = [this] { return scratch->filePath(QStringLiteral("out.csv")); };
        L<QPushButton>("ExportButton")->click();
        QCOMPARE(errors.texts.size(), 4);
        QVERIFY(!QFileInfo::exists(scratch->filePath(QStringLiteral("out.csv"))));

        // The windows go on.
        Name()->setText(QStringLiteral("BOB DAY"));
        QCOMPARE(Plain(P<QLabel>("NameLabel")), QStringLiteral("BOB DAY"));
        QCOMPARE(Contents(BookFile()), garbage);
    }

    // A book that another program spoils, so that it opens but cannot be read whole (a birth
    // date that is no date): the People window says why and shows no one, and goes on so when
    // someone is kept, never showing a part of the book.
    void aBookSpoiltMeanwhile_data() {
        QTest::addColumn<bool>("hidden");
        QTest::newRow("while it shows, seen when it is activated") << false;
        QTest::newRow("someone kept while it was hidden, spoilt before it shows again") << true;
    }
    void aBookSpoiltMeanwhile() {
        QFETCH(bool, hidden);
        Keep(Cast);
        Open();
        RecordedErrors errors(reports);
        ProfileWindow* profile = ShowProfile(QStringLiteral("CARL ROSS"));
        QVERIFY(QTest::qWaitForWindowActive(profile));
        PeopleWindow* people = ShowPeople();
        QVERIFY(QTest::qWaitForWindowActive(people));
        QCOMPARE(ShownNames().size(), 5);
        const auto spoil = [this](const char* sql) {
            sqlite3* db = nullptr;
            const bool opened = sqlite3_open_v2(QFile::encodeName(BookFile()).constData(), &db,
                                                SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
            const bool done =
                opened && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
            sqlite3_close(db);
            return done;
        };
        if (hidden) {
            people->close();
            P<QPushButton>("KeepButton")->click();
            QVERIFY(spoil("UPDATE people SET born = 'not a date' WHERE name = 'CARL ROSS'"));
            QCOMPARE(ShowPeople(), people);
            QCOMPARE(errors.texts.size(), 1);  // at once, before the window is activated
        } else {
            QVERIFY(spoil("UPDATE people SET born = 'not a date' WHERE id = 1"));
            profile->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), profile);
            people->activateWindow();
        }
        QTRY_COMPARE(QApplication::activeWindow(), people);
        QCOMPARE(errors.texts.size(), 1);
        QVERIFY2(errors.texts[0].contains(QStringLiteral("people.sqlite")),
                 qPrintable(errors.texts[0]));
        QCOMPARE(L<QStackedWidget>("PeoplePages")->currentWidget(), L<QWidget>("EmptyPage"));
        QCOMPARE(L<QLabel>("EmptyLabel")->text(), errors.texts[0]);

        P<QLineEdit>("DateEdit")->setText(QStringLiteral("2000-01-01"));  // someone else
        P<QPushButton>("KeepButton")->click();
        QCOMPARE(P<QLabel>("KeepStatus")->text(), QStringLiteral("Kept"));
        QCOMPARE(errors.texts.size(), 2);
        QCOMPARE(errors.texts[1], errors.texts[0]);
        QCOMPARE(L<QStackedWidget>("PeoplePages")->currentWidget(), L<QWidget>("EmptyPage"));
        QCOMPARE(Table()->model()->rowCount(), 0);
    }

#if defined(Q_OS_LINUX)
    // A book on a place that cannot be written: Keep says why, naming the file, and keeps no
    // one; the windows go on.
    void keepOnAReadOnlyPlace() {
        ScratchMount place("size=4m");
        if (!place.ok()) {
            QSKIP("needs root, for a read-only file system of its own");
        }
        bookFile = place.path(QStringLiteral("people.sqlite"));
        Keep({Cast[2]});
        QVERIFY(place.MakeReadOnly());
        Open();
        ProfileWindow* profile = ShowProfile(QStringLiteral("BOB DAY"));
        QVERIFY(QTest::qWaitForWindowActive(profile));
        RecordedErrors errors(reports);
        P<QPushButton>("KeepButton")->click();
        QCOMPARE(errors.texts.size(), 1);
        QVERIFY2(errors.texts[0].contains(QStringLiteral("people.sqlite")),
                 qPrintable(errors.texts[0]));
        QCOMPARE(P<QLabel>("KeepStatus")->text(), QString());
        // The book opens for changes only: the People window says why it shows no one.
        ShowPeople();
        QCOMPARE(errors.texts.size(), 2);
        QCOMPARE(errors.texts[1], errors.texts[0]);
        QCOMPARE(L<QStackedWidget>("PeoplePages")->currentWidget(), L<QWidget>("EmptyPage"));
        QCOMPARE(L<QLabel>("EmptyLabel")->text(), errors.texts[0]);
        window.reset();  // the book is closed before the place goes
    }
#endif

    // The People window follows each change made in the program at once, and one made by
    // another program when it is activated.
    void followsTheBook() {
        Keep({Cast[0], Cast[2]});
        Open();
        ProfileWindow* profile = ShowProfile(QStringLiteral("CARL ROSS"));
        PeopleWindow* people = ShowPeople();
        QVERIFY(QTest::qWaitForWindowActive(people));
        QCOMPARE(ShownNames(), (QStringList{"ANN LEE", "BOB DAY"}));
        Find<QPushButton>(profile, "KeepButton")->click();
        QCOMPARE(ShownNames(), (QStringList{"ANN LEE", "BOB DAY", "CARL ROSS"}));

        // Another program keeps someone: seen once the window is activated again. (Checked
        // before any event runs: a window manager may hand the activation back at any moment.)
        Keep({Cast[4]}, FirstKept + 86400);
        QCOMPARE(InBook().size(), std::size_t{4});
        QCOMPARE(ShownNames(), (QStringList{"ANN LEE", "BOB DAY", "CARL ROSS"}));
        profile->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), profile);
        people->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), people);
        QCOMPARE(ShownNames(), (QStringList{"ANN LEE", "BOB DAY", "CARL ROSS", "JOHN SMITH"}));

        // A deletion here shows in the profile window's label.
        Name()->setText(QStringLiteral("ANN LEE"));
        P<QLineEdit>("DateEdit")->setText(QStringLiteral("1990-05-17"));
        QCOMPARE(P<QLabel>("KeepStatus")->text(), QStringLiteral("In the book"));
        Select(QStringLiteral("ANN LEE"));
        L<QPushButton>("DeleteButton")->click();
        QCOMPARE(P<QLabel>("KeepStatus")->text(), QString());
    }

    // Keep, Edit, Delete and Undo while the table is sorted by another column than the name and
    // searched: each change shows in its place, among the rows the search finds, without the
    // table read again, as a window reading the book afresh shows it.
    void followsEachChangeInItsPlace_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("kept");  // name and date, kept in the profile window
        QTest::addColumn<QString>("keptDate");
        QTest::addColumn<QString>("edited");
        QTest::addColumn<QStringList>("edit");  // name, name in use, date, note
        QTest::addColumn<QString>("deleted");
        QTest::newRow("birth date, newest first; found by a letter")
            << 2 << true << "o"
            << "CARL ROSS"
            << "1990-01-01"
            << "Zoë Dupont" << QStringList{"Zoë Dupont", "", "2005-05-05", "cousin"}
            << "JOHN SMITH";
        QTest::newRow("life path; found in two scripts; an edit to no date")
            << 3 << false << "n"
            << "NINA ROSS"
            << "1990-01-01"
            << "ANN LEE" << QStringList{"ANN LEE", "", "", ""} << "Щукина Анна";
        QTest::newRow("last changed, latest first; found by the year")
            << 4 << true << "1984"
            << "CARL ROSS"
            << "1984-07-07"
            << "Zoë Dupont" << QStringList{"Zoë Dupont", "", "1984-02-29", "a new note"}
            << "Zoë Dupont";
        QTest::newRow("name in use; an edit that gives one")
            << 1 << false << "a"
            << "CARL ROSS"
            << "2001-11-03"
            << "BOB DAY" << QStringList{"BOB DAY", "Bobby", "2001-11-03", ""} << "ANN LEE";
    }
    void followsEachChangeInItsPlace() {
        QFETCH(int, column);
        QFETCH(bool, descending);
        QFETCH(QString, search);
        QFETCH(QString, kept);
        QFETCH(QString, keptDate);
        QFETCH(QString, edited);
        QFETCH(QStringList, edit);
        QFETCH(QString, deleted);
        const Qt::SortOrder order = descending ? Qt::DescendingOrder : Qt::AscendingOrder;
        Keep(Cast);
        Open();
        ShowProfile(kept);
        QVERIFY(QTest::qWaitForWindowActive(Profile()));
        ShowPeople();
        QVERIFY(QTest::qWaitForWindowActive(People()));
        Table()->sortByColumn(column, order);
        Search(search);
        const QSignalSpy readAgain(Table()->model(), &QAbstractItemModel::modelReset);
        const auto asFresh = [&](const char* step) {
            const QStringList fresh = FreshTable(column, order, search);
            const QStringList shown = ShownTable(People());
            if (shown != fresh) {
                qWarning("after %s:\nshown %s\nfresh %s", step, qPrintable(shown.join(u'|')),
                         qPrintable(fresh.join(u'|')));
            }
            return shown == fresh;
        };

        P<QLineEdit>("DateEdit")->setText(keptDate);
        P<QPushButton>("KeepButton")->click();
        QVERIFY(ShownNames().contains(kept));
        QVERIFY(asFresh("Keep"));

        Select(edited);
        const qsizetype rowBefore = ShownNames().indexOf(edited);
        bool handled = false;
        DialogGuard::Expect([&](QDialog* dialog) {
            Find<QLineEdit>(dialog, "NameEdit")->setText(edit[0]);
            Find<QLineEdit>(dialog, "InUseEdit")->setText(edit[1]);
            Find<QLineEdit>(dialog, "DateEdit")->setText(edit[2]);
            Find<QPlainTextEdit>(dialog, "NoteEdit")->setPlainText(edit[3]);
            Find<QDialogButtonBox>(dialog, "Buttons")->button(QDialogButtonBox::Ok)->click();
            handled = true;
        });
        L<QPushButton>("EditButton")->click();
        QTRY_VERIFY(handled);
        QVERIFY(asFresh("Edit"));
        // It moved, and is still the one selected.
        QVERIFY(ShownNames().indexOf(edit[0]) != rowBefore);
        QCOMPARE(Table()->currentIndex().data().toString(), edit[0]);

        Select(deleted);
        L<QPushButton>("DeleteButton")->click();
        QVERIFY(!ShownNames().contains(deleted));
        QVERIFY(asFresh("Delete"));
        L<QPushButton>("UndoButton")->click();
        QVERIFY(ShownNames().contains(deleted));
        QVERIFY(asFresh("Undo"));
        QCOMPARE(readAgain.count(), 0);
        // Everyone, the search cleared, in the order kept meanwhile.
        L<QLineEdit>("SearchEdit")->clear();
        search.clear();
        QVERIFY(asFresh("clearing the search"));
    }

    // The window from the keyboard alone, every control named for screen readers, no letter
    // of a caption given twice, and the profile window's new keys clashing with nothing there.
    void keyboardAndScreenReaders() {
        Keep(Cast);
        Open();
        PeopleWindow* people = ShowPeople();
        QVERIFY(QTest::qWaitForWindowActive(people));
        const QStringList order{"SearchEdit", "PeopleView",   "OpenButton",   "CompareButton",
                                "EditButton", "DeleteButton", "ImportButton", "ExportButton",
                                "CloseButton"};  // Undo is off until there is something to undo
        L<QWidget>("SearchEdit")->setFocus();
        for (const QString& name : order) {
            QWidget* control = L<QWidget>(qPrintable(name));
            QCOMPARE(QApplication::focusWidget(), control);
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
            QVERIFY2(face != nullptr && !face->text(QAccessible::Name).isEmpty(), qPrintable(name));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), L<QWidget>("SearchEdit"));
        for (const char* name : {"UndoButton", "RefusedView", "CountLabel", "StatusLabel"}) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(L<QWidget>(name));
            QVERIFY2(face != nullptr && !face->text(QAccessible::Name).isEmpty(), name);
        }
        QMap<QChar, QString> letters;
        for (QWidget* widget : people->findChildren<QWidget*>()) {
            QString text;
            if (const auto* button = qobject_cast<QAbstractButton*>(widget)) {
                text = button->text();
            } else if (const auto* label = qobject_cast<QLabel*>(widget);
                       label != nullptr && label->buddy() != nullptr) {
                text = label->text();
            }
            const qsizetype at = text.indexOf(u'&');
            if (at < 0 || at + 1 >= text.size()) {
                continue;
            }
            const QChar letter = text.at(at + 1).toLower();
            QVERIFY2(
                !letters.contains(letter),
                qPrintable(letters.value(letter) + QStringLiteral(" and ") + widget->objectName()));
            letters.insert(letter, widget->objectName());
        }
        // Ctrl+F from the table goes to the search field; Alt+S too.
        Table()->setFocus();
        QTest::keyClick(Table(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), L<QWidget>("SearchEdit"));
        Table()->setFocus();
        QTest::keyClick(people, Qt::Key_S, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), L<QWidget>("SearchEdit"));
        // Esc closes it, and the profile window's key brings it back.
        QTest::keyClick(people, Qt::Key_Escape);
        QVERIFY(!people->isVisible());
        Profile()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Profile()));
        QTest::keyClick(Profile(), Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(people->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(people));
        QCOMPARE(window->findChildren<PeopleWindow*>().size(), 1);

        // The profile window's keys for the book are no standard key of this platform.
        for (const char* button : {"KeepButton", "PeopleButton"}) {
            const QKeySequence key =
                P<QAction>((QByteArray(button) + "Key").constData())->shortcut();
            QVERIFY(!key.isEmpty());
            QVERIFY2(
                P<QPushButton>(button)->toolTip().contains(key.toString(QKeySequence::NativeText)),
                button);
            const QMetaEnum standardKeys = QMetaEnum::fromType<QKeySequence::StandardKey>();
            for (int i = 0; i < standardKeys.keyCount(); ++i) {
                const auto standard = static_cast<QKeySequence::StandardKey>(standardKeys.value(i));
                QVERIFY2(!QKeySequence::keyBindings(standard).contains(key), standardKeys.key(i));
            }
        }
    }

    // Every text is readable in a light and in a dark scheme, with its colours from the scheme:
    // with people, after a deletion (the status line, Undo) and with the book empty. A button
    // that is off is drawn faint on purpose, as WCAG allows for a control that cannot be used.
    void readableInEitherScheme_data() {
        AddSchemeRows();
    }
    void readableInEitherScheme() {
        QFETCH(bool, dark);
        const ColourScheme scheme(dark);
        Keep(Cast);
        Open();
        PeopleWindow* people = ShowPeople();
        QVERIFY(QTest::qWaitForWindowActive(people));
        const auto unreadable = [people] {
            QStringList texts = UnreadableTexts(people);
            texts.removeIf([people](const QString& text) {
                const auto* widget = people->findChild<QWidget*>(text.section(u':', 0, 0));
                return widget != nullptr && !widget->isEnabled();
            });
            return texts;
        };
        QCOMPARE(unreadable(), QStringList());
        Select(QStringLiteral("ANN LEE"));
        L<QPushButton>("DeleteButton")->click();
        QVERIFY(L<QPushButton>("UndoButton")->isEnabled());
        QCOMPARE(UnreadableTexts(people), QStringList());
        Table()->selectAll();
        L<QPushButton>("DeleteButton")->click();
        QCOMPARE(unreadable(), QStringList());
    }

    // The first showing fits the screen, at any scale, with every button as wide as its text.
    void fitsTheScreen() {
        Keep(Cast);
        Open();
        PeopleWindow* people = ShowPeople();
        const QRect room = people->screen()->availableGeometry();
        const QSize least = people->minimumSizeHint();
        if (room.width() >= least.width() && room.height() >= least.height()) {
            QVERIFY(room.contains(people->frameGeometry()));
        }
        for (QPushButton* button : people->findChildren<QPushButton*>()) {
            QVERIFY2(button->width() >= button->sizeHint().width(),
                     qPrintable(button->objectName()));
        }
        for (int column = 1; column < 5; ++column) {
            const QString caption = Table()->model()->headerData(column, Qt::Horizontal).toString();
            QVERIFY2(Table()->columnWidth(column) >
                         Table()->horizontalHeader()->fontMetrics().horizontalAdvance(caption),
                     qPrintable(caption));
        }
    }

private:
    // The label text without the zero-width spaces that let long runs of letters wrap.
    static QString Plain(const QLabel* label) {
        QString text = label->text();
        text.remove(QChar(0x200B));
        return text;
    }
};

ORVANE_GUI_TEST_MAIN(PeopleWindowTest)
#include "people_window_test.moc"
