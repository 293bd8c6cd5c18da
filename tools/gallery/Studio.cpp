/*
 * Stages one resource at a time in an emptied scene and photographs it for the contact sheets.
 * Models and pictures have a known size, so they are framed by arithmetic and shot at once.
 * Templates are copied in by Pose, run forward by Film and, unless they fill the screen, first
 * sized by Measure from trial pictures. All of them share the one session and the one camera,
 * which Reset makes anew, so Reset has to come before any Shoot.
 */
#include "gallery/Studio.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Glow.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"

#include <typeinfo>

using namespace engine;

namespace gallery {
namespace {

constexpr Color backdrop = Color::FromRgb(0x16223C);
constexpr glm::ivec2 cellPixels(200, 200);
constexpr glm::ivec2 picturePixels(112, 112);
constexpr glm::ivec2 screenPixels(540, 960);
constexpr glm::ivec2 measuringPixels(256, 256);
constexpr float margin = 1.15f;
/// Things are first looked for in the widest of these views, then measured again in a narrower one that holds them.
constexpr float measuringViews[] = {64, 8};

constexpr Vec2 stageCentre(0, 5);
constexpr float stageHeight = 20;
/// Templates with one of these in their path fill the screen.
constexpr std::string_view fullScreenWords[] = {"Backdrop", "Cuts/", "Sheets/", "starDust", "Skies/", "DeepSpace"};

constexpr float stillMoment[] = {0.1f};
constexpr float settledMoment[] = {1.5f};
constexpr float loopMoments[] = {1.5f, 2.1f};
/// Shares of the life of an effect that plays once.
constexpr float stripShares[] = {0.05f, 0.18f, 0.4f, 0.7f};

// The folders are prefixes and no two overlap, so at most one material is set. "Models/Boss" has
// no closing slash and so also takes in names that merely begin that way.
const std::map<std::string_view, std::string_view> materialsByFolder = {
    {"Models/Ships/", "Materials/Ship"},
    {"Models/Enemies/", "Materials/Enemy"},
    {"Models/Boss", "Materials/Enemy"},
};

/// Most of the game's own components need the whole game round them, and the gallery shows looks alone.
void RemoveGameLogic(Object& object)
{
    object.ForEachInChildren<Component>(
        [](Component& component) {
            // The mangled name of a type includes its namespaces, which picks out the components
            // declared in `outgrow` without a list of them.
            const bool isGames = std::string_view(typeid(component).name()).find("outgrow") != std::string_view::npos;
            if (isGames && component.Type().name != "LocalizedText")
                Scene::Destroy(component);
        },
        Search::All);
    Scene::CarryOutDestruction();
}

/// It has rectangles, but no canvas to show them on.
bool IsInterfacePiece(const Object& source)
{
    return source.GetInChildren<Rect>(Search::All) && !source.GetInChildren<Canvas>(Search::All);
}

// One looping system is enough to give the whole template the fixed loop moments. Otherwise the
// strip is spread over the longest-lived layer: emitting for 2 s with particles that last 1 s
// gives a life of 3 s and pictures at 0.15, 0.54, 1.2 and 2.1 s. Without any particles the life
// stays 0 and one early picture does.
std::vector<float> MomentsOf(const Object& source)
{
    float life = 0;
    bool loops = false;
    source.ForEachInChildren<ParticleSystem>([&](const ParticleSystem& system) {
        loops |= system.loop;
        for (const ParticleLayer& layer : system.LayerList())
            life =
                std::max(life, (layer.rate > 0 ? system.duration : layer.delay) + layer.lifetime.max * system.lifetime);
    });
    if (loops)
        return {std::begin(loopMoments), std::end(loopMoments)};
    if (life == 0)
        return {std::begin(stillMoment), std::end(stillMoment)};

    std::vector<float> moments;
    for (const float share : stripShares)
        moments.push_back(share * life);
    return moments;
}

/// The box, as shares of the picture from its bottom left, round all that differs from the backdrop.
void IncludeSubject(const Snapshot& picture, Vec2& min, Vec2& max)
{
    // Measured as a distance in 0 to 255 colour. A pixel off by 4 in each channel is 6.9 away and
    // passes for backdrop; off by 5 it is 8.7 away and counts.
    constexpr float noticeable = 8;
    const Vec3 plain = Vec3(backdrop.r, backdrop.g, backdrop.b) * 255.0f;
    const uint8_t* pixel = picture.pixels.data();
    // Rows are stored from the top while shares count from the bottom, so y runs downwards as
    // `pixel` runs forwards.
    for (int y = picture.size.y - 1; y >= 0; --y) {
        for (int x = 0; x < picture.size.x; ++x, pixel += 4) {
            if (glm::distance(Vec3(pixel[0], pixel[1], pixel[2]), plain) > noticeable) {
                // The box gets a pixel to spare on each side and may thus reach slightly outside 0
                // to 1. It only ever grows, so one box can gather several pictures.
                min = glm::min(min, Vec2(x - 1, y - 1) / Vec2(picture.size));
                max = glm::max(max, Vec2(x + 2, y + 2) / Vec2(picture.size));
            }
        }
    }
}

/// Only the rows that hold something.
Snapshot Cropped(const Snapshot& picture)
{
    // Starting from a sliver in the middle keeps a blank picture from being cropped to nothing: of
    // 960 rows, 470 to 480 remain. Those rows are therefore always kept, whatever else is found.
    Vec2 min(0.5f);
    Vec2 max(0.51f);
    IncludeSubject(picture, min, max);
    const auto rowAt = [&](float share) { return RoundToInt((1 - Clamp01(share)) * float(picture.size.y)); };
    const int top = rowAt(max.y);
    const int bottom = rowAt(min.y);
    const ptrdiff_t rowBytes = ptrdiff_t(picture.size.x) * 4;
    return {{picture.size.x, bottom - top},
            {picture.pixels.begin() + top * rowBytes, picture.pixels.begin() + bottom * rowBytes}};
}

} // namespace

Studio::Exhibit Studio::ShowModel(const std::string& path)
{
    Reset();
    ModelRenderer& renderer = Scene::Create("Subject").Add<ModelRenderer>();
    renderer.model = {Model::Find(path)};
    for (const auto& [folder, material] : materialsByFolder) {
        if (path.starts_with(folder))
            renderer.SetMaterial(Material::Load(material));
    }

    // The view leans, so height in y also moves a point up the picture. With a lean of 0.5, a box
    // 4 deep in z and 2 tall in y would cover 4 + 2 * 0.5 = 5. The label gives the plain x and z
    // sizes instead.
    const auto [min, max] = renderer.model->RestingBounds();
    const Vec2 low(min.x, min.z + min.y * View::lean);
    const Vec2 high(max.x, max.z + max.y * View::lean);
    const Framing framing{(low + high) / 2.0f, std::max(high.x - low.x, high.y - low.y) * margin};
    return {fmt::format("{:.2g} x {:.2g}", max.x - min.x, max.z - min.z), {Shoot(framing, cellPixels)}};
}

Studio::Exhibit Studio::ShowPicture(const std::string& path)
{
    Reset();
    SpriteRenderer& renderer = Scene::Create("Subject").Add<SpriteRenderer>();
    renderer.sprite = Texture::Load(path);
    if (!renderer.sprite)
        return {};
    const Vec2 size(renderer.sprite->Width(), renderer.sprite->Height());
    // The longer side becomes 1, so 300 by 150 is shown as 1 by 0.5 and one framing suits every
    // picture.
    renderer.size = size / std::max(size.x, size.y);
    return {"", {Shoot({{0, 0}, margin}, picturePixels)}};
}

Studio::Exhibit Studio::ShowTemplate(const std::string& path)
{
    const Object* source = LoadTemplate(path);
    if (!source)
        return {};
    const auto isInPath = [&](std::string_view word) { return path.find(word) != std::string::npos; };
    // The order of these cases matters. A piece without a canvas is tested first, as it needs one
    // lent to it and is cropped; what remains after the full screens is measured, and must have
    // something drawable.
    if (IsInterfacePiece(*source))
        return {"", {Cropped(Film(*source, stillMoment, {stageCentre, stageHeight}, screenPixels).front())}};
    if (source->GetInChildren<Canvas>(Search::All) || std::ranges::any_of(fullScreenWords, isInPath))
        return {"", Film(*source, settledMoment, {stageCentre, stageHeight}, screenPixels)};
    if (!source->GetInChildren<Drawable>())
        return {};

    const std::vector<float> moments = MomentsOf(*source);
    const std::optional<Framing> framing = Measure(*source, moments);
    if (!framing)
        return {};
    // The format applies to each moment, giving for example ", 0.15 / 0.54 / 1.2 / 2.1 s".
    const std::string time = moments.size() > 1 ? fmt::format(", {:.2g} s", fmt::join(moments, " / ")) : "";
    return {fmt::format("view {:.2g}{}", framing->size, time), Film(*source, moments, *framing, cellPixels)};
}

void Studio::Reset()
{
    for (Object* root : Scene::Roots())
        Destroy(root);
    // The old subject, lights and camera have to be gone before the new ones are made, or they
    // could appear in the next picture.
    Scene::CarryOutDestruction();

    Instantiate(*LoadTemplate("Prefabs/Stage/Lights"));
    Object& object = Scene::Create("Camera");
    object.Add<Glow>();
    camera = object.Add<Camera>();
    camera->backgroundColor = backdrop;
    camera->order = std::numeric_limits<int>::min();
    camera->layers.bits = ~LayerMask::Of({"UI"}).bits;
}

void Studio::Pose(const Object& source)
{
    Reset();
    // Made after Reset, which would otherwise sweep it away with the other roots. A null parent
    // leaves the copy at the root.
    Object* canvas = IsInterfacePiece(source) ? &Instantiate(*LoadTemplate("Prefabs/Kit/Canvas")) : nullptr;
    Object& subject = Scene::Copy(source, canvas, RemoveGameLogic);
    subject.SetActive(true);
    // Screens start hidden, for the game to fade in.
    if (auto* group = subject.GetInChildren<CanvasGroup>())
        group->SetAlpha(1);
    subject.ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system.Play(); });
}

