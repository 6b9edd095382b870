// The words of a name: where they are separated, and what is dropped inside them.
#include "orvane/name_words.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "words_of.h"

namespace orvane {
namespace {

TEST(SplitWords, SeparatesAtWhitespaceAndHyphensAndDropsTheRest) {
    const struct {
        std::string name;
        std::string letters;
        std::vector<std::string_view> words;
        std::string ignored;
    } cases[] = {
        {"John Smith", "JOHN SMITH", {"JOHN", "SMITH"}, ""},
        {"O'Neil", "ONEIL", {"ONEIL"}, "'"},
        {"Mary-Ann  Smith", "MARY ANN SMITH", {"MARY", "ANN", "SMITH"}, "-"},
        {"J. R. R. Tolkien 3rd", "J R R TOLKIEN RD", {"J", "R", "R", "TOLKIEN", "RD"}, "...3"},
        {" \ta\tb\nc\r\n", "A B C", {"A", "B", "C"}, ""},
        {"Zo\u00eb", "ZO", {"ZO"}, "\u00eb"},  // a character outside ASCII stays whole
        {"-Ann-", "ANN", {"ANN"}, "--"},
        {" - ' ", "", {}, "-'"},
        {"", "", {}, ""},
    };
    NameWords reused;  // the same results when the memory of a longer name is used again
    SplitWords("Elizabeth Alexandra Mary Windsor-Mountbatten, 1926", reused);
    for (const auto& c : cases) {
        const NameWords split = WordsOf(c.name);
        EXPECT_EQ(split.letters, c.letters) << c.name;
        EXPECT_EQ(ListOfWords(split.letters), c.words) << c.name;
        EXPECT_EQ(split.ignored, c.ignored) << c.name;
        SplitWords(c.name, reused);
        EXPECT_EQ(reused.letters, c.letters) << c.name;
        EXPECT_EQ(reused.ignored, c.ignored) << c.name;
    }
}

}  // namespace
}  // namespace orvane
