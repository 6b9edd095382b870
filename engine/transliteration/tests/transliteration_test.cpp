#include "orvane/transliteration.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace orvane {
namespace {

// The latin of every character of `characters`, joined.
std::string JoinedLatin(const std::vector<TransliteratedCharacter>& characters) {
    std::string latin;
    for (const auto& character : characters) {
        latin += character.latin;
    }
    return latin;
}

TEST(Transliterator, SpellsNamesInAscii) {
    const struct {
        const char* label;
        std::string name;
        std::string latin;
    } cases[] = {
        {"accents", "Zo\u00eb Dvo\u0159\u00e1k", "Zoe Dvorak"},
        {"stroke", "\u0141ukasz", "Lukasz"},
        {"slashed o", "S\u00f8ren", "Soren"},
        {"tilde", "\u00d1u\u00f1ez", "Nunez"},
        {"ligature ae", "\u00c6r\u00f8", "AEro"},
        {"ligature oe", "\u0152uvre", "OEuvre"},
        {"sharp s", "Stra\u00dfe", "Strasse"},
        {"Vietnamese, two marks on a letter", "Nguy\u1ec5n V\u0103n", "Nguyen Van"},
        {"Cyrillic", "\u0418\u0432\u0430\u043d \u041f\u0435\u0442\u0440\u043e\u0432",
         "Ivan Petrov"},
        {"Cyrillic ya, yu and shcha lose their second letter",
         "\u042e\u043b\u0438\u044f \u0429\u0443\u043a\u0438\u043d\u0430", "Ulia Sukina"},
        {"capital soft and hard signs keep no mark",
         "\u0418\u041b\u042c\u042f \u041e\u0411\u042a\u0415\u0414\u041a\u041e\u0412",
         "IL'A OB\"EDKOV"},
        {"Greek", "\u0391\u03bb\u03ad\u03be\u03b1\u03bd\u03b4\u03c1\u03bf\u03c2", "Alexandros"},
        {"Greek gamma gamma letter by letter",
         "\u0395\u03c5\u03ac\u03b3\u03b3\u03b5\u03bb\u03bf\u03c2", "Eyaggelos"},
        {"Hebrew consonants", "\u05e9\u05dc\u05d5\u05dd", "slwm"},
        {"Hebrew with vowel points", "\u05d3\u05bc\u05b8\u05d5\u05b4\u05d3", "dawid"},
        {"Arabic with vowel marks", "\u0645\u064f\u062d\u064e\u0645\u064e\u0651\u062f", "muhamad"},
        {"Arabic ayin becomes a modifier letter outside ASCII", "\u0639\u0645\u0631", "\u02bfmr"},
        {"Han, one word", "\u5f20\u4e09", "zhangsan"},
        {"hiragana", "\u3055\u304f\u3089", "sakura"},
        {"katakana", "\u30b5\u30af\u30e9", "sakura"},
        {"small kana on its own", "\u304d\u3087\u3046\u3053", "ki~youko"},
        {"Hangul", "\uae40\ubbfc\uc900", "gimminjun"},
        {"mark typed after its letter", "Zoe\u0308", "Zoe"},
        {"marks at the start and after a space go", "\u0301Ana \u0301Li", "Ana Li"},
        {"schwa stays", "\u018fliyev", "\u018fliyev"},
        {"emoji stay", "Ana \U0001F600\u2764\ufe0f", "Ana \U0001F600\u2764\ufe0f"},
        {"symbols ICU cannot spell stay", "\u2260\u2122", "\u2260\u2122"},
        {"Khmer stays whole, vowel sign and all", "\u1780\u17b7", "\u1780\u17b7"},
        {"ascii", "John O'Neil-Smith, 42\t(x)!", "John O'Neil-Smith, 42\t(x)!"},
        {"ascii control characters", std::string("a\0b\r\n", 5), std::string("a\0b\r\n", 5)},
        {"ill-formed bytes",
         "a\xff"
         "b\xe2\x82",
         "a\ufffdb\ufffd"},
        {"empty", "", ""},
    };
    // One transliterator for every case, twice over: the second round reads the cache that the
    // first filled, and must come out the same.
    Transliterator transliterator;
    for (int round = 1; round <= 2; ++round) {
        for (const auto& c : cases) {
            EXPECT_EQ(transliterator.ToLatin(c.name), c.latin) << c.label << ", round " << round;
            EXPECT_EQ(JoinedLatin(transliterator.Characters(c.name)), c.latin)
                << c.label << ", round " << round;
        }
    }
}

TEST(Transliterator, CharactersAreCodePointsWithTheirMarks) {
    using Pairs = std::vector<std::pair<std::string, std::string>>;  // typed, latin
    const struct {
        const char* label;
        std::string name;
        Pairs characters;
    } cases[] = {
        {"accented", "Zo\u00eb", {{"Z", "Z"}, {"o", "o"}, {"\u00eb", "e"}}},
        {"a mark typed after its letter", "e\u0301s", {{"e\u0301", "e"}, {"s", "s"}}},
        {"several marks", "x\u0308\u0323", {{"x\u0308\u0323", "x"}}},
        {"a spacing mark", "\u0915\u093f", {{"\u0915\u093f", "ki"}}},
        {"a mark at the start", "\u0301a", {{"\u0301", ""}, {"a", "a"}}},
        {"a mark after a space", " \u0301", {{" \u0301", " "}}},
        {"Han", "\u5f20\u4e09", {{"\u5f20", "zhang"}, {"\u4e09", "san"}}},
        {"sharp s", "\u00df", {{"\u00df", "ss"}}},
        {"capital soft sign", "\u042c", {{"\u042c", "'"}}},
        {"small kana", "\u304d\u3087", {{"\u304d", "ki"}, {"\u3087", "~yo"}}},
        {"kana long-vowel mark", "\u30b3\u30fc", {{"\u30b3", "ko"}, {"\u30fc", "\u30fc"}}},
        {"fraction", "\u00bd", {{"\u00bd", " 1/2"}}},
        {"emoji with its variation selector", "\u2764\ufe0f", {{"\u2764\ufe0f", "\u2764\ufe0f"}}},
        {"skin tone is a character of its own",
         "\U0001F44D\U0001F3FD",
         {{"\U0001F44D", "\U0001F44D"}, {"\U0001F3FD", "\U0001F3FD"}}},
        {"a lone 0xFF byte", "\xff", {{"\ufffd", "\ufffd"}}},
        {"a sequence cut short is one character", "\xe2\x82z", {{"\ufffd", "\ufffd"}, {"z", "z"}}},
        {"a continuation byte alone", "\x80", {{"\ufffd", "\ufffd"}}},
        {"a mark after an ill-formed byte stays with it",
         "\xff\u0301",
         {{"\ufffd\u0301", "\ufffd\u0301"}}},
        {"ascii", "7 \t-", {{"7", "7"}, {" ", " "}, {"\t", "\t"}, {"-", "-"}}},
        {"empty", "", {}},
    };
    Transliterator transliterator;
    for (const auto& c : cases) {
        Pairs characters;
        for (const auto& character : transliterator.Characters(c.name)) {
            characters.emplace_back(character.typed, character.latin);
        }
        EXPECT_EQ(characters, c.characters) << c.label;
        EXPECT_EQ(JoinedLatin(transliterator.Characters(c.name)), transliterator.ToLatin(c.name))
            << c.label;
    }
}

TEST(Transliterator, AnswersStayRightWhenTheCacheStartsOver) {
    // More distinct characters than the cache keeps: ASCII letters, each under two of the
    // combining marks U+0300 to U+036F. Every one of them is its letter in ASCII.
    std::string flood;
    std::string letters;
    for (const char letter : std::string("abcdef")) {
        for (char32_t first = 0x300; first < 0x370; ++first) {
            for (char32_t second = 0x300; second < 0x370; ++second) {
                flood += letter;
                for (const char32_t mark : {first, second}) {
                    flood += static_cast<char>(0xC0 | mark >> 6);
                    flood += static_cast<char>(0x80 | (mark & 0x3F));
                }
                letters += letter;
            }
        }
    }
    ASSERT_EQ(letters.size(), 75264u);

    Transliterator transliterator;
    EXPECT_EQ(transliterator.ToLatin("Zo\u00eb \u0141ukasz"), "Zoe Lukasz");
    EXPECT_EQ(transliterator.ToLatin(flood), letters);
    EXPECT_EQ(transliterator.ToLatin(flood), letters);
    EXPECT_EQ(transliterator.ToLatin("Zo\u00eb \u0141ukasz"), "Zoe Lukasz");
}

TEST(Transliterator, MovesWithItsCache) {
    Transliterator first;
    EXPECT_EQ(first.ToLatin("S\u00f8ren"), "Soren");
    Transliterator second = std::move(first);
    EXPECT_EQ(second.ToLatin("S\u00f8ren \u00c6r\u00f8"), "Soren AEro");
}

}  // namespace
}  // namespace orvane
