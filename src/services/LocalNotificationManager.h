#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Reminds the player of the daily runs.
class LocalNotificationManager : public Behaviour {
    COMPONENT(LocalNotificationManager, Behaviour)

    static inline Ref<LocalNotificationManager> Instance;
    void Awake() override { Instance = this; }

    // TODO(services): a stand-in, with only what the economy and the dialog call.
    void AskForPermission() {}
};

} // namespace outgrow
