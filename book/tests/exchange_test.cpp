/*
 * Checks that people written as CSV or JSON come back unchanged, and that other files are read,
 * refused row by row, or rejected whole with an exact message. The writer tests compare the text
 * byte for byte, and the round trip feeds the writer's output straight to ReadPeopleFile, which
 * gets no format and must recognise it from the content. A successful read carries the format, the
 * taken rows and the refused ones; a failed one carries an error text. The tables of cases split
 * the same way, Read for the first outcome and FileError for the second, and their messages must
 * match to the letter.
 */
#include "orvane/book/exchange.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace orvane::book {

// GoogleTest finds this through the namespace of ImportRow, so it stands outside the unnamed
// namespace below. The texts go through PrintToString, which quotes and escapes them, so a stray
// CR or tab shows up in a failure message.
void PrintTo(const ImportRow& row, std::ostream* out) {
    *out << "line " << row.line << ": " << testing::PrintToString(row.entry.name) << ", "
         << testing::PrintToString(row.entry.inUse) << ", " << DateText(row.entry.born) << ", "
         << testing::PrintToString(row.entry.note);
}
// Without a printer GoogleTest falls back on a dump of the object's bytes.
void PrintTo(const RefusedRow& row, std::ostream* out) {
    *out << "line " << row.line << ": " << row.why;
}
// EXPECT_EQ on two vectors of rows needs this operator and, as with the printers, looks for it in
// the namespace of ImportRow. The line counts too, so a right entry reported at a wrong line
// fails.
bool operator==(const ImportRow& a, const ImportRow& b) {
    return a.line == b.line && a.entry == b.entry;
}

