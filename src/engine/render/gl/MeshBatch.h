#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/State.h"

#include <span>

namespace engine::gl {

/// Draws many copies of a mesh with one call.
class MeshBatch {
public:
    struct Instance {
        /// The first three rows of the matrix from the mesh to the target.
        std::array<glm::vec4, 3> toClip;
        /// Each row turns a normal into the viewer's frame. The fourth column holds the outline's width in the mesh's
        /// units, how far behind the mesh it is drawn, and how much the mesh heeds the light.
        std::array<glm::vec4, 3> toViewer;
        glm::vec4 color;
        /// The colour that the whole surface is pulled towards, and how far.
        glm::vec4 wash;
        /// What glowing voxels are multiplied by, and how far they shine by themselves.
        glm::vec4 accent;
        /// The hue's turn as a cosine and a sine, how much the whole surface glows, and 1 if it is blended.
        glm::vec4 finish;
    };

    static MeshBatch& Shared();

    /// An opaque copy glows `glowShare` times as much as its own glow says.
    void SetLighting(const Lighting& lighting, float glowShare = 1.0f);

    /// With the current blending and depth rules. `uvPlacement` is the texture's scale, then its offset.
    void Draw(const Mesh& mesh, Mesh::Sides sides, std::span<const Instance> instances, const Texture* texture,
              const glm::vec4& uvPlacement);
    /// The thickened shapes in one flat colour.
    void DrawSilhouettes(const Mesh& mesh, Mesh::Sides sides, std::span<const Instance> instances,
                         const glm::vec4& color);

private:
    MeshBatch();
    void Submit(const Mesh& mesh, Mesh::Sides sides, std::span<const Instance> instances) const;

    Program plain;
    Program textured;
    Program silhouette;
    GLuint vertexArray = NewVertexArray();
    GLuint instanceBuffer = NewBuffer();
};

} // namespace engine::gl
