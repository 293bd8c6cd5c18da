/*
 * Shows an item kind as a framed sprite that shrinks and fades with its remaining life. Initialize
 * fixes the size, colour and lifetime, and Update counts down, then draws or disposes of the icon.
 * Nothing is shown or counted until Initialize has run.
 */
#include "battle/PowIcon.h"

#include "audio/AudioManager.h"
#include "battle/Items.h"
#include "core/UtilityTool.h"
#include "player/PlayerWeapon.h"

namespace outgrow {

REGISTER_COMPONENT(PowIcon);

namespace {

constexpr float boosterScale = 2;
constexpr float notableScale = 1.25f;
constexpr float upgradeScale = 2;
/// The share of its life at which a looping icon stays.
constexpr float loopingLife = 0.75f;

// Initialize doubles this for an upgrade, so a booster's icon ends at scale 4 and a plain one at
// 2.
float ScaleOf(ItemType kind, bool isLoop)
{
    if (Items::IsBoosterItem(kind) || kind == ItemType::Door)
        return boosterScale;
    const bool firesFaster = kind == ItemType::FireRateUp && !isLoop && PlayerWeapon::HasUpgradedBulletRate();
    return firesFaster || Items::IsCarryOverItem(kind) ? notableScale : 1;
}

Color ColorOf(ItemType kind, bool willUpgradePower)
{
    const Color color = UtilityTool::GetItemColor(kind);
    return willUpgradePower ? UtilityTool::SetHSVColor_SaturationBrightness(color, 0.8f, 1)
                            : UtilityTool::SetHSVColor_SaturationBrightness(color, 0.7f, 0.6f);
}

} // namespace

void PowIcon::OnEnable()
{
    isInitialized = false;
    SetVisible(false);
}

void PowIcon::OnDisable()
{
    Owner().SetLocalScale(1);
    SetVisible(false);
}

void PowIcon::Initialize(ItemType kind, bool willUpgradePower, float lifeSpan, bool isLoop)
{
    isInitialized = true;
    isBlinking = false;
    isLooping = isLoop;
    lifeDuration = leftLife = lifeSpan;
    scaleMag = ScaleOf(kind, isLoop) * (willUpgradePower ? upgradeScale : 1);
    waitRatio = willUpgradePower ? 1 : 2;
    if (Items::IsCarryOverItem(kind))
        AudioManager::PlaySE("bgm_coinin_3");

    frame->color = ColorOf(kind, willUpgradePower);
    // A kind without a row keeps the sprite that was there before.
    if (const auto row = std::ranges::find(iconsData, kind, &IconData::itemType); row != iconsData.end())
        spRend->sprite = row->sprite;
    SetVisible(true);
}

void PowIcon::SetVisible(bool isVisible)
{
    spRend->SetEnabled(isVisible);
    frame->SetEnabled(isVisible);
}

void PowIcon::Update()
{
    if (!isInitialized)
        return;
    leftLife -= Time::Delta();
    // The floor keeps a looping icon from reaching zero. With a waitRatio of 1 it settles at 0.75
    // of its size and opacity, with 2 at full.
    if (isLooping)
        leftLife = std::max(leftLife, loopingLife * lifeDuration);
    if (leftLife > 0)
        Draw();
    else
        Dispose();
}

void PowIcon::Draw()
{
    // With a life of 4 seconds and a waitRatio of 2, presence stays 1 until 2 seconds are left and
    // is 0.5 at 1 second.
    const float presence = Clamp01(leftLife * waitRatio / lifeDuration);
    const Object* parent = Owner().Parent();
    const float parentScale = parent ? std::min(parent->WorldScale().x, parent->LocalScale().x) : 1;
    // Dividing by the parent's scale keeps the icon's size steady on a small item: a parent at 0.5
    // doubles the local scale. A parent of scale zero is skipped to avoid dividing by it.
    if (parentScale > 0)
        Owner().SetLocalScale(presence / parentScale * scaleMag);

    const bool isBlinkedOff = isBlinking && Time::FrameCount() % UtilityTool::blinkInterval == 0;
    spRend->color.a = frame->color.a = isBlinkedOff ? 0 : presence;
}

} // namespace outgrow
