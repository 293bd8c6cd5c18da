#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// Animates a cut-out figure: flat parts, each a named object below this one, that lie in the x-z plane.
class Puppet : public Behaviour {
    COMPONENT(Puppet, Behaviour, clips)

    void Awake() override;
    void Update() override;

    /// Starts a clip from its beginning, easing over from the present pose. One that does not loop holds its last pose.
    void CrossFade(std::string_view clipName, float seconds = 0.3f);
    /// In seconds.

private:
    /// What one part does, relative to its resting pose. Each list of keys is spread evenly over the clip and followed
    /// smoothly; in a loop the last key leads back to the first.
    struct Track {
        std::vector<Vec2> move;
        /// Degrees clockwise.
        std::vector<float> turn;
        std::vector<Vec2> scale;

        FIELDS(move, turn, scale)
    };

    struct Clip {
        std::string name;
        float length = 1;
        bool loop = false;
        std::map<std::string, Track> parts;

        FIELDS(name, length, loop, parts)
    };

    struct Pose {
        Vec2 move{0};
        float turn = 0;
        Vec2 scale{1};
    };

    struct Part {
        Ref<Object> object;
        Vec3 restPosition{0};
        Quat restRotation;
        Vec3 restScale{1};
        Pose pose;
        Pose fadingFrom;
    };

    const Clip* FindClip(std::string_view clipName) const;
    Pose PoseOf(const std::string& partName) const;

    std::vector<Clip> clips;

    std::map<std::string, Part> parts;
    const Clip* playing = nullptr;
    float elapsed = 0;
    float fadeSeconds = 0;
};

} // namespace engine
