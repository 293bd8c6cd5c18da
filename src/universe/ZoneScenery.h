#pragma once

#include "game/controller/ControllerState.h"
#include "universe/scenery/CutTable.h"

namespace outgrow {

/// The controller's scenery: a backdrop, a seeded space background or both, replaced at each zone.
class ZoneScenery : public ControllerState {
public:
    FIELDS(bgCamera, cutTable, bgRawImage)

    /// The universe's base colour, of which each zone takes another hue. It is not saved.
    static inline Color bgCamBGColor = Balance::BG_COLOR;
    /// The scenery is to be rebuilt even if it is there already.
    static inline bool isGoingToRepaintCutBg = false;
    static inline Ref<Camera> bgCamera;

    /// Fades the last zone's scenery out and this zone's in.
    static Routine PRNG_GenerateAllEnvs();
    /// Takes the background to the current zone's colour.
    static Routine LerpBgCameraBgColor(float duration);

    static bool IsAnyCutBgPrefab(int zone);
    /// Whether the zone is deserted: open space, where only ghosts remain of its backdrop. In a daily run this
    /// re-seeds the shared generator.
    static bool ShouldTurnIntoGhost(int zone);

private:
    static void DestroyScenery();
    static void SpawnBgObjs(int zone, int sectorRootCount);
    static Ref<Object> GenerateCutBg(int zone);
    static void GenerateAllEnvs(int sectorRootCount, bool isOnlyStars);
    static Routine FadeOutMetaSectorBG(bool isFadingOut, float duration);

    static inline Ref<CutTable> cutTable;
    /// The camera that lays the scenery's picture beneath the battle.
    static inline Ref<Camera> bgRawImage;

    /// The current zone's backdrop, and the roots of its space background.
    static inline Ref<Object> cutBgO_Msec;
    static inline Ref<Object> metaSectorEnvObj;
    static inline std::vector<Ref<Object>> sectorEnvs;
};

} // namespace outgrow
