/*
 * DamageWhale fires a bolt from where the harpoon sticks and shows the hit, and Update removes the
 * harpoon once the game is no longer in the battle state.
 */
#include "player/weapons/PlayerStuckHarpoon.h"

#include "core/PrefabAtlas.h"
#include "game/GameController.h"
#include "player/PlayerBullet.h"
#include "player/PlayerWeapon.h"

namespace outgrow {

REGISTER_COMPONENT(PlayerStuckHarpoon);

void PlayerStuckHarpoon::DamageWhale() const
{
    // The effect below appears even when no bolt could be spawned.
    if (const auto bolt = GameController::pWeapon->SpawnBullet(Owner(), SubweaponType::None, BulletsTag::Bolt))
        bolt->givingDamage = damage;
    PrefabAtlas::Spawn(VfxTag::vfxHarpoonHit, Owner().Position(), Owner().Rotation());
}

void PlayerStuckHarpoon::Update()
{
    if (GameController::gameState != GAME_STATE::Battle)
        Destroy(Owner());
}

} // namespace outgrow
