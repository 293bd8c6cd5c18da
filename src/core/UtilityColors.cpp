/*
 * Supplies the game's colours and the rich-text tags that carry them. Ranks, items and shop rows
 * get theirs from fixed tables with a fallback for missing entries, while bolts and the rainbow
 * derive theirs from a level or the frame number. Colour changes go through hue, saturation and
 * brightness, where hue runs from 0 to 1 and wraps. The last functions write to a renderer's own
 * material, where hueU and hueW together form a vector whose angle is the hue shift.
 */
#include "core/UtilityTool.h"

#include "battle/BattleItemManager.h"

namespace outgrow::UtilityTool {
namespace {

/// Zone difficulties and rarities climb the same ladder of colours.
constexpr std::array rankColors{ColorName::Bisque,     ColorName::Springgreen, ColorName::Deepskyblue,
                                ColorName::Blueviolet, ColorName::Darkorange,  ColorName::Red,
                                ColorName::Hotpink,    ColorName::White};

// An item that is missing here is shown in magenta.
constexpr std::pair<ItemType, Color> itemColors[] = {
    {ItemType::FireRateUp, Color::cyan},
    {ItemType::SizeUp, Color::green},
    {ItemType::ShotPowUp, Color::red},
    {ItemType::WeaponGradeUp, ColorName::Blue},
    {ItemType::TimeExtender, ColorName::Yellow},
    {ItemType::Skill_G_Growth, Color::green},
    {ItemType::Skill_Hellfire, Color::red},
    {ItemType::Skill_Critical, Color::red},
    {ItemType::Skill_SdwClone, Color::blue},
    {ItemType::Skill_G_Finger, ColorName::Orange},
    {ItemType::SizeDown, ColorName::Darkgreen},
    {ItemType::BoostWeaponGrade, ColorName::Blue},
    {ItemType::BoostGold, ColorName::Orange},
    {ItemType::Door, ColorName::Darkgreen},
    {ItemType::BoostShield, ColorName::Yellow},
    {ItemType::Score, ColorName::Orange},
    {ItemType::GiftAd, Color::blue},
    {ItemType::CoinShopRenewal, ColorName::Royalblue},
    {ItemType::CarryOverSizeUp, ColorName::Skyblue},
    {ItemType::CarryOverPowUp, ColorName::Skyblue},
    {ItemType::CarryOverWeaponG, ColorName::Skyblue},
    {ItemType::CarryOverTimeExtender, ColorName::Skyblue},
    {ItemType::TutorialMove, Color::cyan},
    {ItemType::TutorialFire, Color::cyan},
};

// An item that is in neither this table nor the skill table below is white.
constexpr std::pair<ShopItem, Color> shopColors[] = {
    {ShopItem::OnceInShpRnwl_xScoreNextBattle, ColorName::Orange},
    {ShopItem::OnceInShpRnwl_xDamageNextBattle, Color::red},
    {ShopItem::OnceInShpRnwl_xTimerSlowerNextBattle, Color::yellow},
    {ShopItem::OnceInShpRnwl_RechargeSkill, Color::yellow},
    {ShopItem::OnceInShpRnwl_xScoreNextBattleDefault, ColorName::Orange},
    {ShopItem::OnceInShpRnwl_xDamageNextBattleDefault, Color::red},
    {ShopItem::OnceInShpRnwl_xTimerSlowerNextBattleDefault, Color::yellow},
};

/// These rows take the colour of their skill's icon.
constexpr std::pair<ShopItem, ItemType> shopSkills[] = {
    {ShopItem::OnceInUniv_Skill_G_Growth, ItemType::Skill_G_Growth},
    {ShopItem::OnceInUniv_Skill_HellFire, ItemType::Skill_Hellfire},
    {ShopItem::OnceInUniv_Skill_SdwClone, ItemType::Skill_SdwClone},
    {ShopItem::OnceInUniv_Skill_Critical, ItemType::Skill_Critical},
    {ShopItem::OnceInUniv_Skill_G_Finger, ItemType::Skill_G_Finger},
};

constexpr float shopRowMuting = 0.8f;
constexpr int rainbowStepPerFrame = 30;
constexpr float brightestBlack = 0.125f;
// The share of the hue circle added for each full group of ten levels.
constexpr float shiftHueColorPerChange = 0.137f;
constexpr int changeBoltColorPerThisNum = 10;
// Bolts stay between these two hues, from about green to about blue.
constexpr float lowestBoltHue = 0.34f;
constexpr float highestBoltHue = 0.66f;
constexpr float reducedSaturation = 0.15f;

template <class Key, class Value, size_t size>
std::optional<Value> LookUp(const std::pair<Key, Value> (&table)[size], Key key)
{
    // If a key were listed twice, its first row would count.
    const auto row = std::ranges::find(table, key, &std::pair<Key, Value>::first);
    return row == std::end(table) ? std::nullopt : std::optional(row->second);
}

Color RankColor(int rank)
{
    // There are eight colours, so a rank of 8 or more, or a negative one, falls back to Bisque.
    return rankColors[rank >= 0 && rank < std::ssize(rankColors) ? rank : 0];
}

} // namespace

std::string GetColorRichText(std::string_view colorNameStr)
{
    // Leaves the tag open, so the caller must add the closing one after its text.
    return fmt::format("<color={}>", colorNameStr);
}

std::string GetColorConvertedString(std::string_view src, std::string_view colorString)
{
    return fmt::format("<color={}>{}</color>", colorString, src);
}

std::string SetStrFontSize(std::string_view src, int size)
{
    return fmt::format("<size={}>{}</size>", size, src);
}

std::string ShortenedWeekDayString(Weekday dayOfWeek)
{
    constexpr std::array names{"<color=red>Sun</color>", "Mon", "Tue", "Wed", "Thu", "Fri", "<color=cyan>Sat</color>"};
    // The index takes Sunday as 0. A value outside the week makes at() throw instead of reading
    // past the array.
    return names.at(static_cast<size_t>(dayOfWeek));
}

Color GetDifficultyColor(ZoneDifficulty difficulty)
{
    return RankColor(static_cast<int>(difficulty));
}

Color GetRarityColor(Rarity rarity)
{
    // This rarity changes colour from frame to frame, so callers must ask again each frame to show
    // it moving.
    return rarity == Rarity::R7Primodial ? GetRainbowColor() : RankColor(static_cast<int>(rarity));
}

Color GetRainbowColor()
{
    // Moves on 30 entries a frame and wraps at the table's end; calls within one frame agree. The
    // cast comes before the multiplication, so that the product is unsigned and cannot overflow an
    // int.
    return rainbows[static_cast<size_t>(Time::FrameCount()) * rainbowStepPerFrame % rainbows.size()];
}

Color GetItemColor(ItemType type)
{
    return LookUp(itemColors, type).value_or(Color::magenta);
}

Color GetUi_ITEM_Color(ShopItem item)
{
    const auto skill = LookUp(shopSkills, item);
    const Color base =
        skill ? BattleItemManager::GetSkillColor(*skill) : LookUp(shopColors, item).value_or(Color::white);
    // White is passed through as it is, because it has no hue and a saturation of 0.8 would tint
    // it.
    return base == Color::white ? base : SetHSVColor_SaturationBrightness(base, shopRowMuting, shopRowMuting);
}

Color SetHSVColor_SaturationBrightness(Color color, float saturation, float brightness)
{
    // A negative saturation or brightness means that the colour keeps its own. Unlike
    // ShiftColorHue, this does not carry the alpha over.
    const Hsv hsv = color.ToHsv();
    return Color::FromHsv(hsv.h, saturation < 0 ? hsv.s : saturation, brightness < 0 ? hsv.v : brightness);
}

Color ShiftColorHue(Color color, float shiftHue)
{
    const Hsv hsv = color.ToHsv();
    // A hue of 0.9 shifted by 0.3 wraps to 0.2. fmod keeps the sign, so a sum below zero is not
    // brought back into range.
    return Color::FromHsv(std::fmod(hsv.h + shiftHue, 1.0f), hsv.s, hsv.v).WithAlpha(color.a);
}

Color GetHueShited_BrightnessAssigned_BulletColor(int level, float adjustHue, float brightness)
{
    const Hsv first = initBoltColor.ToHsv();
    // Whole division, so levels 20 to 29 share a colour. If the first hue were 0.5, level 25 would
    // give step 2, a turn of 0.5 + 2 * 0.137 = 0.774 and, before the adjustment, a hue of 0.34 +
    // 0.32 * 0.774, about 0.588.
    const int step = level / changeBoltColorPerThisNum;
    const float turn = std::fmod(first.h + shiftHueColorPerChange * static_cast<float>(step), 1.0f);
    const float hue = std::fmod(LerpUnclamped(lowestBoltHue, highestBoltHue, turn) + adjustHue, 1.0f);
    return Color::FromHsv(hue, first.s, Clamp01(brightness));
}

Color GetRandomBlackVariation(int seed)
{
    // Seeding first gives the same shade for the same seed.
    Random::Seed(seed);
    // Coordinates may be negative and colour channels may not, hence the absolute value. The scale
    // then keeps the shade close to black.
    const Vec3 shade = glm::abs(Random::InSphere()) * brightestBlack;
    return {shade.x, shade.y, shade.z};
}

void ShiftGlowRendererHue(Renderer& renderer, float turns)
{
    // Counts in full circles: 0.25 gives hueU 0 and hueW 1, and a whole turn equals none.
    const float angle = turns * 360 * pi / 180;
    renderer.OwnMaterial().hueU = std::cos(angle);
    renderer.OwnMaterial().hueW = std::sin(angle);
}

void ReduceGlowRendererSaturation(Renderer& renderer)
{
    Material& material = renderer.OwnMaterial();
    // The vector's length drops from the 1 of a plain shift to about 0.21, and any earlier hue
    // shift is lost.
    material.hueU = material.hueW = reducedSaturation;
    // A power of 0.3 becomes 0.6, and 0.7 stops at 1. Each further call doubles it again, so call
    // this once per change.
    material.glowPower = std::min(2 * material.glowPower, 1.0f);
    material.glowTexColor = Color::black;
}

void SetGlowRendererSaturationZero(Renderer& renderer)
{
    // A vector of length zero has no angle left, so an earlier shift cannot be recovered from it;
    // ShiftGlowRendererHue sets a new one of length 1.
    renderer.OwnMaterial().hueU = renderer.OwnMaterial().hueW = 0;
}

void SetGlowTexColor(Renderer& renderer, Color color)
{
    renderer.OwnMaterial().glowTexColor = color;
}

} // namespace outgrow::UtilityTool
