// orvane-cli: the numerology of names and birthdates on the command line.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "calendar.h"
#include "command_runs.h"
#include "commands.h"
#include "compare.h"
#include "orvane/letter_systems.h"
#include "orvane/name_rules.h"
#include "orvane/platform/clock.h"
#include "orvane/platform/streams.h"
#include "orvane/version.h"
#include "people.h"
#include "profile.h"

namespace {

// Several NAME or TEXT arguments make one name, joined with single spaces.
std::string JoinWords(const std::vector<std::string>& words) {
    // Comparing addresses rather than texts finds the first word, so a repeated word still gets
    // its space: Anna, Anna gives "Anna Anna". No words give an empty text, and spaces inside a
    // quoted argument stay as they are.
    std::string text;
    for (const auto& word : words) {
        text += (&word == &words.front() ? "" : " ") + word;
    }
    return text;
}

// The values that --system and --y take: the ids of the letter systems, the first the default,
// and those of the rules for Y.
struct Choices {
    // In the order of LetterSystems; AddReadingOptions and AddNameCommand take the front one as
    // the default, so the list must not be empty.
    std::vector<std::string> systemIds;
    std::string systemHelp;  // "chaldean (default) or pythagorean"
    // The front one becomes the default of --y while its help text names auto outright, so the two
    // agree only as long as auto leads YRuleNames.
    std::vector<std::string> yIds;
};

Choices MakeChoices() {
    Choices choices;
    for (const orvane::LetterSystem& system : orvane::LetterSystems) {
        const bool last = &system == &orvane::LetterSystems.back();
        // An empty systemIds marks the first system, so the id may be added only after the text is
        // built. The first gets no separator and the "(default)", the last " or ", one between
        // them ", "; the first test goes ahead of the last, so that a lone system would not start
        // with " or ".
        choices.systemHelp += (choices.systemIds.empty() ? ""
                               : last                    ? " or "
                                                         : ", ") +
                              std::string(system.id) +
                              (choices.systemIds.empty() ? " (default)" : "");
        choices.systemIds.emplace_back(system.id);
    }
    for (const auto& y : orvane::YRuleNames) {
        choices.yIds.emplace_back(y.id);
    }
    return choices;
}

// A date option: YYYY-MM-DD, a day of the calendar, or bad usage.
CLI::Validator DateValidator() {
    // CLI11 takes an empty text from a validator as acceptance and any other as the reason to
    // refuse. Parsing here with ParseDate, the function the Run functions call later, is what lets
    // them use its result without a second check.
    return CLI::Validator(
        [](const std::string& text) {
            return orvane::ParseDate(text) ? std::string() : orvane::DateErrorMessage(text);
        },
        "YYYY-MM-DD");
}

// A month option: YYYY-MM, a month of the calendar, or bad usage.
CLI::Validator MonthValidator() {
    return CLI::Validator(
        [](const std::string& text) {
            return orvane::ParseMonth(text) ? std::string() : orvane::MonthErrorMessage(text);
        },
        "YYYY-MM");
}

// What the options of every command that reads people are given as, before they become the
// rules that read a name.
struct ReadingArguments {
    // The id as typed or the default; ApplyReadingArguments turns it into the index that the rules
    // hold.
    std::string system;
    std::string y;
    bool noMasters = false;
};

// The options of every command that reads people, the same for each: the letter values, the Y,
// the master numbers, each word reduced first, the JSON and the meanings. The help of the last
// two says what they give in that command. Returns --json, which other options may exclude.
CLI::Option* AddReadingOptions(CLI::App& command, const Choices& choices,
                               ReadingArguments& arguments, orvane::cli::ReadingOptions& options,
                               const std::string& jsonHelp, const std::string& meaningsHelp) {
    // CLI11 leaves a variable alone when its option is absent, so the defaults are put in before
    // parsing and both ids are valid either way. The options added below keep references to
    // `arguments` and `options`, which therefore must outlive the parse.
    arguments = {choices.systemIds.front(), choices.yIds.front(), false};
    command.add_option("--system", arguments.system, "Letter values: " + choices.systemHelp)
        ->check(CLI::IsMember(choices.systemIds));
    command
        .add_option("--y", arguments.y,
                    "Y as a vowel or a consonant: auto (default: a vowel when neither "
                    "neighbour in its word is A, E, I, O or U), vowel or consonant")
        ->check(CLI::IsMember(choices.yIds));
    command.add_flag("--no-masters", arguments.noMasters, "Reduce 11, 22 and 33 too");
    // This flag, --json and --meanings write straight into the options; only --system, --y and
    // --no-masters need ApplyReadingArguments afterwards.
    command.add_flag("--reduce-words", options.rules.reduceWords,
                     "Reduce each word's total before adding the words");
    CLI::Option* const json = command.add_flag("--json", options.json, jsonHelp);
    command.add_flag("--meanings", options.meanings, meaningsHelp);
    return json;
}

// The rules the options read, once they have been parsed (and so checked).
void ApplyReadingArguments(const ReadingArguments& arguments,
                           orvane::cli::ReadingOptions& options) {
    // Neither lookup tests for a miss: each id is the default or has passed IsMember, and the
    // permitted ids were gathered from these same tables. An id from elsewhere would make the
    // dereference here and the one after find_if undefined.
    options.rules.system = *orvane::FindLetterSystem(arguments.system);
    options.rules.y =
        std::find_if(orvane::YRuleNames.begin(), orvane::YRuleNames.end(), [&](const auto& y) {
            return y.id == arguments.y;
        })->rule;
    options.rules.keepMasters = !arguments.noMasters;
}

// The people subcommands and what their options are parsed into.
struct PeopleCommands {
    // Null until AddPeopleCommands runs; the App owns the subcommands and options, so these
    // pointers hold only while it lives.
    CLI::App* people = nullptr;
    CLI::App* add = nullptr;
    CLI::App* list = nullptr;
    CLI::App* remove = nullptr;
    CLI::App* exportFile = nullptr;
    CLI::App* import = nullptr;
    // One variable serves the --book of all five subcommands, as `json` serves both list and
    // export; only one of them runs, so they cannot clash.
    std::string bookFile;
    std::vector<std::string> words;
    std::string born, inUse, note, search, file;
    // Kept for their count(), which tells an option left out from one given an empty text; the
    // strings alone are empty in both cases.
    CLI::Option* inUseOption = nullptr;
    CLI::Option* noteOption = nullptr;
    CLI::Option* searchOption = nullptr;
    CLI::Option* fileOption = nullptr;
    bool json = false;
    std::vector<std::int64_t> ids;
};

void AddPeopleCommands(CLI::App& app, PeopleCommands& c) {
    c.people = app.add_subcommand(
        "people",
        "The book of people, the file that the Orvane window keeps people in: add, list, "
        "remove, export and import them.");
    c.people->require_subcommand(1);
    c.add = c.people->add_subcommand(
        "add",
        "Keep a person and print their id. A person already in the book (the same name in "
        "capitals and the same birth date) is updated: --in-use and --note set theirs, the name "
        "as first kept stays. Several NAME arguments are joined with single spaces.");
    c.add->add_option("--born", c.born, "The birth date, YYYY-MM-DD")->check(DateValidator());
    c.inUseOption = c.add->add_option("--in-use", c.inUse, "The name the person goes by");
    c.noteOption = c.add->add_option("--note", c.note, "A note, any text");
    c.add->add_option("NAME", c.words, "The name as given")->required();
    c.list = c.people->add_subcommand(
        "list",
        "Everyone in the book, ordered by the name in capitals and then the birth date: one "
        "line a person, NAME<TAB>DATE or NAME alone without a birth date (the lines that "
        "profile reads), or JSON.");
    c.list->add_flag("--json", c.json,
                     "One JSON object a person: id, name, inUse, born, note, added, changed");
    c.searchOption = c.list->add_option(
        "--search", c.search,
        "Only those the text finds, as the window's search does: part of either name, case "
        "and accents aside (zoe finds Zo\u00eb), a whole birth date or a birth year");
    c.remove = c.people->add_subcommand(
        "remove",
        "Take the people with the ids out of the book: all of them, or none when an id "
        "is not in the book.");
    // Bound to 64-bit integers, so CLI11 itself refuses an ID that is no number, as bad usage,
    // before the book is touched.
    c.remove->add_option("ID", c.ids, "The ids that list --json and add give")->required();
    c.exportFile = c.people->add_subcommand(
        "export",
        "Write everyone to FILE (replaced whole, readable by its owner only) or to standard "
        "output: CSV with the columns name, in_use, born and note, or JSON.");
    c.exportFile->add_flag("--json", c.json, "JSON instead of CSV");
    c.fileOption =
        c.exportFile->add_option("FILE", c.file, "The file; standard output when absent or -");
    c.import = c.people->add_subcommand(
        "import",
        "Keep every person of a CSV or JSON file as export writes them (- for standard input), "
        "all in one go, as add keeps a person with the name in use and the note set; a row "
        "that cannot be read is named and left out, and the run ends with status 1.");
    c.import->add_option("FILE", c.file, "The file, or - for standard input")->required();
    // Each subcommand gets a --book option of its own bound to the same text, so the option goes
    // after the subcommand's name and its count has to be asked of the subcommand that ran.
    for (CLI::App* command : {c.add, c.list, c.remove, c.exportFile, c.import}) {
        command->add_option("--book", c.bookFile,
                            "The book's file, in place of the user's own (see FILES in the "
                            "manual)");
    }
}

int RunPeople(const PeopleCommands& c, orvane::cli::Streams io) {
    using namespace orvane::cli;
    // Cannot stay null: this runs only once "people" was parsed, and that demands one of these
    // five.
    CLI::App* ran = nullptr;
    for (CLI::App* command : {c.add, c.list, c.remove, c.exportFile, c.import}) {
        if (command->parsed()) {
            ran = command;
        }
    }
    // Without --book no path is passed at all rather than an empty one, so the people functions
    // can tell the user's own book from a file named on the command line.
    const BookArgument book =
        ran->get_option("--book")->count() > 0 ? BookArgument(c.bookFile) : std::nullopt;
    if (ran == c.add) {
        PersonArguments person;
        person.name = JoinWords(c.words);
        if (!c.born.empty()) {
            person.born = orvane::ParseDate(c.born);  // checked above
        }
        // Left unset without the option, so that adding somebody already in the book can tell no
        // change from a text that is given empty.
        if (c.inUseOption->count() > 0) {
            person.inUse = c.inUse;
        }
        if (c.noteOption->count() > 0) {
            person.note = c.note;
        }
        return PeopleAdd(book, person, io);
    }
    if (ran == c.list) {
        return PeopleList(book, c.json,
                          c.searchOption->count() > 0 ? std::optional(c.search) : std::nullopt, io);
    }
    if (ran == c.remove) {
        return PeopleRemove(book, c.ids, io);
    }
    // A FILE of - is passed on as typed; only an absent one becomes nothing, and both stand for
    // standard output.
    if (ran == c.exportFile) {
        return PeopleExport(book, c.json,
                            c.fileOption->count() > 0 ? std::optional(c.file) : std::nullopt, io);
    }
    return PeopleImport(book, c.file, io);
}

// The name command and what its options are parsed into.
struct NameCommand {
    CLI::App* command = nullptr;
    std::string system;
    bool json = false;
    bool transliterate = false;
    std::vector<std::string> words;
};

void AddNameCommand(CLI::App& app, const Choices& choices, NameCommand& c) {
    // Set before parsing, since CLI11 changes it only when --system is given; RunName relies on a
    // valid id here. This command takes its own few options instead of AddReadingOptions, so --y,
    // --no-masters, --reduce-words and --meanings are bad usage with it.
    c.system = choices.systemIds.front();
    c.command = app.add_subcommand(
        "name",
        "The five name results of TEXT. Letters a to z count as A to Z; other characters add "
        "nothing. Several TEXT arguments are joined with single spaces.");
    c.command->add_option("--system", c.system, "Letter values: " + choices.systemHelp)
        ->check(CLI::IsMember(choices.systemIds));
    c.command->add_flag("--json", c.json, "One JSON object per name");
    c.command->add_flag("--transliterate", c.transliterate,
                        "Transliterate a name outside ASCII to the letters A to Z first, as "
                        "profile does (the window does not)");
    c.command->add_option("TEXT", c.words, "The name; read from standard input when absent");
}

int RunName(const NameCommand& c, orvane::cli::Streams io) {
    using namespace orvane::cli;
    const std::size_t system = *orvane::FindLetterSystem(c.system);  // checked above
    // Nothing means the name is read as typed; an engaged spelling costs little by itself, as it
    // makes ICU's transliterator only at the first name outside ASCII. One of the two calls below
    // takes it over, so it is moved.
    std::optional<LatinSpelling> spelling;
    if (c.transliterate) {
        spelling.emplace();
    }
    if (c.words.empty()) {
        return NameLines(system, c.json, io, std::move(spelling));
    }
    return NameOne(JoinWords(c.words), system, c.json, io, std::move(spelling));
}

// The profile command and what its options are parsed into.
struct ProfileCommand {
    CLI::App* command = nullptr;
    // Filled in two steps: flags bound to it are set while parsing, and RunProfile adds what has
    // to be worked out from the texts below.
    orvane::cli::ProfileOptions options;
    ReadingArguments arguments;
    std::string born;
    bool cycles = false;
    std::string on;
    std::vector<std::string> words;
};

void AddProfileCommand(CLI::App& app, const Choices& choices, ProfileCommand& c) {
    c.command = app.add_subcommand(
        "profile",
        "The core numbers of NAME: expression, soul urge and personality, and with --born the "
        "life path, birthday and maturity, each with its working; master numbers (11, 22, 33) "
        "are kept and karmic debt (13, 14, 16, 19) is marked. A name in any script is "
        "transliterated to the letters A to Z first. Without NAME, each line of standard "
        "input is a name, or a name, a tab and its date.");
    // Kept because --explain excludes it below, which makes the two together bad usage whichever
    // comes first.
    CLI::Option* const json = AddReadingOptions(
        *c.command, choices, c.arguments, c.options, "One JSON object per person",
        "Add what each number and each karmic debt stands for: a line under the number, or its "
        "\"meaning\" in the JSON");
    c.command
        ->add_option("--born", c.born,
                     "The birth date, YYYY-MM-DD, for names that come without one")
        ->check(DateValidator());
    c.command
        ->add_flag("--explain", c.options.explain,
                   "Add the table of letters: as typed, as read, their values, vowel or "
                   "consonant")
        ->excludes(json);
    c.command->add_flag("--chart", c.options.chart,
                        "Add the inclusion chart (how many letters carry each value 1 to 9), "
                        "the karmic lessons (the values none carries) and the hidden passion "
                        "(the values most carry); in the JSON, a \"chart\" member");
    c.command->add_flag("--grid", c.options.grid,
                        "Add the birth-date grid for names with a birth date: how often each "
                        "digit of the date occurs on the square, the digits missing, and the "
                        "lines of the square complete and empty; in the JSON, a \"grid\" member");
    // Kept for --on, which needs it: a day to read for without --cycles is refused as bad usage
    // instead of being ignored.
    CLI::Option* const cyclesFlag = c.command->add_flag(
        "--cycles", c.cycles,
        "Add the years ahead for names with a birth date: the personal and universal year, "
        "month and day, the pinnacles, the challenges and the period cycles with their ages");
    c.command
        ->add_option("--on", c.on,
                     "The day the years ahead are read for, YYYY-MM-DD (default: today)")
        ->check(DateValidator())
        ->needs(cyclesFlag);
    c.command->add_option("NAME", c.words, "The name; read from standard input when absent");
}

// Completes c.options from the parsed texts, which is why c is not const, and hands the same
// options to whichever form runs: one person from the NAME arguments, or one from each line of
// standard input.
int RunProfile(ProfileCommand& c, orvane::cli::Streams io) {
    using namespace orvane::cli;
    namespace platform = orvane::platform;
    ProfileOptions& profile = c.options;
    ApplyReadingArguments(c.arguments, profile);
    if (!c.born.empty()) {
        profile.born = orvane::ParseDate(c.born);
    }
    profile.cycles = c.cycles;
    if (!c.on.empty()) {
        profile.on = orvane::ParseDate(c.on);  // checked above
    }
    // Read once, so every line of a long run gets the same day even when midnight passes. It is
    // passed on whether or not --on was given; profile.on is what tells the two apart.
    const platform::LocalDay day = platform::Today();
    const orvane::Date today{day.year, day.month, day.day};
    if (c.words.empty()) {
        return ProfileLines(profile, today, io);
    }
    return ProfileOne(JoinWords(c.words), profile, today, io);
}

// The compare command and what its options are parsed into.
struct CompareCommand {
    CLI::App* command = nullptr;
    orvane::cli::CompareOptions options;
    ReadingArguments arguments;
    std::array<std::string, 2> born;
    std::array<std::string, 2> people;
    CLI::Option* first = nullptr;
};

void AddCompareCommand(CLI::App& app, const Choices& choices, CompareCommand& c) {
    c.command = app.add_subcommand(
        "compare",
        "Two people side by side, each read as profile reads a person with the same options: "
        "for each core number both have (expression, soul urge, personality; with both birth "
        "dates also life path, birthday and maturity), the two values, their roots (the value "
        "reduced to one digit: 11 gives 2, 22 gives 4, 33 gives 6) and how the roots meet. " +
            orvane::cli::PairRuleText() +
            "; then how many pairs meet each way. A value of 0 (a name without vowels) makes no "
            "pair. Without FIRST and SECOND, each line of standard input is a pair: "
            "NAME<TAB>NAME, or NAME<TAB>DATE<TAB>NAME<TAB>DATE where a date may be empty; a "
            "line of any other form is an error.");
    // The returned --json is not needed: compare has no option that excludes it.
    AddReadingOptions(*c.command, choices, c.arguments, c.options,
                      "One JSON object per pair: \"people\", both as profile --json writes a "
                      "person, \"pairs\" and the counts; a line that cannot be read gives "
                      "{\"line\":...,\"error\":...}",
                      "Add what each number stands for, as profile does, and what each pair's "
                      "relation asks of the two: a line under the pair, or its \"meaning\" in "
                      "the JSON");
    c.command
        ->add_option("--born1", c.born[0],
                     "The first person's birth date, YYYY-MM-DD, for pairs that come without it")
        ->check(DateValidator());
    c.command
        ->add_option("--born2", c.born[1],
                     "The second person's birth date, YYYY-MM-DD, for pairs that come without it")
        ->check(DateValidator());
    // A person is one argument here, unlike the words of profile, which are joined: `compare Anna
    // Maria` compares Anna with Maria, and a full name has to be quoted.
    c.first = c.command->add_option(
        "FIRST", c.people[0],
        "The first person's whole name, quoted when it has spaces; with SECOND, or neither to "
        "read pairs from standard input");
    CLI::Option* const second =
        c.command->add_option("SECOND", c.people[1], "The second person's whole name");
    // One direction is enough: CLI11 fills positionals in order, so a single name always lands in
    // FIRST, which then lacks SECOND and is bad usage. Neither or both are left.
    c.first->needs(second);
}

int RunCompare(CompareCommand& c, orvane::cli::Streams io) {
    using namespace orvane::cli;
    ApplyReadingArguments(c.arguments, c.options);
    // A side whose option is absent keeps its empty optional, so one date may be given without the
    // other: --born2 alone sets only options.born[1].
    for (std::size_t side = 0; side < c.born.size(); ++side) {
        if (!c.born[side].empty()) {
            c.options.born[side] = orvane::ParseDate(c.born[side]);  // checked above
        }
    }
    // FIRST needs SECOND, so no FIRST means no names at all. Counting, rather than testing for an
    // empty text, keeps a quoted empty name from sending the command to standard input.
    if (c.first->count() == 0) {
        return CompareLines(c.options, io);
    }
    return CompareOne(c.people[0], c.people[1], c.options, io);
}

// The calendar command and what its options are parsed into.
struct CalendarCommand {
    CLI::App* command = nullptr;
    std::string born, month;
    bool json = false;
};

void AddCalendarCommand(CLI::App& app, CalendarCommand& c) {
    c.command = app.add_subcommand(
        "calendar",
        "A month of personal days: the month's weeks from Monday, each day as its number, a "
        "middle dot and its personal day (17\u00b72), then the personal year and month. A "
        "personal day is the personal month plus the day's number, reduced to one digit, 11, "
        "22 and 33 too.");
    // Required, unlike --born of profile: RunCalendar dereferences the parsed date without a test.
    c.command->add_option("--born", c.born, "The birth date, YYYY-MM-DD")
        ->check(DateValidator())
        ->required();
    c.command->add_option("--month", c.month, "The month, YYYY-MM (default: this month)")
        ->check(MonthValidator());
    c.command->add_flag("--json", c.json,
                        "One JSON object: born, month, personalYear, personalMonth and days, "
                        "each day with its date, personalDay and universalDay");
}

int RunCalendar(const CalendarCommand& c, orvane::cli::Streams io) {
    namespace platform = orvane::platform;
    orvane::cli::CalendarOptions options;
    options.born = *orvane::ParseDate(c.born);  // checked above, and required
    // Left unset, the month is the one that holds today, which is why today's date goes along.
    if (!c.month.empty()) {
        options.month = orvane::ParseMonth(c.month);  // checked above
    }
    options.json = c.json;
    const platform::LocalDay day = platform::Today();
    return orvane::cli::Calendar(options, {day.year, day.month, day.day}, io);
}

// The birthdate command and what its options are parsed into.
struct BirthdateCommand {
    CLI::App* command = nullptr;
    bool json = false;
    std::string digits;
    CLI::Option* digitsOption = nullptr;
};

void AddBirthdateCommand(CLI::App& app, BirthdateCommand& c) {
    c.command = app.add_subcommand(
        "birthdate",
        "The primary, secondary and final numbers of DIGITS, a birthdate typed as numerals "
        "(12141984 for December 14 1984), written as \"30 / 3\" or \"47 / 11 / 2\".");
    c.command->add_flag("--json", c.json, "One JSON object per birthdate");
    c.digitsOption = c.command->add_option("DIGITS", c.digits,
                                           "The digits; read from standard input when absent");
}

int RunBirthdate(const BirthdateCommand& c, orvane::cli::Streams io) {
    using namespace orvane::cli;
    // As in RunCompare, the count decides: DIGITS given as an empty text is an input to answer,
    // not a request to read standard input.
    if (c.digitsOption->count() == 0) {
        return BirthdateLines(c.json, io);
    }
    return BirthdateOne(c.digits, c.json, io);
}

}  // namespace

