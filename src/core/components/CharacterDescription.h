#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Names a character's body parts, for whoever dresses or moves it.
class CharacterDescription : public Component {
    COMPONENT(CharacterDescription, Component, rightHandT, leftHandT, headT, chestT, legsT, rightArmT, leftArmT)

    Ref<Object> rightHandT;
    Ref<Object> leftHandT;
    Ref<Object> headT;
    Ref<Object> chestT;
    Ref<Object> legsT;
    Ref<Object> rightArmT;
    Ref<Object> leftArmT;
};

} // namespace outgrow
