// The names' spellings were worked out by hand where the rules are simple (accents, one letter for
// one), and otherwise are ICU's own answers from uconv, one word at a time:
//   uconv -x '::Russian-Latin/BGN; ::Greek-Latin/UNGEGN; ::Any-Latin; \u210C > H;
//             ::Latin-ASCII; $mark = [[:Nonspacing_Mark:] - [:Variation_Selector:]];
//             [\u0000-\u007F] { $mark > ; ^ $mark > ;'
#include "orvane/transliteration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace orvane {
namespace {

Transliterator Made() {
    auto made = Transliterator::Make();
    EXPECT_TRUE(made) << made.error();
    return std::move(made).value();
}

TEST(Transliterator, SpellsNamesInAsciiWordByWord) {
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
        // Letter by letter these were "Ulia Sukina": ICU's default drops the y of ya and yu and
        // spells shch as s.
        {"BGN/PCGN: ya, yu and shch in full",
         "\u042e\u043b\u0438\u044f \u0429\u0443\u043a\u0438\u043d\u0430", "Yuliya Shchukina"},
        // Were "IL'A OB\"EDKOV": the ye after a soft or hard sign is BGN's, and the signs are
        // apostrophes with no mark left over.
        {"BGN/PCGN: soft and hard signs",
         "\u0418\u041b\u042c\u042f \u041e\u0411\u042a\u0415\u0414\u041a\u041e\u0412",
         "IL'YA OB\"YEDKOV"},
        {"BGN/PCGN: ye at the start of a word, separators as typed",
         "\u041c\u0430\u0440\u0438\u044f-\u0415\u043b\u0435\u043d\u0430\t"
         "\u0416\u0443\u043a\u043e\u0432\u0441\u043a\u0430\u044f",
         "Mariya-Yelena\tZhukovskaya"},
        {"BGN/PCGN: the middle dot between letters read apart is a colon", "\u0442\u0441", "t:s"},
        {"the Greek rules read a semicolon as the Greek question mark", "\u0418\u0432\u0430\u043d;",
         "Ivan?"},
        {"Greek", "\u0391\u03bb\u03ad\u03be\u03b1\u03bd\u03b4\u03c1\u03bf\u03c2", "Alexandros"},
        {"UNGEGN: ou is one sound",
         "\u0391\u03bb\u03ad\u03be\u03b1\u03bd\u03b4\u03c1\u03bf\u03c2 "
         "\u03a0\u03b1\u03c0\u03b1\u03b4\u03cc\u03c0\u03bf\u03c5\u03bb\u03bf\u03c2",
         "Alexandros Papadopoulos"},
        // Was "Eyaggelos", letter by letter.
        {"UNGEGN: eu before a vowel and gamma gamma",
         "\u0395\u03c5\u03ac\u03b3\u03b3\u03b5\u03bb\u03bf\u03c2", "Evangelos"},
        {"Hebrew consonants", "\u05e9\u05dc\u05d5\u05dd", "slwm"},
        {"Hebrew with vowel points", "\u05d3\u05bc\u05b8\u05d5\u05b4\u05d3", "dawid"},
        {"Arabic with vowel marks", "\u0645\u064f\u062d\u064e\u0645\u064e\u0651\u062f", "muhamad"},
        {"Arabic ayin becomes a modifier letter outside ASCII", "\u0639\u0645\u0631", "\u02bfmr"},
        // Was "zhangsan", one word.
        {"Han, ICU's syllables", "\u5f20\u4e09", "zhang san"},
        {"Han, three syllables", "\u5f20\u5c0f\u660e", "zhang xiao ming"},
        {"Japanese kanji are read as Mandarin", "\u7530\u4e2d", "tian zhong"},
        {"hiragana", "\u3055\u304f\u3089", "sakura"},
        {"katakana", "\u30b5\u30af\u30e9", "sakura"},
        // Was "ki~youko": the small kana on its own.
        {"small kana read with the kana before it", "\u304d\u3087\u3046\u3053", "kyouko"},
        // Was "ko\u30fc": the long-vowel mark had no spelling on its own.
        {"kana long-vowel mark", "\u30b3\u30fc", "ko"},
        {"Hangul", "\uae40\ubbfc\uc900", "gimminjun"},
        {"a word mixing ASCII and Cyrillic", "Ivan\u043e\u0432", "Ivanov"},
        {"black-letter H is H, not Latin-ASCII's x", "\u210cans", "Hans"},
        {"mark typed after its letter", "Zoe\u0308", "Zoe"},
        {"marks at the start and after a space go", "\u0301Ana \u0301Li", "Ana Li"},
        {"ASCII and a mark from ICU: the mark goes", "\u066b", ","},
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
        {"ill-formed sequences in a word outside ASCII, each as Unicode recommends",
         "\u0436\xed\xa0\x80"  // a surrogate: 3
         "\xc0\xaf"            // an overlong slash: 2
         "\xf4\x90\x80\x80"    // past U+10FFFF: 4
         "\xf0\x9f\x98",       // cut short: 1
         "zh\ufffd\ufffd\ufffd\ufffd\ufffd\ufffd\ufffd\ufffd\ufffd\ufffd"},
        {"empty", "", ""},
    };
    // One transliterator for every case, twice over: the second round reads the cache that the
    // first filled, and must come out the same.
    Transliterator transliterator = Made();
    for (int round = 1; round <= 2; ++round) {
        for (const auto& c : cases) {
            EXPECT_EQ(transliterator.ToLatin(c.name), c.latin) << c.label << ", round " << round;
        }
    }
}

