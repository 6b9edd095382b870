/*
 * Carries out the commands that add, list, remove, export and import the people of a book. Each
 * command opens the book through OpenBook, makes its change or query, and returns an exit code;
 * failures go to io.err as text. Results for standard output are gathered in an OutputBuffer that
 * is handed to Finish as the last step. The two commands that may create a book, add and import,
 * check their input first, so that bad input leaves no new book behind. The commands share no
 * state: each opens a book of its own.
 */
#include "people.h"

#include <ostream>
#include <string_view>
#include <utility>
#include <vector>

#include "command_runs.h"
#include "orvane/book/book.h"
#include "orvane/book/exchange.h"
#include "orvane/book/search.h"
#include "orvane/platform/files.h"
#include "orvane/transliteration.h"
#include "orvane/utf8.h"
#include "output_buffer.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif
#include <cerrno>
#include <cstring>

namespace orvane::cli {

namespace {

namespace fs = std::filesystem;

// A path given in UTF-8, as the arguments come on every system.
fs::path PathOf(const std::string& utf8) {
#if defined(_WIN32)
    // The char8_t string makes the path read the bytes as UTF-8; from a plain std::string, Windows
    // would read them in the system's code page and garble names outside ASCII.
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
#else
    return fs::path(utf8);  // the bytes as they are: the file names of POSIX systems are bytes
#endif
}

void ReportBookError(std::ostream& err, const book::BookError& error) {
    err << ProgramName << ": " << error.message << '\n';
}

// The book of --book, or the user's own, opened; nothing when that failed, which is reported.
std::optional<book::Book> OpenBook(const BookArgument& given, bool create, std::ostream& err) {
    std::optional<fs::path> path = given ? PathOf(*given) : book::DefaultBookPath();
    // Reached without a path just when no book was named and no default was found: a given name
    // always makes a path.
    if (!path) {
        ReportError(err, "people",
                    "No place for the book was found, as no home folder is set; name one with "
                    "--book FILE.");
        return std::nullopt;
    }
    auto opened = book::Book::Open(*path, create);
    if (!opened) {
        ReportBookError(err, opened.error());
        return std::nullopt;
    }
    // Moved out of the result, so that the caller owns the open book.
    return std::move(opened).value();
}

// Relies on CharacterAt giving a single byte where no well-formed character starts. "é" as C3 A9
// comes back as two bytes and passes; a lone E9 comes back as one byte of 0x80 or more and fails.
// Empty text is well-formed.
bool IsWellFormed(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view character = CharacterAt(text, at);
        if (character.size() == 1 && static_cast<unsigned char>(character[0]) >= 0x80) {
            return false;
        }
        at += character.size();
    }
    return true;
}

// For the fields where empty means not given. WriteJsonLine writes the name and the note as
// strings instead, so an empty note is "" and not null.
void WriteJsonOrNull(OutputBuffer& out, std::string_view text) {
    if (text.empty()) {
        out.Append("null");
    } else {
        out.AppendJsonString(text);
    }
}

// One object to a line: a line break inside a note is escaped by AppendJsonString, so the only raw
// one is the one that ends the line.
void WriteJsonLine(OutputBuffer& out, const book::Person& person) {
    out.Append("{\"id\":");
    out.AppendDecimal(person.id);
    out.Append(",\"name\":");
    out.AppendJsonString(person.entry.name);
    out.Append(",\"inUse\":");
    WriteJsonOrNull(out, person.entry.inUse);
    out.Append(",\"born\":");
    WriteJsonOrNull(out, book::DateText(person.entry.born));
    out.Append(",\"note\":");
    out.AppendJsonString(person.entry.note);
    out.Append(",\"added\":");
    out.AppendJsonString(person.added);
    out.Append(",\"changed\":");
    out.AppendJsonString(person.changed);
    out.Append("}\n");
}

// A line that profile reads: the name, and a tab and the date when there is one (profile takes
// a tab without a date for a wrong date). A kept name holds no tab and no line break
// (book::TidyName), so each person is one line.
void WriteLine(OutputBuffer& out, const book::Person& person) {
    out.Append(person.entry.name);
    if (person.entry.born) {
        out.Append('\t');
        out.Append(book::DateText(person.entry.born));
    }
    out.Append('\n');
}

// All of `in`; false when reading failed.
bool ReadAll(Input& in, std::string& bytes) {
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const std::optional<std::size_t> count = in.ReadSome(buffer.data(), buffer.size());
        if (!count) {
            return false;
        }
        // A count of zero is the end of the input, whereas no count at all is a failure; a short
        // read is neither, and the loop goes on.
        if (*count == 0) {
            return true;
        }
        bytes.append(buffer.data(), *count);
    }
}

