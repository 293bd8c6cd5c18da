/*
 * Keeps the tracks behind tween handles in a pool and plays them. `Update` takes the tracks
 * without a parent through `Advance` into `Seek`, which plays the rounds passed over and then
 * shows the present one, by the driver or, for a sequence, by seeking its steps. A track that ends
 * is only marked, and returns to the pool once the whole update is over. Seeking without callbacks
 * serves rewinding and completing.
 */
#include "engine/tween/TweenTrack.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <deque>

namespace engine {
namespace {

/// A frame that skips more rounds than this plays only the last of them.
constexpr int maxRoundsPerUpdate = 64;

// A deque, because growing at its end leaves the tracks already there in place, and `inUse`,
// `spare` and the links between steps point to them.
std::deque<TweenTrack> tracks;
std::vector<TweenTrack*> spare;
std::vector<TweenTrack*> inUse; ///< Oldest first.

// The generation goes up, so that it differs from the one the track had for its last tween. Only
// the memory of the text is carried over, not its content.
void Recycle(TweenTrack& track)
{
    TweenTrack fresh;
    fresh.generation = track.generation + 1;
    fresh.idText = std::move(track.idText);
    fresh.idText.clear();
    fresh.spline = std::move(track.spline);
    track = std::move(fresh);
    spare.push_back(&track);
}

/// A fault in one callback must not stop the other tweens.
void Guarded(auto& function, auto... arguments)
{
    try {
        function(arguments...);
    } catch (const std::exception& error) {
        Log::Fault("in a tween: {}", error.what());
    }
}

/// Leaves out the tracks that `visit` itself starts.
template <class Visit>
void ForEachTrack(Visit visit)
{
    // Indices, not iterators, since a tween started by `visit` may make `inUse` reallocate.
    for (size_t i = 0, count = inUse.size(); i < count; ++i)
        visit(*inUse[i]);
}

} // namespace

TweenTrack& TweenTrack::Start(Ref<Referent> target, float seconds)
{
    if (spare.empty())
        spare.push_back(&tracks.emplace_back());
    TweenTrack& track = *inUse.emplace_back(spare.back());
    spare.pop_back();
    track.target = track.owner = target;
    track.seconds = seconds > 0 ? seconds : 0;
    return track;
}

// The first update goes through even if no time has passed, so that the starting value is read;
// after that a paused clock changes nothing.
void TweenTrack::Advance(float deltaSeconds)
{
    if (!IsAlive())
        End();
    else if (deltaSeconds > 0 || !hasStarted)
        Seek(elapsed + deltaSeconds, true);
}

void TweenTrack::Complete()
{
    if (!IsPlaying())
        return;
    // An endless tween in its third round has `round` 2, so it is given 3 rounds and ends with the
    // present one.
    if (rounds == endless)
        rounds = round + 1;
    Seek(TotalSeconds(), false);
    const bool hasArrived = IsAlive();
    End();
    if (hasArrived && onComplete)
        Guarded(onComplete);
}

void TweenTrack::End()
{
    hasEnded = true;
    // The steps are cut loose because `Update` frees only ended tracks that have no parent.
    for (TweenTrack* step = std::exchange(firstStep, nullptr); step; step = step->nextStep) {
        step->parent = nullptr;
        step->End();
    }
}

void TweenTrack::Seek(double time, bool withCallbacks)
{
    if (!IsAlive())
        return;
    hasStarted = true;
    elapsed = time;
    const bool reachesEnd = time >= TotalSeconds();
    // With rounds of 1 second, time 2.5 of 4 gives round 2, and 0.5 seconds into it. At zero
    // length the total is zero too, so a time from 0 on reaches the end and nothing is divided by
    // zero.
    const int newRound = reachesEnd ? rounds - 1 : std::min(ToInt(time / seconds), rounds - 1);

    round = std::clamp(round, newRound - maxRoundsPerUpdate, newRound);
    while (round < newRound && IsAlive()) {
        Show(seconds, withCallbacks);
        ++round;
        // Sets the steps back to unplayed for the next round. In a yoyo that round runs back from
        // where they are.
        if (loop != Loop::Yoyo)
            RewindSteps(firstStep, -1);
    }
    Show(reachesEnd ? seconds : time - seconds * newRound, withCallbacks);
    Notify(onUpdate, withCallbacks);

    isAtEnd = reachesEnd;
    if (!reachesEnd || !withCallbacks)
        return;
    // A step is not ended here, since a looping sequence may rewind and play it again; it ends
    // with its parent.
    const bool hasArrived = IsAlive();
    if (!parent)
        End();
    if (hasArrived && onComplete)
        Guarded(onComplete);
}

void TweenTrack::Notify(Tween::Callback& callback, bool withCallbacks)
{
    if (callback && withCallbacks && IsAlive())
        Guarded(callback);
}

void TweenTrack::Show(double timeInRound, bool withCallbacks)
{
    if (!IsAlive())
        return;
    const bool isBackwards = loop == Loop::Yoyo && round % 2 == 1;
    if (driver) {
        const float share = seconds > 0 ? static_cast<float>(timeInRound / seconds) : 1;
        const float progress = Eased(ease, isBackwards ? 1 - share : share);
        Guarded(driver, loop == Loop::Incremental ? static_cast<float>(round) + progress : progress);
    } else if (isBackwards) {
        RewindSteps(firstStep, seconds - timeInRound);
    } else {
        PlaySteps(timeInRound, withCallbacks);
    }
}

void TweenTrack::PlaySteps(double time, bool withCallbacks)
{
    for (TweenTrack* step = firstStep; step && step->startInParent <= time && IsAlive(); step = step->nextStep) {
        // Comparing ends, not lengths, keeps rounding from holding a step just short of its end.
        const bool isOver = time >= step->startInParent + step->TotalSeconds();
        if (!step->isAtEnd)
            step->Seek(isOver ? step->TotalSeconds() : time - step->startInParent, withCallbacks);
    }
}

// The last step first, so that the earliest step on a property has the last word.
void TweenTrack::RewindSteps(TweenTrack* step, double time)
{
    if (!step)
        return;
    RewindSteps(step->nextStep, time);
    const double timeInStep = time - step->startInParent;
    if (!step->hasStarted || timeInStep > step->TotalSeconds())
        return;
    // A step from second 1 to second 3, taken back to 0.5, gets -0.5: it is shown at its start and
    // then marked as not started.
    step->Seek(std::max(timeInStep, 0.0), false);
    // Seeking moves nested steps only forwards, so they are taken back here, to the time within
    // the step's present round.
    step->RewindSteps(step->firstStep, timeInStep < 0 ? -1 : timeInStep - step->seconds * step->round);
    step->hasStarted = timeInStep >= 0;
    step->isAtEnd = false;
}

namespace Tweens {

void Update()
{
    ForEachTrack([](TweenTrack& track) {
        if (!track.parent)
            track.Advance(track.isRealTime ? Time::RealDelta() : Time::Delta());
    });
    std::erase_if(inUse, [](TweenTrack* track) {
        const bool isFree = track->hasEnded && !track->parent;
        if (isFree)
            Recycle(*track);
        return isFree;
    });
}

void Kill(TweenId id)
{
    ForEachTrack([&](TweenTrack& track) {
        if (track.HasId(id))
            track.End();
    });
}

void Complete(TweenId id)
{
    ForEachTrack([&](TweenTrack& track) {
        if (track.HasId(id) && !track.parent)
            track.Complete();
    });
}

bool IsPlaying(TweenId id)
{
    return std::ranges::any_of(inUse, [&](const TweenTrack* track) { return track->HasId(id) && track->IsPlaying(); });
}

} // namespace Tweens

} // namespace engine
