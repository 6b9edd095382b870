// Keeping people in the book: adding, updating what the caller names, the order everyone comes
// in, editing, taking out and putting back, imports, noticing changes, and two writers at once.
#include "orvane/book/book.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "book_fixture.h"

namespace orvane::book {
namespace {

using namespace test;  // the fixture's helpers
using ::testing::TestWithParam;
using ::testing::Values;

// A fresh folder and a still clock for each test.
struct Scratch {
    // GoogleTest builds a new fixture object for each test, so folder and clock are never shared
    // between tests. A Book local to a test body is destroyed before these members, so it is gone
    // before its folder and clock are.
    TempFolder folder;
    StillClock clock;
    // Only works out the path. Nothing is created here, which lets tests check whether the file
    // exists after a call.
    fs::path File() const { return folder / "people.sqlite"; }
};

constexpr Date May1990{1990, 5, 1};
constexpr const char* First = "2023-11-14T22:13:20Z";   // the still clock
// 1000 seconds are 16 minutes 40 seconds, so 22:13:20 becomes 22:30:00. Tests that expect this
// stamp move the clock by exactly 1000 first.
constexpr const char* Second = "2023-11-14T22:30:00Z";  // 1000 seconds on

// One pair of Keep calls. The key that decides whether the second entry is the same person is the
// tidied name in capitals together with the birth date.
struct KeepCase {
    const char* label;
    Entry first;  // kept first, into an empty book
    Entry second;
    // Names the fields that may be overwritten if the person is there already. It plays no part
    // when the entry is new: then everything in the entry is kept, even with nothing named.
    KeepChanges changes;  // for the second
    KeepOutcome outcome;
    // The name here is the one kept first when the keys meet, since Keep does not respell a person
    // it finds.
    Entry held;           // what the book then holds under the second's key
    const char* changed;  // that person's `changed`
    std::size_t people;   // in the book afterwards
};

class Keep : public TestWithParam<KeepCase>, public Scratch {};

// Keeps two entries 1000 seconds apart, then reads the second's key back. The gap in time is what
// tells a real change, stamped Second, from a call that left the person alone, stamped First. In
// InUseNamed, "john smith" meets "John Smith": Jack replaces Johnny, the spelling and the note
// "old" stay, and one person remains.
TEST_P(Keep, AddsOrSetsOnlyWhatIsNamed) {
    const KeepCase& c = GetParam();
    Book book = OpenBook(File(), clock);
    const auto first = book.Keep(c.first, {true, true});
    ASSERT_TRUE(first) << first.error().message;
    EXPECT_EQ(first.value().outcome, KeepOutcome::Added);
    clock.now += 1000;
    const auto second = book.Keep(c.second, c.changes);
    ASSERT_TRUE(second) << second.error().message;
    EXPECT_EQ(second.value().outcome, c.outcome);
    // Both sides are truth values: the ids must be equal when the second call met the first
    // person, and must differ when it added someone.
    EXPECT_EQ(second.value().id == first.value().id, c.outcome != KeepOutcome::Added);

    // Looks up by the second entry's key, not the first's, so the same lines serve both the cases
    // where the keys meet and those where a new person is made.
    const auto held = book.Find(KeyOf(c.second));
    // Two questions in one: whether the lookup itself succeeded, and whether it found anyone. Both
    // must hold before the person is read below.
    ASSERT_TRUE(held && held.value());
    EXPECT_EQ(held.value()->id, second.value().id);
    EXPECT_EQ(held.value()->entry, c.held);
    EXPECT_EQ(held.value()->changed, c.changed);
    // An update moves only the changed stamp. The added stamp stays at First unless the second
    // call made a new person.
    EXPECT_EQ(held.value()->added, c.outcome == KeepOutcome::Added ? Second : First);
    EXPECT_EQ(book.All().value().size(), c.people);
}

// The label becomes part of the test's name, so it must be unique within the suite and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Book, Keep,
    Values(KeepCase{"NothingNamed",
                    {"John Smith", "Johnny", May1990, "old"},
                    {"JOHN SMITH", "Jack", May1990, "new"},
                    {},
                    KeepOutcome::Unchanged,
                    {"John Smith", "Johnny", May1990, "old"},
                    First,
                    1},
           KeepCase{"InUseNamed",
                    {"John Smith", "Johnny", May1990, "old"},
                    {"john smith", "Jack", May1990, "new"},
                    {.inUse = true},
                    KeepOutcome::Updated,
                    {"John Smith", "Jack", May1990, "old"},
                    Second,
                    1},
           KeepCase{"NoteNamed",
                    {"John Smith", "Johnny", May1990, "old"},
                    {"John Smith", "Jack", May1990, "new"},
                    {.note = true},
                    KeepOutcome::Updated,
                    {"John Smith", "Johnny", May1990, "new"},
                    Second,
                    1},
           KeepCase{"NamedButTheSameAfterTidying",
                    {"John Smith", "Johnny", May1990, "old"},
                    {" john \t smith ", " Johnny\n", May1990, "old"},
                    {true, true},
                    KeepOutcome::Unchanged,
                    {"John Smith", "Johnny", May1990, "old"},
                    First,
                    1},
           KeepCase{"InUseEmptied",
                    {"John Smith", "Johnny", May1990, "old"},
                    {"John Smith", "", May1990, "old"},
                    {true, true},
                    KeepOutcome::Updated,
                    {"John Smith", "", May1990, "old"},
                    Second,
                    1},
           // A note is kept byte for byte: a line break or a trailing space is a change.
           KeepCase{"NoteWithLineBreaks",
                    {"John Smith", "", May1990, "old"},
                    {"John Smith", "", May1990, "old \r\n\tline two "},
                    {.note = true},
                    KeepOutcome::Updated,
                    {"John Smith", "", May1990, "old \r\n\tline two "},
                    Second,
                    1},
           KeepCase{"OtherDateIsSomeoneElse",
                    {"John Smith", "", May1990, ""},
                    {"John Smith", "", Date{1990, 5, 2}, ""},
                    {true, true},
                    KeepOutcome::Added,
                    {"John Smith", "", Date{1990, 5, 2}, ""},
                    Second,
                    2},
           KeepCase{"NoDateIsSomeoneElse",
                    {"John Smith", "", May1990, ""},
                    {"John Smith", "", std::nullopt, ""},
                    {true, true},
                    KeepOutcome::Added,
                    {"John Smith", "", std::nullopt, ""},
                    Second,
                    2},
           KeepCase{"CapitalsOutsideAscii",
                    {"zoë dvořák", "", std::nullopt, ""},
                    {"ZOË DVOŘÁK", "Zoe", std::nullopt, ""},
                    {.inUse = true},
                    KeepOutcome::Updated,
                    {"zoë dvořák", "Zoe", std::nullopt, ""},
                    Second,
                    1},
           // Only a to z and the single-character capitals meet: ß has no capital of its own.
           KeepCase{"NoCapitalOfSharpS",
                    {"Straße", "", std::nullopt, ""},
                    {"STRASSE", "", std::nullopt, ""},
                    {true, true},
                    KeepOutcome::Added,
                    {"STRASSE", "", std::nullopt, ""},
                    Second,
                    2},
           KeepCase{"NameTidiedWhenAdded",
                    {"Ann Lee", "", std::nullopt, ""},
                    {"  John\t\tSmith ", " Jo  Jo ", std::nullopt, " kept as given "},
                    {},
                    KeepOutcome::Added,
                    {"John Smith", "Jo Jo", std::nullopt, " kept as given "},
                    Second,
                    2}),
    [](const auto& info) { return std::string(info.param.label); });

// Entries that Keep must turn down before it touches the disk.
struct RefusedCase {
    const char* label;
    Entry entry;
    const char* message;
};

class KeepRefuses : public TestWithParam<RefusedCase>, public Scratch {};

// The book is opened with false, which makes no file, so a file found afterwards could only have
// come from the refused Keep. A bad entry must therefore be noticed before the book is created.
TEST_P(KeepRefuses, AndMakesNoFile) {
    Book book = OpenBook(File(), clock, false);
    const auto kept = book.Keep(GetParam().entry, {true, true});
    ASSERT_FALSE(kept);
    // Compares kind and message together, so a change to the wording breaks this test as well.
    EXPECT_EQ(kept.error(), (BookError{BookError::Kind::Failed, GetParam().message}));
    EXPECT_FALSE(fs::exists(File()));
}

// A name of whitespace alone is tidied to nothing and so counts as empty; vertical tab and form
// feed are whitespace too. 2023 is not a leap year, so it has no 29 February.
INSTANTIATE_TEST_SUITE_P(
    Book, KeepRefuses,
    Values(RefusedCase{"EmptyName", {"", "Jo", May1990, ""}, "The name is empty."},
           RefusedCase{"OnlyWhitespace", {" \t\r\n\v\f", "", May1990, ""}, "The name is empty."},
           RefusedCase{"NoSuchDay",
                       {"John Smith", "", Date{2023, 2, 29}, ""},
                       "The birth date is not a day of the calendar."}),
    [](const auto& info) { return std::string(info.param.label); });

class BookTest : public ::testing::Test, public Scratch {};

// Expects an order by key, not by the spelling shown. The three people with the key ANN tie on the
// name, so the date decides: no date first, then 1985, then 1990. After them come ANN LEE (space),
// ANN-MARIE (hyphen) and ANNA (letter). ZOE precedes ZOË because E is 0x45 and Ë begins with 0xC3.
TEST_F(BookTest, AllIsInTheBytesOfTheCapitalsThenTheDate) {
    Book book = OpenBook(File(), clock);
    // Kept in an order of their own; the capitals compare byte for byte, so a space (0x20)
    // comes before a hyphen (0x2D), a letter, and any character outside ASCII (from 0xC3).
    const std::vector<Entry> kept = {
        {"Émile", "", std::nullopt, ""},     {"zoë", "", std::nullopt, ""},
        {"Ann", "", Date{1990, 1, 1}, ""},   {"anna", "", std::nullopt, ""},
        {"Ann-Marie", "", std::nullopt, ""}, {"Zoe", "", std::nullopt, ""},
        {"ann lee", "", std::nullopt, ""},   {"Ann", "", std::nullopt, ""},
        {"ANN", "", Date{1985, 12, 31}, ""}, {"Bob", "", Date{984, 2, 9}, ""},
    };
    for (const Entry& entry : kept) {
        // No two of these entries share both key and date, so each call adds a person and the
        // empty set of changes has no effect.
        ASSERT_TRUE(book.Keep(entry, {}));
    }
    EXPECT_EQ(
        NamesOf(book.All().value()),
        (std::vector<std::string>{"Ann", "ANN 1985-12-31", "Ann 1990-01-01", "ann lee", "Ann-Marie",
                                  "anna", "Bob 0984-02-09", "Zoe", "zoë", "Émile"}));
}

// A file whose index of keys and table of people disagree (SQLite itself reads it without a
// word): everyone cannot be read in order, so All() refuses the file rather than leave anyone
// out or put them in the wrong place.
struct DisagreeingCase {
    const char* label;
    // Changes the book behind its index, whose people are Ann (1), Bob (2) and Cy (3).
    const char* change;
};

class AllRefuses : public TestWithParam<DisagreeingCase>, public Scratch {};

// Detaches the index from the schema, changes the table, then attaches the old index again. Each
// stage has its own block so that one connection closes before the next opens: SQLite holds the
// schema it has read in memory, and a new connection is what makes it read the edited one.
TEST_P(AllRefuses, AFileWhoseIndexDisagrees) {
    {
        Book book = OpenBook(File(), clock);
        for (const char* name : {"Ann", "Bob", "Cy"}) {
            ASSERT_TRUE(book.Keep({name, "", std::nullopt, ""}, {}));
        }
    }
    std::string index, root;
    {
        // SQLite keeps the index up to date only while the schema names it.
        RawFile raw(File());
        // Name and root page are saved because they are all that is needed to attach the same
        // index pages again later.
        index = raw.Query("SELECT name FROM sqlite_schema WHERE type = 'index'");
        root = raw.Query("SELECT rootpage FROM sqlite_schema WHERE type = 'index'");
        // SQLite refuses ordinary writes to its schema table unless this is on. It belongs to the
        // connection, so the next block has to set it again.
        raw.Exec("PRAGMA writable_schema = ON");
        // The constraint must go from the table's SQL too, as it is what calls for an automatic
        // index. CHECK (1) holds for every row and keeps the statement well formed, and it is a
        // text the later replace can find again.
        raw.Exec(
            "UPDATE sqlite_schema SET sql = replace(sql, 'UNIQUE (name_key, born)', "
            "'CHECK (1)') WHERE name = 'people'");
        // Removes just the schema row. DROP INDEX would free the pages, and there would be nothing
        // left to attach. All index rows go but one is put back, so the test relies on the table
        // having a single index.
        raw.Exec("DELETE FROM sqlite_schema WHERE type = 'index'");
    }
    {
        RawFile raw(File());
        raw.Exec(GetParam().change);
        raw.Exec("PRAGMA writable_schema = ON");
        raw.Exec(
            "UPDATE sqlite_schema SET sql = replace(sql, 'CHECK (1)', "
            "'UNIQUE (name_key, born)') WHERE name = 'people'");
        // The values are type, name, table, root page and SQL. The SQL is NULL because SQLite
        // makes this index itself for the UNIQUE constraint. The root page is pasted in as a bare
        // number, without quotes.
        raw.Exec("INSERT INTO sqlite_schema VALUES ('index', '" + index + "', 'people', " + root +
                 ", NULL)");
    }
    // Opening succeeds and the refusal comes from All(), so the disagreement is found while people
    // are read.
    Book book = OpenBook(File(), clock, false);
    const auto all = book.All();
    ASSERT_FALSE(all);
    EXPECT_EQ(all.error(),
              (BookError{BookError::Kind::NotABook,
                         InQuotes(File()) + " is not a book of people; it was left as it is."}));
}

INSTANTIATE_TEST_SUITE_P(
    Book, AllRefuses,
    Values(DisagreeingCase{"APersonTheIndexLacks",
                           "INSERT INTO people (name, name_key, added, changed) "
                           "VALUES ('Dee', 'DEE', '', '')"},
           DisagreeingCase{"TheLastIdInTheIndexAlone", "DELETE FROM people WHERE id = 3"},
           DisagreeingCase{"AnIdBetweenInTheIndexAlone", "DELETE FROM people WHERE id = 2"}),
    [](const auto& info) { return std::string(info.param.label); });

// A lookup that finds no one is a success holding an empty value, not an error. Find takes a
// PersonKey as it stands: "ANN LEE" finds her but "Ann Lee" does not, so callers holding a typed
// name must go through KeyOf. A key without a date matches only a person without one; it does not
// stand for any date.
TEST_F(BookTest, FindsByIdAndByKey) {
    Book book = OpenBook(File(), clock);
    const Entry ann{"Ann Lee", "Annie", Date{1971, 3, 4}, "a note"};
    const auto kept = book.Keep(ann, {});
    ASSERT_TRUE(kept);
    const Person expected{kept.value().id, ann, First, First};
    EXPECT_EQ(book.Find(kept.value().id).value(), expected);
    EXPECT_EQ(book.Find(PersonKey{"ANN LEE", Date{1971, 3, 4}}).value(), expected);
    EXPECT_EQ(book.Find(PersonKey{"ANN LEE", std::nullopt}).value(), std::nullopt);
    EXPECT_EQ(book.Find(PersonKey{"Ann Lee", Date{1971, 3, 4}}).value(), std::nullopt);
    EXPECT_EQ(book.Find(kept.value().id + 1).value(), std::nullopt);
}

struct UpdateCase {
    const char* label;
    Entry edit;  // of John Smith, 1 May 1990, beside Ann Lee without a date
    // The edit after tidying: runs of whitespace become one space and the ends are trimmed, but
    // capitals stay as typed.
    Entry held;
    const char* changed;
};

class Update : public TestWithParam<UpdateCase>, public Scratch {};

// Update finds the person by id and replaces all fields, with no list of changes as Keep has. The
// id and the added stamp must survive even when name and date, and so the key, change.
TEST_P(Update, ReplacesEverythingOfThePerson) {
    Book book = OpenBook(File(), clock);
    const std::int64_t john = book.Keep({"John Smith", "Johnny", May1990, "old"}, {}).value().id;
    ASSERT_TRUE(book.Keep({"Ann Lee", "", std::nullopt, ""}, {}));
    clock.now += 1000;
    const auto updated = book.Update(john, GetParam().edit);
    ASSERT_TRUE(updated) << updated.error().message;
    const Person expected{john, GetParam().held, First, GetParam().changed};
    EXPECT_EQ(updated.value(), expected);
    EXPECT_EQ(book.Find(john).value(), expected);
    // Finding the person under the new key shows that the stored key was rewritten along with the
    // name and date.
    EXPECT_EQ(book.Find(KeyOf(GetParam().held)).value(), expected);
    EXPECT_EQ(book.All().value().size(), 2u);
}

// NothingDifferent is judged after tidying: "John  Smith " becomes "John Smith", which equals what
// is held, so the changed stamp stays at First although the clock has moved.
INSTANTIATE_TEST_SUITE_P(
    Book, Update,
    Values(UpdateCase{"EverythingNew",
                      {"Jon Smyth", "Jon", Date{1991, 6, 2}, "new"},
                      {"Jon Smyth", "Jon", Date{1991, 6, 2}, "new"},
                      Second},
           UpdateCase{"DateTakenAway",
                      {"John Smith", "Johnny", std::nullopt, "old"},
                      {"John Smith", "Johnny", std::nullopt, "old"},
                      Second},
           // Unlike Keep, Update sets the name itself, even to another spelling of the same key.
           UpdateCase{"SameKeyOtherSpelling",
                      {" JOHN  SMITH", "", May1990, ""},
                      {"JOHN SMITH", "", May1990, ""},
                      Second},
           UpdateCase{"NothingDifferent",
                      {"John  Smith ", "Johnny", May1990, "old"},
                      {"John Smith", "Johnny", May1990, "old"},
                      First}),
    [](const auto& info) { return std::string(info.param.label); });

struct UpdateRefusedCase {
    const char* label;
    // When true, the edit is sent to an id that no one has; otherwise it goes to John Smith.
    bool unknownId;
    Entry edit;
    BookError::Kind kind;
    const char* message;  // "%s" for the file's path
};

class UpdateRefuses : public TestWithParam<UpdateRefusedCase>, public Scratch {};

// Compares the whole book before and after, stamps included, so a refused edit may not leave even
// part of itself behind.
TEST_P(UpdateRefuses, AndChangesNothing) {
    const UpdateRefusedCase& c = GetParam();
    Book book = OpenBook(File(), clock);
    const std::int64_t john = book.Keep({"John Smith", "", May1990, ""}, {}).value().id;
    ASSERT_TRUE(book.Keep({"Ann Lee", "", std::nullopt, ""}, {}));
    const auto before = book.All().value();
    // John is the first person in a new book and has id 1, so this gives the 101 written out in
    // the expected message.
    const std::int64_t id = c.unknownId ? john + 100 : john;
    const auto updated = book.Update(id, c.edit);
    ASSERT_FALSE(updated);
    std::string message = c.message;
    // The folder differs from run to run, so the path can only be put into the expected message
    // here. Messages without the mark are left as they are.
    if (const auto at = message.find("%s"); at != std::string::npos) {
        message.replace(at, 2, File().string());
    }
    EXPECT_EQ(updated.error(), (BookError{c.kind, message}));
    EXPECT_EQ(book.All().value(), before);
}

// "ann  LEE" without a date tidies to the key of Ann Lee, who is another person, so John may not
// take it. The edit of the unknown id is a valid one, which leaves the id as the sole reason to
// refuse.
INSTANTIATE_TEST_SUITE_P(
    Book, UpdateRefuses,
    Values(UpdateRefusedCase{"AnotherPersonsKey",
                             false,
                             {"ann  LEE", "", std::nullopt, "note"},
                             BookError::Kind::AlreadyKept,
                             "That name and birth date are in the book already."},
           UpdateRefusedCase{"UnknownId",
                             true,
                             {"Jon Smyth", "", std::nullopt, ""},
                             BookError::Kind::NoSuchPerson,
                             "'%s' holds no person numbered 101."},
           UpdateRefusedCase{"EmptyName",
                             false,
                             {"  ", "Jo", May1990, ""},
                             BookError::Kind::Failed,
                             "The name is empty."}),
    [](const auto& info) { return std::string(info.param.label); });

// Remove hands back whole people and Restore takes them as they are, with ids and both stamps, so
// an undo needs nothing but the result of Remove.
TEST_F(BookTest, RemovedPeopleComeBackAsTheyWere) {
    Book book = OpenBook(File(), clock);
    std::vector<std::int64_t> ids;
    for (const char* name : {"Ann Lee", "Bob Ray", "Cy Young"}) {
        ids.push_back(book.Keep({name, "", May1990, name}, {}).value().id);
        // Spreads the stamps out, so that people restored with the current time instead of their
        // own would not compare equal below.
        clock.now += 60;
    }
    clock.now += 1000;
    // Gives Ann a changed stamp later than her added one, so that mixing up the two would show.
    ASSERT_TRUE(book.Keep({"Ann Lee", "Annie", May1990, ""}, {.inUse = true}));  // changed later
    const auto before = book.All().value();
    ASSERT_EQ(before.size(), 3u);

    const std::int64_t taken[] = {ids[2], ids[0], ids[2]};  // named twice, taken once
    const auto removed = book.Remove(taken);
    ASSERT_TRUE(removed) << removed.error().message;
    // The people come back in the order the ids were given, Cy and then Ann, not in the order of
    // the book.
    EXPECT_EQ(removed.value(), (std::vector<Person>{before[2], before[0]}));
    EXPECT_EQ(book.All().value(), (std::vector<Person>{before[1]}));

    ASSERT_TRUE(book.Restore(removed.value()));
    EXPECT_EQ(book.All().value(), before);

    // An id taken out is never given again, so an undo finds it free.
    ASSERT_TRUE(book.Remove(std::vector<std::int64_t>{ids[2]}));
    const auto newcomer = book.Keep({"Dee Dee", "", std::nullopt, ""}, {});
    EXPECT_GT(newcomer.value().id, ids[2]);
    EXPECT_TRUE(book.Restore(std::vector<Person>{before[2]}));
}

// Ann's id comes before the unknown ones and Bob's after, and both people must stay. Of the two
// unknown ids, the error names the first in the order given, bob + 7.
TEST_F(BookTest, RemoveIsAllOrNone) {
    Book book = OpenBook(File(), clock);
    const std::int64_t ann = book.Keep({"Ann Lee", "", std::nullopt, ""}, {}).value().id;
    const std::int64_t bob = book.Keep({"Bob Ray", "", std::nullopt, ""}, {}).value().id;
    const auto before = book.All().value();
    const std::int64_t ids[] = {ann, bob + 7, bob + 8, bob};
    const auto removed = book.Remove(ids);
    ASSERT_FALSE(removed);
    EXPECT_EQ(removed.error(), (BookError{BookError::Kind::NoSuchPerson,
                                          InQuotes(File()) + " holds no person numbered " +
                                              std::to_string(bob + 7) + "."}));
    EXPECT_EQ(book.All().value(), before);
}

// Restore can be refused for two separate reasons, a key in use or an id in use, and either one
// stops the whole call.
TEST_F(BookTest, RestoreIsAllOrNone) {
    Book book = OpenBook(File(), clock);
    ASSERT_TRUE(book.Keep({"Ann Lee", "", std::nullopt, ""}, {}));
    ASSERT_TRUE(book.Keep({"Bob Ray", "", std::nullopt, ""}, {}));
    // Ids in a new book start at 1, so these are Ann and Bob.
    const auto removed = book.Remove(std::vector<std::int64_t>{1, 2});
    ASSERT_TRUE(removed);

    // Bob Ray is in the book again under a new id: neither comes back.
    ASSERT_TRUE(book.Keep({"BOB RAY", "", std::nullopt, ""}, {}));
    const auto before = book.All().value();
    // Ann comes first in the list and nothing stands in her way, yet she must not be back after
    // Bob's key is refused.
    const auto again = book.Restore(removed.value());
    ASSERT_FALSE(again);
    EXPECT_EQ(again.error(), (BookError{BookError::Kind::AlreadyKept,
                                        "That name and birth date are in the book already."}));
    EXPECT_EQ(book.All().value(), before);

    // Ann Lee's id is someone else's: she does not come back either.
    Person elsewhere = removed.value()[0];
    // The newer BOB RAY is the only person left, so this borrows his id while Ann's own name and
    // date are still free. That leaves the id as the one possible clash.
    elsewhere.id = before[0].id;
    const auto taken = book.Restore(std::vector<Person>{elsewhere});
    ASSERT_FALSE(taken);
    EXPECT_EQ(taken.error().kind, BookError::Kind::AlreadyKept);
    EXPECT_EQ(book.All().value(), before);
}

// The clock moves once, before the import, so First marks what the import left alone and Second
// what it touched. Rows 5 and 9 are added, 2 and 6 updated and 3 unchanged. Row 6 meets the person
// row 5 has just made, so rows take effect in order and later ones see earlier ones.
TEST_F(BookTest, ImportKeepsEachRowAsKeepWithTheNameInUseAndTheNote) {
    Book book = OpenBook(File(), clock);
    ASSERT_TRUE(book.Keep({"Ann Lee", "Annie", std::nullopt, "old"}, {}));
    ASSERT_TRUE(book.Keep({"Bob Ray", "Bob", May1990, "same"}, {}));
    clock.now += 1000;
    // The leading number is the row's line in its source. It need not be consecutive and does not
    // affect what is kept.
    const std::vector<ImportRow> rows = {
        {2, {"ANN LEE", "Ann", std::nullopt, "old"}},   // the name in use changes
        {3, {"bob ray", "Bob", May1990, "same"}},       // nothing changes
        {5, {"Cy Young", "", std::nullopt, "first"}},   // new
        {6, {" cy  young", "", std::nullopt, "then"}},  // the row before, and its note again
        {9, {"Bob Ray", "", std::nullopt, ""}},         // no date: someone else
    };
    const auto counts = book.Import(rows);
    ASSERT_TRUE(counts) << counts.error().message;
    EXPECT_EQ(counts.value(), (ImportCounts{.added = 2, .updated = 2, .unchanged = 1}));
    const auto all = book.All().value();
    // Two people were there and two were added. The updates, one of them to a person new in this
    // import, make no further entries.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].entry, (Entry{"Ann Lee", "Ann", std::nullopt, "old"}));
    EXPECT_EQ(all[0].changed, Second);
    EXPECT_EQ(all[1].entry, (Entry{"Bob Ray", "", std::nullopt, ""}));
    EXPECT_EQ(all[2].entry, (Entry{"Bob Ray", "Bob", May1990, "same"}));
    EXPECT_EQ(all[2].changed, First);
    EXPECT_EQ(all[3].entry, (Entry{"Cy Young", "", std::nullopt, "then"}));
    EXPECT_EQ(all[3].added, Second);
}

struct ImportRefusedCase {
    const char* label;
    ImportRow bad;  // after two good rows
    const char* message;
};

class ImportRefuses : public TestWithParam<ImportRefusedCase>, public Scratch {};

// The good rows would update Ann and add Bob, so both kinds of change must be undone or held back
// when the third row fails.
TEST_P(ImportRefuses, AndKeepsNoneOfIt) {
    Book book = OpenBook(File(), clock);
    ASSERT_TRUE(book.Keep({"Ann Lee", "Annie", std::nullopt, "old"}, {}));
    const auto before = book.All().value();
    const std::vector<ImportRow> rows = {{1, {"Ann Lee", "Ann", std::nullopt, "new"}},
                                         {2, {"Bob Ray", "", std::nullopt, ""}},
                                         GetParam().bad};
    const auto counts = book.Import(rows);
    ASSERT_FALSE(counts);
    EXPECT_EQ(counts.error(), (BookError{BookError::Kind::Failed, GetParam().message}));
    EXPECT_EQ(book.All().value(), before);
}

// The messages give the row's own line number, 7 or 12, not its place as third in the list. 1900
// divides by 100 but not by 400, so it is no leap year and has no 29 February.
INSTANTIATE_TEST_SUITE_P(Book, ImportRefuses,
                         Values(ImportRefusedCase{"EmptyName",
                                                  {7, {" \t", "Jo", May1990, ""}},
                                                  "The name on line 7 is empty."},
                                ImportRefusedCase{
                                    "NoSuchDay",
                                    {12, {"Cy Young", "", Date{1900, 2, 29}, ""}},
                                    "The birth date on line 12 is not a day of the calendar."}),
                         [](const auto& info) { return std::string(info.param.label); });

// Each check answers for the time since the one before and then starts afresh, so asking twice in
// a row gives true and then false. The clock stands still throughout, so changes have to be
// noticed without any help from the stamps.
TEST_F(BookTest, NoticesChangesOfItsOwnAndOfOthers) {
    Book book = OpenBook(File(), clock);
    Book other = OpenBook(File(), clock);
    const auto changed = [&book] { return book.ChangedSinceLastCheck().value(); };
    EXPECT_TRUE(changed());  // the first time
    EXPECT_FALSE(changed());
    ASSERT_TRUE(book.Keep({"Ann Lee", "", std::nullopt, ""}, {}));
    EXPECT_TRUE(changed());
    EXPECT_FALSE(changed());
    // Both fields are named but equal what is held, so nothing counts as changed and the next
    // check stays false.
    ASSERT_EQ(book.Keep({"Ann Lee", "", std::nullopt, ""}, {true, true}).value().outcome,
              KeepOutcome::Unchanged);
    EXPECT_FALSE(changed());
    ASSERT_TRUE(other.Keep({"Bob Ray", "", std::nullopt, ""}, {}));
    EXPECT_TRUE(changed());
    EXPECT_FALSE(changed());
    // Id 1 is Ann, whom the first book added. Taking someone out counts as a change just as adding
    // does.
    ASSERT_TRUE(other.Remove(std::vector<std::int64_t>{1}));
    EXPECT_TRUE(changed());
    ASSERT_TRUE(other.All());  // reading is no change
    EXPECT_FALSE(changed());
}

// Both checks share one memory of what has been seen: whichever is called first uses up the news
// for the other. A caller that needs both answers must therefore ask for changes elsewhere first,
// since the general check does not say whose change it was.
TEST_F(BookTest, NoticesChangesOfOthersAloneWhenAsked) {
    Book book = OpenBook(File(), clock);
    Book other = OpenBook(File(), clock);
    const auto elsewhere = [&book] { return book.ChangedElsewhereSinceLastCheck().value(); };
    const auto changed = [&book] { return book.ChangedSinceLastCheck().value(); };
    EXPECT_TRUE(elsewhere());  // the first time
    EXPECT_FALSE(elsewhere());
    // Its own change is not another's, and is taken as seen by either check.
    ASSERT_TRUE(book.Keep({"Ann Lee", "", std::nullopt, ""}, {}));
    // Answers false and still marks the book's own change as seen, which is why the general check
    // on the next line is false too.
    EXPECT_FALSE(elsewhere());
    EXPECT_FALSE(changed());
    ASSERT_TRUE(other.Keep({"Bob Ray", "", std::nullopt, ""}, {}));
    EXPECT_TRUE(elsewhere());
    EXPECT_FALSE(changed());
    // Another's change seen by the other check is seen.
    ASSERT_TRUE(other.Keep({"Cy Young", "", std::nullopt, ""}, {}));
    EXPECT_TRUE(changed());
    EXPECT_FALSE(elsewhere());
    // Its own and another's together: another's is told.
    ASSERT_TRUE(book.Remove(std::vector<std::int64_t>{1}));
    ASSERT_TRUE(other.Remove(std::vector<std::int64_t>{2}));
    EXPECT_TRUE(elsewhere());
    EXPECT_FALSE(changed());
}

// With no file, reading finds an empty book, and a call naming a person fails with NoSuchPerson as
// it would in a book that lacks them. Removing or importing nothing succeeds. None of this may
// create even the first missing folder.
TEST_F(BookTest, WithoutAFileTheBookIsEmptyUntilTheFirstChange) {
    const fs::path path = folder / "not" / "yet" / "people.sqlite";
    auto opened = Book::Open(path, false, clock.clock());
    ASSERT_TRUE(opened) << opened.error().message;
    Book book = std::move(opened).value();
    EXPECT_EQ(book.Path(), path);
    EXPECT_TRUE(book.All().value().empty());
    EXPECT_EQ(book.Find(1).value(), std::nullopt);
    EXPECT_EQ(book.Find(PersonKey{"ANN", std::nullopt}).value(), std::nullopt);
    EXPECT_EQ(book.Update(1, {"Ann", "", std::nullopt, ""}).error().kind,
              BookError::Kind::NoSuchPerson);
    EXPECT_EQ(book.Remove(std::vector<std::int64_t>{1}).error().kind,
              BookError::Kind::NoSuchPerson);
    EXPECT_TRUE(book.Remove({}).value().empty());
    EXPECT_EQ(book.Import({}).value(), ImportCounts{});
    // The first check is true even though there is no file, so a caller can rely on it for its
    // first load.
    EXPECT_TRUE(book.ChangedSinceLastCheck().value());
    EXPECT_FALSE(book.ChangedSinceLastCheck().value());
    EXPECT_FALSE(fs::exists(folder / "not"));

    // Another Orvane makes the book: this one reads it from then on.
    Book maker = OpenBook(path, clock);
    ASSERT_TRUE(maker.Keep({"Ann Lee", "", std::nullopt, ""}, {}));
    // The file's coming into being counts as a change, and the Book opened before it existed picks
    // it up without being opened again.
    EXPECT_TRUE(book.ChangedSinceLastCheck().value());
    EXPECT_EQ(NamesOf(book.All().value()), std::vector<std::string>{"Ann Lee"});
}

// Each way of making the book's file from a book without one.
struct FirstChangeCase {
    const char* label;
    // Performs the change and tells whether it succeeded, so that one test body can serve calls
    // with different arguments and results.
    std::function<bool(Book&)> change;
};

class FirstChange : public TestWithParam<FirstChangeCase>, public Scratch {};

// Two folders and the file are missing at the start, and the first change has to make all three.
TEST_P(FirstChange, MakesTheBook) {
    const fs::path path = folder / "a" / "b" / "people.sqlite";
    Book book = OpenBook(path, clock, false);
    ASSERT_TRUE(GetParam().change(book));
    // Reads through a second Book, so the person must have reached the file and not just the first
    // object.
    EXPECT_EQ(NamesOf(OpenBook(path, clock, false).All().value()),
              std::vector<std::string>{"Ann Lee"});
#ifndef _WIN32
    // Only the owner may enter the folders or read and write the file. Each folder made on the way
    // is checked, not just the innermost. Windows has no such modes, so the check is left out
    // there.
    EXPECT_EQ(ModeOf(folder / "a"), 0700);
    EXPECT_EQ(ModeOf(folder / "a" / "b"), 0700);
    EXPECT_EQ(ModeOf(path), 0600);
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Book, FirstChange,
    Values(FirstChangeCase{"Keep",
                           [](Book& book) {
                               return book.Keep({"Ann Lee", "", std::nullopt, ""}, {}).ok();
                           }},
           FirstChangeCase{"Import",
                           [](Book& book) {
                               const ImportRow rows[] = {{1, {"Ann Lee", "", std::nullopt, ""}}};
                               return book.Import(rows).ok();
                           }},
           FirstChangeCase{"Restore",
                           [](Book& book) {
                               const Person people[] = {{7,
                                                         {"Ann Lee", "", std::nullopt, ""},
                                                         "2020-01-01T00:00:00Z",
                                                         "2021-01-01T00:00:00Z"}};
                               // Find is reached only if Restore succeeded. The stamp differs from
                               // the still clock's, so it shows that Restore kept the given one,
                               // and finding id 7 in a new book shows that the id was kept too.
                               return book.Restore(people).ok() &&
                                      book.Find(7).value()->changed == "2021-01-01T00:00:00Z";
                           }}),
    [](const auto& info) { return std::string(info.param.label); });

// People kept by each writer. The totals are written 2u * Each to give an unsigned 1000, which
// compares with size() without mixing signs.
constexpr int Each = 500;

// Two open books alternate on one thread, so neither may hold on to the file between calls or the
// other's next write would fail. The names begin with One or Two and never share a key; a lost
// write would therefore show as a total below 1000.
TEST_F(BookTest, TwoBooksOnOneFileWriteInTurns) {
    Book one = OpenBook(File(), clock);
    Book two = OpenBook(File(), clock);
    for (int i = 0; i < Each; ++i) {
        ASSERT_TRUE(one.Keep({"One " + std::to_string(i), "", std::nullopt, ""}, {}));
        ASSERT_TRUE(two.Keep({"Two " + std::to_string(i), "", std::nullopt, ""}, {}));
    }
    EXPECT_EQ(one.All().value().size(), 2u * Each);
    EXPECT_EQ(two.All().value().size(), 2u * Each);
}

TEST_F(BookTest, TwoThreadsWriteAtOnce) {
    // Both open the book at once too: one of them makes it, the other finds it being made.
    std::vector<std::string> errors[2];
    // Each thread opens a Book of its own instead of sharing one, and writes only to its own list
    // of errors, so the lists need no lock. Failures are collected as text and compared on the
    // main thread. The captures are references, which stay valid because both threads are joined
    // before the test ends.
    const auto writer = [&](int which) {
        auto opened = Book::Open(File(), true, clock.clock());
        if (!opened) {
            errors[which].push_back(opened.error().message);
            return;
        }
        Book book = std::move(opened).value();
        for (int i = 0; i < Each; ++i) {
            const Entry entry{std::to_string(which) + " " + std::to_string(i), "", std::nullopt,
                              ""};
            // Goes on after a failure, so the list shows every write that was refused and not just
            // the first.
            if (const auto kept = book.Keep(entry, {}); !kept) {
                errors[which].push_back(kept.error().message);
            }
        }
    };
    std::thread first(writer, 0), second(writer, 1);
    // Both joins must come before the lists are read, or the main thread would race with the
    // writers.
    first.join();
    second.join();
    // Comparing with an empty list, rather than asking whether it is empty, makes a failing test
    // print the messages.
    EXPECT_EQ(errors[0], std::vector<std::string>{});
    EXPECT_EQ(errors[1], std::vector<std::string>{});
    // Counts through a newly opened book. The names start with 0 or 1, so the two sets do not
    // overlap and all 1000 people must be there.
    EXPECT_EQ(OpenBook(File(), clock).All().value().size(), 2u * Each);
}

}  // namespace
}  // namespace orvane::book
