/*
 * Turns held arrows into steps that follow each other ever faster, timed in fade times. A press
 * clears the shared count and wait, so the next repeat call steps at once.
 */
#include "core/HeldArrows.h"

#include "game/GameController.h"

namespace outgrow {
namespace {

/// Up to that many steps of a held arrow, the next follows after this many fade times.
struct RepeatRate {
    int lastStep;
    float waitFT;
};

constexpr float firstWaitFT = 0.5f;
constexpr RepeatRate repeatRates[] = {{2, firstWaitFT}, {8, firstWaitFT / 4}, {32, firstWaitFT / 8}};
constexpr float shortestRepeat = 0.01f;

float RepeatDelay(int steps)
{
    for (const RepeatRate& rate : repeatRates) {
        if (steps <= rate.lastStep)
            return rate.waitFT * GameController::FadeTime();
    }
    // Beyond 32 steps the delay shrinks as the count grows: at 50 steps it is 0.5 / 50 = 0.01 fade
    // times.
    return std::max(shortestRepeat, firstWaitFT * GameController::FadeTime() / static_cast<float>(steps));
}

} // namespace

void HeldArrows::Press(bool isNext)
{
    (isNext ? isNextHeld : isPrevHeld) = true;
    steps = 0;
    wait = 0;
}

void HeldArrows::Repeat(const std::function<void(int)>& step)
{
    if (!isNextHeld && !isPrevHeld)
        return;
    wait -= Time::Delta();
    if (wait > 0)
        return;
    if (isNextHeld)
        step(1);
    if (isPrevHeld)
        step(-1);
    wait = RepeatDelay(steps++);
}

} // namespace outgrow
