/*
 * Turns the window's fields into a request to the engine, whose answer fills a Reading, and
 * supplies the sample text that sizes the relations' column.
 */
#include "profile/profile_reading.h"

#include "orvane/compatibility.h"
#include "shared/engine_text.h"

namespace orvane::ui {

void ReadPerson(const PersonFields& person, Reading& reading) {
    // Converted once, since the same text serves as both name and letters.
    const ForEngine name(person.name);
    const ForEngine bornError(person.bornError);
    MakeReading(
        {
            .name = name,
            .letters = name,
            .born = person.born,
            .rules = person.rules,
            .bornError = bornError,
            .grid = true,
            .nameLimit = NameShownLimit,
            .wordLimit = WorkingWordLimit,
            .workingLimit = WorkingShownLimit,
            .on = person.on,
        },
        reading);
}

QString WidestRootsText() {
    NumberPair widest;
    widest.paired = true;
    // Unlike the roots, as roots are shown only where they are not the values.
    widest.values = {88, 88};
    widest.roots = {8, 8};
    return FromEngine(RootsText(widest));
}

Reading ReadPerson(const PersonFields& person) {
    Reading reading;
    ReadPerson(person, reading);
    return reading;
}

}  // namespace orvane::ui
