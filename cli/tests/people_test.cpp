// End-to-end runs of `orvane-cli people`: the book of people kept, listed, exported and imported
// through the program itself, each test with a book of its own in a temporary folder.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli_process.h"

#if defined(__linux__)
#include <signal.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using namespace orvane::cli::testing;

// Starts orvane-cli as a child process for each step and compares its exit status, standard output
// and standard error with what is expected. The People fixture gives a test a folder of its own,
// and its helpers pass the path of a book there as --book; books are mostly filled through the add
// and import commands themselves. Tests of failures take the bytes or the listing of a book before
// a command and compare them afterwards, to show that nothing changed. The tests that need mounts,
// signals or a changed environment are built on Linux only.
std::string ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The stream is a temporary, so it is closed and its bytes are in the file when the statement
// ends. Binary mode keeps CR and LF as given on every platform, and an older file of that name is
// replaced.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The times of `list --json` vary; their form is checked and they are set to T.
std::string WithoutTimes(const std::string& json) {
    // A time of any other form is not matched, stays in the text and makes the comparison fail.
    // The key is put back through $1, so "added" and "changed" stay apart.
    static const std::regex time(R"re("(added|changed)":"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ")re");
    return std::regex_replace(json, time, "\"$1\":\"T\"");
}

class People : public ::testing::Test {
protected:
    // The random number keeps runs at the same time out of each other's folders. Only the folder
    // is made: the book comes into being with the first command that writes to it.
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("orvane-people-test-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder_);
        book_ = folder_ / "people.sqlite";
    }
    void TearDown() override {
        // With an error code remove_all does not throw, so a folder that cannot be deleted does
        // not fail the test.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // `orvane-cli people COMMAND --book BOOK ARGS...`.
    static std::vector<std::string> Args(const std::string& command, const fs::path& book,
                                         const std::vector<std::string>& args) {
        // The test's own arguments come last, so they can include "--" followed by a name that
        // begins with a dash.
        std::vector<std::string> all = {"people", command, "--book", book.string()};
        all.insert(all.end(), args.begin(), args.end());
        return all;
    }
    CliRun Run(const std::string& command, const std::vector<std::string>& args = {},
               const std::string& input = "") const {
        return RunCli(Args(command, book_, args), input);
    }
    CliRun RunOn(const fs::path& book, const std::string& command,
                 const std::vector<std::string>& args = {}) const {
        return RunCli(Args(command, book, args));
    }
    // Adds a person; their id.
    std::string Add(const std::vector<std::string>& args) const {
        const CliRun run = Run("add", args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        // The id keeps its line end, as in "1\n"; callers compare it that way or cut it off.
        return run.out;
    }
    fs::path File(const std::string& name, const std::string& bytes) const {
        WriteBytes(folder_ / name, bytes);
        return folder_ / name;
    }

    fs::path folder_;
    fs::path book_;
};

TEST_F(People, AddThenListAsLinesAndAsJson) {
    // The name comes as two arguments and is kept as one, joined by a space. The note holds
    // quotes, a comma and a line break, which only the JSON form shows, escaped.
    EXPECT_EQ(Add({"--born", "2000-01-01", "--note", "Met in \"Oslo\",\n2019", "Ann", "Lee"}),
              "1\n");
    // The two spaces inside the name are kept as one.
    EXPECT_EQ(Add({"--in-use", "Zoe", "Zo\u00eb  Dvo\u0159\u00e1k"}), "2\n");
    const CliRun lines = Run("list");
    EXPECT_EQ(lines.status, 0);
    EXPECT_EQ(lines.err, "");
    // The tab is there only when a date follows it, so a person without one is the bare name.
    EXPECT_EQ(lines.out, "Ann Lee\t2000-01-01\nZo\u00eb Dvo\u0159\u00e1k\n");

    const CliRun json = Run("list", {"--json"});
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(WithoutTimes(json.out),
              R"({"id":1,"name":"Ann Lee","inUse":null,"born":"2000-01-01",)"
              R"("note":"Met in \"Oslo\",\n2019","added":"T","changed":"T"})"
              "\n"
              R"({"id":2,"name":"Zo)"
              "\u00eb Dvo\u0159\u00e1k"
              R"(","inUse":"Zoe","born":null,"note":"","added":"T","changed":"T"})"
              "\n");
}

