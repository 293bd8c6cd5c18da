#include "enemies/BattleEffects.h"

#include "core/PrefabAtlas.h"
#include "player/BaseBullet.h"

namespace outgrow::BattleEffects {
namespace {

Quat RandomRotation()
{
    Vec3 angles;
    for (int axis = 0; axis < 3; ++axis)
        angles[axis] = Random::Float(-180, 180);
    return Euler(angles);
}

} // namespace

Ref<Object> Spawn(VfxTag tag, Vec3 position, Quat rotation, float worldScale, Ref<Object> parent)
{
    const Ref<Object> effect = PrefabAtlas::SpawnWithParent(parent, tag, position, rotation);
    const float parentScale = parent ? parent->WorldScale().x : 1;
    if (effect)
        effect->SetLocalScale(parentScale > 0 ? worldScale / parentScale : 1);
    return effect;
}

Ref<Object> Charge(Color color, Vec3 position, float worldScale, Ref<Object> parent)
{
    const Ref<Object> effect = Spawn(VfxTag::vfxChargingLaser, position, {}, worldScale, parent);
    if (effect)
        effect->Require<ParticleSystem>().color = color;
    return effect;
}

void Explode(VfxTag tag, Object& root, Vec3 position, float worldScale, float bodyScale)
{
    const Ref<Object> fireball = Spawn(tag, position, RandomRotation(), worldScale, root);
    const auto body =
        PrefabAtlas::SpawnWithParent<BaseBullet>(fireball, BulletsTag::EnemyExplosionAura1radius, position);
    if (!body)
        return;
    body->currentInitScale = Vec3(fireball ? bodyScale : bodyScale * worldScale);
    body->Owner().SetLocalScale(body->currentInitScale);
}

} // namespace outgrow::BattleEffects
