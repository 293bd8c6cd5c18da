#pragma once

#include "story/MSEC.h"

namespace outgrow {

/// The full-screen cover that tells the story and gives tips.
class CoverScreen : public Behaviour {
    COMPONENT(CoverScreen, Behaviour)

    static inline Ref<CoverScreen> Instance;
    void Awake() override { Instance = this; }

    // TODO(story): a stand-in, with only what the game flow calls.
    static constexpr float maxStoryDuration = 180;

    bool IsShowing() const { return false; }
    void Show(bool /*active*/, float /*maxDuration*/, MSEC /*program*/) {}
    Routine WaitTapForADuration(float /*maxDuration*/, MSEC /*program*/) { co_return; }
    Routine TellStory() { co_return; }
};

} // namespace outgrow
