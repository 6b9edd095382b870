/*
 * Carries out the work of a book on one SQLite connection: finding, keeping, changing, removing,
 * restoring and importing people, and telling whether anything changed. Calls that need the file
 * first ask Ready whether one backs the book; to the reading calls, no file means a book with
 * nobody in it. Writers pass entries through Tidied, work in a single transaction and commit last,
 * so a failure part way commits nothing. Keep and Import share KeepOne, lookups and removal share
 * FindOne. The prepared statements in `open` are reused from call to call, so each run holds a
 * StatementUse for as long as it needs the statement.
 */
#include "orvane/book/book.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <unordered_set>
#include <utility>

#include "book_connection.h"
#include "book_errors.h"

namespace fs = std::filesystem;

namespace orvane::book {

namespace {

// PersonAt reads these columns by position (id is 0, born is 3, changed is 6), so a change to the
// order here needs the same change there.
#define PERSON_COLUMNS "id, name, in_use, born, note, added, changed"

// Keep's one statement for every row of an import: an insert, or, for a key in the book, only
// what the caller asked set (?7 the name in use, ?8 the note), and no write at all when that
// changes nothing, so that an unchanged person keeps their `changed`.
constexpr char UpsertSql[] = R"(
INSERT INTO people (name, name_key, in_use, born, note, added, changed)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?6)
ON CONFLICT (name_key, born) DO UPDATE SET
    in_use = CASE WHEN ?7 THEN excluded.in_use ELSE in_use END,
    note = CASE WHEN ?8 THEN excluded.note ELSE note END,
    changed = excluded.changed
WHERE (?7 AND in_use IS NOT excluded.in_use) OR (?8 AND note IS NOT excluded.note))";

// Gives the form of an entry that may be written, or the reason it may not. The check for an empty
// name comes after the tidying, so a name of spaces alone is refused too. The note passes through
// untouched. `line` only serves the error's wording: Import gives the row's line, the other
// callers have none.
Result<Entry, BookError> Tidied(const Entry& entry, std::optional<std::size_t> line) {
    Entry tidy{TidyName(entry.name), TidyName(entry.inUse), entry.born, entry.note};
    if (tidy.name.empty()) {
        return EmptyNameError(line);
    }
    // A Date can hold a day that no calendar has, such as 30 February, so having a value is not
    // enough.
    if (tidy.born && !DateExists(*tidy.born)) {
        return NoSuchDateError(line);
    }
    return tidy;
}

}  // namespace

// Stops at the first statement that fails and hands back SQLite's own code, with the later
// statements left unprepared. The numbers after the question marks are the positions that the Bind
// calls below use, so the SQL and those calls have to change together.
int PrepareStatements(Handles& handles) {
    const std::pair<Statement*, const char*> statements[] = {
        {&handles.upsert, UpsertSql},
        {&handles.idOfKey, "SELECT id FROM people WHERE name_key = ?1 AND born = ?2"},
        {&handles.byId, "SELECT " PERSON_COLUMNS " FROM people WHERE id = ?1"},
        {&handles.byKey, "SELECT " PERSON_COLUMNS " FROM people WHERE name_key = ?1 AND born = ?2"},
        // All(): the order from the index of keys alone, the people from the table in the order
        // of their ids.
        {&handles.order, "SELECT id FROM people ORDER BY name_key, born, id"},
        {&handles.everyone, "SELECT " PERSON_COLUMNS " FROM people ORDER BY id"},
        {&handles.update,
         "UPDATE people SET name = ?2, name_key = ?3, in_use = ?4, born = ?5, note = ?6, "
         "changed = ?7 WHERE id = ?1"},
        {&handles.remove, "DELETE FROM people WHERE id = ?1 RETURNING " PERSON_COLUMNS},
        {&handles.restore,
         "INSERT INTO people (id, name, name_key, in_use, born, note, added, changed) "
         "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"},
        {&handles.dataVersion, "PRAGMA data_version"},
    };
    for (const auto& [statement, sql] : statements) {
        if (const int code = statement->Prepare(handles.db.get(), sql); code != SQLITE_OK) {
            return code;
        }
    }
    return SQLITE_OK;
}

namespace {

// Copies the current row into a Person, so the result outlives the statement's next step. The row
// must come from a statement that selects PERSON_COLUMNS.
Result<Person, BookError> PersonAt(const fs::path& path, const Statement& row) {
    Person person{row.Int(0),
                  {row.Text(1), row.Text(2), std::nullopt, row.Text(4)},
                  row.Text(5),
                  row.Text(6)};
    // Empty text stands for no birth date, as DateText writes it. Other text that does not parse
    // as a date was not written by this code, so the whole file is answered as not being a book.
    if (const std::string born = row.Text(3); !born.empty()) {
        person.entry.born = ParseDate(born);
        if (!person.entry.born) {
            return NotABookError(path);
        }
    }
    return person;
}

}  // namespace

