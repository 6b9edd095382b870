/*
 * Works out one month of personal days for a birth date and writes it as one line of JSON or as a
 * grid of weeks. Calendar settles the month, has its days calculated and hands the result to one
 * of two writers, which fill the same OutputBuffer. Nothing is read from the input; Finish writes
 * out what the buffer still holds and gives the exit status.
 */
#include "calendar.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "command_runs.h"
#include "orvane/reading.h"
#include "output_buffer.h"

namespace orvane::cli {

namespace {

constexpr std::array<std::string_view, 12> MonthNames{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// In the order of Weekday, which is the grid's order too: its weeks begin on Monday.
constexpr std::array<std::string_view, 7> WeekdayHeads{"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
constexpr Weekday WeekStart = Weekday::Monday;

// A cell is the day's number in two columns, a middle dot and the personal day ("17·2", four
// columns wide); the heads stand over the days' numbers.
constexpr std::string_view Dot = "\u00b7";
// Counted in columns, not bytes: the dot takes more than one byte in UTF-8 but a single column.
constexpr std::size_t CellWidth = 4;
constexpr std::string_view Gap = "  ";
constexpr std::size_t GridWidth = 7 * CellWidth + 6 * Gap.size();

void WriteJson(const Date& born, const MonthDays& month, OutputBuffer& out) {
    out.Append("{\"born\":\"");
    out.Append(DateText(born));
    out.Append("\",\"month\":\"");
    out.Append(MonthText(month.month));
    out.Append("\",\"personalYear\":");
    out.AppendDecimal(month.personalYear.back());
    out.Append(",\"personalMonth\":");
    out.AppendDecimal(month.personalMonth.back());
    out.Append(",\"days\":[");
    for (const MonthDay& day : month.days) {
        // The first day is known by its address, so `day` must stay a reference; a copy would put
        // a comma before the first object too.
        out.Append(&day == &month.days.front() ? "{\"date\":\"" : ",{\"date\":\"");
        out.Append(DateText(day.date));
        out.Append("\",\"personalDay\":");
        out.AppendDecimal(day.personalDay.back());
        out.Append(",\"universalDay\":");
        out.AppendDecimal(day.universalDay.back());
        out.Append('}');
    }
    out.Append("]}\n");
}

void WriteGrid(const MonthDays& month, OutputBuffer& out) {
    const std::string title =
        std::string(MonthNames[static_cast<std::size_t>(month.month.month - 1)]) + ' ' +
        std::to_string(month.month.year);
    // Centres the title over the grid: "May 2024" has 8 characters, so (40 - 8) / 2 = 16 spaces go
    // before it.
    out.Append(std::string((GridWidth - title.size()) / 2, ' '));
    out.Append(title);
    out.Append('\n');
    for (const std::string_view head : WeekdayHeads) {
        if (head != WeekdayHeads.front()) {
            // Fills up the cell of the head before, 4 - 2 = 2 spaces, so that with the gap the
            // heads begin at columns 0, 6, 12 and so on.
            out.Append(std::string(CellWidth - head.size(), ' '));
            out.Append(Gap);
        }
        out.Append(head);
    }
    out.Append('\n');

    // No line ends in spaces: a gap comes before a cell, never after one.
    std::size_t column = 0;
    const auto startCell = [&] {
        // The line breaks before an eighth cell, not after the seventh, so a month that ends on a
        // Sunday gets no extra line.
        if (column == WeekdayHeads.size()) {
            out.Append('\n');
            column = 0;
        }
        if (column > 0) {
            out.Append(Gap);
        }
        ++column;
    };
    for (int empty = WeekColumn(month.firstWeekday, WeekStart); empty > 0; --empty) {
        startCell();
        out.Append(std::string(CellWidth, ' '));
    }
    for (const MonthDay& day : month.days) {
        startCell();
        out.Append(day.date.day < 10 ? " " : "");
        out.AppendDecimal(day.date.day);
        out.Append(Dot);
        out.AppendDecimal(day.personalDay.back());
    }
    // The first newline ends the last week, which startCell leaves open; the second makes the
    // empty line.
    out.Append("\n\nPersonal year ");
    out.AppendDecimal(month.personalYear.back());
    out.Append(", personal month ");
    out.AppendDecimal(month.personalMonth.back());
    out.Append("; day");
    out.Append(Dot);
    out.Append("personal day\n");
}

}  // namespace

int Calendar(const CalendarOptions& options, const Date& today, Streams io) {
    OutputBuffer out(io.out);
    const MonthDays month = CalculateMonthDays(
        options.born, options.month.value_or(CalendarMonth{today.year, today.month}));
    if (options.json) {
        WriteJson(options.born, month, out);
    } else {
        WriteGrid(month, out);
    }
    return Finish(true, false, out, io);
}

}  // namespace orvane::cli
