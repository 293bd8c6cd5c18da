#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {

/// Delivers the per-frame callbacks. Classes take their turns by execution order and then by name; within a class,
/// behaviours go in the order in which they became live. One that becomes live during a pass still takes part in it if
/// its class's turn has not yet begun.
class Scheduler {
public:
    static void RunStarts();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();
    static void NotifyApplicationPause(bool isPaused);

private:
    friend class Component;

    static void SetLive(Behaviour& behaviour, bool isLive);
    static void CloseGaps(UpdateGroup& group);
    template <class Callback>
    static void RunPass(bool ComponentType::* wanted, Callback callback);
};

} // namespace engine
