/*
 * Turns universe numbers, sectors, zones and days into seeds, and seeds into the values drawn from
 * them. The drawing functions re-seed the shared generator themselves, so equal arguments give
 * equal results, but the caller's own sequence is lost and goes on from the new state. Today's
 * seed rests on the end of the daily run, not on the calendar day.
 */
#include "core/UtilityTool.h"

#include "game/GameController.h"

namespace outgrow::UtilityTool {
namespace {

/// Each draw below this makes a universe one zone longer.
constexpr float chanceOfAnotherZone = 0.77f;
constexpr int64_t seedStride = 57;
constexpr int64_t runTypeStride = 9973;

int DaySeed(DateTime date)
{
    // A year has fewer than 1000 days, so no two days share a seed.
    return date.Year() * 1000 + date.DayOfYear();
}

} // namespace

int GetGoalMsecIdFrom(int universeNumber)
{
    if (universeNumber == 0)
        return Balance::firstUniverseGoal;
    Random::Seed(universeNumber);
    int count = 0;
    // Draws of 0.3, 0.6 and 0.9 give a count of 2, which the clamp then lifts to the lower limit
    // if that is higher.
    while (count <= Balance::MAX_METASECTOR_INDEX && Random::Value() < chanceOfAnotherZone)
        ++count;
    return Clamp(count, Balance::GOAL_METASECTOR_LOWER_LIM_INDEX, Balance::MAX_METASECTOR_INDEX);
}

int GetRarityFromSeedId(int universeNumber)
{
    return GetGoalMsecIdFrom(universeNumber) / Balance::RARITY_BORDER;
}

bool IsCompetionDailyRunSeed(int universeNumber)
{
    return universeNumber > Balance::MAX_UNIVERSE_ID && universeNumber <= Balance::MAX_EVENT_UNIV_ID;
}

int GetInitStateSeed()
{
    return Wrap(GameController::universeNumber_Univ + GameController::sectorIndex * seedStride);
}

int GetInitStateSeed_UnivMsec()
{
    return Wrap(GameController::universeNumber_Univ + GameController::CurrentZoneIndex() * seedStride);
}

int GetInitStateSeedFromDateTime()
{
    const DateTime now = DateTime::UtcNow();
    return now.Hour() * 3600 + now.Minute() * 60 + now.Second() + now.Millisecond();
}

int GetInitStateSeedToday(int runType)
{
    return Wrap(DaySeed(GetDailyRunEndDateTime()) + runType * runTypeStride);
}

DateTime GetDailyRunEndDateTime(int daysBack)
{
    const DateTime moment = DateTime::UtcNow().AddDays(-daysBack);
    // From the end hour on, the run that ends tomorrow counts: were the hour 15, 14:59 would give
    // today and 15:00 tomorrow.
    const DateTime day = moment.Hour() >= endHourUtc ? moment.AddDays(1) : moment;
    return {day.Year(), day.Month(), day.Day(), endHourUtc};
}

std::string UtcDateToString(DateTime date)
{
    return date.ToPackedText();
}

DateTime DateStringToUtcDate(std::string_view text)
{
    // Unreadable text yields the present moment, so a caller can't tell it from a real date.
    return DateTime::FromPackedText(text).value_or(DateTime::UtcNow());
}

DateTime UtcDateToLocalDate(DateTime date)
{
    return date.ToLocal();
}

void PRNG_IntArrayShuffle(std::span<int> values, int seed)
{
    Random::Seed(seed);
    for (int i = static_cast<int>(values.size()) - 1; i >= 1; --i)
        std::swap(values[i], values[Random::Int(0, i)]);
}

float GetSphericalDistributedRandomValue(int seed)
{
    Random::Seed(seed);
    return (Random::OnSphere().y + 1) * 0.5f;
}

RaceMode PRNG_GetRacemode(DateTime date)
{
    Random::Seed(DaySeed(date));
    return static_cast<RaceMode>(Random::Int(0, 2));
}

int PRNG_GetCarryOverPowTypeInInt(int zoneIndex, int universeNumber, int rarity)
{
    using enum POW_TYPE;
    // The bounds are inclusive and must rise, as the first match wins: a draw of 40 passes 32 and
    // stops at 45, BPower. Rarity 3 gives WeaponG the draws 57 to 59.
    const std::pair<int, POW_TYPE> highestDraws[] = {
        {32, Size}, {45, BPower}, {56, TimeExtend}, {56 + rarity, WeaponG}};

    Random::Seed(Wrap(int64_t{universeNumber} + zoneIndex));
    const int draw = Random::Int(0, 100);
    for (const auto& [highest, type] : highestDraws) {
        if (draw <= highest)
            return static_cast<int>(type);
    }
    // The remaining draws map to -1, -2 or -3: a draw of 80 leaves 2, so -3.
    return -(draw % 3) - 1;
}

} // namespace outgrow::UtilityTool