TEST_F(People, AddingAgainUpdatesTheSamePerson) {
    // The name in capitals and the date make a person; what is given of them is set, the rest
    // and the name as first kept stay.
    const struct {
        std::vector<std::string> args;
        bool same;  // the first person's id
    } steps[] = {
        {{"--born", "1984-12-14", "--note", "first", "john", "smith"}, true},
        {{"--born", "1984-12-14", "--in-use", "Johnny", "JOHN  SMITH"}, true},
        {{"--born", "1984-12-14", "--note", "second", "John Smith"}, true},
        {{"John Smith"}, false},  // no date: someone else
    };
    // The loop below begins with this same step again, so an add repeated word for word is tried
    // as well.
    const std::string first = Add(steps[0].args);
    EXPECT_EQ(first, "1\n");
    std::string other;
    for (const auto& step : steps) {
        const std::string id = Add(step.args);
        EXPECT_EQ(id == first, step.same) << step.args.back();
        // After the loop this is the id of the last step, the person without a date.
        other = id;
    }
    // The line end is cut off so that the id fits into the JSON below. It is taken from the
    // output, as nothing here says that it has to be 2.
    const std::string otherId = other.substr(0, other.size() - 1);
    // "john smith" is the spelling of the first add, though two later ones spelled it differently.
    // "Johnny" comes from the second step and outlives the third, which gave only a note, and that
    // note replaced "first". The person without a date is listed first, as the capitals are equal.
    EXPECT_EQ(WithoutTimes(Run("list", {"--json"}).out),
              R"({"id":)" + otherId +
                  R"(,"name":"John Smith","inUse":null,"born":null,"note":"",)"
                  R"("added":"T","changed":"T"})"
                  "\n"
                  R"({"id":1,"name":"john smith","inUse":"Johnny","born":"1984-12-14",)"
                  R"("note":"second","added":"T","changed":"T"})"
                  "\n");
    EXPECT_EQ(Lines(Run("list").out).size(), 2u);
}

TEST_F(People, ListIsInTheOrderOfTheCapitalsThenTheDate) {
    // ANN LEE before ANNA (a space is below A), Z before É (0xC3) in byte order, and no date
    // before any date.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"Zo\u00eb"},
             {"\u00c9mile"},
             {"--born", "1990-01-01", "Ann Lee"},
             {"anna"},
             {"ann lee"},
             {"--born", "1980-05-05", "ANN LEE"},
         }) {
        // They are added out of order, so a list in the order of adding would fail.
        Add(args);
    }
    EXPECT_EQ(Run("list").out,
              "ann lee\n"
              "ANN LEE\t1980-05-05\n"
              "Ann Lee\t1990-01-01\n"
              "anna\n"
              "Zo\u00eb\n"
              "\u00c9mile\n");
}

TEST_F(People, SearchFindsAsTheWindowDoes) {
    Add({"--born", "2000-07-07", "Zo\u00eb Dvo\u0159\u00e1k"});
    Add({"--born", "1984-12-14", "--in-use", "Julia",
         "\u042e\u043b\u0438\u044f \u0429\u0443\u043a\u0438\u043d\u0430"});
    Add({"--born", "1984-01-01", "Ann Lee"});
    Add({"John Smith"});
    // The expected lines, to be joined in the order of the list: A, J, Z and then the Cyrillic
    // name, whose bytes begin at 0xD0 and so sort after all of A to Z.
    const std::string zoe = "Zo\u00eb Dvo\u0159\u00e1k\t2000-07-07\n";
    const std::string yuliya =
        "\u042e\u043b\u0438\u044f \u0429\u0443\u043a\u0438\u043d\u0430\t1984-12-14\n";
    const std::string ann = "Ann Lee\t1984-01-01\n";
    const std::string john = "John Smith\n";
    const struct {
        const char* why;
        std::string text, found;
    } cases[] = {
        {"accents folded", "zoe", zoe},
        {"the spelling in A to Z, where the capitals differ", "dvor", zoe},
        {"Cyrillic as typed", "\u0429\u0443\u043a", yuliya},
        {"Cyrillic by its spelling", "shchuk", yuliya},
        {"the name in use", "julia", yuliya},
        {"a birth year", "1984", ann + yuliya},
        {"a whole date", "1984-12-14", yuliya},
        {"spaces at the ends dropped", "  lee ", ann},
        {"empty: everyone", "", ann + john + zoe + yuliya},
        {"nobody", "nobody", ""},
    };
    for (const auto& c : cases) {
        // The search text is a single argument, even when it is empty or has spaces at its ends.
        const CliRun run = Run("list", {"--search", c.text});
        EXPECT_EQ(run.status, 0) << c.why;
        EXPECT_EQ(run.err, "") << c.why;
        EXPECT_EQ(run.out, c.found) << c.why;
    }
}

TEST_F(People, RemoveTakesAllOrNone) {
    Add({"Ann"});
    Add({"Bob"});
    Add({"Cy"});
    // Person 1 exists and 7 does not, so 1 must still be there after the refusal.
    const CliRun unknown = Run("remove", {"1", "7"});
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.out, "");
    EXPECT_TRUE(unknown.err.starts_with("orvane-cli: ")) << unknown.err;
    // The message has to name both the unknown id and the book that was searched.
    EXPECT_NE(unknown.err.find('7'), std::string::npos) << unknown.err;
    EXPECT_NE(unknown.err.find(book_.string()), std::string::npos) << unknown.err;
    EXPECT_EQ(Run("list").out, "Ann\nBob\nCy\n");

    // The ids need not be in ascending order.
    const CliRun removed = Run("remove", {"3", "1"});
    EXPECT_EQ(removed.status, 0);
    EXPECT_EQ(removed.err, "");
    EXPECT_EQ(Run("list").out, "Bob\n");
}

