// A plain step-by-step version of the name calculation: it keeps the five results as texts and
// reads them back as texts, exactly as the window's fields would, in time that grows with the
// square of the number of words. Used only to check the engine's linear version against it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "orvane/conversion.h"
#include "orvane/letter_table.h"
#include "orvane/name_reduction.h"

namespace orvane::reference {

Result<std::string> CollapseNumber(const std::string& value, int width);

std::optional<ConversionError> CalculateFirstLevelNumbersForName(std::string_view name,
                                                                 const LetterTable& table,
                                                                 NameResults& results);

}  // namespace orvane::reference
