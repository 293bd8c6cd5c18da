#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Backs the game up to the player's account.
class CloudManager : public Behaviour {
    COMPONENT(CloudManager, Behaviour)

    static inline Ref<CloudManager> Instance;
    void Awake() override { Instance = this; }

    // TODO(services): a stand-in, with only what the economy and the dialog call.
    DateTime openedSavedGame_commitDate;

    void SaveToCloud() {}
    void LoadSavedGameData() {}
};

} // namespace outgrow
