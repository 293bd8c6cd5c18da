/*
 * Takes a ring effect from the prefab pool and sets it up in one of two looks, pink or red. Flash
 * and Raise both go through Show, which gives an empty reference when no effect could be had.
 * Flash then drops the result, while Raise makes the effect loop and hands it to the caller, who
 * ends it through `loop`.
 */
#include "enemies/movement/SpawnWarning.h"

#include "audio/AudioManager.h"
#include "core/ColorName.h"
#include "core/PrefabAtlas.h"

namespace outgrow::SpawnWarning {
namespace {

struct Look {
    Color color;
    float lifetime;
    /// Shares of the view's height, at scale 1.
    float minScreenSize, maxScreenSize;
};

constexpr Look ordinaryLook{ColorName::Pink, 0.5f, 0, 0.5f};
constexpr Look bossLook{Color::red, 1, 1, 3};
constexpr float particleSize = 4.92f;

/// Sets all that an earlier use may have changed.
Ref<ParticleSystem> Show(Ref<Object> parent, Vec3 position, Vec3 scale, const Look& look, float sizeLimitScale)
{
    const Quat rotation = parent ? parent->Rotation() : Euler(0, 0, 0);
    const auto effect =
        PrefabAtlas::SpawnWithParent<ParticleSystem>(parent, VfxTag::vfxUISpawnWarning, position, rotation);
    if (!effect)
        return {};
    effect->Owner().SetLocalScale(scale);
    // A reused effect may still carry the looping that Raise gave it, which would keep a Flash
    // from ending.
    effect->loop = false;
    effect->size = particleSize;
    effect->color = look.color;
    effect->lifetime = look.lifetime;
    // At a limit scale of 2, a boss ring stays between 2 and 6 view heights, an ordinary one
    // between 0 and 1.
    effect->minScreenSize = look.minScreenSize * sizeLimitScale;
    effect->maxScreenSize = look.maxScreenSize * sizeLimitScale;
    return effect;
}

} // namespace

void Flash(Vec3 position, float scale)
{
    Show(nullptr, position, Vec3(scale), ordinaryLook, 1);
}

Ref<ParticleSystem> Raise(Object& loopParent, Vec3 scale, float spawnerScale, bool isForBoss)
{
    const auto effect =
        Show(loopParent, loopParent.Position(), scale, isForBoss ? bossLook : ordinaryLook, spawnerScale);
    if (effect)
        effect->loop = true;
    // The sounds do not depend on the effect, so they play even when there is none to show.
    AudioManager::PlaySE("se_jump_short");
    if (isForBoss)
        AudioManager::PlaySE("powerup_10");
    return effect;
}

} // namespace outgrow::SpawnWarning
