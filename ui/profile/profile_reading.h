// Orvane: a person's reading in the words a person reads: what the profile window shows, the
// report prints and Copy puts on the clipboard, worked out once from the engine's profile.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "orvane/date.h"
#include "orvane/name_rules.h"
#include "orvane/profile.h"

namespace orvane::ui {

// Whose reading, by which rules.
struct ReadingRequest {
    QString name;  // as typed; empty (or spaces only) for none
    std::optional<Date> born;
    NameRules rules;
    // Without `born`, why the date numbers have none when a date was typed that is no date
    // ("'1984-13-01' is not a date of the form YYYY-MM-DD."); empty when none was typed.
    QString bornError;
};

// One core number, ready to show.
struct ReadingNumber {
    CoreNumber number;
    QString caption;       // "Life path"
    QString value;         // "7"; empty when the number cannot be worked out (see note)
    QString working;       // as orvane-cli writes it, cut (WorkingWordLimit, WorkingShownLimit)
    QString marks;         // "master", "karmic debt 13", both, or empty
    QString meaningTitle;  // of the value; empty where the value has no meaning (0)
    QString meaning;
    QString debtMeaning;  // of the karmic debt met on the way, if any: "Karmic debt 13: ..."
    QString note;         // why there is no value or meaning: "Needs the birth date.", bornError
};

struct Reading {
    bool hasName = false;  // false: no name; there is nothing else to read
    QString name;          // as typed, cut to NameShownLimit characters and "…"
    QString ignored;       // what counts nothing, as in orvane-cli's Ignored line, cut the same way
    std::optional<Date> born;
    NameRules rules;
    std::vector<ReadingNumber> numbers;  // one per CoreNumberFields row, in its order
    InclusionChart chart;
    QString lessons;  // "Karmic lessons: 2, 9" or "Karmic lessons: none"
    QString passion;  // "Hidden passion: 1" or "Hidden passion: 1 and 5", or "... none"
};

// The characters of a long name a reading shows; a pasted name may have millions.
inline constexpr qsizetype NameShownLimit = 200;

// The words of a long name's working a reading shows; the rest are counted.
inline constexpr std::size_t WorkingWordLimit = 12;
// The characters of a working a reading shows: one word may have a million letters.
inline constexpr qsizetype WorkingShownLimit = 600;

// What the window asks for while the name field holds no name.
inline const QString NoNameText = QStringLiteral("Type a name in the main window's name field.");

Reading MakeReading(const ReadingRequest& request);

// "1984-12-14", the form orvane-cli takes.
QString DateText(const Date& date);
// "Chaldean, Y auto, masters kept, words added whole": the rules of a reading in a line.
QString RulesText(const NameRules& rules);

// The whole reading as plain text, lines ended by "\n": Copy's text.
QString ReadingText(const Reading& reading);

}  // namespace orvane::ui
