#include "engine/render/CodeRegrowth.h"

namespace engine {

bool CodeRegrowth::ShouldHandBack(size_t residentFileBytes)
{
    const bool isStill = residentFileBytes < last + stillness;
    last = residentFileBytes;
    return isStill && residentFileBytes >= base + enough;
}

void CodeRegrowth::Restart(size_t residentFileBytes)
{
    base = last = residentFileBytes;
}

} // namespace engine
