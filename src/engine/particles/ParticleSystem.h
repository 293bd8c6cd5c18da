#pragma once

#include "engine/particles/Particle.h"
#include "engine/particles/ParticleLayer.h"
#include "engine/render/Drawable.h"

namespace engine {

/// A whole particle effect: any number of layers, drawn in their written order, under one set of controls.
/// It emits at the end of the frame's updates, so whoever spawns it can set it up first.
class ParticleSystem : public Drawable {
    COMPONENT(ParticleSystem, Drawable, duration, loop, prewarm, playOnEnable, realTime, scaling, size, speed, lifetime,
              color, lengthScale, velocityScale, minScreenSize, maxScreenSize, layers)
    static constexpr int executionOrder = 1000;

    /// What the object's world scale acts on: everything, or only where particles are born, for an effect whose size
    /// and speed are set by code.
    NAMED_MEMBER_ENUM(Scaling, Whole, Shape);

    /// Content writes a map of named layers. All copies of a template share them.
    struct Layers {
        std::shared_ptr<const std::vector<ParticleLayer>> list;

        static Layers FromNode(const Node& node);
    };

    /// Seconds in a cycle of emission.
    float duration = 1;
    /// Switched off while playing, the present cycle is the last.
    bool loop = false;
    /// Starts a loop as if it had long been running.
    bool prewarm = false;
    bool playOnEnable = true;
    bool realTime = false;
    Scaling scaling = Scaling::Whole;

    // These multiply what each layer says, for the particles born from now on.
    float size = 1;
    float speed = 1;
    float lifetime = 1;
    Color color = Color::white;
    /// Turns the hues of the sprites' pictures by this share of the colour wheel as they are drawn, so that one
    /// picture serves in many colours. The particles' own colours are left as they are. Code sets it on a copy.
    float pictureHue = 0;

    /// Multiply the length of streaks: its fixed part, and the part that comes of speed.
    float lengthScale = 1;
    float velocityScale = 1;
    /// Limits to a particle's drawn size, as shares of the view's height.
    float minScreenSize = 0;
    float maxScreenSize = 4;
    Layers layers;

    /// Starts a new cycle, unless it is emitting already. Play, Stop and Clear reach the systems of descendants too.
    void Play();
    /// Emits no more; the particles live out their time.
    void Stop();
    void Clear();
    /// It, or a descendant's system, is emitting or has particles left.
    bool IsAlive() const;
    int ParticleCount() const;
    std::span<const ParticleLayer> LayerList() const;

    /// Moves this system alone on in time.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Draw(DrawList& list) override;

private:
    EffectPose Pose() const;
    void BeginEmitting();
    void DropParticles();
    void DropDeadParticles();
    float PrewarmSeconds() const;
    bool HasMoreToEmit() const;
    /// Emits what is due from `from` until the clock, within one cycle.
    void EmitSince(double from);
    void Spawn(size_t layerIndex, double birth, int index, int count);

    /// One list for each layer.
    std::vector<std::vector<Particle>> particles;
    bool isEmitting = false;
    bool isFirstCycle = false;
    double clock = 0;
    double cycleStart = 0;
    double lastDeath = 0;
    double nextSweep = 0;
    /// When and where the last step ended, so that a moving emitter leaves an even stream.
    double previousClock = 0;
    std::optional<Vec3> previousOrigin;
    double stepEnd = 0;
};

} // namespace engine
