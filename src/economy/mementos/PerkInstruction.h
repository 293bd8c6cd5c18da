#pragma once

#include "economy/MementoModel.h"

namespace outgrow {

/// Switches the memento screen's perk lines between what each perk adds and what it means.
class PerkInstruction : public Component {
    COMPONENT(PerkInstruction, Component, perkInstructionButtonrect)

    enum class MODE { Power, Instruction };

    static inline Ref<PerkInstruction> Instance;

    Ref<Rect> perkInstructionButtonrect;
    MODE curretnDisplay = MODE::Power;

    void Awake() override { Instance = this; }

    void TogglePerkInstruction();
    /// One perk to a label, as far as both go.
    void Print(const Memento& memento, std::span<const Ref<Label>> labels) const;
};

} // namespace outgrow