// Inserts or updates one person by key and works out which of the two happened. On an update the
// id, `added` and the name's spelling stay as first kept: "ann lee" kept over "Ann Lee" finds the
// same capitals and leaves "Ann Lee". `tidy` must have been through Tidied, and the caller holds
// the transaction.
Result<KeepOutcome, BookError> Book::Connection::KeepOne(const fs::path& path, const Entry& tidy,
                                                         KeepChanges changes,
                                                         std::string_view stamp) {
    // Named locals, declared before `use`, so that the bound text is still there for as long as
    // the statement is in use.
    const std::string key = KeyOf(tidy).capitals;
    const std::string born = DateText(tidy.born);
    Statement& upsert = open->upsert;
    const StatementUse use(upsert);
    upsert.Bind(1, tidy.name);
    upsert.Bind(2, key);
    upsert.Bind(3, tidy.inUse);
    upsert.Bind(4, born);
    upsert.Bind(5, tidy.note);
    upsert.Bind(6, stamp);
    // The flags go in as 1 or 0 for the CASE and WHERE of the upsert. With inUse 1 and note 0, a
    // different note alone is no reason to write, and the old one stays.
    upsert.Bind(7, std::int64_t{changes.inUse});
    upsert.Bind(8, std::int64_t{changes.note});
    // An update leaves the last inserted rowid as it was; AUTOINCREMENT makes every insert's
    // rowid a new one.
    const sqlite3_int64 before = sqlite3_last_insert_rowid(db());
    if (const int code = upsert.Step(); code != SQLITE_DONE) {
        return ErrorOf(path, db(), code);
    }
    // When the upsert's WHERE turns the update down, the step still ends in SQLITE_DONE but with
    // no row changed. This has to be asked before the rowids are compared, since an unchanged
    // person leaves the rowid alone just as an update does.
    if (sqlite3_changes(db()) == 0) {
        return KeepOutcome::Unchanged;
    }
    // If `before` is 41, an insert makes it 42 and the answer is Added; still 41 means that a
    // person already there was rewritten.
    return sqlite3_last_insert_rowid(db()) != before ? KeepOutcome::Added : KeepOutcome::Updated;
}

// Runs a statement that yields at most one person; no row is an empty optional, not an error. The
// caller has bound the parameters and holds the StatementUse. The statement is left standing on
// its row, which is why Remove steps it once more.
Result<std::optional<Person>, BookError> Book::Connection::FindOne(const fs::path& path,
                                                                   Statement& statement) {
    const int code = statement.Step();
    if (code == SQLITE_DONE) {
        return std::optional<Person>();
    }
    if (code != SQLITE_ROW) {
        return ErrorOf(path, db(), code);
    }
    auto person = PersonAt(path, statement);
    if (!person) {
        return person.error();
    }
    return std::optional<Person>(std::move(person).value());
}

// Whole seconds since 1970, the unit that TimestampText takes.
std::int64_t Book::SystemClock() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

Book::Book(fs::path path, std::unique_ptr<Connection> connection)
    : path_(std::move(path)), connection_(std::move(connection)) {}
// The moves and the destructor are defined here because the unique_ptr needs the full Connection,
// which only book_connection.h gives. A Book that was moved from has no connection, and the calls
// below use it without asking, so it may only be assigned to or destroyed.
Book::Book(Book&&) noexcept = default;
Book& Book::operator=(Book&&) noexcept = default;
Book::~Book() = default;

