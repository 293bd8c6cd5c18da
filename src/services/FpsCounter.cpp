/*
 * Counts frames over a short and a long window and writes the short one's rate to the label in a
 * colour for its band.
 */
#include "services/FpsCounter.h"

#include "services/PlatformSetUp.h"

namespace outgrow {

REGISTER_COMPONENT(FpsCounter);

namespace {

std::string_view GetColorName(float fps)
{
    struct Band {
        float above;
        std::string_view color;
    };
    constexpr float barelyMoving = 5;
    for (const Band band : {Band{50, "cyan"}, Band{40, "lime"}, Band{20, "orange"}}) {
        // The bounds are exclusive: exactly 50 is lime, not cyan.
        if (fps > band.above)
            return band.color;
    }
    return fps >= barelyMoving ? "red" : "grey";
}

} // namespace

bool FpsCounter::Window::CountFrame()
{
    ++frames;
    elapsed += Time::RealDelta();
    if (elapsed < seconds)
        return false;
    // Reads and resets both counters in one step: 30 frames in 0.5 seconds give 60.
    rate = static_cast<float>(std::exchange(frames, 0)) / std::exchange(elapsed, 0);
    return true;
}

void FpsCounter::Start()
{
    if (!PlatformSetUp::ShouldMeasureFPS())
        Dispose();
}

void FpsCounter::Update()
{
    longWindow.CountFrame();
    // CountFrame stands first so that the window advances even when nothing is displayed.
    if (shortWindow.CountFrame() && PlatformSetUp::Instance->isAutoSetting)
        fpsLabel->SetText(fmt::format("FPS:<color={}>{}</color>", GetColorName(Fps()), NumberFormat::Fixed(Fps(), 0)));
}

} // namespace outgrow
