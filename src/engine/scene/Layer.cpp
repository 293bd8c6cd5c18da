/*
 * Numbers layers in the order their names are first asked for, and joins them into masks.
 */
#include "engine/scene/Layer.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

Layer Layer::Named(std::string_view name)
{
    static std::vector<std::string> names{"Default"};
    const int index = static_cast<int>(std::ranges::find(names, name) - names.begin());
    // A name not found gives the size of the list, which equals `count` only when all 32 places
    // are taken; the caller then gets "Default".
    if (index == count) {
        Log::Fault("no room for the layer '{}'", name);
        return {};
    }
    if (index == std::ssize(names))
        names.emplace_back(name);
    return {index};
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names)
{
    LayerMask mask{0};
    for (const std::string_view name : names)
        mask.bits |= 1u << Layer::Named(name).index;
    return mask;
}

LayerMask LayerMask::FromNode(const Node& node)
{
    LayerMask mask{0};
    for (const Node& name : node.List())
        mask.bits |= Of({name.Scalar()}).bits;
    return mask;
}

} // namespace engine
