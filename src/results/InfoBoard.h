#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The menu's board of challenges and clear times.
class InfoBoard : public Behaviour {
    COMPONENT(InfoBoard, Behaviour)

    static inline Ref<InfoBoard> Instance;
    void Awake() override { Instance = this; }

    // TODO(results): a stand-in, with only what the game flow calls.
    enum class MODE { None, Challenge, LeaderBoard };

    MODE mode = MODE::None;
    bool shouldRefresh = false;

    void OnPrepareBattle() {}
    void OnExitBattle() {}
    void SetInfoBoardOnPause(bool /*isBattle*/) {}
};

} // namespace outgrow
