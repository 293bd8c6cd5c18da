#pragma once

#include "core/Engine.h"

#include <unordered_map>

namespace playtest {

class Fingers;

/// How the autopilot fights. A few times a second it glances at the stage and picks a spot: under an enemy, on a
/// pick-up, and out of the way of whatever it noticed. It overlooks some shots and takes all flights to be straight,
/// so it is hit now and then.
class Flying {
public:
    explicit Flying(Fingers& fingers) : fingers(fingers) {}

    /// Call it in every frame in which the ship can be steered.
    void Update();

private:
    /// Something that hurts, flattened on to the stage.
    struct Danger {
        engine::Shape shape;
        engine::Vec3 velocity{};
    };

    /// A spot worth being at.
    struct Lure {
        engine::Vec3 position{};
        float worth = 0;
    };

    void Glance();
    void NoteDangers();
    void NoteLures();
    float Risk(engine::Vec3 spot) const;
    float Appeal(engine::Vec3 spot) const;
    engine::Vec3 BestSpot() const;
    void Steer();
    void UseWeapons();

    Fingers& fingers;
    /// Its own, so that it never disturbs the game's draws.
    engine::RandomStream chance;
    int frame = 0;

    std::vector<Danger> dangers;
    std::vector<Lure> lures;
    /// Where each danger was at the last glance. The keys are never followed.
    std::unordered_map<const engine::Collider*, engine::Vec3> lastSeen;
    bool isBossInSight = false;

    engine::Vec3 ship{}, destination{};
    /// Where the thumb is sending the ship, on its way to the destination.
    engine::Vec3 aim{};
};

} // namespace playtest
