#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The project's workshops, as the music line and the mementos credit them.
struct Creator {
    NAMED_MEMBER_ENUM(NAME, unknown, Shipyard, SoundLab, Toyworks, Foundry, Menagerie, DreamRoom, Observatory,
                      NightShift, Gardens, ChipShop, Garage, ListEnd);

    static const std::map<NAME, std::string> nameDic;
};

} // namespace outgrow
