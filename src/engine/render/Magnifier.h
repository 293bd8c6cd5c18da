#pragma once

#include "engine/scene/Object.h"

namespace engine {

class Drawable;

/// Draws its object and what lies beneath it larger than they are, about the object's position, for the eye alone:
/// poses, colliders and everything else that reads them stay as they are. Only drawables on `layers` grow, so that
/// what merely passes through the sub-tree, such as a shot, is drawn at its true size. A magnifier further down
/// decides for its own sub-tree, whatever this one says.
class Magnifier : public Component {
    COMPONENT(Magnifier, Component, factor, layers)

    /// 1 draws things as they are. Below 1 is taken as 1: a magnifier never shrinks anything.
    float factor = 1;
    LayerMask layers;

    /// How one drawable is drawn larger: `factor` times, about `origin`.
    struct Reach {
        const Drawable* drawable;
        float factor;
        Vec3 origin;
    };
    /// What the live magnifiers that draw larger than 1 reach now, in the order of the drawables' addresses, for
    /// `Find`. Empty, and at no cost, while every magnifier is at 1.
    static const std::vector<Reach>& Gather();
    /// In what `Gather` gave.
    static const Reach* Find(const std::vector<Reach>& reaches, const Drawable& drawable);

    /// How an object on the screen is seen: `factor` times as large about `origin`.
    struct Sight {
        float factor = 1;
        Vec3 origin{0};

        /// Where a point of the object shows.
        Vec3 Of(Vec3 point) const { return origin + (point - origin) * factor; }
    };
    /// As the magnifier that decides for `object` draws it now, so that what stands in for it, such as the effect
    /// that it leaves, can show where and as large as it was seen.
    static Sight SightOf(const Object& object);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Collect(const Object& object, Vec3 origin, std::vector<Reach>& reaches) const;
};

} // namespace engine
