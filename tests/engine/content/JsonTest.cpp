/*
 * Converts records to JSON text and back, with Progress holding one field of each supported shape,
 * including a nested list of Run. Most checks compare text with text, since writing a record that
 * was read back shows every field at once. The rest cover infinite amounts, partial input and
 * input that must be refused.
 */
#include "engine/content/Json.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Gold follows Silver and so is 11, the number expected in the text.
NAMED_ENUM(Medal, None, Silver = 10, Gold);

struct Run {
    int64_t score = 0;
    Medal medal = Medal::None;
    FIELDS(score, medal)
};

struct Progress {
    std::string name = "nobody";
    double fund = 10;
    float share = 0.5f;
    std::vector<bool> flags;
    std::array<int, 2> pair{1, 2};
    std::vector<Run> runs;
    FIELDS(name, fund, share, flags, pair, runs)
};

TEST(Json, WritesFieldsInOrderAndReadsThemBackExactly)
{
    // The score is 2^53 + 1, which a double cannot hold, so it survives only if integers stay
    // integers on the way.
    const Progress progress{"\"é\"", 1.0 / 3, 0.1f, {true, false}, {3, 4}, {{9007199254740993, Medal::Gold}}};
    const std::string text = R"({"name":"\"é\"","fund":0.3333333333333333,"share":0.1,"flags":[true,false],)"
                             R"("pair":[3,4],"runs":[{"score":9007199254740993,"medal":11}]})";
    EXPECT_EQ(ToJson(progress), text);
    EXPECT_EQ(ToJson(FromJson<Progress>(text).value()), text);
}

TEST(Json, StoresInfinityAsTheLargestFiniteAmount)
{
    const auto read = FromJson<Progress>(ToJson(Progress{.fund = HUGE_VAL, .share = -HUGE_VALF})).value();
    EXPECT_EQ(read.fund, std::numeric_limits<double>::max());
    EXPECT_EQ(read.share, std::numeric_limits<float>::lowest());
}

TEST(Json, KeepsDefaultsAndPassesOverWhatItDoesNotKnow)
{
    // The short array replaces the first element and leaves the second at its default of 2.
    EXPECT_EQ(ToJson(FromJson<Progress>(R"({"later":{"a":[1]},"pair":[7]})").value()),
              ToJson(Progress{.pair = {7, 2}}));
}

TEST(Json, RefusesWhatIsNotTheRecord)
{
    // Among these, 4294967296 is 2^32 and too large for an int, 1e999 overflows a double, and the
    // byte FF is not valid UTF-8. The last text nests 100000 arrays and must be refused without
    // exhausting the stack.
    const std::string bad[] = {"",
                               "null",
                               "7",
                               "[]",
                               "{",
                               R"({"fund":"much"})",
                               R"({"fund":1e999})",
                               R"({"pair":[4294967296]})",
                               R"({"runs":{}})",
                               "{\"name\":\"\xFF\"}",
                               std::string(100000, '[') + std::string(100000, ']')};
    for (const std::string& text : bad)
        EXPECT_FALSE(FromJson<Progress>(text)) << text.substr(0, 40);
}

} // namespace
} // namespace engine
