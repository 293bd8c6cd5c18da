#include "engine/render/WarmUp.h"

#include "engine/base/Log.h"
#include "engine/content/Blueprint.h"
#include "engine/content/Resources.h"
#include "engine/render/CodeRegrowth.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/SlabPicture.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Filters.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/State.h"
#include "engine/render/gl/Surface.h"
#include "engine/scene/Object.h"

#include <array>
#include <chrono>
#include <deque>
#include <optional>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine::WarmUp {
namespace {

constexpr std::chrono::milliseconds timePerFrame(5);
/// A screen's own kind of picture has the renderer compile a few shaders more in its first frames after the jobs, and
/// the frames leave more holes in the heap: both are given back once these have passed.
constexpr int settlingFrames = 300;
/// Since the jobs were last done, or -1 once the code has been handed back after them.
int framesSinceDone = -1;
/// Looked at in every frame, jobs or not: new ways of drawing bring the code back, in a battle too, and it is handed
/// back in the next frame.
CodeRegrowth regrowth;
/// A battle's frames leave free pages in holes of the heap, which the allocator keeps until asked: a few megabytes
/// within a minute. Asked this often, for about half a millisecond in one frame.
constexpr int framesBetweenTrims = 600;
int framesSinceTrim = 0;
/// A pixel of the screen that the jobs of this frame may draw on, since the frame clears or paints over it afterwards;
/// none when the jobs run outside a frame. The driver compiles a shader for each kind of target too, and the screen's
/// is its own.
std::optional<gl::Target> screenCorner;
/// Pictures made of pixels at the size that they are shown in, such as an image's raster, come in any shape, and a
/// driver may compile a shader for each side that is or is not a power of two: one picture of each.
constexpr std::array<glm::ivec2, 4> pixelPictureShapes{{{1, 1}, {1, 3}, {3, 1}, {3, 3}}};

/// Calls `draw` with an off-screen pixel of its own bound, and again with one of the screen's while a frame's jobs run
/// if `isOnTheScreenToo`.
template <class Draw>
void OnEachKindOfTarget(bool isOnTheScreenToo, Draw draw)
{
    gl::Surface surface(gl::Surface::Kind::WithDepth);
    const gl::Target offScreen = surface.Prepare({1, 1});
    offScreen.Clear(Vec4(0));
    draw(offScreen);
    if (screenCorner && isOnTheScreenToo) {
        screenCorner->Bind();
        draw(*screenCorner);
    }
}

void RehearsePixelPicture(glm::ivec2 shape)
{
    // The interface paints such a picture on the screen, as it paints everything: over what lies beneath, in either
    // blend.
    if (!screenCorner)
        return;
    const Texture picture(shape.x, shape.y);
    screenCorner->Bind();
    DrawList& list = DrawList::Begin(View(Mat4(1), Vec2(-1), Vec2(1)), *screenCorner);
    for (const Blend blend : {Blend::Alpha, Blend::Additive}) {
        list.BeginQuads(&picture, blend, 0, 1, Vec3(0), 0, 0);
        list.AddQuad(Vec3(0), Axis::right, Axis::forward, Vec4(1));
    }
    list.Draw({});
}

std::deque<std::function<void()>>& Jobs();

/// The programs that have not been drawn with yet, one a job, ahead of the other jobs.
void LinkWaitingPrograms()
{
    if (gl::Program::LinkNextWaiting())
        Jobs().push_front(LinkWaitingPrograms);
}

std::deque<std::function<void()>>& Jobs()
{
    // Jobs of their own, since a frame's jobs stop only once one has run past their time, and on a first start each
    // shader compiled takes a few tens of milliseconds.
    static std::deque<std::function<void()>> jobs = [] {
        std::deque<std::function<void()>> first{LinkWaitingPrograms, [] { Rehearse(nullptr); }};
        for (const glm::ivec2& shape : pixelPictureShapes)
            first.emplace_back([shape] { RehearsePixelPicture(shape); });
        // The rehearsals make batches and filters of their own, whose programs they may not all draw with.
        first.emplace_back(LinkWaitingPrograms);
        return first;
    }();
    return jobs;
}

void CollectPictures(const Field& field, std::vector<std::shared_ptr<Texture>>& pictures)
{
    if (field.type == &FieldTypeOf<TextureRef>()) {
        if (const TextureRef& picture = *static_cast<const TextureRef*>(field.value))
            pictures.push_back(picture);
    } else if (field.type == &FieldTypeOf<MaterialRef>()) {
        if (const MaterialRef& material = *static_cast<const MaterialRef*>(field.value); material && material->texture)
            pictures.push_back(material->texture);
    } else if (!field.type->isReference) {
        for (const Field& part : field.Parts())
            CollectPictures(part, pictures);
    }
}

std::vector<std::shared_ptr<Texture>> PicturesOf(Object& tree)
{
    std::vector<std::shared_ptr<Texture>> pictures;
    tree.ForEachInChildren<Component>(
        [&](Component& component) {
            for (const Field& field : component.Fields())
                CollectPictures(field, pictures);
        },
        Search::All);
    std::ranges::sort(pictures);
    pictures.erase(std::ranges::unique(pictures).begin(), pictures.end());
    return pictures;
}

/// Without building the template, its settings cannot tell a picture from any other word: every word that names a
/// vector picture is taken for one.
void LoadPicturesNamedIn(const Node& node)
{
    if (node.IsScalar()) {
        if (Resources::Exists(node.text + ".svg"))
            Texture::Load(node.text);
        return;
    }
    for (const Node& item : node.items)
        LoadPicturesNamedIn(item);
}

void LoadPicturesNamedIn(const Blueprint& blueprint)
{
    LoadPicturesNamedIn(blueprint.settings);
    for (const Blueprint& child : blueprint.children)
        LoadPicturesNamedIn(child);
}

void TrimHeap()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    framesSinceTrim = 0;
}

