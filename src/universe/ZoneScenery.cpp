#include "universe/ZoneScenery.h"

namespace outgrow {

// TODO(universe): stand-ins, so that the game links.

void ZoneScenery::ListFields(FieldList& fields)
{
    fields.Add("bgCamera", bgCamera);
}

bool ZoneScenery::IsAnyCutBgPrefab(int /*zone*/)
{
    return false;
}

bool ZoneScenery::ShouldTurnIntoGhost(int /*zone*/)
{
    return true;
}

} // namespace outgrow
