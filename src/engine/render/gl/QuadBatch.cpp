/*
 * Quads pile up in one vertex list for as long as their style stays the same, and go to the driver
 * in one indexed draw when the style changes or a caller flushes. The style picks one of three
 * programs built from the same two sources, and sets the blending and depth test. The vertex
 * array, both buffers and the list serve run after run, and the index buffer grows only when a run
 * outgrows it.
 */
#include "engine/render/gl/QuadBatch.h"

#include <glm/gtc/constants.hpp>

#include <bit>
#include <cmath>

namespace engine::gl {
namespace {

constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform bool isBottomUp;
out vec2 pictureUv;
out vec4 tint;

void main()
{
    gl_Position = vec4(position, 1.0);
    pictureUv = vec2(uv.x, isBottomUp ? 1.0 - uv.y : uv.y);
    tint = color;
})";

// Colours are premultiplied by alpha, so no channel may exceed it. Turning the hue can push a
// channel below zero or above alpha, and the clamp brings it back before the tint.
constexpr std::string_view fragmentShader = R"(
uniform sampler2D picture;
uniform mat3 pictureHue;
in vec2 pictureUv;
in vec4 tint;
out vec4 result;

void main()
{
#ifdef TEXTURED
    vec4 texel = texture(picture, pictureUv);
#ifdef TURNED
    texel.rgb = pictureHue * texel.rgb;
#endif
    texel.rgb = clamp(texel.rgb, 0.0, texel.a);
    result = texel * tint;
#else
    result = tint;
#endif
})";

// Two triangles that share the diagonal from corner 0 to corner 2, so a quad's corners must come
// in order round its edge.
constexpr GLuint quadIndices[] = {0, 1, 2, 0, 2, 3};

} // namespace

QuadBatch& QuadBatch::Shared()
{
    // Made at the first call, which needs a current context because the members create GL objects.
    static QuadBatch batch;
    return batch;
}

QuadBatch::QuadBatch()
    : plain(vertexShader, fragmentShader), textured(vertexShader, fragmentShader, "#define TEXTURED"),
      turned(vertexShader, fragmentShader, "#define TEXTURED\n#define TURNED")
{
    // The vertex array records the index buffer's binding and the attribute layout, so Flush need
    // only bind the array to have both back.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    SetAttribute(0, 3, sizeof(FlatVertex), offsetof(FlatVertex, position));
    SetAttribute(1, 2, sizeof(FlatVertex), offsetof(FlatVertex, uv));
    SetAttribute(2, 4, sizeof(FlatVertex), offsetof(FlatVertex, color));
}

void QuadBatch::Add(const Style& quadStyle, std::span<const FlatVertex> quads)
{
    // What is waiting belongs to the old style, so it must be drawn before the style is replaced.
    if (quadStyle != style) {
        Flush();
        style = quadStyle;
    }
    vertices.insert(vertices.end(), quads.begin(), quads.end());
}

void QuadBatch::Flush()
{
    if (vertices.empty())
        return;

    if (style.texture) {
        // Most pictures keep their hues, and their pixels are spared the turn.
        const Program& program = style.pictureHue == 0.0f ? textured : turned;
        // Uniforms go to the program in use, so this comes before they are set.
        program.Use();
        style.texture->Bind();
        glUniform1i(program.Uniform("isBottomUp"), style.texture->IsBottomUp());
        if (style.pictureHue != 0.0f) {
            const glm::mat3 hue = HueTurn(style.pictureHue);
            glUniformMatrix3fv(program.Uniform("pictureHue"), 1, GL_FALSE, &hue[0][0]);
        }
    } else {
        plain.Use();
    }
    SetBlend(style.blend, style.glow);
    SetDepth(style.depth);

    const size_t quads = vertices.size() / 4;
    // Bound before indices are reserved, since the upload goes to the index buffer that this array
    // holds.
    glBindVertexArray(vertexArray);
    ReserveIndices(quads);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    Upload(GL_ARRAY_BUFFER, vertices, GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * std::size(quadIndices)), GL_UNSIGNED_INT, nullptr);
    vertices.clear();
}

glm::mat3 QuadBatch::HueTurn(float turns)
{
    // A rotation about the grey diagonal (1, 1, 1) / sqrt(3), by Rodrigues' formula.
    const float angle = turns * 2.0f * glm::pi<float>();
    const float cosine = std::cos(angle);
    const float third = (1.0f - cosine) / 3.0f;
    const float side = std::sin(angle) / std::sqrt(3.0f);
    // A third of a turn gives cosine -0.5, third 0.5, side 0.5 and diagonal 0, which takes pure
    // red to pure green. Each row sums to 1, so greys stay as they are.
    const float diagonal = cosine + third;
    const glm::mat3 rows(diagonal, third - side, third + side, //
                         third + side, diagonal, third - side, //
                         third - side, third + side, diagonal);
    // glm fills a matrix column by column, so the rows written above have to be transposed.
    return glm::transpose(rows);
}

void QuadBatch::ReserveIndices(size_t quads)
{
    if (quads <= indexedQuads)
        return;
    // Rounding up to a power of two keeps slowly growing runs from rebuilding the indices each
    // time: 5 quads reserve 8, or 48 indices. The second quad's are 4, 5, 6, 4, 6, 7.
    indexedQuads = std::bit_ceil(quads);
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < indexedQuads; ++quad) {
        for (const GLuint corner : quadIndices)
            indices.push_back(quad * 4 + corner);
    }
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STATIC_DRAW);
}

} // namespace engine::gl
