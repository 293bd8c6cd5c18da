/*
 * Pins down the arithmetic and wording of perks, from the effect of a number of points to the
 * perks and names that a seed produces. Most of the checks go through static functions of
 * Inventory, with GameController supplying the totals where a text depends on them. Exact values
 * matter because mementos are worked out again from their seeds, so a changed formula would alter
 * the ones players already own.
 */
#include "core/UtilityTool.h"
#include "economy/Inventory.h"
#include "economy/MementoBodies.h"
#include "game/GameController.h"
#include "tests/support/GameTest.h"

namespace outgrow {
namespace {

using PerkModelTest = GameTest;

TEST_F(PerkModelTest, EffectsFollowTheirCurves)
{
    using enum PerkType;
    // Zero points need not mean zero effect: the critical rate starts at 0.02 and reaches 0.22 at
    // 36 points. Negative points, the None type and very large counts must give sensible values
    // too.
    const std::tuple<PerkType, int, float> cases[] = {
        {None, 100, 0},
        {CriticalRate, 0, 0.02f},
        {CriticalRate, 36, 0.22f},
        {ItemAppearingRate, -5, 0.25f},
        {AddSizeLv, 4, 0},
        {AddSizeLv, 1000, 10.52f},
        {AddWeaponGradeLv, 1000, 8.52f},
        {MltplyCriticalDmg, 50, 3.5f},
        {MltplyBossDuration, 16, 6},
        {ReduceBossInterval, 1000, 7},
        {MltplyBattleGain, 25, 1.5f},
        {MltplyBonusGain, 6, 1.15f},
        {MagnetPower, 1000, 3.7f},
        {PortalPower, 13, 10.04f},
    };
    for (const auto& [type, points, effect] : cases)
        EXPECT_NEAR(Inventory::CalculatePerkValue(type, points), effect, 0.005f) << NameOf(type) << " " << points;
}

TEST_F(PerkModelTest, WholeNumbersAreExactAtThePowersThemselves)
{
    // The points are powers of four, so 1, 4 and 16 must give exactly 0, 1 and 2. A logarithm that
    // came out slightly low would lose a whole step. The last, 4 to the power 15, still fits in an
    // int.
    for (int exponent = 0; exponent < 16; ++exponent)
        EXPECT_EQ(Inventory::CalculatePerkValue(PerkType::AddBoltMin, 1 << (2 * exponent)), exponent);
    // Each further power of six adds ten points to a base of 2%, so 6 reads 12% and 36 reads 22%.
    for (int exponent = 1, points = 6; exponent < 10; ++exponent, points *= 6) {
        EXPECT_THAT(Inventory::GetPerkText(PerkType::CriticalRate, points, false),
                    testing::EndsWith(fmt::format(" {}%", 10 * exponent + 2)));
    }
    // Every count is tried, because a percentage cut down from a fraction just below the whole
    // number would show one too few.
    for (int points = 1; points < 2000; ++points) {
        ASSERT_THAT(Inventory::GetPerkText(PerkType::MltplyRammingDmg, points, false),
                    testing::EndsWith(fmt::format(" +{}%", points)));
    }
}

TEST_F(PerkModelTest, ASinglePerkShowsItsShareOfTheTotal)
{
    // The total is set first because the bracketed part of the text depends on it as well as on
    // the single perk's points.
    GameController::totalPerks[PerkType::MltplyBossDuration] = 16;
    EXPECT_THAT(Inventory::GetPerkText(PerkType::MltplyBossDuration, 8, true), testing::EndsWith(" (+/0.5)"));
    EXPECT_THAT(Inventory::GetPerkText(PerkType::AddSizeLv, 3, true), testing::EndsWith(" Lv (+0)"));
    EXPECT_EQ(Inventory::GetPerkText(PerkType::AddSizeLv, 0, false), "");
}

TEST_F(PerkModelTest, TheShotDamagePerkWritesItsLevelWithoutAGap)
{
    EXPECT_EQ(Inventory::GetPerkName(PerkType::AddShotDamageLv), LanguageManager::Get(WORD_KEY::main_Power) + "Lv");
    EXPECT_EQ(Inventory::GetPerkName(PerkType::AddSizeLv), LanguageManager::Get(WORD_KEY::main_Size) + " Lv");
}

TEST_F(PerkModelTest, TheBarStartsAgainAtEachPowerOfFour)
{
    // The bar is full at 15 and falls back to one cell at 16, then is full at 63 and falls back at
    // 64. INT_MAX lies in the last stretch that an int can reach and must not overflow.
    const std::pair<int, int> cases[] = {{2, 0},   {3, 1},  {15, 10},    {16, 1},
                                         {63, 10}, {64, 1}, {65'536, 1}, {INT_MAX, 10}};
    for (const auto& [points, filled] : cases) {
        const RichText bar = RichText::Parse(Inventory::GetXpBarGraphString(points));
        const auto isGrey = [](const RichText::Span& span) { return span.color == Color::Parse("#6f6f6f"); };
        const auto grey = std::ranges::find_if(bar.spans, isGrey);
        // The filled part ends where the span before the first grey one ends, or at the closing
        // bracket if nothing is grey. This needs some span to stand before the grey. The opening
        // bracket is then taken off the count, which is in characters and not bytes.
        const size_t greyStart = grey == bar.spans.end() ? bar.text.find(']') : std::prev(grey)->end;
        EXPECT_EQ(Utf8::Length(bar.text), 13);
        EXPECT_EQ(Utf8::Length(bar.text.substr(0, greyStart)) - 1, filled) << points;
    }
}

TEST_F(PerkModelTest, RarerUniversesGiveMorePerksWithTheLargestFirst)
{
    struct Case {
        int goal;
        size_t count;
        int least, most;
    };
    // A goal of 4 gives one perk of 1 to 9 points, and a goal of 34 gives five of 61 to 639.
    for (const Case& c : {Case{4, 1, 1, 9}, Case{6, 2, 11, 19}, Case{34, 5, 61, 639}}) {
        for (int seed = 1; seed < 200; ++seed) {
            const std::vector<PerkData> perks = Inventory::PRNG_GetPerksInSeed(seed, c.goal);
            // The count is asserted first, so that front is never called on an empty list.
            ASSERT_EQ(perks.size(), c.count);
            ASSERT_LE(perks.front().value, c.most);
            // No perk may exceed the first, and the first is within the upper limit, so the whole
            // list is in range.
            for (const PerkData& perk : perks)
                ASSERT_TRUE(perk.value >= c.least && perk.value <= perks.front().value) << seed;
        }
    }
}

TEST_F(PerkModelTest, UniversesKeepTheirMementos)
{
    const auto describe = [](int seed) {
        MementoSeed record;
        record.seed = seed;
        record.goalIndex = UtilityTool::GetGoalMsecIdFrom(seed);
        const Memento memento = Inventory::GenerateMementoFrom(record);
        return fmt::format("{}: {}", memento.myName, memento.perks.front().value);
    };
    // These results are fixed on purpose. Drawing random numbers in another order, or renaming a
    // part, would change the memento of a known universe.
    EXPECT_EQ(describe(0), "Orrery of Portals: 2");
    EXPECT_EQ(describe(12'345), "Universal Fruit of Survival: 14");
    EXPECT_EQ(describe(999'999'999), "Flower of Portals: 7");
}

TEST_F(PerkModelTest, EveryKindOfMementoHasABody)
{
    const auto& bodies = Ref<Object>(LoadTemplate("Prefabs/Mementos/Bodies"))->Require<MementoBodies>().mementoBodies;
    // A set drops repeated kinds, so its size equals the number of enum values only when each kind
    // has at least one body.
    std::set<MementoKind> kinds;
    for (const MementoBody& body : bodies)
        kinds.insert(body.bodyType);
    EXPECT_EQ(kinds.size(), EnumValues<MementoKind>().size());
    EXPECT_GE(bodies.size(), 16u);
    // The constant is used as an index into the list, so it has to stay below its size.
    EXPECT_LT(MementoBodies::firstUniverseBody, static_cast<int>(bodies.size()));
}

TEST_F(PerkModelTest, OtherPlayersNamesAreNeverMarkup)
{
    MementoSeed record;
    record.seed = 7;
    record.isReceived = true;
    EXPECT_EQ(Inventory::GetHolderNameFrom(record, 30), "unknown");
    // One name holds a complete pair of tags and the other a lone closing tag. Both must come
    // through the parser letter for letter, or a player's name could restyle the text around it.
    for (const char* name : {"<b>Al</b>", "é</size>"}) {
        record.senderName = name;
        EXPECT_EQ(RichText::Parse(Inventory::GetHolderNameFrom(record, 30)).text, name);
    }
    // The sender's name is still set here, but a memento that was not received belongs to the
    // player.
    record.isReceived = false;
    EXPECT_EQ(Inventory::GetHolderNameFrom(record, 30), "you");
}

} // namespace
} // namespace outgrow
