#pragma once

#include <cstddef>

namespace engine {

/// Decides when the renderer's readying code is worth handing back again. A software renderer compiles a shader the
/// first time a frame draws in a new way, in a battle as much as before it, and its code generator's pages come back
/// with that: tens of megabytes, which stay resident until handed back. Fed the process's resident pages of files
/// once a frame, it asks for a hand-back as soon as they have grown by `enough` since the last one: the compiles of
/// a frame are over by the next, and pages that come back for a compile in a later frame cost less than the frames
/// in between would hold.
class CodeRegrowth {
public:
    static constexpr size_t enough = size_t(2) << 20;

    /// Whether to hand back now. After a hand-back, `Restart` with a fresh reading.
    bool ShouldHandBack(size_t residentFileBytes) const;
    /// Takes the reading after a hand-back as the new base, so that pages of other files that stay count only once.
    void Restart(size_t residentFileBytes);

private:
    size_t base = 0;
};

} // namespace engine