TEST_F(People, ABookThatIsNotThereIsEmptyAndNotMade) {
    // The folder is missing as well as the file, so the last check also catches a command that
    // made only the folder.
    const fs::path missing = folder_ / "not" / "there.sqlite";
    for (const auto& args : std::vector<std::vector<std::string>>{{}, {"--json"}}) {
        const CliRun run = RunOn(missing, "list", args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "");
    }
    EXPECT_EQ(RunOn(missing, "list", {"--search", "ann"}).out, "");
    // The header is written even when there is nobody to export.
    EXPECT_EQ(RunOn(missing, "export").out, "name,in_use,born,note\r\n");
    // Unlike listing and exporting, removing somebody from a missing book is a failure, since the
    // id is not found.
    EXPECT_EQ(RunOn(missing, "remove", {"1"}).status, 1);
    // Nothing but refused rows: no book is made for them.
    EXPECT_EQ(RunOn(missing, "import", {File("refused.csv", "name\n\"\"\n").string()}).status, 1);
    EXPECT_FALSE(fs::exists(folder_ / "not"));
}

TEST_F(People, ExportThenImportGivesTheSameBytes) {
    // This note needs quoting in CSV for three reasons: its line break, its quotes and its comma.
    // The CR LF within it has to come back unchanged.
    Add({"--born", "1984-12-14", "--in-use", "Julia", "--note", "line one\r\nline \"two\", end",
         "\u042e\u043b\u0438\u044f \u0429\u0443\u043a\u0438\u043d\u0430"});
    Add({"--note", "=HYPERLINK(\"x\")", "Ann Lee"});
    // A note that already begins with ' must not lose it on import, where the ' added in front of
    // other cells is taken off again.
    Add({"--note", "'quoted", "--in-use", "+1", "Bob"});
    // After "--" the name "-Dash" is not read as an option. The 29th of February is valid here, as
    // 2000 is divisible by 400.
    Add({"--born", "2000-02-29", "--", "-Dash"});
    for (const std::string format : {"csv", "json"}) {
        SCOPED_TRACE(format);
        std::vector<std::string> json;
        if (format == "json") {
            json.push_back("--json");
        }
        const fs::path first = folder_ / ("first." + format);
        std::vector<std::string> args = json;
        args.push_back(first.string());
        const CliRun exported = Run("export", args);
        ASSERT_EQ(exported.status, 0) << exported.err;
        EXPECT_EQ(exported.out, "");
        EXPECT_EQ(Run("export", json).out, ReadBytes(first));  // to standard output alike
#if !defined(_WIN32)
        // Mode 0600: nobody but the owner can read or write the exported file.
        EXPECT_EQ(fs::status(first).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
#endif
        // An empty second book is filled from the export and exported in turn. Equal bytes then
        // show that neither direction lost or changed anything.
        const fs::path other = folder_ / ("other-" + format + ".sqlite");
        const CliRun imported = RunOn(other, "import", {first.string()});
        EXPECT_EQ(imported.status, 0) << imported.err;
        EXPECT_EQ(imported.out, "added 4, updated 0, unchanged 0, refused 0\n");
        const CliRun again = RunCli(Args("export", other, json));
        EXPECT_EQ(again.out, ReadBytes(first));
        // Imported once more, everyone is there already.
        EXPECT_EQ(RunOn(other, "import", {first.string()}).out,
                  "added 0, updated 0, unchanged 4, refused 0\n");
    }
    // A cell that a spreadsheet would run gets a ' in front.
    EXPECT_NE(ReadBytes(folder_ / "first.csv").find("'=HYPERLINK"), std::string::npos);
}

TEST_F(People, ImportCountsAndNamesTheRefusedRowsByTheirLine) {
    Add({"--born", "2000-01-01", "--note", "x", "Ann Lee"});
    // The quoted note of the fourth line runs over three lines, so the rows after it begin at 7
    // and 8. A count of rows instead of lines would name them 5 and 6.
    const fs::path file = File("people.csv",
                               "name,in_use,born,note\r\n"            // 1
                               "Ann Lee,,2000-01-01,x\r\n"            // 2: unchanged
                               "ANN LEE,,2000-01-01,y\r\n"            // 3: updated
                               "Multi,,,\"one\r\ntwo\r\nthree\"\r\n"  // 4 to 6: added
                               ",,,\r\n"                              // 7: no name
                               "Bad Date,,1984-13-01,\r\n"            // 8
                               "New Person,Newt,,\r\n");              // 9: added
    const CliRun run = Run("import", {file.string()});
    // A refused row makes the status 1 but does not undo the others: the four good rows are
    // counted and kept.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "added 2, updated 1, unchanged 1, refused 2\n");
    EXPECT_EQ(run.err, "orvane-cli: " + file.string() +
                           ":7: The name is empty.\n"
                           "orvane-cli: " +
                           file.string() +
                           ":8: '1984-13-01' is not a date of the form YYYY-MM-DD.\n");
    // The third line changed the note of the first person but not the spelling of the name, which
    // stays as first kept.
    EXPECT_EQ(Run("list").out, "Ann Lee\t2000-01-01\nMulti\nNew Person\n");

    // From standard input, named so.
    const CliRun piped = Run("import", {"-"}, "name\nCy\n\"\"\n");
    EXPECT_EQ(piped.out, "added 1, updated 0, unchanged 0, refused 1\n");
    EXPECT_EQ(piped.err, "orvane-cli: standard input:3: The name is empty.\n");
}

TEST_F(People, AFileOfNeitherFormatChangesNothing) {
    Add({"--born", "2000-01-01", "Ann Lee"});
    // The whole file is kept, so that any write to the book would show.
    const std::string before = ReadBytes(book_);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"no-name-column.csv", "first,second\nAnn,Lee\n"},
        {"empty.csv", ""},
        {"other-shape.json", R"({"people":5})"},
        {"cut-short.json", R"({"orvanePeople":1,"people":[{"name":"Bob")"},
    };
    for (const auto& c : cases) {
        const fs::path file = File(c.name, c.bytes);
        const CliRun run = Run("import", {file.string()});
        // Here the file as a whole is refused, unlike a file with some bad rows, so there is not
        // even a line of counts.
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_EQ(run.out, "") << c.name;
        // The message begins with the file's path and has no line number, because no single row is
        // at fault.
        EXPECT_TRUE(run.err.starts_with("orvane-cli: " + file.string() + ": ")) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    const CliRun missing = Run("import", {(folder_ / "missing.csv").string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "orvane-cli: " + (folder_ / "missing.csv").string() +
                               ": No such file or directory\n");
    // Compared once after all the commands, the missing file included, so a write by any of them
    // shows here.
    EXPECT_EQ(ReadBytes(book_), before);
}

TEST_F(People, AnExportThatFailsLeavesTheFileAsItWas) {
    Add({"Ann"});
    const fs::path old = File("old.csv", "old contents");
    const fs::path folder = folder_ / "a-folder";
    fs::create_directories(folder);
    // One target is a folder, the other lies in folders that do not exist.
    for (const fs::path& file : {folder, folder_ / "no" / "such" / "file.csv"}) {
        const CliRun run = Run("export", {file.string()});
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.starts_with("orvane-cli: " + file.string() + ": ")) << run.err;
    }
    // Nothing may be left inside the folder either, such as a partly written file.
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_EQ(ReadBytes(old), "old contents");
    // A successful export replaces the old contents as a whole.
    EXPECT_EQ(Run("export", {old.string()}).status, 0);
    EXPECT_EQ(ReadBytes(old), "name,in_use,born,note\r\nAnn,,,\r\n");
    EXPECT_EQ(Run("export", {"-"}).out, ReadBytes(old));
}

