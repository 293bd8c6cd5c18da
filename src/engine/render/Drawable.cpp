#include "engine/render/Drawable.h"

#include "engine/render/DrawList.h"
#include "engine/render/Magnifier.h"

#include <algorithm>

namespace engine {
namespace {

/// In the order in which they became live, so that overlapping sprites never swap places. The dead leave gaps.
std::vector<Drawable*> live;
size_t gaps = 0;
/// A crowd fades no further than this, so that each of its members can still be seen.
constexpr float faintestCrowd = 0.12f;

} // namespace

void Drawable::DrawAll(DrawList& list, LayerMask layers, Layer crowdLayer, int crowd)
{
    const float share = CrowdShare(layers, crowdLayer, crowd);
    const auto& magnified = Magnifier::Gather();
    for (Drawable* drawable : live) {
        if (!drawable || !layers.Has(drawable->Owner().layer))
            continue;
        const bool fades = share < 1 && drawable->Owner().layer == crowdLayer;
        if (fades)
            list.Fade(share);
        DrawMagnified(list, *drawable, magnified);
        if (fades)
            list.Fade(1);
    }
}

void Drawable::DrawMagnified(DrawList& list, Drawable& drawable, const std::vector<Magnifier::Reach>& magnified)
{
    const Magnifier::Reach* reach = Magnifier::Find(magnified, drawable);
    if (!reach) {
        drawable.Draw(list);
        return;
    }
    list.Magnify(reach->factor, reach->origin);
    drawable.Draw(list);
    list.Magnify(1);
}

float Drawable::CrowdShare(LayerMask layers, Layer crowdLayer, int crowd)
{
    if (crowd <= 0 || !layers.Has(crowdLayer))
        return 1;
    const auto count = std::ranges::count_if(
        live, [&](const Drawable* drawable) { return drawable && drawable->Owner().layer == crowdLayer; });
    return count > crowd ? std::max(static_cast<float>(crowd) / static_cast<float>(count), faintestCrowd) : 1.0f;
}

void Drawable::OnEnable()
{
    // The gaps are closed before the list would grow, so that things that come and go allocate nothing.
    if (gaps > live.size() / 2 || (gaps > 0 && live.size() == live.capacity())) {
        std::erase(live, nullptr);
        gaps = 0;
        for (size_t index = 0; index < live.size(); ++index)
            live[index]->indexInLive = index;
    }
    indexInLive = live.size();
    live.push_back(this);
}

void Drawable::OnDisable()
{
    live[indexInLive] = nullptr;
    ++gaps;
}

} // namespace engine
