#include "orvane/capitals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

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
        std::string appended = "x";
        AppendCapitals(appended, c.text);
        EXPECT_EQ(appended, "x" + c.capitals) << c.label;

        // Raised in place, the name holds the same letters A to Z and spaces, in the same order,
        // as its capitals: the bytes that a calculation counts.
        std::string raised = c.text;
        RaiseAsciiLetters(raised);
        const auto counted = [](std::string text) {
            std::erase_if(text, [](char ch) { return ch != ' ' && (ch < 'A' || ch > 'Z'); });
            return text;
        };
        EXPECT_EQ(counted(raised), counted(c.capitals)) << c.label;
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

TEST(IllFormedLength, CountsTheLeadAndTheBytesThatStillFitIt) {
    const struct {
        std::string text;
        std::size_t length;
    } cases[] = {
        {"\xe2\x82"
         "A",
         2},                      // a three-byte sequence broken by its third byte
        {"\xf0\x90\x80", 3},      // cut short by the end of the text
        {"\xc3", 1},              // likewise, after its lead
        {"\xe0\x80", 1},          // overlong: the second byte already does not fit
        {"\xed\xa0\x80", 1},      // a surrogate
        {"\xf4\x90\x80\x80", 1},  // above U+10FFFF
        {"\x80\x80", 1},          // a continuation byte alone
        {"\xff", 1},              // never in UTF-8
        {"", 0},                  // past the end
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IllFormedLength(c.text, 0), c.length) << testing::PrintToString(c.text);
    }
}

// The pieces that reading a text character by character makes of it: well-formed characters
// whole, ill-formed sequences as one U+FFFD stands for them.
std::vector<std::string_view> Pieces(std::string_view text) {
    std::vector<std::string_view> pieces;
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view character = CharacterAt(text, i);
        const std::size_t length =
            CodePointOf(character) ? character.size() : IllFormedLength(text, i);
        pieces.push_back(text.substr(i, length));
        i += length;
    }
    return pieces;
}

TEST(CutBefore, SplitsNoCharacterAndNoIllFormedSequence) {
    // Random texts of the bytes that matter: ASCII, leads of every length, the second bytes that
    // make sequences overlong or surrogates, continuation bytes, and bytes never in UTF-8.
    const unsigned char bytes[] = {'a',  ' ',  0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0,
                                   0xC3, 0xE0, 0xE2, 0xED, 0xF0, 0xF4, 0xF5, 0xFF};
    std::uint32_t state = 7;
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        const int length = round % 24;
        for (int i = 0; i < length; ++i) {
            state = state * 1103515245u + 12345u;
            text += static_cast<char>(bytes[(state >> 16) % std::size(bytes)]);
        }
        for (std::size_t position = 0; position <= text.size() + 1; ++position) {
            const std::size_t cut = CutBefore(text, position);
            ASSERT_LE(cut, std::min(position, text.size()));
            ASSERT_LE(std::min(position, text.size()), cut + 3);
            auto pieces = Pieces(std::string_view(text).substr(0, cut));
            const auto after = Pieces(std::string_view(text).substr(cut));
            pieces.insert(pieces.end(), after.begin(), after.end());
            ASSERT_EQ(pieces, Pieces(text)) << testing::PrintToString(text) << " cut at " << cut;
            ASSERT_EQ(ToCapitals(text.substr(0, cut)) + ToCapitals(text.substr(cut)),
                      ToCapitals(text));
        }
    }
}

}  // namespace
}  // namespace orvane
