#pragma once

#include "enemies/guns/GunSettings.h"
#include "enemies/movement/MoverKinds.h"
#include "game/ZoneDifficulty.h"

namespace outgrow {

class Spawner;

/// Chooses a zone's boss, its way of moving and its weapons from the zone's seed, so that a universe shows everyone the
/// same bosses.
class GenericBoss {
public:
    /// Workers are met in common zones, queens in rare ones, and soldiers in both.
    enum class BOSS_CLASS { Worker, Soldier, Queen };
    enum class BOSS_SITUATION { Common, Rare };

    /// How a boss's spawner is to be set up.
    struct SpawnerParams {
        Vec3 spawnerLocalPos{};
        EnemiesTag nameTag = EnemiesTag::enemySniperBug;
        MoveType moveType = MoveType::FreeMove;
        WayPointsType wayPointsType = WayPointsType::Horizontal;
        FaceDirection faceDirection = FaceDirection::FixedWorldDirection;
        float speed = 3;
        float speedMultiplyUpperLim = 2;
        float accel = 6;
        float faceRotAnglePerFT = 0;
        bool mirror = false;
        bool isHoming = false;

        void CopyParamsTo(Spawner& target) const;
    };

    /// One kind of boss. What it leaves unsaid is drawn, or stays as the spawner has it.
    struct Spec {
        EnemiesTag nameTag;
        BOSS_CLASS bossClass;
        WayPointsType wayPointType = WayPointsType::None;
        FaceDirection faceDirection = FaceDirection::FixedWorldDirection;
        std::optional<float> speed{};
        BossWeaponTag main = BossWeaponTag::None;
        BossWeaponTag sub = BossWeaponTag::None;
        BossWeaponTag back = BossWeaponTag::None;
        GunSettings::GUN_DIRECTION gunDir = GunSettings::GUN_DIRECTION::None;
        /// For a single cannon that is named here.
        GunSettings::BURST_FORMATION burstFormation = GunSettings::BURST_FORMATION::None;
        float faceRotAnglePerFT = 0;
        /// It goes for the ship, and follows no way points.
        bool isHoming = false;

        void OverwriteParams(SpawnerParams& target) const;
    };

    /// The order decides which boss a universe has.
    static const std::array<Spec, 19> bossSpecDescriptions;
    static const Spec coinboxBossSpec;

    /// Chooses the current zone's boss and marks it as met; a coin-box boss is paid for here, and lengthens the battle.
    static void PRNG_SetUpGenericBossParams(int seed, SpawnerParams& target);
    /// The boss that the choice above would bring now, with nothing paid, lengthened or marked.
    static EnemiesTag PRNG_PeekBossName(int seed);
    /// Puts weapons on the mounts, in the order main, sub, sub, back, back.
    static void PRNG_GenerateBossWeapon(ZoneDifficulty difficulty, EnemiesTag nameTag, Object& boss,
                                        std::span<const Ref<Object>> mounts);

    static BOSS_SITUATION GetBossSituation(int zone);
    /// The current zone's boss, drawn from where the generator stands. It pays for nothing.
    static EnemiesTag GetRandomBossName(BOSS_SITUATION situation);

private:
    static const Spec* SpecOf(EnemiesTag nameTag);
};

} // namespace outgrow
