#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The choice and the stocks of buster weapons.
class BusterWeaponStock {
public:
    // TODO(drops): a stand-in, with only what the weapon needs.
    enum class NAME { DefaultAuto0, Harpoon1, Stasis2, Unknown3 };
    static void AddBusterWeaponStock(NAME /*name*/, int /*count*/) {}
};

} // namespace outgrow
