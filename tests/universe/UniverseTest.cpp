/*
 * Checks how a universe's number fixes its shape, and how the running game then builds, saves and
 * shows that universe. The plain tests call pure look-ups such as `PRNG_For` with no game behind
 * them. Those on the `Universe` fixture drive the real menus and battles: they write the static
 * fields of `GameController`, launch or fly to a sector, let frames run, and then read the fields
 * and the scene. Fields that shape a battle, such as the goal zone, are therefore written before
 * `LaunchBattle`.
 */
#include "battle/Scaling.h"
#include "battle/waves/Gap.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/WarmUp.h"
#include "platform/headless/OffscreenContext.h"
#include "tests/support/GameTest.h"
#include "universe/GenerateUniverse.h"
#include "universe/Ruler.h"
#include "universe/UniverseShape.h"
#include "universe/scenery/CutOp.h"
#include "universe/scenery/RulerUnits.h"

#include <set>

namespace outgrow {
namespace {

using Game = GameController;

TEST(UniverseShape, ZonesLengthenWithTheGoalAndShortenWithThePerk)
{
    // Each case is goal, perk and expected interval. A goal of 34 gives 12 sectors; a perk of 2.9
    // takes off only 2 of them, and one of 99 stops at the floor of 3, which goals 1 and 3 have
    // already.
    const std::tuple<int, float, int> cases[]{{1, 0, 3},  {3, 0, 3},   {4, 0, 4},   {5, 0, 5},      {10, 0, 7},
                                              {11, 0, 8}, {30, 0, 11}, {34, 0, 12}, {34, 2.9f, 10}, {34, 99, 3}};
    for (const auto& [goal, perk, interval] : cases)
        EXPECT_EQ(UniverseShape::GetBossSectorInterval(goal, perk), interval) << goal;
}

TEST(UniverseShape, EveryNumberGivesAPlayableShapeOfItsOwn)
{
    // The step ends in 3, so the last digit runs through all ten values and every tenth number
    // tried is a multiple of ten, the first being 2,999,950. Both sides of the background colour
    // check are thus met.
    for (int number = 1; number < 1'100'000'000; number += 999'983) {
        const UniverseShape shape = UniverseShape::PRNG_For(number, 0);
        EXPECT_GE(shape.sectorScaleAdjuster, 0.8);
        EXPECT_LE(shape.sectorScaleAdjuster, 1.5);
        EXPECT_EQ(shape.backgroundColor == Balance::BG_COLOR, number % 10 == 0);
        EXPECT_EQ(shape.powerUps[POW_TYPE::WeaponG].neededLv, 1);
        for (const PowerUP& powerUp : shape.powerUps) {
            // The needed levels together multiply by 8, however many they are: 3 levels mean a
            // base of 2, while the single level of `WeaponG` means a base of 8.
            EXPECT_NEAR(std::pow(powerUp.baseExpo, powerUp.neededLv), 8, 1e-3);
            EXPECT_TRUE(shape.goalZone > 3 ? powerUp.priceBoost >= 1 : powerUp.priceBoost == 1);
        }
        // Asking again must give the very same price, since a relaunched universe is compared with
        // a shape worked out afresh from its number.
        EXPECT_EQ(UniverseShape::PRNG_For(number, 0).powerUps[0].basePrice, shape.powerUps[0].basePrice);
    }
    EXPECT_EQ(UniverseShape::PRNG_For(0, 0).powerUps[POW_TYPE::Size].neededLv, Balance::NEEDED_LEVELS_SIZE);
}

TEST(Ruler, ThingsGrowWithTheZonesAndTheBannerMeetsALargeShipLower)
{
    // Up to zone 34 these exponents are half the zone, rounded up: 33 and 34 both give 17. Zone 99
    // would give 50 that way but gives 27, so the growth is held back further out.
    for (const auto& [zone, exponent] : {std::pair{0, 0}, {1, 1}, {2, 1}, {33, 17}, {34, 17}, {99, 27}})
        EXPECT_EQ(RulerUnits::PRNG_For(zone, 5).exponent, exponent);
    for (const auto& [scale, y] : {std::pair{0.5f, 200}, {4, -295}, {8, -300}})
        EXPECT_EQ(Ruler::GetMilestonePauseY(scale), y);
}

class Universe : public GameTest {
protected:
    void Generate(int number)
    {
        Game::EnableGenerateUniverseMenuPanel(FADE::inTarget);
        PlayUntil([] { return !Game::isCrossFadingPanels; });
        Game::generateUniv->GenerateNewUniverse(number);
        // Waits for the warm-up to begin before waiting for it to end. With the second wait alone,
        // the condition could hold at once, before the new universe had started to load.
        PlayUntil([] { return Game::isWarmingUpApp; });
        PlayUntil([] { return !Game::isWarmingUpApp && Game::CanControlMainMenu(); });
    }

