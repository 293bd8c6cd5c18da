/*
 * Keeps the stock of each buster weapon and the current choice in the game progress, and shows the
 * choice in the main menu. Adding stock is static and does not redraw, so Update polls the
 * progress every few frames to catch up, while a toggle redraws at once.
 */
#include "battle/BusterWeaponStock.h"

#include "audio/AudioManager.h"
#include "game/GameController.h"

namespace outgrow {

REGISTER_COMPONENT(BusterWeaponStock);
REGISTER_OPERATION(BusterWeaponStock, ToggleWeapon);

namespace {

constexpr int refreshInterval = 20;
const Vec3 harpoonRotation{0, 0, -45};

} // namespace

void BusterWeaponStock::AddBusterWeaponStock(NAME kind, int n)
{
    const int index = static_cast<int>(kind);
    // Unknown3 equals kindCount and has no slot in the arrays, so it is dropped before anything is
    // written.
    if (index >= kindCount)
        return;
    GameProgress& progress = GameController::gameProgress;
    progress.currentBusterWeaponIndex = index;
    progress.busterWeaponStocks[index] = SaturatedSum(progress.busterWeaponStocks[index], n);
    GameController::SaveGameProgress();
}

void BusterWeaponStock::ToggleWeapon()
{
    AudioManager::PlaySE("randomize_10");
    GameProgress& progress = GameController::gameProgress;
    // The search starts after the current kind and wraps, with the current one tried last. From
    // kind 1 with stocks 1, 2, 0, kind 2 is empty and kind 0 is chosen. If nothing is in stock,
    // the choice stays.
    for (int step = 1; step <= kindCount; ++step) {
        const int index = (progress.currentBusterWeaponIndex + step) % kindCount;
        if (progress.busterWeaponStocks[index] > 0) {
            progress.currentBusterWeaponIndex = index;
            return SetUI();
        }
    }
}

void BusterWeaponStock::Update()
{
    if (GameController::gameState == GAME_STATE::MainMenu && Time::FrameCount() % refreshInterval == 0)
        SetUI();
}

void BusterWeaponStock::SetUI()
{
    const GameProgress& progress = GameController::gameProgress;
    const int index = progress.currentBusterWeaponIndex;
    const Stat& look = stocksStatus.at(index);
    const bool isDefault = static_cast<NAME>(index) == NAME::DefaultAuto0;

    busterWeaponNumlabel->SetText(isDefault ? "" : " x" + std::to_string(progress.busterWeaponStocks[index]));
    busterWeaponImg->Owner().SetLocalEulerAngles(isDefault ? Vec3() : harpoonRotation);
    busterWeaponImg->SetColor(isDefault ? Color::cyan : Color::white);
    busterWeaponImg->SetSprite(look.iconSprite);
    Tweens::Tint(weaponToggleButton->GetImage(), look.busterWeaponColor, GameController::FadeTime());
}

} // namespace outgrow
