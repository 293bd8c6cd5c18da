#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The pulsing frame that draws the eye to a control.
class pushMeManager : public Behaviour {
    COMPONENT(pushMeManager, Behaviour)

    static inline Ref<pushMeManager> Instance;
    void Awake() override { Instance = this; }

    // TODO(story): a stand-in, with only what the game flow calls.
    void StartNotification(Ref<Object> /*target*/) {}
    Routine Notification(Ref<Object> /*target*/, bool /*isAdOnly*/) { co_return; }
};

} // namespace outgrow