// Reads the file `name`, or standard input for `-`, into `bytes`; the system's words when it
// cannot be read.
std::optional<std::string> ReadFile(const std::string& name, Input& standardInput,
                                    std::string& bytes) {
    // An empty optional means success here, the reverse of ReadAll's result.
    if (name == "-") {
        return ReadAll(standardInput, bytes) ? std::nullopt
                                             : std::optional(standardInput.FailureText());
    }
#if defined(_WIN32)
    // Without _O_BINARY the runtime would turn CR LF into LF and take a Ctrl-Z byte for the end of
    // the file.
    const int fd = ::_wopen(PathOf(name).c_str(), _O_RDONLY | _O_BINARY);
#else
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
#endif
    if (fd < 0) {
        // errno is read before any other call can change it.
        return std::string(std::strerror(errno));
    }
    FileInput file(fd);
    const bool read = ReadAll(file, bytes);
#if defined(_WIN32)
    ::_close(fd);
#else
    ::close(fd);
#endif
    return read ? std::nullopt : std::optional(file.FailureText());
}

}  // namespace

int PeopleAdd(const BookArgument& given, const PersonArguments& person, Streams io) {
    // Options left out become empty texts here; the two flags passed to Keep below tell a note or
    // name in use given as empty from one not given.
    const book::Entry entry{person.name, person.inUse.value_or(""), person.born,
                            person.note.value_or("")};
    const std::pair<std::string_view, std::string_view> texts[] = {
        {"name", entry.name}, {"name in use", entry.inUse}, {"note", entry.note}};
    for (const auto& [what, text] : texts) {
        if (!IsWellFormed(text)) {
            ReportError(io.err, "people add", "The " + std::string(what) + " is not valid UTF-8.");
            return ExitFailed;
        }
    }
    if (book::TidyName(entry.name).empty()) {
        ReportError(io.err, "people add", "The name is empty.");
        return ExitFailed;
    }
    // Creates the book if need be, which is why the texts are checked above.
    std::optional<book::Book> book = OpenBook(given, true, io.err);
    if (!book) {
        return ExitFailed;
    }
    const auto kept =
        book->Keep(entry, {.inUse = person.inUse.has_value(), .note = person.note.has_value()});
    if (!kept) {
        ReportBookError(io.err, kept.error());
        return ExitFailed;
    }
    OutputBuffer out(io.out);
    out.AppendDecimal(kept.value().id);
    out.Append('\n');
    return Finish(true, false, out, io);
}

int PeopleList(const BookArgument& given, bool json, const std::optional<std::string>& search,
               Streams io) {
    std::optional<book::Book> book = OpenBook(given, false, io.err);
    if (!book) {
        return ExitFailed;
    }
    const auto all = book->All();
    if (!all) {
        ReportBookError(io.err, all.error());
        return ExitFailed;
    }
    // Pointers into `all`, which must stay alive and unchanged until the last line is written.
    std::vector<const book::Person*> shown;
    if (search) {
        // The search rule reads every name through the transliterator, which the book's search
        // asks for whatever the names.
        auto made = Transliterator::Make();
        if (!made) {
            ReportError(io.err, "people list", made.error());
            return ExitFailed;
        }
        Transliterator transliterator = std::move(made).value();
        const book::Search rule(*search, transliterator);
        for (const book::Person& person : all.value()) {
            if (rule.Finds(book::KeysOf(person.entry, transliterator))) {
                shown.push_back(&person);
            }
        }
    } else {
        for (const book::Person& person : all.value()) {
            shown.push_back(&person);
        }
    }
    OutputBuffer out(io.out);
    for (const book::Person* person : shown) {
        // A failure shows once the buffer has been written out. With lines of 100 bytes and the
        // default 65,536, 655 lines fit; the 656th forces the first write, and a failure then
        // stops the loop before the 657th.
        if (out.Failed()) {
            break;
        }
        if (json) {
            WriteJsonLine(out, *person);
        } else {
            WriteLine(out, *person);
        }
    }
    return Finish(true, false, out, io);
}