namespace {

using namespace std::string_literals;

// Sets nothing in the Person but its entry, which is what these tests write out and compare. The
// entry is moved on, so a huge note is not copied once more here.
Person PersonOf(Entry entry) {
    Person person;
    person.entry = std::move(entry);
    return person;
}

// Two rules work together here. A field with a comma, a double quote, a CR or an LF is put in
// quotes with inner quotes doubled, and a text starting with =, +, -, @, a tab, a CR or an
// apostrophe gets an apostrophe in front. The guard keeps a spreadsheet from taking the cell for a
// formula, and guarding the apostrophe itself lets the reader undo it without guessing.
TEST(WriteCsv, QuotesWhatNeedsItAndGuardsFormulas) {
    const std::vector<Person> people = {
        PersonOf({"John Smith", "John", Date{1984, 12, 14}, "plain"}),
        PersonOf({"Smith, John", "", std::nullopt, "say \"hi\""}),
        PersonOf({"Zoë Dvořák", "", Date{984, 2, 9}, "two\r\nlines\nand\rcr"}),
        PersonOf({"=1+1", "+1", std::nullopt, "-1"}),
        PersonOf({"@SUM(A1)", "\tx", std::nullopt, "'=1"}),
        PersonOf({"\rcr", "'plain", std::nullopt, "=a,b"}),
    };
    // The guard goes in before the quotes: =a,b becomes '=a,b and is then quoted because of its
    // comma. A tab alone needs no quotes, a CR does. The year 984 is padded to 0984, a missing
    // date is an empty field, line breaks inside quotes stay as given, and the last row ends in
    // CRLF too.
    EXPECT_EQ(WriteCsv(people),
              "name,in_use,born,note\r\n"
              "John Smith,John,1984-12-14,plain\r\n"
              "\"Smith, John\",,,\"say \"\"hi\"\"\"\r\n"
              "Zoë Dvořák,,0984-02-09,\"two\r\nlines\nand\rcr\"\r\n"
              "'=1+1,'+1,,'-1\r\n"
              "'@SUM(A1),'\tx,,''=1\r\n"
              "\"'\rcr\",''plain,,\"'=a,b\"\r\n");
    // WritePeople must hand over to the writer of the format asked for and add nothing.
    EXPECT_EQ(WritePeople(people, FileFormat::Csv), WriteCsv(people));
    // Without people the header is still written, and the reader accepts such a file as one with
    // no rows.
    EXPECT_EQ(WriteCsv({}), "name,in_use,born,note\r\n");
}

// The whole text is compared, so the order of the members is fixed. An empty name in use and a
// missing date both become null, while an empty note stays an empty text. Letters outside ASCII
// are written as they are, and the bad byte FF turns into U+FFFD, the bytes EF BF BD.
TEST(WriteJson, WritesTheMembersInOrderWithNullForNone) {
    const std::vector<Person> people = {
        PersonOf({"John Smith", "John", Date{1984, 12, 14}, "plain"}),
        PersonOf({"Zoë \"Z\"", "", std::nullopt, "a\r\nb\t\\"}),
    };
    // The second note ends in one backslash: JSON makes it two, and the C++ literal shows four.
    EXPECT_EQ(WriteJson(people),
              "{\"orvanePeople\":1,\"people\":["
              "{\"name\":\"John Smith\",\"inUse\":\"John\",\"born\":\"1984-12-14\","
              "\"note\":\"plain\"},"
              "{\"name\":\"Zoë \\\"Z\\\"\",\"inUse\":null,\"born\":null,"
              "\"note\":\"a\\r\\nb\\t\\\\\"}]}\n");
    EXPECT_EQ(WritePeople(people, FileFormat::Json), WriteJson(people));
    EXPECT_EQ(WriteJson({}), "{\"orvanePeople\":1,\"people\":[]}\n");
    // A byte that is no UTF-8 still gives a file that reads.
    EXPECT_EQ(WriteJson(std::vector{PersonOf({"A\xFF", "", std::nullopt, ""})}),
              "{\"orvanePeople\":1,\"people\":[{\"name\":\"A\xEF\xBF\xBD\",\"inUse\":null,"
              "\"born\":null,\"note\":\"\"}]}\n");
}

// One text to carry through both formats. The label becomes part of a test's name, so it has to be
// unique and made of letters, digits or underscores.
struct NastyText {
    const char* label;
    std::string text;
};

void PrintTo(const NastyText& nasty, std::ostream* out) {
    *out << nasty.label;
}

// The start of a text matters for the apostrophe guard, its inside for quoting and JSON escapes.
// The text '=1 is a tight case: CSV stores it as ''=1, so the reader must take off exactly one
// apostrophe, as taking off two would give =1.
const NastyText NastyTexts[] = {
    {"Plain", "plain"},
    {"Empty", ""},
    {"Equals", "=1+1"},
    {"Plus", "+49 30"},
    {"Minus", "-2"},
    {"At", "@here"},
    {"LeadingTab", "\tindented"},
    {"LeadingCr", "\rcr"},
    {"LeadingQuoteMark", "'quoted"},
    {"QuoteMarkThenEquals", "'=1"},
    {"TwoQuoteMarksThenEquals", "''=1"},
    {"QuoteMarkThenTab", "'\t"},
    {"OnlyAQuoteMark", "'"},
    {"Lf", "one\ntwo"},
    {"CrLf", "one\r\ntwo\r\n"},
    {"LoneCrInside", "one\rtwo"},
    {"Comma", "a, b"},
    {"Quotes", "\"quoted\" and \"\""},
    {"OnlyAQuote", "\""},
    {"Backslashes", "C:\\path\\"},
    {"OtherScripts", "Юлия Щукина 张小明 Ευάγγελος ✨"},
    {"SpacesAtTheEnds", "  spaced  "},
    {"ControlCharacters", "\x01\x1F\x7F"},
};

// A parameter pairs a text with a format. The instances run as Book/RoundTrip, which keeps them
// apart from the plain RoundTrip test further down.
class RoundTrip : public testing::TestWithParam<std::tuple<NastyText, FileFormat>> {};

TEST_P(RoundTrip, GivesBackEveryTextExactly) {
    const auto& [nasty, format] = GetParam();
    // The text goes into the name, the name in use and the note at once. The added word keeps the
    // first name from being blank when the text is empty, since the reader refuses rows with a
    // blank name. The second person shows that the row after an awkward note still starts in the
    // right place.
    const std::vector<Person> people = {
        PersonOf({nasty.text + " Name", nasty.text, Date{2000, 2, 29}, nasty.text}),
        PersonOf({"After", "", std::nullopt, nasty.text}),
    };
    // Only the bytes are handed over; the reader has to tell CSV from JSON by itself.
    const auto read = ReadPeopleFile(WritePeople(people, format));
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read.value().format, format);
    EXPECT_TRUE(read.value().refused.empty());
    // Ends the test when a row is missing, since the loop below uses the people's positions to
    // index the rows.
    ASSERT_EQ(read.value().rows.size(), people.size());
    for (std::size_t i = 0; i < people.size(); ++i) {
        EXPECT_EQ(read.value().rows[i].entry, people[i].entry) << i;
    }
}

