#pragma once

/// The frame's clock. Scaled time follows the time scale; real time does not. Both stand still within a frame.
namespace engine::Time {

namespace detail {
struct State {
    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    float fixedDelta = 0.02f;
    double fixedNow = 0;
    bool inFixedStep = false;
    int frameCount = 0;
};
inline State state;
} // namespace detail

/// Scaled seconds since the last frame; inside a fixed step, the step's length.
inline float Delta()
{
    return detail::state.inFixedStep ? detail::state.fixedDelta : detail::state.delta;
}

inline float RealDelta()
{
    return detail::state.realDelta;
}

/// Scaled seconds since launch.
inline double Now()
{
    return detail::state.now;
}

inline double RealNow()
{
    return detail::state.realNow;
}

/// The frame by whose end the first picture is on the screen: a screen that fades in from nothing shows it in the
/// second.
constexpr int firstPictureFrame = 2;

inline int FrameCount()
{
    return detail::state.frameCount;
}

inline float Scale()
{
    return detail::state.scale;
}

/// The length of a physics step, in scaled seconds.
inline float FixedDelta()
{
    return detail::state.fixedDelta;
}

/// Acts from the next frame on.
void SetScale(float scale);
void SetFixedDelta(float seconds);

/// Begins a frame that took `realSeconds`; a long stall counts as a short one.
void Advance(float realSeconds);
/// True while another fixed step is due in this frame: `while (Time::BeginFixedStep()) ...`.
bool BeginFixedStep();
void Reset();

} // namespace engine::Time
