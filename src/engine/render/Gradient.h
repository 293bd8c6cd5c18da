#pragma once

#include "engine/content/Fields.h"

namespace engine {

/// A number or colour that runs through evenly spaced stops. Content writes a list of them, or a single one.
/// With no stops it is 1, or white.
template <class T>
struct Gradient {
    std::vector<T> stops;

    static Gradient FromNode(const Node& node)
    {
        return {node.IsList() ? ReadAs<std::vector<T>>(node) : std::vector<T>{ReadAs<T>(node)}};
    }

    T At(float fraction) const
    {
        if (stops.empty()) {
            if constexpr (std::same_as<T, Color>)
                return Color::white;
            else
                return 1;
        }
        const float place = Clamp01(fraction) * static_cast<float>(stops.size() - 1);
        const auto before = Saturate<size_t>(place);
        const size_t after = std::min(before + 1, stops.size() - 1);
        return LerpUnclamped(stops[before], stops[after], place - static_cast<float>(before));
    }
};

} // namespace engine
