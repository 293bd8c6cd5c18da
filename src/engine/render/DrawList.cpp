#include "engine/render/DrawList.h"

#include "engine/render/Material.h"
#include "engine/render/SlabPicture.h"
#include "engine/render/gl/Filters.h"

#include <glm/gtc/type_ptr.hpp>

#include <limits>

namespace engine {
namespace {

constexpr glm::vec4 outlineInk(0.02f, 0.02f, 0.06f, 0.0f);
/// An outline never takes more than this share of a mesh's radius, or small things would turn into blots.
constexpr float maxOutlineShare = 0.12f;
/// A rim never reaches farther beyond a mesh than its radius, however small the mesh is drawn.
constexpr float maxRimShare = 1.0f;
/// How much farther than its radius a leaning mesh can reach on the screen.
constexpr float leanReach = 1.0f + View::lean;

/// Shadows fall down and to the right, on whatever lies this far below the stage.
constexpr float shadowDrop = 2.0f;
constexpr glm::vec2 shadowOffset(0.22f, -0.34f);
constexpr float shadowStrength = 0.45f;

/// How much deeper than a cover a solid must lie to be left out, in the picture's depth: far more than the depth
/// buffer's step, so that the depth test would have hidden all of it.
constexpr float buriedMargin = 0.01f / View::depthRange;

/// The nearest that any point of the box from `low` to `high` comes, along the depth that `row` of a mesh's matrix
/// gives.
float NearestDepth(const glm::vec4& row, const glm::vec3& low, const glm::vec3& high)
{
    const glm::vec3 along(row);
    const glm::vec3 nearest = glm::min(along * low, along * high);
    return row.w + nearest.x + nearest.y + nearest.z;
}

/// The deepest point of a copy's cover, if its cover spans the whole picture within the depth range. Whatever lies
/// deeper is then hidden wherever it is drawn: a ray from the eye through any pixel crosses the cover's top within the
/// filled layer.
std::optional<float> DepthOfCover(const Mesh& mesh, const gl::MeshBatch::Instance& instance)
{
    const std::optional<VoxelCover>& cover = mesh.Cover();
    if (!cover)
        return std::nullopt;
    const auto& [x, y, z] = instance.toClip;
    // From the footprint, on the plane of the cover's top, to the picture.
    const glm::mat2 across(x.x, y.x, x.z, y.z);
    const glm::vec2 offset = glm::vec2(x.y, y.y) * cover->height + glm::vec2(x.w, y.w);
    constexpr float edgeOn = 1e-6f;
    if (std::abs(glm::determinant(across)) < edgeOn)
        return std::nullopt;
    const glm::mat2 back = glm::inverse(across);
    for (const glm::vec2& corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
        const glm::vec2 place = back * (corner - offset);
        if (glm::any(glm::lessThan(place, cover->low)) || glm::any(glm::greaterThan(place, cover->high)))
            return std::nullopt;
    }
    float nearest = std::numeric_limits<float>::infinity();
    float deepest = -std::numeric_limits<float>::infinity();
    for (const float across : {cover->low.x, cover->high.x}) {
        for (const float along : {cover->low.y, cover->high.y}) {
            const float depth = glm::dot(z, glm::vec4(across, cover->height, along, 1.0f));
            nearest = std::min(nearest, depth);
            deepest = std::max(deepest, depth);
        }
    }
    // Where the top is nearer than the depth range reaches, it is clipped away and hides nothing.
    constexpr float nearestDrawn = -1.0f;
    if (nearest < nearestDrawn)
        return std::nullopt;
    return deepest;
}

/// Where a slab lies in the picture, as the part of its tops that the picture shows and its depth there.
struct SlabPlacement {
    /// The part's size and then its corner, as shares of the tops.
    glm::vec4 uvPlacement;
    float depth;
};

/// How a copy's slab lies, if its tops fill the whole picture, square to its edges and at one depth.
std::optional<SlabPlacement> PlacementOf(const Mesh& mesh, const gl::MeshBatch::Instance& instance, glm::ivec2 pixels)
{
    const std::optional<VoxelCover>& cover = mesh.Cover();
    if (!mesh.Slab() || !cover)
        return std::nullopt;
    const auto& [x, y, z] = instance.toClip;
    // Across the whole slab, skew and slope must move no point by a noticeable share of a pixel or depth step.
    const glm::vec2 extent = cover->high - cover->low;
    constexpr float pixelsOff = 1.0f / 64.0f;
    constexpr float depthOff = 1e-8f;
    // The tops must face the viewer, or the undersides would show.
    if (z.y >= 0.0f || std::abs(x.z) * extent.y * float(pixels.x) > pixelsOff ||
        std::abs(y.x) * extent.x * float(pixels.y) > pixelsOff ||
        std::abs(z.x) * extent.x + std::abs(z.z) * extent.y > depthOff)
        return std::nullopt;
    const glm::vec2 low(glm::dot(x, glm::vec4(cover->low.x, cover->height, 0, 1)),
                        glm::dot(y, glm::vec4(0, cover->height, cover->low.y, 1)));
    const glm::vec2 high(glm::dot(x, glm::vec4(cover->high.x, cover->height, 0, 1)),
                         glm::dot(y, glm::vec4(0, cover->height, cover->high.y, 1)));
    const glm::vec2 span = high - low;
    if (glm::any(glm::equal(span, glm::vec2(0.0f))))
        return std::nullopt;
    // The picture's corners as shares of the tops, either way round.
    const glm::vec2 first = (glm::vec2(-1.0f) - low) / span;
    const glm::vec2 last = (glm::vec2(1.0f) - low) / span;
    if (glm::any(glm::lessThan(glm::min(first, last), glm::vec2(0.0f))) ||
        glm::any(glm::greaterThan(glm::max(first, last), glm::vec2(1.0f))))
        return std::nullopt;
    const float depth = glm::dot(z, glm::vec4(0, cover->height, 0, 1));
    if (depth < -1.0f || depth > 1.0f)
        return std::nullopt;
    // A pixel whose centre lies on an edge between two voxels takes the voxel to its right and above, as the
    // rasteriser gives it the triangle whose left or bottom edge that is: each sample is moved a little that way.
    constexpr float towardsFilled = 1.0f / 64.0f;
    const glm::vec2 size = last - first;
    return SlabPlacement{{size, first + size / glm::vec2(pixels) * towardsFilled}, depth};
}

float LargestScale(const glm::mat4& pose)
{
    return std::sqrt(std::max({glm::dot(pose[0], pose[0]), glm::dot(pose[1], pose[1]), glm::dot(pose[2], pose[2])}));
}

/// Carries normals into the world, up to a positive factor, even for a pose that is flattened or mirrored.
glm::mat3 NormalMatrix(const glm::mat3& pose)
{
    const glm::mat3 cofactors(glm::cross(pose[1], pose[2]), glm::cross(pose[2], pose[0]), glm::cross(pose[0], pose[1]));
    return glm::dot(pose[0], cofactors[0]) < 0.0f ? -cofactors : cofactors;
}

bool Leans(const Mesh& mesh, const Material& material)
{
    return material.leans && !mesh.IsRounded();
}

bool IsOutside(const std::array<FlatVertex, 4>& quad)
{
    const glm::vec2 a(quad[0].position), b(quad[1].position), c(quad[2].position), d(quad[3].position);
    const glm::vec2 low = glm::min(glm::min(a, b), glm::min(c, d));
    const glm::vec2 high = glm::max(glm::max(a, b), glm::max(c, d));
    const bool overlapsScreen = low.x < 1.0f && low.y < 1.0f && high.x > -1.0f && high.y > -1.0f;
    return !overlapsScreen;
}

} // namespace

DrawList& DrawList::Begin(const View& view, const gl::Target& target, float opacity)
{
    static DrawList list;
    list.view = view;
    list.target = target;
    list.opacity = list.openingOpacity = opacity;
    list.clearColor.reset();
    list.mayLayGround = false;
    list.glows = true;
    list.Magnify(1.0f);
    list.instances.clear();
    list.rims.clear();
    list.solids.clear();
    list.layers.clear();
    list.vertices.clear();
    list.glowing.clear();
    return list;
}

glm::vec3 DrawList::Magnified(const glm::vec3& point) const
{
    return magnification == 1.0f ? point : magnifiedAbout + (point - magnifiedAbout) * magnification;
}

glm::mat4 DrawList::Magnified(const glm::mat4& pose) const
{
    if (magnification == 1.0f)
        return pose;
    glm::mat4 larger = pose * glm::scale(glm::mat4(1.0f), glm::vec3(magnification));
    larger[3] = glm::vec4(Magnified(glm::vec3(pose[3])), 1.0f);
    return larger;
}

void DrawList::AddMesh(const Mesh& mesh, const Material& material, const glm::mat4& addedPose,
                       const glm::vec3& addedAnchor, int order)
{
    const glm::mat4 pose = Magnified(addedPose);
    const glm::vec3 anchor = Magnified(addedAnchor);
    const float scale = LargestScale(pose);
    const glm::vec3 position(pose[3]);
    if (scale == 0.0f || !view.Sees(position, (mesh.Radius() * scale + glm::distance(position, anchor)) * leanReach))
        return;

    const glm::vec3 sight = Leans(mesh, material) ? view.sight : view.toward;
    const glm::vec4 uv = material.UvPlacement();
    const MeshStyle style{&mesh,
                          mesh.SidesSeenFrom(sight * NormalMatrix(glm::mat3(pose) / scale)),
                          material.texture.get(),
                          {uv.x, uv.y, uv.z, uv.w},
                          material.outline > 0.0f,
                          material.castsShadow,
                          {material.rimColor.r, material.rimColor.g, material.rimColor.b, material.rimColor.a}};
    const MeshCopy copy{style, static_cast<uint32_t>(instances.size())};
    instances.push_back(InstanceOf(mesh, material, pose, anchor));
    rims.push_back(RimOf(mesh, material, scale));

    const bool isSolid = material.blend == Blend::Opaque && opacity >= 1.0f;
    NoteGlow(mesh, material, isSolid);
    if (isSolid) {
        solids.push_back(copy);
        return;
    }
    // Writing depth keeps the inner walls of a see-through model from showing.
    const Blend blend = material.blend == Blend::Additive ? Blend::Additive : Blend::Alpha;
    const gl::Depth depth = material.lit ? gl::Depth::TestAndWrite : order > 0 ? gl::Depth::Ignore : gl::Depth::Test;
    AddLayer({style.texture, blend, material.glow, depth}, order, position);
    layers.back().mesh = copy;
}

gl::MeshBatch::Instance DrawList::InstanceOf(const Mesh& mesh, const Material& material, const glm::mat4& pose,
                                             const glm::vec3& anchor) const
{
    const float scale = LargestScale(pose);
    const glm::mat4 toClip =
        glm::transpose(view.worldToClip * (Leans(mesh, material) ? view.Lean(pose, anchor) : pose));
    const glm::mat3 normals = NormalMatrix(glm::mat3(pose) / scale);
    const float outline = std::min(material.outline / scale, mesh.Radius() * maxOutlineShare);
    const float outlineDepth = (mesh.Radius() * 0.5f + outline * 3.0f) * scale / View::depthRange;

    const bool isOpaque = material.blend == Blend::Opaque;
    glm::vec4 color = ToVec4(material.color * material.tintColor);
    color.a = opacity * (isOpaque ? 1.0f : glm::clamp(color.a, 0.0f, 1.0f));

    return {{toClip[0], toClip[1], toClip[2]},
            {glm::vec4(view.right * normals, outline), glm::vec4(view.toward * normals, outlineDepth),
             glm::vec4(view.up * normals, material.lit ? 1.0f : 0.0f)},
            color,
            material.Wash(),
            {glm::vec3(ToVec4(material.glowTexColor)), material.glowTexStrength},
            {material.hueU, material.hueW, material.glow, isOpaque && opacity >= 1.0f ? 0.0f : 1.0f}};
}

void DrawList::NoteGlow(const Mesh& mesh, const Material& material, bool isSolid)
{
    if (!glows)
        return;
    const gl::MeshBatch::Instance& instance = instances.back();
    const RimReach& rim = rims.back();
    // An opaque copy leaves its own glow in the alpha, and its rim the rim colour's; a see-through one only adds what
    // its blend's glow lets through.
    const bool rimGlows = isSolid && rim.width > 0.0f && material.rimColor.a > 0.0f;
    const bool glowsItself = isSolid ? (mesh.HasGlowingSurface() && instance.accent.w > 0.0f) ||
                                           instance.finish.z > 0.0f || instance.wash.a > 0.0f
                                     : material.glow > 0.0f;
    if (!rimGlows && !glowsItself)
        return;
    // A rim moves each corner by its swell times the rim's width, and a swell, read as shares of a byte's largest
    // value, is at most 1 along each axis.
    const glm::vec3 swell(rimGlows ? rim.width : 0.0f);
    const glm::vec3 centre = (mesh.Low() + mesh.High()) * 0.5f;
    const glm::vec3 half = (mesh.High() - mesh.Low()) * 0.5f + swell;
    const auto span = [&](const glm::vec4& row) {
        const float middle = glm::dot(glm::vec3(row), centre) + row.w;
        const float reach = glm::dot(glm::abs(glm::vec3(row)), half);
        return glm::vec2(middle - reach, middle + reach);
    };
    const glm::vec2 across = span(instance.toClip[0]);
    const glm::vec2 up = span(instance.toClip[1]);
    glowing.emplace_back(across.x, up.x, across.y, up.y);
}

DrawList::RimReach DrawList::RimOf(const Mesh& mesh, const Material& material, float scale) const
{
    if (material.rimPixels <= 0.0f)
        return {};
    const float outline = std::min(material.outline / scale, mesh.Radius() * maxOutlineShare);
    const float width = std::min(outline + material.rimPixels / PixelsPerUnit() / scale, mesh.Radius() * maxRimShare);
    return {width, (mesh.Radius() * 0.5f + width * 3.0f) * scale / View::depthRange};
}

void DrawList::BeginQuads(const Texture* texture, Blend blend, float glow, int order, const glm::vec3& position,
                          int rank, float pictureHue)
{
    AddLayer({texture, blend, glow, order > 0 ? gl::Depth::Ignore : gl::Depth::Test, pictureHue}, order,
             Magnified(position), rank);
}

void DrawList::AddLayer(const gl::QuadBatch::Style& style, int order, const glm::vec3& position, int rank)
{
    const float height = std::round(glm::dot(position, view.toward));
    layers.push_back(
        {order, std::isnan(height) ? 0.0f : height, rank, style, {}, static_cast<uint32_t>(vertices.size())});
}

void DrawList::AddQuad(const std::array<Corner, 4>& corners)
{
    std::array<FlatVertex, 4> quad;
    std::ranges::transform(corners, quad.begin(), [&](const Corner& corner) {
        return FlatVertex{view.ToClip(Magnified(corner.position)), corner.uv, Premultiplied(corner.color) * opacity};
    });
    AddVertices(quad);
}

void DrawList::AddQuad(const glm::vec3& centre, const glm::vec3& toRightEdge, const glm::vec3& toTopEdge,
                       const glm::vec4& color, const glm::vec4& uvPlacement)
{
    const glm::mat3 toClip(view.worldToClip);
    const glm::vec3 middle = view.ToClip(Magnified(centre));
    const glm::vec3 across = toClip * toRightEdge * magnification;
    const glm::vec3 up = toClip * toTopEdge * magnification;
    const glm::vec4 tint = Premultiplied(color) * opacity;
    const glm::vec2 first(uvPlacement.z, uvPlacement.w);
    const glm::vec2 last = first + glm::vec2(uvPlacement);

    // A large see-through picture with clear corners is drawn as an octagon, in three quads, and the pixels of its
    // corners are spared: they would have left the target as it was. Only at its full size on the card, which is what
    // the clear corners were found on.
    const gl::QuadBatch::Style& style = layers.back().style;
    const Texture* texture = style.texture;
    const bool isWhole = uvPlacement == glm::vec4(1.0f, 1.0f, 0.0f, 0.0f);
    const float cut = texture && isWhole && style.blend != Blend::Opaque ? texture->ClearCorners() : 0.0f;
    const glm::vec2 pixels(target.size);
    if (cut > 0.0f && glm::length(glm::vec2(across) * pixels) >= float(texture->Width()) &&
        glm::length(glm::vec2(up) * pixels) >= float(texture->Height())) {
        const auto at = [&](float u, float v) {
            return FlatVertex{middle + across * (u * 2.0f - 1.0f) + up * (1.0f - v * 2.0f), {u, v}, tint};
        };
        const float rest = 1.0f - cut;
        AddVertices({at(cut, 0), at(rest, 0), at(1, cut), at(0, cut)});
        AddVertices({at(0, cut), at(1, cut), at(1, rest), at(0, rest)});
        AddVertices({at(0, rest), at(1, rest), at(rest, 1), at(cut, 1)});
        return;
    }
    AddVertices({{{middle - across + up, first, tint},
                  {middle + across + up, {last.x, first.y}, tint},
                  {middle + across - up, last, tint},
                  {middle - across - up, {first.x, last.y}, tint}}});
}

void DrawList::AddVertices(const std::array<FlatVertex, 4>& quad)
{
    if (IsOutside(quad))
        return;
    vertices.insert(vertices.end(), quad.begin(), quad.end());
    layers.back().vertexCount += quad.size();
    if (glows && layers.back().style.glow > 0.0f) {
        glm::vec2 low(quad[0].position);
        glm::vec2 high = low;
        for (const FlatVertex& corner : quad) {
            low = glm::min(low, glm::vec2(corner.position));
            high = glm::max(high, glm::vec2(corner.position));
        }
        glowing.emplace_back(low, high);
    }
}

void DrawList::Draw(const Lighting& lighting)
{
    std::erase_if(layers, [](const Layer& layer) { return !layer.mesh && layer.vertexCount == 0; });
    std::ranges::sort(solids, {}, &MeshCopy::style);
    BuryHidden();
    if (!LaySlab(lighting) && clearColor)
        target.Clear(*clearColor);
    std::ranges::sort(layers, {}, [](const Layer& layer) {
        const gl::QuadBatch::Style& style = layer.style;
        return std::tuple(style.blend != Blend::Opaque, layer.order, layer.height, layer.rank, style.blend,
                          style.texture, style.glow, layer.firstVertex);
    });
    const auto firstBlended =
        std::ranges::find_if(layers, [](const Layer& layer) { return layer.style.blend != Blend::Opaque; });

    if (!instances.empty())
        gl::MeshBatch::Shared().SetLighting(lighting, glows ? 1.0f : 0.0f);
    DrawSolids();
    DrawLayers({layers.begin(), firstBlended});
    if (lighting.hasShadows && std::ranges::any_of(solids, [](const MeshCopy& copy) { return copy.style.castsShadow; }))
        DrawShadows();
    DrawLayers({firstBlended, layers.end()});
}

void DrawList::BuryHidden()
{
    float cover = std::numeric_limits<float>::infinity();
    for (const MeshCopy& copy : solids) {
        if (const std::optional<float> depth = DepthOfCover(*copy.style.mesh, instances[copy.instance]))
            cover = std::min(cover, *depth);
    }
    if (std::isinf(cover))
        return;
    for (MeshCopy& copy : solids) {
        const Mesh& mesh = *copy.style.mesh;
        copy.isBuried =
            NearestDepth(instances[copy.instance].toClip[2], mesh.Low(), mesh.High()) > cover + buriedMargin;
    }
}

bool DrawList::LaySlab(const Lighting& lighting)
{
    const std::optional<gl::Target> picture = target.ColorOnly();
    if (!mayLayGround || !picture || !gl::IsSoftwareRenderer())
        return false;
    MeshCopy* nearest = nullptr;
    std::optional<SlabPlacement> placement;
    for (MeshCopy& copy : solids) {
        const MeshStyle& style = copy.style;
        // What a slab's picture leaves out: a texture on the tops, and an outline or a rim round its edges.
        if (copy.isBuried || style.texture || style.hasOutline || style.rim != std::array<float, 4>{})
            continue;
        const std::optional<SlabPlacement> placed = PlacementOf(*style.mesh, instances[copy.instance], target.size);
        if (placed && (!placement || placed->depth < placement->depth)) {
            nearest = &copy;
            placement = placed;
        }
    }
    if (!nearest)
        return false;
    const Mesh& mesh = *nearest->style.mesh;
    const GLuint tops =
        mesh.SlabPictureOf().Prepare(*mesh.Slab(), instances[nearest->instance], lighting, glows ? 1.0f : 0.0f);
    // The tops are laid first and the depth cleared after, in a pass of its own that the rest is drawn in: a software
    // renderer pays for each change of target, and clears at the start of a pass more cheaply than within it.
    gl::Filters::Shared().Copy(tops, *picture, placement->uvPlacement);
    glClearDepthf(placement->depth * 0.5f + 0.5f);
    target.ClearDepth();
    glClearDepthf(1.0f);
    nearest->isBuried = true;
    return true;
}

template <class DrawRun>
void DrawList::ForEachSolidRun(bool withBuried, DrawRun drawRun)
{
    for (auto copy = solids.begin(); copy != solids.end();) {
        const MeshStyle& style = copy->style;
        runInstances.clear();
        for (; copy != solids.end() && copy->style == style; ++copy) {
            if (withBuried || !copy->isBuried)
                runInstances.push_back(instances[copy->instance]);
        }
        if (!runInstances.empty())
            drawRun(style);
    }
}

void DrawList::DrawSolids()
{
    glDisable(GL_BLEND);
    gl::SetDepth(gl::Depth::TestAndWrite);
    ForEachSolidRun(false, [&](const MeshStyle& style) {
        gl::MeshBatch::Shared().Draw(*style.mesh, style.sides, runInstances, style.texture,
                                     glm::make_vec4(style.uvPlacement.data()));
    });
    ForEachSolidRun(false, [&](const MeshStyle& style) {
        if (style.hasOutline)
            gl::MeshBatch::Shared().DrawSilhouettes(*style.mesh, style.sides, runInstances, outlineInk);
    });
    DrawRims();
}

/// A rim is a wider silhouette, drawn farther behind the mesh than its outline, so that the outline stays inside it.
void DrawList::DrawRims()
{
    for (auto copy = solids.begin(); copy != solids.end();) {
        const MeshStyle& style = copy->style;
        runInstances.clear();
        for (; copy != solids.end() && copy->style == style; ++copy) {
            const RimReach& rim = rims[copy->instance];
            if (rim.width <= 0.0f || copy->isBuried)
                continue;
            gl::MeshBatch::Instance instance = instances[copy->instance];
            instance.toViewer[0].w = rim.width;
            instance.toViewer[1].w = rim.depth;
            runInstances.push_back(instance);
        }
        // A rim's alpha is its glow.
        const glm::vec4 rim = glm::make_vec4(style.rim.data()) * glm::vec4(1.0f, 1.0f, 1.0f, glows ? 1.0f : 0.0f);
        if (!runInstances.empty())
            gl::MeshBatch::Shared().DrawSilhouettes(*style.mesh, style.sides, runInstances, rim);
    }
}

void DrawList::DrawShadows()
{
    gl::Filters& filters = gl::Filters::Shared();
    filters.BeginShadows(view.size);
    glDisable(GL_BLEND);
    gl::SetDepth(gl::Depth::Ignore);
    ForEachSolidRun(true, [&](const MeshStyle& style) {
        if (style.castsShadow)
            gl::MeshBatch::Shared().DrawSilhouettes(*style.mesh, style.sides, runInstances, glm::vec4(1.0f));
    });
    filters.CastShadows(target, shadowOffset / view.size, view.ToClip(view.toward * -shadowDrop).z, shadowStrength);
}

void DrawList::DrawLayers(std::span<const Layer> run) const
{
    gl::QuadBatch& quads = gl::QuadBatch::Shared();
    for (const Layer& layer : run) {
        gl::QuadBatch::Style style = layer.style;
        if (!glows)
            style.glow = 0.0f;
        if (!layer.mesh) {
            quads.Add(style, std::span(vertices).subspan(layer.firstVertex, layer.vertexCount));
            continue;
        }
        quads.Flush();
        gl::SetBlend(style.blend, style.glow);
        gl::SetDepth(style.depth);
        const MeshStyle& mesh = layer.mesh->style;
        gl::MeshBatch::Shared().Draw(*mesh.mesh, mesh.sides, {&instances[layer.mesh->instance], 1}, mesh.texture,
                                     glm::make_vec4(mesh.uvPlacement.data()));
    }
    quads.Flush();
}

} // namespace engine
