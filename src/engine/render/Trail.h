#pragma once

#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A ribbon along the way that its object has lately come. It is forgotten when the trail is disabled.
class Trail : public Renderer {
    COMPONENT(Trail, Renderer, time, startWidth, endWidth, color, spacing)
    static constexpr int executionOrder = 1000;

    Trail() : Renderer(FlatMaterial()) {}

    /// Seconds that the ribbon lasts.
    float time = 0.5f;
    /// At the object and at the far end, in world units whatever the object's scale.
    float startWidth = 0.2f;
    float endWidth = 0;
    /// From the object to the far end.
    Gradient<Color> color;
    /// The least distance between the ribbon's joints.
    float spacing = 0.15f;

    void Clear() { joints.clear(); }

    void OnDisable() override;
    void LateUpdate() override;
    void Draw(DrawList& list) override;

private:
    struct Joint {
        Vec3 position;
        double birth;
    };

    /// Oldest first. The last one follows the object.
    std::vector<Joint> joints;
};

} // namespace engine
