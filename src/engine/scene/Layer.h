#pragma once

#include "engine/content/Node.h"

#include <cstdint>
#include <initializer_list>

namespace engine {

/// Which cameras see an object, and what it can touch. There are up to 32, numbered as they are first named.
struct Layer {
    static constexpr int count = 32;
    /// 0 is "Default".
    int index = 0;

    static Layer Named(std::string_view name);
    static Layer FromNode(const Node& node) { return Named(node.Scalar()); }
    bool operator==(const Layer&) const = default;
};

/// A set of layers; in content, a list of names.
struct LayerMask {
    uint32_t bits = ~0u;

    static LayerMask Of(std::initializer_list<std::string_view> names);
    static LayerMask FromNode(const Node& node);
    bool Has(Layer layer) const { return bits >> layer.index & 1; }
};

} // namespace engine