TEST_F(People, BadUsageExitsWithTwo) {
    // The date gets the same message here as in an imported row, but with the option's name in
    // front and status 2 in place of 1.
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"people"}, "orvane-cli: A subcommand is required\n"},
        {{"people", "add", "--born", "1984-13-01", "Ann"},
         "orvane-cli: --born: '1984-13-01' is not a date of the form YYYY-MM-DD.\n"},
        {{"people", "add"}, "orvane-cli: NAME is required\n"},
        {{"people", "remove"}, "orvane-cli: ID is required\n"},
        {{"people", "import"}, "orvane-cli: FILE is required\n"},
        {{"people", "list", "--explain"},
         "orvane-cli: The following argument was not expected: --explain\n"},
    };
    for (const auto& c : cases) {
        // Most of these commands name no --book, so they have to be refused on their arguments
        // before any book is opened.
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, 2) << c.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err + "Run with --help for more information.\n");
    }
    // An id that is not a number counts as bad usage too and is found before the book is touched,
    // so none is made.
    EXPECT_EQ(RunCli({"people", "remove", "--book", book_.string(), "x"}).status, 2);
    EXPECT_FALSE(fs::exists(book_));
}

TEST_F(People, TheListIsWhatProfileReads) {
    Add({"--born", "1984-12-14", "John", "Smith"});
    Add({"Zo\u00eb Dvo\u0159\u00e1k"});
    const TempFile out;
    const int status =
        RunShell(CliCommand(Args("list", book_, {})) + " | " + CliCommand({"profile", "--json"}) +
                 " > " + Quoted(out.Path().string()));
    EXPECT_EQ(status, 0);
    // The same two lines given to profile by hand are the expectation, so the list's tab and line
    // ends have to be just what profile splits at.
    EXPECT_EQ(
        out.Read(),
        RunCli({"profile", "--json"}, "John Smith\t1984-12-14\nZo\u00eb Dvo\u0159\u00e1k\n").out);
    // These checks keep the comparison from passing when both runs give the same wrong answer: the
    // dated person has a number from the birthdate, and the accented name is spelled in A to Z.
    const auto lines = Lines(out.Read());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(R"("lifePath":)"), std::string::npos);
    EXPECT_NE(lines[1].find(R"("letters":"ZOE DVORAK")"), std::string::npos);
}

