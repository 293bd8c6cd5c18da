#pragma once

#include "engine/render/Camera.h"
#include "platform/headless/HeadlessSession.h"

namespace gallery {

/// An empty stage with the game's lights and glow, on which one subject at a time is posed and photographed.
class Studio {
public:
    struct Exhibit {
        /// What the label says after the name.
        std::string note;
        std::vector<engine::Snapshot> frames;
    };

    // Each takes a resource path. An exhibit without frames has nothing to show.
    Exhibit ShowModel(const std::string& path);
    Exhibit ShowPicture(const std::string& path);
    /// An effect as a strip of moments, a screen or backdrop at full size, anything else as one picture.
    Exhibit ShowTemplate(const std::string& path);

private:
    /// A square of the stage.
    struct Framing {
        engine::Vec2 centre;
        float size;
    };

    void Reset();
    void Pose(const engine::Object& source);
    /// Photographs a fresh copy of `source` at each of the moments, in seconds.
    std::vector<engine::Snapshot> Film(const engine::Object& source, std::span<const float> moments, Framing framing,
                                       glm::ivec2 pixels);
    /// None when nothing can be seen.
    std::optional<Framing> Measure(const engine::Object& source, std::span<const float> moments);
    engine::Snapshot Shoot(Framing framing, glm::ivec2 pixels);

    engine::HeadlessSession session;
    engine::Ref<engine::Camera> camera;
};

} // namespace gallery
