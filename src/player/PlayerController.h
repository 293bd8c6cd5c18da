#pragma once

#include "core/BaseBehaviour.h"
#include "player/ShipRecord.h"
#include "player/flight/ShadowClones.h"
#include "player/flight/Steering.h"

namespace outgrow {

class Enemy;
class FloatingButtons;
class Ship;

/// The player's ship. It has no hit points: a hit stuns it and costs battle time. Let go of, it slows the game down.
/// Its code is in flight/, a file for each of the groups below.
class PlayerController : public BaseBehaviour {
    COMPONENT(PlayerController, BaseBehaviour, ship, weapon, rg, colliderPivot, idleIndicatorObj, boostIndicatorObj,
              shieldObj, floatingUi, NoTouchSlowButton, NoTouchSlowButtonImg, cloneBodyMaterial, releaseDuration,
              penaltyTime, isIdle, isAbleToFire)

    using SaveData = ShipRecord;

    static inline Ref<PlayerController> Instance;
    /// Refreshed on every tenth frame, for those who aim ahead of the ship.
    static inline Vec3 playerPos10FrameBefore{};
    /// Where on the ship a power-up's icon appears.
    static inline const Vec3 iconPos{0, 0.2f, 0.064f};

    Ref<Ship> ship;
    Ref<Object> weapon;
    Ref<Body> rg;
    Ref<Object> boostIndicatorObj;
    Ref<Object> shieldObj;
    float bulletSpeedMulitpier = 1;

    bool IsInvincible() const;
    bool IsAbleToFire() const { return isAbleToFire; }
    void SetFireArmsActive(bool isActive) { isAbleToFire = isActive; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    // Input

    /// Counts as input in this frame.
    void SetScreenTouched() { isAnyInput = true; }
    static void SpawnTouchVfx(Vec3 position);

    // Slow motion

    static constexpr float SLOW_TIMESCALE = 0.125f;
    static inline float timeScaleMultiplier = 1;
    bool hasJustChangedTimeScale = false;
    Ref<Image> NoTouchSlowButtonImg;

    static bool IsSlow() { return timeScaleMultiplier < 1; }
    /// An idle ship is not slowed. Only input ends that, so false changes nothing.
    void SetIdle(bool value) { isIdle = isIdle || value; }
    /// Forgets the touch, and leaves the ship idle.
    void InitTouchStatus();
    void SetFloatingUiWithPlayerPos(bool isSlow = false);
    void ToggleNoTouchSlow();
    void PaintNoTouchSlowButton(Ref<Image> image);
    void OnEnterUniverse();

    // Hits and ramming

    /// The scaled seconds of stun left.
    float penaltyTime = 0;

    bool IsInPenalty() const { return penaltyTime > 0; }
    /// Takes a hit that is worth `pDuration` seconds to a ship of scale 1. The caller asks `IsInvincible` first.
    void StartPenaltyTime(float pDuration, Vec3 normalizedPunchDirection);
    void ResetPerContinue() { damageMultiplyPerGetHit = 1; }
    double GetRammingDamageValue(double dmg) const;
    /// Rams an enemy.
    void CreateAura(Enemy& en, bool isFlower);
    /// Shows a few numbers in a frame at most.
    void SpawnFloatingDamageText(double value, double critM, Vec3 dPos, bool isRamming, bool isPlayerBullet);

    // Shadow clones

    void CloneSelf();
    void DisposeOldestClone() { clones.DisposeOldest(); }

    // The ships owned, flown and rented

    static constexpr auto SHIP_KEY = "usingShipSaveData";
    static constexpr int maxRentalUseCount = 3;
    static SaveData data;

    static void Load();
    static void Save();
    static ShipName CurrentShipType() { return static_cast<ShipName>(data.currentShipIndex); }
    static bool IsUsingRentalShip() { return data.leftRentalUseCount > 0; }
    /// Marks a ship as owned.
    static void GetShip(ShipName target);
    void ChangeShip(ShipName shipName);
    void SetRentalUseActive(bool isActive, ShipName shipName = CurrentShipType());
    void ConsumeRentalUseCountAtBattleEnding();
    /// Builds the current ship's body and colliders, in place of the last one's.
    void SetUpBody();

private:
    /// A renderer of the body, with the glow colour to which it returns after a stun.
    struct Paint {
        Ref<ModelRenderer> renderer;
        Color initialGlow;
    };

    void UpdateInBattle();
    void UpdateOutsideBattle();
    void UpdateInvincibility();
    Routine StayInvincibleWhileBossDies();
    void UpdateBulletSpeed();

    void TakeInput();
    void TakeGamepadButtons();
    static void TakeGamepadWhilePaused();
    void TakeTapFire();
    void DampDrift();

    bool TestLongTouch();
    void UpdateSlowMotion();
    void ApplySlowMotion();
    static bool ShouldKeepCurrentTimeScale();

    void Stun(float seconds, Vec3 push);
    void FlashRed(float seconds, int times);
    void ShowAura();
    void UpdateAura();

    Ref<Object> colliderPivot;
    Ref<Object> idleIndicatorObj;
    Ref<FloatingButtons> floatingUi;
    Ref<Button> NoTouchSlowButton;
    MaterialRef cloneBodyMaterial;

    Ref<Object> currentBody;
    Ref<Object> currentCollider;
    std::vector<Paint> paints;
    Steering steering;
    ShadowClones clones;

    bool hasBeenEnabled = false;
    bool isAbleToFire = true;
    bool prevPaused = false;
    int prevMetaSectorNum = 0;

    bool isAnyInput = false;
    bool isIdle = false;
    bool hasTouchedLong = false;
    bool prevLongTouched = false;
    /// Real seconds with input, and since it ended.
    float longTouchWait = 0;
    float releaseWait = 0;
    /// How long after its release a touch still counts.
    float releaseDuration = 0;

    bool isInvincible = false;
    float invincibleTime = 0;
    RoutineHandle bossDestruction;
    /// The running stun.
    Sequence seq;
    /// Each stun in a zone makes the next hit dearer.
    float damageMultiplyPerGetHit = 1;
    bool isAuraEffOn = false;
    float auraDuration = 0;
    float auraLeftTime = 0;
    int currentFrameFloatingDamageNum = 0;
};

} // namespace outgrow