Result<std::vector<Person>, BookError> Book::All() {
    const auto ready = connection_->Ready(path_, false);
    if (!ready) {
        return ready.error();
    }
    std::vector<Person> people;
    // No file yet: an empty list, and none is created by looking.
    if (!ready.value()) {
        return people;
    }
    // Walking the index of keys and fetching each person from the table by their id is a seek
    // a person (100,000 people: about 300 ms). Read apart, the index alone gives the order, the
    // table is read straight through, and each person is put in their place (about 100 ms);
    // both in one read, so that they read the same people.
    const ReadTransaction read(connection_->open->db);
    if (read.began() != SQLITE_OK) {
        return ErrorOf(path_, connection_->db(), read.began());
    }
    // If the keys give the ids 7, 3, 5, this holds (7,0), (3,1), (5,2) and sorts to (3,1), (5,2),
    // (7,0). The table then yields 3, 5, 7, and they land at places 1, 2 and 0, which is key order
    // again.
    std::vector<std::pair<std::int64_t, std::size_t>> places;  // each id and its place
    int code;
    {
        Statement& order = connection_->open->order;
        const StatementUse use(order);
        while ((code = order.Step()) == SQLITE_ROW) {
            places.emplace_back(order.Int(0), places.size());
        }
    }
    if (code != SQLITE_DONE) {
        return ErrorOf(path_, connection_->db(), code);
    }
    std::sort(places.begin(), places.end());
    // Every place has to exist beforehand, as the people arrive in the order of their ids and are
    // assigned by index.
    people.resize(places.size());
    Statement& everyone = connection_->open->everyone;
    const StatementUse use(everyone);
    std::size_t next = 0;  // the table gives the ids in the order of `places`
    while ((code = everyone.Step()) == SQLITE_ROW) {
        auto person = PersonAt(path_, everyone);
        if (!person) {
            return person.error();
        }
        // An index that lacks a person of the table, or holds one it has not.
        if (next == places.size() || places[next].first != person.value().id) {
            return NotABookError(path_);
        }
        people[places[next++].second] = std::move(person).value();
    }
    if (code != SQLITE_DONE) {
        return ErrorOf(path_, connection_->db(), code);
    }
    // The table ended before the index did: with the ids 3, 5, 7 in the index and 3, 5 in the
    // table, `next` stops at 2 of 3 and the last place would hold a blank person.
    if (next != places.size()) {
        return NotABookError(path_);
    }
    return people;
}

Result<std::optional<Person>, BookError> Book::Find(std::int64_t id) {
    const auto ready = connection_->Ready(path_, false);
    // Two cases leave here: Ready failed, which is passed on, or no file backs the book, which
    // means nobody is found.
    if (!ready || !ready.value()) {
        return ready ? Result<std::optional<Person>, BookError>(std::nullopt) : ready.error();
    }
    Statement& byId = connection_->open->byId;
    const StatementUse use(byId);
    byId.Bind(1, id);
    return connection_->FindOne(path_, byId);
}

// The capitals are compared exactly as given, without folding, so the key should come from KeyOf.
// No birth date matches only a person kept without one, not everyone of that name.
Result<std::optional<Person>, BookError> Book::Find(const PersonKey& key) {
    const auto ready = connection_->Ready(path_, false);
    if (!ready || !ready.value()) {
        return ready ? Result<std::optional<Person>, BookError>(std::nullopt) : ready.error();
    }
    const std::string born = DateText(key.born);
    Statement& byKey = connection_->open->byKey;
    const StatementUse use(byKey);
    byKey.Bind(1, key.capitals);
    byKey.Bind(2, born);
    return connection_->FindOne(path_, byKey);
}

// Compares the counters with those of the last check and remembers the new ones. From (4,10), a
// write of this connection gives (4,11) and the answer {true, false}; a commit elsewhere gives
// (5,10) and {true, true}. The first check has nothing to compare with and answers {true, true}.
// While no file backs the book, (-1,-1) stands in, so a file that appears counts as a change.
Result<std::pair<bool, bool>, BookError> Book::Connection::Check(const fs::path& path) {
    const auto ready = Ready(path, false);
    if (!ready) {
        return ready.error();
    }
    // data_version moves with every commit of another connection, total_changes with this one's.
    std::pair<std::int64_t, std::int64_t> now{-1, -1};
    if (ready.value()) {
        Statement& dataVersion = open->dataVersion;
        const StatementUse use(dataVersion);
        if (const int code = dataVersion.Step(); code != SQLITE_ROW) {
            return ErrorOf(path, db(), code);
        }
        now = {dataVersion.Int(0), sqlite3_total_changes(db())};
    }
    const std::pair<bool, bool> changed{seen != now, !seen || seen->first != now.first};
    // Reached only on success, so a failed check does not use up a change.
    seen = now;
    return changed;
}

// Shares `seen` with ChangedElsewhereSinceLastCheck: a change reported by either call is no longer
// new to the other. A caller that relies on one should not mix in the other.
Result<bool, BookError> Book::ChangedSinceLastCheck() {
    const auto changed = connection_->Check(path_);
    return changed ? Result<bool, BookError>(changed.value().first) : changed.error();
}

Result<bool, BookError> Book::ChangedElsewhereSinceLastCheck() {
    const auto changed = connection_->Check(path_);
    return changed ? Result<bool, BookError>(changed.value().second) : changed.error();
}

