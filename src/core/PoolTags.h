/*
 * Turns lists of names into enumerations whose values are hashes worked out at compile time, and
 * lets one small type carry a tag of any of them. POOL_TAGS expands each list twice, once for the
 * values and once for the table of names, so the two cannot drift apart. A PAT keeps the hash and
 * forgets the group, and the atlas finds a pool by that number alone. Values must therefore differ
 * across all the groups, not just within one, or a later pool would replace an earlier one in the
 * atlas's map.
 */
#pragma once

// The names of everything that comes from the object pool. A tag's value is the hash of its template's name, and its
// template is assets/Prefabs/<group>/<member>.yaml.

#include "core/Engine.h"

namespace outgrow {

/// The multiplier-31 hash of a template's name.
constexpr int NameHash(std::u16string_view name)
{
    int hash = 0;
    // The factor 31LL makes the sum 64 bits wide, because an int could overflow, which a constant
    // expression does not allow. For the name "ab" the hash is 97, then 97 * 31 + 98 = 3105. An
    // empty name gives 0, the same value as None.
    for (const char16_t unit : name)
        hash = Wrap(hash * 31LL + unit);
    return hash;
}

/// A picture's name has a space where its tag has an underscore.
constexpr int PictureNameHash(std::u16string_view member)
{
    // Room for 32 units: a longer member name would be written past the end, which stops the
    // enumeration from compiling.
    std::array<char16_t, 32> name{};
    // Rookie_Igraine is hashed as "Rookie Igraine".
    std::ranges::replace_copy(member, name.begin(), u'_', u' ');
    // Cut to the member's own length, because each trailing zero unit would multiply the hash by
    // 31 once more.
    return NameHash({name.data(), member.size()});
}

// clang-format off

/// Pick-ups, fund cubes, coins, containers and floating damage numbers.
#define COINS_TAGS(X) \
    X(G_Coin) X(G_Cube) X(FloatingDamageDisplayer) X(coin8Bit) X(powIcon) X(item_viewAd) X(itemCarryOverFrame) \
    X(ItemBossContainer) X(Item_coinshopRenewal) X(itemCageContainer)

/// Projectiles and damage auras of the player, the allies and the enemies.
#define BULLETS_TAGS(X) \
    X(Bolt) X(EnemyBullet) X(EnemyRifleBullet) X(PlayerCollisionAura) X(EnemyfloatingPlasma) X(EnemyLaser) \
    X(EnemyExplosiveBullet) X(EnemyExplosionAura1radius) X(EnemyHomingMissile) X(HomingBolt) X(BigBomb) \
    X(ShurikenBolt) X(PlayerLaser) X(PlayerTrapBomb) X(EnemyBubbleLaser) X(EnemyTrapBomb) X(EnemyTwisterBomb) \
    X(EnemySlashBullet) X(EnemyThreadRay) X(EnemyWindingRay) X(Buster_Harpoon) X(Buster_Harpoon_OnEnemy) \
    X(PlayerBlade) X(PlayerPenetrator) X(Bolt2_Double) X(Bolt3_Triple) X(Bolt5_Pentuple) X(Bolt4_Quadruple) \
    X(prop_GiantRocket)

/// Enemies, and the parts and nests that fight as enemies.
#define ENEMIES_TAGS(X) \
    X(enemyScoutBug) X(enemySniperBug) X(enemySpaceThorn) X(enemyShotBug) X(enemyCatCanon) X(enemyExplosiveTurret) \
    X(enemyButterfly) X(enemyCentipedeHead) X(enemyCentipedeBody) X(enemyCentipedeTail) X(enemyCrab) \
    X(enemyDesertScopion) X(enemySnail) X(enemyDragonfly) X(enemyKabutogani) X(enemyMegalopa) X(enemyZoea) \
    X(enemyAsteroidLarge) X(enemyAsteroidSmall) X(enemyAsteroidMiddle) X(enemySpawningFrame) X(enemyCoinBox) \
    X(enemyWasp) X(enemyPyramid) X(enemySphinx) X(enemyFleet_plane1) X(enemyFleet_plane3) X(enemyReaper) \
    X(enemyFleet_UFO_MotherShip_A) X(enemyMosquito) X(enemyFleet_plane2_Assaulter) X(enemyGiantScorpion) \
    X(enemySpider) X(enemyWormHead) X(enemyWormBody) X(enemyWormTail) X(enemySpawningFrame_Spider) \
    X(enemySpawningFrame_Wasp) X(enemyFlowerSmall) X(enemyFlowerMiddle) X(enemyFlowerBig) X(enemyFlowerGreat) \
    X(enemyDoublePyramid)

/// Visual effects, including the coins that fly across the interface.
#define VFX_TAGS(X) \
    X(vfxUISpawnWarning) X(vfxEnemyExplosiveBomb) X(vfxEnemyLaserHit) X(vfxBigFastCross) X(vfxExplosionOrangeSmall) \
    X(vfxExplosionYellowSquare) X(vfxSmallHit) X(vfxLowHitPoint) X(vfxSpaceWarp) X(vfxItemPowerUp) \
    X(vfxChargingLaser) X(vfxWarpGate) X(vfxPlayerLaserHit) X(vfxPlasmaBall) X(vfxExplosionFlower) X(vfxHarpoonHit) \
    X(vfx_ghostObj) X(vfxTouchEffect) X(vfx_Soul) X(vfxLightShock) X(bodyRareCoin) X(coinIcon_UI) X(VfxFundCube) \
    X(vfxReturnHomeGate) X(VfxCracker) X(vfxFallingPaper)

/// The guns that go on a boss's mounts.
#define BOSS_WEAPON_TAGS(X) \
    X(enemyWeaponSingleCannon) X(enemyWeaponLaserCannon) X(enemyBubbleLaserCannon) X(enemyWeaponTrapBombLauncher) \
    X(enemyWeaponSnipeCannon) X(enemyWeaponHomingNeedle) X(enemyWeaponTwisterBombLauncher) \
    X(enemyWeaponSlasherCannon) X(enemyWeaponRotatingLaser) X(enemyWeaponHomingTrapBombLauncher) \
    X(enemyWeaponFlowerGardener) X(enemyWeaponThreadRay) X(enemyBubbleSpreadCannon) X(enemyWeaponRainbowRay) \
    X(enemyWeaponWideLaserCannon) X(enemySizeDrainingLaser) X(enemyWeaponPyramidBuilder) X(enemyWeaponBarricader)

/// Costumes for the voxel people.
#define CHARACTERS_TAGS(X) \
    X(chr_BoyA) X(chr_GirlA) X(chr_AgentWoman) X(chr_AgentMan) X(chr_chef_woman) X(chr_chef_man) \
    X(chr_wrestler_woman) X(chr_wrestler_man) X(chr_street_woman) X(chr_street_man) X(chr_soldier_woman) \
    X(chr_soldier_man) X(chr_police_woman) X(chr_police_man) X(chr_office_woman) X(chr_office_man) \
    X(chr_ninja_woman) X(chr_njnja_man) X(chr_Ghost) X(chr_PrincessPink) X(chr_PrincessGaea) X(chr_PrincessLunar) \
    X(chr_HeroRobo1)

/// Animated poses that wear a costume.
#define CHR_ANIMS_TAGS(X) \
    X(chrAnim_CheeringFlag) X(chrAnim_FiringGun) X(chrAnim_SittingInBox) X(chrAnim_FiringRifle) \
    X(chrAnim_FiringRocketLauncher) X(chrAnim_FiringAntiMaterialRifle) X(chrAnim_FiringMinigun) \
    X(chrAnim_Imprisoned) X(chrAnim_Horrified) X(chrAnim_FiringRifleHeroRobot) X(chrAnim_FlyingHeroRobot)

/// Hand props, weapons and vehicles.
#define PROPS_TAGS(X) \
    X(prop_AAM_Lauhcer) X(prop_antimaterialRifle) X(prop_CheeringFlag) X(prop_handGun) X(prop_Minigun) \
    X(prop_Msec2_JetFighter) X(prop_Msec4_JetBomber) X(prop_Msec04_StratosphericAirship) X(prop_Railgun) \
    X(prop_rifle) X(prop_rocketLauncher) X(propHelicopter) X(Prop_EarthShield) X(prop_vortexGun) \
    X(Prop_SpaceBattleShip) X(Prop_SpaceDreadnought)

/// The princess pictures.
#define CHR_2DS_TAGS(X) \
    X(Champion_Igraine) X(Rookie_Igraine) X(Ultimate_Igraine) X(Rookie_Ragnel) X(Rookie_Ganieda) X(Champion_Ganieda) \
    X(Ultimate_Ganieda) X(Champion_Guinevere) X(Rookie_Guinevere)
// clang-format on

#define TAG_VALUE(name) name = NameHash(u"" #name),
#define PICTURE_TAG_VALUE(name) name = PictureNameHash(u"" #name),
// The text is the member as it is spelled here. Content and template paths therefore write a
// picture's tag with its underscore, although its hash was taken with a space.
#define TAG_MEMBER(name) {#name, static_cast<int>(name)},
// Makes the enumeration, its table of names and its mark as a pool tag. The unnamed parameter of
// EnumMembers just selects the overload by type. None comes first in the table, and GroupOf relies
// on that when it skips one entry. The table is static, so spans of it stay valid.
#define POOL_TAGS(Enum, LIST, VALUE)                                                                                   \
    enum class Enum { None, LIST(VALUE) };                                                                             \
    inline std::span<const EnumMember> EnumMembers(Enum)                                                               \
    {                                                                                                                  \
        using enum Enum;                                                                                               \
        static constexpr EnumMember members[] = {TAG_MEMBER(None) LIST(TAG_MEMBER)};                                   \
        return members;                                                                                                \
    }                                                                                                                  \
    template <>                                                                                                        \
    inline constexpr bool isPoolTag<Enum> = true

// False for other types, which keeps them out of PAT's converting constructor. It must stand
// before the first use of POOL_TAGS, which specialises it.
template <class T>
inline constexpr bool isPoolTag = false;

// A new group needs a line here and one in TagGroup::All; without the latter, content cannot name
// its tags and the atlas makes no pools for them. The order of names within a list does not affect
// their values.
POOL_TAGS(CoinsTag, COINS_TAGS, TAG_VALUE);
POOL_TAGS(BulletsTag, BULLETS_TAGS, TAG_VALUE);
POOL_TAGS(EnemiesTag, ENEMIES_TAGS, TAG_VALUE);
POOL_TAGS(VfxTag, VFX_TAGS, TAG_VALUE);
POOL_TAGS(BossWeaponTag, BOSS_WEAPON_TAGS, TAG_VALUE);
POOL_TAGS(CharactersTag, CHARACTERS_TAGS, TAG_VALUE);
POOL_TAGS(ChrAnimsTag, CHR_ANIMS_TAGS, TAG_VALUE);
POOL_TAGS(PropsTag, PROPS_TAGS, TAG_VALUE);
// The one group whose names are hashed with spaces.
POOL_TAGS(Chr2DsTag, CHR_2DS_TAGS, PICTURE_TAG_VALUE);

#undef POOL_TAGS
#undef TAG_MEMBER
#undef PICTURE_TAG_VALUE
#undef TAG_VALUE

/// A tag of any group. Content writes it by its member's name.
struct PAT {
    // 0 is the value of None in each group, and of a PAT built without a tag.
    int HashVal = 0;

    constexpr PAT() = default;
    // Explicit, so that a plain number does not turn into a tag unnoticed, while the enumerations
    // below convert by themselves.
    constexpr explicit PAT(int hash) : HashVal(hash) {}
    template <class Tag>
        requires isPoolTag<Tag>
    constexpr PAT(Tag tag) : HashVal(static_cast<int>(tag))
    {}

    // Searches by name, not by hash. If two groups had a member of the same name, the group listed
    // first in TagGroup::All would win.
    static PAT FromNode(const Node& node);
    // Compares hashes alone, so the group a tag came from plays no part.
    bool operator==(const PAT&) const = default;
};

/// One of the enumerations above.
struct TagGroup {
    // Also the folder under Prefabs, and the key under which the atlas looks for the group's
    // counts.
    std::string_view name;
    /// Without `None`.
    std::span<const EnumMember> members;

    // The order is fixed, and the atlas creates and preloads its pools in it.
    static std::span<const TagGroup> All();
};

} // namespace outgrow
