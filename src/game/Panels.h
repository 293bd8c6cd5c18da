#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Turns the back key into the step that fits the moment, and lets the menus' buttons open and close the panels.
class Panels : public Behaviour {
    COMPONENT(Panels, Behaviour)

    void Update() override;

    static void EnableInventoryPanel(bool isOn);
    static void EnableSettingMenuPanel(bool isOn);
    static void EnableGenerateUniverseMenuPanel(bool isOn);
    static void EnableCoinShopPanel(bool isOn);
    static void EnableShipSettingPanel(bool isOn);
    static void EnableModeSelectorPanel(bool isOn);

private:
    static void HandleBackButton();
};

} // namespace outgrow
