/*
 * Compares readings with the last base, adding so that smaller ones cannot wrap around.
 */
#include "engine/render/CodeRegrowth.h"

namespace engine {

bool CodeRegrowth::ShouldHandBack(size_t residentFileBytes) const
{
    return residentFileBytes >= base + enough;
}

void CodeRegrowth::Restart(size_t residentFileBytes)
{
    base = residentFileBytes;
}

} // namespace engine
