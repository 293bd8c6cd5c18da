#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The catalogue of ships.
class Ship {
public:
    // TODO(player): a stand-in, with only what the game flow calls.
    static constexpr float extraDamageRatio = 0;
    static bool HasExtraDamagePerk_Current() { return false; }
    static void ApplyCurrentLanguage() {}
};

} // namespace outgrow
