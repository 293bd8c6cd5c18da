#pragma once

#include "core/Engine.h"
#include "economy/ShopItem.h"

/// The models that turn in the dialog while an ally is being bought.
namespace outgrow::ItemDisplay {

/// Allies are shown as models, and all other items as pictures.
bool IsAlly(ShopItem item);
/// A new object above the interface, which the caller destroys. It stays empty for an ally that has no model.
Object& GenerateDisplayingObj(ShopItem item);

} // namespace outgrow::ItemDisplay
