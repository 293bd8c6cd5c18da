#pragma once

#include "core/BaseBehaviour.h"

namespace outgrow {

/// One root of the space background. On its first frame it fills itself from the zone's seed with clusters, stars,
/// majors (galaxies and other great objects) and star dust; in battle they drift by.
class EnvironmentsManager : public BaseBehaviour {
    COMPONENT(EnvironmentsManager, BaseBehaviour)

    enum class BG_CATEGORY_TYPE { Clusters, Stars, Majors };

    /// For the sky behind a backdrop: no clusters or majors, and the stars lie deeper.
    bool isOnlyTwinkleStarAndDusts = false;
    bool isStarDust = false;
    /// Sets this root's seeds apart from those of the zone's other roots.
    int mySectorNumber = 0;
    int starClusterTypesNum = 0;
    int starTypesNum = 0;
    int majorTypesNum = 0;

    /// So that no zone begins with a wait for the sky's pictures.
    static void Preload();

    void Start() override;
    void Update() override;
    void OnDisable() override { Destroy(starDusts); }

private:
    /// One kind of object in a layer.
    struct BgComponents {
        int nameID = 0;
        int number = 0;
        float scaleMagnitude = 1;
    };

    static constexpr size_t layerCount = 3;

    void InitializeStarDusts();
    void UpdateStarDusts();
    void InitializeBgPrefabs();
    std::vector<BgComponents> SetValuesInBgComponents(int kindCount, BG_CATEGORY_TYPE category, bool isCrowded) const;
    void GenerateBgInstances(std::span<const BgComponents> kinds, BG_CATEGORY_TYPE category);
    int64_t KindSeed(int kindIndex) const;
    void Drift();
    void MoveAllParentsToHome() const;

    int myUniverseNum = 0;
    /// By category; absent for a layer without kinds.
    std::array<Ref<Object>, layerCount> layers;
    bool isAllParentsGoingToMoveToHome = false;

    Ref<Object> starDusts;
    Ref<ParticleSystem> starDustPs;
    float starDustRefreshWait = 0;
    float initStardustStartSpeed = 1;
};

} // namespace outgrow
