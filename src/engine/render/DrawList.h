#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/View.h"
#include "engine/render/gl/MeshBatch.h"
#include "engine/render/gl/QuadBatch.h"
#include "engine/render/gl/Surface.h"

#include <vector>

namespace engine {

struct Material;

/// Everything that one view shows. Renderers add to it in any order; it sorts and batches.
class DrawList {
public:
    /// A corner of a quad in the world.
    struct Corner {
        glm::vec3 position;
        glm::vec2 uv;
        /// Not premultiplied.
        glm::vec4 color;
    };

    /// The one list, emptied for a view of a target. It keeps its memory from use to use.
    static DrawList& Begin(const View& view, const gl::Target& target, float opacity = 1.0f);

    /// Nothing that it draws adds to the picture's alpha, which says what glows.
    void LeaveOutGlow() { glows = false; }
    /// Draws what is added from now on at this share of the opacity that the list began with.
    void Fade(float share) { opacity = openingOpacity * share; }
    /// Draws what is added from now on `factor` times as large about `origin`, as it was added; 1 as it is.
    void Magnify(float factor, const glm::vec3& origin = {})
    {
        magnification = factor;
        magnifiedAbout = origin;
    }
    /// How much larger than it is added a thing is drawn now.
    float Magnification() const { return magnification; }

    bool IsEmpty() const { return instances.empty() && vertices.empty(); }
    /// Boxes in clip space, lowest corner and then highest, outside which nothing that has been added glows.
    std::span<const glm::vec4> Glowing() const { return glowing; }
    float PixelsPerUnit() const { return static_cast<float>(target.size.y) / view.size.y; }
    const View& CurrentView() const { return view; }

    /// `anchor` is the point that the mesh leans about.
    void AddMesh(const Mesh& mesh, const Material& material, const glm::mat4& pose, const glm::vec3& anchor, int order);

    /// Opens a run of unlit quads, which is sorted as one thing at `position`. Runs that tie go by `rank`.
    /// `pictureHue` turns the texture's hues by that share of the colour wheel.
    void BeginQuads(const Texture* texture, Blend blend, float glow, int order, const glm::vec3& position, int rank = 0,
                    float pictureHue = 0.0f);
    void AddQuad(const std::array<Corner, 4>& corners);
    /// A parallelogram that shows the whole texture, or the part that `uvPlacement` (scale, then offset) picks.
    void AddQuad(const glm::vec3& centre, const glm::vec3& toRightEdge, const glm::vec3& toTopEdge,
                 const glm::vec4& color, const glm::vec4& uvPlacement = {1.0f, 1.0f, 0.0f, 0.0f});

    /// Has `Draw` clear the target first, colour and depth, unless a ground that it lays fills the picture.
    void ClearFirst(const glm::vec4& color) { clearColor = color; }
    /// Lets `Draw` lay a ground that fills the whole target as a picture of its tops, for a list that draws all of its
    /// target, unclipped.
    void MayLayGround() { mayLayGround = true; }
    /// The target must be bound, and its depth cleared unless it is to be cleared first.
    void Draw(const Lighting& lighting);

private:
    /// What copies of a mesh must share to be drawn together.
    struct MeshStyle {
        const Mesh* mesh;
        Mesh::Sides sides;
        const Texture* texture;
        std::array<float, 4> uvPlacement;
        bool hasOutline;
        bool castsShadow;
        /// The colour of the rim round the outline; none while its alpha and colour are all 0.
        std::array<float, 4> rim;

        auto operator<=>(const MeshStyle&) const = default;
    };

    struct MeshCopy {
        MeshStyle style;
        /// Into `instances`.
        uint32_t instance;
        /// Hidden wherever it is drawn, by a cover over the whole picture.
        bool isBuried = false;
    };

    /// A rim's width in the mesh's units, and how far behind the mesh it is drawn.
    struct RimReach {
        float width = 0;
        float depth = 0;
    };

    /// A run of quads or a see-through mesh: whatever must be drawn from back to front.
    struct Layer {
        int order;
        /// Rounded, so that things at much the same height can share a draw.
        float height;
        int rank;
        gl::QuadBatch::Style style;
        std::optional<MeshCopy> mesh;
        uint32_t firstVertex = 0;
        uint32_t vertexCount = 0;
    };

    gl::MeshBatch::Instance InstanceOf(const Mesh& mesh, const Material& material, const glm::mat4& pose,
                                       const glm::vec3& anchor) const;
    RimReach RimOf(const Mesh& mesh, const Material& material, float scale) const;
    /// Marks the solids that lie wholly beneath a cover over the whole picture. Shadows still fall from them.
    void BuryHidden();
    /// On a software renderer, lays the nearest slab that fills the whole picture as a picture of its tops, by the
    /// renderer's quicker path for copies, and sets the depth to its height. The slab then counts as buried. Whether
    /// one was laid.
    bool LaySlab(const Lighting& lighting);
    void DrawRims();
    void AddLayer(const gl::QuadBatch::Style& style, int order, const glm::vec3& position, int rank = 0);
    void AddVertices(const std::array<FlatVertex, 4>& quad);
    /// Notes where the copy just added may glow, if it may.
    void NoteGlow(const Mesh& mesh, const Material& material, bool isSolid);
    glm::vec3 Magnified(const glm::vec3& point) const;
    glm::mat4 Magnified(const glm::mat4& pose) const;

    /// Calls `drawRun` with `runInstances` filled for each style in turn.
    template <class DrawRun>
    void ForEachSolidRun(bool withBuried, DrawRun drawRun);
    void DrawSolids();
    void DrawShadows();
    void DrawLayers(std::span<const Layer> run) const;

    View view{glm::mat4(1.0f), glm::vec2(0.0f), glm::vec2(1.0f)};
    gl::Target target;
    std::optional<glm::vec4> clearColor;
    bool mayLayGround = false;
    float opacity = 1.0f;
    float openingOpacity = 1.0f;
    bool glows = true;
    float magnification = 1.0f;
    glm::vec3 magnifiedAbout{0.0f};
    std::vector<gl::MeshBatch::Instance> instances;
    /// One for each of `instances`.
    std::vector<RimReach> rims;
    std::vector<gl::MeshBatch::Instance> runInstances;
    std::vector<MeshCopy> solids;
    std::vector<Layer> layers;
    std::vector<FlatVertex> vertices;
    std::vector<glm::vec4> glowing;
};

} // namespace engine
