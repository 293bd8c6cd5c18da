/*
 * Reads the shape commands of a model and writes their voxels. The order in which a method reads
 * its words is the syntax of its command: the colour first, then the geometry. Box walks its cells
 * directly, while the curved shapes give Fill a reach and a test on the offset from a centre. Line
 * differs in that it draws each segment as soon as it has read the segment's end.
 */
#include "engine/render/voxel/VoxelParser.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Added to every radius, so that a whole radius gives a round outline and not one with a lone voxel at each pole.
constexpr float roundness = 0.4f;

float DistanceFromAxis(glm::vec3 point, int axis)
{
    point[axis] = 0;
    return glm::length(point);
}

} // namespace

/// Puts a voxel in each cell within reach of the centre for whose offset from it `contains` holds.
void VoxelParser::Fill(Voxel voxel, glm::vec3 centre, glm::vec3 reach, const std::function<bool(glm::vec3)>& contains)
{
    // The range is rounded outwards so that a fractional centre loses no cell: centre 0.5 with
    // reach 1.4 visits -1 to 2 on that axis.
    CellBox{glm::floor(centre - reach), glm::ceil(centre + reach)}.ForEach([&](glm::ivec3 cell) {
        if (contains(glm::vec3(cell) - centre))
            Put(cell, voxel);
    });
}

void VoxelParser::Box(VoxelStatement& statement)
{
    const Voxel voxel = ReadColor(statement);
    const glm::ivec3 from = statement.Cell();
    const glm::ivec3 to = statement.AtEnd() ? from : statement.Cell();
    // The two corners may come in either order, and a lone corner makes a box of one cell.
    CellBox{glm::min(from, to), glm::max(from, to)}.ForEach([&](glm::ivec3 cell) { Put(cell, voxel); });
}

void VoxelParser::Ball(VoxelStatement& statement)
{
    const Voxel voxel = ReadColor(statement);
    const glm::vec3 centre = statement.Point();
    glm::vec3 radii(statement.PositiveNumber());
    if (!statement.AtEnd())
        radii = {radii.x, statement.PositiveNumber(), statement.PositiveNumber()};
    // With 2 grown to 2.4, the offset (2, 1, 0), about 2.24 long, is inside as well as (2, 0, 0).
    radii += roundness;
    Fill(voxel, centre, radii, [&](glm::vec3 offset) { return glm::length(offset / radii) <= 1; });
}

void VoxelParser::Column(VoxelStatement& statement, bool tapers)
{
    const Voxel voxel = ReadColor(statement);
    const int axis = statement.Axis();
    const glm::vec3 base = statement.Point();
    const float radius = statement.Number();
    const float length = statement.Number();
    const float tipRadius = !tapers ? radius : statement.NextIsNumber() ? statement.Number() : 0;
    const bool isSquare = statement.Accept("square");

    glm::vec3 reach(std::max(radius, tipRadius) + roundness);
    // This reaches to both sides of the base; the test on `along` drops the side that the sign of
    // the length turns away from.
    reach[axis] = std::abs(length);
    Fill(voxel, base, reach, [&](glm::vec3 offset) {
        const float along = length < 0 ? -offset[axis] : offset[axis];
        const float side = std::max(std::abs(offset[(axis + 1) % 3]), std::abs(offset[(axis + 2) % 3]));
        // Five cells lie at 0 to 4 along the axis, hence the 1 taken off: from radius 4 to 0 the
        // limits are 4.4, 3.4, 2.4, 1.4 and 0.4. The maximum avoids a division by zero at length
        // 1.
        const float limit = glm::mix(radius, tipRadius, along / std::max(1.0f, reach[axis] - 1)) + roundness;
        return along >= 0 && along < reach[axis] && (isSquare ? side : DistanceFromAxis(offset, axis)) <= limit;
    });
}

void VoxelParser::Ring(VoxelStatement& statement)
{
    const Voxel voxel = ReadColor(statement);
    const int axis = statement.Axis();
    const glm::vec3 centre = statement.Point();
    const float radius = statement.PositiveNumber();
    const float tube = statement.PositiveNumber();
    glm::vec3 reach(radius + tube);
    reach[axis] = tube;
    Fill(voxel, centre, reach,
         [&](glm::vec3 offset) { return std::hypot(DistanceFromAxis(offset, axis) - radius, offset[axis]) <= tube; });
}

void VoxelParser::Line(VoxelStatement& statement)
{
    const Voxel voxel = ReadColor(statement);
    const float radius = statement.Number() + roundness;
    glm::vec3 from = statement.Point();
    do {
        const glm::vec3 to = statement.Point();
        const glm::vec3 span = glm::abs(to - from);
        // One step per cell of the longest axis leaves no gaps, and the minimum of 1 avoids a
        // division by zero when both points coincide.
        const float steps = std::ceil(std::max({span.x, span.y, span.z, 1.0f}));
        for (int step = 0; step <= static_cast<int>(steps); ++step)
            Fill(voxel, glm::round(glm::mix(from, to, static_cast<float>(step) / steps)), glm::vec3(radius),
                 [&](glm::vec3 offset) { return glm::length(offset) <= radius; });
        from = to;
    } while (!statement.AtEnd());
}

} // namespace engine