// Combine runs each of the 23 texts in both formats, which makes 46 tests.
INSTANTIATE_TEST_SUITE_P(Book, RoundTrip,
                         testing::Combine(testing::ValuesIn(NastyTexts),
                                          testing::Values(FileFormat::Csv, FileFormat::Json)),
                         [](const auto& info) {
                             // Each text appears twice, so the label alone would not be unique:
                             // Equals becomes EqualsCsv and EqualsJson.
                             return std::string(std::get<0>(info.param).label) +
                                    (std::get<1>(info.param) == FileFormat::Csv ? "Csv" : "Json");
                         });

TEST(RoundTrip, KeepsHugeTextsAndTheOrder) {
    // The second note is 10,000,004 bytes long: ten million letters, then CR, LF, a double quote
    // and an equals sign, so quoting and escaping are still needed at its very end. The short last
    // person shows that reading goes on after it.
    std::vector<Person> people = {
        PersonOf({std::string(1'000'000, 'a'), "", std::nullopt, ""}),
        PersonOf({"Note", "", std::nullopt, std::string(10'000'000, 'n') + "\r\n\"="}),
        PersonOf({"Last", "", std::nullopt, ""}),
    };
    for (const FileFormat format : {FileFormat::Csv, FileFormat::Json}) {
        const auto read = ReadPeopleFile(WritePeople(people, format));
        ASSERT_TRUE(read) << read.error();
        ASSERT_EQ(read.value().rows.size(), people.size());
        for (std::size_t i = 0; i < people.size(); ++i) {
            // EXPECT_TRUE instead of EXPECT_EQ keeps a failure from printing megabytes of text;
            // the index says which person differs.
            EXPECT_TRUE(read.value().rows[i].entry == people[i].entry) << i;
        }
    }
}

// A file and what a successful read of it must give. Refused rows belong to success: they are
// listed beside the taken ones and do not make the read fail.
struct ReadCase {
    const char* label;
    // A file with a NUL inside needs the s suffix on its literal, because a std::string made from
    // a plain literal ends at the first NUL.
    std::string file;
    FileFormat format;
    std::vector<ImportRow> rows;
    // The vectors are compared in order, so refusals are expected in the order of their lines.
    std::vector<RefusedRow> refused;
};

void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.label;
}

class Read : public testing::TestWithParam<ReadCase> {};

TEST_P(Read, TakesTheRowsAndRefusesTheRest) {
    const auto read = ReadPeopleFile(GetParam().file);
    // A read that failed as a whole has no rows to compare, so the test ends here and shows the
    // error text.
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read.value().format, GetParam().format);
    EXPECT_EQ(read.value().rows, GetParam().rows);
    EXPECT_EQ(read.value().refused, GetParam().refused);
}

// Shared by the CSV and JSON cases, as the same bad date gives the same words in both. The day has
// to exist as well as look right: 2000-02-29 is taken and 1900-02-29 refused, because 1900 was no
// leap year.
const std::string NotADate = "'1984-13-01' is not a date of the form YYYY-MM-DD.";

