#pragma once

#include "core/BaseBehaviour.h"
#include "core/PoolTags.h"
#include "enemies/Bounty.h"
#include "enemies/CoinBoxItems.h"
#include "enemies/EnemyLook.h"
#include "enemies/EnemyRank.h"

namespace outgrow {

class BossContainer;
class EnemyWeapons;

/// Anything in a battle that can be shot down, from a filler flower to a boss and the weapons on its back. Its spawner
/// takes it from the pool and fills it in, and it sets itself up at its next update. Whoever hurts or heals it adds to
/// `differenceHitPoint`, and it applies the sum once a frame.
class Enemy : public BaseBehaviour {
    COMPONENT(Enemy, BaseBehaviour, baseHitPoint, baseScore, isBossWeapon, isCoinBox, isReaper, isExplosive,
              isDeadlyBomb, isObstacle, deathEff, damagedEff, bossWeaponSlots, myRank, currentHitPoint)

    using RANK = EnemyRank;

    /// The ship loses this many seconds when its core is rammed.
    static constexpr float baseRammingTimeDamage = 4;

    // From the template
    int baseHitPoint = 1;
    int baseScore = 10;
    bool isBossWeapon = false;
    bool isCoinBox = false;
    bool isReaper = false;
    /// It blows up when it touches the ship; a deadly bomb then costs a whole battle's time.
    bool isExplosive = false;
    bool isDeadlyBomb = false;
    bool isObstacle = false;
    /// It has a spawner of its own.
    bool isSpawner = false;
    /// `None` takes the usual one.
    VfxTag deathEff = VfxTag::None;
    VfxTag damagedEff = VfxTag::None;
    /// The mounts for a boss's weapons: main, two sub, two back.
    std::vector<Ref<Object>> bossWeaponSlots;

    // From the spawner
    EnemiesTag enemyTag = EnemiesTag::None;
    RANK myRank = RANK::Normal;
    bool isFlower = false;
    bool isHeadOfCombined = false;
    /// A segment of a longer body, which lasts as long as `myHead` does.
    bool isCombinedPartOfBody = false;
    Ref<Enemy> myHead;
    /// Grey, and all but proof against shots.
    bool isAdamant = false;
    bool isNoWeapon = false;
    bool hasEnabledWeaponFromNoWeapon = false;
    bool hasDropItem = false;
    bool hasDoor = false;
    int battleCoinNum = 0;

    /// This frame's damage (negative) and healing, and where the latest hit landed.
    double differenceHitPoint = 0;
    Vec3 getDamagePosition{};

    // For others to read
    double launchHitPoint = 0;
    double currentHitPoint = 0;
    float rankBodyScaleMag = 1;
    bool isDead = false;
    /// Tells one use of a pooled enemy from the next.
    int lifeNumber = 0;

    /// Kills it at its next update, without credit to the player.
    void DestroySelf();
    /// Mounts the weapons that this zone's boss carries.
    void MakeUpSelfAsGenericBoss(EnemiesTag nameTag);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnContactBegin(Collider& other) override;
    void OnContactStay(Collider& other) override;

private:
    /// Below this scale an enemy is a speck, and does without sounds and fine effects.
    static constexpr float speckScale = 0.2f;

    float WorldScale() const { return Owner().WorldScale().x; }
    bool IsBoss() const { return myRank == RANK::Boss; }

    // Coming and going (Enemy.cpp)
    void Initialize();
    void SetUpBattleParams();
    void PlayEntranceSounds() const;
    void PRNG_SetUpLook();
    void SetPresent(bool isPresent);
    void UpdateLook();
    bool HasLostHead() const;
    Routine End();
    void DestroyBrood();
    void CloseCoinBox() const;

    // Damage and ramming (EnemyDamage.cpp)
    void TakePendingDamage();
    void ShowHit();
    void Die();
    void ShowDeath();
    bool IsHitVfxNeeded(bool isForDeath) const;
    Routine BodyCollide(bool isWithPlayerCore);
    void Explode();

    // What it pays and drops (EnemyDrops.cpp)
    void PayForHit(double damage);
    void PayForDeath();
    /// Without a count, the enemy's rank decides.
    void GenerateFundItems(double totalFund, std::optional<int> count = {});
    int ItemNum() const;
    Vec3 DrawThrowingDirection() const;
    void ReleaseCargo();
    void DisposeCarryingDoor();

    // As a boss (EnemyAsBoss.cpp)
    void EnterAsBoss();
    void GenerateBossContainer();
    bool DrawRewardBox() const;
    void DrawBossBar() const;
    void FallAsBoss();
    void LeaveAsBoss();

    EnemyLook look;
    std::vector<Ref<Collider>> colliders;
    std::vector<Ref<EnemyWeapons>> eWeaponComponents;
    Ref<BossContainer> bossContainer;
    Bounty bounty;
    CoinBoxItems boxItems;
    /// Seconds since the set-up.
    float lifetime = 0;
    /// The longest that a wreck lingers, in seconds.
    float removeDeadTime = 0;
    bool isFirstTimeAfterEnabled = false;
    bool isLowHitPoint = false;
    bool isGetDamageHarder = false;
    bool isSelfDestruct = false;
    bool isCollidingWithPlayer = false;
    bool isExploding = false;
};

} // namespace outgrow
