#include "engine/render/Drawable.h"

namespace engine {
namespace {

/// In the order in which they became live, so that overlapping sprites never swap places. The dead leave gaps.
std::vector<Drawable*> live;
size_t gaps = 0;

} // namespace

void Drawable::DrawAll(DrawList& list, LayerMask layers)
{
    for (Drawable* drawable : live) {
        if (drawable && layers.Has(drawable->Owner().layer))
            drawable->Draw(list);
    }
}

void Drawable::OnEnable()
{
    if (gaps > live.size() / 2) {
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
