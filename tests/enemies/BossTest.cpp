/*
 * Plays boss fights from the arrival to the reward, and checks what a boss shows, costs, pays and
 * leaves behind. A typical test picks a zone with Visit or Find, brings the boss in through
 * Summon, PlaceBoss or OpenBossMap, kills it with Fell or ShootDown, and waits in AwaitTheEnd
 * until its destruction is over. The steps meet in static state of GameController, above all
 * isBossInDestruction, so they have to run in that order.
 */
#include "core/UtilityTool.h"
#include "economy/RareCoin.h"
#include "enemies/bosses/BossContainer.h"
#include "enemies/bosses/BossDestruct.h"
#include "enemies/bosses/GenericBoss.h"
#include "enemies/bosses/ReadableBoss.h"
#include "enemies/guns/EnemyWeapons.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Magnifier.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/ScreenSurvey.h"
#include "story/cuts/GoalPics.h"
#include "tests/enemies/ArenaTest.h"

#include <functional>

namespace outgrow {
namespace {

using enum EnemiesTag;
using enum ZoneDifficulty;

// Draws the boss from a seed, without spawning anything, so it can be asked for one universe after
// another while Find searches. A coin box can come in place of the boss drawn here, so Summon need
// not return the same tag.
EnemiesTag ZoneBoss()
{
    GenericBoss::SpawnerParams params;
    GenericBoss::PRNG_SetUpGenericBossParams(UtilityTool::GetInitStateSeed_UnivMsec(), params);
    return params.nameTag;
}

class BossTest : public ArenaTest {
protected:
    /// Lets the zone's boss in, as a boss map does.
    Ref<Enemy> Summon()
    {
        // The spawner goes under the arena before it is switched on, so that its boss is a
        // descendant of the arena, where the tests look for enemies.
        Object& spawner = WaveController::GenerateSpawner(SPAWNER_NAMES::ZAA_BossGeneric).Owner();
        spawner.SetParent(arena.Get());
        spawner.SetActive(true);
        EXPECT_TRUE(RunUntil([&] { return spawner.GetInChildren<Enemy>(); }));
        // The enemy sets itself up in the frame after it appears; before that its hit points and
        // weapons are not ready to be read.
        RunFrame();
        return spawner.GetInChildren<Enemy>();
    }

    /// A boss map whose generic boss waits for the stage to thin to its gate; true once the boss has come.
    std::function<bool()> OpenBossMap()
    {
        // The map stays switched off until its wave is written, so that the controller does not
        // start without one.
        Object& map = Scene::Create("Map", arena.Get());
        map.SetActive(false);
        map.Add<WaveController>().waveProcess = {{.spawnerNames = {SPAWNER_NAMES::ZAA_BossGeneric}}};
        map.SetActive(true);
        // Handed back without being run, so that a test can change the number of working enemies
        // between two waits on the same map.
        return [this] { return bool(arena->GetInChildren<Enemy>()); };
    }

    // Puts a chosen boss on the stage without a draw or a wait for the stage to thin. Its rank and
    // its make-up are given before the frame runs, because the enemy sets itself up in that frame;
    // afterwards launchHitPoint and the weapon mounts can be read.
    Ref<Enemy> PlaceBoss(EnemiesTag tag)
    {
        const Ref<Enemy> boss = Place(tag, {0, 0, 10}, EnemyRank::Boss);
        boss->MakeUpSelfAsGenericBoss(tag);
        RunFrame();
        return boss;
    }

    // Takes off exactly the hit points that the boss started with, so an unhurt one lands on zero.
    // It returns when the destruction has begun, not when it is over. A failed ASSERT leaves only
    // this helper, and the calling test goes on.
    void Fell(Ref<Enemy> boss)
    {
        boss->differenceHitPoint = -boss->launchHitPoint;
        ASSERT_TRUE(RunUntil([] { return GameController::isBossInDestruction; }, 5));
    }

