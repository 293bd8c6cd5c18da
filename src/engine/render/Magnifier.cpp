/*
 * Works out which drawables are shown larger, and about which point, without touching any pose.
 * Enabled magnifiers list themselves in `live`; Gather walks down from each that is above 1, and
 * Find searches the sorted result. SightOf answers for a single object by walking up instead.
 */
#include "engine/render/Magnifier.h"

#include "engine/render/Drawable.h"

#include <algorithm>

namespace engine {

REGISTER_COMPONENT(Magnifier);

namespace {

/// Live magnifiers; there is one on many objects, and nearly all of them are at 1.
std::vector<Magnifier*> live;

} // namespace

void Magnifier::OnEnable()
{
    live.push_back(this);
}

void Magnifier::OnDisable()
{
    std::erase(live, this);
}

const std::vector<Magnifier::Reach>& Magnifier::Gather()
{
    // Reused by each call, so a result holds only until the next Gather.
    static std::vector<Reach> reaches;
    reaches.clear();
    for (const Magnifier* magnifier : live) {
        if (magnifier->factor > 1)
            magnifier->Collect(magnifier->Owner(), magnifier->Owner().Position(), reaches);
    }
    std::ranges::sort(reaches, {}, &Reach::drawable);
    return reaches;
}

const Magnifier::Reach* Magnifier::Find(const std::vector<Reach>& reaches, const Drawable& drawable)
{
    if (reaches.empty())
        return nullptr;
    const auto found = std::ranges::lower_bound(reaches, &drawable, {}, &Reach::drawable);
    return found != reaches.end() && found->drawable == &drawable ? &*found : nullptr;
}

Magnifier::Sight Magnifier::SightOf(const Object& object)
{
    for (const Object* above = &object; above; above = above->Parent()) {
        const Magnifier* magnifier = above->Get<Magnifier>();
        if (!magnifier || !magnifier->IsEnabled())
            continue;
        if (magnifier->factor > 1 && magnifier->layers.Has(object.layer))
            return {magnifier->factor, above->Position()};
        // The nearest enabled magnifier has the last word, even at 1 or when its layers leave the
        // object out.
        break;
    }
    return {};
}

void Magnifier::Collect(const Object& object, Vec3 origin, std::vector<Reach>& reaches) const
{
    // The layer is tested object by object: one that is left out adds nothing, but its children
    // are still visited.
    if (layers.Has(object.layer)) {
        for (const auto& component : object.Components()) {
            if (component->Type().IsA(Drawable::componentType))
                reaches.push_back({static_cast<const Drawable*>(component.get()), factor, origin});
        }
    }
    for (const Object* child : object.Children()) {
        const Magnifier* own = child->Get<Magnifier>();
        // An enabled magnifier below takes over its sub-tree, so the factors of nested ones never
        // multiply.
        if (child->IsActive() && !(own && own->IsEnabled()))
            Collect(*child, origin, reaches);
    }
}

} // namespace engine
