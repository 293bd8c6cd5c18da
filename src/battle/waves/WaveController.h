#pragma once

#include "battle/waves/SpawnerName.h"
#include "core/BaseBehaviour.h"

namespace outgrow {

class Spawner;

/// The schedule of one sector. It starts the sector's waves in turn, sooner when the ship is quick, adds coin boxes,
/// reapers and flowers as the battle calls for them, and asks for the next sector when the waves are spent.
class WaveController : public BaseBehaviour {
    COMPONENT(WaveController, BaseBehaviour, waveProcess, spawnersNumAfterCrossfade, WaitFTBeforeCrossfade)

    struct Wave {
        /// The universe picks one; the first universe always the first.
        std::vector<SPAWNER_NAMES> spawnerNames;
        /// Until the next wave starts, at the latest.
        float durationFT = 20;
        bool isMirror = false;

        Ref<Spawner> spawner;
        /// Seconds after the sector's start.
        float startTime = 0;
        RoutineHandle activation;

        FIELDS(spawnerNames, durationFT, isMirror)
    };

    std::vector<Wave> waveProcess;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { StopRoutines(); }
    void Update() override;

    static const Object* LoadSpawner(SPAWNER_NAMES name);
    /// A new spawner, inactive and without a parent.
    static Spawner& GenerateSpawner(SPAWNER_NAMES name);

private:
    void SetUpWave(int index, float startTime);
    SPAWNER_NAMES ChooseSpawner(int index) const;
    Routine Activate(int index, float wait);
    bool AreWavesSpent() const;
    void CallNextWaveIfAllFinished();
    Routine RequestNewSector();

    Spawner& GenerateExtra(SPAWNER_NAMES name) const;
    void SetUpCoinBox(int coins) const;
    bool AreReapersNeeded() const;
    Routine SetUpReapers();
    void SetUpFlowers() const;

    /// How many waves may still be at work when the next sector begins.
    int spawnersNumAfterCrossfade = 0;
    float WaitFTBeforeCrossfade = 0;

    float crossFadeWaitTime = 0;
    /// Seconds that the sector must still last.
    float leastDuration = 0;
    /// Also the number of waves that have started.
    int nextSpawnerIndex = 0;
    int birthSectorNumber = 0;
    bool isRequestedNewSector = false;
    bool isReaperCalled = false;
};

} // namespace outgrow