INSTANTIATE_TEST_SUITE_P(
    Csv, Read,
    testing::Values(
        ReadCase{"ByteOrderMarkAndCrLf",
                 "\xEF\xBB\xBFname,in_use,born,note\r\nJohn Smith,John,1984-12-14,hi\r\n",
                 FileFormat::Csv,
                 {{2, {"John Smith", "John", Date{1984, 12, 14}, "hi"}}},
                 {}},
        ReadCase{"LfAndNoLastLineBreak",
                 "name,in_use,born,note\nA,,,\nB,,,",
                 FileFormat::Csv,
                 {{2, {"A", "", std::nullopt, ""}}, {3, {"B", "", std::nullopt, ""}}},
                 {}},
        ReadCase{"ColumnsInAnyOrderUnknownIgnored",
                 "note,extra,born,name,in_use\r\nhi,x,2000-01-02,Ann Lee,Ann\r\n",
                 FileFormat::Csv,
                 {{2, {"Ann Lee", "Ann", Date{2000, 1, 2}, "hi"}}},
                 {}},
        ReadCase{"OnlyANameColumn",
                 "name\r\nAnn\r\n\"\"\r\n",
                 FileFormat::Csv,
                 {{2, {"Ann", "", std::nullopt, ""}}},
                 {{3, "The name is empty."}}},
        ReadCase{"QuotedLineBreaksCountAsLines",
                 "name,note\r\n\"Ann\",\"one\r\ntwo\nthree\"\r\n\"B,\"\"b\"\"\",\r\nC,x\r\n",
                 FileFormat::Csv,
                 {{2, {"Ann", "", std::nullopt, "one\r\ntwo\nthree"}},
                  {5, {"B,\"b\"", "", std::nullopt, ""}},
                  {6, {"C", "", std::nullopt, "x"}}},
                 {}},
        ReadCase{"BlankLinesAreNoRows",
                 "name,note\r\n\r\nA,a\r\n\r\n\r\n",
                 FileFormat::Csv,
                 {{3, {"A", "", std::nullopt, "a"}}},
                 {}},
        ReadCase{"FormulaGuardTakenOff",
                 "name,in_use,note\r\n'=A,''=B,'x\r\n\"'\rC\",'\tD,'\r\n",
                 FileFormat::Csv,
                 {{2, {"=A", "'=B", std::nullopt, "'x"}}, {3, {"\rC", "\tD", std::nullopt, "'"}}},
                 {}},
        ReadCase{"LoneCrAndQuoteInsideAnUnquotedField",
                 "name,note\r\nA\rB,say \"x\"\r\n",
                 FileFormat::Csv,
                 {{2, {"A\rB", "", std::nullopt, "say \"x\""}}},
                 {}},
        ReadCase{"FieldCounts",
                 "name,in_use,born,note\r\nA,,,,\r\nB,,\r\nC\r\nD,,,\r\n",
                 FileFormat::Csv,
                 {{5, {"D", "", std::nullopt, ""}}},
                 {{2, "The row has 5 fields where the header has 4."},
                  {3, "The row has 3 fields where the header has 4."},
                  {4, "The row has 1 field where the header has 4."}}},
        ReadCase{"EmptyNames",
                 "name,note\r\n,a\r\n \t ,b\r\n\"\",c\r\nD,d\r\n",
                 FileFormat::Csv,
                 {{5, {"D", "", std::nullopt, "d"}}},
                 {{2, "The name is empty."}, {3, "The name is empty."}, {4, "The name is empty."}}},
        ReadCase{"NoRealDay",
                 "name,born\r\nA,1984-13-01\r\nB,1900-02-29\r\nC,0000-01-01\r\nD,84-1-1\r\n"
                 "E,2000-02-29\r\n",
                 FileFormat::Csv,
                 {{6, {"E", "", Date{2000, 2, 29}, ""}}},
                 {{2, NotADate},
                  {3, "'1900-02-29' is not a date of the form YYYY-MM-DD."},
                  {4, "'0000-01-01' is not a date of the form YYYY-MM-DD."},
                  {5, "'84-1-1' is not a date of the form YYYY-MM-DD."}}},
        ReadCase{"BadBytesInAnyCell",
                 "name,extra\r\nA\xFF,x\r\nB,\xC3\r\nC,\xED\xA0\x80\r\nD,a\0b\r\nE,\xC3\xA9\r\n"s,
                 FileFormat::Csv,
                 {{6, {"E", "", std::nullopt, ""}}},
                 {{2, "The row is not valid UTF-8."},
                  {3, "The row is not valid UTF-8."},
                  {4, "The row is not valid UTF-8."},
                  {5, "The row holds a NUL character."}}},
        ReadCase{"TextAfterAClosingQuote",
                 "name,note\r\n\"A\"x,a\r\nB,b\r\n",
                 FileFormat::Csv,
                 {{3, {"B", "", std::nullopt, "b"}}},
                 {{2, "The row has text after the closing quote of a field."}}},
        ReadCase{"UnclosedQuoteRefusesTheRest",
                 "name,note\r\nA,a\r\nB,\"b\r\nC,c\r\nD,d\r\n",
                 FileFormat::Csv,
                 {{2, {"A", "", std::nullopt, "a"}}},
                 {{3,
                   "The row opens a quote that is never closed: it and the rows after it are "
                   "not read."}}},
        ReadCase{"HeaderOnly", "name,in_use,born,note\r\n", FileFormat::Csv, {}, {}}),
    [](const auto& info) { return std::string(info.param.label); });

