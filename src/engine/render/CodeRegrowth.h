#pragma once

#include <cstddef>

namespace engine {

/// Decides when the renderer's readying code is worth handing back again. A software renderer compiles a shader the
/// first time a frame draws in a new way, in a battle as much as before it, and its code generator's pages come back
/// with that: tens of megabytes, which stay resident until handed back. Fed the process's resident pages of files now
/// and then, it asks for a hand-back once they have grown by `enough` since the last one and then stood still, so
/// that a run of compiles is over first.
class CodeRegrowth {
public:
    static constexpr size_t enough = size_t(2) << 20;
    /// Less growth than this between two readings counts as standing still.
    static constexpr size_t stillness = size_t(256) << 10;

    /// Whether to hand back now. After a hand-back, `Restart` with a fresh reading.
    bool ShouldHandBack(size_t residentFileBytes);
    /// Takes the reading after a hand-back as the new base, so that pages of other files that stay count only once.
    void Restart(size_t residentFileBytes);

private:
    size_t base = 0;
    size_t last = 0;
};

} // namespace engine
