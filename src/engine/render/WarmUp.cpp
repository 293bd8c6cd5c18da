#include "engine/render/WarmUp.h"

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"

#include <chrono>
#include <deque>

namespace engine::WarmUp {
namespace {

constexpr std::chrono::milliseconds timePerFrame(5);

std::deque<std::function<void()>>& Jobs()
{
    static std::deque<std::function<void()>> jobs{[] { Rehearse(nullptr); }};
    return jobs;
}

} // namespace

void Queue(std::function<void()> job)
{
    Jobs().push_back(std::move(job));
}

void Continue()
{
    const auto deadline = std::chrono::steady_clock::now() + timePerFrame;
    while (!Jobs().empty() && std::chrono::steady_clock::now() < deadline) {
        const std::function<void()> job = std::move(Jobs().front());
        Jobs().pop_front();
        job();
    }
}

bool IsDone()
{
    return Jobs().empty();
}

void Rehearse(const Texture* texture)
{
    gl::Surface surface(gl::Surface::Kind::WithDepth);
    const gl::Target target = surface.Prepare({1, 1});
    target.Clear(Vec4(0));
    DrawList& list = DrawList::Begin(View(Mat4(1), Vec2(-1), Vec2(1)), target);
    for (const Blend blend : {Blend::Alpha, Blend::Additive}) {
        for (const int order : {0, 1}) {
            list.BeginQuads(texture, blend, 0, order, Vec3(0));
            list.AddQuad(Vec3(0), Axis::right, Axis::forward, Vec4(1));
        }
    }
    if (!texture) {
        for (const Blend blend : EnumValues<Blend>())
            list.AddMesh(Model::Find("Cube")->Parts()[0].mesh, {.blend = blend, .outline = 1}, Mat4(1), Vec3(0), 0);
    }
    list.Draw({});
}

} // namespace engine::WarmUp
