// The calendar command in-process: a month of personal days, added up by hand. For a birth month
// m and day d and a year Y, each reduced to one digit, the personal year is m + d + Y, the
// personal month that plus the month's number, and each personal day the personal month plus
// the day's number, all to one digit, master numbers too; the universal numbers start from Y
// alone. Weekdays from GNU date.
#include "calendar.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "command_run.h"

namespace orvane::cli {
namespace {

using testing::CommandRun;
using testing::RunCommand;

CommandRun RunCalendar(const CalendarOptions& options, const Date& today = testing::CommandDay) {
    return RunCommand("", [&](Streams io) { return Calendar(options, today, io); });
}

std::string TwoDigits(int n) {
    return std::string(1, char('0' + n / 10)) + char('0' + n % 10);
}

// The line the calendar must write, by nlohmann-json from hand-worked values: the days' personal
// and universal days as one digit a day, the 1st first.
std::string ReferenceLine(const std::string& born, int year, int month, int personalYear,
                          int personalMonth, const std::string& personalDays,
                          const std::string& universalDays) {
    std::string yearText = std::to_string(year);
    yearText.insert(0, 4 - yearText.size(), '0');
    const std::string monthText = yearText + '-' + TwoDigits(month);
    nlohmann::ordered_json line;
    line["born"] = born;
    line["month"] = monthText;
    line["personalYear"] = personalYear;
    line["personalMonth"] = personalMonth;
    line["days"] = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < personalDays.size(); ++i) {
        nlohmann::ordered_json day;
        day["date"] = monthText + '-' + TwoDigits(int(i) + 1);
        day["personalDay"] = personalDays[i] - '0';
        day["universalDay"] = universalDays[i] - '0';
        line["days"].push_back(day);
    }
    return line.dump() + "\n";
}

TEST(Calendar, JsonHasEveryDayOfTheMonth) {
    const struct {
        const char* label;
        Date born;
        CalendarMonth month;
        std::string bornText;
        int personalYear, personalMonth;
        std::string personalDays, universalDays;
    } cases[] = {
        // 3 + 5 + (2026 -> 10 -> 1) = 9; 9 + 12 = 21 -> 3; the 1st 3 + 1 = 4, the 17th
        // 3 + 17 = 20 -> 2. Universal month 1 + 12 = 13 -> 4: the 1st 5, the 17th 21 -> 3.
        {"born 1984-12-14, 2026-12",
         {1984, 12, 14},
         {2026, 12},
         "1984-12-14",
         9,
         3,
         "4567891234567891234567891234567",
         "5678912345678912345678912345678"},
        // m 2, d 29 -> 11 -> 2, 2024 -> 8: 12 -> 3; 3 + 2 = 5; the 1st 6, the 29th 34 -> 7.
        // Universal month 8 + 2 = 10 -> 1: the 29th 30 -> 3.
        {"born on 29 February, the February of a leap year",
         {2000, 2, 29},
         {2024, 2},
         "2000-02-29",
         3,
         5,
         "67891234567891234567891234567",
         "23456789123456789123456789123"},
        // 1 + 1 + 1 = 3; 3 + 1 = 4; the 1st 5. Universal month 1 + 1 = 2: the 1st 3.
        {"the calendar's first month, born on its first day",
         {1, 1, 1},
         {1, 1},
         "0001-01-01",
         3,
         4,
         "5678912345678912345678912345678",
         "3456789123456789123456789123456"},
        // 9999 -> 36 -> 9: 3 + 5 + 9 = 17 -> 8; 8 + 12 = 20 -> 2; the 31st 33 -> 6, a master
        // number reduced. Universal month 9 + 12 = 21 -> 3: the 1st 4.
        {"the calendar's last month",
         {1984, 12, 14},
         {9999, 12},
         "1984-12-14",
         8,
         2,
         "3456789123456789123456789123456",
         "4567891234567891234567891234567"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const CommandRun run = RunCalendar({c.born, c.month, true});
        EXPECT_EQ(run.status, ExitOk);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, ReferenceLine(c.bornText, c.month.year, c.month.month, c.personalYear,
                                         c.personalMonth, c.personalDays, c.universalDays));
    }
}

TEST(Calendar, JsonIsWrittenInOneFormExactly) {
    const std::string out = RunCalendar({{1984, 12, 14}, CalendarMonth{2026, 12}, true}).out;
    EXPECT_TRUE(out.starts_with(
        R"({"born":"1984-12-14","month":"2026-12","personalYear":9,"personalMonth":3,)"
        R"("days":[{"date":"2026-12-01","personalDay":4,"universalDay":5},)"
        R"({"date":"2026-12-02","personalDay":5,"universalDay":6},)"))
        << out;
    EXPECT_NE(out.find(R"({"date":"2026-12-17","personalDay":2,"universalDay":3},)"),
              std::string::npos);
    EXPECT_TRUE(out.ends_with(R"({"date":"2026-12-31","personalDay":7,"universalDay":8}]})"
                              "\n"));
}

TEST(Calendar, HumanFormIsAGridOfWeeksFromMonday) {
    const struct {
        const char* label;
        CalendarMonth month;
        std::string out;
    } cases[] = {
        // The 1st a Tuesday: one empty cell. Personal days as in the JSON above.
        {"a Tuesday 1st, 31 days",
         {2026, 12},
         "             December 2026\n"
         "Mo    Tu    We    Th    Fr    Sa    Su\n"
         "       1\u00b74   2\u00b75   3\u00b76   4\u00b77   5\u00b78   6\u00b79\n"
         " 7\u00b71   8\u00b72   9\u00b73  10\u00b74  11\u00b75  12\u00b76  13\u00b77\n"
         "14\u00b78  15\u00b79  16\u00b71  17\u00b72  18\u00b73  19\u00b74  20\u00b75\n"
         "21\u00b76  22\u00b77  23\u00b78  24\u00b79  25\u00b71  26\u00b72  27\u00b73\n"
         "28\u00b74  29\u00b75  30\u00b76  31\u00b77\n"
         "\n"
         "Personal year 9, personal month 3; day\u00b7personal day\n"},
        // The 1st a Sunday: six empty cells and the 1st alone in its week; 28 days ending on a
        // Saturday. Personal month 9 + 2 = 11 -> 2: the 1st 3, the 17th 19 -> 10 -> 1.
        {"a Sunday 1st, 28 days",
         {2026, 2},
         "             February 2026\n"
         "Mo    Tu    We    Th    Fr    Sa    Su\n"
         "                                     1\u00b73\n"
         " 2\u00b74   3\u00b75   4\u00b76   5\u00b77   6\u00b78   7\u00b79   8\u00b71\n"
         " 9\u00b72  10\u00b73  11\u00b74  12\u00b75  13\u00b76  14\u00b77  15\u00b78\n"
         "16\u00b79  17\u00b71  18\u00b72  19\u00b73  20\u00b74  21\u00b75  22\u00b76\n"
         "23\u00b77  24\u00b78  25\u00b79  26\u00b71  27\u00b72  28\u00b73\n"
         "\n"
         "Personal year 9, personal month 2; day\u00b7personal day\n"},
        // The 1st a Monday, 28 days ending on a Sunday: four whole weeks. 2021 -> 5:
        // 3 + 5 + 5 = 13 -> 4; 4 + 2 = 6: the 1st 7.
        {"a Monday 1st, 28 days",
         {2021, 2},
         "             February 2021\n"
         "Mo    Tu    We    Th    Fr    Sa    Su\n"
         " 1\u00b77   2\u00b78   3\u00b79   4\u00b71   5\u00b72   6\u00b73   7\u00b74\n"
         " 8\u00b75   9\u00b76  10\u00b77  11\u00b78  12\u00b79  13\u00b71  14\u00b72\n"
         "15\u00b73  16\u00b74  17\u00b75  18\u00b76  19\u00b77  20\u00b78  21\u00b79\n"
         "22\u00b71  23\u00b72  24\u00b73  25\u00b74  26\u00b75  27\u00b76  28\u00b77\n"
         "\n"
         "Personal year 4, personal month 6; day\u00b7personal day\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const CommandRun run = RunCalendar({{1984, 12, 14}, c.month, false});
        EXPECT_EQ(run.status, ExitOk);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, c.out);
    }
}

TEST(Calendar, TheDefaultMonthIsThatOfTheDayTheCommandIsGiven) {
    const struct {
        const char* label;
        Date today;
        std::string month;
        std::size_t days;
    } cases[] = {
        {"the middle of a month", {2026, 12, 17}, "2026-12", 31},
        {"the last day of a leap February", {2024, 2, 29}, "2024-02", 29},
        {"the calendar's first day", {1, 1, 1}, "0001-01", 31},
        {"the calendar's last day", {9999, 12, 31}, "9999-12", 31},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto json =
            nlohmann::json::parse(RunCalendar({{1984, 12, 14}, std::nullopt, true}, c.today).out);
        EXPECT_EQ(json["month"], c.month);
        ASSERT_EQ(json["days"].size(), c.days);
        EXPECT_EQ(json["days"][0]["date"], c.month + "-01");
    }
}

}  // namespace
}  // namespace orvane::cli