    /// With the clock held, and a ship as large as the sector calls for.
    void FlyTo(int sector, float seconds)
    {
        // Set one short of the sector wanted: the request on the next line makes the game take the
        // last step itself, through its usual change of sector.
        Game::sectorIndex = sector - 1;
        Game::isNewSectorRequested = true;
        // One `NEEDED_LEVELS_SIZE` of growth for every five sectors counted: a count of 10 gives
        // twice that constant.
        Game::playerSizeLevel_InBattle = Game::GetSecNumAffectedByBoss(sector) * Balance::NEEDED_LEVELS_SIZE / 5;
        Game::rawTime_ExternalExtender = 1e9f;
        RunSeconds(seconds);
    }

    // Needs a `CutOp` in the scene, so it is of use only in a zone with a backdrop. The world
    // scale takes in the shrinking of the parents too.
    static float BackdropScale() { return Scene::FindFirst<CutOp>()->Owner().WorldScale().x; }
};

TEST_F(Universe, ANewOneIsSavedWholeAndCanBePlayed)
{
    // Seeks the first number whose goal lies at zone 9 or beyond. The shape hangs on the number
    // alone, so each run finds the same one.
    int number = 1;
    while (UniverseShape::PRNG_For(number, 0).goalZone < 9)
        ++number;
    const UniverseShape shape = UniverseShape::PRNG_For(number, 0);
    Generate(number);
    EXPECT_TRUE(Scene::Find("Harbour")) << "the first portal opens on the other home";
    const std::vector<int> mapTable = Game::mapIndexTable.blPrnId;

    Relaunch();
    EXPECT_EQ(Game::universeNumber_Univ, number);
    EXPECT_EQ(Game::goalMetasectorIndex_Univ, shape.goalZone);
    // One entry more than the interval: an interval of 7 sectors gives 8.
    EXPECT_EQ(std::ssize(Game::setUppdSctrs), shape.bossSectorInterval + 1);
    EXPECT_DOUBLE_EQ(Game::myPow_Unv[0].basePrice, shape.powerUps[0].basePrice);
    EXPECT_DOUBLE_EQ(Game::univProgress.sectorScaleMagAdjuster_Univ, shape.sectorScaleAdjuster);
    EXPECT_EQ(Game::mapIndexTable.blPrnId, mapTable);
    LaunchBattle();
    EXPECT_TRUE(Game::setUppdSctrs[0].map);
}

TEST_F(Universe, ADamagedMapTableIsGeneratedAnew)
{
    Generate(77);
    const std::vector<int> mapTable = Game::mapIndexTable.blPrnId;
    // An empty table, an index far too high and a negative one. The table made in their place must
    // equal the first, so it follows from the universe and not from the moment of its making.
    for (const std::vector<int>& damaged : {std::vector<int>{}, {0, 9999}, {-1}}) {
        // Written before the relaunch, because the saved record is what the new launch reads.
        Preferences::SetRecord(SaveKeys::MAP_TABLE_KEY, Legion{damaged});
        Relaunch();
        EXPECT_EQ(Game::mapIndexTable.blPrnId, mapTable);
    }
}

TEST_F(Universe, TheWorldShrinksBySectorsAndByWhatTheShipCannotShow)
{
    LaunchBattle();
    const float step = Game::sectorSizeUpByLevel_Univ;
    FlyTo(1, 3);
    EXPECT_NEAR(BackdropScale(), 1 / step, 1e-3);

    // The ship is drawn at 4 and the backdrop falls to 0.4. Doubling the level below leads to the
    // limit of 0.1.
    Game::playerSizeLevel_InBattle = 2 * Balance::NEEDED_LEVELS_SIZE;
    RunSeconds(3);
    EXPECT_EQ(Game::playerScaleMagOnDraw, 4);
    EXPECT_NEAR(BackdropScale(), 0.4f, 1e-3);

    Game::playerSizeLevel_InBattle *= 2;
    RunSeconds(3);
    EXPECT_NEAR(BackdropScale(), 0.1f, 1e-4) << "its lower limit";
}

TEST_F(Universe, TheZoneBannerComesInBelowTheTopBarsButtonsAndNumbers)
{
    LaunchBattle();
    // Gives an empty box when no label of that name is on the screen, so callers must test it
    // before use.
    const auto boxOf = [](std::string_view name) {
        const std::vector<ScreenSurvey::VisibleLabel> labels = ScreenSurvey::Labels();
        const auto label = std::ranges::find(labels, name, [](const auto& seen) { return seen.object->name; });
        return label == labels.end() ? std::optional<Box>() : label->shown;
    };
    const std::optional<ScreenSurvey::PressableControl> pause = ScreenSurvey::FindControl("PauseScreen/Pause");
    ASSERT_TRUE(pause);
    int framesShown = 0;
    for (int frame = 0; frame < 6 * framesPerSecond; ++frame) {
        RunFrame();
        const std::optional<Box> zoneName = boxOf("ZoneName");
        if (!zoneName)
            continue;
        ++framesShown;
        // A missing score or clock fails just as an overlap does; otherwise the check would pass
        // with nothing to compare.
        for (const std::optional<Box>& other : {std::optional(pause->box), boxOf("Score"), boxOf("Clock")})
            ASSERT_TRUE(other && zoneName->Intersection(*other).IsEmpty()) << "frame " << frame;
    }
    // Guards the loop above, which would pass without comparing anything if the banner never
    // appeared.
    EXPECT_GT(framesShown, framesPerSecond);
}

TEST_F(Universe, ASecondBattleKeepsTheSceneryAndGetsANewMap)
{
    LaunchBattle();
    // A copy, so that it goes on pointing at the first battle's own objects, whatever the table
    // holds after the second launch.
    const Game::Sector first = Game::setUppdSctrs[0];
    LeaveBattle();
    EXPECT_FALSE(first.map);
    LaunchBattle();
    EXPECT_TRUE(first.pivot && first.metasectorBgObj && Game::setUppdSctrs[0].map);
    EXPECT_EQ(Scene::FindAll<CutOp>().size(), 1u);
}

TEST_F(Universe, EachZoneReplacesTheLastOnesBackdrop)
{
    Game::goalMetasectorIndex_Univ = 20;
    LaunchBattle();
    for (int zone = 1; zone <= 12; ++zone) {
        FlyTo(Game::GetSubSec0SectorIndexFromMetaSecIndex(zone), 3);
        // Two would mean that the last zone's backdrop was left behind. Zone 12 has none of its
        // own, so there the old one must go with nothing in its place.
        EXPECT_EQ(Scene::FindAll<CutOp>().size(), zone < 12 ? 1u : 0u) << zone;
    }
}

// Zones of space that follow one another never share the colours of their deep sky, nor its painting of gas, so they
// tell apart at a glance. The zones with a backdrop keep the sky that their backdrops were painted over.
TEST_F(Universe, EachZoneOfSpaceHasASkyOfItsOwnColoursAndShapes)
{
    Game::goalMetasectorIndex_Univ = 20;
    LaunchBattle();
    // Skies are told apart by the address of their texture, which relies on `Load` giving the same
    // object for the same path.
    const std::set<const Texture*> backdropSkies{Texture::Load("Sprites/Sky/ColdDeep").get(),
                                                 Texture::Load("Sprites/Sky/WarmDeep").get()};
    std::vector<float> turns;
    std::vector<const Texture*> paintings;
    for (int zone = 9; zone <= 20; ++zone) {
        FlyTo(Game::GetSubSec0SectorIndexFromMetaSecIndex(zone), 3);
        // As a set, it merges systems that look alike. A size of one means that a sky is shown and
        // that no different one, such as the last zone's, is still active beside it.
        std::set<std::pair<float, const Texture*>> shown;
        for (const Ref<ParticleSystem>& system : Scene::FindAll<ParticleSystem>()) {
            if (system->Owner().name == "DeepSky" && system->Owner().IsActive())
                shown.emplace(system->pictureHue, system->LayerList().front().sprite.get());
        }
        ASSERT_EQ(shown.size(), 1u) << zone;
        const auto [turn, painting] = *shown.begin();
        if (Game::IsAnyCutBgPrefab(zone)) {
            EXPECT_TRUE(backdropSkies.contains(painting)) << zone;
            continue;
        }
        if (!turns.empty()) {
            EXPECT_NE(turn, turns.back()) << zone;
            EXPECT_NE(painting, paintings.back()) << zone;
        }
        turns.push_back(turn);
        paintings.push_back(painting);
    }
    // Neighbours that differ could still be two skies taking turns, so the zones together must
    // show at least five hues and five paintings.
    EXPECT_GE(std::set(turns.begin(), turns.end()).size(), 5u);
    EXPECT_GE(std::set(paintings.begin(), paintings.end()).size(), 5u);
}

// A battle never waits on the disk: the skies of deep space are read and drawn once behind the opening cover, so the
// first zone far from the backdrops finds them ready, however the battle gets there.
TEST_F(Universe, TheSkiesOfDeepSpaceAreReadyBeforeTheFirstBattle)
{
    RequireOffscreenContext();
    while (!WarmUp::IsDone())
        WarmUp::Continue();
    // Gathers names instead of stopping at the first, so that a failure lists each sky that is not
    // ready.
    std::vector<std::string> unready;
    LoadTemplate("Prefabs/BgParticles/DeepSpace")
        ->ForEachInChildren<ParticleSystem>(
            [&](const ParticleSystem& sky) {
                for (const ParticleLayer& layer : sky.LayerList()) {
                    if (layer.sprite && !layer.sprite->IsOnCard())
                        unready.push_back(sky.Owner().name);
                }
            },
            Search::All);
    EXPECT_THAT(unready, testing::IsEmpty());
}

// Objects move a little out of step by the order in which they were made. Up to the last zone with a backdrop nothing
// of deep space is made, not even its templates, so those zones look just as they did before deep space had skies.
TEST_F(Universe, TheZonesWithABackdropMakeNothingForTheSkiesOfDeepSpace)
{
    Game::goalMetasectorIndex_Univ = 20;
    LaunchBattle();
    const int lastBackdrop = 11;
    ASSERT_TRUE(Game::IsAnyCutBgPrefab(lastBackdrop));
    FlyTo(Game::GetSubSec0SectorIndexFromMetaSecIndex(lastBackdrop), 3);
    // The two objects measure whether the load between them made anything. If the first has id
    // 500, a template loaded earlier leaves 501 for the second; one loaded only now takes ids of
    // its own and pushes it higher.
    const int before = Scene::Create("before").Id();
    LoadTemplate("Prefabs/BgParticles/DeepSpace");
    EXPECT_GT(Scene::Create("after").Id(), before + 1);
}

TEST_F(Universe, ZonesTurnToGhostsOnceThePlayerHasOutgrownTheGoal)
{
    // Each case is universe, zone reached, zone asked about and the answer. Reaching zone 2 is
    // enough in universe 5 but not in universe 8, where zone 12 is a ghost even with nothing
    // reached.
    const std::tuple<int, int, int, bool> cases[]{
        {5, 1, 0, false}, {5, 2, 0, true}, {8, 2, 0, false}, {8, 0, 12, true}};
    for (const auto& [number, reached, zone, isGhost] : cases) {
        Game::universeNumber_Univ = number;
        Game::gameProgress.reachedMetasectorIndex = reached;
        EXPECT_EQ(Game::ShouldTurnIntoGhost(zone), isGhost) << number << " " << reached;
    }
}

TEST_F(Universe, TheArrowsChooseAmongTheZonesReached)
{
    // The first sector of a zone is zone times interval plus one, so with an interval of 3 sector
    // 4 opens zone 1, the furthest that the arrows may then offer.
    Game::highestSectorIndex_Univ = 4;
    RunSeconds(1);
    Press("MainMenu/Start");
    RunSeconds(2);
    EXPECT_FALSE(ScreenSurvey::FindControl("PreviousZone"));
    Press("NextZone");
    RunFrames(2);
    EXPECT_FALSE(ScreenSurvey::FindControl("NextZone"));
    LaunchBattle();
    EXPECT_EQ(Game::sectorIndex, 4);
    EXPECT_FLOAT_EQ(Game::timeFlowMultiplyer, Balance::METASECTOR_TIME_FLOW_ACCELATOR);
}

TEST_F(Universe, ABattleThatStartsBeyondATimeWallRunsFasterFromItsFirstSector)
{
    int number = 1;
    while (UniverseShape::PRNG_For(number, 0).goalZone < 20)
        ++number;
    Generate(number);
    constexpr int zone = 20;
    // Comes after `Generate`, which settles the interval, and before the choice of zone, which is
    // bounded by the zones reached. An interval of 9 would give sector 181.
    Game::highestSectorIndex_Univ = zone * Game::bossSectorInterval_Univ + 1;
    Game::SelectStartZone(zone);
    Game::Fund_Univ = 1e30; // a launch from that far costs more than a new universe holds
    // The first press opens the choice of zone, and the second launches the battle.
    for (int presses = 0; presses < 2; ++presses) {
        RunSeconds(1);
        Press("MainMenu/Start");
    }
    PlayUntil([] { return Game::battleSubstate >= BATTLE_SUBSTATE::Playing; });
    EXPECT_FLOAT_EQ(Game::timeFlowMultiplyer,
                    Scaling::FloatClampedPow(Balance::METASECTOR_TIME_FLOW_ACCELATOR, zone) * Gap::timeFlowMultiplier);
    // Were the multiplier 1, the product above would hold without showing that the wall speeds up
    // anything.
    EXPECT_GT(Gap::timeFlowMultiplier, 1);
}

} // namespace
} // namespace outgrow