TEST_F(People, HostileInputGetsAnErrorOrACorrectImport) {
    const std::string million(1'000'000, 'm');
    const std::string tenMegabytes(10'000'000, 'n');
    // Status 1 comes about in two ways. A bad row, with a NUL or invalid UTF-8, is refused alone
    // and "Fine" is still added; a file that cannot be parsed, through an open quote or the deep
    // nesting, adds nobody. The 100,000 nested arrays have to end in an error message and not in
    // an exhausted stack.
    const struct {
        const char* why;
        std::string bytes;
        int status;
        std::string listed;  // the list afterwards
    } cases[] = {
        {"a name of a million letters", "name\n" + million + "\n", 0, "Kept\n" + million + "\n"},
        {"a note of 10 MB", "name,note\nNoted," + tenMegabytes + "\n", 0, "Kept\nNoted\n"},
        {"an unbalanced quote", "name,note\nAnn,\"open\nBob,x\n", 1, "Kept\n"},
        {"JSON nested 100,000 deep",
         R"({"orvanePeople":1,"people":)" + std::string(100'000, '[') + std::string(100'000, ']') +
             "}",
         1, "Kept\n"},
        {"a NUL", "name,note\nNul,a" + std::string(1, '\0') + "b\nFine,\n", 1, "Fine\nKept\n"},
        {"invalid UTF-8", "name\nBad\xff\xfe\nFine\n", 1, "Fine\nKept\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const fs::path book = folder_ / "hostile.sqlite";
        // The cases share one path, so the book of the case before is deleted first. "Kept" then
        // makes a new one and has to be in each listing, as a sign that the import did no harm to
        // who was there.
        fs::remove(book);
        EXPECT_EQ(RunOn(book, "add", {"Kept"}).status, 0);
        // The file has no extension, so only its bytes can tell CSV from JSON.
        const CliRun run = RunOn(book, "import", {File("hostile", c.bytes).string()});
        // The messages are cut to 200 characters, as they may quote very long input.
        EXPECT_EQ(run.status, c.status) << run.err.substr(0, 200);
        // Success has to be silent. A failure has to begin with the program's own prefix, which a
        // crash would not print.
        EXPECT_TRUE(c.status == 0 ? run.err.empty() : run.err.starts_with("orvane-cli: "))
            << run.err.substr(0, 200);
        EXPECT_EQ(RunOn(book, "list").out, c.listed);
    }
    // The 10 MB note comes back whole.
    const fs::path book = folder_ / "note.sqlite";
    RunOn(book, "import", {File("note.csv", "name,note\nNoted," + tenMegabytes + "\n").string()});
    const CliRun exported = RunOn(book, "export");
    // The imported file had two columns and bare LFs; the export has all four columns and CR LF.
    EXPECT_EQ(exported.out, "name,in_use,born,note\r\nNoted,,," + tenMegabytes + "\r\n");

    // Through the arguments, which Linux holds to 128 KiB each, and Windows' cmd.exe, which runs
    // the command here, to 8,191 characters a line: a long name, and, where a command line is
    // bytes rather than UTF-16, bytes that are not UTF-8.
#if defined(_WIN32)
    const std::size_t longName = 7'000;
#else
    // 100,000 is below the limit of 128 KiB, 131,072 bytes, for one argument.
    const std::size_t longName = 100'000;
#endif
    // The id is 2 because the person with the long note is already in this book.
    EXPECT_EQ(RunOn(book, "add", {std::string(longName, 'w')}).out, "2\n");
#if !defined(_WIN32)
    // The byte 0xFF occurs nowhere in valid UTF-8. The name is refused before the book is opened
    // for writing, so no file is left behind.
    const CliRun invalid = RunOn(folder_ / "invalid.sqlite", "add", {"Bad\xff"});
    EXPECT_EQ(invalid.status, 1);
    EXPECT_EQ(invalid.err, "orvane-cli: people add: The name is not valid UTF-8.\n");
    EXPECT_FALSE(fs::exists(folder_ / "invalid.sqlite"));
#endif
}

#if defined(__linux__)
// The faults below need what only Linux gives a test simply: the environment of a child set
// through the shell, processes started and killed by their id, and file modes.

// PRAGMA integrity_check of the file, through SQLite itself.
std::string IntegrityCheck(const fs::path& path) {
    sqlite3* db = nullptr;
    std::string result;
    // Without SQLITE_OPEN_CREATE a missing file is an error; otherwise an empty database would be
    // made and pass as "ok". Opening for writing lets SQLite recover the log that a killed process
    // left behind.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, "PRAGMA integrity_check",
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) += values[0] ? values[0] : "NULL";
                // Zero asks SQLite for the next row; any other value would end the query with an
                // error.
                return 0;
            },
            &result, nullptr);
    } else {
        result = sqlite3_errmsg(db);
    }
    // The handle has to be closed even after a failed open, and only after its message was copied.
    // Closing a null handle does nothing.
    sqlite3_close(db);
    return result;
}

