#pragma once

#include "game/controller/ControllerState.h"

namespace outgrow {

/// The controller's fund, and the power-up levels that it buys.
class PowerUpShop : public ControllerState {
public:
    /// A negative amount pays.
    static void AddFund(double amount);
    /// Earns it at once, while the label counts it only as coins that fly to it arrive (`ShowArrivedFund`).
    static void AddFundShownOnArrival(double amount);
    /// The label counts a coin's worth of that fund; the last coin brings what is left.
    static void ShowArrivedFund(double amount, bool isLast);
    /// The fund label stops counting and shows the fund as it is.
    static void ShowFundAtOnce();
    /// Flies fund sprites between two places in the world, coloured for their share of `quantity`.
    static void Vfx_UsingFund(double quantity, Vec3 from, Vec3 to, bool isRandomNum);

    /// Buys as many of the levels as the fund covers. False when that is none.
    static bool BuyPowLevel(int addingLv, POW_TYPE pType, bool isSingleButton);
    static void SizeUpPlayer(int addingLv) { BuyPowLevel(addingLv, POW_TYPE::Size, true); }
    static void PowerUpBullet(int addingLv) { BuyPowLevel(addingLv, POW_TYPE::BPower, true); }
    static void UpGradeWeapon(int addingLv) { BuyPowLevel(addingLv, POW_TYPE::WeaponG, true); }
    static void TimeExtend(int addingLv) { BuyPowLevel(addingLv, POW_TYPE::TimeExtend, true); }
    /// Spreads the fund over the available power-ups, a level at a time.
    static void PowUpAll();
    /// The tutorial has introduced it.
    static bool IsPowAvailable(POW_TYPE type);
    static bool CanPurchaseAnyPowupLevel();
    /// This weapon grade brings the bomb.
    static bool IsBombPurchased(int lv);

    /// For the demo battle: a zone's worth of levels, and back to none.
    static void PowToNextMetaSector();
    static void ResetLevel_Univ();

    // The rows' texts (PowerUpTexts.cpp)

    /// Metres, kilojoules or seconds; -1 for the weapon grade, which has no figure.
    static double GetDisplayingPowerValue(POW_TYPE type, int lv);
    static double GetPowValue(POW_TYPE type, POW_DESC desc);
    /// That value with its unit, sized for `label`.
    static std::string GetPowUpDescText(POW_TYPE type, POW_DESC desc, const Label& label);
    static std::string ShotPowText(double kilojoules, const Label& label);
    static std::string GetNextWeaponNameFrom(int weaponGradeLv);
    /// The bought levels, and those of the perk.
    static std::string GetPowUpButtonText(POW_TYPE type);
    /// One to five signs: more where a level is worth more than usual.
    static std::string GetArrowSignsForPowUpDescription(POW_TYPE type);
    /// When it is, also writes the price on the button.
    static bool IsEnough10LvUp(POW_TYPE type, double fund);

private:
    static void TakeBoughtLevelsIntoBattle();
    /// The label counts towards the fund, less what is still flying to it.
    static void CountFundOnLabel();

    static inline Tween fundTw;
    static inline double fundInFlight = 0;
};

} // namespace outgrow
