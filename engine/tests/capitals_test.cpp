#include "orvane/capitals.h"

#include <gtest/gtest.h>

#include "orvane/utf8.h"

namespace orvane {
namespace {

TEST(ToCapitals, CapitalsWhereTheyAreOneCharacterOutsideAscii) {
    const struct {
        const char* label;
        std::string text;
        std::string capitals;
    } cases[] = {
        {"ascii", "john o'neil-smith 42", "JOHN O'NEIL-SMITH 42"},
        {"capitals stay", "JOHN", "JOHN"},
        {"accented", "zo\u00eb dvo\u0159\u00e1k", "ZO\u00cb DVO\u0158\u00c1K"},
        {"greek and cyrillic", "\u03b1\u03c9 \u0434\u0436", "\u0391\u03a9 \u0414\u0416"},
        {"sharp s has no one-character capital", "stra\u00dfe", "STRA\u00dfE"},
        {"dotless i and long s never become I and S", "\u0131\u017f", "\u0131\u017f"},
        {"the ligature ff stays", "\ufb00", "\ufb00"},
        {"kelvin sign is no lower-case letter", "\u212a", "\u212a"},
        {"outside the basic plane", "\U00010428", "\U00010400"},
        {"no letters", "\U0001F600 \u05D9", "\U0001F600 \u05D9"},
        {"bytes that are no character stay", "a\xff\xc3z\xe2\x82", "A\xff\xc3Z\xe2\x82"},
        {"nul", std::string("a\0b", 3), std::string("A\0B", 3)},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToCapitals(c.text), c.capitals) << c.label;
    }
}

TEST(CharacterAt, NamesWellFormedSequencesWholeAndOtherBytesAlone) {
    const struct {
        std::string text;
        std::size_t position;
        std::string character;
        std::optional<char32_t> code;
    } cases[] = {
        {"12a", 2, "a", U'a'},
        {"1\u00e9", 1, "\u00e9", 0xE9},
        {"1\u20ac2", 1, "\u20ac", 0x20AC},
        {"\U0001F600", 0, "\U0001F600", 0x1F600},
        {"\xc3", 0, "\xc3", std::nullopt},  // cut short
        {"\xc3"
         "a",
         0, "\xc3", std::nullopt},                      // not followed by a continuation
        {"\xc0\xaf", 0, "\xc0", std::nullopt},          // overlong
        {"\xed\xa0\x80", 0, "\xed", std::nullopt},      // a surrogate
        {"\xf4\x90\x80\x80", 0, "\xf4", std::nullopt},  // above U+10FFFF
        {"\x80", 0, "\x80", std::nullopt},              // a continuation byte alone
        {"ab", 2, "", std::nullopt},                    // past the end
    };
    for (const auto& c : cases) {
        const std::string_view character = CharacterAt(c.text, c.position);
        EXPECT_EQ(character, c.character) << c.text << " at " << c.position;
        if (!character.empty()) {
            EXPECT_EQ(CodePointOf(character), c.code) << c.text;
        }
        if (c.code) {
            std::string written;
            AppendUtf8(written, *c.code);
            EXPECT_EQ(written, c.character);
        }
    }
}

}  // namespace
}  // namespace orvane
