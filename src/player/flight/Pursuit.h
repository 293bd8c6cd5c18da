#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Chases a moving goal with a new tween in every frame. Each sets off from where the one before has just put the
/// object, and overrides all that are older, so only the last two are kept alive.
class Pursuit {
public:
    void Add(Tween tween)
    {
        older.Kill();
        older = std::exchange(newer, tween);
    }

private:
    Tween older;
    Tween newer;
};

} // namespace outgrow
