/*
 * Grows a power-up's price exponentially by level, capped before it is rounded up; a fund equal to
 * the price suffices.
 */
#include "economy/PowerUP.h"

#include "game/GameController.h"
#include "universe/KeptRoundings.h"

namespace outgrow {

double PowerUP::GetPriceAtLevel(int lv) const
{
    return std::ceil(
        std::min(basePrice * KeptRoundings::Pow(baseExpo, lv) * priceBoost, GameController::PRICE_UPPER_LIMIT));
}

bool PowerUP::CanBuy() const
{
    return GameController::Fund_Univ >= GetPrice();
}

} // namespace outgrow
