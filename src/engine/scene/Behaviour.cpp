/*
 * Starts routines only on an active object, and stops them newest first, taking each handle off
 * the list before stopping it.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/Object.h"

namespace engine {

RoutineHandle Behaviour::Run(Routine routine)
{
    return Owner().IsActive() ? Routines::Start(*this, std::move(routine)) : RoutineHandle();
}

void Behaviour::StopRoutines()
{
    while (!routines.empty()) {
        const RoutineHandle last = routines.back();
        routines.pop_back();
        last.Stop();
    }
}

} // namespace engine
