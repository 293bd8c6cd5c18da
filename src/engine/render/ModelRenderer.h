#pragma once

#include "engine/render/Model.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a model at its object's pose. The model's parts move as its text says, each object a little out of step
/// with the next.
class ModelRenderer : public Renderer {
    COMPONENT(ModelRenderer, Renderer, model, part, omit, animationSpeed)

    ModelRenderer() : Renderer(SolidMaterial()) {}

    ModelRef model;
    /// If set, only this part is drawn, still, with its pivot at the object's position: for a part that code moves.
    std::string part;
    /// Parts that are not drawn.
    std::vector<std::string> omit;
    /// 0 holds the parts at rest.
    float animationSpeed = 1;

    void Draw(DrawList& list) override;

private:
    /// The object about which the model leans: the outermost that is a model itself, so that what is built of several
    /// models stays in one piece.
    const Object& Anchor() const;
    void DrawAsSprite(DrawList& list) const;
    void DrawPart(DrawList& list, const Vec3& anchor) const;
};

} // namespace engine