TEST_F(People, TheUsersBookLivesInTheDataFolderOwnerOnly) {
    // An XDG_DATA_HOME that is empty or relative counts as not set, so the book goes to
    // .local/share in the home folder. None of these folders exists beforehand, so add has to make
    // the whole chain.
    const struct {
        const char* why;
        std::string environment;
        fs::path book;
    } cases[] = {
        {"XDG_DATA_HOME", "XDG_DATA_HOME=" + (folder_ / "data").string(),
         folder_ / "data" / "orvane" / "people.sqlite"},
        {"HOME alone", "-u XDG_DATA_HOME HOME=" + (folder_ / "home").string(),
         folder_ / "home" / ".local" / "share" / "orvane" / "people.sqlite"},
        {"an empty XDG_DATA_HOME", "XDG_DATA_HOME= HOME=" + (folder_ / "home2").string(),
         folder_ / "home2" / ".local" / "share" / "orvane" / "people.sqlite"},
        {"a relative XDG_DATA_HOME", "XDG_DATA_HOME=rel HOME=" + (folder_ / "home3").string(),
         folder_ / "home3" / ".local" / "share" / "orvane" / "people.sqlite"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const TempFile out;
        // The variables change for the child process only. No --book is given, so the program has
        // to find the place by itself.
        const std::string env = "env " + c.environment + " ";
        EXPECT_EQ(RunShell(env + CliCommand({"people", "add", "Ann"}) + " > " +
                           Quoted(out.Path().string())),
                  0);
        EXPECT_EQ(out.Read(), "1\n");
        ASSERT_TRUE(fs::exists(c.book));
        EXPECT_EQ(fs::status(c.book).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
        // Mode 0700 on the folder: others cannot even see which files are in it.
        EXPECT_EQ(fs::status(c.book.parent_path()).permissions() & fs::perms::all,
                  fs::perms::owner_all);
        // A second process with the same environment has to find the same book.
        EXPECT_EQ(
            RunShell(env + CliCommand({"people", "list"}) + " > " + Quoted(out.Path().string())),
            0);
        EXPECT_EQ(out.Read(), "Ann\n");
    }
    const TempFile err;
    // With both variables gone there is no place left to derive, so the command fails and points
    // to --book.
    EXPECT_EQ(RunShell("env -u HOME -u XDG_DATA_HOME " + CliCommand({"people", "list"}) + " 2> " +
                       Quoted(err.Path().string())),
              1);
    EXPECT_EQ(err.Read(),
              "orvane-cli: people: No place for the book was found, as no home folder is set; "
              "name one with --book FILE.\n");
}

// A small tmpfs on a folder of the test's own while the object lives: a full disk, or remounted
// read-only, a read-only place. Needs root; ok() is false otherwise.
class SmallDisk {
public:
    explicit SmallDisk(const fs::path& folder) : folder_(folder) {
        fs::create_directories(folder_);
        // Without root the mount is not even tried. mounted_ also stays false when root is refused
        // it, as can happen in a container.
        mounted_ =
            geteuid() == 0 && ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=256k") == 0;
    }
    // Runs at the end of the test's body, before TearDown deletes the folder, so remove_all finds
    // a plain folder and no mount point. MNT_DETACH lets go of the mount even if a file on it is
    // still open.
    ~SmallDisk() {
        if (mounted_) {
            ::umount2(folder_.c_str(), MNT_DETACH);
        }
    }
    // A copy would unmount the same folder a second time.
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool ok() const { return mounted_; }
    // The remount changes only the flag and the files stay. Nothing here turns it back, so it has
    // to come last in a test.
    bool MakeReadOnly() {
        return ::mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    fs::path folder_;
    bool mounted_ = false;
};

TEST_F(People, AFullDiskOrAReadOnlyPlaceChangesNothing) {
    SmallDisk disk(folder_ / "disk");
    if (!disk.ok()) {
        GTEST_SKIP() << "needs root to mount a small tmpfs";
    }
    const fs::path book = folder_ / "disk" / "people.sqlite";
    ASSERT_EQ(RunOn(book, "add", {"--note", std::string(30'000, 'n'), "Ann Lee"}).status, 0);
    const fs::path exported = folder_ / "disk" / "people.csv";
    ASSERT_EQ(RunOn(book, "export", {exported.string()}).status, 0);
    const std::string before = RunOn(book, "list", {"--json"}).out;
    const std::string exportedBefore = ReadBytes(exported);
    // The disk filled up to its last 12 KiB.
    struct statvfs space {};
    // The free space is measured after the book and the export are in place, so the filler fits
    // what is really left.
    ASSERT_EQ(statvfs((folder_ / "disk").c_str(), &space), 0);
    const fs::path filler = folder_ / "disk" / "filler";
    // Free blocks times block size, less 12 * 1024 = 12,288 bytes. The import below brings notes
    // of 100 * 1024 = 102,400 bytes, which cannot fit.
    WriteBytes(filler, std::string(space.f_bavail * space.f_bsize - 12 * 1024, 'f'));

    std::string csv = "name,note\n";
    for (int i = 0; i < 100; ++i) {
        csv += "Person " + std::to_string(i) + "," + std::string(1024, 'x') + "\n";
    }
    // The CSV lies outside the small disk, so only the book's own growth meets the limit.
    const CliRun full = RunOn(book, "import", {File("many.csv", csv).string()});
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.out, "");
    EXPECT_TRUE(full.err.starts_with("orvane-cli: ")) << full.err;
    EXPECT_NE(full.err.find(book.string()), std::string::npos) << full.err;
    // An export onto the full disk, of a book elsewhere, leaves the file there as it was, and
    // no temporary file.
    const fs::path elsewhere = folder_ / "elsewhere.sqlite";
    // The note of 30,000 bytes makes this export larger than the 12 KiB that are free.
    ASSERT_EQ(RunOn(elsewhere, "add", {"--note", std::string(30'000, 'e'), "Eve"}).status, 0);
    const CliRun tooLarge = RunOn(elsewhere, "export", {"--json", exported.string()});
    EXPECT_EQ(tooLarge.status, 1);
    EXPECT_TRUE(tooLarge.err.starts_with("orvane-cli: " + exported.string() + ": "))
        << tooLarge.err;
    // The old export has to survive byte for byte, so it must not be emptied before the new one is
    // complete.
    EXPECT_EQ(ReadBytes(exported), exportedBefore);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_ / "disk")) {
        if (!entry.path().filename().string().starts_with("people.sqlite-")) {  // SQLite's own
            names.push_back(entry.path().filename().string());
        }
    }
    // A directory is read in no particular order.
    std::sort(names.begin(), names.end());
    // Exactly the three files that were put there: a temporary file of the failed export would be
    // a fourth.
    EXPECT_EQ(names, (std::vector<std::string>{"filler", "people.csv", "people.sqlite"}));
    // With room again, the book holds what it held.
    fs::remove(filler);
    EXPECT_EQ(RunOn(book, "list", {"--json"}).out, before);
    // An equal listing alone would not show damage in parts of the file that the list does not
    // read.
    EXPECT_EQ(IntegrityCheck(book), "ok");

    ASSERT_TRUE(disk.MakeReadOnly());
    // Read again here, because the steps on the full disk may have changed the file's bytes
    // without changing what it holds.
    const std::string bytes = ReadBytes(book);
    const CliRun readOnly = RunOn(book, "add", {"Bob"});
    EXPECT_EQ(readOnly.status, 1);
    EXPECT_TRUE(readOnly.err.starts_with("orvane-cli: ")) << readOnly.err;
    EXPECT_NE(readOnly.err.find(book.string()), std::string::npos) << readOnly.err;
    EXPECT_EQ(ReadBytes(book), bytes);
}

TEST_F(People, TwoProcessesAddingAtOnceLoseNobody) {
    // Two shell loops of 500 adds each, at the same time, into one book.
    const std::string add = CliCommand(Args("add", book_, {}));
    // $1 is the first word of each name, so the two loops add "First 1" to "First 500" and "Second
    // 1" to "Second 500", all different. The first add that fails ends its loop with status 1.
    const std::string loop = "for i in $(seq 1 500); do " + add + " \"$1 $i\" || exit 1; done";
    const TempFile out, err;
    // The first subshell starts with its own copy of $1, so setting it to Second afterwards does
    // not reach it. Waiting for each by its id passes on a failure of either loop.
    const std::string script = "(" + loop + ") & first=$!; set -- Second; (" + loop +
                               ") & second=$!; wait $first && wait $second";
    const int status = RunShell("sh -c " + Quoted("set -- First; " + script) + " > " +
                                Quoted(out.Path().string()) + " 2> " + Quoted(err.Path().string()));
    EXPECT_EQ(status, 0);
    // Neither process may give up because the other holds the book at that moment.
    EXPECT_EQ(err.Read(), "");
    auto ids = Lines(out.Read());
    // std::unique finds only neighbours that are equal, hence the sort. The order of the ids as
    // text is good enough for that.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids.size(), 1000u);
    EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());
    EXPECT_EQ(Lines(Run("list").out).size(), 1000u);
    EXPECT_EQ(IntegrityCheck(book_), "ok");
}

TEST_F(People, AnImportKilledMidwayLeavesTheBookAsItWas) {
    Add({"--born", "2000-01-01", "--note", "before", "Ann Lee"});
    Add({"Bob"});
    const std::string before = Run("list", {"--json"}).out;
    std::string csv = "name,note\n";
    // About 11 MB in all, so that the import runs long enough to be caught in the middle.
    for (int i = 0; i < 100'000; ++i) {
        csv += "Person " + std::to_string(i) + "," + std::string(100, 'x') + "\n";
    }
    const fs::path file = File("many.csv", csv);
    // SQLite keeps its write-ahead log beside the database, under the same name with "-wal" added.
    const fs::path wal = book_.string() + "-wal";

    const pid_t pid = fork();
    if (pid == 0) {
        std::freopen("/dev/null", "wb", stdout);
        // The exec makes the program take the place of the shell, so pid is the import itself.
        // Without it the kill could hit only the shell and leave the import running.
        execl("/bin/sh", "sh", "-c",
              ("exec " + CliCommand(Args("import", book_, {file.string()}))).c_str(), nullptr);
        // Reached only if the shell could not be started. _exit ends the child without running the
        // clean-up of the test program it was forked from.
        _exit(127);
    }
    // Killed once its transaction has written a good part of itself into the journal.
    int status = 0;
    // With WNOHANG, 0 means that the child still runs. An import that ends by itself also ends the
    // loop, and the check of WIFSIGNALED below then reports it.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        std::error_code ignored;
        // Until the log exists file_size fails and returns the largest possible value, which would
        // pass as more than 1 MiB; the error code has to be checked as well.
        if (fs::file_size(wal, ignored) > 1024 * 1024 && !ignored) {
            kill(pid, SIGKILL);
            // SIGKILL gives the import no chance to clean up. Waiting here fills in status and
            // makes sure that the process is gone before the book is opened again.
            waitpid(pid, &status, 0);
            break;
        }
        usleep(1000);
    }
    ASSERT_TRUE(WIFSIGNALED(status)) << "the import ended before it could be killed";
    EXPECT_EQ(IntegrityCheck(book_), "ok");
    EXPECT_EQ(Run("list", {"--json"}).out, before);
    // All 100,000 count as added, so not one row of the killed import stayed behind; such a row
    // would count as unchanged.
    EXPECT_EQ(Run("import", {file.string()}).out,
              "added 100000, updated 0, unchanged 0, refused 0\n");
}

TEST_F(People, ABookThatIsNoneIsNamedAndLeftAsItIs) {
    // A real book first, to cut short and to make newer.
    Add({"--note", std::string(20'000, 'n'), "Ann"});
    const std::string whole = ReadBytes(book_);
    // Makes sure that the book is large enough for the cut below to remove real content and still
    // leave more than the start of the file.
    ASSERT_GT(whole.size(), 8192u);
    const fs::path newer = folder_ / "newer.sqlite";
    fs::copy_file(book_, newer);
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(newer.c_str(), &db), SQLITE_OK);
        // The copy stays a sound database in which only the version number is raised, so the
        // program has to refuse it for that number alone.
        EXPECT_EQ(sqlite3_exec(db, "PRAGMA user_version = 9999", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        // Closing the last connection also moves what is in the write-ahead log into the file,
        // whose bytes are read below.
        sqlite3_close(db);
    }
    std::string garbage;
    // The fixed seed gives the same garbage on each run, as the standard lays down the sequence of
    // mt19937.
    std::mt19937 random(7);
    for (int i = 0; i < 10'000; ++i) {
        garbage += static_cast<char>(random());
    }
    const fs::path imported = File("one.csv", "name\nBob\n");
    // The cut keeps the file's header but ends inside a page: a book of 40,960 bytes would be cut
    // at 40,960 * 6 / 10 + 100 = 24,676, which is 100 bytes past a multiple of 4,096.
    const struct {
        const char* why;
        fs::path book;
    } books[] = {
        {"garbage", File("garbage.sqlite", garbage)},
        {"cut short", File("cut.sqlite", whole.substr(0, whole.size() * 6 / 10 + 100))},
        {"newer", newer},
    };
    // The arguments are all valid, so the book is the only reason for a failure.
    const std::vector<std::vector<std::string>> commands = {
        {"list"}, {"add", "Bob"}, {"remove", "1"}, {"export"}, {"import", imported.string()}};
    for (const auto& b : books) {
        const std::string bytes = ReadBytes(b.book);
        for (const auto& command : commands) {
            SCOPED_TRACE(std::string(b.why) + ", " + command[0]);
            // The first word is the subcommand and the others are its arguments, since --book has
            // to go between them.
            const CliRun run = RunOn(b.book, command[0],
                                     std::vector<std::string>(command.begin() + 1, command.end()));
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.out, "");
            EXPECT_TRUE(run.err.starts_with("orvane-cli: ")) << run.err;
            EXPECT_NE(run.err.find(b.book.string()), std::string::npos) << run.err;
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
            // Checked after each command, so the one that wrote to the file is named by the trace.
            // Not even the commands that only read may try to repair it.
            EXPECT_EQ(ReadBytes(b.book), bytes);
        }
    }
}
#endif

}  // namespace
