#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The settings screen.
class SettingMenu : public Behaviour {
    COMPONENT(SettingMenu, Behaviour)

    static inline Ref<SettingMenu> Instance;
    void Awake() override { Instance = this; }

    // TODO(services): a stand-in, with only what the game flow calls.
    void PressBackButton() {}
    void PressGuideButton() {}
    void ToggleNumberFormat() {}
};

} // namespace outgrow
