/*
 * Turns a name and an optional birth date into a written profile, for one name or for each line of
 * a batch. Both entry points set up an output buffer and a writer over it. The writer settles the
 * date, then reads the name, and only then writes, so a failure in either step gives an error
 * answer instead of a profile.
 */
#include "profile.h"

#include <utility>

#include "command_runs.h"
#include "person.h"

namespace orvane::cli {

namespace {

// Keeps references to the options and streams, so it must not outlive them.
class ProfileWriter {
public:
    ProfileWriter(const ProfileOptions& options, const Date& today, LatinSpelling spelling,
                  OutputBuffer& out, std::ostream& err)
        : options_(options),
          out_(out),
          err_(err),
          person_(options, YearsAheadDay(options, today), std::move(spelling), out) {}

    // Writes the profile of one person; false when it could not be worked out.
    bool Write(std::string_view name, std::optional<std::string_view> dateText, bool batch) {
        // Checked before the name: when both are bad, the date's error is the one reported.
        const auto born = BirthDate(dateText, options_.born);
        if (!born) {
            return AnswerError(out_, err_, options_.json, "name", name, born.error());
        }
        if (!person_.Read(name, born.value(), reading_)) {
            return AnswerError(out_, err_, options_.json, "name", name, person_.SpellingFailure());
        }
        if (options_.json) {
            person_.WriteJson(name, reading_);
            out_.Append('\n');
        } else {
            // Only a profile already written calls for a separator: after a bad line and two good
            // ones, just the second good one gets it.
            if (batch && written_) {
                out_.Append('\n');
            }
            written_ = true;
            person_.WriteHuman(name, reading_);
        }
        return true;
    }

private:
    const ProfileOptions& options_;
    OutputBuffer& out_;
    std::ostream& err_;
    PersonWriter person_;
    Reading reading_;
    bool written_ = false;
};

}  // namespace

int ProfileOne(const std::string& name, const ProfileOptions& options, const Date& today,
               Streams io, LatinSpelling spelling) {
    OutputBuffer out(io.out);
    ProfileWriter writer(options, today, std::move(spelling), out, io.err);
    const bool answered = writer.Write(name, std::nullopt, false);
    return Finish(answered, false, out, io);
}

int ProfileLines(const ProfileOptions& options, const Date& today, Streams io,
                 LatinSpelling spelling) {
    OutputBuffer out(io.out);
    ProfileWriter writer(options, today, std::move(spelling), out, io.err);
    return ForEachLine(io, out, [&](std::string_view line) {
        // Only the first tab splits. A line ending in that tab passes an empty date, not nullopt,
        // and a second tab stays in the date.
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            return writer.Write(line, std::nullopt, true);
        }
        return writer.Write(line.substr(0, tab), line.substr(tab + 1), true);
    });
}

}  // namespace orvane::cli
