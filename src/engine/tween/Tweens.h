#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

#include <cmath>
#include <functional>
#include <optional>
#include <span>
#include <type_traits>

namespace engine {

/// How an object follows a path. It keeps its rotation unless one of the three ways to face is given.
struct PathOptions {
    bool isClosed = false;
    bool isLocal = false;
    float lookAhead = 0; ///< Faces the point this share of the path further on.
    Ref<Object> lookAtObject;
    std::optional<Vec3> lookAtPosition;
};

enum class Along { X, Y, Z };
enum class SpiralMode { Expand, ExpandThenContract };

/// Starts and finds tweens. A tween reads its starting value at its first update, runs on scaled time with
/// `Ease::OutQuad` unless told otherwise, goes on while its target is inactive and ends quietly when that is destroyed.
/// Of several tweens on one property, the newest writes last.
namespace Tweens {

Tween Move(Ref<Object> object, Vec3 to, float seconds);
Tween MoveLocal(Ref<Object> object, Vec3 to, float seconds);
Tween MoveBy(Ref<Object> object, Vec3 offset, float seconds);
/// Along one axis, leaving the others free.
Tween Move(Ref<Object> object, Along axis, float to, float seconds);
Tween MoveLocal(Ref<Object> object, Along axis, float to, float seconds);

Tween Scale(Ref<Object> object, Vec3 to, float seconds);
Tween Scale(Ref<Object> object, float to, float seconds);
Tween Scale(Ref<Object> object, Along axis, float to, float seconds);

/// The shortest way round.
Tween Rotate(Ref<Object> object, Quat to, float seconds);
Tween Rotate(Ref<Object> object, Vec3 toEuler, float seconds);
Tween RotateLocal(Ref<Object> object, Vec3 toEuler, float seconds);
/// About the object's own axes, on top of its rotation; the angles may pass 360.
Tween RotateBy(Ref<Object> object, Vec3 euler, float seconds);

/// Swings out by `offset` and back past the start by the share `elasticity` of it, weaker with each vibration.
Tween Punch(Ref<Object> object, Vec3 offset, float seconds, int vibrations, float elasticity);
/// Jerks to and fro across the stage, fading out. Each jerk strays from the last one's line by up to `strayDegrees`.
Tween Shake(Ref<Object> object, float seconds, float strength, float jerksPerSecond, float strayDegrees);
/// Circles about `axis` through its starting point, `frequency` half turns a second, moving out at `speed`.
Tween Spiral(Ref<Object> object, float seconds, Vec3 axis, SpiralMode mode, float speed, float frequency);
/// From where the object stands along a smooth curve through the points.
Tween Path(Ref<Object> object, std::span<const Vec3> wayPoints, float seconds, const PathOptions& options = {});

/// An empty sequence, which ends quietly when `owner` is destroyed.
Sequence NewSequence(Ref<Referent> owner);
/// One call after a wait.
Sequence After(Ref<Referent> owner, float seconds, Tween::Callback callback);

void Kill(TweenId id);
void Complete(TweenId id);
bool IsPlaying(TweenId id);

/// Advances every tween. The frame loop calls it.
void Update();

/// Receives a tween's progress: 0 at the start, 1 at the end, and beyond for overshoots and incremental loops.
using Driver = InPlaceFunction<void(float), 112>;

/// The tween that all others are made of. `driver` is only ever called while `target` exists.
Tween Drive(Ref<Referent> target, float seconds, Driver driver);

/// The value at a progress, exactly `to` at 1. Whole numbers are rounded.
template <class T>
T Blend(const T& from, const T& to, float progress)
{
    if (progress == 1)
        return to;
    if constexpr (std::is_integral_v<T>)
        return Saturate<T>(std::round(LerpUnclamped(static_cast<double>(from), static_cast<double>(to), progress)));
    else if constexpr (std::is_same_v<T, Quat>)
        return glm::slerp(from, to, progress);
    else
        return LerpUnclamped(from, to, progress);
}

/// Passes the values from `from` to `to` to `set`.
template <class T, class Set>
Tween Value(Ref<Referent> owner, T from, T to, float seconds, Set set)
{
    return Drive(owner, seconds, [=](float progress) mutable { set(Blend(from, to, progress)); });
}

/// Goes from whatever `get()` gives at the first update to `to`, passing each value to `set`.
template <class Get, class Set, class T>
Tween To(Ref<Referent> owner, Get get, Set set, T to, float seconds)
{
    return Drive(owner, seconds, [=, from = std::optional<T>()](float progress) mutable {
        if (!from)
            from = get();
        set(Blend(*from, to, progress));
    });
}

/// Any property of an object or component. `get` and `set` are member functions, or functions that take the target:
///
///     Tweens::Property(this, &Light::Intensity, &Light::SetIntensity, 2.0f, seconds);
template <class Target, class Get, class Set, class T>
Tween Property(Target* target, Get get, Set set, T to, float seconds)
{
    const auto read = [=] { return std::invoke(get, *target); };
    const auto write = [=](const T& value) { std::invoke(set, *target, value); };
    return To(target, read, write, to, seconds);
}

/// A variable that lives as long as `owner` does: `Tweens::Field(this, alpha, 1, seconds)`.
template <class T>
Tween Field(Ref<Referent> owner, T& field, std::type_identity_t<T> to, float seconds)
{
    return To(owner, [&field] { return field; }, [&field](const T& value) { field = value; }, to, seconds);
}

/// The first share of a rich text's characters, with the tags among them whole and closed.
std::string TypedPart(std::string_view richText, float share);

/// Types a rich text character by character, passing what shows so far to `set`.
template <class Set>
Tween Type(Ref<Referent> owner, std::string richText, float seconds, Set set)
{
    return Drive(owner, seconds,
                 [text = std::move(richText), set](float progress) mutable { set(TypedPart(text, progress)); });
}

} // namespace Tweens

} // namespace engine
