#pragma once

#include <functional>

namespace outgrow {

/// The pair of arrows under a showcase. A held arrow steps once at once, then again and again, faster and faster.
class HeldArrows {
public:
    void Press(bool isNext);
    void Release(bool isNext) { (isNext ? isNextHeld : isPrevHeld) = false; }
    void ReleaseBoth() { isNextHeld = isPrevHeld = false; }
    /// Calls `step` with 1 or -1 for each held arrow whose turn has come.
    void Repeat(const std::function<void(int)>& step);

private:
    bool isNextHeld = false;
    bool isPrevHeld = false;
    /// The steps since an arrow was pressed, and the seconds until the next.
    int steps = 0;
    float wait = 0;
};

} // namespace outgrow