INSTANTIATE_TEST_SUITE_P(
    Json, Read,
    testing::Values(
        ReadCase{"AsWritten",
                 "{\"orvanePeople\":1,\"people\":[{\"name\":\"John Smith\",\"inUse\":\"John\","
                 "\"born\":\"1984-12-14\",\"note\":\"a\\r\\nb\"},{\"name\":\"Zoë\",\"inUse\":null,"
                 "\"born\":null,\"note\":\"\"}]}\n",
                 FileFormat::Json,
                 {{1, {"John Smith", "John", Date{1984, 12, 14}, "a\r\nb"}},
                  {1, {"Zoë", "", std::nullopt, ""}}},
                 {}},
        ReadCase{"LinesOfTheElements",
                 "\xEF\xBB\xBF \r\n{\n  \"people\": [\n    {\"name\": \"A\"},\n\n    {\n"
                 "      \"name\": \"B\"\n    }, {\"name\": \"C \\\"{[\", \"x\": [{}, \"\\\\\"]}\n"
                 "  ],\n  \"orvanePeople\": 1\n}\n",
                 FileFormat::Json,
                 {{4, {"A", "", std::nullopt, ""}},
                  {6, {"B", "", std::nullopt, ""}},
                  {8, {"C \"{[", "", std::nullopt, ""}}},
                 {}},
        ReadCase{"MissingMembersAndUnknownOnesIgnored",
                 "{\"orvanePeople\":1,\"more\":{\"people\":[1]},\"people\":[{\"name\":\"A\","
                 "\"colour\":[1,{\"a\":null}]}],\"extra\":[[]]}",
                 FileFormat::Json,
                 {{1, {"A", "", std::nullopt, ""}}},
                 {}},
        ReadCase{"AnEscapedMemberName",
                 "{\"orvanePeople\":1,\"peo\\u0070le\":[\n{\"n\\u0061me\":\"A\"}]}",
                 FileFormat::Json,
                 {{2, {"A", "", std::nullopt, ""}}},
                 {}},
        ReadCase{"TheLastOfTwoPeopleArrays",
                 "{\"orvanePeople\":1,\"people\":[{\"name\":\"A\"}],\n\"people\":[\n"
                 "{\"name\":\"B\"}]}",
                 FileFormat::Json,
                 {{3, {"B", "", std::nullopt, ""}}},
                 {}},
        ReadCase{
            "RefusedRows",
            "{\"orvanePeople\":1,\"people\":[\n{},\n{\"name\":null},\n{\"name\":\" \\t\"},\n"
            "{\"name\":\"A\",\"born\":\"1984-13-01\"},\n{\"name\":\"B\",\"note\":\"\\u0000\"},\n"
            "{\"name\":\"C\",\"born\":\"\"}\n]}",
            FileFormat::Json,
            {{7, {"C", "", std::nullopt, ""}}},
            {{2, "The name is empty."},
             {3, "The name is empty."},
             {4, "The name is empty."},
             {5, NotADate},
             {6, "The row holds a NUL character."}}}),
    [](const auto& info) { return std::string(info.param.label); });

// A file that is turned down as a whole. Unlike a refused row, the trouble costs the good rows
// too, even those that came before it.
struct FileErrorCase {
    const char* label;
    std::string file;
    // Matched in full, including the line number where the message has one.
    std::string error;
};

void PrintTo(const FileErrorCase& c, std::ostream* out) {
    *out << c.label;
}

class FileError : public testing::TestWithParam<FileErrorCase> {};

TEST_P(FileError, SaysWhyAndReadsNothing) {
    const auto read = ReadPeopleFile(GetParam().file);
    // Ends the test if the read succeeded, as there is then no error text to compare.
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), GetParam().error);
}

// A file starting with [ gets this message as well, not one about broken JSON. The column name is
// matched exactly, so a header with Name does not count.
const std::string NoNameColumn =
    "The file has no header naming a \"name\" column, so it is not a file of people.";

