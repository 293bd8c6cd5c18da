/*
 * Checks the shared helper functions: tolerant comparison of floating-point numbers, colours,
 * sounds, stage limits, canvas positions, dates and seeded draws. Expected values are written out
 * as numbers so that both the formula and its limits are pinned. Where a result depends on time or
 * chance, the test sets the device clock, seeds the generator or steps frames itself.
 */
#include "core/UtilityTool.h"
#include "core/FloatExtension.h"
#include "economy/PowerUP.h"
#include "tests/support/EngineTest.h"

#include <set>

namespace outgrow {
namespace {

using namespace UtilityTool;
using UtilityToolTest = EngineTest;

TEST(FloatExtension, ToleratesAboutOneUnitInTheLastPlace)
{
    using namespace FloatExtension;
    // At 1 a float step is 2^-23: one step still counts as equal, two do not. At 2 the steps are
    // twice as wide and the tolerance grows with them.
    EXPECT_TRUE(Eq(1.0f, 1 + 0x1p-23f));
    EXPECT_TRUE(Ne(1.0f, 1 + 0x1p-22f));
    EXPECT_TRUE(Eq(2.0f, 2 + 0x1p-22f));
    // Doubles are held more tightly: a step at 1 already differs, while single steps at 0.3, 0.5
    // and 1e10 still pass.
    EXPECT_TRUE(Ne(1.0, 1 + 0x1p-52));
    EXPECT_TRUE(Eq(0.1 + 0.2, 0.3));
    // Near zero the tolerance does not shrink any further, so 1e-7 equals 0 and 2e-7 does not.
    EXPECT_TRUE(Eq(0.0f, 1e-7f));
    EXPECT_TRUE(Ne(0.0f, 2e-7f));
    EXPECT_TRUE(Eq(0.5, 0.5 + 0x1p-53));
    EXPECT_TRUE(Eq(1e10, 1e10 + 1e-6));
    // With NaN both Eq and Ne are false, so neither may be replaced by the negation of the other.
    EXPECT_FALSE(Eq(NAN, NAN) || Ne(NAN, 1));
    // Infinity equals whatever it is compared with here, even its own negative.
    EXPECT_TRUE(Eq(INFINITY, 1.0f) && Eq(INFINITY, -INFINITY));
    EXPECT_FALSE(Ne(INFINITY, 1.0f) || Ne(INFINITY, -INFINITY));
}

TEST_F(UtilityToolTest, BoltColoursStepThroughTheirBandOfHues)
{
    // The hue changes at every tenth level by 0.044. After 0.636 at level 20, level 30 returns to
    // 0.360 instead of going on to 0.680.
    for (const auto& [level, hue] : {std::pair{9, 0.548f}, {10, 0.592f}, {20, 0.636f}, {30, 0.360f}})
        EXPECT_NEAR(GetHueShited_BrightnessAssigned_BulletColor(level, 0, 1).ToHsv().h, hue, 0.001f);
    EXPECT_EQ(ShiftColorHue(Color::red.WithAlpha(0.5f), 0.5f), Color::cyan.WithAlpha(0.5f));
}

TEST_F(UtilityToolTest, ColourTablesFallBackToTheirDefaults)
{
    EXPECT_EQ(ColorName::Yellow, Color(1, 1, 0));
    // The two yellows differ, so one cannot stand in for the other.
    EXPECT_NE(ColorName::Yellow, Color::yellow);
    EXPECT_EQ(ColorName::Crimson, Color::FromRgb(0xBC060C));
    EXPECT_EQ(ColorName::Azure, Color::FromRgb(0x007FFF));
    EXPECT_EQ(ColorName::Green, Color::FromRgb(0x008000));

    EXPECT_EQ(GetDifficultyColor(ZoneDifficulty::D0VeryEasy), ColorName::Bisque);
    EXPECT_EQ(GetDifficultyColor(ZoneDifficulty::D7Ulitimate), ColorName::White);
    // The values just below and just above the table take the default colour.
    for (const int outside : {-1, 8})
        EXPECT_EQ(GetRarityColor(static_cast<Rarity>(outside)), ColorName::Bisque);
    EXPECT_EQ(GetItemColor(ItemType::Skill_Shield), Color::magenta);
    EXPECT_EQ(GetItemColor(ItemType::None), Color::magenta);
    EXPECT_EQ(GetItemColor(ItemType::TimeExtender), Color(1, 1, 0));
    EXPECT_EQ(GetUi_ITEM_Color(ShopItem::OnceInShpRnwl_RareCoin_Ad), Color::white);
    // The item keeps the hue of orange, with saturation and brightness both at 0.8.
    const Hsv muted = GetUi_ITEM_Color(ShopItem::OnceInShpRnwl_xScoreNextBattle).ToHsv();
    EXPECT_NEAR(muted.h, ColorName::Orange.ToHsv().h, 1e-5f);
    EXPECT_NEAR(muted.s, 0.8f, 1e-5f);
    EXPECT_NEAR(muted.v, 0.8f, 1e-5f);
    // The result is opaque even though the input has an alpha of 0.3.
    EXPECT_EQ(SetHSVColor_SaturationBrightness(ColorName::Coral.WithAlpha(0.3f), -1, -1).a, 1);

    EXPECT_EQ(ShortenedWeekDayString(Weekday::Wednesday), "Wed");
    EXPECT_EQ(ShortenedWeekDayString(Weekday::Sunday), "<color=red>Sun</color>");
}

TEST_F(UtilityToolTest, TheRainbowShowsFourColoursInTurn)
{
    std::vector<Color> shown;
    for (int frame = 0; frame < 5; ++frame) {
        shown.push_back(GetRarityColor(Rarity::R7Primodial));
        RunFrame();
    }
    // The colour moves on once a frame and comes round after four. Where it starts is left open,
    // hence the unordered comparison.
    EXPECT_EQ(shown[4], shown[0]);
    EXPECT_THAT(std::vector(shown.begin(), shown.end() - 1),
                testing::UnorderedElementsAre(ColorName::Red, ColorName::Deepskyblue, ColorName::Forestgreen,
                                              ColorName::Yellow));

    const Color black = GetRandomBlackVariation(42);
    EXPECT_EQ(GetRandomBlackVariation(42), black);
    EXPECT_LE(std::max({black.r, black.g, black.b}), 0.125f);
    EXPECT_EQ(black.a, 1);
}

TEST_F(UtilityToolTest, CountedSoundsRiseASemitoneAtATime)
{
    // The pitch doubles every 12 counts from 0.5: 12 gives 1, and 36 gives 0.5 * 8 = 4. Counts
    // below 0 and above 36 are held at these two ends.
    EXPECT_EQ(GetPitchFromCount(0), 0.5f);
    EXPECT_EQ(GetPitchFromCount(-3), 0.5f);
    EXPECT_NEAR(GetPitchFromCount(12), 1, 1e-4f);
    EXPECT_EQ(GetPitchFromCount(36), 4);
    EXPECT_EQ(GetPitchFromCount(100), 4);
    EXPECT_TRUE(IsAscii(""));
    EXPECT_FALSE(IsAscii("Café"));
}

TEST_F(UtilityToolTest, StageTestsExcludeTheirEdges)
{
    EXPECT_FALSE(IsInBoundary({5.625f, 0, 0}, 0));
    EXPECT_TRUE(IsInBoundary({5.625f, 0, 0}, 0.1f));
    // The limits differ by kind: an enemy still counts at z -5.9, while a bullet is out at -5 but
    // remains in at x 7, past the stage's own edge of 5.625.
    EXPECT_TRUE(IsEnemyInBoundary({0, 0, -5.9f}, 0));
    EXPECT_TRUE(IsBulletInCollisionBoundary({7, 0, 0}));
    EXPECT_FALSE(IsBulletInCollisionBoundary({0, 0, -5}));
    EXPECT_FALSE(HasEnemyPassedBy({0, 0, 21}, 0));
    EXPECT_TRUE(HasEnemyPassedBy({0, 0, 21.5f}, 0));

    const Vec3 spot = GetRandomWorldPosInScreen(1);
    EXPECT_EQ(GetRandomWorldPosInScreen(1), spot) << "one spot a frame";
    RunFrame();
    EXPECT_NE(GetRandomWorldPosInScreen(1), spot);
}

TEST_F(UtilityToolTest, AWorldPointLandsOnARectangleFromItsPivotAtEightNinthsOfItsSize)
{
    const Camera& camera = Scene::Create("Camera").Add<Camera>();
    Rect& frame = Scene::Create("Frame").Add<Rect>();
    // The frame measures 506.25 by 900, and eight ninths of that is the 450 by 800 of the expected
    // positions.
    frame.SetSize(Vec2(450, 800) * 1.125f);
    const Vec2 corner = camera.ViewSize() / 2.0f;
    // The camera looks down on the ground, so the height of its view runs along z.
    const Vec3 topRight{corner.x, 0, corner.y};
    struct Case {
        Vec2 anchor;
        Vec3 point;
        Vec2 expected;
    };
    // With the anchor in the middle the view's centre maps to (0, 0); with the anchor in the
    // corner it maps to half the size, (225, 400).
    for (const Case& c : {Case{Vec2(0.5f), {}, {0, 0}}, Case{Vec2(0.5f), topRight, {225, 400}},
                          Case{Vec2(0), {}, {225, 400}}, Case{Vec2(0), topRight, {450, 800}}}) {
        frame.SetAnchors({c.anchor, c.anchor});
        const Vec2 onFrame = WorldToCanvasPosition(frame, camera, c.point);
        EXPECT_NEAR(onFrame.x, c.expected.x, 0.1f) << c.anchor.x << " " << c.point.x;
        EXPECT_NEAR(onFrame.y, c.expected.y, 0.1f) << c.anchor.x << " " << c.point.x;
    }
}

TEST_F(UtilityToolTest, TheFirstUniverseHasItsGoalWithoutADraw)
{
    Random::Seed(5);
    EXPECT_EQ(GetGoalMsecIdFrom(0), 1);
    // A fresh stream with the same seed gives the same first value only if the call above drew
    // nothing.
    EXPECT_EQ(Random::Value(), RandomStream(5).Value());
    for (int universe = 1; universe < 100'000; ++universe) {
        const int goal = GetGoalMsecIdFrom(universe);
        ASSERT_TRUE(goal >= 1 && goal <= 34) << universe;
    }
}

TEST_F(UtilityToolTest, TheDailyRunTurnsOverAtThreeUtc)
{
    device.clock = DateTime(2026, 12, 31, 2, 59, 59).AsUtc();
    EXPECT_EQ(GetDailyRunEndDateTime(), DateTime(2026, 12, 31, 3));
    device.clock = device.clock.AddSeconds(1);
    // At exactly three the next day's run has begun, here across the turn of the year. The
    // argument below counts days back.
    EXPECT_EQ(GetDailyRunEndDateTime(), DateTime(2027, 1, 1, 3));
    EXPECT_EQ(GetDailyRunEndDateTime(1), DateTime(2026, 12, 31, 3));
    // The seed comes from the run's end and not from the clock: year 2027 and day 001 make
    // 2027001, and the argument adds 9973 each time.
    EXPECT_EQ(GetInitStateSeedToday(2), 2027001 + 2 * 9973);
    EXPECT_FALSE(DateStringToUtcDate(UtcDateToString(GetDailyRunEndDateTime())).IsUtc());
}

TEST_F(UtilityToolTest, SeededDrawsKeepTheirPromises)
{
    EXPECT_FALSE(IsCompetionDailyRunSeed(999'999'999));
    EXPECT_TRUE(IsCompetionDailyRunSeed(1'000'000'000));
    EXPECT_TRUE(IsCompetionDailyRunSeed(1'100'000'000));
    EXPECT_FALSE(IsCompetionDailyRunSeed(1'100'000'001));

    for (int seed = 0; seed < 50; ++seed) {
        std::array pair{1, 2};
        PRNG_IntArrayShuffle(pair, seed);
        // No element may keep its place, so for two elements swapping is the sole outcome.
        EXPECT_EQ(pair, (std::array{2, 1}));
        std::array<int, 7> seven{0, 1, 2, 3, 4, 5, 6};
        PRNG_IntArrayShuffle(seven, seed);
        for (int i = 0; i < std::ssize(seven); ++i)
            EXPECT_NE(seven[i], i) << seed;
    }

    const int weaponGrade = static_cast<int>(POW_TYPE::WeaponG);
    std::set<int> withoutRarity, withRarity;
    // Enough universes for each possible outcome to turn up, since the sets are compared whole.
    // Rarity 7 adds the weapon grade to the outcomes of rarity 0.
    for (int universe = 1; universe < 3000; ++universe) {
        withoutRarity.insert(PRNG_GetCarryOverPowTypeInInt(3, universe, 0));
        withRarity.insert(PRNG_GetCarryOverPowTypeInInt(3, universe, 7));
    }
    EXPECT_EQ(withoutRarity, (std::set{-3, -2, -1, 0, 1, 3}));
    EXPECT_EQ(withRarity, (std::set{-3, -2, -1, 0, 1, weaponGrade, 3}));
}

TEST_F(UtilityToolTest, AnUnreadableDateIsNow)
{
    // The whole text must be a number in range: "12.5" fails after its digits, the long run of
    // nines exceeds 64 bits, and the last value fits into 64 bits but is refused as a date.
    for (const char* text : {"", "soon", "12.5", "99999999999999999999", "4000000000000000000"})
        EXPECT_EQ(DateStringToUtcDate(text), DateTime::UtcNow()) << text;
}

} // namespace
} // namespace outgrow
