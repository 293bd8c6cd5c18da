/*
 * Poses the parts of a figure from keyed clips. Awake must come first, as it finds the named
 * objects and records their resting transforms. CrossFade then chooses the clip and freezes the
 * present pose, and each Update blends from that frozen pose to the one PoseOf samples, writing
 * the result on top of the resting transform.
 */
#include "engine/tween/Puppet.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

/// A Catmull-Rom curve through the keys, at `share` of the clip.
template <class T>
T Sample(const std::vector<T>& keys, float share, bool loops, T rest)
{
    if (keys.empty())
        return rest;
    const int count = static_cast<int>(keys.size());
    // A loop has one more stretch than an open clip, from the last key back to the first. With 4
    // keys, a share of 0.5 lands at 2 in a loop and at 1.5 otherwise.
    const float place = share * static_cast<float>(loops ? count : count - 1);
    const int index = FloorToInt(place);
    const auto key = [&](int step) {
        // Adding the count keeps the key before the first from giving a negative index; an open
        // clip repeats its end keys instead.
        return keys[loops ? (index + step + count) % count : Clamp(index + step, 0, count - 1)];
    };
    const float t = place - static_cast<float>(index);
    const T rise = key(1) - key(0);
    const T slopeOut = (key(1) - key(-1)) / 2.0f;
    const T slopeIn = (key(2) - key(0)) / 2.0f;
    return key(0) +
           t * (slopeOut + t * (3.0f * rise - 2.0f * slopeOut - slopeIn + t * (slopeOut + slopeIn - 2.0f * rise)));
}

} // namespace

REGISTER_COMPONENT(Puppet);

void Puppet::Awake()
{
    for (const Clip& clip : clips) {
        for (const auto& [name, track] : clip.parts) {
            // A part that is not found gets no entry, so Update passes over it.
            if (Object* object = Owner().Find(name))
                parts[name] = {object, object->LocalPosition(), object->LocalRotation(), object->LocalScale()};
            else
                Log::Fault("{} has no part '{}'", Owner().Path(), name);
        }
    }
}

const Puppet::Clip* Puppet::FindClip(std::string_view clipName) const
{
    const auto found = std::ranges::find(clips, clipName, &Clip::name);
    if (found != clips.end())
        return &*found;
    Log::Fault("{} has no clip '{}'", Owner().Path(), clipName);
    return nullptr;
}

void Puppet::CrossFade(std::string_view clipName, float seconds)
{
    const Clip* clip = FindClip(clipName);
    if (!clip)
        return;
    // Points into `clips`, which must therefore not be resized or reordered while a clip plays.
    playing = clip;
    elapsed = 0;
    fadeSeconds = seconds;
    // Taking the blended pose, not the old clip's, lets a fade that is interrupted halfway go on
    // without a jump.
    for (auto& [name, part] : parts)
        part.fadingFrom = part.pose;
}

Puppet::Pose Puppet::PoseOf(const std::string& partName) const
{
    Pose rest;
    const auto found = playing->parts.find(partName);
    // A part that the clip does not mention eases back to rest; the length check also guards the
    // divisions below.
    if (found == playing->parts.end() || playing->length <= 0)
        return rest;
    const Track& track = found->second;
    const bool loops = playing->loop;
    const float share = loops ? Repeat(elapsed / playing->length, 1) : Clamp01(elapsed / playing->length);
    return {Sample(track.move, share, loops, rest.move), Sample(track.turn, share, loops, rest.turn),
            Sample(track.scale, share, loops, rest.scale)};
}

void Puppet::Update()
{
    if (!playing)
        return;
    elapsed += Time::Delta();
    // With a fade of 0 seconds the weight is 1 at once, and nothing is divided by zero.
    const float weight = elapsed < fadeSeconds ? elapsed / fadeSeconds : 1;
    for (auto& [name, part] : parts) {
        const Pose& from = part.fadingFrom;
        const Pose to = PoseOf(name);
        part.pose = {Lerp(from.move, to.move, weight), Lerp(from.turn, to.turn, weight),
                     Lerp(from.scale, to.scale, weight)};
        // Offsets start from the resting transform each time, so they do not add up from frame to
        // frame. The y of a move or scale acts along z.
        part.object->SetLocalPosition(part.restPosition + Vec3(part.pose.move.x, 0, part.pose.move.y));
        part.object->SetLocalRotation(part.restRotation * Euler(0, part.pose.turn, 0));
        part.object->SetLocalScale(part.restScale * Vec3(part.pose.scale.x, 1, part.pose.scale.y));
    }
}

} // namespace engine
