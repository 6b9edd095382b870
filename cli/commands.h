// Orvane: the command-line companion's two commands, over one text or a stream of lines.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "command_io.h"
#include "latin_spelling.h"

namespace orvane::cli {

// The five name results of one name (single) or of every line of `in` (batch).
// `system` is a position in LetterSystems. With a `spelling`, a name outside ASCII is
// transliterated to ASCII letters first, and shown so.
int NameOne(std::string name, std::size_t system, bool json, Streams io,
            std::optional<LatinSpelling> spelling = std::nullopt);
int NameLines(std::size_t system, bool json, Streams io,
              std::optional<LatinSpelling> spelling = std::nullopt);

// The birthdate results of one text (single) or of every line of `in` (batch).
int BirthdateOne(const std::string& text, bool json, Streams io);
int BirthdateLines(bool json, Streams io);

}  // namespace orvane::cli
