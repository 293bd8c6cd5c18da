/*
 * Handles what a collision does to both sides. For the player, StartPenaltyTime turns a hit into
 * seconds, splits them between a stun and the battle clock, and lets Stun take control away, jolt
 * the ship and flash it. For the enemy, CreateAura deals ramming damage, shows its number and
 * starts the aura, which UpdateAura times so that one contact after another does not spawn more. A
 * penalty is ignored while another lasts.
 */
#include "player/PlayerController.h"

#include "audio/AudioManager.h"
#include "core/PrefabAtlas.h"
#include "core/UtilityTool.h"
#include "enemies/Enemy.h"
#include "game/DisplayFloatingDamage.h"
#include "game/GameController.h"

namespace outgrow {

namespace {

/// A ship large enough to feel less than this share of a collision feels nothing.
constexpr float leastPenaltyShare = 0.125f;
/// A penalty up to this many seconds is all stun. Of a longer one, most comes off the clock.
constexpr float lightPenalty = 1;
constexpr float longestStunFT = 2;
constexpr float graceAfterStunFT = 0.5f;
constexpr float penaltyGrowthPerStun = 1.4142135f;
constexpr float pushPerPenaltySecond = 0.5f;
constexpr float joltsPerFT = 1.5f;
constexpr float joltElasticity = 0.1f;

constexpr double baseRammingDamage = 1;
constexpr float auraSize = 2;
constexpr int maxFloatingDamageIn1Frame = 4;

} // namespace

void PlayerController::StartPenaltyTime(float pDuration, Vec3 normalizedPunchDirection)
{
    if (IsInPenalty() || GameController::gameState != GAME_STATE::Battle)
        return;
    // A larger ship feels less and earlier stuns make it feel more: 4 seconds at scale 2 with a
    // multiplier of 1 come to 2.
    const float penalty = pDuration / GameController::realPlayerScaleMag * damageMultiplyPerGetHit;
    if (penalty < Enemy::baseRammingTimeDamage * leastPenaltyShare)
        return;

    float stun = penalty;
    if (penalty > lightPenalty) {
        // A penalty of 11 seconds gives log10(10) + 1 = 2 seconds of stun, if the cap allows, and
        // takes 9 off the clock. Just above 1 the logarithm is strongly negative: 1.05 clamps to 0
        // and the whole penalty comes off the clock.
        stun = Clamp(std::log10(penalty - lightPenalty) + 1, 0, longestStunFT * GameController::FadeTime());
        GameController::rawTime_ExternalExtender -= penalty - stun;
        ++GameController::univProgress.hitsReceived_Univ;
        Device::Current().Vibrate();
    }
    // Without a stun there is no push, no invincibility and no growth of the multiplier.
    if (stun > 0)
        Stun(stun, normalizedPunchDirection * (penalty * pushPerPenaltySecond));
}

void PlayerController::Stun(float seconds, Vec3 push)
{
    // Affects later hits, as this penalty is already worked out. Two stuns double the next one.
    damageMultiplyPerGetHit *= penaltyGrowthPerStun;
    GameController::isPlayerControllable = false;
    isInvincible = true;
    penaltyTime = seconds;
    // Outlasts the stun by half a fade time, so the player has control again before a hit can
    // count.
    invincibleTime = seconds + graceAfterStunFT * GameController::FadeTime();
    AudioManager::PlaySE("se_dosun_2");
    AudioManager::PlaySE("Climb_Rope_Loop_00");

    // Rounded up, so that even a very short stun has one jolt and FlashRed does not divide by
    // zero. With a fade time of 1, a stun of 2 seconds gives 3 jolts.
    const int vibrato = CeilToInt(seconds * joltsPerFT / GameController::FadeTime());
    // Within this method control comes back only in the closing call, so code that cuts the
    // sequence short has to see to that itself.
    seq = Tweens::NewSequence(this).Then(Tweens::Punch(Owner(), push, seconds, vibrato, joltElasticity)).Call([] {
        GameController::isPlayerControllable = true;
        AudioManager::StopLoopSEAll();
    });
    FlashRed(seconds, vibrato);
}

void PlayerController::FlashRed(float seconds, int times)
{
    // There and back for each jolt. The even number of swings ends the glow at its initial colour.
    const int swings = 2 * times;
    for (const Paint& paint : paints) {
        // Holds its own copy of the renderer reference, because the tween runs on after the loop
        // has ended.
        const auto setGlow = [renderer = paint.renderer](Color glow) { renderer->OwnMaterial().glowColor = glow; };
        Tweens::Value(paint.renderer, paint.initialGlow, Color::red, seconds / static_cast<float>(swings), setGlow)
            .SetLoops(swings, Loop::Yoyo)
            .SetEase(Ease::OutCubic);
    }
}

// Grows with the square of the size, so twice the size deals four times the damage.
double PlayerController::GetRammingDamageValue(double dmg) const
{
    const auto size = static_cast<float>(UtilityTool::GetSizeEffect());
    return GameController::GetPerkValue(PerkType::MltplyRammingDmg) * dmg * size * size * auraDuration;
}

void PlayerController::CreateAura(Enemy& en, bool isFlower)
{
    const double damage = GetRammingDamageValue(baseRammingDamage);
    en.differenceHitPoint -= damage;
    en.getDamagePosition = Owner().Position();
    SpawnFloatingDamageText(damage, 1, Owner().Position(), true, true);
    // The damage above is dealt on each call, but the effect is spawned just once until UpdateAura
    // clears the flag.
    if (!std::exchange(isAuraEffOn, true))
        ShowAura();

    // A flower takes the damage and shows the number, but makes no sound.
    if (isFlower)
        return;
    if (en.myRank != Enemy::RANK::Normal)
        AudioManager::RestartSE("randomize_12");
    AudioManager::RestartSE("Explosion_04");
    AudioManager::RestartSE("se_breakout_2");
}

void PlayerController::ShowAura()
{
    const auto aura = PrefabAtlas::SpawnWithParent<ParticleSystem>(Owner(), BulletsTag::PlayerCollisionAura,
                                                                   currentBody->Position(), Owner().Rotation());
    if (aura)
        aura->size = auraSize * Owner().WorldScale().x;
}

void PlayerController::UpdateAura()
{
    if (!isAuraEffOn)
        return;
    auraLeftTime -= Time::Delta();
    // Refills the timer on expiry, so the next aura starts with its full duration.
    if (auraLeftTime < 0) {
        isAuraEffOn = false;
        auraLeftTime = auraDuration;
    }
}

void PlayerController::SpawnFloatingDamageText(double value, double critM, Vec3 dPos, bool isRamming,
                                               bool isPlayerBullet)
{
    if (value == 0 || currentFrameFloatingDamageNum > maxFloatingDamageIn1Frame ||
        DisplayFloatingDamage::instanceNum > DisplayFloatingDamage::maxInstanceNum)
        return;
    const auto number = PrefabAtlas::Spawn<DisplayFloatingDamage>(CoinsTag::FloatingDamageDisplayer, dPos);
    // A spawn may yield nothing, and then the frame's count must not rise.
    if (!number)
        return;
    number->isPlayerBullet = isPlayerBullet;
    number->isGetCriticalHit = critM > 1;
    number->isRammingDamage = isRamming;
    number->SetDamageNumber(std::abs(value));
    ++currentFrameFloatingDamageNum;
}

} // namespace outgrow
