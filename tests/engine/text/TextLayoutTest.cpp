/*
 * Checks how TextLayout::Shape places glyphs and how GlyphMesh copes with a full atlas. Most tests
 * shape a short text and compare glyph positions, sizes or indices, using a colour tag to
 * recognise a word once the glyphs have been reordered. Sizes and steps are compared between two
 * layouts instead of with fixed numbers, so the tests do not depend on the metrics of a particular
 * font. The language set through Fonts is shared state that later shaping reads.
 */
#include "engine/text/GlyphMesh.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Utf8.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(TextLayout, EveryScriptAndSignHasGlyphsInEveryFace)
{
    constexpr std::string_view text = "◈♦●∮♫■◆★▼♥→φ× ğİß Жя ệữ سفينة ยานอวกาศ ゾーン 宇宙飞船 飛船 우주선";
    for (const Font font : {Font::Body, Font::Display}) {
        const TextLayout layout = TextLayout::Shape(text, {.font = font});
        EXPECT_GT(layout.glyphs.size(), 50u);
        // Index 0 is the glyph a font shows for a character it lacks, so a single one means that
        // no font in the chain covers some sign.
        EXPECT_EQ(std::ranges::count(layout.glyphs, 0u, &TextLayout::Glyph::index), 0);
    }
}

TEST(TextLayout, TheLanguageChoosesTheFormOfSharedCharacters)
{
    Fonts::SetLanguage("ja");
    // Unicode gives this character one code point for Japanese and Chinese, so only the language
    // can select a different glyph.
    const unsigned japanese = TextLayout::Shape("直", {}).glyphs.at(0).index;
    Fonts::SetLanguage("zh-CN");
    EXPECT_NE(TextLayout::Shape("直", {}).glyphs.at(0).index, japanese);
}

TEST(TextLayout, ArabicRunsFromTheRight)
{
    const TextLayout layout = TextLayout::Shape("<color=red>سفينة</color> فضاء", {});
    // The red word comes first in the text, so when read from the right it must hold the glyph
    // farthest to the right.
    EXPECT_EQ(std::ranges::max(layout.glyphs, {}, [](const auto& glyph) { return glyph.origin.x; }).color, Color::red);
}

TEST(TextLayout, AUniverseNumberKeepsTheOrderOfItsGroupsAfterArabic)
{
    // Returns glyph indices in the order seen on screen, whatever order the layout stores them in.
    const auto leftToRight = [](std::string_view text) {
        std::vector<TextLayout::Glyph> glyphs = TextLayout::Shape(text, {}).glyphs;
        std::ranges::sort(glyphs, {}, [](const auto& glyph) { return glyph.origin.x; });
        std::vector<unsigned> indices;
        for (const TextLayout::Glyph& glyph : glyphs)
            indices.push_back(glyph.index);
        return indices;
    };
    const std::vector<unsigned> number = leftToRight(NumberFormat::Dashed(987654321));
    // The number follows the Arabic word, so it stands to its left and its glyphs come first from
    // the left. Its groups must still read 987, 654, 321, and not be reversed around the dashes.
    const std::vector<unsigned> sentence = leftToRight("الكون " + NumberFormat::Dashed(987654321));
    ASSERT_GT(sentence.size(), number.size());
    // The size check above keeps this comparison from running past the end of the sentence.
    EXPECT_TRUE(std::equal(number.begin(), number.end(), sentence.begin()));
}

TEST(TextLayout, EveryLineOfAnArabicTextReadsFromTheRightWhereverItsWordsComeFrom)
{
    // Each line is a name, in red, then its value. The second opens with a Latin word, which alone would have it read
    // from the left.
    const TextLayout layout = TextLayout::Shape("<color=red>الصوت</color> : ON\n<color=red>LEVEL UP</color> : يدوي",
                                                {.alignment = TextAnchor::UpperLeft}, {400, 0});
    const float firstBaseline = layout.glyphs.front().origin.y;
    for (const bool isFirstLine : {true, false}) {
        float nameLeft = 1e9f;
        float valueRight = -1e9f;
        float lineRight = 0;
        for (const TextLayout::Glyph& glyph : layout.glyphs) {
            if ((glyph.origin.y == firstBaseline) != isFirstLine)
                continue;
            // Only the names carry a colour tag, so a glyph without a colour belongs to the value
            // or the colon.
            if (glyph.color)
                nameLeft = std::min(nameLeft, glyph.origin.x);
            else
                valueRight = std::max(valueRight, glyph.origin.x);
            lineRight = std::max(lineRight, glyph.origin.x);
        }
        // The leftmost glyph of the name must still lie right of the whole value.
        EXPECT_GT(nameLeft, valueRight) << "line " << (isFirstLine ? 1 : 2);
        // The style asks for the left, yet in a box 400 wide the lines must start beyond 350.
        EXPECT_GT(lineRight, 350) << "the lines begin at the right, like a page of Arabic";
    }
}

