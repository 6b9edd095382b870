// Reading a CSV file of people, RFC 4180 and what spreadsheets write besides: LF alone between
// records, a quote inside a field that is not quoted.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "exchange_rows.h"

namespace orvane::book::rows {

namespace {

constexpr std::string_view NoNameColumn =
    "The file has no header naming a \"name\" column, so it is not a file of people.";
constexpr std::string_view HeaderUnclosed =
    "The header opens a quote that is never closed, so it is not a file of people.";
constexpr std::string_view Unclosed =
    "The row opens a quote that is never closed: it and the rows after it are not read.";
constexpr std::string_view TextAfterQuote = "The row has text after the closing quote of a field.";

// One record: its fields, the line it starts on, and what is wrong with it.
struct Record {
    std::vector<std::string> fields;
    std::size_t line = 0;
    bool unclosed = false;  // a quoted field runs to the end of the file
    bool blank = false;     // a line with nothing on it, not even "": no row
    std::string_view fault;
};

class Records {
public:
    explicit Records(std::string_view text) : text_(text) {}

    // The next record into `record`; false at the end of the text.
    bool Next(Record& record) {
        if (at_ >= text_.size()) {
            return false;
        }
        record.fields.clear();
        record.line = line_;
        record.unclosed = false;
        record.fault = {};
        record.blank = text_[at_] != ',' && AtFieldEnd();
        while (true) {
            std::string& field = record.fields.emplace_back();
            if (at_ < text_.size() && text_[at_] == '"') {
                if (!ReadQuoted(field)) {
                    record.unclosed = true;
                    return true;
                }
                if (!AtFieldEnd()) {
                    record.fault = TextAfterQuote;
                }
            }
            ReadUnquoted(field);
            if (at_ < text_.size() && text_[at_] == ',') {
                ++at_;
                continue;
            }
            SkipRecordEnd();
            return true;
        }
    }

private:
    // From the opening quote to the closing one, with "" as one quote; false when the text ends
    // first.
    bool ReadQuoted(std::string& field) {
        ++at_;
        while (true) {
            const std::size_t quote = text_.find('"', at_);
            const std::string_view part = text_.substr(at_, quote - at_);
            line_ += std::count(part.begin(), part.end(), '\n');
            field += part;
            if (quote == std::string_view::npos) {
                at_ = text_.size();
                return false;
            }
            at_ = quote + 1;
            if (at_ < text_.size() && text_[at_] == '"') {
                field += '"';
                ++at_;
                continue;
            }
            return true;
        }
    }

    // Up to the comma or the end of the record; a CR that no LF follows is part of the field.
    void ReadUnquoted(std::string& field) {
        while (!AtFieldEnd()) {
            const std::size_t end = std::min(text_.find_first_of(",\r\n", at_ + 1), text_.size());
            field.append(text_, at_, end - at_);
            at_ = end;
        }
    }

    bool AtFieldEnd() const {
        if (at_ >= text_.size()) {
            return true;
        }
        const char c = text_[at_];
        return c == ',' || c == '\n' ||
               (c == '\r' && (at_ + 1 == text_.size() || text_[at_ + 1] == '\n'));
    }

    void SkipRecordEnd() {
        if (at_ < text_.size() && text_[at_] == '\r') {
            ++at_;
        }
        if (at_ < text_.size() && text_[at_] == '\n') {
            ++at_;
            ++line_;
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t line_ = 1;
};

std::string Fields(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " field" : " fields");
}

// A cell as the file has it, less the ' that guards a formula.
std::string_view Unguarded(std::string_view cell) {
    if (cell.size() >= 2 && cell[0] == '\'' &&
        FormulaStarts.find(cell[1]) != std::string_view::npos) {
        cell.remove_prefix(1);
    }
    return cell;
}

constexpr std::array<std::string_view, 4> ColumnNames = {"name", "in_use", "born", "note"};
constexpr std::size_t NoColumn = static_cast<std::size_t>(-1);

}  // namespace

Result<ReadPeople, std::string> ReadCsv(std::string_view text) {
    Records records(text);
    Record record;
    bool any = false;
    while ((any = records.Next(record)) && record.blank) {
    }
    if (any && record.unclosed) {
        return std::string(HeaderUnclosed);
    }
    std::array<std::size_t, ColumnNames.size()> columns;
    columns.fill(NoColumn);
    const std::size_t width = any ? record.fields.size() : 0;
    for (std::size_t i = 0; i < width; ++i) {
        for (std::size_t c = 0; c < ColumnNames.size(); ++c) {
            if (record.fields[i] != ColumnNames[c]) {
                continue;
            }
            if (columns[c] != NoColumn) {
                return "The header names the column \"" + std::string(ColumnNames[c]) + "\" twice.";
            }
            columns[c] = i;
        }
    }
    if (columns[0] == NoColumn) {
        return std::string(NoNameColumn);
    }

    ReadPeople read;
    read.format = FileFormat::Csv;
    while (records.Next(record)) {
        if (record.unclosed) {
            read.refused.push_back({record.line, std::string(Unclosed)});
            break;
        }
        if (record.blank) {
            continue;
        }
        std::string_view fault = record.fault;
        if (fault.empty() && record.fields.size() != width) {
            read.refused.push_back({record.line, "The row has " + Fields(record.fields.size()) +
                                                     " where the header has " +
                                                     std::to_string(width) + "."});
            continue;
        }
        for (std::size_t i = 0; fault.empty() && i < width; ++i) {
            fault = TextFault(record.fields[i]);
        }
        if (!fault.empty()) {
            read.refused.push_back({record.line, std::string(fault)});
            continue;
        }
        const auto cell = [&](std::size_t column) {
            return columns[column] == NoColumn ? std::string_view()
                                               : Unguarded(record.fields[columns[column]]);
        };
        AddRow(read, record.line, {cell(0), cell(1), cell(2), cell(3)});
    }
    return read;
}

}  // namespace orvane::book::rows