TEST(Transliterator, WordsAreTheTextBetweenWhitespaceAndHyphens) {
    using Pairs = std::vector<std::pair<std::string, std::string>>;  // typed, latin
    const struct {
        const char* label;
        std::string name;
        Pairs words;
    } cases[] = {
        {"spaces, a tab and line ends",
         "Ann \t\u041b\u0438\r\n",
         {{"Ann", "Ann"}, {"\u041b\u0438", "Li"}}},
        {"hyphens; runs of separators make no empty words",
         "-\u041c\u0430\u0440\u0438\u044f--\u0410\u043d\u043d\u0430- ",
         {{"\u041c\u0430\u0440\u0438\u044f", "Mariya"}, {"\u0410\u043d\u043d\u0430", "Anna"}}},
        {"ICU's spaces between Han syllables stay inside the typed word",
         "\u5f20\u5c0f\u660e Li",
         {{"\u5f20\u5c0f\u660e", "zhang xiao ming"}, {"Li", "Li"}}},
        {"ASCII then Han, and Han then ASCII, as ICU spaces them",
         "Li\u5f20 \u5f20Li",
         {{"Li\u5f20", "Li zhang"}, {"\u5f20Li", "zhangLi"}}},
        {"ASCII inside a word outside ASCII", "Ivan\u043e\u0432", {{"Ivan\u043e\u0432", "Ivanov"}}},
        {"a mark typed after a space starts a word and goes",
         "Ana \u0301Li \u0301",
         {{"Ana", "Ana"}, {"\u0301Li", "Li"}, {"\u0301", ""}}},
        {"ill-formed bytes are U+FFFD in the spelling, as typed in the word",
         "\u0410\u043d\xff\u043d\u0430 \xe2\x82",
         {{"\u0410\u043d\xff\u043d\u0430", "An\ufffdna"}, {"\xe2\x82", "\ufffd"}}},
        {"emoji",
         "\U0001F600 \u2764\ufe0f",
         {{"\U0001F600", "\U0001F600"}, {"\u2764\ufe0f", "\u2764\ufe0f"}}},
        {"ASCII", "O'Neil-Smith", {{"O'Neil", "O'Neil"}, {"Smith", "Smith"}}},
        {"separators only", " -\t\n", {}},
        {"empty", "", {}},
    };
    Transliterator transliterator = Made();
    for (const auto& c : cases) {
        Pairs words;
        for (const TransliteratedWord& word : transliterator.Words(c.name)) {
            words.emplace_back(word.typed, word.latin);
        }
        EXPECT_EQ(words, c.words) << c.label;
        std::vector<std::string_view> typed;
        for (const auto& [word, latin] : c.words) {
            typed.push_back(word);
        }
        EXPECT_EQ(TypedWords(c.name), typed) << c.label;
    }
}

// Whether two long texts are the same; if not, where they part, rather than both in full.
testing::AssertionResult Same(const std::string& text, const std::string& expected) {
    if (text == expected) {
        return testing::AssertionSuccess();
    }
    const auto parted = std::mismatch(text.begin(), text.end(), expected.begin(), expected.end());
    const auto at = static_cast<std::size_t>(parted.first - text.begin());
    return testing::AssertionFailure()
           << "at byte " << at << " of " << text.size() << ": \"" << text.substr(at, 16)
           << "\" where " << expected.size() << " bytes have \"" << expected.substr(at, 16) << "\"";
}

TEST(Transliterator, LongWordsAreSpeltAPieceAtATimeWithTheirLettersWhole) {
    // Words many times LongestPiece long, cut into pieces wherever the bytes fall: none of their
    // letters depends on a neighbour across a cut, so the pieces spell what the word does.
    const auto repeated = [](std::string_view text, std::size_t times) {
        std::string repeated;
        for (std::size_t i = 0; i < times; ++i) {
            repeated += text;
        }
        return repeated;
    };
    const std::size_t times = 8 * Transliterator::LongestPiece;
    Transliterator transliterator = Made();
    EXPECT_TRUE(
        Same(transliterator.ToLatin(repeated("\u0429\u0443\u043a\u0438\u043d\u0430", times)),
             repeated("Shchukina", times)));
    // Devanagari ki is a letter and its vowel sign, 6 bytes: most cuts by length alone would
    // part them, and ka and i make "kai".
    EXPECT_TRUE(
        Same(transliterator.ToLatin(repeated("\u0915\u093f", times)), repeated("ki", times)));
    // One letter with its marks, longer than a piece: the marks are cut, and go all the same.
    std::string marked = "a";
    marked += repeated("\u0301", times);
    marked += " b";
    EXPECT_EQ(transliterator.ToLatin(marked), "a b");
}

TEST(Transliterator, AnswersStayRightWhenTheCacheStartsOver) {
    // More distinct words than the cache keeps: zhe and a number, each spelt zh and the number,
    // about 1.6 MB of them typed and spelt.
    std::string flood;
    std::string latin;
    for (int i = 0; i < 100000; ++i) {
        flood += "\u0436" + std::to_string(i) + " ";
        latin += "zh" + std::to_string(i) + " ";
    }
    Transliterator transliterator = Made();
    EXPECT_EQ(transliterator.ToLatin("Zo\u00eb \u0141ukasz"), "Zoe Lukasz");
    EXPECT_TRUE(Same(transliterator.ToLatin(flood), latin));
    EXPECT_TRUE(Same(transliterator.ToLatin(flood), latin));
    EXPECT_EQ(transliterator.ToLatin("Zo\u00eb \u0141ukasz"), "Zoe Lukasz");
}

TEST(Transliterator, MovesWithItsCache) {
    Transliterator first = Made();
    EXPECT_EQ(first.ToLatin("S\u00f8ren"), "Soren");
    Transliterator second = std::move(first);
    EXPECT_EQ(second.ToLatin("S\u00f8ren \u00c6r\u00f8"), "Soren AEro");
}

}  // namespace
}  // namespace orvane