// Registers every subcommand, parses, then runs the one that was named. All the command structs
// live in this function because CLI11 writes into them by reference during the parse and the Run
// functions read them afterwards.
int main(int argc, char** argv) {
    using namespace orvane::cli;
    namespace platform = orvane::platform;
    // Comes first because the parse may already write: help, the version and usage errors are
    // printed from the catch block below.
    platform::PrepareStandardStreams();

    CLI::App app{
        "Orvane's command-line companion: the numerology of names and birthdates, with the same "
        "results as the Orvane window.\n"
        "Without TEXT, DIGITS, NAME or FIRST and SECOND, each line of standard input (LF or CR "
        "LF) is one input and gets one result.\n"
        "Exit status: 0 when all went well, 1 when an input could not be reduced or reading or "
        "writing failed, 2 on bad usage.",
        std::string(ProgramName)};
    // Bad usage is reported in the form of every other message, "orvane-cli: " and what was
    // wrong, followed by the pointer to --help. Set before the subcommands, which copy it.
    app.failure_message([](const CLI::App* failed, const CLI::Error& e) {
        return std::string(ProgramName) + ": " + CLI::FailureMessage::simple(failed, e);
    });
    // Asking for the version ends the parse with an exception, as --help does, so it works without
    // a subcommand.
    app.set_version_flag("--version", ORVANE_VERSION);
    // Exactly one, so at most one parsed() test further down holds and the last command needs no
    // test.
    app.require_subcommand(1);

    const Choices choices = MakeChoices();
    NameCommand name;
    AddNameCommand(app, choices, name);
    ProfileCommand profile;
    AddProfileCommand(app, choices, profile);
    CompareCommand compare;
    AddCompareCommand(app, choices, compare);
    BirthdateCommand birthdate;
    AddBirthdateCommand(app, birthdate);
    CalendarCommand calendar;
    AddCalendarCommand(app, calendar);
    PeopleCommands people;
    AddPeopleCommands(app, people);

    try {
        // CLI11 takes the arguments last first.
        std::vector<std::string> arguments = platform::Utf8Arguments(argc, argv);
        std::reverse(arguments.begin(), arguments.end());
        app.parse(std::move(arguments));
    } catch (const CLI::ParseError& e) {
        // Help and version arrive here as errors whose exit code is 0, and app.exit prints them
        // and returns 0. Every other parse error has a code of CLI11's own, 106 for a missing
        // required option for example, and becomes ExitUsage so that bad usage gives the one
        // status the help promises.
        const int status = app.exit(e);
        return e.get_exit_code() == 0 ? status : ExitUsage;
    }

    FileInput in(platform::StandardInput());
    FileOutput out(platform::StandardOutput());
    const Streams io{in, out, std::cerr};
    if (name.command->parsed()) {
        return RunName(name, io);
    }
    if (profile.command->parsed()) {
        return RunProfile(profile, io);
    }
    if (compare.command->parsed()) {
        return RunCompare(compare, io);
    }
    if (calendar.command->parsed()) {
        return RunCalendar(calendar, io);
    }
    if (people.people->parsed()) {
        return RunPeople(people, io);
    }
    // One subcommand is required, so this is "birthdate".
    return RunBirthdate(birthdate, io);
}
