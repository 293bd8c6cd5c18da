/*
 * Puts perks into words for lists, labels and memento names. One table, indexed by `PerkType`,
 * gives each type its name, its unit and its memento word, and the unit decides how a number is
 * written. Totals go through `TotalText`, which rounds down, while the share of a single perk goes
 * through `PerkPowerWithUnit`, which keeps a first digit visible. The bar of squares needs only
 * the points.
 */
#include "core/UtilityTool.h"
#include "economy/PerkModel.h"
#include "game/GameController.h"
#include "text/LanguageManager.h"

namespace outgrow {

namespace {

enum class Unit {
    Whole,      ///< "7"
    Levels,     ///< "+7"
    Seconds,    ///< "+7.25"
    Divisor,    ///< "/1.50"
    Chance,     ///< "12%"
    Multiplier, ///< "+50%" for 1.5
};

// The rows of the table below must follow the order of `PerkType`. A row out of place still
// compiles, but gives a perk the name and unit of another.
struct Wording {
    WORD_KEY name;
    const char* nameSuffix;
    Unit unit;
    WORD_KEY mementoWord;
};

/// By `PerkType`.
constexpr std::array<Wording, perkTypeCount> wordings{{
    {WORD_KEY::main_Size, " Lv", Unit::Levels, WORD_KEY::inv_OfGrowth},
    {WORD_KEY::main_Power, "Lv", Unit::Levels, WORD_KEY::inv_OfMight},
    {WORD_KEY::main_Weapon, " Lv", Unit::Levels, WORD_KEY::inv_OfArsenal},
    {WORD_KEY::main_Time, " Lv", Unit::Levels, WORD_KEY::inv_OfEon},
    {WORD_KEY::inv_DescCritChance, "", Unit::Chance, WORD_KEY::inv_OfAiming},
    {WORD_KEY::inv_DescCritDamage, "", Unit::Multiplier, WORD_KEY::inv_OfPiercing},
    {WORD_KEY::inv_DescRamDamage, "", Unit::Multiplier, WORD_KEY::inv_OfTrample},
    {WORD_KEY::inv_DescMaxFR, "", Unit::Whole, WORD_KEY::inv_OfBurst},
    {WORD_KEY::inv_DescMinFR, "", Unit::Whole, WORD_KEY::inv_OfCharging},
    {WORD_KEY::inv_DescSlowBoss, "", Unit::Divisor, WORD_KEY::inv_OfFocus},
    {WORD_KEY::inv_DescReduceSector, "", Unit::Whole, WORD_KEY::inv_OfWarping},
    {WORD_KEY::_carryOver, " Lv", Unit::Whole, WORD_KEY::inv_OfGratitude},
    {WORD_KEY::_battleTime, "", Unit::Seconds, WORD_KEY::inv_OfSurvival},
    {WORD_KEY::inv_DescItemChance, "", Unit::Chance, WORD_KEY::inv_OfGuidance},
    {WORD_KEY::inv_DescBattleFund, "", Unit::Multiplier, WORD_KEY::inv_OfWealth},
    {WORD_KEY::inv_DescCBChance, "", Unit::Chance, WORD_KEY::inv_OfFortune},
    {WORD_KEY::inv_DescBonusFund, "", Unit::Multiplier, WORD_KEY::inv_OfProsperity},
    {WORD_KEY::inv_DescMagnet, "", Unit::Multiplier, WORD_KEY::inv_OfAttraction},
    {WORD_KEY::_portal, " Lv", Unit::Whole, WORD_KEY::inv_OfPortal},
}};

// Both the points at which the first colour starts and the factor from one colour to the next: 4,
// 16, 64 and so on.
constexpr int xpLevelBaseXp = 4;
constexpr int barSquares = 10;

/// None for `PerkType::None`.
const Wording* WordingOf(PerkType type)
{
    const auto index = static_cast<size_t>(type);
    // `None` is 255, past the last row, so the range check is what turns it into null.
    return index < wordings.size() ? &wordings[index] : nullptr;
}

Unit UnitOf(PerkType type)
{
    const Wording* wording = WordingOf(type);
    return wording ? wording->unit : Unit::Whole;
}

/// Enough decimals to show the first digit of a small value.
std::string FirstDigitText(float value)
{
    // 0.25 takes one decimal, 0.05 two, and anything below 0.01 three. Zero is tested first, or it
    // would count as tiny and get three.
    const int decimals = value == 0 || value >= 1 ? 0 : (value >= 0.1f ? 1 : (value >= 0.01f ? 2 : 3));
    return NumberFormat::Fixed(value, decimals);
}

std::string RoundedDownText(float value)
{
    // In single precision 1.05 - 1 falls just short of 5%.
    constexpr float roundingError = 0.001f;
    // Floored before it is formatted, so 7.9 levels read as 7, not 8.
    return NumberFormat::Fixed(std::floor(value + roundingError), 0);
}

std::string TotalText(Unit unit, float value)
{
    // Chances and multipliers arrive as fractions: 0.12 becomes "12%". A multiplier first loses
    // its base of 1, so 1.5 becomes "+50%".
    switch (unit) {
    case Unit::Levels: return "+" + RoundedDownText(value);
    case Unit::Seconds: return "+" + NumberFormat::Fixed(value, 2);
    case Unit::Divisor: return "/" + NumberFormat::Fixed(value, 2);
    case Unit::Chance: return RoundedDownText(value * 100) + "%";
    case Unit::Multiplier: return "+" + RoundedDownText((value - 1) * 100) + "%";
    default: return RoundedDownText(value);
    }
}

std::string Squares(int count, const std::string& color)
{
    std::string squares;
    // The square takes more than one byte, so the string constructor that repeats a single char
    // cannot build this.
    for (int i = 0; i < count; ++i)
        squares += "■";
    return UtilityTool::GetColorConvertedString(squares, color);
}

} // namespace

const std::array<PerkType, perkTypeCount> PerkModel::perkTextingOrder = [] {
    using enum PerkType;
    // The array's length is deduced from the list, so a forgotten perk fails to compile. One
    // listed twice in place of another does not.
    return std::array{PortalPower,      AddSizeLv,           AddShotDamageLv,    AddWeaponGradeLv,   AddTimeLv,
                      CarryOverPower,   CriticalRate,        MltplyCriticalDmg,  MltplyRammingDmg,   AddBoltMin,
                      AddBoltMax,       AddBattleTime,       MltplyBossDuration, ReduceBossInterval, ItemAppearingRate,
                      MltplyBattleGain, AddBonusCoinBoxRate, MltplyBonusGain,    MagnetPower};
}();

std::string PerkModel::GetPerkName(PerkType pt)
{
    const Wording* wording = WordingOf(pt);
    // A type without a row falls back on the name of its enumerator.
    return wording ? LanguageManager::Get(wording->name) + wording->nameSuffix : std::string(NameOf(pt));
}

std::string PerkModel::GetPerkPostpstAdjective(PerkType pt)
{
    const Wording* wording = WordingOf(pt);
    const SystemLanguage language = GameController::systemLanguage;
    const bool isChinese =
        language == SystemLanguage::ChineseSimplified || language == SystemLanguage::ChineseTraditional;
    // Chinese puts a linking particle between the perk's word and what follows it.
    return (wording ? LanguageManager::Get(wording->mementoWord) : "") + (isChinese ? "之" : "");
}

std::string PerkModel::PerkPowerWithUnit(PerkType pt, float perkValue)
{
    const Unit unit = UnitOf(pt);
    // Unlike `TotalText`, this takes no 1 off a multiplier: it suits a difference between two
    // values, in which the base has already cancelled out. A gain of 0.5 is written as "50%".
    if (unit == Unit::Chance || unit == Unit::Multiplier)
        return FirstDigitText(perkValue * 100) + "%";
    return (unit == Unit::Divisor ? "/" : "") + FirstDigitText(perkValue);
}

std::string PerkModel::GetPerkText(PerkType pt, int iValue, bool isSingle)
{
    // Here `iValue` is one perk's part of the player's total, so that total must already include
    // it. Otherwise `iValue` is itself the total, and no points give no text.
    if (isSingle)
        return GetPerkName(pt) + " (+" + PerkPowerWithUnit(pt, GetContributionOfSinglePerk(pt, iValue)) + ")";
    if (iValue <= 0)
        return {};
    return GetPerkName(pt) + " " + TotalText(UnitOf(pt), CalculatePerkValue(pt, iValue));
}

std::string PerkModel::GetXpBarGraphString(int xp)
{
    int rarity = 0;
    int64_t start = xpLevelBaseXp;
    // Climbs one rarity for each power of four reached, up to the last. 40 points pass 16 but not
    // 64, so they stop at rarity 1 with `start` at 16.
    for (; rarity < static_cast<int>(Rarity::R7Primodial) && xp >= start * xpLevelBaseXp; ++rarity)
        start *= xpLevelBaseXp;

    const int64_t length = start * xpLevelBaseXp - start;
    // The 1 lights a square as soon as a colour is reached. For 40 points, 24 * 10 / 48 + 1 fills
    // 6 squares. The clamp handles both ends: 0 points work out as -2 and fill none, and points
    // beyond the last colour's span fill all ten.
    const auto filled = static_cast<int>(Clamp((xp - start) * barSquares / length + 1, 0, barSquares));
    // Six hex digits hold red, green and blue; anything after them is cut off.
    const std::string color = "#" + UtilityTool::GetRarityColor(static_cast<Rarity>(rarity)).ToHex().substr(0, 6);
    return "[" + Squares(filled, color) + Squares(barSquares - filled, "#6f6f6f") + "] ";
}

} // namespace outgrow
