#pragma once

#include "player/weapons/SubweaponFacts.h"
#include "universe/Balance.h"

namespace outgrow {

class PlayerBullet;
class PlayerStuckHarpoon;
class WeaponButtons;

/// The ship's guns. They fire by themselves, in time with the music: the main gun on every tick of a metronome, and
/// each sub-weapon of the universe's loadout when its reload is due. Shadow clones carry copies; only the ship's own
/// (`GameController::pWeapon`) has the manual weapons. Its code is in weapons/, a file for each of the groups below.
class PlayerWeapon : public Behaviour {
    COMPONENT(PlayerWeapon, Behaviour, muzzles, bladehilts, buttons, fireCounter, busterWeaponChargeCount, tapBoltNum)

    using SUBWEAPON_TYPE = SubweaponType;

    /// A firing point. A kind fires from every muzzle of its type.
    struct Muzzle {
        Ref<Object> goMuzzlePos;
        SUBWEAPON_TYPE muzzleType{};
        FIELDS(goMuzzlePos, muzzleType)
    };

    /// Follows the shot-damage level.
    static inline Color currentBoltColor = Color::cyan;
    /// Ticks fired since it was enabled.
    int fireCounter = 0;

    static bool CanUseWeapon();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Levels and loadout

    static constexpr int weaponGradeCycle = 6;
    static constexpr int maxSubWeaponGrade = 7;
    /// In the order of `WeaponPart`: front A, front B, bomb, side R, side L.
    static inline std::array<SUBWEAPON_TYPE, 5> mySubWeaponTypes_Univ{};

    /// Re-seeds the shared generator, except for universe 0.
    static void PRNG_SetSubWeapon_Univ(int univNum);
    /// 0 for a sub-weapon that the weapon grade has not unlocked yet.
    static int Level(WeaponPart part);
    static int MainGunLevel() { return Level(WeaponPart::MainGun); }
    static int BombLevel() { return Level(WeaponPart::Bomb); }
    static int WeaponLv(SUBWEAPON_TYPE subW) { return Level(SubweaponFacts::Of(subW).part); }
    static double WeaponLvDamageMultiplier(SUBWEAPON_TYPE subW);
    static int BurstBoltsNum();
    static int BurstBoltsNum(int currentLv, int gunLv);
    /// The main gun's shots in four beats.
    static int SlotsInMagazineCapacity(int burstBoltsNum);
    /// The current fire-rate level fires faster than the one below it.
    static bool HasUpgradedBulletRate();

    // Shots

    static BulletsTag GetBulletFrom(SUBWEAPON_TYPE mType) { return SubweaponFacts::Of(mType).bullet; }
    /// Keeps the shots of a shrunken ship from shrinking with it.
    static float BulletWorldScaleMag();
    /// None if the pool refuses, and for the wide laser.
    Ref<PlayerBullet> SpawnBullet(const Object& muzzle, SUBWEAPON_TYPE subWpType, BulletsTag bullet);
    std::string_view ModifyBulletAndGetSeName(PlayerBullet& pB, SUBWEAPON_TYPE subWpType);
    /// An enemy on the stage, or else the dummy target. Re-seeds the shared generator.
    Ref<Object> GetTargetEnemy();

    // Manual weapons

    static constexpr int busterWeaponChargeMax = 384;
    static constexpr int tapBoltMaxNum = 64;
    /// Raised by hits and kills.
    int busterWeaponChargeCount = 0;

    static int BombStockNum() { return bombStockNum; }
    static int MaxBombStock() { return BombLevel() + 1; }
    static void AddBomb() { bombStockNum = std::min(bombStockNum + 1, MaxBombStock()); }
    Ref<WeaponButtons> Buttons() const { return buttons; }
    void ShootBomb();
    /// Fires a bomb that costs no stock.
    void ReleaseBomb();

    /// A critical hit charges the buster twice.
    void ChargeBuster(double critM) { busterWeaponChargeCount += critM > 1 ? 2 : 1; }
    void ShootBusterWeapon();
    /// Takes a harpoon that has just struck and has all that are stuck fire. Beyond the stock, the oldest goes.
    void AddStuckHarpoon(PlayerStuckHarpoon& harpoon, double damage);

    int TapBoltNum() const { return tapBoltNum; }
    bool IsAutoShot() const { return isAutoShot; }
    /// Fires one bolt from the reservoir, if it can.
    bool TapFire();
    void PressAutoShot();
    void UnlockTapStorm();

private:
    /// The manual weapons keep the tempo at which the game starts.
    static constexpr float startFadeTime = 120.0f / Balance::BPM;

    bool IsDefaultWeapon() const;
    void RefreshBoltColor();
    void MakeNewMagazine();
    Routine CountTicks(float boltIntervalUnitSec);
    void Fire();
    void FireSideWeapons(SUBWEAPON_TYPE mType);
    bool IsSubWeaponReloaded(const SubweaponFacts& facts, int level) const;
    Routine SpawnInTurn(int turn, Ref<Object> muzzle, SUBWEAPON_TYPE mType, BulletsTag bullet);
    void ShowBladeHilts(bool isShown);
    void RefreshEnemyList();

    void ResetManualWeapons();
    void UpdateManualWeapons();
    void UpdateTapTimers();
    static bool CanShootManually();
    void FireFromBombMuzzles(SUBWEAPON_TYPE type);
    void ExecuteHarpoonHeads();
    Routine AutoShot();

    std::vector<Muzzle> muzzles;
    /// Shown once the slasher has fired.
    std::vector<Ref<Object>> bladehilts;
    Ref<WeaponButtons> buttons;

    /// What the magazine was built from.
    int burstBoltsNum = 0;
    int currentSector = 0;
    float magazineBpm = 0;
    int slotsInMagazineCapacity = 0;
    RoutineHandle met;
    /// Ticks not yet fired.
    int dingDongs = 0;
    /// The seconds between the shots of a volley.
    float volleyInterval = 0;
    int prevShotDamageLevel = 0;
    std::vector<Ref<Object>> gameObjectsWithEnemyTags;
    int enemyListFrame = -1;

    static inline int bombStockNum = 0;
    int prevBombLevel = 0;
    float bombWait = startFadeTime;
    float busterWeaponWait = startFadeTime;
    /// The latest to have struck, oldest first, and how many of them may stay.
    std::vector<Ref<PlayerStuckHarpoon>> harpoonsOnWhale;
    int harpoonLimit = 0;
    int tapBoltNum = tapBoltMaxNum;
    float tapWait = 0;
    float addingTapBoltWait = 0;
    bool isAutoShot = false;
};

} // namespace outgrow
