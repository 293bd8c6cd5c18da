/*
 * Writes the figures, names and prices on the power-up rows. `GetPowValue` looks up the level with
 * perks included and has `GetDisplayingPowerValue` turn it into a quantity, and `GetPowUpDescText`
 * then picks a unit that suits its size. The button text, the arrows and the price of ten levels
 * start from the bought level or this universe's curve instead.
 */
#include "core/UtilityTool.h"
#include "economy/PowerUpShop.h"
#include "game/GameController.h"
#include "player/PlayerWeapon.h"
#include "text/Dics.h"
#include "text/FormatNumber.h"

namespace outgrow {

namespace {

constexpr double metresPerLightYear = 9.461e15;
constexpr int levelFontSize = 30;
constexpr int perkLevelFontSize = 15;
constexpr int mostExtraArrows = 4;
constexpr int bulkLevels = 10;

/// Small values keep their decimals, or the first levels would seem to gain nothing.
std::string WithUnit(double value, const std::string& unit, const Label& label)
{
    constexpr int digits = 3;
    // From 0.1 up to 100, three significant digits are kept, so 12.345 reads as 12.3. Everything
    // else is left to the named number format.
    const bool needsDecimals = value >= 0.1 && value < 100;
    return (needsDecimals ? NumberFormat::General(value, digits) : FormatNumber::NumberNamedText(value, label)) + " " +
           unit;
}

std::string LengthText(double metres, const Label& label)
{
    // Tested from the largest unit down. Each unit starts late enough to avoid tiny figures:
    // kilometres above 10,000 m and light years above ten of them, while 0.25 m becomes 25 cm.
    if (metres > 10 * metresPerLightYear)
        return WithUnit(metres / metresPerLightYear, "LY", label);
    if (metres > 10'000)
        return WithUnit(metres / 1000, "km", label);
    return metres < 1 ? WithUnit(metres * 100, "cm", label) : WithUnit(metres, "m", label);
}

} // namespace

double PowerUpShop::GetDisplayingPowerValue(POW_TYPE type, int lv)
{
    switch (type) {
    case POW_TYPE::Size:
        // The growth is divided by the universe's scale adjuster, so the shown size depends on
        // that as well as on the level.
        return Scaling::DoubleClampedPow(Scaling::playerSizeUpByLevel_Univ, lv) /
               univProgress.sectorScaleMagAdjuster_Univ;
    case POW_TYPE::BPower: return Scaling::DoubleClampedPow(Scaling::playerShotDamageUpByLevel_Univ, lv);
    case POW_TYPE::TimeExtend: return BattleFlow::GetBattleDurationInSeconds(lv);
    default: return -1;
    }
}

double PowerUpShop::GetPowValue(POW_TYPE type, POW_DESC desc)
{
    // Includes the perk's levels, so the row shows what the player really has, not just what was
    // bought.
    const int level = Scaling::PerkedLevel(type);
    const double present = GetDisplayingPowerValue(type, level);
    if (desc == POW_DESC::Default)
        return present;
    const double next = GetDisplayingPowerValue(type, level + 1);
    // The gain of one level. For the weapon grade it comes to 0, as both values are -1.
    return desc == POW_DESC::Next ? next : next - present;
}

std::string PowerUpShop::GetPowUpDescText(POW_TYPE type, POW_DESC desc, const Label& label)
{
    const double value = GetPowValue(type, desc);
    switch (type) {
    case POW_TYPE::Size: return LengthText(value, label);
    case POW_TYPE::BPower: return ShotPowText(value, label);
    case POW_TYPE::WeaponG:
        // A weapon has no quantity to show: the present gives no text, and both the next value and
        // the gain give the next weapon's name.
        return desc == POW_DESC::Default ? "" : "[" + GetNextWeaponNameFrom(Scaling::PerkedLevel(type)) + "]";
    default:
        // Time runs faster by this factor for every zone that the start lies further on, so the
        // seconds shown shrink accordingly. At start index 0 the divisor is 1.
        const double timeFlow = std::pow(Balance::METASECTOR_TIME_FLOW_ACCELATOR, startMetaSectorIndexPlayerSelected);
        return FormatNumber::GetUnitizedTimeText(static_cast<float>(value / timeFlow), label);
    }
}

std::string PowerUpShop::ShotPowText(double kilojoules, const Label& label)
{
    // Half a kilojoule reads as 500 J.
    return kilojoules < 1 ? WithUnit(kilojoules * 1000, "J", label) : WithUnit(kilojoules, "kJ", label);
}

std::string PowerUpShop::GetNextWeaponNameFrom(int weaponGradeLv)
{
    // Slot 0 of each cycle has no subweapon, so the list of weapons starts at slot 1: slot 3 is
    // found at index 2.
    const int slot = (weaponGradeLv + 1) % PlayerWeapon::weaponGradeCycle;
    return Dics::GetPlayerWeaponName(slot == 0 ? SubweaponType::None : pWeapon->mySubWeaponTypes_Univ.at(slot - 1));
}

std::string PowerUpShop::GetPowUpButtonText(POW_TYPE type)
{
    const int level = myPow_Unv[type].level;
    // Without a bought level the text stays empty, even if a perk adds levels.
    if (level <= 0)
        return {};

    std::string text = "Lv " + UtilityTool::SetStrFontSize(std::to_string(level), levelFontSize);
    // What the perk adds is the difference between the perked level and the bought one, and it is
    // left out when there is none.
    if (const int perkLevels = Scaling::PerkedLevel(type) - level; perkLevels > 0) {
        // Takes its alpha from the row's label, so that the coloured part fades along with the
        // rest.
        const Color color = UtilityTool::nameCyanBlue.WithAlpha(pUpObj[type].powIconLabel->Alpha());
        const std::string bonus = UtilityTool::SetStrFontSize(" +" + std::to_string(perkLevels), perkLevelFontSize);
        text += UtilityTool::GetColorConvertedString(bonus, "#" + color.ToHex());
    }
    return text + "\n";
}

std::string PowerUpShop::GetArrowSignsForPowUpDescription(POW_TYPE type)
{
    const auto usual = static_cast<float>(defaultPowerUps[type].neededLv);
    // The part of the usual levels that this universe saves. With 5 needed instead of 10 it is
    // 0.5, which gives 2 extra signs and 3 in all. Needing more than usual makes it negative, and
    // the clamp leaves one sign.
    const float saving = (usual - static_cast<float>(myPow_Unv[type].neededLv)) / usual;
    return std::string(1 + Clamp(ToInt(saving * mostExtraArrows), 0, mostExtraArrows), '>');
}

bool PowerUpShop::IsEnough10LvUp(POW_TYPE type, double fund)
{
    const PowerUP& power = myPow_Unv[type];
    double price = 0;
    // Every level has its own price, so the ten are added up one by one from the present level.
    for (int i = 0; i < bulkLevels; ++i)
        price += power.GetPriceAtLevel(power.level + i);
    if (price >= fund)
        return false;

    // Reached only when the fund is enough; otherwise the label keeps its earlier text.
    Label& label = *pUpObj[type].plus10PriceLabel;
    label.SetText(Labels::FundText(price, label));
    return true;
}

} // namespace outgrow
