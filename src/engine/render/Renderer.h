#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace engine {

/// A drawable with a material, which it shares with others until it asks for its own.
class Renderer : public Drawable {
    COMPONENT(Renderer, Drawable, material, ownMaterial)

    /// The material that it draws with, for reading.
    const Material& CurrentMaterial() const { return ownMaterial ? *ownMaterial : *material; }
    /// For changing this renderer alone. The first call makes the copy.
    Material& OwnMaterial() { return ownMaterial ? *ownMaterial : ownMaterial.emplace(*material); }
    /// For changing every renderer that draws with the same material; for one that has its own, that is its own.
    Material& SharedMaterial() { return ownMaterial ? *ownMaterial : *material; }

    /// Drops any material of its own.
    void SetMaterial(MaterialRef shared)
    {
        material = std::move(shared);
        ownMaterial.reset();
    }

protected:
    explicit Renderer(MaterialRef initial) : material(std::move(initial)) {}

    /// The material of models that name none: lit and opaque.
    static const MaterialRef& SolidMaterial()
    {
        static const MaterialRef solid = std::make_shared<Material>();
        return solid;
    }

    /// The material of sprites and trails that name none: unlit and see-through.
    static const MaterialRef& FlatMaterial()
    {
        static const MaterialRef flat = std::make_shared<Material>(Material{.blend = Blend::Alpha, .lit = false});
        return flat;
    }

private:
    MaterialRef material;
    std::optional<Material> ownMaterial;
};

} // namespace engine
