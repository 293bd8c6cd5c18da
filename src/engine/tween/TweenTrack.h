#pragma once

#include "engine/tween/Spline.h"
#include "engine/tween/Tweens.h"

#include <limits>

namespace engine {

/// The state behind a `Tween` handle. Tracks are pooled, and one that ends stays in place until the next update is
/// over, so a callback can stop or start anything.
struct TweenTrack {
    static constexpr int endless = std::numeric_limits<int>::max();

    /// Takes a track from the pool and sets it playing.
    static TweenTrack& Start(Ref<Referent> target, float seconds);

    /// Whether it has not ended, and what it works on still exists.
    bool IsAlive() const { return !hasEnded && target && owner; }
    bool IsPlaying() const { return IsAlive() && !isAtEnd; }
    double TotalSeconds() const { return seconds * rounds; }
    bool HasId(const TweenId& id) const { return idKind == id.kind && idNumber == id.number && idText == id.text; }

    void Advance(float deltaSeconds);
    void Complete();
    void End();

    /// Brings everything to the state at `time`, forwards or backwards. Callbacks run only going forwards.
    void Seek(double time, bool withCallbacks);

    // A sequence has steps in place of a driver, linked in the order in which they start.
    TweenTrack* parent = nullptr;
    TweenTrack* firstStep = nullptr;
    TweenTrack* nextStep = nullptr;
    double startInParent = 0;
    double lastThenStart = 0;

    Ref<Referent> target;
    Ref<Referent> owner;
    double seconds = 0; ///< Of one round.
    double elapsed = 0;
    int rounds = 1;
    int round = 0;
    Loop loop = Loop::Restart;
    Ease ease = Ease::Unset;
    bool isRealTime = false;
    bool hasStarted = false;
    bool isAtEnd = false;
    bool hasEnded = false;
    uint32_t generation = 0;

    Tweens::Driver driver;
    Tween::Callback onUpdate, onComplete;

    TweenId::Kind idKind = TweenId::Kind::None;
    int64_t idNumber = 0;
    std::string idText;
    Spline spline; ///< Kept here so that a path's memory is pooled with its track.

private:
    void Show(double timeInRound, bool withCallbacks);
    void PlaySteps(double time, bool withCallbacks);
    /// Takes `step` and those after it back to `time`; a negative time lies before all of them.
    void RewindSteps(TweenTrack* step, double time);
    void Notify(Tween::Callback& callback, bool withCallbacks);
};

} // namespace engine
