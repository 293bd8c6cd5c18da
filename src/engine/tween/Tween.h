#pragma once

#include "engine/base/InPlaceFunction.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct TweenTrack;

enum class Loop {
    Restart,    ///< Each round starts again from the beginning.
    Yoyo,       ///< Every second round runs backwards.
    Incremental ///< Each round carries on from where the last one ended. Not for sequences.
};

/// A label by which tweens can be found again: a text, a number or an object. Different kinds never match.
struct TweenId {
    enum class Kind { None, Text, Number, Object };

    TweenId(const char* name) : kind(Kind::Text), text(name) {}
    TweenId(const std::string& name) : kind(Kind::Text), text(name) {}
    TweenId(std::string_view name) : kind(Kind::Text), text(name) {}
    TweenId(int value) : kind(Kind::Number), number(value) {}
    TweenId(const Referent* object) : kind(Kind::Object), number(object ? object->Id() : 0) {}
    TweenId(const Referent& object) : TweenId(&object) {}
    TweenId(const AnyRef& object) : TweenId(object.GetReferent()) {}

    Kind kind = Kind::None;
    int64_t number = 0;
    std::string_view text;
};

/// A handle to a change that plays out over time; the functions of `Tweens` start one. It runs on its own, so the
/// handle may be dropped. Once the tween has ended, and for an empty handle, every operation does nothing.
///
///     Tweens::Move(ship, dock, 1).SetEase(Ease::OutCubic).OnComplete([this] { Dock(); }).OwnedBy(this);
///     co_await Tweens::Scale(ship, 2, 0.5f);
class Tween {
public:
    using Callback = InPlaceFunction<void(), 64>;
    static constexpr int forever = -1;

    Tween() = default;
    explicit Tween(TweenTrack& track);

    Tween SetEase(Ease ease) const;
    /// Plays `count` rounds in all.
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    Tween SetId(TweenId id) const;
    /// Ignores the time scale.
    Tween OnRealTime(bool isRealTime = true) const;
    /// Ends quietly when `owner` is destroyed, as it does with its target. For callbacks that capture the owner.
    Tween OwnedBy(Ref<Referent> owner) const;

    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;

    bool IsPlaying() const;
    /// Stops where it is; no callback runs.
    void Kill() const;
    /// Jumps to the end (of the present round, if endless). Only its own `OnComplete` runs, no call inside a sequence.
    void Complete() const;

    /// A routine waits until the tween has ended, in whichever way.
    auto operator co_await() const
    {
        return Until([tween = *this] { return !tween.IsPlaying(); });
    }

protected:
    TweenTrack* Track() const;

private:
    friend class Sequence;

    template <class T>
    Tween Set(T TweenTrack::* setting, T value) const;

    TweenTrack* track = nullptr;
    uint32_t generation = 0;
};

/// Tweens, waits and calls on one time line. Give each tween its settings before adding it; it then runs on the
/// sequence's clock and reads its starting value when its turn comes. Nothing happens before the first update.
///
///     Tweens::NewSequence(this).Then(move).With(grow).Wait(1).Call([this] { Leave(); }).OnRealTime();
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// After everything so far.
    Sequence Then(Tween step) const;
    /// Together with the last step or wait that was put at the end.
    Sequence With(Tween step) const;
    Sequence At(float seconds, Tween step) const;
    Sequence Wait(float seconds) const;
    Sequence Call(Callback callback) const;
    Sequence CallAt(float seconds, Callback callback) const;

    // The settings again, so that they can stand anywhere in a chain.
    Sequence SetLoops(int count, Loop loop = Loop::Restart) const { return Tween::SetLoops(count, loop), *this; }
    Sequence SetId(TweenId id) const { return Tween::SetId(id), *this; }
    Sequence OnRealTime(bool isRealTime = true) const { return Tween::OnRealTime(isRealTime), *this; }
    Sequence OnComplete(Callback callback) const { return Tween::OnComplete(std::move(callback)), *this; }

private:
    Tween NewCall(Callback callback) const;
    void Insert(double seconds, Tween step) const;
};

} // namespace engine
