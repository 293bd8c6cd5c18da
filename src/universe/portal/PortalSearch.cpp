/*
 * Picks universe numbers by walking a ring of them from a drawn start and testing the goal zone of
 * each. Ordinary numbers run from 1 to `MAX_UNIVERSE_ID` and daily ones fill a second ring
 * directly above, so the two never mix. A portal draws its start from the clock and searches its
 * own window, and during the first few mementos a preset then searches on from that result. A
 * daily run draws both start and window from the day and the run type. All draws come before the
 * scan that uses them.
 */
#include "universe/portal/PortalSearch.h"

#include "core/UtilityTool.h"
#include "economy/PerkModel.h"
#include "game/GameController.h"

namespace outgrow {
namespace {

using GoalWindow = PortalSearch::GoalWindow;
using UtilityTool::GetGoalMsecIdFrom;

struct Portal {
    int selectionCandidateNum;
    Rarity lowestRarity;
    Rarity highestRarity;
};

/// By `PORTAL_TYPE`.
constexpr std::array portals{
    Portal{1, Rarity::R0None, Rarity::R2Exotic},
    Portal{3, Rarity::R1Universal, Rarity::R4Singular},
    Portal{6, Rarity::R2Exotic, Rarity::R7Primodial},
};

/// By the number of mementos found.
constexpr PortalSearch::PresetUniverse presetUniverseConditions[] = {
    {PerkType::PortalPower, PerkType::None, {Balance::firstUniverseGoal, Balance::firstUniverseGoal}},
    {PerkType::CriticalRate, PerkType::PortalPower, {1, 2}},
    {PerkType::AddBattleTime, PerkType::PortalPower, {1, 3}},
    {PerkType::MltplyCriticalDmg, PerkType::PortalPower, {2, 4}},
    {PerkType::None, PerkType::PortalPower, {3, 5}},
    {PerkType::None, PerkType::PortalPower, {3, 5}},
};

constexpr GoalWindow commonRunGoals{4, 8};
/// Each holds for the draws below its number, out of 100.
constexpr std::pair<int, GoalWindow> ownRunGoals[] = {{10, {4, 9}}, {60, {9, 14}}, {98, {15, 19}}, {100, {20, 22}}};

constexpr int scanLength = 10'000;
constexpr int presetScanLength = 100;
constexpr float triesGrowthPerLevel = 1.1f;
/// A player's reach grows faster from this zone on, and ends here until the common daily run is unlocked.
constexpr int beginnerReach = 5;
constexpr int firstDailyNumber = Balance::MAX_UNIVERSE_ID + 1;

/// After the last ordinary number comes 1.
int OrdinaryNumberAfter(int start, int steps)
{
    // Widened so that the sum cannot overflow. 0 can be drawn as a start and stays 0 at step 0,
    // while the ring itself holds no 0: from the last number, one step gives 1.
    const int64_t number = int64_t{start} + steps;
    return static_cast<int>(number == 0 ? 0 : (number - 1) % Balance::MAX_UNIVERSE_ID + 1);
}

int DailyNumberAfter(int start, int steps)
{
    // Both ends count. With daily numbers 101 to 105, `count` is 5, and 3 steps from 104 give 101
    // + 6 % 5 = 102.
    constexpr int count = Balance::MAX_EVENT_UNIV_ID - firstDailyNumber + 1;
    return firstDailyNumber + (start - firstDailyNumber + steps) % count;
}

int FirstGoalOf(Rarity rarity)
{
    return static_cast<int>(rarity) * Balance::RARITY_BORDER;
}

int ReachLimit()
{
    const int reached = GameController::gameProgress.reachedMetasectorIndex;
    // A reach of 4 allows goal 5. A reach of 5 allows 7, which comes back as 5 while the common
    // run is locked.
    const int limit = SaturatedSum(reached, reached >= beginnerReach ? 2 : 1);
    return DailyPlay::IsUnlocked(DailyPlay::RunType::CommonFighter) ? limit : std::min(limit, beginnerReach);
}

int GetUnivSeedNumberFromDate()
{
    Random::Seed(UtilityTool::GetInitStateSeedFromDateTime());
    return Random::Int(0, Balance::MAX_UNIVERSE_ID + 1);
}

GoalWindow DrawDailyGoals(DailyPlay::RunType runType)
{
    // Any run type but these two gets the window 0 to 0.
    if (runType != DailyPlay::RunType::YourOwnFighter)
        return runType == DailyPlay::RunType::CommonFighter ? commonRunGoals : GoalWindow{};
    // The draw must stay below the last row's number, or there is no row to dereference. A draw of
    // 10 fails the first row and takes 9 to 14.
    const int draw = Random::Int(0, 100);
    return std::ranges::find_if(ownRunGoals, [draw](const auto& row) { return draw < row.first; })->second;
}

} // namespace

int PortalSearch::FindUniverse(PORTAL_TYPE portal)
{
    const float portalPower = GameController::GetPerkValue(PerkType::PortalPower);
    // The preset only starts from this number, so its result follows the preset's own goals and
    // not the portal's window.
    const int found = GetBetterUniverseSeed(GetUnivSeedNumberFromDate(), portal, portalPower);
    const int mementos = GameController::foundMementosNum;
    return mementos < std::ssize(presetUniverseConditions) ? presetUniverseConditions[mementos].TryFindingSeed(found)
                                                           : found;
}

GoalWindow PortalSearch::GetGoalWindow(PORTAL_TYPE portal, float portalPower)
{
    const Portal& row = portals.at(static_cast<size_t>(portal));
    const int level = ToInt(portalPower);
    // A weak portal lowers the low end instead of getting an empty window. At level 6, with a
    // lowest rarity that starts at 10, the window is 6 to 6 whatever the player's reach.
    const int low = std::min(level, FirstGoalOf(row.lowestRarity));
    return {low, std::max(low, std::min({ReachLimit(), FirstGoalOf(row.highestRarity), level}))};
}

int PortalSearch::GetBetterUniverseSeed(int seed, PORTAL_TYPE portal, float portalPower)
{
    const GoalWindow window = GetGoalWindow(portal, portalPower);
    int best = 0;
    int bestGoal = 0;
    const auto consider = [&](int candidate) {
        const int goal = GetGoalMsecIdFrom(candidate);
        // The strict comparison leaves a tie with the earlier number and rules out goal 0, which
        // stands for nothing found yet.
        if (goal > bestGoal && window.Holds(goal) && GameController::IsNewMementoSeed(candidate)) {
            best = candidate;
            bestGoal = goal;
        }
    };
    for (int step = 0; step < scanLength && bestGoal == 0; ++step)
        consider(OrdinaryNumberAfter(seed, step));

    const int firstHit = best;
    const auto candidates = static_cast<float>(portals.at(static_cast<size_t>(portal)).selectionCandidateNum);
    // The first hit counts as one try, so the loop starts at step 1 and a single try adds nothing.
    // Six candidates at power 10 give 6 * 1.1^10, about 15.6.
    const int tries = ToInt(candidates * std::max(std::pow(triesGrowthPerLevel, portalPower), 1.0f));
    for (int step = 1; step < tries && bestGoal < window.high; ++step)
        consider(OrdinaryNumberAfter(firstHit, step));
    return best;
}

int PortalSearch::PresetUniverse::TryFindingSeed(int startSeed) const
{
    // These are overwritten on the way, so each ends as the last match of the scan, not the first.
    // Each is a looser test than the one below it.
    int lastLongEnough = 0;
    int lastInRange = 0;
    int lastAllowed = 0;
    for (int step = 0; step < presetScanLength; ++step) {
        const int candidate = OrdinaryNumberAfter(startSeed, step);
        const int goal = GetGoalMsecIdFrom(candidate);
        if (goal >= goals.low)
            lastLongEnough = candidate;
        if (!goals.Holds(goal))
            continue;
        lastInRange = candidate;
        // Tested before the needed perk, so a number that passes both tests is still skipped.
        if (PerkModel::IsSpecificPerkSeed(candidate, forbidden))
            continue;
        if (PerkModel::IsSpecificPerkSeed(candidate, needed))
            return candidate;
        lastAllowed = candidate;
    }
    for (const int fallback : {lastAllowed, lastInRange, lastLongEnough}) {
        if (fallback > 0)
            return fallback;
    }
    return startSeed;
}

int PortalSearch::GetDailyEventUnivSeedNumber(DailyPlay::RunType runType)
{
    // Seed, start, then window: another order would take other values from the same stream and
    // change the day's universe.
    Random::Seed(UtilityTool::GetInitStateSeedToday(static_cast<int>(runType)));
    const int start = Random::Int(firstDailyNumber, Balance::MAX_EVENT_UNIV_ID + 1);
    return TryFindingSeed(DrawDailyGoals(runType), start);
}

int PortalSearch::TryFindingSeed(GoalWindow window, int startSeed)
{
    int closest = startSeed;
    int closestGoal = 0;
    for (int step = 0; step < scanLength; ++step) {
        const int candidate = DailyNumberAfter(startSeed, step);
        const int goal = GetGoalMsecIdFrom(candidate);
        if (window.Holds(goal))
            return candidate;
        // Goals above the window are ignored. For a window of 9 to 14 and goals 3, 17, 7, 7, the
        // third number is the fallback.
        if (goal < window.low && goal > closestGoal) {
            closest = candidate;
            closestGoal = goal;
        }
    }
    return closest;
}

} // namespace outgrow
