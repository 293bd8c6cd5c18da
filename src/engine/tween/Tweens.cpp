/*
 * Builds the ready-made tweens as drivers, functions that turn progress into a change of the
 * object. Those with a fixed goal go through `To`, which reads the start at the first update;
 * those relative to the start use `Displace`, with `Jolt` on top of it for swings between turning
 * points. `RotateBy` and `Path` keep state of their own in the driver. Nothing moves before the
 * functions return: the track waits for `Update`.
 */
#include "engine/tween/Tweens.h"

#include "engine/math/Random.h"
#include "engine/tween/TweenTrack.h"

namespace engine::Tweens {
namespace {

/// Shakes draw from a stream of their own, so that they cannot disturb the game's.
RandomStream shakeSeeds;

// Getter and setter are template arguments, so the lambdas carry only the pointer, which helps the
// driver to fit its fixed size. A raw pointer will do because the driver is only called while its
// target exists.
template <auto get, auto set, class T>
Tween OfObject(Ref<Object> object, T to, float seconds)
{
    Object* const target = object.Get();
    return To(target, [=] { return (target->*get)(); }, [=](T value) { (target->*set)(value); }, to, seconds);
}

template <auto get, auto set>
Tween OfOneAxis(Ref<Object> object, Along axis, float to, float seconds)
{
    Object* const target = object.Get();
    const int index = static_cast<int>(axis);
    // Reads the vector anew for each write, so that changes made meanwhile to the other two axes
    // are kept.
    const auto write = [=](float value) {
        Vec3 vector = (target->*get)();
        vector[index] = value;
        (target->*set)(vector);
    };
    return To(target, [=] { return (target->*get)()[index]; }, write, to, seconds);
}

constexpr auto setLocalScale = static_cast<void (Object::*)(Vec3)>(&Object::SetLocalScale);

/// Keeps the object at `offsetAt(progress)` from where it stood at the first update.
template <class OffsetAt>
Tween Displace(Ref<Object> object, float seconds, OffsetAt offsetAt)
{
    // The offset is added to the stored start, not to the present position, so rounding does not
    // add up, but a position set by others in between is overwritten.
    return Drive(object, seconds, [=, start = std::optional<Vec3>()](float progress) mutable {
        if (!start)
            start = object->Position();
        object->SetPosition(*start + offsetAt(progress));
    });
}

/// Runs from rest through `turningPoint(0)` and those after it, and back to rest, in `legs` legs of equal time.
template <class TurningPoint>
Tween Jolt(Ref<Object> object, float seconds, int legs, TurningPoint turningPoint)
{
    const auto offsetAt = [=](float progress) {
        const auto pointBefore = [&](int leg) {
            // With 4 legs the points are rest, turn 0 in full, turn 1 at 0.75, turn 2 at 0.5, and
            // rest. It takes at least 2 legs to have a turn at all.
            const float fade = 1 - static_cast<float>(leg - 1) / static_cast<float>(legs);
            return leg > 0 && leg < legs ? turningPoint(leg - 1) * fade : Vec3(0);
        };
        // Only the fraction counts, so incremental loops repeat the motion. Progress 1 becomes 0,
        // which is rest as well.
        const float position = (progress - std::floor(progress)) * static_cast<float>(legs);
        const int leg = ToInt(position);
        return Lerp(pointBefore(leg), pointBefore(leg + 1), Eased(Ease::OutQuad, position - static_cast<float>(leg)));
    };
    // Linear, as each leg has an easing of its own.
    return Displace(object, seconds, offsetAt).SetEase(Ease::Linear);
}

// The first way that is given wins. This is asked at each update, so when the object to look at is
// gone, the next way takes over.
void Face(Object& object, const Spline& spline, float progress, const PathOptions& options)
{
    if (options.lookAtObject) {
        object.LookAt(options.lookAtObject->Position());
    } else if (options.lookAtPosition) {
        object.LookAt(*options.lookAtPosition);
    } else if (options.lookAhead > 0) {
        const Vec3 heading = Normalized(spline.Heading(progress, options.lookAhead));
        if (heading != Vec3(0))
            options.isLocal ? object.SetLocalRotation(LookRotation(heading))
                            : object.SetRotation(LookRotation(heading));
    }
}

} // namespace

Tween Drive(Ref<Referent> target, float seconds, Driver driver)
{
    TweenTrack& track = TweenTrack::Start(target, seconds);
    track.driver = std::move(driver);
    return Tween(track);
}

// Without a driver, `Show` plays the steps instead.
Sequence NewSequence(Ref<Referent> owner)
{
    return Sequence(TweenTrack::Start(owner, 0));
}

Sequence After(Ref<Referent> owner, float seconds, Tween::Callback callback)
{
    return NewSequence(owner).Wait(seconds).Call(std::move(callback));
}

Tween Move(Ref<Object> object, Vec3 to, float seconds)
{
    return OfObject<&Object::Position, &Object::SetPosition>(object, to, seconds);
}

Tween MoveLocal(Ref<Object> object, Vec3 to, float seconds)
{
    return OfObject<&Object::LocalPosition, &Object::SetLocalPosition>(object, to, seconds);
}

// Progress may pass 1: at 1.5, in the second round of an incremental loop, the object stands one
// and a half offsets from its start.
Tween MoveBy(Ref<Object> object, Vec3 offset, float seconds)
{
    return Displace(object, seconds, [=](float progress) { return offset * progress; });
}

Tween Move(Ref<Object> object, Along axis, float to, float seconds)
{
    return OfOneAxis<&Object::Position, &Object::SetPosition>(object, axis, to, seconds);
}

Tween MoveLocal(Ref<Object> object, Along axis, float to, float seconds)
{
    return OfOneAxis<&Object::LocalPosition, &Object::SetLocalPosition>(object, axis, to, seconds);
}

Tween Scale(Ref<Object> object, Vec3 to, float seconds)
{
    return OfObject<&Object::LocalScale, setLocalScale>(object, to, seconds);
}

Tween Scale(Ref<Object> object, float to, float seconds)
{
    return Scale(object, Vec3(to), seconds);
}

Tween Scale(Ref<Object> object, Along axis, float to, float seconds)
{
    return OfOneAxis<&Object::LocalScale, setLocalScale>(object, axis, to, seconds);
}

// The blend is a slerp, so a goal 270 degrees away is reached by turning 90 degrees the other way.
Tween Rotate(Ref<Object> object, Quat to, float seconds)
{
    return OfObject<&Object::Rotation, &Object::SetRotation>(object, to, seconds);
}

Tween Rotate(Ref<Object> object, Vec3 toEuler, float seconds)
{
    return Rotate(object, Euler(toEuler), seconds);
}

Tween RotateLocal(Ref<Object> object, Vec3 toEuler, float seconds)
{
    return OfObject<&Object::LocalRotation, &Object::SetLocalRotation>(object, Euler(toEuler), seconds);
}

// Adding only the turn since the last update lets it combine with whatever else turns the object.
Tween RotateBy(Ref<Object> object, Vec3 euler, float seconds)
{
    return Drive(object, seconds, [=, turned = Euler(Vec3(0))](float progress) mutable {
        const Quat turn = Euler(euler * progress);
        // The conjugate takes off the turn of the last update before the new one goes on. With 720
        // degrees about one axis, going from progress 0.5 to 0.75 takes off 360 and adds 540.
        object->SetLocalRotation(object->LocalRotation() * glm::conjugate(std::exchange(turned, turn)) * turn);
    });
}

Tween Punch(Ref<Object> object, Vec3 offset, float seconds, int vibrations, float elasticity)
{
    // Two legs for each vibration. With 2 vibrations and an elasticity of 0.5 the object reaches
    // `offset`, then -0.375 of it, then 0.5 of it, then rest, the fading in `Jolt` included.
    return Jolt(object, seconds, 2 * std::max(vibrations, 1),
                [=](int turn) { return turn % 2 == 0 ? offset : offset * -elasticity; });
}

Tween Shake(Ref<Object> object, float seconds, float strength, float jerksPerSecond, float strayDegrees)
{
    const float firstHeading = shakeSeeds.Float(0, 360);
    const int seed = shakeSeeds.Int(0, 1 << 30);
    return Jolt(object, seconds, std::max(ToInt(seconds * jerksPerSecond), 2), [=](int turn) {
        // A turn is asked for again at later updates and by the legs on both sides of it, so its
        // stray is drawn from the seed and the turn alone and comes out the same.
        const float stray = RandomStream(seed ^ turn).Float(-strayDegrees, strayDegrees);
        return AngleAxis(firstHeading + stray, Axis::up) * Axis::forward * (turn % 2 == 0 ? strength : -strength);
    });
}

Tween Spiral(Ref<Object> object, float seconds, Vec3 axis, SpiralMode mode, float speed, float frequency)
{
    return Displace(object, seconds, [=, plane = LookRotation(axis)](float progress) {
        // When contracting, the share peaks at 0.5 half way and returns to 0. In 2 seconds at
        // speed 3 the radius peaks at 3, while expanding ends at 6.
        const float outwards = mode == SpiralMode::Expand ? progress : std::min(progress, 1 - progress);
        const float angle = pi * frequency * seconds * progress;
        return plane * Vec3(std::cos(angle), std::sin(angle), 0) * (speed * seconds * outwards);
    });
}

Tween Path(Ref<Object> object, std::span<const Vec3> wayPoints, float seconds, const PathOptions& options)
{
    // Takes its track directly, not through `Drive`, because the driver refers to the spline in
    // that same track.
    TweenTrack& track = TweenTrack::Start(object, seconds);
    track.spline.SetWayPoints(wayPoints);
    track.driver = [object, options, &spline = track.spline, isBuilt = false](float progress) mutable {
        // Built at the first update, since in a sequence the object may have moved between this
        // call and the path's turn.
        if (!std::exchange(isBuilt, true))
            spline.Build(options.isLocal ? object->LocalPosition() : object->Position(), options.isClosed);
        options.isLocal ? object->SetLocalPosition(spline.At(progress)) : object->SetPosition(spline.At(progress));
        Face(*object, spline, progress, options);
    };
    return Tween(track);
}

} // namespace engine::Tweens
