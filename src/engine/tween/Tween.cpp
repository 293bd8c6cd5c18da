/*
 * Lets callers set up and steer tweens through small handles, while the state lives in a
 * TweenTrack. Each call goes through Track(), which yields null once the tween has ended or its
 * track has moved to another generation, so a stale handle does nothing. Sequence builds on this:
 * its methods work out a start time, and Insert links the step into the parent's ordered list.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenTrack.h"

#include <algorithm>

namespace engine {

Tween::Tween(TweenTrack& started) : track(&started), generation(started.generation) {}

TweenTrack* Tween::Track() const
{
    // The pointer alone proves nothing, since the track may have passed to another tween; the
    // generation copied at the start tells them apart.
    return track && track->generation == generation && !track->hasEnded ? track : nullptr;
}

template <class T>
Tween Tween::Set(T TweenTrack::* setting, T value) const
{
    if (Track())
        track->*setting = std::move(value);
    return *this;
}

Tween Tween::SetEase(Ease ease) const
{
    return Set(&TweenTrack::ease, ease);
}

Tween Tween::SetLoops(int count, Loop loop) const
{
    // Counts below 1, other than `forever`, become a single round.
    return Set(&TweenTrack::rounds, count == forever ? TweenTrack::endless : std::max(count, 1))
        .Set(&TweenTrack::loop, loop);
}

Tween Tween::SetId(TweenId id) const
{
    if (Track())
        track->idText = id.text;
    return Set(&TweenTrack::idKind, id.kind).Set(&TweenTrack::idNumber, id.number);
}

Tween Tween::OnRealTime(bool isRealTime) const
{
    return Set(&TweenTrack::isRealTime, isRealTime);
}
Tween Tween::OwnedBy(Ref<Referent> owner) const
{
    return Set(&TweenTrack::owner, owner);
}
Tween Tween::OnUpdate(Callback callback) const
{
    return Set(&TweenTrack::onUpdate, std::move(callback));
}
Tween Tween::OnComplete(Callback callback) const
{
    return Set(&TweenTrack::onComplete, std::move(callback));
}

bool Tween::IsPlaying() const
{
    return Track() && track->IsPlaying();
}

void Tween::Kill() const
{
    if (Track())
        track->End();
}

void Tween::Complete() const
{
    if (Track())
        track->Complete();
}

Sequence Sequence::Then(Tween step) const
{
    // The step starts at the sequence's present end, and that time is kept for any With that
    // follows. After steps of 1 and 2 seconds side by side from 0, the next Then starts at 2.
    if (TweenTrack* const sequence = Track())
        sequence->lastThenStart = sequence->seconds;
    return With(step);
}

Sequence Sequence::With(Tween step) const
{
    if (const TweenTrack* const sequence = Track())
        Insert(sequence->lastThenStart, step);
    return *this;
}

Sequence Sequence::At(float seconds, Tween step) const
{
    Insert(seconds > 0 ? seconds : 0, step);
    return *this;
}

Sequence Sequence::Wait(float seconds) const
{
    if (TweenTrack* const sequence = Track()) {
        // Marks the start of the pause, not its end. If the sequence is 2 seconds long, after
        // Wait(1) a With starts at 2 and a Then at 3.
        sequence->lastThenStart = sequence->seconds;
        sequence->seconds += seconds > 0 ? seconds : 0;
    }
    return *this;
}

Sequence Sequence::Call(Callback callback) const
{
    return Then(NewCall(std::move(callback)));
}

Sequence Sequence::CallAt(float seconds, Callback callback) const
{
    return At(seconds, NewCall(std::move(callback)));
}

Tween Sequence::NewCall(Callback callback) const
{
    // A call is a tween of its own on the sequence's target, with the callback as its onComplete,
    // so it is ordered like any other step.
    return Track() ? Tween(TweenTrack::Start(Track()->target, 0)).OnComplete(std::move(callback)) : Tween();
}

void Sequence::Insert(double seconds, Tween step) const
{
    TweenTrack* const sequence = Track();
    TweenTrack* const added = step.Track();
    // A step belongs to one sequence at most; adding it a second time changes nothing.
    if (!sequence || !added || added->parent)
        return;

    TweenTrack** link = &sequence->firstStep;
    // Passing over equal times keeps steps that start together in the order they were added.
    // Holding the link itself, not the step, makes the front of the list no special case.
    while (*link && (*link)->startInParent <= seconds)
        link = &(*link)->nextStep;
    added->nextStep = std::exchange(*link, added);
    added->parent = sequence;
    added->startInParent = seconds;
    // The step's length is read here once, so its loops should be set before it is added.
    sequence->seconds = std::max(sequence->seconds, seconds + added->TotalSeconds());
}

} // namespace engine
