// Which letters are vowels, under each rule for the Y.
#include "orvane/name_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane {
namespace {

TEST(IsVowel, FollowsTheYRule) {
    // Each word with the letters that are vowels marked 'v' under auto, vowel and consonant.
    const struct {
        std::string word;
        std::string autoRule, vowelRule, consonantRule;
    } cases[] = {
        {"SYDNEY", "-v--v-", "-v--vv", "----v-"},  // a vowel in SYD, a consonant in NEY
        {"LYNN", "-v--", "-v--", "----"},
        {"MAYA", "-v-v", "-vvv", "-v-v"},
        {"YVES", "v-v-", "v-v-", "--v-"},
        {"Y", "v", "v", "-"},
        {"RAY", "-v-", "-vv", "-v-"},
        {"WAYNE", "-v--v", "-vv-v", "-v--v"},  // W is a consonant
        {"AEIOU", "vvvvv", "vvvvv", "vvvvv"},
    };
    for (const auto& c : cases) {
        const auto marks = [&](YRule y) {
            std::string marked;
            for (std::size_t i = 0; i < c.word.size(); ++i) {
                marked += IsVowel(c.word, i, y) ? 'v' : '-';
            }
            return marked;
        };
        EXPECT_EQ(marks(YRule::Auto), c.autoRule) << c.word;
        EXPECT_EQ(marks(YRule::Vowel), c.vowelRule) << c.word;
        EXPECT_EQ(marks(YRule::Consonant), c.consonantRule) << c.word;
    }
}

}  // namespace
}  // namespace orvane
