/*
 * Builds the model shown for an ally in the shop. GenerateDisplayingObj looks the item up in a
 * table, spawns its prefab under a new holder, has Pose tilt and scale it, and then places the
 * holder in the interface. The holder is returned even when there is nothing to put in it, so
 * callers always get an object.
 */
#include "story/ItemDisplay.h"

#include "core/PrefabAtlas.h"
#include "core/UtilityTool.h"
#include "player/FriendWeapons.h"
#include "player/PlayerBullet.h"

namespace outgrow::ItemDisplay {

namespace {

/// The guns and the helicopter are shown larger than they fight.
constexpr float smallModelScale = 2;
const Vec3 usualTilt{75, 0, -15};
const Vec3 usualPlace{0, 5, 11};

// One row of the table. The tilt applies to the model and the place to its holder.
struct Exhibit {
    ShopItem item;
    PAT tag;
    bool isSmall = false;
    /// In place of the template's own.
    std::optional<float> scale = {};
    Vec3 tilt = usualTilt;
    Vec3 place = usualPlace;
};

const Exhibit exhibits[] = {
    {ShopItem::FriendWeapon_Msec0_AntiM_Rifle, PropsTag::prop_antimaterialRifle, true},
    {ShopItem::FriendWeapon_Msec0_HandGun, PropsTag::prop_handGun, true, 4},
    {ShopItem::FriendWeapon_Msec0_Rifle, PropsTag::prop_rifle, true},
    {ShopItem::FriendWeapon_Msec1_Helicopter, PropsTag::propHelicopter, true},
    {ShopItem::FriendWeapon_Msec1_Minigun, PropsTag::prop_Minigun, true},
    {ShopItem::FriendWeapon_Msec2_JetFighter, PropsTag::prop_Msec2_JetFighter},
    {ShopItem::FriendWeapon_Msec2_AA_Missile, PropsTag::prop_AAM_Lauhcer},
    {ShopItem::FriendWeapon_Msec3_JetBomber, PropsTag::prop_Msec4_JetBomber},
    {ShopItem::FriendWeapon_Msec4_Airship, PropsTag::prop_Msec04_StratosphericAirship},
    {ShopItem::FriendWeapon_RailGun, PropsTag::prop_Railgun, true},
    {ShopItem::FriendItem_CheeringFlag, PropsTag::prop_CheeringFlag},
    {ShopItem::F_W_Msec5_GiantRocket, BulletsTag::prop_GiantRocket},
    {ShopItem::FW_ZoneId6_EarthShield, PropsTag::Prop_EarthShield, false, 1 / 6.0f},
    {ShopItem::FW_ZoneId7_SpaceBattleShip, PropsTag::Prop_SpaceBattleShip, false, 1 / 1.5f, {0, 15, 0}},
    {ShopItem::FW_ZoneId8_SpaceDreadnought, PropsTag::Prop_SpaceDreadnought, false, 1 / 1.5f},
    {ShopItem::FW_ZoneId10_HeroRobot, CharactersTag::chr_HeroRobo1, false, 2, {8, 0, 0}, {3, 5, 10.3f}},
    {ShopItem::FW_ZoneId10_HeroRobot_vortexGun, PropsTag::prop_vortexGun},
};

void Pose(Object& model, const Exhibit& exhibit)
{
    model.SetLocalEulerAngles(exhibit.tilt);
    if (exhibit.isSmall) {
        // The rotation is read after the tilt was set, so the weapon takes the display pose as its
        // initial one.
        if (auto* gun = model.Get<FriendWeapons>())
            gun->SetInitLocalRotation(model.LocalRotation());
        model.SetLocalScale(model.LocalScale() * smallModelScale);
    }
    if (auto* bullet = model.Get<PlayerBullet>())
        bullet->ShowUpAsMocke();
    // Comes last because it replaces the scale instead of multiplying it. The handgun is marked
    // small and has scale 4: it is doubled first, then set to exactly 4.
    if (exhibit.scale)
        model.SetLocalScale(*exhibit.scale);
}

} // namespace

bool IsAlly(ShopItem item)
{
    // Depends on the order of ShopItem. Allies must stay in one unbroken run that starts at the
    // rifle and ends just before the memento, which is itself excluded.
    return item >= ShopItem::FriendWeapon_Msec0_AntiM_Rifle && item < ShopItem::OnceInUniv_Prophecy_Memento;
}

Object& GenerateDisplayingObj(ShopItem item)
{
    Object& holder = Scene::Create("DisplayedItem");
    const Exhibit* exhibit = std::ranges::find(exhibits, item, &Exhibit::item);
    if (exhibit == std::end(exhibits))
        return holder;

    // The spawn may yield nothing, and the holder then stays empty but is still set up and
    // returned.
    if (const Ref<Object> model = PrefabAtlas::SpawnWithParent(holder, exhibit->tag))
        Pose(*model, *exhibit);
    UtilityTool::SetUpAsUIObj(holder, exhibit->place);
    return holder;
}

} // namespace outgrow::ItemDisplay
