/*
 * Settles in which zone each skill unlocks in a universe, and answers whether skills can be sold
 * or opened. The drawn order pairs fixed slots with skills, and the later queries read such a list
 * from `skillOrderList_Univ`. A sale needs the ship to have the skill and the slot's zone to be
 * rewarded, while the purchases themselves are asked of the ledger.
 */
#include "economy/shop/SoulChamber.h"

#include "battle/BattleItemManager.h"
#include "core/UtilityTool.h"
#include "economy/shop/ShopLedger.h"
#include "game/GameController.h"
#include "player/Ship.h"

#include <numeric>

namespace outgrow {

namespace {

/// The chances that a universe shuffles its skills, and that it then also puts the later ones off.
struct Chances {
    float shuffle;
    // Tried only once a shuffle has come up. A value of -1 rules the delay out, as no draw from
    // zero upwards can meet it.
    float delay;
};

/// Rarer universes take the last row.
constexpr std::array<Chances, 5> chancesByRarity{{{0.1f, -1}, {0.3f, 0.1f}, {0.5f, 0.2f}, {0.5f, 0.6f}, {0.75f, 1}}};
// Raises a chance of 0.5 to 0.75. The top row's 0.75 becomes 1.125, which makes the shuffle
// certain for draws up to 1.
constexpr float dailyRunShuffleFactor = 1.5f;
constexpr int goalZonesPerDelayStep = 8;
constexpr int delaySpread = 2;

} // namespace

SoulChamber::SkillOrders SoulChamber::PRNG_GetSkillOrder_Univ()
{
    const int universe = GameController::universeNumber_Univ;
    if (universe == 0)
        return defaultSkillOrder;

    // Rarities past the table are held to its last row, so a rarity of 7 reads row 4.
    Chances chances = chancesByRarity[std::min<size_t>(GameController::Rarity_Univ(), chancesByRarity.size() - 1)];
    if (UtilityTool::IsCompetionDailyRunSeed(universe))
        chances.shuffle *= dailyRunShuffleFactor;
    if (Random::Value() > chances.shuffle)
        return defaultSkillOrder;
    const bool isDelayed = Random::Value() <= chances.delay;

    std::array<int, defaultSkillOrder.size()> slots{};
    std::iota(slots.begin(), slots.end(), 0);
    UtilityTool::PRNG_IntArrayShuffle(slots, universe);

    // Whole-number division: a goal of 20 gives a step of 2, so slot 3 moves back by 6 zones plus
    // a random part limited by 2. A goal below 8 gives a step of 0 and no such shift.
    const int step = GameController::goalMetasectorIndex_Univ / goalZonesPerDelayStep;
    SkillOrders order = defaultSkillOrder;
    for (int i = 0; i < std::ssize(order); ++i) {
        // Only the skills change places; the unlock zones stay with their slots. Slot 0 is never
        // delayed, so the first unlock keeps its zone.
        order[i].skillCND = defaultSkillOrder[slots[i]].skillCND;
        if (isDelayed && i >= 1)
            order[i].unlockMsecIndex += i * step + Random::Int(0, std::min(delaySpread, step));
    }
    return order;
}

int SoulChamber::UnlockZoneOf(SaleCondition skill)
{
    const auto slot = std::ranges::find(skillOrderList_Univ, skill, &SkillOrder::skillCND);
    // A skill without a slot gets a zone beyond any limit, which the range check in
    // `IsSkillOnSale` turns down before the zone is used as an index.
    return slot == skillOrderList_Univ.end() ? std::numeric_limits<int>::max() : slot->unlockMsecIndex;
}

bool SoulChamber::ShipHas(SaleCondition skill)
{
    return Ship::HasSkill_Current(BattleItemManager::CNDToSkill(skill));
}

bool SoulChamber::IsSkillOnSale(SaleCondition skill)
{
    if (GameController::IsUniverseCleared() || !ShipHas(skill))
        return false;
    const int zone = UnlockZoneOf(skill);
    if (zone == 0)
        return BattleItemManager::Instance->CanOpenFirstSkill();
    // A skill can be put off to beyond the last zone.
    return zone <= Balance::MAX_METASECTOR_INDEX && GameController::univProgress.isBossKillRewarded[zone];
}

bool SoulChamber::IsAnySkillOpened()
{
    // Goes by the purchased flags, so it turns false again when a new universe clears the skills.
    return std::ranges::any_of(ShopCatalogue::catalogsBluePrints, [](const ShopEntry& entry) {
        return entry.IsSkill() && ShopLedger::IsPurchased(entry.type);
    });
}

bool SoulChamber::CanOpenAnySkill()
{
    const auto isEarned = [](const SkillOrder& slot) {
        const bool isReached = slot.unlockMsecIndex == 0
                                   ? GameController::stats.enemiesDestroyed_Univ > killsForFirstSkill
                                   : slot.unlockMsecIndex < GameController::HighestMetaSectorIndex_Univ();
        return isReached && ShipHas(slot.skillCND);
    };
    // Once true, the answer is kept and the slots are not checked again. Until then, a slot at
    // zone 3 counts when the highest zone is at least 4.
    _canOpenAnySkill = _canOpenAnySkill || std::ranges::any_of(skillOrderList_Univ, isEarned);
    return _canOpenAnySkill;
}

} // namespace outgrow
