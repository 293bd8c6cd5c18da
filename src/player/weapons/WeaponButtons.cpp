/*
 * Keeps the bomb button, the buster button with its dial, and the auto shot button in line with
 * the weapon's state. DisplayAdditionalUI is called again and again, reads stock, charge and bolts
 * afresh, and starts a fade only where a button's state differs from what it should be. The
 * selected buster weapon decides whether the dial or the auto shot is shown.
 */
#include "player/weapons/WeaponButtons.h"

#include "battle/BusterWeaponStock.h"
#include "battle/DemoBattle.h"
#include "core/UtilityTool.h"
#include "game/GameController.h"
#include "game/PrepareBattle.h"
#include "player/PlayerWeapon.h"

namespace outgrow {

REGISTER_COMPONENT(WeaponButtons);

namespace {

// Shared by the tweens started here, so that EndAdditionalUI can stop them together.
constexpr auto tweenId = "weapon";
constexpr float fadeFT = 0.5f;
/// Below the screen, where the bomb icon flies in from.
const Vec3 uiMissileInitPos{4.3f, 5, -7};
/// An empty gauge.
constexpr Color cGuageStartC{0, 1, 1, 0.25f};

bool IsAutoShotSelected()
{
    return GameController::gameProgress.currentBusterWeaponIndex ==
           static_cast<int>(BusterWeaponStock::NAME::DefaultAuto0);
}

// Fades the button's image, and its label if it has one, over half a FadeTime. Callers compare
// IsInteractable first, or each refresh would start the fade again.
void EnableWeaponUI(Button& button, Ref<Label> label, bool isActive)
{
    UtilityTool::SetButton(button, isActive);
    const float seconds = fadeFT * GameController::FadeTime();
    Tweens::Fade(Ref<Graphic>(button.GetImage()), isActive ? 1 : 0, seconds).SetId(tweenId);
    if (label)
        Tweens::Fade(Ref<Graphic>(label), isActive ? 1 : 0, seconds).SetId(tweenId);
}

} // namespace

void WeaponButtons::InitializeAdditionalUI()
{
    // Hidden first, so that DisplayBombUI takes an offered bomb for a new one and lets the icon
    // fly in.
    missileIcon->SetActive(false);
    missileNumLabel->SetText("");
    DisplayAdditionalUI(true);
}

void WeaponButtons::DisplayAdditionalUI(bool isInit)
{
    if (PrepareBattle::IsPreparingBattle())
        return;
    DisplayBombUI(isInit);
    DisplayBusterWeaponUI(isInit);
    DisplayAutoShotUI();
}

void WeaponButtons::EndAdditionalUI()
{
    // Comes before the fades below, which bear the same id and would be stopped with the rest.
    Tweens::Kill(tweenId);
    if (!missileIcon || !missileButton || !busterButton)
        return;
    missileIcon->SetActive(false);
    EnableWeaponUI(*missileButton, missileNumLabel, false);
    EnableWeaponUI(*busterButton, nullptr, false);
}

void WeaponButtons::DisplayBombUI(bool isInit)
{
    const int stock = PlayerWeapon::BombStockNum();
    const bool isOffered = PlayerWeapon::BombLevel() > 0 && stock > 0;
    // With a maximum of 3, a stock of 2 reads "2" and a stock of 3 reads "max".
    if (!isOffered)
        missileNumLabel->SetText("");
    else
        missileNumLabel->SetText(stock < PlayerWeapon::MaxBombStock() ? std::to_string(stock) : "max");

    // Asked before SetActive below, which would hide that the icon was off until now. The flight
    // ends at the local origin, on the button.
    if (isOffered && !missileIcon->IsActiveSelf()) {
        missileIcon->SetPosition(uiMissileInitPos);
        Tweens::MoveLocal(missileIcon, Vec3(0), fadeFT * GameController::FadeTime()).SetId(tweenId);
    }
    missileIcon->SetActive(isOffered);
    if (isInit || missileButton->IsInteractable() != isOffered)
        EnableWeaponUI(*missileButton, missileNumLabel, isOffered);
}

void WeaponButtons::DisplayBusterWeaponUI(bool isInit)
{
    const auto charge = static_cast<float>(GameController::pWeapon->busterWeaponChargeCount);
    // A charge beyond the maximum still gives exactly 1, which the test for readiness relies on.
    const float ratio = std::min(charge / PlayerWeapon::busterWeaponChargeMax, 1.0f);
    const bool isReady = !IsAutoShotSelected() && ratio == 1;
    // The harpoon's button stays off while the auto shot is selected, however full the charge.
    if (isInit || busterButton->IsInteractable() != isReady)
        EnableWeaponUI(*busterButton, nullptr, isReady);

    busterChargeGaugeImg->SetFill(ratio);
    busterChargeGaugeImg->SetColor(Lerp(cGuageStartC, UtilityTool::uiDarkCyan, ratio));
    busterDial->SetActive(!IsAutoShotSelected());
}

void WeaponButtons::DisplayAutoShotUI()
{
    const bool isOffered =
        GameController::gameProgress.hasTapStormUnlocked && IsAutoShotSelected() && !DemoBattle::IsPlaying();
    UtilityTool::SetCanvasGroup(*autoShotCnvsGrp, isOffered);
    if (!isOffered) {
        autoShotGaugeImg->SetFill(0);
        return;
    }
    const int bolts = GameController::pWeapon->TapBoltNum();
    const float fill = static_cast<float>(bolts) / PlayerWeapon::tapBoltMaxNum;
    // The button appears one bolt short of full: with a maximum of 20, at 19. It goes again once a
    // burst has used up more than that.
    UtilityTool::SetButtonVisible(bolts >= PlayerWeapon::tapBoltMaxNum - 1, *autoTapFireButton);
    autoShotGaugeImg->SetFill(fill);
    // Runs from 0.25 when empty to 1 when full; half the bolts give 0.625.
    autoShotCnvsGrp->SetAlpha(Lerp(cGuageStartC.a, 1, fill));
}

} // namespace outgrow
