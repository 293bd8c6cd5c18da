/*
 * Derives the view's axes, world size and clip matrix from one viewer matrix, then uses them to
 * lean poses and to cull spheres.
 */
#include "engine/render/View.h"

namespace engine {

View::View(const glm::mat4& worldToViewer, glm::vec2 min, glm::vec2 max)
{
    // GLM indexes columns, so transposing makes across, toward and up readable as `rows[0]` to
    // `rows[2]`.
    const glm::mat4 rows = glm::transpose(worldToViewer);
    const float scale = glm::length(glm::vec3(rows[0]));
    right = glm::vec3(rows[0]) / scale;
    toward = glm::normalize(glm::vec3(rows[1]));
    up = glm::normalize(glm::vec3(rows[2]));
    size = (max - min) / scale;
    sight = toward - up * lean;

    const glm::vec2 centre = (min + max) * 0.5f;
    const glm::vec2 half = (max - min) * 0.5f;
    const glm::vec4 constant(0.0f, 0.0f, 0.0f, 1.0f);
    // Maps the rectangle to -1..1; depth is negated, so nearer things get smaller values.
    worldToClip =
        glm::transpose(glm::mat4((rows[0] - constant * centre.x) / half.x, (rows[2] - constant * centre.y) / half.y,
                                 rows[1] / (-depthRange * scale), constant));
}

glm::mat4 View::Lean(const glm::mat4& pose, const glm::vec3& anchor) const
{
    glm::mat4 leant = pose;
    for (int column = 0; column < 4; ++column) {
        // Only the last column is a point; the others are directions, which no anchor shifts. A
        // point 2 towards the viewer from the anchor moves up by 1.
        const glm::vec3 offset = column == 3 ? glm::vec3(pose[3]) - anchor : glm::vec3(pose[column]);
        leant[column] += glm::vec4(up * (lean * glm::dot(offset, toward)), 0.0f);
    }
    return leant;
}

bool View::Sees(const glm::vec3& centre, float radius) const
{
    // At clip x 1.2 and width 10, the centre is 1 world unit outside. Depth is not tested.
    const glm::vec2 beyondEdge = (glm::abs(glm::vec2(ToClip(centre))) - 1.0f) * size * 0.5f;
    return beyondEdge.x < radius && beyondEdge.y < radius;
}

} // namespace engine
