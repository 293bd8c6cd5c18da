/*
 * Picks a zone's backdrop from a table by universe and zone number, and builds the templates ahead
 * of need. Ask HasCutFor first: a zone outside the table or without templates makes
 * PRNG_GenerateCutFor throw.
 */
#include "universe/scenery/CutTable.h"

#include "game/controller/PlayerRecords.h"
#include "universe/scenery/CutOp.h"

namespace outgrow {

REGISTER_COMPONENT(CutTable);

bool CutTable::HasCutFor(int zone) const
{
    return zone >= 0 && zone < std::ssize(cuts) && !cuts[zone].templates.empty();
}

Object& CutTable::PRNG_GenerateCutFor(int universeNumber, int zone) const
{
    const Cuts& row = cuts.at(zone);
    Random::Seed(Wrap(int64_t{universeNumber} + zone));
    const int drawn = Random::Int(0, static_cast<int>(row.templates.size()));
    // The first portal always opens on another home, to show that this is another universe.
    const bool isSecondHome = zone == 0 && PlayerRecords::stats.portalsEntered == 1;
    // Universe 0 shows template 0, except in zone 0 after the first portal, which needs a second
    // template in that row.
    const int index = isSecondHome ? 1 : (universeNumber == 0 ? 0 : drawn);

    Object& cut = Instantiate(*row.templates.at(index));
    // A cut needs a CutOp only if its row has a difference.
    if (row.powRoot10Diff != 0)
        cut.Require<CutOp>().initScale = std::pow(Balance::SIZE_UP_PER_ZONE, static_cast<float>(-row.powRoot10Diff));
    return cut;
}

Routine CutTable::BuildTemplates() const
{
    co_await AfterFirstPicture();
    for (const Cuts& row : cuts) {
        for (const DeferredTemplate& backdrop : row.templates) {
            backdrop.Get();
            co_await NextFrame();
        }
    }
}

} // namespace outgrow