TEST(TextLayout, ALineWithoutArabicInAnArabicTextKeepsItsOwnOrder)
{
    const TextLayout layout = TextLayout::Shape("الصوت : ON\nR1 : BONUS<color=blue>♦</color>",
                                                {.alignment = TextAnchor::UpperLeft}, {400, 0});
    const float lastBaseline = layout.glyphs.back().origin.y;
    float rightmost = 0;
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        if (glyph.origin.y == lastBaseline)
            rightmost = std::max(rightmost, glyph.origin.x);
    }
    const auto sign = std::ranges::find(layout.glyphs, std::optional(Color::blue), &TextLayout::Glyph::color);
    ASSERT_NE(sign, layout.glyphs.end());
    // Exact equality is sound, because both numbers come from the same stored glyph. It also fails
    // if the sign lands on another line.
    EXPECT_EQ(sign->origin.x, rightmost) << "the sign stays after the word";
}

TEST(TextLayout, ALineThatOpensWithALeftToRightMarkReadsFromTheLeftThoughItHoldsArabic)
{
    // U+200E is an invisible left-to-right mark. Being the first strong character, it sets the
    // direction of the line, and the red X therefore stays leftmost.
    const TextLayout layout =
        TextLayout::Shape("\u200E<color=red>X</color> : نار الجحيم", {.alignment = TextAnchor::UpperLeft}, {400, 0});
    const auto leftmost = std::ranges::min(layout.glyphs, {}, [](const auto& glyph) { return glyph.origin.x; });
    EXPECT_EQ(leftmost.color, Color::red);
}

TEST(TextLayout, BestFitTakesTheLargestSizeThatKeepsWordsWhole)
{
    constexpr std::string_view text = "Geschwindigkeit <size=20>2</size>";
    const glm::vec2 box(150, 200);
    const TextLayout fitted = TextLayout::Shape(text, {.size = 40, .minSize = 10}, box);
    const float size = fitted.glyphs.front().size;
    EXPECT_FALSE(fitted.overflows);
    // Together these two checks pin down the largest size: at the chosen size the long word fits
    // the width, with one unit allowed for rounding, and one size larger it does not.
    EXPECT_LE(TextLayout::Shape("Geschwindigkeit", {.size = size}).size.x, box.x + 1);
    EXPECT_GT(TextLayout::Shape("Geschwindigkeit", {.size = size + 1}).size.x, box.x);
    // A size given in a tag shrinks along with the text: 20 is half of the style's 40, so it must
    // stay half of the fitted size.
    EXPECT_NEAR(fitted.glyphs.back().size, size / 2, 0.5f);
}

TEST(TextLayout, BreaksAfterTheLastWordTakeNoRoomButBreaksBeforeItDo)
{
    // Aligned to the bottom, the text would move up if the trailing breaks counted as lines, and
    // nine lines of size 20 could not fit a height of 60.
    const TextStyle style{.size = 20, .alignment = TextAnchor::LowerCenter};
    const glm::vec2 box(200, 60);
    const TextLayout plain = TextLayout::Shape("COMING\nWHEN", style, box);
    const TextLayout trailing = TextLayout::Shape("COMING\nWHEN\n\n\n\n\n\n\n", style, box);
    EXPECT_FALSE(trailing.overflows);
    EXPECT_EQ(trailing.size, plain.size);
    EXPECT_EQ(trailing.glyphs.front().origin, plain.glyphs.front().origin);
    EXPECT_GT(TextLayout::Shape("\nCOMING\nWHEN", style, box).size.y, plain.size.y);
}

TEST(TextLayout, LineSpacingScalesTheStepBetweenLinesInAnyScript)
{
    // Distance between the baselines of the first and last glyph.
    const auto step = [](std::string_view text, float spacing) {
        const TextLayout layout = TextLayout::Shape(text, {.lineSpacing = spacing});
        return layout.glyphs.back().origin.y - layout.glyphs.front().origin.y;
    };
    EXPECT_FLOAT_EQ(step("a\na", 1.5f), step("a\na", 1) * 1.5f);
    // An empty line takes a full step, so two breaks move down twice as far as one.
    EXPECT_FLOAT_EQ(step("a\n\na", 1), step("a\na", 1) * 2);
    // The two lines may use different fonts, but the step must not change with them.
    EXPECT_FLOAT_EQ(step("س\n宇", 1), step("a\na", 1));
}

TEST(GlyphMesh, AFullAtlasGivesWayToAFreshOneWithoutLosingGlyphs)
{
    // Kept until the end, to show that a mesh built on the earlier atlas learns that its glyphs
    // are gone.
    const GlyphMesh first = GlyphMesh::Build(TextLayout::Shape("a", {}), 1);
    // One hundred meshes of two new characters each, at size 400, are more than one atlas holds.
    // The mesh during whose building the atlas is replaced must still have both quads and be
    // current.
    for (char32_t character = U'一'; character < U'一' + 200; character += 2) {
        std::string text;
        Utf8::Append(text, character);
        Utf8::Append(text, character + 1);
        const GlyphMesh mesh = GlyphMesh::Build(TextLayout::Shape(text, {.size = 400}), 1);
        ASSERT_EQ(mesh.quads.size(), 2u);
        ASSERT_FALSE(mesh.IsStale());
    }
    EXPECT_TRUE(first.IsStale());
}

} // namespace
} // namespace engine
