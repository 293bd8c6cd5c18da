/*
 * Update watches the owner's position and starts one Speak routine when it comes well inside the
 * stage during a battle, once the tutorial is past OpenShop4. Speak picks its suggestion first,
 * then inflates the balloon, puts the icon in it and deflates it again. isDisplaying stays set
 * until the owner leaves the stage or the battle ends, not until the routine finishes, so a
 * finished speech is not repeated on the spot.
 */
#include "story/help/SpeechBalloon.h"

#include "battle/PowIcon.h"
#include "core/PrefabAtlas.h"
#include "core/UtilityTool.h"
#include "economy/CoinShopMenu.h"
#include "game/GameController.h"

namespace outgrow {

REGISTER_COMPONENT(SpeechBalloon);

namespace {

constexpr float displayFT = 5;
// Shares of that time.
constexpr float inflateShare = 0.1f;
constexpr float iconDelayShare = 0.2f;
constexpr float iconShare = 0.6f;

constexpr float hiddenScale = 0.01f;
constexpr float deflatedScale = 0.1f;
constexpr float stageMargin = 2;
constexpr float fireChance = 0.2f;
constexpr float giftChance = 0.5f;

struct SkillOffer {
    ShopItem goods;
    SaleCondition condition;
    ItemType icon;
};

// Tried from the top, so the first skill that is on sale and not yet purchased wins.
constexpr SkillOffer skillOffers[] = {
    {ShopItem::OnceInUniv_Skill_HellFire, SaleCondition::OnceInUniv_Skill_HellFire, ItemType::Skill_Hellfire},
    {ShopItem::OnceInUniv_Skill_G_Growth, SaleCondition::OnceInUniv_Skill_G_Growth, ItemType::Skill_G_Growth},
    {ShopItem::OnceInUniv_Skill_SdwClone, SaleCondition::OnceInUniv_Skill_SdwClone, ItemType::Skill_SdwClone},
    {ShopItem::OnceInUniv_Skill_Critical, SaleCondition::OnceInUniv_Skill_Critical, ItemType::Skill_Critical},
    {ShopItem::OnceInUniv_Skill_G_Finger, SaleCondition::OnceInUniv_Skill_G_Finger, ItemType::Skill_G_Finger},
};

constexpr PerPowerUp<ItemType> powerUpIcons{
    {ItemType::SizeUp, ItemType::ShotPowUp, ItemType::WeaponGradeUp, ItemType::TimeExtender}};

/// The levels that any ship should have, the most urgent first.
constexpr std::pair<POW_TYPE, int> basicLevels[] = {
    {POW_TYPE::TimeExtend, 10}, {POW_TYPE::BPower, 2}, {POW_TYPE::Size, 6}, {POW_TYPE::WeaponG, 1}};

// Fixed minimum levels come first, then a level that grows with the zone. With neededLv 4 in zone
// index 3 the mark is 4 * 3 + 4 / 2 = 14, so level 13 lags and 14 does not. WeaponG is held to its
// fixed minimum alone.
std::optional<POW_TYPE> LaggingPowerUp()
{
    for (const auto& [type, level] : basicLevels) {
        if (GameController::myPow_Unv[type].level < level)
            return type;
    }
    for (const POW_TYPE type : {POW_TYPE::TimeExtend, POW_TYPE::BPower, POW_TYPE::Size}) {
        const PowerUP& power = GameController::myPow_Unv[type];
        if (power.level < power.neededLv * GameController::CurrentZoneIndex() + power.neededLv / 2)
            return type;
    }
    return {};
}

} // namespace

ItemType SpeechBalloon::GetPowUpIconTypeForTutorial()
{
    if (Random::Value() < fireChance)
        return ItemType::TutorialFire;
    for (const auto& [goods, condition, icon] : skillOffers) {
        if (!CoinShopMenu::IsPurchased(goods) && CoinShopMenu::IsCondition_OnSale(condition))
            return icon;
    }
    if (const auto lagging = LaggingPowerUp())
        return powerUpIcons[*lagging];
    // Drawn before the toss below, so the generator advances even when the gift wins.
    const ItemType anyPowerUp = powerUpIcons.at(Random::Int(0, static_cast<int>(powerUpIcons.size())));
    return Random::Value() > giftChance ? ItemType::GiftAd : anyPowerUp;
}

void SpeechBalloon::OnEnable()
{
    balloon->SetLocalScale(hiddenScale);
    balloon->SetActive(false);
    Destroy(spawnedIcon);
}

void SpeechBalloon::Update()
{
    // The scenery shrinks as the ship grows, but what its people say must stay readable.
    if (const float sceneryScale = Owner().Parent()->WorldScale().x; sceneryScale > 0)
        Owner().SetLocalScale(1 / sceneryScale);

    // Between the two margins neither branch acts, so an owner hovering at the edge does not speak
    // again and again.
    const Vec3 position = Owner().Position();
    if (GameController::gameState != GAME_STATE::Battle || !UtilityTool::IsInBoundary(position, stageMargin)) {
        isDisplaying = false;
    } else if (!isDisplaying && UtilityTool::IsInBoundary(position, -stageMargin) &&
               GameController::gameProgress.tutorial > TutorialProgress::OpenShop4) {
        isDisplaying = true;
        Run(Speak());
    }
}

Routine SpeechBalloon::Speak()
{
    // With a FadeTime of 1 this is 5 seconds: the icon comes at 1, while the balloon has been full
    // since 0.5, deflating starts at 4 and the balloon is gone at 4.5.
    const float duration = displayFT * GameController::FadeTime();
    const ItemType suggestion = GetPowUpIconTypeForTutorial();
    balloon->SetActive(true);
    Tweens::Scale(balloon, 1, inflateShare * duration);
    co_await Seconds(iconDelayShare * duration);

    if (const auto icon = PrefabAtlas::SpawnWithParent<PowIcon>(iconPos, CoinsTag::powIcon)) {
        spawnedIcon = icon->Owner();
        UtilityTool::ResetTransformLocal(*spawnedIcon);
        icon->Initialize(suggestion, false, iconShare * duration, false);
    }
    co_await Seconds(iconShare * duration);

    co_await Tweens::Scale(balloon, deflatedScale, inflateShare * duration);
    balloon->SetActive(false);
}

} // namespace outgrow
