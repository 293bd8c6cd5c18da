#pragma once

#include "core/Engine.h"

namespace outgrow {

/// What the dialog is opened for, known elsewhere as `DialogueManager::TYPE`.
NAMED_ENUM(DialogType, Ask, ViewAdForFund, CoinConversion, ViewAdForRareCoin, PlayFee, RentalFee,
           BuyInPrepareBattle = 7, ContinueFee, AddFighter);

} // namespace outgrow
