#pragma once

#include "core/Engine.h"

namespace outgrow {

class CharacterDescription;

/// An ally's gun.
class FriendWeapons : public Behaviour {
    COMPONENT(FriendWeapons, Behaviour)

    // TODO(allies): a stand-in, with only what the economy and the dialog call.
    void SetInitLocalRotation(Quat /*rotation*/) {}
    Ref<CharacterDescription> owner;
};

} // namespace outgrow
