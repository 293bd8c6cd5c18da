/*
 * Draws a mesh many times in one call, with what differs between the copies read from a buffer of
 * instances. One pair of shader sources yields three programs: plain, textured and silhouette.
 * Lighting is set ahead as uniforms, which the first two keep from draw to draw. Each draw then
 * chooses its program, sets that program's own uniforms and ends in the shared submit step, which
 * refills the one instance buffer.
 */
#include "engine/render/gl/MeshBatch.h"

namespace engine::gl {
namespace {

// The ten rows of an instance take locations 5 to 14, between the mesh's own at 0 to 4 and its
// unit at 15. Moving this means renumbering the shader's layout too.
constexpr GLuint firstInstanceAttribute = 5;

// All shading is per vertex: faces are flat, and pixels are dear without a graphics card.
constexpr std::string_view vertexShader = R"(
// In whole steps of the mesh's unit, which is the same for all its vertices.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 paint;
layout(location = 3) in vec3 swell;
layout(location = 4) in vec2 uv;
layout(location = 5) in mat3x4 toClip;
layout(location = 8) in mat3x4 toViewer;
layout(location = 11) in vec4 color;
layout(location = 12) in vec4 wash;
layout(location = 13) in vec4 accent;
layout(location = 14) in vec4 finish;
layout(location = 15) in float unit;

#ifdef SILHOUETTE
void main()
{
    gl_Position = vec4(vec4(position * unit + swell * toViewer[0].w, 1.0) * toClip, 1.0);
    gl_Position.z += toViewer[1].w;
}
#else
uniform vec3 ambient;
uniform vec3 lightDirections[4];
uniform vec3 lightColors[4];
uniform vec4 uvPlacement;
uniform float glowShare;
out vec4 shade;
out vec2 pictureUv;

vec3 TurnHue(vec3 rgb, vec2 turn)
{
    float grey = dot(rgb, vec3(0.299, 0.587, 0.114));
    return max(grey + (rgb - grey) * turn.x + cross(vec3(0.57735), rgb) * turn.y, 0.0);
}

vec3 Light()
{
    vec3 facing = normalize(vec4(normal, 0.0) * toViewer);
    vec3 light = ambient;
    for (int i = 0; i < 4; ++i)
        light += lightColors[i] * max(dot(facing, lightDirections[i]), 0.0);
    return mix(vec3(1.0), light, toViewer[2].w);
}

void main()
{
    gl_Position = vec4(vec4(position * unit, 1.0) * toClip, 1.0);
    pictureUv = uv * uvPlacement.xy + uvPlacement.zw;

    float shine = paint.a * accent.a;
    vec3 light = Light();
    vec3 rgb = TurnHue(paint.rgb, finish.xy) * color.rgb * mix(light, accent.rgb, shine);
    rgb = mix(rgb, wash.rgb * (0.6 + 0.4 * light), wash.a);
    float glow = max(max(shine, finish.z), wash.a * 0.3);
    shade = finish.w > 0.5 ? vec4(rgb * color.a, color.a) : vec4(rgb, glow * glowShare);
}
#endif
)";

// A blended copy's shade arrives with its colour already multiplied by its alpha, while an opaque
// copy's alpha carries its glow. The picture multiplies all four channels, so its alpha scales the
// glow as well.
constexpr std::string_view fragmentShader = R"(
out vec4 result;

#ifdef SILHOUETTE
uniform vec4 ink;

void main() { result = ink; }
#else
uniform sampler2D picture;
in vec4 shade;
in vec2 pictureUv;

void main()
{
#ifdef TEXTURED
    result = texture(picture, pictureUv) * shade;
#else
    result = shade;
#endif
}
#endif
)";

} // namespace

MeshBatch& MeshBatch::Shared()
{
    // Built at the first call, which compiles programs and makes buffers, so a context must be
    // current by then.
    static MeshBatch batch;
    return batch;
}

MeshBatch::MeshBatch()
    : plain(vertexShader, fragmentShader), textured(vertexShader, fragmentShader, "#define TEXTURED"),
      silhouette(vertexShader, fragmentShader, "#define SILHOUETTE")
{
    glBindVertexArray(vertexArray);
    // Each attribute remembers the buffer bound when it is set, so this has to come before the
    // loop.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (GLuint row = 0; row < sizeof(Instance) / sizeof(glm::vec4); ++row) {
        // Each row becomes a column of the shader's mat3x4, which is why the shader puts the
        // vector on the left of the matrix: every component is then the product with one row.
        SetAttribute(firstInstanceAttribute + row, 4, sizeof(Instance), row * sizeof(glm::vec4));
        // A divisor of 1 moves the attribute on once for each copy instead of for each vertex.
        glVertexAttribDivisor(firstInstanceAttribute + row, 1);
    }
}

void MeshBatch::SetLighting(const Lighting& lighting, float glowShare)
{
    // Uniforms belong to a program, so both lit ones need them. The silhouette's variant declares
    // none of these.
    for (const Program* program : {&plain, &textured}) {
        program->Use();
        glUniform1f(program->Uniform("glowShare"), glowShare);
        glUniform3fv(program->Uniform("ambient"), 1, &lighting.ambient.x);
        // The shader's arrays hold four beams and it adds up all four, so a beam counts for
        // nothing only if its colour is black.
        glUniform3fv(program->Uniform("lightDirections"), Lighting::maxBeams, &lighting.directions[0].x);
        glUniform3fv(program->Uniform("lightColors"), Lighting::maxBeams, &lighting.colors[0].x);
    }
}

void MeshBatch::Draw(const Mesh& mesh, Mesh::Sides sides, std::span<const Instance> instances, const Texture* texture,
                     const glm::vec4& uvPlacement)
{
    if (texture) {
        textured.Use();
        texture->Bind();
        glUniform4fv(textured.Uniform("uvPlacement"), 1, &uvPlacement.x);
    } else {
        plain.Use();
    }
    Submit(mesh, sides, instances);
}

// Takes the same instances as the ordinary draw, but reads only the clip matrix and the fourth
// column's width and depth offset from them. A width of 0 leaves the shape unthickened.
void MeshBatch::DrawSilhouettes(const Mesh& mesh, Mesh::Sides sides, std::span<const Instance> instances,
                                const glm::vec4& color)
{
    silhouette.Use();
    glUniform4fv(silhouette.Uniform("ink"), 1, &color.x);
    Submit(mesh, sides, instances);
}

// The caller has already put its program in use and set its uniforms.
void MeshBatch::Submit(const Mesh& mesh, Mesh::Sides sides, std::span<const Instance> instances) const
{
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // Refilling the buffer leaves the attributes set in the constructor valid, since they refer to
    // the buffer object and not to its contents.
    Upload(GL_ARRAY_BUFFER, instances, GL_STREAM_DRAW);
    mesh.DrawInstances(sides, static_cast<int>(instances.size()));
}

} // namespace engine::gl
