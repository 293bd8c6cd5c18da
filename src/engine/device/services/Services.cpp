/*
 * Keeps one process-wide pointer to the service set: construction registers it, destruction clears
 * it, and `Current` throws while it is null.
 */
#include "engine/device/services/Services.h"

#include <stdexcept>

namespace engine {
namespace {

Services* current = nullptr;

} // namespace

Services::Services()
{
    current = this;
}

Services::~Services()
{
    current = nullptr;
}

Services& Services::Current()
{
    if (!current)
        throw std::logic_error("no platform has supplied its services yet");
    return *current;
}

} // namespace engine
