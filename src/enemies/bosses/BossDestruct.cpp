/*
 * Runs a boss's fall as one timed routine, Destruct, begun by Start. It raises the flags that mark
 * the fall, pays for a first kill, lets the other enemies explode alongside, waits, and in the
 * goal zone also waits for GoalReward. Only then does it lower the flags, restore the time scale
 * and destroy its own object. Souls and explosions run as routines of their own, so their delays
 * have to fit into that wait.
 */
#include "enemies/bosses/BossDestruct.h"

#include "audio/AudioManager.h"
#include "battle/DemoBattle.h"
#include "battle/Items.h"
#include "core/PrefabAtlas.h"
#include "core/UtilityTool.h"
#include "economy/RareCoin.h"
#include "enemies/Enemy.h"
#include "game/BattleManager.h"
#include "game/GameCallbacks.h"
#include "game/GameController.h"
#include "player/PlayerController.h"
#include "story/Caption.h"
#include "story/Tutorial.h"
#include "story/cuts/EchoingSoul.h"
#include "text/LanguageManager.h"

namespace outgrow {

REGISTER_COMPONENT(BossDestruct);

namespace {

constexpr float killAllEnemyFT = 4;
/// The other enemies begin to go up after this share of it, each at most `chainDelayFT` after the last.
constexpr float chainStartShare = 0.25f;
constexpr float chainDelayFT = 0.125f;
constexpr float firstkillTimeScale = 0.5f;

constexpr float firstZoneSouls = 10;
constexpr float soulsGrowthPerZone = 1.3f;
constexpr int longestStreak = 16;
constexpr float streakCaptionFT = 6;
constexpr float soulDisplayFT = 4;
// Shorter than killAllEnemyFT, so the last soul is spawned before Destruct destroys the object
// that they are spawned under.
constexpr float soulSpreadFT = 2;

constexpr float boosterHopFT = 0.5f;
constexpr float kidnapDepth = 5;

/// From a streak of two on. Longer streaks take turns with the last two.
constexpr std::array praiseWords{"GOOD", "NICE", "GREAT", "AMAZING", "EXCELLENT"};

void PraiseStreak(int streak)
{
    // Needs a streak of at least 2. Streaks of 2, 3 and 4 give 0, 1 and 2; after that odd ones
    // give 3 and even ones 4, so the index stays within praiseWords.
    const int praise = streak <= 4 ? streak - 2 : 4 - streak % 2;
    // In the goal zone the voice praises without a caption.
    if (!GameController::IsGoalMetasector()) {
        Caption& caption = *Caption::Instance;
        caption.Display(fmt::format("{} {}\n<color=red> [{}x]</color>\n<i>- {} -</i>",
                                    LanguageManager::Get(WORD_KEY::_soul), LanguageManager::Get(WORD_KEY::_multiplier),
                                    streak, praiseWords[praise]),
                        Caption::BACKBOARDTYPE::Transparent);
        caption.Erase(streakCaptionFT * GameController::FadeTime());
        caption.EnableImage();
        caption.SetOkButton(false);
    }
    AudioManager::PlaySE(AudioManager::praiseVoiceNames[praise], GameController::UnscaledFadeTime());
}

} // namespace

int BossDestruct::GetEchoingSoulNum(int zone)
{
    // Zone 0 gives 10 and zone 1 about 13.
    return ToInt(firstZoneSouls * std::pow(soulsGrowthPerZone, static_cast<float>(zone)));
}

ItemType BossDestruct::GetItemTypeFromPowType_int(int channel)
{
    using enum ItemType;
    constexpr std::array carryOvers{CarryOverSizeUp, CarryOverPowUp, CarryOverWeaponG, CarryOverTimeExtender};
    // Maps -1, -2 and -3 to the boosters 0, 1 and 2. From 0 on, the number is an index into
    // carryOvers, and one past its end gives None.
    if (channel < 0)
        return Items::GetBoostItemType(-1 - channel);
    return channel < std::ssize(carryOvers) ? carryOvers[channel] : None;
}

std::vector<int> BossDestruct::GetSoulNumsArray(int souls)
{
    // Up to 10 souls are all shown as ones, so 10 makes ten small souls and not a single big one.
    if (souls <= 10)
        return {souls, souls};
    // The digits follow the total, lowest first: 26 becomes {8, 6, 2}, for 6 ones and 2 tens.
    std::vector<int> counts{0};
    for (int rest = souls; rest > 0; rest /= 10) {
        counts.push_back(rest % 10);
        counts.front() += rest % 10;
    }
    return counts;
}

Routine BossDestruct::Destruct()
{
    const bool isGoal = GameController::IsGoalMetasector();
    const float duration = killAllEnemyFT * GameController::FadeTime();
    // BossContainer watches this flag to cut the princess's cage loose.
    GameController::isBossInDestruction = true;
    GameController::canPauseBattle = false;
    BattleManager::Instance->isBossInPlay = false;
    ++GameController::stats.bossesDestroyed;

    const Ref<Object> rift = PrefabAtlas::Spawn(VfxTag::vfxSpaceWarp, Owner().Position(), Owner().Rotation());
    if (rift && Items::IsBossEnoughSize(deadBossScaleMag))
        BattleManager::Instance->SetExitDoorOn(*rift, false);
    if (!DemoBattle::IsPlaying()) {
        if (GameController::CurrentZoneIndex() != 0 && !isGoal)
            Tutorial::AboutSoulCoin();
        GetBossFirstKillReward();
    }

    AudioManager::PlaySE("se_syuuuuu");
    AudioManager::PlaySE("randomize_2");
    // Not awaited, so the chain of explosions runs during the wait below.
    Run(ExplodeAllEnemies(duration * chainStartShare));
    co_await Seconds(duration);
    for (const float delayFT : {0.0f, 0.125f, 0.25f, 0.5f})
        AudioManager::PlaySE("Explosion_03", delayFT * GameController::FadeTime());
    if (isGoal)
        co_await GoalReward();

    // Has to come after GoalReward, so that the battle still counts as falling and can't be paused
    // during it.
    GameController::isBossInDestruction = false;
    GameController::canPauseBattle = true;
    // Also ends the slow motion that a first kill has started.
    GameController::ResetTimeScale();
    if (!GameController::IsUniverseCleared())
        GameCallbacks::ExecuteWhenEnterZone();
    Destroy(Owner());
}

Routine BossDestruct::ExplodeAllEnemies(float delay)
{
    // An enemy's object can begin a new life during the waits. The life number noted here spares
    // such a newcomer, and enemies that appear later aren't in the list at all.
    std::vector<std::pair<Ref<Enemy>, int>> doomed;
    for (const Ref<Enemy>& enemy : Scene::FindAll<Enemy>())
        doomed.emplace_back(enemy, enemy->lifeNumber);
    co_await Seconds(delay);

    for (const auto& [enemy, life] : doomed) {
        if (!enemy || !enemy->IsLive() || enemy->lifeNumber != life)
            continue;
        enemy->DestroySelf();
        if (const float pause = Random::Float(0, chainDelayFT * GameController::FadeTime()); pause > 0)
            co_await Seconds(pause);
    }
}

void BossDestruct::GetBossFirstKillReward()
{
    const int zone = GameController::CurrentZoneIndex();
    // Tests and marks the zone in one step, so a repeated kill pays nothing and leaves the streak
    // as it is.
    if (std::exchange(GameController::univProgress.isBossKillRewarded[zone], true))
        return;
    GameController::univProgress.Save();

    // The stored streak counts on past 16; only the multiplier and the praise are capped. A third
    // win in a row in zone 0 pays 3 * 10 = 30 souls.
    const int streak = std::min(++GameController::winningStreak_Battle, longestStreak);
    const int souls = streak * GetEchoingSoulNum(zone);
    RareCoin::Add(RareCoin::CURRENCY::Soul, souls, RareCoin::STAT::Achieved);
    if (streak > 1)
        PraiseStreak(streak);
    GameController::UseSoulCoinUIInBattle(soulDisplayFT * GameController::FadeTime());
    SpawnSouls(souls);

    // The goal zone has no next zone to carry anything over to.
    if (zone < GameController::goalMetasectorIndex_Univ) {
        DropCarryOver();
        // Scales the current speed, so a battle that already runs faster slows down in proportion.
        GameController::SetTimeScale(firstkillTimeScale * GameController::CurrentTimeScale);
    }
    if (zone == 0)
        Instantiate(*GameController::bgKidnapPrefab).Move({0, -kidnapDepth, 0});
}

void BossDestruct::DropCarryOver() const
{
    const auto item = PrefabAtlas::Spawn<Items>(CoinsTag::G_Coin, Owner().Position());
    if (!item)
        return;
    // The draw is given only the zone, the universe's number and its rarity, and nothing from the
    // course of the battle.
    const ItemType kind = GetItemTypeFromPowType_int(UtilityTool::PRNG_GetCarryOverPowTypeInInt(
        GameController::CurrentZoneIndex(), GameController::universeNumber_Univ, GameController::Rarity_Univ()));
    item->Initialize(kind, 0);
    if (Items::IsPremiumItem(kind))
        Tweens::MoveBy(item->Owner(), Axis::forward, boosterHopFT * GameController::FadeTime());
}

void BossDestruct::SpawnSouls(int souls)
{
    const std::vector<int> counts = GetSoulNumsArray(souls);
    // The first count is the total: 26 souls make 8 figures, a quarter of a fade time apart.
    const float interval = soulSpreadFT * GameController::FadeTime() / static_cast<float>(counts.front());
    int id = 0;
    // Starts at 1 to skip the total. The ids run on across the sizes, so all the ones leave before
    // the first ten.
    for (int digit = 1; digit < std::ssize(counts); ++digit) {
        for (int i = 0; i < counts[digit]; ++i, ++id)
            Run(SpawnSoul(interval * static_cast<float>(id), id, digit));
    }
}

Routine BossDestruct::SpawnSoul(float delay, int id, int digit)
{
    co_await Seconds(delay);
    const auto soul = PrefabAtlas::SpawnWithParent<EchoingSoul>(Owner(), VfxTag::vfx_Soul, Owner().Position());
    if (!soul)
        co_return;
    soul->cut = EchoingSoul::CUT::None;
    soul->id = id;
    soul->targetT = PlayerController::Instance->Owner();
    soul->digit = digit;
}

} // namespace outgrow
