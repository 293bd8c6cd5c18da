/*
 * Runs an effect's clock and gives birth to particles as it moves on. Advance cuts each step at
 * the ends of cycles, EmitSince finds the births due in each piece, and Spawn fixes a particle's
 * random values once, so that later its age is enough to place it. BeginEmitting must come before
 * any birth, since it makes the list that each layer's particles go into. Dead particles stay in
 * those lists until a sweep, so whatever reads them has to compare ages with the clock.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/math/Random.h"
#include "engine/scene/Time.h"

namespace engine {

REGISTER_COMPONENT(ParticleSystem);

namespace {

constexpr size_t maxParticlesPerLayer = 4000;
constexpr float shortestCycle = 0.01f;
constexpr float longestPrewarm = 120;
constexpr double secondsBetweenSweeps = 0.25;
constexpr float forever = std::numeric_limits<float>::infinity();

/// Effects are only for show, and must not disturb the draws that make a universe.
RandomStream random;

} // namespace

// A layer's place in the map becomes its index, which also picks its particle list.
ParticleSystem::Layers ParticleSystem::Layers::FromNode(const Node& node)
{
    auto list = std::make_shared<std::vector<ParticleLayer>>();
    for (const Node& member : node.Map())
        list->push_back(ReadAs<ParticleLayer>(member));
    return {list};
}

void ParticleSystem::Play()
{
    Owner().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system.BeginEmitting(); });
}

void ParticleSystem::Stop()
{
    Owner().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system.isEmitting = false; });
}

void ParticleSystem::Clear()
{
    Owner().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system.DropParticles(); });
}

// Compares the clock with the latest death on record, so no particle has to be visited. An
// everlasting particle puts that death at infinity, and the system then stays alive until it is
// cleared.
bool ParticleSystem::IsAlive() const
{
    bool isAlive = false;
    Owner().ForEachInChildren<ParticleSystem>(
        [&](const ParticleSystem& system) { isAlive |= system.isEmitting || system.clock < system.lastDeath; });
    return isAlive;
}

// Checks each age because dead particles can linger between sweeps.
int ParticleSystem::ParticleCount() const
{
    ptrdiff_t count = 0;
    for (const std::vector<Particle>& list : particles)
        count += std::ranges::count_if(list, [&](const Particle& one) { return clock < one.birth + one.lifetime; });
    return static_cast<int>(count);
}

void ParticleSystem::OnEnable()
{
    Drawable::OnEnable();
    if (playOnEnable)
        BeginEmitting();
}

void ParticleSystem::OnDisable()
{
    Drawable::OnDisable();
    isEmitting = false;
    DropParticles();
}

void ParticleSystem::LateUpdate()
{
    Advance(realTime ? Time::RealDelta() : Time::Delta());
}

void ParticleSystem::Advance(float seconds)
{
    // The clock equals the cycle's start only before the first step has moved it, so the extra
    // time is added once, and the whole of it is emitted within this one step.
    if (isEmitting && isFirstCycle && clock == cycleStart && loop && prewarm)
        seconds += PrewarmSeconds();
    previousClock = clock;
    stepEnd = clock + seconds;

    while (isEmitting && clock < stepEnd) {
        const double from = clock;
        // With a duration of 1, a step from 0.9 to 1.2 emits up to 1.0, then starts a new cycle
        // for the other 0.2 if it loops. The least cycle length keeps a duration of 0 from looping
        // without progress, and the outer maximum keeps the clock from running backwards when the
        // duration is cut mid-cycle.
        const double cycleEnd = std::max(from, cycleStart + std::max(duration, shortestCycle));
        clock = std::min(stepEnd, cycleEnd);
        EmitSince(from);
        // Without a loop, emission ends early once no layer has a rate or a burst still to come.
        isEmitting = loop || (clock < cycleEnd && HasMoreToEmit());
        if (clock == cycleEnd) {
            cycleStart = cycleEnd;
            isFirstCycle = false;
        }
    }
    // Emission may have ended partway through the step, but the particles must still age by all of
    // it.
    clock = stepEnd;
    if (isEmitting)
        previousOrigin = Owner().Position();
    if (clock >= nextSweep)
        DropDeadParticles();
}

std::span<const ParticleLayer> ParticleSystem::LayerList() const
{
    return layers.list ? *layers.list : std::span<const ParticleLayer>();
}

EffectPose ParticleSystem::Pose() const
{
    const Vec3 scale = Owner().WorldScale();
    return {Owner().Position(), Owner().Rotation(), scale, scaling == Scaling::Whole ? std::abs(scale.x) : 1};
}

void ParticleSystem::BeginEmitting()
{
    if (isEmitting || !IsLive())
        return;
    isEmitting = true;
    isFirstCycle = true;
    cycleStart = clock;
    previousOrigin.reset();
    particles.resize(LayerList().size());
}

void ParticleSystem::DropParticles()
{
    for (std::vector<Particle>& list : particles)
        list.clear();
    // Also forgets an infinite death time, which would otherwise keep IsAlive true.
    lastDeath = clock;
}

void ParticleSystem::DropDeadParticles()
{
    for (std::vector<Particle>& list : particles)
        std::erase_if(list, [&](const Particle& particle) { return clock >= particle.birth + particle.lifetime; });
    nextSweep = clock + secondsBetweenSweeps;
}

// The time after which the slowest layer has its full set of particles: a delay of 2 and a longest
// lifetime of 3, doubled by the system, give 8 seconds. An everlasting layer adds only its delay.
float ParticleSystem::PrewarmSeconds() const
{
    float longest = 0;
    for (const ParticleLayer& layer : LayerList())
        longest = std::max(longest, layer.delay + layer.lifetime.max * lifetime);
    return std::min(longest, longestPrewarm);
}

bool ParticleSystem::HasMoreToEmit() const
{
    // A burst due exactly at the clock counts as still to come, because EmitSince leaves out the
    // end of its interval.
    return std::ranges::any_of(
        LayerList(), [&](const ParticleLayer& layer) { return layer.rate > 0 || cycleStart + layer.delay >= clock; });
}

void ParticleSystem::EmitSince(double from)
{
    const std::span<const ParticleLayer> list = LayerList();
    for (size_t index = 0; index < list.size(); ++index) {
        const ParticleLayer& layer = list[index];
        const double opening = cycleStart + layer.delay;
        const bool isEverlasting = layer.lifetime.max == 0;
        // Everlasting bursts come in the first cycle alone, or each loop would pile another on
        // top.
        if (from <= opening && opening < clock && (isFirstCycle || !isEverlasting)) {
            for (int born = 0; born < layer.burst; ++born)
                Spawn(index, opening, born, layer.burst);
        }
        // Births lie on a grid of the clock, so no fraction of a particle is carried from step to step.
        for (auto tick = ToInt64(std::ceil(std::max(from, opening) * layer.rate)); double(tick) < clock * layer.rate;
             ++tick)
            Spawn(index, double(tick) / layer.rate, 0, 1);
    }
}

// A full list drops the birth, and dead particles take up room in it until they are swept.
void ParticleSystem::Spawn(size_t layerIndex, double birth, int index, int count)
{
    const ParticleLayer& layer = LayerList()[layerIndex];
    const float life = layer.lifetime.max == 0 ? forever : layer.lifetime.Draw(random) * lifetime;
    // One that is dead by the end of this step would never be seen.
    if (particles[layerIndex].size() >= maxParticlesPerLayer || birth + life <= stepEnd)
        return;

    const ParticleLayer::Start start = layer.DrawStart(random, index, count);
    Particle particle{.birth = birth, .lifetime = life, .start = start.position, .drift = layer.velocity * speed};
    particle.launch = start.direction * (layer.speed.Draw(random) * speed);
    particle.size = layer.size.Draw(random) * size;
    particle.rotation = layer.rotation.Draw(random) * degToRad;
    particle.spin = layer.spin.Draw(random) * degToRad;
    particle.orbit = layer.orbit.Draw(random) * degToRad;
    particle.phase = random.Value() * 2 * pi;
    particle.color = layer.color.At(random.Value()) * layer.colorByRadius.At(start.reach) * color;
    if (layer.world) {
        EffectPose& pose = particle.birthPose = Pose();
        // In a step from 2.0 to 2.5, a birth at 2.1 lies a fifth of the way from the last origin
        // to the present one. On the first step there is no last origin, so all start at the
        // present one.
        const auto progress = static_cast<float>((birth - previousClock) / (stepEnd - previousClock));
        pose.origin = Lerp(previousOrigin.value_or(pose.origin), pose.origin, progress);
    }
    particles[layerIndex].push_back(particle);
    lastDeath = std::max(lastDeath, birth + life);
}

} // namespace engine