    /// How wide the enemy shows on the screen, in world units: where the picture with it differs from the one without.
    float DrawnWidth(const Enemy& enemy)
    {
        // No frame runs between the two pictures, so the hidden drawables are all that can differ.
        const Snapshot with = device.CaptureScreen();
        std::vector<Ref<Drawable>> shown;
        for (const Ref<Drawable>& drawable : enemy.Owner().GetAllInChildren<Drawable>()) {
            // Those that are already off are left out, or restoring the rest would switch them on
            // as well.
            if (drawable->IsEnabled())
                shown.push_back(drawable);
        }
        for (const Ref<Drawable>& drawable : shown)
            drawable->SetEnabled(false);
        const Snapshot without = device.CaptureScreen();
        for (const Ref<Drawable>& drawable : shown)
            drawable->SetEnabled(true);

        // The faintest tail of a wide halo reaches far beyond what shows, and rounds a level either way with what
        // lies beneath it.
        constexpr int faintest = 2;
        // Compares the first three channels of a pixel and passes over the fourth. A level of 100
        // against 102 counts as the same, 100 against 103 as different.
        const auto differs = [&](size_t at) {
            for (size_t channel = 0; channel < 3; ++channel) {
                if (std::abs(int(with.pixels[at + channel]) - int(without.pixels[at + channel])) > faintest)
                    return true;
            }
            return false;
        };
        // The range starts inside out, with the first column past the right edge and the last
        // before the left one. If nothing differs it stays so, and the width comes out as 0.
        int first = with.size.x;
        int last = -1;
        for (int y = 0; y < with.size.y; ++y) {
            for (int x = 0; x < with.size.x; ++x) {
                // Rows follow each other with four values to a pixel: in a picture 100 pixels
                // wide, column 5 of row 2 starts at (2 * 100 + 5) * 4 = 820.
                const size_t at = (static_cast<size_t>(y) * with.size.x + x) * 4;
                if (differs(at)) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        // Projecting a point one unit to the right of the enemy gives the pixels per world unit at
        // its depth. At 40 pixels to the unit, columns 100 to 179 are 80 pixels, or 2 units.
        const Vec3 centre = enemy.Owner().Position();
        const float pixelsPerUnit =
            Camera::Main()->WorldToScreen(centre + Axis::right).x - Camera::Main()->WorldToScreen(centre).x;
        return last < first ? 0 : static_cast<float>(last - first + 1) / pixelsPerUnit;
    }

    // The condition also holds before a destruction begins, so this has to follow Fell or
    // ShootDown, which wait for that beginning.
    void AwaitTheEnd()
    {
        PlayUntil([] { return !GameController::isBossInDestruction; });
    }

    /// Keeps the ship below the boss, with shots of which about `hits` will do.
    bool ShootDown(Ref<Enemy> boss, int hits)
    {
        // Works back from the damage wanted to a shot level: the size effect is divided out, and
        // the logarithm to the base of the growth per level is rounded up. For example, 1000 hit
        // points in 20 hits at a size effect of 1 need 50 a shot; if each level multiplied damage
        // by 1.1, that would be level 41.05, so 42.
        const double damage = boss->launchHitPoint / hits / UtilityTool::GetSizeEffect();
        GameController::playerShotDamageLevel_InBattle =
            CeilToInt(std::log(damage) / std::log(GameController::playerShotDamageUpByLevel_Univ));
        GameController::SetPlayerFireRateLevel(GameController::playerFireRateLevelUpperLim);
        Ship().SetFireArmsActive(true);
        const bool isDown = RunUntil(
            [&] {
                // The boss can be gone by the time this is asked, hence the test of the handle.
                // The ship follows it sideways up to 5 units from the middle: for a boss at 7 it
                // stays at 5.
                if (boss)
                    Ship().Owner().SetPosition({Clamp(boss->Owner().Position().x, -5, 5), 0, -4});
                return GameController::isBossInDestruction;
            },
            120 * framesPerSecond);
        Ship().SetFireArmsActive(false);
        // Or the next boss would die of ramming the ship.
        GameController::playerShotDamageLevel_InBattle = 0;
        return isDown;
    }

    // Searches out, for each boss in the list, a universe whose zone draws that very boss, so a
    // change to the draw can make the search fail before any fight begins. Queens are looked for
    // in `rareZone`, the others in `commonZone`.
    void FightEveryBoss(ZoneDifficulty difficulty, int goal, int commonZone, int rareZone)
    {
        GameController::univProgress.isBossKillRewarded.fill(true);
        for (const GenericBoss::Spec& spec : GenericBoss::bossSpecDescriptions) {
            SCOPED_TRACE(NameOf(spec.nameTag));
            const int zone = spec.bossClass == GenericBoss::BOSS_CLASS::Queen ? rareZone : commonZone;
            ASSERT_TRUE(Find(difficulty, goal, zone, [&] { return ZoneBoss() == spec.nameTag; }));
            const Ref<Enemy> boss = Summon();
            ASSERT_EQ(boss->enemyTag, spec.nameTag);
            const auto weapons =
                std::ranges::count_if(boss->bossWeaponSlots, [](Ref<Object> mount) { return mount->ChildCount() > 0; });
            // The second 5 adds nothing to the check: it gives both branches of the conditional
            // the same matcher type, which the language requires here.
            EXPECT_THAT(weapons, difficulty == D0VeryEasy ? testing::AnyOf(1, 3) : testing::AnyOf(5, 5));

            // Each hit on the ship costs more time than the last.
            Ship().ResetPerContinue();
            // With the ship holding its fire, the boss has ten seconds to use its weapons before
            // it is shot down.
            RunSeconds(10);
            ASSERT_TRUE(ShootDown(boss, 20));
            AwaitTheEnd();
            // Leaves time for the wreck to be put away. An enemy left over would still be in the
            // arena during the next fight.
            RunSeconds(1);
            EXPECT_FALSE(boss);
            EXPECT_FALSE(arena->GetInChildren<Enemy>());
            EXPECT_TRUE(GameController::progressBarObj->IsActiveSelf());
        }
        // Holds only if the count began at zero and each fight added exactly one.
        EXPECT_EQ(GameController::stats.bossesDestroyed, std::ssize(GenericBoss::bossSpecDescriptions));
    }
};

// However far the ship has outgrown a boss, it is drawn, with its weapons, at a readable width about its centre; what
// it hits and is hit by stays as small as it is, and an ordinary enemy is drawn as it is.
TEST_F(BossTest, ABossShrunkToASpeckIsDrawnReadableAndHitsAsSmallAsItIs)
{
    const Ref<Enemy> boss = PlaceBoss(enemyCrab);
    const Ref<Enemy> minion = Place(enemyCrab);
    // As large as it comes in the first zones, it is drawn as it is.
    EXPECT_EQ(boss->Owner().Require<Magnifier>().factor, 1);
    // Both enemies are children of the arena and shrink to 4 percent with it, so the ordinary one
    // serves as the control for the boss.
    arena->SetLocalScale(0.04f);
    RunFrame();
    const float readableWidth = boss->Owner().Find("ReadableBoss")->Require<ReadableBoss>().readableWidth;
    const float trueScale = boss->Owner().WorldScale().x;
    Magnifier& magnifier = boss->Owner().Require<Magnifier>();
    const float drawnWidth = DrawnWidth(*boss);
    // Its weapons, outline, glow and shadow reach a little beyond its body's width.
    EXPECT_GE(drawnWidth, readableWidth);
    EXPECT_LE(drawnWidth, readableWidth * 1.5f);
    EXPECT_EQ(minion->Owner().Require<Magnifier>().factor, 1);

    // The same moment as it is: a speck, and its colliders are that speck's.
    magnifier.factor = 1;
    // No frame has run since the factor was changed, so this measures the boss in the same place
    // and at the same scale as before.
    const float speckWidth = DrawnWidth(*boss);
    EXPECT_LT(speckWidth, readableWidth / 2);
    EXPECT_EQ(boss->Owner().WorldScale().x, trueScale);
    for (const Ref<Collider>& collider : boss->Owner().GetAllInChildren<Collider>()) {
        // The distance of a collider's centre from the boss plus its own size bounds how far it
        // reaches. A collider that grew with the picture would reach beyond the speck.
        const Shape shape = collider->WorldShape();
        EXPECT_LT(glm::distance(shape.center, boss->Owner().Position()) + shape.Size(), speckWidth)
            << collider->Owner().Path();
    }

    // A wreck large enough to linger keeps the size that it was seen at until it is put away.
    arena->SetLocalScale(0.06f);
    RunFrame();
    // Read after a frame at the new scale, so that it is the factor in force when the boss dies.
    const float livingFactor = magnifier.factor;
    boss->differenceHitPoint = -boss->launchHitPoint;
    RunFrame();
    ASSERT_TRUE(boss->isDead);
    // If the wreck were already put away, an unchanged factor would say nothing about how it is
    // drawn.
    ASSERT_TRUE(boss->Owner().IsActive());
    EXPECT_EQ(magnifier.factor, livingFactor);
}

/// The live effect spawned from `tag` nearest to `near`, if any.
Ref<Object> LiveEffect(VfxTag tag, Vec3 near)
{
    Ref<Object> nearest;
    for (const Ref<ParticleSystem>& system : Scene::FindAll<ParticleSystem>()) {
        Object& effect = system->Owner();
        // The order of the tests matters: the first effect of the right name is taken before any
        // distance is measured, as `nearest` is still empty then.
        if (effect.name == NameOf(tag) &&
            (!nearest || glm::distance(effect.Position(), near) < glm::distance(nearest->Position(), near)))
            nearest = &effect;
    }
    return nearest;
}

// A boss drawn larger than it is bursts as large as it was seen, and a weapon that it loses smokes where the weapon was
// seen, not at the speck where it truly was.
TEST_F(BossTest, WhatABossDrawnLargerLeavesShowsWhereAndAsLargeAsItWasSeen)
{
    const Ref<Enemy> boss = PlaceBoss(enemyCrab);
    arena->SetLocalScale(0.04f);
    RunFrame();
    const Magnifier::Sight sight = Magnifier::SightOf(boss->Owner());
    // The factor has to be large, or the true place and the seen one would lie too close together
    // for the checks below to tell them apart.
    ASSERT_GT(sight.factor, 4);
    const Ref<Object> mount = boss->bossWeaponSlots[1];
    const Ref<Enemy> weapon = mount->GetInChildren<Enemy>();
    ASSERT_TRUE(weapon);
    const float weaponScale = weapon->Owner().WorldScale().x;
    // One point more than is left: with 30 remaining, the blow is 31 and the weapon ends at -1.
    weapon->differenceHitPoint = -weapon->currentHitPoint - 1;
    ASSERT_TRUE(RunUntil([&] { return weapon->isDead; }, framesPerSecond));
    // Asked for again, because the boss may have moved while its weapon was dying.
    const Vec3 seenMount = Magnifier::SightOf(boss->Owner()).Of(mount->Position());
    const Ref<Object> stump = LiveEffect(VfxTag::vfxLowHitPoint, seenMount);
    ASSERT_TRUE(stump);
    // Enlarged more than 4 times about the boss, the seen mount lies more than 3 of these reaches
    // away from the true one, so a tolerance of a tenth separates the two.
    const float trueReach = glm::distance(mount->Position(), boss->Owner().Position());
    EXPECT_LT(glm::distance(stump->Position(), seenMount), trueReach * 0.1f);
    EXPECT_GT(stump->WorldScale().x, weaponScale * 2);

    // Noted before the kill, while the boss is still drawn as it was in life. The burst takes this
    // scale up to a limit of 3: a seen scale of 2 gives 2, one of 5 gives 3.
    const float seenScale = boss->Owner().WorldScale().x * Magnifier::SightOf(boss->Owner()).factor;
    const Vec3 centre = boss->Owner().Position();
    Fell(boss);
    const Ref<Object> burst = LiveEffect(VfxTag::vfxExplosionYellowSquare, centre);
    ASSERT_TRUE(burst);
    EXPECT_FLOAT_EQ(burst->WorldScale().x, std::min(seenScale, 3.0f));
}

TEST_F(BossTest, EveryBossFallsAtTheLowestDifficulty)
{
    // Zone 4 has to be able to draw the queens and zone 1 the other bosses, or Find gives up after
    // universe 19,999.
    FightEveryBoss(D0VeryEasy, 10, 1, 4);
}

TEST_F(BossTest, EveryBossFallsAtTheHighestDifficulty)
{
    // Here the queens are looked for one zone below the others, in 29 against 30.
    FightEveryBoss(D7Ulitimate, 34, 30, 29);
}

TEST_F(BossTest, AFlowerQueenWaitsForAStageHalfAsCrowdedAsOtherBossesDo)
{
    // At this difficulty other bosses wait for 16 enemies at work or fewer.
    ASSERT_TRUE(Find(D0VeryEasy, 10, 4, [] { return ZoneBoss() == enemyFlowerGreat; }));
    // Half of 16 is 8, so 9 working enemies still hold the queen back and 8 let her in. Testing
    // both neighbours shows that the limit itself counts as thin enough.
    GameController::workingEnemyNum = 9;
    // Opened only now, since the map's wave can start as soon as the map is switched on, and it
    // must find the right zone and count.
    const auto hasCome = OpenBossMap();
    EXPECT_FALSE(RunUntil(hasCome, 5 * framesPerSecond));
    GameController::workingEnemyNum = 8;
    ASSERT_TRUE(RunUntil(hasCome, 5 * framesPerSecond));
    EXPECT_EQ(arena->GetInChildren<Enemy>()->enemyTag, enemyFlowerGreat);
}

TEST_F(BossTest, AWeaponForgetsWhatTheLastBossMadeOfIt)
{
    ASSERT_TRUE(Find(D4VeryHard, 20, 8));
    const Ref<Enemy> first = PlaceBoss(enemyCrab);
    // What the first boss makes of a weapon is the measure for the second, whose cannon has to
    // arrive at the same number.
    const int baseHitPoint = first->bossWeaponSlots[1]->Child(0).Require<Enemy>().baseHitPoint;
    // The weapons are destroyed first and given a second to go, so that they can be reused when
    // the next boss is armed.
    for (const Ref<Object>& mount : first->bossWeaponSlots)
        mount->Child(0).Require<Enemy>().DestroySelf();
    RunSeconds(1);
    first->Owner().SetActive(false);
    RunFrame();

    const Object& cannon = PlaceBoss(enemyFleet_plane1)->bossWeaponSlots[0]->Child(0);
    // If a make-up multiplied what it finds on a reused weapon, the value would grow from boss to
    // boss: 100 doubled twice is 400, not 200.
    EXPECT_EQ(cannon.Require<Enemy>().baseHitPoint, baseHitPoint);
    EXPECT_EQ(cannon.GetInChildren<EnemyWeapons>()->burstFormation, GunSettings::BURST_FORMATION::Delta);
    EXPECT_EQ(cannon.GetInChildren<EnemyWeapons>()->animatedBulletNumMax, 0);
}

TEST_F(BossTest, TheCoinBoxBossCostsCoinsAndComesOnlyOnce)
{
    Visit(5, 10, 2);
    GameController::coinBoxRate = 100;
    GameController::gameProgress.uncollectedBattleCoin = 45;
    const Ref<Enemy> boss = Summon();
    EXPECT_EQ(boss->enemyTag, enemyCoinBox);
    // The box costs 20 of the 45 coins, and the exact remainder shows that it is charged once.
    EXPECT_EQ(GameController::gameProgress.uncollectedBattleCoin, 25);
    // The zone's own draw still names another boss, so the coin box came in its place.
    EXPECT_NE(ZoneBoss(), enemyCoinBox);
    Fell(boss);
    EXPECT_TRUE(GameController::gameProgress.isAcvd002DestroyedCoinboxBoss);
}

TEST_F(BossTest, ABossHeldBackByACrowdedStageIsPaidForAndMetOnlyWhenItComes)
{
    Visit(5, 10, 2);
    GameController::coinBoxRate = 100;
    GameController::gameProgress.uncollectedBattleCoin = 45;
    GameController::workingEnemyNum = 1000;
    const auto hasCome = OpenBossMap();
    EXPECT_FALSE(RunUntil(hasCome, 5 * framesPerSecond));
    // Neither the coins nor the mark below may change while the boss is held back, or a player who
    // leaves before it comes would have paid for nothing.
    EXPECT_EQ(GameController::gameProgress.uncollectedBattleCoin, 45);
    EXPECT_FALSE(GameController::univProgress.isBossAppearedOnce[GameController::CurrentZoneIndex()]);

    // Nothing but this count changes between the two waits, so it alone lets the boss in.
    GameController::workingEnemyNum = 0;
    ASSERT_TRUE(RunUntil(hasCome, 5 * framesPerSecond));
    EXPECT_EQ(arena->GetInChildren<Enemy>()->enemyTag, enemyCoinBox);
    EXPECT_EQ(GameController::gameProgress.uncollectedBattleCoin, 25);
    EXPECT_TRUE(GameController::univProgress.isBossAppearedOnce[GameController::CurrentZoneIndex()]);
}

TEST_F(BossTest, OnlyAFirstKillPaysSoulsAndTheStreakMultipliesThem)
{
    const auto souls = [] { return RareCoin::Num(RareCoin::CURRENCY::Soul, RareCoin::STAT::Achieved); };
    Visit(5, 10, 2);
    GameController::winningStreak_Battle = 2;
    for (const float timeScale : {0.5f, 1.0f}) {
        Fell(PlaceBoss(enemyScoutBug));
        // Fell returns as soon as the destruction has begun, so this reads the speed chosen for
        // it: half for the first kill, full for the second.
        EXPECT_EQ(Time::Scale(), timeScale);
        AwaitTheEnd();
        // Zone 2 pays 16 souls and a streak of 2 triples them, which makes 48. The total has to
        // stay there after the second kill as well, and not rise to 96.
        EXPECT_EQ(souls(), 3 * 16);
    }
}

TEST_F(BossTest, TheSweepSparesAnEnemyThatHasBeenReused)
{
    Visit(5, 10, 2);
    const Ref<Enemy> bystander = Place(enemySnail, {-5, 0, 3});
    const Ref<Enemy> reused = Place(enemyZoea, {5, 0, 3});
    Fell(PlaceBoss(enemyScoutBug));
    // This enemy leaves after the boss has fallen but before the sweep, so its object is free to
    // return as a new enemy in between.
    reused->Owner().SetActive(false);
    RunFrame();
    // Without the same object coming back, the rest would say nothing about reuse.
    ASSERT_EQ(Place(enemyZoea, {5, 0, 3}), reused);
    AwaitTheEnd();
    // The bystander is the control: its death shows that the sweep did take place.
    EXPECT_TRUE(bystander->isDead);
    EXPECT_FALSE(reused->isDead);
}

class GoalBossTest : public BossTest, public testing::WithParamInterface<bool> {};

TEST_P(GoalBossTest, GivesTheMementoAndEndsTheBattleWithOrWithoutItsCage)
{
    // The goal and the zone are both 2, which makes this the boss of the goal zone.
    Visit(5, 2, 2);
    const Ref<Enemy> boss = PlaceBoss(enemyScoutBug);
    const Ref<BossContainer> cage = Scene::FindFirst<BossContainer>();
    ASSERT_TRUE(cage);
    RunSeconds(2);
    // For the parameter false the cage goes before the kill, so the ending has to manage without
    // it.
    if (!GetParam())
        cage->Dispose();
    Fell(boss);
    AwaitTheEnd();
    EXPECT_TRUE(GameController::IsUniverseCleared());
    EXPECT_EQ(GameController::foundMementosNum, 1);
    EXPECT_TRUE(RunUntil([] { return GameController::battleSubstate != BATTLE_SUBSTATE::Playing; }, 5));
}

INSTANTIATE_TEST_SUITE_P(Cage, GoalBossTest, testing::Bool());

class MementoFlightTest : public BossTest, public testing::WithParamInterface<bool> {};

// From the moment that it appears until it has reached the ship, the new memento never covers the caption that names
// it, with the princess's pictures or without them.
TEST_P(MementoFlightTest, TheMementoKeepsClearOfTheCaptionThatNamesIt)
{
    // The call flips whatever setting is in force, so it is made only when that differs from the
    // one wanted.
    if (GoalPics::IsUsingPicSet() != GetParam())
        GoalPics::ToggleMoeType();
    Visit(5, 2, 2);
    Fell(PlaceBoss(enemyScoutBug));
    // Searches the labels on the screen afresh each time, and gives an empty result once none
    // begins with these words.
    const auto caption = [] {
        for (const ScreenSurvey::VisibleLabel& label : ScreenSurvey::Labels()) {
            if (label.text.starts_with("YOU GET"))
                return std::optional(label.box);
        }
        return std::optional<Box>();
    };
    ASSERT_TRUE(RunUntil([&] { return caption().has_value(); }, 60 * framesPerSecond));
    int frames = 0;
    // Body and caption are looked up again for each frame, because either can vanish; the loop
    // ends when one does.
    for (Ref<Object> body = Scene::Find("Body"); body && caption(); body = Scene::Find("Body"), ++frames) {
        const Model::Bounds bounds = body->Require<ModelRenderer>().model->RestingBounds();
        // Starts inside out, so that the first projected end sets both limits. Taking the smaller
        // and the larger row makes it irrelevant which end of the model is higher on the screen.
        std::pair rows{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
        for (const float z : {bounds.min.z, bounds.max.z}) {
            const float row = Camera::Main()->WorldToScreen(body->WorldMatrix() * Vec4(0, 0, z, 1)).y;
            rows = {std::min(rows.first, row), std::max(rows.second, row)};
        }
        // The memento must lie wholly on one side. Rows 100 to 200 are clear of a caption from 210
        // to 240, but not of one from 190 to 240.
        const bool isClear = rows.second < caption()->min.y || rows.first > caption()->max.y;
        ASSERT_TRUE(isClear) << "after " << frames << " frames the memento covers rows " << rows.first << " to "
                             << rows.second << ", the caption " << caption()->min.y << " to " << caption()->max.y;
        RunFrame();
    }
    // Had the body never been found, the loop would have ended at once with nothing checked.
    EXPECT_GT(frames, 0);
}

INSTANTIATE_TEST_SUITE_P(Pictures, MementoFlightTest, testing::Bool());

TEST(BossRewards, SoulsGrowWithTheZoneAndShowDigitByDigit)
{
    for (const auto& [zone, souls] : {std::pair{0, 10}, {1, 13}, {2, 16}, {5, 37}, {10, 137}, {20, 1900}, {34, 74829}})
        EXPECT_EQ(BossDestruct::GetEchoingSoulNum(zone), souls);
    EXPECT_THAT(BossDestruct::GetSoulNumsArray(10), testing::ElementsAre(10, 10));
    // After the leading entry the digits come from the last to the first: 2192 gives 2, 9, 1, 2.
    EXPECT_THAT(BossDestruct::GetSoulNumsArray(2192), testing::ElementsAre(14, 2, 9, 1, 2));
}

} // namespace
} // namespace outgrow
