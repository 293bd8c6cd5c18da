/*
 * Runs one floating damage number from its appearance until it is switched off. OnEnable only
 * hides the text and counts the instance; the first Update calls SetUp, because the damage and its
 * flags need not be set before then. After that Update moves the number, recolours it late in its
 * life and deactivates its object.
 */
#include "game/DisplayFloatingDamage.h"

#include "core/UtilityTool.h"
#include "game/BattleResult.h"
#include "game/GameController.h"
#include "text/FormatNumber.h"

namespace outgrow {

REGISTER_COMPONENT(DisplayFloatingDamage);

namespace {

const Vec3 moveVec{0, 0.4f, 0.4f};
constexpr float longestLifeFT = 2;
constexpr int recolorFrames = 10;

constexpr float plainScale = 1.5f;
constexpr float plainSpeed = 3;
constexpr float plainEndAlpha = 0.4f;

constexpr float criticalScale = 3;
constexpr float criticalSpeed = 5 * plainSpeed;
constexpr float criticalLifeFactor = 1.5f;
constexpr Color criticalEndColor{1, 0, 0, 0.6f};

} // namespace

void DisplayFloatingDamage::Awake()
{
    // A number that woke in frame 47 gets 7 and recolours in frames 57, 67 and so on, so the work
    // is spread over the frames.
    myframe = Time::FrameCount() % recolorFrames;
}

void DisplayFloatingDamage::OnEnable()
{
    isFirstTimeAfterEnabled = true;
    text->SetEnabled(false);
    ++instanceNum;
}

void DisplayFloatingDamage::SetUp()
{
    // The number counts itself, so with 16 showing the room is 16/32 and the life 1 times
    // FadeTime. From 32 on the room is zero and the number goes almost at once.
    const float room = static_cast<float>(std::max(0, maxInstanceNum - instanceNum)) / maxInstanceNum;
    lifeTime = initLifeTime = room * longestLifeFT * GameController::FadeTime();

    const bool isCritical = isPlayerBullet && isGetCriticalHit;
    if (isCritical) {
        lifeTime *= criticalLifeFactor;
        startColor = ColorName::Peachpuff;
        endColor = criticalEndColor;
    } else {
        const int level = GameController::playerShotDamageLevel_InBattle;
        startColor = isPlayerBullet && !isRammingDamage
                         ? UtilityTool::GetHueShited_BrightnessAssigned_BulletColor(level, 0, 1)
                         : ColorName::Orange;
        endColor = startColor.WithAlpha(plainEndAlpha);
    }
    if (isPlayerBullet) {
        Owner().SetLocalScale(isCritical ? criticalScale : plainScale);
        currentSpeed = isCritical ? criticalSpeed : plainSpeed;
    }
    text->color = startColor;
    text->text = FormatNumber::NumberNamedText(damage);
}

void DisplayFloatingDamage::Update()
{
    if (std::exchange(isFirstTimeAfterEnabled, false))
        SetUp();
    text->SetEnabled(!BattleResult::Instance->IsPlaying());
    Owner().Move(moveVec * currentSpeed * Time::Delta());
    lifeTime -= Time::Delta();

    // The initial life leaves out the critical factor, so a critical number keeps its start colour
    // for two thirds of its life, a plain one for half.
    if (lifeTime <= initLifeTime / 2 && Time::FrameCount() % recolorFrames == myframe)
        text->color = Lerp(endColor, startColor, lifeTime / (longestLifeFT * GameController::FadeTime()));
    if (lifeTime < 0)
        Owner().SetActive(false);
}

} // namespace outgrow
