#pragma once

#include "core/Engine.h"

namespace outgrow {

/// A shot of the player or of an ally.
class PlayerBullet : public Behaviour {
    COMPONENT(PlayerBullet, Behaviour)

    // TODO(player): a stand-in, with only what the dialog calls.
    void ShowUpAsMocke() {}
};

} // namespace outgrow
