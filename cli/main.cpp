// orvane-cli: the numerology of names and birthdates on the command line.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "command_runs.h"
#include "commands.h"
#include "orvane/letter_systems.h"
#include "orvane/name_rules.h"
#include "orvane/platform/clock.h"
#include "orvane/platform/streams.h"
#include "orvane/version.h"
#include "profile.h"

namespace {

// Several NAME or TEXT arguments make one name, joined with single spaces.
std::string JoinWords(const std::vector<std::string>& words) {
    std::string text;
    for (const auto& word : words) {
        text += (&word == &words.front() ? "" : " ") + word;
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace orvane::cli;
    namespace platform = orvane::platform;
    platform::PrepareStandardStreams();

    CLI::App app{
        "Orvane's command-line companion: the numerology of names and birthdates, with the same "
        "results as the Orvane window.\n"
        "Without TEXT, DIGITS or NAME, each line of standard input (LF or CR LF) is one input and "
        "gets one result.\n"
        "Exit status: 0 when all went well, 1 when an input could not be reduced or reading or "
        "writing failed, 2 on bad usage.",
        std::string(ProgramName)};
    // Bad usage is reported in the form of every other message, "orvane-cli: " and what was
    // wrong, followed by the pointer to --help. Set before the subcommands, which copy it.
    app.failure_message([](const CLI::App* failed, const CLI::Error& e) {
        return std::string(ProgramName) + ": " + CLI::FailureMessage::simple(failed, e);
    });
    app.set_version_flag("--version", ORVANE_VERSION);
    app.require_subcommand(1);

    // The --system values are the ids of the letter systems, the first one the default:
    // "chaldean (default) or pythagorean".
    std::vector<std::string> systemIds;
    std::string systemChoices;
    for (const orvane::LetterSystem& system : orvane::LetterSystems) {
        const bool last = &system == &orvane::LetterSystems.back();
        systemChoices += (systemIds.empty() ? ""
                          : last            ? " or "
                                            : ", ") +
                         std::string(system.id) + (systemIds.empty() ? " (default)" : "");
        systemIds.emplace_back(system.id);
    }
    std::string systemName = systemIds.front();
    bool nameJson = false;
    bool transliterate = false;
    std::vector<std::string> words;
    CLI::App* name = app.add_subcommand(
        "name",
        "The five name results of TEXT. Letters a to z count as A to Z; other characters add "
        "nothing. Several TEXT arguments are joined with single spaces.");
    name->add_option("--system", systemName, "Letter values: " + systemChoices)
        ->check(CLI::IsMember(systemIds));
    name->add_flag("--json", nameJson, "One JSON object per name");
    name->add_flag("--transliterate", transliterate,
                   "Transliterate a name outside ASCII to the letters A to Z first, as profile "
                   "does (the window does not)");
    name->add_option("TEXT", words, "The name; read from standard input when absent");

    orvane::cli::ProfileOptions profile;
    std::string profileSystem = systemIds.front();
    std::vector<std::string> yIds;
    for (const auto& y : orvane::YRuleNames) {
        yIds.emplace_back(y.id);
    }
    std::string yId = yIds.front();
    bool noMasters = false;
    std::string born;
    std::vector<std::string> profileWords;
    CLI::App* const profileCommand = app.add_subcommand(
        "profile",
        "The core numbers of NAME: expression, soul urge and personality, and with --born the "
        "life path, birthday and maturity, each with its working; master numbers (11, 22, 33) "
        "are kept and karmic debt (13, 14, 16, 19) is marked. A name in any script is "
        "transliterated to the letters A to Z first. Without NAME, each line of standard "
        "input is a name, or a name, a tab and its date.");
    profileCommand->add_option("--system", profileSystem, "Letter values: " + systemChoices)
        ->check(CLI::IsMember(systemIds));
    profileCommand
        ->add_option("--y", yId,
                     "Y as a vowel or a consonant: auto (default: a vowel when neither "
                     "neighbour in its word is A, E, I, O or U), vowel or consonant")
        ->check(CLI::IsMember(yIds));
    profileCommand->add_flag("--no-masters", noMasters, "Reduce 11, 22 and 33 too");
    profileCommand->add_flag("--reduce-words", profile.rules.reduceWords,
                             "Reduce each word's total before adding the words");
    profileCommand
        ->add_option("--born", born, "The birth date, YYYY-MM-DD, for names that come without one")
        ->check(CLI::Validator(
            [](const std::string& text) {
                return orvane::ParseDate(text) ? std::string() : orvane::DateErrorMessage(text);
            },
            "YYYY-MM-DD"));
    CLI::Option* const profileJson =
        profileCommand->add_flag("--json", profile.json, "One JSON object per person");
    profileCommand
        ->add_flag("--explain", profile.explain,
                   "Add the table of letters: as typed, as read, their values, vowel or "
                   "consonant")
        ->excludes(profileJson);
    profileCommand->add_flag("--meanings", profile.meanings,
                             "Add what each number and each karmic debt stands for: a line "
                             "under the number, or its \"meaning\" in the JSON");
    profileCommand->add_flag("--chart", profile.chart,
                             "Add the inclusion chart (how many letters carry each value 1 to "
                             "9), the karmic lessons (the values none carries) and the hidden "
                             "passion (the values most carry); in the JSON, a \"chart\" member");
    bool cycles = false;
    std::string on;
    CLI::Option* const cyclesFlag = profileCommand->add_flag(
        "--cycles", cycles,
        "Add the years ahead for names with a birth date: the personal and universal year, "
        "month and day, the pinnacles, the challenges and the period cycles with their ages");
    profileCommand
        ->add_option("--on", on,
                     "The day the years ahead are read for, YYYY-MM-DD (default: today)")
        ->check(CLI::Validator(
            [](const std::string& text) {
                return orvane::ParseDate(text) ? std::string() : orvane::DateErrorMessage(text);
            },
            "YYYY-MM-DD"))
        ->needs(cyclesFlag);
    profileCommand->add_option("NAME", profileWords,
                               "The name; read from standard input when absent");

    bool birthdateJson = false;
    std::string digits;
    CLI::App* const birthdate = app.add_subcommand(
        "birthdate",
        "The primary, secondary and final numbers of DIGITS, a birthdate typed as numerals "
        "(12141984 for December 14 1984), written as \"30 / 3\" or \"47 / 11 / 2\".");
    birthdate->add_flag("--json", birthdateJson, "One JSON object per birthdate");
    CLI::Option* digitsOption =
        birthdate->add_option("DIGITS", digits, "The digits; read from standard input when absent");

    try {
        // CLI11 takes the arguments last first.
        std::vector<std::string> arguments = platform::Utf8Arguments(argc, argv);
        std::reverse(arguments.begin(), arguments.end());
        app.parse(std::move(arguments));
    } catch (const CLI::ParseError& e) {
        const int status = app.exit(e);
        return e.get_exit_code() == 0 ? status : ExitUsage;
    }

    FileInput in(platform::StandardInput());
    FileOutput out(platform::StandardOutput());
    const Streams io{in, out, std::cerr};
    if (name->parsed()) {
        const std::size_t system = *orvane::FindLetterSystem(systemName);  // checked above
        std::optional<LatinSpelling> spelling;
        if (transliterate) {
            spelling.emplace();
        }
        if (words.empty()) {
            return NameLines(system, nameJson, io, std::move(spelling));
        }
        return NameOne(JoinWords(words), system, nameJson, io, std::move(spelling));
    }
    if (profileCommand->parsed()) {
        profile.rules.system = *orvane::FindLetterSystem(profileSystem);  // checked above
        profile.rules.y =
            std::find_if(orvane::YRuleNames.begin(), orvane::YRuleNames.end(), [&](const auto& y) {
                return y.id == yId;
            })->rule;  // checked above
        profile.rules.keepMasters = !noMasters;
        if (!born.empty()) {
            profile.born = orvane::ParseDate(born);
        }
        if (cycles) {
            const platform::LocalDay today = platform::Today();
            profile.on = on.empty() ? orvane::Date{today.year, today.month, today.day}
                                    : *orvane::ParseDate(on);  // checked above
        }
        if (profileWords.empty()) {
            return ProfileLines(profile, io);
        }
        return ProfileOne(JoinWords(profileWords), profile, io);
    }
    // One subcommand is required, so this is "birthdate".
    if (digitsOption->count() == 0) {
        return BirthdateLines(birthdateJson, io);
    }
    return BirthdateOne(digits, birthdateJson, io);
}
