#include "engine/render/Frame.h"

// TODO: delete this file once the renderer defines these.
namespace engine {
[[gnu::weak]] void DrawFrame(const FrameViewport&) {}
[[gnu::weak]] Snapshot CaptureFrame(glm::ivec2)
{
    return {};
}
[[gnu::weak]] bool Snapshot::SavePng(const std::filesystem::path&) const
{
    return false;
}
} // namespace engine
