/*
 * Checks that the Utf8 helpers count and cut by whole characters, replace invalid bytes and strip
 * control characters without touching their neighbours.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace engine::Utf8 {

TEST(Utf8, CountsAndCutsWholeCharacters)
{
    const std::string text = "aé宇🚀z";
    EXPECT_EQ(Length(text), 5);
    EXPECT_EQ(Left(text, 3), "aé宇");
    // A count beyond the end returns the whole text.
    EXPECT_EQ(Left(text, 9), text);
    EXPECT_EQ(Skip(text, 3), "🚀z");
    EXPECT_EQ(Repair(text), text);
}

TEST(Utf8, ReplacesInvalidBytesAndKeepsWhatFollows)
{
    EXPECT_EQ(Repair("\x80z"), "\uFFFDz");
    // E5 announces a sequence of three bytes, but "z" cannot continue it. Only the E5 is replaced,
    // and "z" survives.
    EXPECT_EQ(Repair("\xE5z"), "\uFFFDz");
    // Each byte of a cut-off sequence gets its own replacement character.
    EXPECT_EQ(Repair("z\xE5\xAE"), "z\uFFFD\uFFFD");
    EXPECT_EQ(Repair("\xC0\x80"), "\uFFFD\uFFFD") << "overlong";
    EXPECT_EQ(Repair("\xED\xA0\x80"), "\uFFFD\uFFFD\uFFFD") << "a surrogate";
    EXPECT_EQ(Repair("\xF4\x90\x80\x80"), "\uFFFD\uFFFD\uFFFD\uFFFD") << "past the last character";
}

TEST(Utf8, RemovesControlsAndLeavesEveryOtherByte)
{
    using namespace std::string_literals;
    // The s suffix keeps the length of the literal; as a plain C string it would end at the
    // embedded zero byte.
    EXPECT_EQ(WithoutControls("a\nb\0c\td\x1B[e\x7F"s), "abcd[e");
    EXPECT_EQ(WithoutControls("\u0085é\u009F宇\u2028🚀\u2029"), "é宇🚀") << "C1 and the separators";
    EXPECT_EQ(WithoutControls("\u00A0\u2027\u202A\xE5z"), "\u00A0\u2027\u202A\xE5z") << "neighbours, and a bad byte";
}

} // namespace engine::Utf8
