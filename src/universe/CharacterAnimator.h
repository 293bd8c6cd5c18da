#pragma once

#include "core/PoolTags.h"

namespace outgrow {

/// A voxel character in a pose.
class CharacterAnimator : public Behaviour {
    COMPONENT(CharacterAnimator, Behaviour)

    // TODO(cast): a stand-in, with only what the enemies need.
    bool isGhost = false;
    void ShowUpActor(CharactersTag /*costume*/, bool /*isPrincess*/, bool /*isHero*/) {}
};

} // namespace outgrow
