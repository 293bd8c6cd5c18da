/*
 * Puts together the rich text shown for a single shop item: a bracketed name, then a body with a
 * brief, an ally's place and fire power, and the item's specs. The flavour text is built
 * separately. Wording, sizes and power are looked up on each call, so the result follows the
 * current language and progress. Missing pieces come back as empty strings, which the callers test
 * in order to leave out a whole line.
 */
#include "core/UtilityTool.h"
#include "economy/UpgradeItem.h"
#include "economy/shop/ShopCatalogue.h"
#include "game/GameController.h"
#include "player/FriendWeapons.h"
#include "text/Dics.h"
#include "text/FormatNumber.h"
#include "text/LanguageManager.h"

namespace outgrow {

namespace {

using enum ShopItem;

constexpr int nameSize = 24;
constexpr int bodySize = 20;
constexpr int flavorSize = 16;
/// A blast strikes again and again, so its power is shown as that of this many hits.
constexpr int blastHits = 32;

// Callers give just the size for Latin script, and other scripts get one derived from it.
std::string Sized(const std::string& text, int latinSize)
{
    const bool isLatin = LanguageManager::CurrentIsLatin();
    return UtilityTool::SetStrFontSize(text, isLatin ? latinSize : LanguageManager::NonLatinFontSize(latinSize));
}

/// The aircraft carry other allies' guns.
ShopItem GetUsingWeaponNameFrom(ShopItem item)
{
    // This swap serves the gun lookup alone. An airship, for instance, shows the power of the AA
    // missile but keeps its own name and location.
    switch (item) {
    case FriendWeapon_Msec2_JetFighter: return FriendWeapon_Msec1_Minigun;
    case FriendWeapon_Msec3_JetBomber:
    case FriendWeapon_Msec4_Airship: return FriendWeapon_Msec2_AA_Missile;
    default: return item;
    }
}

/// With what its levels add. Empty for an ally that has no gun.
std::string ShotPowerText(ShopItem item)
{
    const auto& guns = FriendWeapons::weaponDescriptions;
    const auto gun = std::ranges::find(guns, item, &FriendWeapons::FriendWeaponDesc::weaponName);
    if (gun == std::end(guns))
        return {};

    // The gun's own zone limit picks the multiplier. Blast hits are multiplied in before the level
    // bonus is worked out, so the bonus covers them too.
    double power = GameController::univProgress.totalSoulEffect_Univ * gun->baseDamage *
                   GameController::GetFriendWeaponShotDamageMultiplier(gun->upperLimMetasectorIndex);
    if (item == FW_ZoneId10_HeroRobot_vortexGun || item == F_W_Msec5_GiantRocket)
        power *= blastHits;
    // The bonus is shown beside the base and not added into it: a power of 200 at 15 percent reads
    // as 200 plus 30. At zero percent the plus is left out.
    const int percent = UpgradeItem::ItemLevelEffect(item);
    return FormatNumber::NumberNamedText(power) +
           (percent > 0 ? "+" + FormatNumber::NumberNamedText(power * percent / 100) : "");
}

std::string AllyText(const ShopEntry& ally)
{
    std::string text = LanguageManager::Get(WORD_KEY::itm__location) + ": " + ally.LocalizedDescription() + "\n";
    if (const std::string power = ShotPowerText(GetUsingWeaponNameFrom(ally.type)); !power.empty())
        text += LanguageManager::Get(WORD_KEY::itm__firePower) + ": " + power + " KJ\n";
    return "<color=cyan>" + text + "</color>";
}

std::string CnvsrnItemSpecText(const ShopEntry& entry)
{
    std::string lines;
    for (const ITM_SPC spec : entry.specs)
        lines += (lines.empty() ? "* " : "\n* ") + Dics::ItemSpecName(spec);
    if (entry.IsConsumable())
        lines += "\n* " + LanguageManager::Get(WORD_KEY::cc_consumable);
    return UtilityTool::GetColorRichText(UtilityTool::strSpecFontLightGray) + lines + "</color>";
}

} // namespace

std::string ShopCatalogue::DescriptionText(ShopItem itemType)
{
    const ShopEntry* entry = FindEntry(itemType);
    if (!entry)
        return {};

    // The leading line break parts the body from the name, as the two are sized separately and
    // then simply joined.
    std::string body = "\n";
    if (const std::string brief = Dics::ItemBrief(itemType); !brief.empty())
        body += brief + "\n";
    if (entry->IsFriendWeapon())
        body += AllyText(*entry);
    body += CnvsrnItemSpecText(*entry);
    return Sized("[" + entry->LocalizedName(true) + "]", nameSize) + Sized(body, bodySize);
}

std::string ShopCatalogue::ItemFlavorText(ShopItem itemType)
{
    const std::string flavor = Dics::ItemFlavor(itemType);
    // Leaving early gives the caller a truly empty string, where an empty pair of tags would look
    // like text.
    if (flavor.empty())
        return {};
    return UtilityTool::GetColorRichText(UtilityTool::strFlavorFontIvory) + "<i>" + Sized(flavor, flavorSize) +
           "</i></color>";
}

} // namespace outgrow
