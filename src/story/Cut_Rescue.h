#pragma once

#include "core/PoolTags.h"

namespace outgrow {

class BossContainer;

/// The princess's rescue.
class Cut_Rescue : public Behaviour {
    COMPONENT(Cut_Rescue, Behaviour)

    // TODO(cast): a stand-in, with only what the enemies need.
    enum class ACT { None, GenerateMemento = 5, VoxelPrincessExited };
    ACT act = ACT::None;
    void RecieveCage(BossContainer& /*cage*/) {}
    Routine Ienum_VfxOpenCage() { co_return; }
};

} // namespace outgrow
