/*
 * Keeps the latest eight sources in a shared ring and stops the oldest whenever another is
 * enabled.
 */
#include "audio/LimitLoopAudio.h"

namespace outgrow {

REGISTER_COMPONENT(LimitLoopAudio);

void LimitLoopAudio::OnEnable()
{
    currentIndex = (currentIndex + 1) % limitNum;
    externalLoopSEs[currentIndex] = Owner().Get<AudioSource>();
    // The slot after the newest is the oldest: after filling slot 7, slot 0 is stopped. It is
    // empty until the ring fills.
    if (const Ref<AudioSource> oldest = externalLoopSEs[(currentIndex + 1) % limitNum])
        oldest->Stop();
}

} // namespace outgrow
