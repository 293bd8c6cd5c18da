#pragma once

#include "audio/Creator.h"

namespace outgrow {

/// What a memento is called after, known elsewhere as `Inventory::MEMENTO_BODY`.
NAMED_ENUM(MementoKind, CANDY, CLOCK, DICE, DNA, FACE, FLOWER, FRUIT, HEART, MEAT, NUCLEUS, SPIRAL, SYSTEM, TOWER,
           TRANSITION, DRINK);

/// One shape that a memento can have.
struct MementoBody {
    ModelRef model;
    MementoKind bodyType = MementoKind::CANDY;
    Creator::NAME cNameEnum = Creator::NAME::unknown;

    FIELDS(model, bodyType, cNameEnum)
};

/// The list from which a universe draws its memento's shape. Its length and order must never change.
class MementoBodies : public Component {
    COMPONENT(MementoBodies, Component, bodyTemplate, mementoBodies)

    /// The entry that belongs to universe 0.
    static constexpr int firstUniverseBody = 15;

    Ref<Object> bodyTemplate;
    std::vector<MementoBody> mementoBodies;
};

} // namespace outgrow
