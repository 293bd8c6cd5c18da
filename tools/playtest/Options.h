#pragma once

#include "engine/device/Device.h"

#include <span>

namespace playtest {

/// The command line.
struct Options {
    static constexpr std::string_view usage = "playtest [--data DIR] [--clock 2027-01-04T12:00:00Z] [--size 540x960] "
                                              "[--language German] [--fixed-words FILE] SCRIPT|-";

    /// Throws when the arguments make no sense.
    static Options Parse(std::span<char* const> arguments);

    /// An empty data folder stands for a temporary one.
    engine::DeviceFacts facts;
    std::optional<engine::DateTime> clock;
    /// Given, `screen` marks the words of a label that are neither in the game's table nor in this list.
    std::filesystem::path fixedWords;
    std::string script;
};

} // namespace playtest