int PeopleRemove(const BookArgument& given, std::span<const std::int64_t> ids, Streams io) {
    std::optional<book::Book> book = OpenBook(given, false, io.err);
    if (!book) {
        return ExitFailed;
    }
    // All the ids go in one call, and success prints nothing.
    if (const auto removed = book->Remove(ids); !removed) {
        ReportBookError(io.err, removed.error());
        return ExitFailed;
    }
    return ExitOk;
}

int PeopleExport(const BookArgument& given, bool json, const std::optional<std::string>& file,
                 Streams io) {
    std::optional<book::Book> book = OpenBook(given, false, io.err);
    if (!book) {
        return ExitFailed;
    }
    const auto all = book->All();
    if (!all) {
        ReportBookError(io.err, all.error());
        return ExitFailed;
    }
    // The whole text is ready before the target is touched, so a book that cannot be read leaves
    // an existing file as it was.
    const std::string text =
        book::WritePeople(all.value(), json ? book::FileFormat::Json : book::FileFormat::Csv);
    // A text over 65,536 bytes passes the buffer by and is written at once; a shorter one waits in
    // it for Finish.
    if (!file || *file == "-") {
        OutputBuffer out(io.out);
        out.Append(text);
        return Finish(true, false, out, io);
    }
    const fs::path path = PathOf(*file);
    std::optional<platform::SystemError> failure;
    // A new kind of Place needs a case here: without one `failure` stays empty, and the command
    // would return ExitOk with nothing written.
    switch (platform::PlaceAt(path)) {
        case platform::Place::Folder:
            failure = platform::FolderError();
            break;
        case platform::Place::Device:  // /dev/stdout, a pipe: written into, never replaced
            failure = platform::WriteIntoDevice(path, text);
            break;
        case platform::Place::File:
        case platform::Place::Nothing:
            failure = platform::ReplaceFileWhole(path, text);
            break;
    }
    if (failure) {
        ReportError(io.err, *file, platform::FailureText(*failure));
        return ExitFailed;
    }
    return ExitOk;
}

int PeopleImport(const BookArgument& given, const std::string& file, Streams io) {
    const std::string shown = file == "-" ? "standard input" : file;
    std::string bytes;
    // A value here is the reason for the failure.
    if (const auto failure = ReadFile(file, io.in, bytes)) {
        ReportError(io.err, shown, *failure);
        return ExitFailed;
    }
    const auto read = book::ReadPeopleFile(bytes);
    if (!read) {
        ReportError(io.err, shown, read.error());
        return ExitFailed;
    }
    const book::ReadPeople& people = read.value();
    // Refused rows are reported with their line, as "people.csv:12", and do not stop the import of
    // the others.
    for (const book::RefusedRow& refused : people.refused) {
        ReportError(io.err, shown + ':' + std::to_string(refused.line), refused.why);
    }
    // A file without a row to keep makes no book.
    std::optional<book::Book> book = OpenBook(given, !people.rows.empty(), io.err);
    if (!book) {
        return ExitFailed;
    }
    const auto counts = book->Import(people.rows);
    if (!counts) {
        ReportBookError(io.err, counts.error());
        return ExitFailed;
    }
    OutputBuffer out(io.out);
    out.Append("added " + std::to_string(counts.value().added) + ", updated " +
               std::to_string(counts.value().updated) + ", unchanged " +
               std::to_string(counts.value().unchanged) + ", refused " +
               std::to_string(people.refused.size()) + "\n");
    // One refused row is enough to pass false, even though the good rows are already in the book:
    // with two refused, the line ends in "refused 2" and Finish gets false.
    return Finish(people.refused.empty(), false, out, io);
}

}  // namespace orvane::cli
