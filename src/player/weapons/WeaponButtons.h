#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The buttons and gauges of the ship's manual weapons: the bomb, and either the buster weapon or the auto shot.
class WeaponButtons : public Component {
    COMPONENT(WeaponButtons, Component, missileButton, missileNumLabel, missileIcon, busterButton, busterDial,
              busterChargeGaugeImg, autoTapFireButton, autoShotGaugeImg, autoShotCnvsGrp)

    void InitializeAdditionalUI();
    /// Brings them in line with the weapon. With `isInit`, even those that seem to be.
    void DisplayAdditionalUI(bool isInit);
    void EndAdditionalUI();
    Object& BombButton() const { return missileButton->Owner(); }
    Vec3 AutoShotPosition() const { return autoTapFireButton->GetRect().WorldCenter(); }

private:
    void DisplayBombUI(bool isInit);
    void DisplayBusterWeaponUI(bool isInit);
    void DisplayAutoShotUI();

    Ref<Button> missileButton;
    Ref<Label> missileNumLabel;
    /// A model, which sits on the bomb button at its local origin.
    Ref<Object> missileIcon;
    Ref<Button> busterButton;
    /// The gauge, with its empty track.
    Ref<Object> busterDial;
    Ref<Image> busterChargeGaugeImg;
    Ref<Button> autoTapFireButton;
    Ref<Image> autoShotGaugeImg;
    Ref<CanvasGroup> autoShotCnvsGrp;
};

} // namespace outgrow
