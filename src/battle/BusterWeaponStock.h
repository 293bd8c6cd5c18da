#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The main menu's choice of buster weapon, among the kinds that the player has in stock.
class BusterWeaponStock : public Behaviour {
    COMPONENT(BusterWeaponStock, Behaviour, stocksStatus, busterWeaponImg, busterWeaponNumlabel, weaponToggleButton)

    enum class NAME { DefaultAuto0, Harpoon1, Stasis2, Unknown3 };
    /// The kinds that exist, and so can be chosen.
    static constexpr int kindCount = static_cast<int>(NAME::Unknown3);

    struct Stat {
        Color busterWeaponColor;
        std::string iconSprite;
        FIELDS(busterWeaponColor, iconSprite)
    };

    /// Also chooses that kind.
    static void AddBusterWeaponStock(NAME kind, int n);
    /// Chooses the next kind that is in stock.
    void ToggleWeapon();

    void Start() override { SetUI(); }
    void Update() override;

private:
    void SetUI();

    /// By `NAME`.
    std::array<Stat, kindCount> stocksStatus;
    Ref<Image> busterWeaponImg;
    Ref<Label> busterWeaponNumlabel;
    Ref<Button> weaponToggleButton;
};

} // namespace outgrow