/// The jobs leave holes in the heap where their working memory was, and letting go of pictures leaves more. The
/// allocator keeps such pages unless asked. So does the code that ran the jobs.
void GiveBackFreeMemory()
{
    TrimHeap();
    gl::ReleaseReadyingCode();
    regrowth.Restart(gl::ResidentFileBytes());
}

} // namespace

void Queue(std::function<void()> job)
{
    Jobs().push_back(std::move(job));
}

void Continue(const gl::Target& screen)
{
    screenCorner = gl::Target{screen.framebuffer, screen.origin, {1, 1}};
    Continue();
    screenCorner.reset();
}

void Continue()
{
    if (regrowth.ShouldHandBack(gl::ResidentFileBytes()))
        GiveBackFreeMemory();
    if (Jobs().empty()) {
        if (framesSinceDone >= 0 && ++framesSinceDone == settlingFrames) {
            GiveBackFreeMemory();
            framesSinceDone = -1;
        } else if (++framesSinceTrim >= framesBetweenTrims) {
            TrimHeap();
        }
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + timePerFrame;
    while (!Jobs().empty() && std::chrono::steady_clock::now() < deadline) {
        const std::function<void()> job = std::move(Jobs().front());
        Jobs().pop_front();
        job();
    }
    if (Jobs().empty()) {
        GiveBackFreeMemory();
        framesSinceDone = 0;
    }
}

bool IsDone()
{
    return Jobs().empty();
}

void QueuePictures(Object& tree)
{
    // A picture loaded just now was queued by its loading too, and is on the card by the time its turn comes here.
    for (std::shared_ptr<Texture>& picture : PicturesOf(tree)) {
        Queue([picture = std::move(picture)] {
            if (!picture->IsOnCard())
                Rehearse(picture.get());
        });
    }
}

void ReadyTemplate(std::string_view path)
{
    // A picture loaded for the first time queues itself.
    try {
        LoadPicturesNamedIn(Blueprint::Load(path));
    } catch (const ContentError& error) {
        Log::Fault(error.what());
    }
}

void LetGoOfPictures(Object& tree)
{
    // In turn with the rest, so that a picture queued before and not yet ready is let go after it, and not brought
    // back by it.
    for (std::shared_ptr<Texture>& picture : PicturesOf(tree))
        Queue([picture = std::move(picture)] { picture->LetGo(); });
}

void Rehearse(const Texture* texture)
{
    // The interface shows vector pictures as rasters of them, pictures of pixels: of the rest, only drawing without a
    // texture is readied on the screen too, since each shader readied holds memory for good.
    OnEachKindOfTarget(!texture, [&](const gl::Target& target) {
        DrawList& list = DrawList::Begin(View(Mat4(1), Vec2(-1), Vec2(1)), target);
        for (const Blend blend : {Blend::Alpha, Blend::Additive}) {
            for (const int order : {0, 1}) {
                // A picture whose hues are turned has a program of its own.
                for (const float hue : {0.0f, 0.5f}) {
                    list.BeginQuads(texture, blend, 0, order, Vec3(0), 0, hue);
                    list.AddQuad(Vec3(0), Axis::right, Axis::forward, Vec4(1));
                }
            }
        }
        if (!texture) {
            for (const Blend blend : EnumValues<Blend>())
                list.AddMesh(Model::Find("Cube")->Parts()[0].mesh, {.blend = blend, .outline = 1}, Mat4(1), Vec3(0), 0);
        }
        list.Draw({});
    });
    if (!texture) {
        // A camera's underlay where it fills only part of the picture, on a screen wider than its view: the clear of
        // its rectangle, which the scissor has a renderer draw as a rectangle of fragments. Then its tint, which a
        // battle's slow motion brings.
        gl::Surface surface(gl::Surface::Kind::WithDepth);
        gl::Target part = surface.Prepare({3, 3});
        part.size.x = 1;
        part.isWhole = false;
        part.Clear(Vec4(0));
        gl::Filters::Shared().Tint(part, Vec3(0.5f));
        // A ground's tops, which a software renderer lays by its quicker path.
        if (gl::IsSoftwareRenderer()) {
            SlabPicture tops;
            gl::MeshBatch::Instance facingUp{};
            facingUp.toViewer[1].y = 1.0f;
            const GLuint picture = tops.Prepare({{1, 1}, {glm::u8vec4(0)}}, facingUp, {}, 0.0f);
            gl::Filters::Shared().Copy(picture, *part.ColorOnly(), {1.0f, 1.0f, 0.0f, 0.0f});
        }
    }
}

} // namespace engine::WarmUp
