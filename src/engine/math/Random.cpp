#include "engine/math/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Chosen so that the first point on the sphere lies well above the equator for seeds 0, 1 and 2: those three heights
/// size every object of the background.
constexpr uint64_t seedOffset = 0x4F757467726F7760;
constexpr uint64_t stateStep = 0x9E3779B97F4A7C15;

// One salt for each kind of draw makes the kinds independent of one another.
constexpr uint64_t valueSalt = 0xA0761D6478BD642F;
constexpr uint64_t intSalt = 0xE7037ED1A0B428DB;
constexpr uint64_t inSphereSalt = 0x8EBC6AF09C88C6E3;
constexpr uint64_t onSphereSalt = 0xD1B54A32D192ED03;
constexpr uint64_t inCircleSalt = 0x589965CC75374CC3;

/// A bijection in which every input bit flips about half of the output bits.
constexpr uint64_t Scramble(uint64_t bits)
{
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

/// The lowest `count` bits as an exact coordinate in -1..1.
float Coordinate(uint64_t bits, int count)
{
    const int32_t half = 1 << (count - 1);
    return static_cast<float>(static_cast<int32_t>(bits & ((1u << count) - 1)) - half) / static_cast<float>(half);
}

RandomStream& Shared()
{
    static RandomStream stream;
    return stream;
}

} // namespace

void RandomStream::Seed(int32_t seed)
{
    state = Scramble(static_cast<uint32_t>(seed) + seedOffset);
}

uint64_t RandomStream::Next(uint64_t salt)
{
    state += stateStep;
    return Scramble(Scramble(state) ^ salt);
}

float RandomStream::Value()
{
    constexpr float largest = (1 << 24) - 1;
    return static_cast<float>(Next(valueSalt) >> 40) / largest;
}

int RandomStream::Int(int min, int max)
{
    const uint64_t bits = Next(intSalt) >> 32;
    if (max <= min)
        return min;
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>((bits * count) >> 32));
}

float RandomStream::Float(float min, float max)
{
    const float share = Value();
    return max > min ? std::min(min + (max - min) * share, max) : min;
}

// Points come from rejection and square roots alone, since sines differ from one maths library to the next.

glm::vec3 RandomStream::InSphere()
{
    for (;;) {
        const uint64_t bits = Next(inSphereSalt);
        const glm::vec3 p(Coordinate(bits, 21), Coordinate(bits >> 21, 21), Coordinate(bits >> 42, 21));
        if (p.x * p.x + p.y * p.y + p.z * p.z < 1)
            return p;
    }
}

glm::vec3 RandomStream::OnSphere()
{
    const glm::vec2 p = InCircle(onSphereSalt);
    const float squared = p.x * p.x + p.y * p.y;
    const float spread = 2 * std::sqrt(1 - squared);
    return {p.x * spread, 1 - 2 * squared, p.y * spread};
}

glm::vec2 RandomStream::InCircle()
{
    return InCircle(inCircleSalt);
}

glm::vec2 RandomStream::InCircle(uint64_t salt)
{
    for (;;) {
        const uint64_t bits = Next(salt);
        const glm::vec2 p(Coordinate(bits, 24), Coordinate(bits >> 24, 24));
        if (p.x * p.x + p.y * p.y < 1)
            return p;
    }
}

namespace Random {

void Seed(int32_t seed)
{
    Shared().Seed(seed);
}
float Value()
{
    return Shared().Value();
}
int Int(int min, int max)
{
    return Shared().Int(min, max);
}
float Float(float min, float max)
{
    return Shared().Float(min, max);
}
glm::vec3 InSphere()
{
    return Shared().InSphere();
}
glm::vec3 OnSphere()
{
    return Shared().OnSphere();
}
glm::vec2 InCircle()
{
    return Shared().InCircle();
}

} // namespace Random

} // namespace engine