std::vector<Snapshot> Studio::Film(const Object& source, std::span<const float> moments, Framing framing,
                                   glm::ivec2 pixels)
{
    Pose(source);
    std::vector<Snapshot> frames;
    int elapsed = 0;
    for (const float moment : moments) {
        // Moments count from the start, so just the difference is run. At 60 frames a second, 0.15
        // and 0.54 s are frames 9 and 32: 9 are run, then 23 more. Each picture gets at least one
        // new frame, even when two moments round to the same one.
        const int due = std::max(RoundToInt(moment * HeadlessSession::framesPerSecond), elapsed + 1);
        session.RunFrames(due - std::exchange(elapsed, due));
        frames.push_back(Shoot(framing, pixels));
    }
    return frames;
}

// Gathers one box over all the moments, so that a strip keeps the same framing throughout. The
// first view is 0.25 units to a pixel, the second 0.03; the second is skipped when the subject
// would not fit in it.
std::optional<Studio::Framing> Studio::Measure(const Object& source, std::span<const float> moments)
{
    std::optional<Framing> best;
    for (const float view : measuringViews) {
        if (best && best->size > view)
            break;
        const Vec2 centre = best ? best->centre : Vec2(0);
        // The box starts inside out, so a blank view fails the test below and leaves `best` as it
        // was. A share of 0.5 is the centre: a square box from 0.6 to 0.8 in the view of 64 lies
        // 12.8 off centre and is framed at 0.2 * 64 * 1.15 = 14.7.
        Vec2 min(1);
        Vec2 max(0);
        for (const Snapshot& frame : Film(source, moments, {centre, view}, measuringPixels))
            IncludeSubject(frame, min, max);
        if (min.x < max.x)
            best = {centre + ((min + max) / 2.0f - 0.5f) * view,
                    std::max(max.x - min.x, max.y - min.y) * view * margin};
    }
    return best;
}

Snapshot Studio::Shoot(Framing framing, glm::ivec2 pixels)
{
    // The second coordinate of a framing is the stage's z, not y. Its size is the height seen; the
    // width follows from the shape of the picture.
    camera->Owner().SetPosition({framing.centre.x, 0, framing.centre.y});
    camera->height = framing.size;
    return CaptureFrame(pixels);
}

} // namespace gallery
