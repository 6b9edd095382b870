/*
 * Breaks a date into its decimal digits, counts the non-zero ones, and sorts digits and grid lines
 * by presence. The counts must be filled first, as both later loops read them.
 */
#include "orvane/birth_grid.h"

#include "orvane/bounds.h"

namespace orvane {

BirthGrid CalculateBirthGrid(const Date& born) {
    CheckBound(DateExists(born), "the date of a birth grid exists in the calendar");
    BirthGrid grid;
    for (int part : {born.day, born.month, born.year}) {
        for (; part > 0; part /= 10) {
            // Zero has no cell and would index before the array; 10 February 2004 counts 1, 2, 2
            // and 4.
            if (const int digit = part % 10; digit != 0) {
                ++grid.counts[static_cast<std::size_t>(digit - 1)];
            }
        }
    }
    const auto occurs = [&](int digit) {
        return grid.counts[static_cast<std::size_t>(digit - 1)] > 0;
    };
    for (int digit = 1; digit <= 9; ++digit) {
        if (!occurs(digit)) {
            grid.missing.push_back(digit);
        }
    }
    for (const GridLine& line : GridLines) {
        int present = 0;
        for (const int digit : line.digits) {
            present += occurs(digit) ? 1 : 0;
        }
        if (present == 3) {
            // Keeps a pointer to the GridLines entry itself, so the loop has to bind by reference.
            grid.complete.push_back(&line);
        } else if (present == 0) {
            grid.empty.push_back(&line);
        }
    }
    return grid;
}

}  // namespace orvane
