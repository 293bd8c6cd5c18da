/*
 * Raises land from noise and colours it by bands. Terrain reads the command and its rows, gets a
 * level for each column from LevelAt, looks up the band that holds it and stacks voxels to a
 * height between the band's two ends. The noise depends on nothing but position and seed, so the
 * same text gives the same land again.
 */
#include "engine/render/voxel/VoxelParser.h"

#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The land that lies from one level up to the next band's.
struct Band {
    Voxel voxel;
    float level = 0;
    /// In voxels, at the band's two ends.
    float lowest = 1;
    float highest = 1;
};

/// Blends the noise at the eight cells round a point.
float SmoothNoise(glm::vec3 point, std::uint32_t seed)
{
    const glm::ivec3 corner = glm::floor(point);
    const glm::vec3 share = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
    float sum = 0;
    CellBox{glm::ivec3(0), glm::ivec3(1)}.ForEach([&](glm::ivec3 step) {
        // A step of 0 picks 1 - share and a step of 1 picks share, so the eight weights add up to
        // 1 and the sum keeps the range of CellNoise.
        const glm::vec3 weight = glm::mix(1.0f - share, share, glm::vec3(step));
        sum += CellNoise(corner + step, seed) * weight.x * weight.y * weight.z;
    });
    return sum;
}

/// Rolling land, in 0..1, with features about 1 across.
float LevelAt(glm::vec3 point, std::uint32_t seed)
{
    // Averaging draws the values towards the middle, and this spreads them again.
    constexpr float contrast = 1.7f;
    // The three weights add up to 1, which keeps the middle of the range at 0.5.
    const float level = 0.6f * SmoothNoise(point, seed) + 0.28f * SmoothNoise(point * 2.1f + 7.3f, seed) +
                        0.12f * SmoothNoise(point * 4.3f + 3.7f, seed);
    return std::clamp(0.5f + (level - 0.5f) * contrast, 0.0f, 1.0f);
}

} // namespace

float CellNoise(glm::ivec3 cell, std::uint32_t salt)
{
    std::uint32_t hash = salt;
    for (int axis = 0; axis < 3; ++axis) {
        hash = (hash ^ static_cast<std::uint32_t>(cell[axis])) * 0x9E3779B1u;
        hash ^= hash >> 15;
    }
    // The product wraps at 32 bits and its upper 16 are kept, so the result runs from 0 to just
    // below 1.
    return static_cast<float>(hash * 0x85EBCA6Bu >> 16) / 65536;
}

void VoxelParser::Terrain(VoxelStatement& statement)
{
    const glm::ivec3 centre = statement.Cell();
    const glm::ivec3 reach{statement.Integer(), 0, statement.Integer()};
    const float grain = statement.PositiveNumber();
    const auto seed = static_cast<std::uint32_t>(statement.Integer()) * 0x2545F491u;
    const bool isIsland = statement.Accept("island");
    const bool isGlobe = statement.Accept("globe");

    std::vector<Band> bands;
    for (const VoxelStatement::Row& row : statement.TakeRows()) {
        if (row.size() < 3 || row.size() > 4)
            statement.Fail("a band is a colour, a level and one or two heights");
        // With three words the last is also the third, so a single height serves both ends of the
        // band.
        bands.push_back({ColorOf(statement, row[0][0]), statement.ToNumber(row[1]), statement.ToNumber(row[2]),
                         statement.ToNumber(row.back())});
    }

    // The half keeps the outermost cells inside, as 10 / 10.5 is below 1, and avoids a division by
    // zero when a reach is 0.
    const glm::vec3 radii = glm::vec3(reach) + 0.5f;
    CellBox{-reach, reach}.ForEach([&](glm::ivec3 column) {
        glm::vec3 point = column;
        const float outward = glm::length(point / radii);
        if ((isIsland || isGlobe) && outward > 1)
            return;
        // Sampling on a dome makes the noise follow the curve. The return above keeps the root's
        // argument from going negative.
        if (isGlobe)
            point.y = radii.x * std::sqrt(1 - outward * outward);
        float level = LevelAt(point / grain, seed);
        if (isIsland)
            level = (1 - outward) * (0.3f + level);

        // This needs the rows in ascending order of level. With bands at 0, 0.4 and 0.7, level 0.5
        // finds the third here and so uses the second, a third of the way up. Below the first band
        // the column stays empty.
        const auto above = std::ranges::upper_bound(bands, level, {}, &Band::level);
        if (above == bands.begin())
            return;
        const Band& band = *std::prev(above);
        const float top = above == bands.end() ? 1 : above->level;
        const float height = Lerp(band.lowest, band.highest, InverseLerp(band.level, top, level));
        for (int y = 0; y < std::lround(height); ++y)
            Put(centre + column + glm::ivec3(0, y, 0), band.voxel);
    });
}

} // namespace engine
