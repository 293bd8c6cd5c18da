#pragma once

#include "universe/scenery/BgObject.h"

namespace outgrow {

/// Brings a zone's backdrop to life: spawns its scenery, people and allies, scrolls and darkens them as the zone goes
/// on, and covers the way out when the boss falls. It lives under the pivot of the zone's first sector.
class CutOp : public Behaviour {
    COMPONENT(CutOp, Behaviour, shouldAddStarySky, initScale, isScaleSetUpFinished, bgObjects, transitionBgObj)

    /// The zone also gets stars and star dust.
    bool shouldAddStarySky = false;
    float initScale = 1;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    enum class SPAWN_CASE { NoProblem, EmptyPlace, Character, PurchasedVehicle, GhostedVehicle, GhostedWeapon };

    // CutOpSpawning.cpp
    static SPAWN_CASE KnowSpawnCaseFrom(const BgObject& object);
    void SpawnBgObject(BgObject& object);
    Ref<Object> Create(BgObject& object, SPAWN_CASE spawnCase);
    Ref<Object> GenerateCharacter(BgObject& object);
    CharactersTag NextRandomCharacter();
    Object& UnscaledHolder();

    void SpawnBgs();
    void ReceiveLuggage();
    Routine ManageInvokingBgObject(size_t index);
    Routine ManageFadingObjects();
    Routine ManageTransitionObj();
    void FadeToTargetColor(Color color);
    void UpdateLocalScale();

    /// The root keeps the scale that it has.
    bool isScaleSetUpFinished = false;
    std::vector<BgObject> bgObjects;
    /// Shown from the boss's death until the next zone has begun.
    BgObject transitionBgObj;

    /// Holds what is independent of the sector's scale.
    Ref<Object> objsToBeKilledOnEnd;
    Ref<Object> cutTransitionObj;
    int bornMetasector = 0;
    /// The world scale in the last frame.
    float scaleMag = 1;
    int randomCharacterNum = 0;
};

} // namespace outgrow
