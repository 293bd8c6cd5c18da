/*
 * Draws the strength of the one-battle boosters, tracks which one is waiting, and spends it when a
 * battle begins. A table ties each kind's two shop items to the shared switch and ratio that it
 * controls, so most methods just search or loop over it. The ledger holds what is waiting; the
 * switches are a copy that has to be refreshed from it before a battle can use a booster.
 */
#include "economy/shop/Boosters.h"

#include "core/UtilityTool.h"
#include "economy/shop/ShopLedger.h"
#include "game/GameController.h"
#include "story/Caption.h"
#include "text/LanguageManager.h"

namespace outgrow {

REGISTER_PROBES(Boosters::isItemScoreMultiplierOn, Boosters::isItemDamageMultiplierOn, Boosters::isItemTimerSlowerOn);

namespace {

using enum ShopItem;
using SAVET = ShopRecord::SAVET;

constexpr int seedPerRenewal = 57;
/// A ratio's scale starts here, and grows with each zone up to a limit.
constexpr float firstZoneScale = 0.4f;
constexpr float scalePerZone = 0.08f;
constexpr float largestScale = 2;
constexpr float luckiestDraw = 1.25f;
/// Ratios come in whole units.
constexpr float effectUnit = 0.125f;
constexpr float minEffectUnitAmount = 2;
constexpr float announcementFT = 6;

// The switch and the ratio are references to the static fields of `Boosters`, so writing through a
// `const Kind` changes the shared state.
struct Kind {
    ShopItem plain;
    ShopItem extra;
    bool& isOn;
    float& ratio;
    int seedOffset;
    float adjuster;
};

const Kind kinds[] = {
    {OnceInShpRnwl_xScoreNextBattleDefault, OnceInShpRnwl_xScoreNextBattle, Boosters::isItemScoreMultiplierOn,
     Boosters::oneshotAdditionalScoreRatio_Univ, 0, 1.6f},
    {OnceInShpRnwl_xDamageNextBattleDefault, OnceInShpRnwl_xDamageNextBattle, Boosters::isItemDamageMultiplierOn,
     Boosters::oneshotAdditionalDamageRatio_Univ, 1001, 0.8f},
    {OnceInShpRnwl_xTimerSlowerNextBattleDefault, OnceInShpRnwl_xTimerSlowerNextBattle, Boosters::isItemTimerSlowerOn,
     Boosters::oneshotAdditionalTimeRatio_Univ, 1001001, 1},
};

// Finds the kind by either of its items, and gives null for an item that is no booster.
const Kind* KindOf(ShopItem item)
{
    const auto kind = std::ranges::find_if(kinds, [=](const Kind& k) { return k.plain == item || k.extra == item; });
    return kind == std::end(kinds) ? nullptr : kind;
}

bool IsWaiting(ShopItem booster)
{
    return ShopLedger::saveData.IsActive(SAVET::Oneshot_NxtBttl, booster);
}

float OneShot_Value(int seed, float adjuster)
{
    const auto zone = static_cast<float>(GameController::CurrentZoneIndex());
    // Reaches its limit of 2 at zone 20: 0.4 + 20 * 0.08.
    const float scale = std::min(largestScale, firstZoneScale + scalePerZone * zone);
    const float luck = UtilityTool::GetSphericalDistributedRandomValue(seed);
    // In zone 5 the scale is 0.8. For the fund, with a luck of 1, that makes 0.8 * 1.25 * 1.6 /
    // 0.125 = 12.8 units, cut to 12, which is a ratio of 1.5. However poor the luck, two units
    // remain, a ratio of 0.25.
    const float units = scale * luckiestDraw * adjuster * luck / effectUnit;
    return std::max(minEffectUnitAmount, std::trunc(units)) * effectUnit;
}

} // namespace

float Boosters::EffectOf(ShopItem booster)
{
    const Kind* kind = KindOf(booster);
    // For an extra booster this is its doubled ratio whether or not it has been bought, unlike
    // `BoosterRatio`, which goes by the one in use.
    return !kind ? 0 : booster == kind->extra ? kind->ratio * extraMultiplier : kind->ratio;
}

bool Boosters::IsExtra(ShopItem booster)
{
    return std::ranges::find(kinds, booster, &Kind::extra) != std::end(kinds);
}

bool Boosters::IsAnyOneShotItemActive()
{
    return isItemScoreMultiplierOn || isItemDamageMultiplierOn || isItemTimerSlowerOn;
}

bool Boosters::IsUsingNow(ShopItem oneshotItem)
{
    const Kind* kind = KindOf(oneshotItem);
    if (!kind || !kind->isOn || !ShopLedger::IsPurchased(oneshotItem))
        return false;
    // The extra booster is only sold once the default one has been used.
    return oneshotItem == kind->extra || !ShopLedger::IsPurchased(kind->extra);
}

void Boosters::PRNG_Value_ConsumableBattleItems()
{
    // The same universe and renewal count give the same luck again, so nothing has to be stored.
    // Universe 1000 after two renewals gives 1114, and the damage kind adds 1001 to make 2115. The
    // scale still follows the zone at the time of the call. The sum is made in 64 bits and wrapped
    // afterwards.
    const int64_t seed =
        GameController::universeNumber_Univ + int64_t{ShopLedger::saveData.renewalSaleCount_Univ} * seedPerRenewal;
    for (const Kind& kind : kinds)
        kind.ratio = OneShot_Value(Wrap(seed + kind.seedOffset), kind.adjuster);
}

void Boosters::UpdateOneShotItemsSaveData()
{
    for (const Kind& kind : kinds)
        kind.isOn = IsWaiting(kind.plain) || IsWaiting(kind.extra);
    // Also true when nothing is waiting at all, so it means something only while one of the
    // switches is on.
    isUsingExtraItem = std::ranges::none_of(kinds, IsWaiting, &Kind::plain);
}

void Boosters::ActivateOneshots_BeforeBattle()
{
    if (!IsAnyOneShotItemActive())
        return;
    // Must run before the booster is spent below. The ledger then no longer lists it, but the
    // switch and `isUsingExtraItem` stay as they were read here, and the battle's effect rests on
    // them.
    UpdateOneShotItemsSaveData();
    // Searches from the back, so time comes before damage and damage before the fund. The caption
    // picks its heading in the same order.
    const auto kind = std::find_if(std::rbegin(kinds), std::rend(kinds), [](const Kind& k) { return k.isOn; });
    if (kind == std::rend(kinds))
        return;
    ShopLedger::saveData.SetActive(SAVET::Oneshot_NxtBttl, isUsingExtraItem ? kind->extra : kind->plain, false);
    DisplayPowUpItemText(BoosterRatio(kind->ratio), isItemScoreMultiplierOn, isItemDamageMultiplierOn,
                         isItemTimerSlowerOn);
}

void Boosters::DisplayPowUpItemText(float mltplrValue, bool isScore, bool isDamage, bool isTime)
{
    std::string head = isScore ? "<size=25>♦ +" : "<size=25>";
    if (isDamage || isTime)
        head = LanguageManager::Get(isTime ? WORD_KEY::main_Time : WORD_KEY::inv_DescShotDamage) + "<size=25> +";
    Caption::Instance->Deliver(head + PercentString(mltplrValue) + "</size>",
                               announcementFT * GameController::FadeTime(), Caption::BACKBOARDTYPE::Transparent,
                               GAME_STATE::Battle);
    Caption::Instance->SetOkButton(false);
}

std::string Boosters::PercentString(float src)
{
    return NumberFormat::Fixed(src * 100, 0) + "%";
}

} // namespace outgrow
