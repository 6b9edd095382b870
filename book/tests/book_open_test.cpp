// Opening the book's file: a new one made owner-only, files that are no book (or a newer one)
// left byte for byte as they were, an older one copied aside and taken through the steps, the
// user's own place, and a disk that is full or read-only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "book_fixture.h"
#include "orvane/book/book.h"

#ifdef __linux__
#include <sys/mount.h>
#endif

namespace orvane::book {
namespace {

using namespace test;  // the fixture's helpers
using ::testing::TestWithParam;
using ::testing::Values;

using Kind = BookError::Kind;

// The names in a folder, sorted.
std::set<std::string> Listing(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& item : fs::directory_iterator(folder)) {
        names.insert(item.path().filename().string());
    }
    return names;
}

// A real book's bytes: `people` kept with notes long enough to fill several pages.
std::string BookBytes(int people, std::span<const SchemaStep> steps = SchemaSteps()) {
    // The scratch folder goes when this returns, so callers get the bytes alone and write them
    // wherever their case needs them.
    TempFolder scratch;
    StillClock clock;
    const fs::path path = scratch / "people.sqlite";
    {
        // The inner block closes the book before its file is read. Closing the last connection
        // moves the write-ahead log into the main file; read earlier, the bytes could lack the
        // newest people.
        auto opened = Book::Open(path, true, clock.clock(), steps);
        EXPECT_TRUE(opened);
        Book book = std::move(opened).value();
        for (int i = 0; i < people; ++i) {
            EXPECT_TRUE(book.Keep(
                {"Person " + std::to_string(i), "", std::nullopt, std::string(200, 'n')}, {}));
        }
    }
    return ReadBytes(path);
}

#ifndef _WIN32
// Sets the process's umask while it lives.
class Umask {
public:
    // umask() hands back the mask it replaces, which is kept for the destructor to restore.
    explicit Umask(mode_t mask) : old_(::umask(mask)) {}
    ~Umask() { ::umask(old_); }

private:
    mode_t old_;
};

// Covers three kinds of place: a folder that was there before, folders the book has to make, and
// the files SQLite puts beside the book.
TEST(OpenBook, MakesItsFoldersAndFilesForTheOwnerOnly) {
    const Umask open(0);  // the modes are the book's own, not the umask's
    TempFolder folder;
    // Under a umask of 0 the folder may have been made with wider permissions. A set mode that
    // differs from the book's own 0700 shows whether opening touches it.
    fs::permissions(folder.path(), fs::perms(0755));
    StillClock clock;
    const fs::path path = folder / "data" / "orvane" / "people.sqlite";
    Book book = OpenBook(path, clock);
    EXPECT_EQ(ModeOf(folder.path()), 0755);  // there already: left as it was
    EXPECT_EQ(ModeOf(folder / "data"), 0700);
    EXPECT_EQ(ModeOf(folder / "data" / "orvane"), 0700);
    EXPECT_EQ(ModeOf(path), 0600);
    // The write brings the log and its shared-memory file into use, and the book stays open so
    // that both are still there to be listed.
    ASSERT_TRUE(book.Keep({"Ann Lee", "", std::nullopt, ""}, {}));
    EXPECT_EQ(Listing(path.parent_path()),
              (std::set<std::string>{"people.sqlite", "people.sqlite-shm", "people.sqlite-wal"}));
    EXPECT_EQ(ModeOf(folder / "data" / "orvane" / "people.sqlite-wal"), 0600);
    EXPECT_EQ(ModeOf(folder / "data" / "orvane" / "people.sqlite-shm"), 0600);

    // A second connection, opened while the book still holds the file, reads back the journal mode
    // and the version of the last schema step.
    RawFile raw(path);
    EXPECT_EQ(raw.Query("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(raw.Query("PRAGMA user_version"), std::to_string(SchemaSteps().back().version));
}
#endif

// A file at the book's place that is not a book this build may keep.
struct RefusedCase {
    // The bytes come from a function, so a case builds its file when its test runs and not while
    // the cases are being registered.
    const char* label;
    std::function<std::string()> bytes;
    Kind kind;
    const char* message;  // after the file's name in quotes
};

class RefusedFile : public TestWithParam<RefusedCase> {};

// Checks three things for each kind of file: the exact error, the unchanged bytes, and that no log
// or backup was left beside it.
TEST_P(RefusedFile, IsLeftAsItIs) {
    const RefusedCase& c = GetParam();
    const std::string bytes = c.bytes();
    // Permission to create a book must not become permission to replace a file that is there, so
    // both settings have to give the same refusal.
    for (const bool create : {false, true}) {
        TempFolder folder;
        StillClock clock;
        const fs::path path = folder / "people.sqlite";
        WriteBytes(path, bytes);
        const auto book = Book::Open(path, create, clock.clock());
        ASSERT_FALSE(book) << "create " << create;
        EXPECT_EQ(book.error(), (BookError{c.kind, InQuotes(path) + c.message}));
        EXPECT_EQ(ReadBytes(path), bytes);
        EXPECT_EQ(Listing(folder.path()), std::set<std::string>{"people.sqlite"});
    }
}

constexpr const char* NotABook = " is not a book of people; it was left as it is.";

// Takes its own copy of the bytes, so the caller's stay whole. Sizes are meant to be smaller than
// the input; a larger one would pad with zero bytes.
std::string Truncated(std::string bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Book, RefusedFile,
    Values(RefusedCase{"Garbage",
                       [] {
                           // 500 lines of 43 bytes make 21,500, far more than a database header,
                           // so the content and not the length has to give it away.
                           std::string letter;
                           for (int i = 0; i < 500; ++i) {
                               letter += "Dear reader, this is a letter and no book.\n";
                           }
                           return letter;
                       },
                       Kind::NotABook, NotABook},
           RefusedCase{"ZeroBytes", [] { return std::string(); }, Kind::NotABook, NotABook},
           RefusedCase{"HeaderAlone", [] { return Truncated(BookBytes(0), 100); }, Kind::NotABook,
                       NotABook},
           RefusedCase{"ShorterThanAHeader", [] { return Truncated(BookBytes(0), 40); },
                       Kind::NotABook, NotABook},
           // Whole pages, fewer than the header counts.
           RefusedCase{"CutShortAtAPage",
                       [] {
                           const std::string bytes = BookBytes(300);
                           // Makes sure the notes really filled several pages; with one page, the
                           // halving below would leave nothing.
                           EXPECT_GE(bytes.size(), 8u * 4096);
                           // Half the pages, rounded down: 81,920 bytes are 20 pages, so 10 pages
                           // or 40,960 bytes remain.
                           return Truncated(bytes, bytes.size() / 4096 / 2 * 4096);
                       },
                       Kind::NotABook, NotABook},
           RefusedCase{"CutShortInAPage",
                       [] {
                           const std::string bytes = BookBytes(300);
                           // 1000 is less than a page of 4096, so the cut falls inside the last
                           // page and the length is no longer a whole number of pages.
                           return Truncated(bytes, bytes.size() - 1000);
                       },
                       Kind::NotABook, NotABook},
           RefusedCase{"PageSizeNoPowerOfTwo",
                       [] {
                           std::string bytes = BookBytes(3);
                           // Bytes 16 and 17 of an SQLite header hold the page size, which has to
                           // be a power of two: 3 * 256 + 232 is 1000.
                           bytes[16] = '\x03';  // 1000, big-endian
                           bytes[17] = '\xE8';
                           return bytes;
                       },
                       Kind::NotABook, NotABook},
           RefusedCase{"AnotherProgramsDatabase",
                       [] {
                           TempFolder scratch;
                           const fs::path path = scratch / "songs.sqlite";
                           // RawFile opens without the flag that creates files, so an empty one is
                           // put there first; SQLite takes that as an empty database.
                           WriteBytes(path, "");
                           {
                               // The connection closes with this block, before the finished file
                               // is read.
                               RawFile raw(path);
                               raw.Exec(
                                   "CREATE TABLE songs (title TEXT); "
                                   "INSERT INTO songs VALUES ('A Song')");
                           }
                           return ReadBytes(path);
                       },
                       Kind::NotABook, NotABook},
           // Kept by a newer Orvane, with its write-ahead journal as this build's.
           RefusedCase{"Newer",
                       [] {
                           TempFolder scratch;
                           const fs::path path = scratch / "people.sqlite";
                           WriteBytes(path, BookBytes(2));
                           {
                               RawFile raw(path);
                               // Only the version number changes. The tables stay those of a real
                               // book, so the refusal can rest on nothing but the version.
                               raw.Exec("PRAGMA user_version = 3");
                           }
                           // With the last connection closed, the log has been merged and removed.
                           // Were it still here, the new version could be in the log and missing
                           // from the bytes returned.
                           EXPECT_EQ(Listing(scratch.path()),
                                     std::set<std::string>{"people.sqlite"});
                           return ReadBytes(path);
                       },
                       Kind::Newer,
                       " was written by a newer Orvane (book version 3; this one knows 1); it was "
                       "left as it is."}),
    [](const auto& info) { return std::string(info.param.label); });

// Damage deeper in the file comes to light only when its page is read, so the error is expected
// from All() and not from opening.
TEST(OpenBook, DamagedPagesAreNoBookAndStayAsTheyAre) {
    TempFolder folder;
    StillClock clock;
    const fs::path path = folder / "people.sqlite";
    std::string bytes = BookBytes(300);
    // Pages count from 1, so page 6 covers bytes 20,480 to 24,575. The 300 people make the file
    // long enough to have it.
    for (std::size_t i = 5 * 4096; i < 6 * 4096; ++i) {
        bytes[i] = static_cast<char>(i * 7);  // page 6, one of the table's leaves, written over
    }
    WriteBytes(path, bytes);
    auto opened = Book::Open(path, false, clock.clock());
    ASSERT_TRUE(opened) << opened.error().message;  // its first pages are whole
    Book book = std::move(opened).value();
    const auto all = book.All();
    ASSERT_FALSE(all);
    // The late discovery gives the same kind and message as a file refused on opening.
    EXPECT_EQ(all.error(), (BookError{Kind::NotABook, InQuotes(path) + NotABook}));
    EXPECT_EQ(ReadBytes(path), bytes);
}

// The function puts the obstacle in the folder and returns the path to open, which may lie below
// the obstacle.
struct PlaceCase {
    const char* label;
    std::function<fs::path(const fs::path& folder)> place;  // made in the test's folder
    Kind kind;
    const char* message;
};

class UnusablePlace : public TestWithParam<PlaceCase> {};

// The system's own words: Windows finds no folder under a file, and no file by a name longer
// than it takes, where POSIX systems say what is wrong with the path.
#ifdef _WIN32
constexpr const char* UnderAFileMessage = " cannot be opened: no such file or directory.";
constexpr const char* TooLongMessage = " cannot be opened: no such file or directory.";
#else
constexpr const char* UnderAFileMessage = " cannot be opened: not a directory.";
constexpr const char* TooLongMessage = " cannot be opened: file name too long.";
#endif

// Creating is allowed throughout, so the place itself is the reason for the failure.
TEST_P(UnusablePlace, IsReported) {
    TempFolder folder;
    StillClock clock;
    const fs::path path = GetParam().place(folder.path());
    // Listed after the obstacle is made, so the comparison at the end shows only what the attempt
    // to open added.
    const auto before = Listing(folder.path());
    const auto book = Book::Open(path, true, clock.clock());
    ASSERT_FALSE(book);
    EXPECT_EQ(book.error(), (BookError{GetParam().kind, InQuotes(path) + GetParam().message}));
    EXPECT_EQ(Listing(folder.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Book, UnusablePlace,
                         Values(PlaceCase{"AFolder",
                                          [](const fs::path& folder) {
                                              // A folder stands where the file should be; this
                                              // counts as no book and not as a failure to open.
                                              fs::create_directory(folder / "people.sqlite");
                                              return folder / "people.sqlite";
                                          },
                                          Kind::NotABook, NotABook},
                                PlaceCase{"UnderAFile",
                                          [](const fs::path& folder) {
                                              // A plain file has the name of the parent folder, so
                                              // no folder can be made there.
                                              WriteBytes(folder / "orvane", "a file");
                                              return folder / "orvane" / "people.sqlite";
                                          },
                                          Kind::CannotOpen, UnderAFileMessage},
                                PlaceCase{"NameTooLong",
                                          [](const fs::path& folder) {
                                              // 300 characters are more than the usual limit of
                                              // 255 for one name in a path.
                                              return folder / std::string(300, 'n');
                                          },
                                          Kind::CannotOpen, TooLongMessage}),
                         [](const auto& info) { return std::string(info.param.label); });

// Version 2 of a schema of the test's own: the book's first step, then a column more.
constexpr SchemaStep Colour{2, "ALTER TABLE people ADD COLUMN colour TEXT NOT NULL DEFAULT 'blue'"};

// Gives each migration test its own folder, clock and path. The path is built from the folder, so
// the folder has to be declared before it.
class Migration : public ::testing::Test {
protected:
    TempFolder folder;
    StillClock clock;
    fs::path path = folder / "people.sqlite";
    // The real first step, so version 1 here has the same table as a real book.
    const SchemaStep first = SchemaSteps()[0];

    // A book of version 1 with two people in it.
    void MakeVersionOne() {
        // The list ends at version 1, which keeps the book there whatever further steps a test
        // adds later.
        const SchemaStep steps[] = {first};
        auto opened = Book::Open(path, true, clock.clock(), steps);
        ASSERT_TRUE(opened);
        // The book closes when this method returns, so tests can read the finished file straight
        // away. A failed ASSERT leaves only this method, and the calling test would go on.
        Book book = std::move(opened).value();
        // One person has every field filled and the other has only a name, so a migration meets
        // both set and default values.
        ASSERT_TRUE(book.Keep({"Ann Lee", "Annie", Date{1971, 3, 4}, "a note"}, {}));
        ASSERT_TRUE(book.Keep({"Bob Ray", "", std::nullopt, ""}, {}));
    }
};

TEST_F(Migration, CopiesTheOldBookAsideThenTakesTheSteps) {
    MakeVersionOne();
    // Taken before the second opening, as the backup has to match the file from before the step.
    const std::string old = ReadBytes(path);
    const SchemaStep steps[] = {first, Colour};
    {
        auto opened = Book::Open(path, false, clock.clock(), steps);
        ASSERT_TRUE(opened) << opened.error().message;
        Book book = std::move(opened).value();
        EXPECT_EQ(NamesOf(book.All().value()),
                  (std::vector<std::string>{"Ann Lee 1971-03-04", "Bob Ray"}));
        // Someone added after the step shows that the migrated book can still be written; this is
        // the third row counted below.
        ASSERT_TRUE(book.Keep({"Cy Young", "", std::nullopt, ""}, {}));
    }
    EXPECT_EQ(ReadBytes(folder / "people.sqlite.bak"), old);
#ifndef _WIN32
    EXPECT_EQ(ModeOf(folder / "people.sqlite.bak"), 0600);
#endif
    {
        RawFile raw(path);
        EXPECT_EQ(raw.Query("PRAGMA user_version"), "2");
        // The two older rows took the new column's default, as did the row added since.
        EXPECT_EQ(raw.Query("SELECT group_concat(colour) FROM people"), "blue,blue,blue");
    }
    // Once taken, the steps are not taken again, and nothing more is copied.
    fs::remove(folder / "people.sqlite.bak");
    // The opened book is a temporary that closes at the end of this statement, so its log is gone
    // before the folder is listed. A new backup would show up in that list.
    ASSERT_TRUE(Book::Open(path, false, clock.clock(), steps));
    EXPECT_EQ(Listing(folder.path()), std::set<std::string>{"people.sqlite"});
}

// The second statement fails because the table people exists already. By then the first has added
// its column, so only a rollback of the whole step can restore the book.
TEST_F(Migration, AStepThatFailsLeavesTheBookAsItWas) {
    MakeVersionOne();
    const std::string old = ReadBytes(path);
    // Its first statement works, its second cannot: neither stays.
    const SchemaStep steps[] = {
        first, {2, "ALTER TABLE people ADD COLUMN colour TEXT; CREATE TABLE people (x)"}};
    const auto opened = Book::Open(path, false, clock.clock(), steps);
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error(),
              (BookError{Kind::Failed, InQuotes(path) + " could not be used: SQL logic error."}));
    // Byte equality covers the file as a whole; the queries below name the two things a half-taken
    // step would leave, the version and the column.
    EXPECT_EQ(ReadBytes(path), old);
    {
        RawFile raw(path);
        EXPECT_EQ(raw.Query("PRAGMA user_version"), "1");
        EXPECT_EQ(raw.Query("SELECT count(*) FROM pragma_table_info('people') "
                            "WHERE name = 'colour'"),
                  "0");
    }
    const SchemaStep known[] = {first};
    // Opened with the first step alone, since the failing list would fail again. The people must
    // still be readable.
    auto again = Book::Open(path, false, clock.clock(), known);
    ASSERT_TRUE(again);
    EXPECT_EQ(NamesOf(std::move(again).value().All().value()),
              (std::vector<std::string>{"Ann Lee 1971-03-04", "Bob Ray"}));
}

// The backup is a condition of migrating: when it cannot be made, the book has to stay at version
// 1.
TEST_F(Migration, NoStepIsTakenWithoutTheCopy) {
    MakeVersionOne();
    const std::string old = ReadBytes(path);
    // A folder holds the backup's name.
    fs::create_directory(folder / "people.sqlite.bak");  // no file can be made there
    const SchemaStep steps[] = {first, Colour};
    const auto opened = Book::Open(path, false, clock.clock(), steps);
    ASSERT_FALSE(opened);
    // The error names the backup's path and not the book's, because that is the file that could
    // not be opened.
    EXPECT_EQ(opened.error(),
              (BookError{Kind::CannotOpen, InQuotes(folder / "people.sqlite.bak") +
                                               " cannot be opened: is a directory."}));
    EXPECT_EQ(ReadBytes(path), old);
    RawFile raw(path);
    EXPECT_EQ(raw.Query("PRAGMA user_version"), "1");
}

// Changes another connection committed that are still in the write-ahead log, not yet in the
// file itself, are in the copy too.
TEST_F(Migration, TheCopyHoldsWhatTheLogHolds) {
    MakeVersionOne();
    // This connection stays open to the end of the test. While it does, closing the book is not
    // the last close, so SQLite does not remove the log.
    RawFile other(path);
    // Turns off this connection's automatic checkpoints, so the row added next stays in the log.
    other.Exec("PRAGMA wal_autocheckpoint = 0");
    // Written in plain SQL, so the key in capitals is given by hand; the columns left out take
    // their empty defaults.
    other.Exec(
        "INSERT INTO people (name, name_key, added, changed) "
        "VALUES ('Cy Young', 'CY YOUNG', 'then', 'then')");
    const SchemaStep steps[] = {first, Colour};
    ASSERT_TRUE(Book::Open(path, false, clock.clock(), steps));

    TempFolder copy;
    // SQLite finds a log by the database's name with "-wal" after it, so both copies are renamed
    // together. The shared-memory file is not needed, as SQLite rebuilds it from the log.
    fs::copy_file(folder / "people.sqlite.bak", copy / "people.sqlite");
    fs::copy_file(folder / "people.sqlite.bak-wal", copy / "people.sqlite-wal");
#ifndef _WIN32
    EXPECT_EQ(ModeOf(folder / "people.sqlite.bak-wal"), 0600);
#endif
    // The copy dates from before the second step, so a list that ends at version 1 has to be able
    // to open it.
    const SchemaStep known[] = {first};
    auto opened = Book::Open(copy / "people.sqlite", false, clock.clock(), known);
    ASSERT_TRUE(opened) << opened.error().message;
    // The third name was only in the log, so finding it shows that the log was copied along with
    // the file.
    EXPECT_EQ(NamesOf(std::move(opened).value().All().value()),
              (std::vector<std::string>{"Ann Lee 1971-03-04", "Bob Ray", "Cy Young"}));
}

// There is nothing to save when the file is new, so both steps are taken in one opening without a
// backup.
TEST_F(Migration, ANewBookTakesEveryStepAndNeedsNoCopy) {
    const SchemaStep steps[] = {first, Colour};
    {
        auto opened = Book::Open(path, true, clock.clock(), steps);
        ASSERT_TRUE(opened);
        Book book = std::move(opened).value();
        ASSERT_TRUE(book.Keep({"Ann Lee", "", std::nullopt, ""}, {}));
    }
    // The book has closed by now, so a file beside it could only be a leftover or an unwanted
    // backup.
    EXPECT_EQ(Listing(folder.path()), std::set<std::string>{"people.sqlite"});
    RawFile raw(path);
    EXPECT_EQ(raw.Query("PRAGMA user_version"), "2");
    EXPECT_EQ(raw.Query("SELECT colour FROM people"), "blue");
}

#ifndef _WIN32
// Sets or unsets environment variables while it lives.
class Environment {
public:
    // The old value is saved before the change, and a null value unsets the variable.
    void Set(const char* name, const char* value) {
        saved_.push_back({name, Get(name)});
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~Environment() {
        // Restores in reverse, so that if one name was set twice, its oldest value is put back
        // last and stays.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) {
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                ::unsetenv(it->first.c_str());
            }
        }
    }

private:
    // Copies the text, since a later change to the environment may invalidate the pointer. Unset
    // and empty stay apart: nullopt for the one, an empty string for the other.
    static std::optional<std::string> Get(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

struct PathCase {
    const char* label;
    const char* dataHome;  // XDG_DATA_HOME, nullptr for unset
    const char* home;
    const char* path;  // nullptr for none
};

class DefaultPath : public TestWithParam<PathCase> {};

// Both variables are set in each case, so the result does not depend on the environment the tests
// run in.
TEST_P(DefaultPath, FollowsTheDataHome) {
    Environment environment;
    environment.Set("XDG_DATA_HOME", GetParam().dataHome);
    environment.Set("HOME", GetParam().home);
    const auto path = DefaultBookPath();
    EXPECT_EQ(path, GetParam().path ? std::optional<fs::path>(GetParam().path) : std::nullopt);
}

// An absolute data home decides alone, even without a home. When it is unset, empty or relative,
// the home folder is used with .local/share below it; a home that is unset, empty or relative
// gives no path.
INSTANTIATE_TEST_SUITE_P(
    Book, DefaultPath,
    Values(PathCase{"DataHome", "/data", "/home/u", "/data/orvane/people.sqlite"},
           PathCase{"DataHomeWithoutHome", "/data", nullptr, "/data/orvane/people.sqlite"},
           PathCase{"NoDataHome", nullptr, "/home/u", "/home/u/.local/share/orvane/people.sqlite"},
           PathCase{"EmptyDataHome", "", "/home/u", "/home/u/.local/share/orvane/people.sqlite"},
           PathCase{"RelativeDataHome", "data", "/home/u",
                    "/home/u/.local/share/orvane/people.sqlite"},
           PathCase{"NoHome", nullptr, nullptr, nullptr}, PathCase{"EmptyHome", "", "", nullptr},
           PathCase{"RelativeHome", nullptr, "u", nullptr}),
    [](const auto& info) { return std::string(info.param.label); });
#else
// Here a single variable decides. Its text is wide, so that folder names outside ASCII arrive
// unchanged.
struct PathCase {
    const char* label;
    const wchar_t* appData;  // empty for unset
    const wchar_t* path;     // nullptr for none
};

class DefaultPath : public TestWithParam<PathCase> {};

TEST_P(DefaultPath, IsInTheApplicationData) {
    const wchar_t* old = ::_wgetenv(L"APPDATA");
    // Copied before the variable changes, as the pointer may not outlive that.
    const std::wstring saved = old ? old : L"";
    // On Windows an empty value removes the variable. The same rule lets the restoring call below
    // unset it again if it was unset before.
    ASSERT_EQ(::_wputenv_s(L"APPDATA", GetParam().appData), 0);
    const auto path = DefaultBookPath();
    ::_wputenv_s(L"APPDATA", saved.c_str());
    EXPECT_EQ(path, GetParam().path ? std::optional<fs::path>(GetParam().path) : std::nullopt);
}

// The first case has a letter outside ASCII in its path, which has to come through unharmed; a
// relative folder gives no path.
INSTANTIATE_TEST_SUITE_P(
    Book, DefaultPath,
    Values(PathCase{"AppData", L"C:\\Users\\Zoë\\AppData\\Roaming",
                    L"C:\\Users\\Zoë\\AppData\\Roaming\\Orvane\\people.sqlite"},
           PathCase{"NoAppData", L"", nullptr}, PathCase{"RelativeAppData", L"Roaming", nullptr}),
    [](const auto& info) { return std::string(info.param.label); });
#endif

#ifdef __linux__
// A small tmpfs on a fresh folder while it lives: a full disk, or, remounted, a read-only one.
class SmallDisk {
public:
    // Mounting needs root. Without it, or when the mount fails, mounted_ stays false and the tests
    // skip themselves.
    explicit SmallDisk(const char* size) {
        if (::geteuid() == 0) {
            mounted_ = ::mount("tmpfs", folder_.path().c_str(), "tmpfs", 0, size) == 0;
        }
    }
    ~SmallDisk() {
        // Runs before folder_ is destroyed, so the folder is no longer a mount point when it is
        // removed. MNT_DETACH lets the unmount go through even if a file on the disk is still
        // open.
        if (mounted_) {
            ::umount2(folder_.path().c_str(), MNT_DETACH);
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    fs::path operator/(const fs::path& name) const { return folder_ / name; }
    // A remount keeps the files that are there. Linux refuses it while a file is open for writing,
    // so a book on the disk has to be closed first.
    bool MakeReadOnly() {
        return ::mount("tmpfs", folder_.path().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) ==
               0;
    }

private:
    TempFolder folder_;
    bool mounted_ = false;
};

// Fills the disk in two ways, by one large import and by single additions, because they promise
// different things: the import stays whole or not at all, while single additions stay up to the
// one that fails.
TEST(FullDisk, LosesNothingKeptBefore) {
    SmallDisk disk("size=1m");
    if (!disk.mounted()) {
        GTEST_SKIP() << "needs root to mount a small tmpfs";
    }
    StillClock clock;
    const fs::path path = disk / "people.sqlite";
    Book book = OpenBook(path, clock);
    // Sized against the disk of 1 MiB: five notes take about 15,000 bytes and fit, while 400 take
    // 1,200,000 and cannot.
    const std::string note(3000, 'n');
    std::vector<std::string> kept;
    for (int i = 0; i < 5; ++i) {
        kept.push_back("Person " + std::to_string(i));
        const auto first = book.Keep({kept.back(), "", std::nullopt, note}, {});
        ASSERT_TRUE(first) << first.error().message;
    }
    std::sort(kept.begin(), kept.end());
    // Both failures are compared with this one error, so the import and the single additions have
    // to report a full disk alike.
    const BookError full{Kind::Full, "The disk that holds " + InQuotes(path) +
                                         " is full; nothing already in the book was lost."};

    // An import larger than the disk: none of it stays.
    std::vector<ImportRow> rows;
    for (int i = 0; i < 400; ++i) {
        // Rows are numbered from 1, hence i + 1.
        rows.push_back({static_cast<std::size_t>(i + 1),
                        {"Imported " + std::to_string(i), "", std::nullopt, note}});
    }
    const auto imported = book.Import(rows);
    ASSERT_FALSE(imported);
    EXPECT_EQ(imported.error(), full);
    // The same open book has to answer after the failure, with just the five from before.
    EXPECT_EQ(NamesOf(book.All().value()), kept);

    // One at a time until the disk is full: every one kept before the failure stays.
    std::optional<BookError> error;
    // Stops at the first error. The limit of 400 again asks for more than the disk holds, and
    // keeps the loop finite if the error does not come.
    for (int i = 0; i < 400 && !error; ++i) {
        const std::string name = "More " + std::to_string(i);
        const auto more = book.Keep({name, "", std::nullopt, note}, {});
        if (more) {
            // Noted only once Keep has succeeded, so the list holds what the book has promised to
            // have.
            kept.push_back(name);
        } else {
            error = more.error();
        }
    }
    ASSERT_TRUE(error) << "the disk never filled";
    EXPECT_EQ(*error, full);
    // Sorted as text, the order expected from the book: "More 10" comes before "More 2".
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(NamesOf(book.All().value()), kept);
    // A second connection reads the file anew, so the names have to be on the disk and not just
    // known to the first book.
    EXPECT_EQ(NamesOf(OpenBook(path, clock, false).All().value()), kept);
}

TEST(ReadOnlyDisk, IsReportedAndLeftAsItIs) {
    SmallDisk disk("size=1m");
    if (!disk.mounted()) {
        GTEST_SKIP() << "needs root to mount a small tmpfs";
    }
    StillClock clock;
    const fs::path path = disk / "people.sqlite";
    // The book is a temporary and closes at the end of this statement. That leaves the file
    // complete for reading and lets the disk be remounted.
    ASSERT_TRUE(OpenBook(path, clock).Keep({"Ann Lee", "", std::nullopt, ""}, {}));
    const std::string bytes = ReadBytes(path);
    ASSERT_TRUE(disk.MakeReadOnly());

    const BookError readOnly{Kind::ReadOnly,
                             InQuotes(path) + " cannot be changed: it or its folder is read-only."};
    // Opening is refused even though nothing has been written yet, so a caller learns of the
    // read-only disk here and not at the first change.
    const auto opened = Book::Open(path, false, clock.clock());
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error(), readOnly);
    // Here the folder is missing as well and cannot be made. The error still names the book's path
    // that was asked for, not the folder.
    const fs::path missing = disk / "new" / "people.sqlite";
    const auto made = Book::Open(missing, true, clock.clock());
    ASSERT_FALSE(made);
    EXPECT_EQ(made.error(),
              (BookError{Kind::ReadOnly, InQuotes(missing) + " cannot be changed: it or its folder "
                                                             "is read-only."}));
    EXPECT_EQ(ReadBytes(path), bytes);
}
#endif

}  // namespace
}  // namespace orvane::book
