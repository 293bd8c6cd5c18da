#pragma once

#include "core/PoolTags.h"

namespace outgrow {

/// A soul on its way to the ship.
class EchoingSoul : public Behaviour {
    COMPONENT(EchoingSoul, Behaviour)

    // TODO(cast): a stand-in, with only what the enemies need.
    enum class CUT { None, Kidnap, Liberation };
    CUT cut = CUT::None;
    int id = 0;
    int digit = 0;
    Ref<Object> targetT;
    void Update() override { Owner().SetActive(false); }
};

} // namespace outgrow
