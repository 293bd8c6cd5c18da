#pragma once

#include "game/controller/ControllerState.h"

namespace outgrow {

/// The controller's fund, and the power-up levels that it buys.
class PowerUpShop : public ControllerState {
public:
    // TODO(economy): the fund's statistics and tween, the purchases and the texts. The rows' buttons are to be bound in
    // Prefabs/Menu/PowerUpRows.
    static void AddFund(double amount) { displayingFund = Fund_Univ += amount; }
    static bool BuyPowLevel(int /*addingLv*/, POW_TYPE /*pType*/, bool /*isSingleButton*/) { return false; }
    static void PowUpAll() {}
    static bool CanPurchaseAnyPowupLevel() { return true; }
    static void InitCanPurchaseAny() {}
    static bool IsEnough10LvUp(POW_TYPE /*type*/, double /*fund*/) { return false; }
    static double GetPowValue(POW_TYPE /*type*/, POW_DESC /*desc*/) { return 0; }
    static std::string GetPowUpButtonText(POW_TYPE /*type*/) { return {}; }
    static std::string GetPowUpDescText(POW_TYPE /*type*/, POW_DESC /*desc*/, const Label& /*label*/) { return {}; }
    static std::string GetArrowSignsForPowUpDescription(POW_TYPE /*type*/) { return ">"; }
};

} // namespace outgrow
