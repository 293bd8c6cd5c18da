#pragma once

#include <glm/glm.hpp>

#include <cstdint>

namespace engine {

/// A seeded sequence of random draws that is the same on every device. Players trade universes as bare seeds, so what
/// it returns is a file format and must never change. Different kinds of draw after the same seed are uncorrelated.
class RandomStream {
public:
    explicit RandomStream(int32_t seed = 0) { Seed(seed); }

    void Seed(int32_t seed);

    /// In 0..1, both ends possible.
    float Value();
    /// From `min` up to but excluding `max`. An empty or reversed range gives `min`, and still counts as a draw.
    int Int(int min, int max);
    /// From `min` to `max`, both ends possible. An empty or reversed range gives `min`, and still counts as a draw.
    float Float(float min, float max);

    glm::vec3 InSphere();
    glm::vec3 OnSphere();
    glm::vec2 InCircle();

private:
    uint64_t Next(uint64_t salt);
    glm::vec2 InCircle(uint64_t salt);

    uint64_t state = 0;
};

/// The one stream that the game's rules share. Anything that is only for show keeps a stream of its own, so that it
/// cannot disturb a universe.
namespace Random {

void Seed(int32_t seed);
float Value();
int Int(int min, int max);
float Float(float min, float max);
glm::vec3 InSphere();
glm::vec3 OnSphere();
glm::vec2 InCircle();

} // namespace Random

} // namespace engine
