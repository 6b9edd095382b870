// Orvane: the reading the profile window shows, prints and copies: the engine's reading of the
// main window's name, cut to what a window can show.
#pragma once

#include <QString>
#include <optional>

#include "orvane/date.h"
#include "orvane/name_rules.h"
#include "orvane/reading.h"

namespace orvane::ui {

// What the window's fields say of a person: whose reading, by which rules.
struct PersonFields {
    QString name;  // as typed; empty (or spaces only) for none
    std::optional<Date> born = {};
    NameRules rules = {};
    // Without `born`, why the date numbers have none when a date was typed that is no date
    // ("'1984-13-01' is not a date of the form YYYY-MM-DD."); empty when none was typed.
    QString bornError = {};
    // The day the years ahead are read for; none: no years.
    std::optional<Date> on = {};
};

// The characters of a long name a reading shows; a pasted name may have millions.
inline constexpr std::size_t NameShownLimit = 200;
// The words of a long name's working a reading shows; the rest are counted.
inline constexpr std::size_t WorkingWordLimit = 12;
// The characters of a working a reading shows: one word may have a million letters.
inline constexpr std::size_t WorkingShownLimit = 600;

// What the window asks for while the name field holds no name.
inline const QString NoNameText = QStringLiteral("Type a name in the main window's name field.");

// The widest roots a pair can show ("roots 8 and 8"), for the room of the relations' column.
QString WidestRootsText();

// The reading of a person as the window shows it. The engine counts the letters A to Z; a
// character outside ASCII it counts as nothing and lists among the ignored, whole.
Reading ReadPerson(const PersonFields& person);
// The same into `reading`, which keeps what still holds (the years ahead, while the dates hold).
void ReadPerson(const PersonFields& person, Reading& reading);

}  // namespace orvane::ui
