#include "engine/render/Overlay.h"

namespace engine {
namespace {

std::vector<Overlay*>& Overlays()
{
    // Never freed: overlays may outlive any other static.
    static auto& overlays = *new std::vector<Overlay*>;
    return overlays;
}

} // namespace

Overlay::Overlay()
{
    Overlays().push_back(this);
}

Overlay::Overlay(const Overlay&) : Overlay() {}

Overlay::~Overlay()
{
    std::erase(Overlays(), this);
}

const std::vector<Overlay*>& Overlay::All()
{
    return Overlays();
}

} // namespace engine
