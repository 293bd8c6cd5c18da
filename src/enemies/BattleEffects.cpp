#include "enemies/BattleEffects.h"

#include "core/PrefabAtlas.h"
#include "player/BaseBullet.h"

#include <map>

namespace outgrow::BattleEffects {
namespace {

/// How many bursts of one kind may shine at full strength together. Their light adds up, so that dozens of hits on one
/// boss, or a whole wave going up at once, would otherwise whiten the picture.
constexpr float quietCrowd = 8;
/// How quickly a kind's crowd thins out after its last burst, in scaled seconds: about a burst's life.
constexpr float crowdHalfLife = 0.15f;

/// The bursts of each kind seen lately, each counting less as it fades.
struct Crowd {
    float size = 0;
    double lastSeen = 0;
};

/// The strength of a new burst of this kind: full while few are about, and falling so that their sum stays bounded.
float CrowdedStrength(VfxTag tag)
{
    static std::map<VfxTag, Crowd> crowds;
    Crowd& crowd = crowds[tag];
    const double now = Time::Now();
    const float fade = std::exp2(-static_cast<float>(std::max(now - crowd.lastSeen, 0.0)) / crowdHalfLife);
    crowd.size = crowd.size * fade + 1;
    crowd.lastSeen = now;
    return std::min(1.0f, quietCrowd / crowd.size);
}

/// Dims a burst by how crowded its kind is. A pooled effect keeps the colour of its last use, so it starts again from
/// its template's.
void ThinOut(VfxTag tag, Object& effect)
{
    ParticleSystem* system = effect.Get<ParticleSystem>();
    PrefabContainer* container = PrefabAtlas::Get(tag);
    const Object* look = container ? container->Template() : nullptr;
    const ParticleSystem* original = look ? look->Get<ParticleSystem>() : nullptr;
    if (!system || !original)
        return;
    system->color = original->color.WithAlpha(original->color.a * CrowdedStrength(tag));
}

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
    if (effect) {
        effect->SetLocalScale(parentScale > 0 ? worldScale / parentScale : 1);
        ThinOut(tag, *effect);
    }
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
