#pragma once

#include <glm/glm.hpp>

#include <random>

namespace playtest {

class Playtest;

/// A player who presses at random: taps, drags, the back key, a pad's buttons and stick, and now and then sends the
/// game to the background or moves the device's clock. Every choice comes from the seed, so that a run can be played
/// again. It knows nothing of the game but what the screen shows.
class Monkey {
public:
    Monkey(Playtest& session, uint32_t seed) : session(session), random(seed) {}

    /// Plays for that many seconds of game time, or until the game quits. Gives the seconds played. Fails when the
    /// screen stays the same for a long stretch whatever is pressed.
    double Play(double seconds);

private:
    void Act();
    void TapSomething();
    void PressPad();
    void Background();
    /// What the screen offers, less its numbers, which count down on screens that wait.
    size_t ScreenSignature() const;
    void WatchForAStandstill();
    int Below(int bound) { return int(random() % uint32_t(bound)); }
    glm::vec2 AnyPoint();

    Playtest& session;
    std::mt19937 random;
    int lastWatchFrame = 0;
    size_t lastSignature = 0;
    int lastChangeFrame = 0;
};

} // namespace playtest
