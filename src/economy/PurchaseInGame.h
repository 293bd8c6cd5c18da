#pragma once

#include "economy/RareCoin.h"

namespace outgrow {

/// The rare-coin price tag on a button. The button's owner sets the price and decides what a payment buys.
class PurchaseInGame : public Behaviour {
    COMPONENT(PurchaseInGame, Behaviour, paymentType, rareCoinPrice)

    void SetCoinPrice(int rareCoinNum) { rareCoinPrice = rareCoinNum; }
    int CurrentCoinPrice() const { return rareCoinPrice; }
    bool HasEnoughPayment() const { return RareCoin::Num(RareCoin::STAT::Current) >= rareCoinPrice; }
    /// Pays if the balance covers the price, and tells the player by a sound either way.
    bool PayPriceWithResult();
    void PayPrice() { PayPriceWithResult(); }
    std::string GetPriceText() const;

    void Awake() override { priceLabel = Owner().GetInChildren<Label>(Search::All); }
    void Update() override;

private:
    RareCoin::STAT paymentType = RareCoin::STAT::Current;
    int rareCoinPrice = 0;
    Ref<Label> priceLabel;
};

} // namespace outgrow