Result<Kept, BookError> Book::Keep(const Entry& entry, KeepChanges changes) {
    // Checked before Ready, which may create the file, so a refused entry does not bring an empty
    // book into being.
    const auto tidy = Tidied(entry, std::nullopt);
    if (!tidy) {
        return tidy.error();
    }
    if (const auto ready = connection_->Ready(path_, true); !ready) {
        return ready.error();
    }
    // The upsert and the lookup of the id share this transaction, so the id belongs to the person
    // just kept.
    Transaction transaction(connection_->open->db);
    if (transaction.began() != SQLITE_OK) {
        return ErrorOf(path_, connection_->db(), transaction.began());
    }
    const auto outcome =
        connection_->KeepOne(path_, tidy.value(), changes, TimestampText(connection_->clock()));
    if (!outcome) {
        return outcome.error();
    }
    // The last rowid is this person's only after an insert. After an update or no change it is
    // left from some earlier insert, so the id is looked up by key instead.
    Kept kept{sqlite3_last_insert_rowid(connection_->db()), outcome.value()};
    if (kept.outcome != KeepOutcome::Added) {
        const std::string key = KeyOf(tidy.value()).capitals;
        const std::string born = DateText(tidy.value().born);
        Statement& idOfKey = connection_->open->idOfKey;
        const StatementUse use(idOfKey);
        idOfKey.Bind(1, key);
        idOfKey.Bind(2, born);
        if (const int code = idOfKey.Step(); code != SQLITE_ROW) {
            // The upsert has just met this key, so finding no row is an inconsistency. SQLITE_DONE
            // is not an error code and would read oddly in a message, hence SQLITE_INTERNAL.
            return ErrorOf(path_, connection_->db(), code == SQLITE_DONE ? SQLITE_INTERNAL : code);
        }
        kept.id = idOfKey.Int(0);
    }
    if (const int code = transaction.Commit(); code != SQLITE_OK) {
        return ErrorOf(path_, connection_->db(), code);
    }
    return kept;
}

// Replaces the whole entry of one person, keeping the id and `added`. Unlike Keep it does not
// merge: a new name and birth date that belong to someone else break the unique key, and the
// step's failure goes to ErrorOf.
Result<Person, BookError> Book::Update(std::int64_t id, const Entry& entry) {
    const auto tidy = Tidied(entry, std::nullopt);
    if (!tidy) {
        return tidy.error();
    }
    const auto ready = connection_->Ready(path_, false);
    if (!ready) {
        return ready.error();
    }
    if (!ready.value()) {
        return NoSuchPersonError(path_, id);
    }
    Transaction transaction(connection_->open->db);
    if (transaction.began() != SQLITE_OK) {
        return ErrorOf(path_, connection_->db(), transaction.began());
    }
    Statement& byId = connection_->open->byId;
    std::optional<Person> person;
    {
        const StatementUse use(byId);
        byId.Bind(1, id);
        auto found = connection_->FindOne(path_, byId);
        if (!found) {
            return found.error();
        }
        person = std::move(found).value();
    }
    if (!person) {
        return NoSuchPersonError(path_, id);
    }
    // Compared after tidying, so an entry that differs only in spare spaces around the name counts
    // as the same.
    if (person->entry == tidy.value()) {
        return *person;  // nothing to write, and `changed` stays
    }
    person->entry = tidy.value();
    person->changed = TimestampText(connection_->clock());
    const std::string key = KeyOf(person->entry).capitals;
    const std::string born = DateText(person->entry.born);
    // The block ends the statement's use before the commit.
    Statement& update = connection_->open->update;
    {
        const StatementUse use(update);
        update.Bind(1, id);
        update.Bind(2, person->entry.name);
        update.Bind(3, key);
        update.Bind(4, person->entry.inUse);
        update.Bind(5, born);
        update.Bind(6, person->entry.note);
        update.Bind(7, person->changed);
        if (const int code = update.Step(); code != SQLITE_DONE) {
            return ErrorOf(path_, connection_->db(), code);
        }
    }
    if (const int code = transaction.Commit(); code != SQLITE_OK) {
        return ErrorOf(path_, connection_->db(), code);
    }
    return *person;
}

