// orvane-cli: the numerology of names and birthdates on the command line.
#include <CLI/CLI.hpp>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "commands.h"
#include "orvane/version.h"

int main(int argc, char** argv) {
    using namespace orvane::cli;
    // A reader that goes away (`orvane-cli ... | head -1`) makes writes fail instead of killing
    // the process; the commands then stop with a non-zero status.
    std::signal(SIGPIPE, SIG_IGN);

    CLI::App app{
        "Orvane's command-line companion: the numerology of names and birthdates, with the same "
        "results as the Orvane window.\n"
        "Without TEXT or DIGITS, each line of standard input (LF or CR LF) is one input and "
        "gets one result.\n"
        "Exit status: 0 when all went well, 1 when an input could not be reduced or reading or "
        "writing failed, 2 on bad usage.",
        "orvane-cli"};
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
    std::vector<std::string> words;
    CLI::App* name = app.add_subcommand(
        "name",
        "The five name results of TEXT. Letters a to z count as A to Z; other characters add "
        "nothing. Several TEXT arguments are joined with single spaces.");
    name->add_option("--system", systemName, "Letter values: " + systemChoices)
        ->check(CLI::IsMember(systemIds));
    name->add_flag("--json", nameJson, "One JSON object per name");
    name->add_option("TEXT", words, "The name; read from standard input when absent");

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
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int status = app.exit(e);
        return e.get_exit_code() == 0 ? status : ExitUsage;
    }

    FileInput in(STDIN_FILENO);
    FileOutput out(STDOUT_FILENO);
    const Streams io{in, out, std::cerr};
    if (name->parsed()) {
        const std::size_t system = *orvane::FindLetterSystem(systemName);  // checked above
        if (words.empty()) {
            return NameLines(system, nameJson, io);
        }
        std::string text;
        for (const auto& word : words) {
            text += (&word == &words.front() ? "" : " ") + word;
        }
        return NameOne(text, system, nameJson, io);
    }
    // One subcommand is required, so this is "birthdate".
    if (digitsOption->count() == 0) {
        return BirthdateLines(birthdateJson, io);
    }
    return BirthdateOne(digits, birthdateJson, io);
}