INSTANTIATE_TEST_SUITE_P(
    Book, FileError,
    testing::Values(
        FileErrorCase{"Empty", "", NoNameColumn},
        FileErrorCase{"OnlyBlankLines", "\xEF\xBB\xBF\r\n\n", NoNameColumn},
        FileErrorCase{"NoNameColumn", "first,last\r\nJohn,Smith\r\n", NoNameColumn},
        FileErrorCase{"NameInOtherCase", "Name,born\r\n", NoNameColumn},
        FileErrorCase{"AJsonArray", "[{\"name\":\"A\"}]", NoNameColumn},
        FileErrorCase{"DeepBrackets", std::string(100'000, '['), NoNameColumn},
        FileErrorCase{"HeaderQuoteNeverClosed", "name,\"note\r\nA,a\r\n",
                      "The header opens a quote that is never closed, so it is not a file of "
                      "people."},
        FileErrorCase{"ColumnTwice", "name,note,name\r\n",
                      "The header names the column \"name\" twice."},
        FileErrorCase{"JsonCutShort", "{\"orvanePeople\":1,\n\"people\":[\n{\"name\":\"A\"",
                      "Line 3: the file's JSON cannot be read there, so nothing is read."},
        FileErrorCase{"JsonWithARawLineBreakInAText",
                      "{\"orvanePeople\":1,\"people\":[{\"name\":\"A\nB\"}]}",
                      "Line 1: the file's JSON cannot be read there, so nothing is read."},
        FileErrorCase{"JsonNotUtf8", "{\"orvanePeople\":1,\n\"people\":[{\"name\":\"\xFF\"}]}",
                      "Line 2: the file's JSON cannot be read there, so nothing is read."},
        FileErrorCase{"JsonNestedDeep",
                      "{\"orvanePeople\":1,\"x\":" + std::string(100'000, '[') +
                          std::string(100'000, ']') + ",\"people\":[]}",
                      "The file nests its JSON more than 100 deep, so it is not a file of "
                      "people."},
        FileErrorCase{"JsonNumberTooLarge", "{\"orvanePeople\":1,\"people\":[],\"x\":1e999}",
                      "The file's JSON holds a number too large to read, so nothing is read."},
        FileErrorCase{"NoVersion", "{\"people\":[]}",
                      "The file's JSON has no \"orvanePeople\": 1, so it is not a file of people."},
        FileErrorCase{"OtherVersion", "{\"orvanePeople\":2,\"people\":[]}",
                      "The file's JSON has no \"orvanePeople\": 1, so it is not a file of people."},
        FileErrorCase{"VersionAsText", "{\"orvanePeople\":\"1\",\"people\":[]}",
                      "The file's JSON has no \"orvanePeople\": 1, so it is not a file of people."},
        FileErrorCase{"NoPeople", "{\"orvanePeople\":1}",
                      "The file's JSON has no \"people\" array."},
        FileErrorCase{"PeopleNotAnArray", "{\"orvanePeople\":1,\"people\":{\"name\":\"A\"}}",
                      "The file's JSON has no \"people\" array."},
        FileErrorCase{"ElementNotAnObject",
                      "{\"orvanePeople\":1,\"people\":[{\"name\":\"A\"},\n\"B\"]}",
                      "Line 2: an element of \"people\" is not an object."},
        FileErrorCase{"NameNotAText", "{\"orvanePeople\":1,\"people\":[\n\n{\"name\":1984}]}",
                      "Line 3: \"name\" is neither a text nor null."},
        FileErrorCase{"BornNotAText",
                      "{\"orvanePeople\":1,\"people\":[{\"name\":\"A\",\"born\":19841214}]}",
                      "Line 1: \"born\" is neither a text nor null."},
        FileErrorCase{"NoteNotAText",
                      "{\"orvanePeople\":1,\"people\":[{\"name\":\"A\",\"note\":[\"a\"]}]}",
                      "Line 1: \"note\" is neither a text nor null."},
        FileErrorCase{"InUseNotAText",
                      "{\"orvanePeople\":1,\"people\":[{\"name\":\"A\",\"inUse\":false}]}",
                      "Line 1: \"inUse\" is neither a text nor null."}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace orvane::book