// All or nothing: one id that is not in the book fails the call before the commit. The people come
// back in the order their ids were first named, so 7, 3, 7 gives 7 and then 3, complete enough for
// Restore to put them back.
Result<std::vector<Person>, BookError> Book::Remove(std::span<const std::int64_t> ids) {
    std::vector<Person> removed;
    if (ids.empty()) {
        return removed;
    }
    const auto ready = connection_->Ready(path_, false);
    if (!ready) {
        return ready.error();
    }
    if (!ready.value()) {
        return NoSuchPersonError(path_, ids.front());
    }
    Transaction transaction(connection_->open->db);
    if (transaction.began() != SQLITE_OK) {
        return ErrorOf(path_, connection_->db(), transaction.began());
    }
    Statement& remove = connection_->open->remove;
    std::unordered_set<std::int64_t> taken;
    for (const std::int64_t id : ids) {
        if (!taken.insert(id).second) {
            continue;  // named twice: taken out once
        }
        const StatementUse use(remove);
        remove.Bind(1, id);
        auto person = connection_->FindOne(path_, remove);
        if (!person) {
            return person.error();
        }
        if (!person.value()) {
            return NoSuchPersonError(path_, id);
        }
        // RETURNING handed over the deleted row in the first step; this one runs the statement to
        // its end, which must come before the commit.
        if (const int code = remove.Step(); code != SQLITE_DONE) {
            return ErrorOf(path_, connection_->db(), code);
        }
        removed.push_back(*person.value());
    }
    if (const int code = transaction.Commit(); code != SQLITE_OK) {
        return ErrorOf(path_, connection_->db(), code);
    }
    return removed;
}

// Puts people back under their old ids and with their old times, so the clock is not read. It is a
// plain insert: an id or key that is taken again fails the whole call instead of updating anyone.
Result<std::monostate, BookError> Book::Restore(std::span<const Person> people) {
    if (people.empty()) {
        return std::monostate{};
    }
    if (const auto ready = connection_->Ready(path_, true); !ready) {
        return ready.error();
    }
    Transaction transaction(connection_->open->db);
    if (transaction.began() != SQLITE_OK) {
        return ErrorOf(path_, connection_->db(), transaction.began());
    }
    Statement& restore = connection_->open->restore;
    for (const Person& person : people) {
        const auto tidy = Tidied(person.entry, std::nullopt);
        if (!tidy) {
            return tidy.error();
        }
        // A Person does not carry its key, so it is worked out again from the entry.
        const std::string key = KeyOf(tidy.value()).capitals;
        const std::string born = DateText(tidy.value().born);
        const StatementUse use(restore);
        restore.Bind(1, person.id);
        restore.Bind(2, tidy.value().name);
        restore.Bind(3, key);
        restore.Bind(4, tidy.value().inUse);
        restore.Bind(5, born);
        restore.Bind(6, tidy.value().note);
        restore.Bind(7, person.added);
        restore.Bind(8, person.changed);
        if (const int code = restore.Step(); code != SQLITE_DONE) {
            return ErrorOf(path_, connection_->db(), code);
        }
    }
    if (const int code = transaction.Commit(); code != SQLITE_OK) {
        return ErrorOf(path_, connection_->db(), code);
    }
    return std::monostate{};
}

// Keeps every row or none: the first that is refused ends the import uncommitted, with its line in
// the error. Rows of the same key meet each other as well, so a new person listed twice alike
// counts as one added and one unchanged.
Result<ImportCounts, BookError> Book::Import(std::span<const ImportRow> rows) {
    ImportCounts counts;
    if (rows.empty()) {
        return counts;
    }
    if (const auto ready = connection_->Ready(path_, true); !ready) {
        return ready.error();
    }
    Transaction transaction(connection_->open->db);
    if (transaction.began() != SQLITE_OK) {
        return ErrorOf(path_, connection_->db(), transaction.began());
    }
    // Read once, so that all the people one import writes carry the same time.
    const std::string stamp = TimestampText(connection_->clock());
    for (const ImportRow& row : rows) {
        const auto tidy = Tidied(row.entry, row.line);
        if (!tidy) {
            return tidy.error();
        }
        // Both flags are set, so the file wins: an empty note or name in use in a row clears the
        // one in the book.
        const auto outcome = connection_->KeepOne(path_, tidy.value(), {true, true}, stamp);
        if (!outcome) {
            return outcome.error();
        }
        switch (outcome.value()) {
            case KeepOutcome::Added:
                ++counts.added;
                break;
            case KeepOutcome::Updated:
                ++counts.updated;
                break;
            case KeepOutcome::Unchanged:
                ++counts.unchanged;
                break;
        }
    }
    if (const int code = transaction.Commit(); code != SQLITE_OK) {
        return ErrorOf(path_, connection_->db(), code);
    }
    return counts;
}

}  // namespace orvane::book
