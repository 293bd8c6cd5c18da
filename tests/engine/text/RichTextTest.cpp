/*
 * Checks that RichText::Parse turns tagged text into plain text plus styled spans, and leaves
 * anything that is not a complete, valid tag in the text as it stands.
 */
#include "engine/text/RichText.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(RichText, TagsNestAndUnwind)
{
    // The tags cross on purpose: size closes while the cyan opened inside it is still open, so
    // closing one tag must not end the other.
    const RichText rich = RichText::Parse("<size=30>a<color=cyan><color=#FF000080><i>é</i></color>c</size>d</color>");
    ASSERT_EQ(rich.text, "aécd");
    ASSERT_EQ(rich.spans.size(), 4u);
    EXPECT_EQ(rich.spans[0].color, std::nullopt);
    EXPECT_EQ(rich.spans[1].color, Color::FromRgb(0xFF0000, 128 / 255.0f));
    EXPECT_TRUE(rich.spans[1].italic);
    // Span ends count bytes, not characters: "a" takes one and "é" two, which gives 3.
    EXPECT_EQ(rich.spans[1].end, 3u);
    EXPECT_EQ(rich.spans[2].color, Color::cyan);
    EXPECT_EQ(rich.spans[2].size, 30);
    EXPECT_EQ(rich.spans[3].size, std::nullopt);
}

TEST(RichText, BrokenTagsAndLiteralTextShowAsWritten)
{
    for (const char* text : {"", "<", "a < b > c", "<i>open", "shut</i>", "<size=x>a</size>", "<size>a</size>",
                             "<color=#12>a</color>", "<u>a</u>", "</>", "<i=1>a</i>"})
        EXPECT_EQ(RichText::Parse(text).text, text);
    // The first "<" opens no tag and stays, while the invalid byte becomes the replacement
    // character.
    EXPECT_EQ(RichText::Parse("<<i>a\xFF</i>").text, "<a\uFFFD");
    EXPECT_EQ(RichText::Parse("<i>" + RichText::Literal("</i><b>x</b>") + "</i>").text, "</i><b>x</b>");
}

} // namespace
} // namespace engine
