/*
 * Draws a universe's three challenges, measures how the player did in them and turns the measures
 * into medals and text. PRNG_Draw seeds the generator with the universe's number, so the same
 * number, rarity and kind of run give the same set. Value yields a figure per zone or a share from
 * 0 upwards, or -1 when there is nothing to rate yet; Medals and ValueText both expect that -1.
 */
#include "results/Challenge.h"

#include "game/GameController.h"
#include "text/LanguageManager.h"

namespace outgrow {
namespace {

using enum Challenge;

constexpr int great = Challenges::greatRecordMedalNum;
constexpr int longRow = Challenges::MAX_MEDAL_NUM;
constexpr int shortRow = 4;
constexpr int unitFontSize = 15;
/// The share of daily runs that, like every ordinary universe, are sure to be timed.
constexpr float timedDailyRunShare = 0.5f;

struct Facts {
    WORD_KEY title;
    /// None for a share, which is written as a percentage.
    const char* unitPerZone;
    // The most medals the clamped formulas in Medals can give, and what tells long rows from short
    // ones.
    int fullMedalNum;
};

/// By `Challenge`.
constexpr std::array<Facts, 7> facts{{
    {WORD_KEY::ch_Breakthrough, "Battles", longRow},
    {WORD_KEY::ch_Speed, "min", longRow},
    {WORD_KEY::ch_Progress, nullptr, shortRow},
    {WORD_KEY::ch_Evasion, "Hits", longRow},
    {WORD_KEY::ch_Destruction, nullptr, shortRow},
    {WORD_KEY::ch_Collection, nullptr, shortRow},
    {WORD_KEY::ch_Zap, nullptr, longRow},
}};

const Facts& FactsOf(Challenge kind)
{
    return facts.at(static_cast<size_t>(kind));
}

// Rarity 0 leaves out battles and hits per zone. The draw picks by position, so reordering a list
// would change the challenges of existing universes.
std::vector<Challenge> PoolFor(int rarity)
{
    if (rarity == 0)
        return {univProgress, DestructionRate, FundCollectionRate, CoinBoxDestroyRate, TimePerZone};
    return {BattlePerZone,   TimePerZone,        univProgress,      HitsReceivedPerZone,
            DestructionRate, FundCollectionRate, CoinBoxDestroyRate};
}

int BreakThroughNum()
{
    const auto zones = std::span(GameController::univProgress.isBossKillRewarded);
    // The goal is an index, so one is added: a goal of 4 covers the first five zones.
    return static_cast<int>(std::ranges::count(zones.first(GameController::goalMetasectorIndex_Univ + 1), true));
}

// Gives 0 when nothing has appeared yet, instead of dividing by zero.
float Ratio(int part, int whole)
{
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

} // namespace

Challenges::Set Challenges::PRNG_Draw(int universeNumber, int rarity, bool isDailyRun)
{
    // Returns before the seeding, so universe 0 leaves the generator as it was.
    if (universeNumber == 0)
        return {univProgress, DestructionRate, FundCollectionRate};

    Random::Seed(universeNumber);
    std::vector<Challenge> pool = PoolFor(rarity);
    Set challenges{};
    for (Challenge& slot : challenges) {
        const auto drawn = pool.begin() + Random::Int(0, static_cast<int>(pool.size()));
        slot = *drawn;
        // Taken out of the pool, so the three challenges differ from one another.
        pool.erase(drawn);
    }
    // For an ordinary universe the generator is not asked again. This draw follows the three
    // above, and moving it would change their outcome.
    const bool mustBeTimed = !isDailyRun || Random::Value() <= timedDailyRunShare;
    // Replaces the first only if time was not drawn, so no challenge appears twice.
    if (mustBeTimed && std::ranges::count(challenges, TimePerZone) == 0)
        challenges.front() = TimePerZone;
    return challenges;
}

float Challenges::Value(Challenge kind)
{
    // With no zone broken through, even the shares count as unrated. Past this check, dividing by
    // `zones` is possible.
    const int zones = BreakThroughNum();
    if (zones == 0)
        return -1;

    const UnivProgress& progress = GameController::univProgress;
    switch (kind) {
    case BattlePerZone: return Ratio(GameController::stats.battles_Univ, zones);
    case TimePerZone:
        return static_cast<float>(GameController::totalbattleTime_Univ.TotalMinutes()) / static_cast<float>(zones);
    case univProgress:
        // Short of clearing, the share stays tied to the highest zone reached: index 2 with a goal
        // of 4 gives 2 / 5 = 0.4.
        return progress.isUnivCleared
                   ? 1
                   : Ratio(GameController::HighestMetaSectorIndex_Univ(), GameController::goalMetasectorIndex_Univ + 1);
    case HitsReceivedPerZone: return Ratio(progress.hitsReceived_Univ, zones);
    case DestructionRate: return Ratio(GameController::stats.enemiesDestroyed_Univ, progress.spawnedEnemyNum_Univ);
    case FundCollectionRate: return Ratio(progress.collectedFundItemNum_Univ, progress.spawnedFundItemNum_Univ);
    case CoinBoxDestroyRate: return Ratio(progress.coinBoxDestroyed, progress.coinBoxAppeared);
    }
    return -1;
}

int Challenges::Medals(Challenge kind, float value)
{
    if (value < 0)
        return 0;

    // Limits a formula to the row's length. The great record of 8 is returned without it, as it
    // would be cut to 7.
    const auto within = [kind](float medals) { return Clamp(ToInt(medals), 0, FullMedalNum(kind)); };
    switch (kind) {
    // 5.5 battles per zone give 11 / 5.5 = 2 medals; very many still give 1.
    case BattlePerZone: return value <= 1 ? great : std::max(within(11 / value), 1);
    // 3 minutes per zone give 6 medals, 9 or more give none.
    case TimePerZone: return value <= 1 ? great : within(9 - value);
    case univProgress: return within(shortRow * value);
    // No hit at all is a great record, up to one per zone a full row; 3 per zone give 6 medals and
    // 21 none.
    case HitsReceivedPerZone: return value == 0 ? great : value <= 1 ? longRow : within(longRow - value / 3);
    case DestructionRate:
    // Half or less earns nothing; 0.75 gives 2 medals, and anything above 0.875 the full 4.
    case FundCollectionRate: return within(std::ceil((value - 0.5f) * 8));
    // Only a complete 1 is a great record; 0.8 would make 8 but is held at 7.
    case CoinBoxDestroyRate: return value == 1 ? great : within(10 * value);
    }
    return 0;
}

int Challenges::FullMedalNum(Challenge kind)
{
    return FactsOf(kind).fullMedalNum;
}

std::string Challenges::Title(Challenge kind)
{
    return LanguageManager::Get(FactsOf(kind).title);
}

// A time of 2.5 reads "2.5 min/Zone", a share of 0.4 reads "40 %", and an unrated value a dash.
std::string Challenges::ValueText(Challenge kind, float value)
{
    if (value < 0)
        return "-";
    if (const char* unit = FactsOf(kind).unitPerZone)
        return fmt::format("{}<size={}> {}/Zone</size>", NumberFormat::Fixed(value, 1), unitFontSize, unit);
    return fmt::format("{}<size={}> %</size>", NumberFormat::Fixed(100 * value, 0), unitFontSize);
}

} // namespace outgrow
