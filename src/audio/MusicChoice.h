#pragma once

#include "audio/Bgm.h"
#include "game/controller/ControllerState.h"

namespace outgrow {

/// The controller's choice of music, and the credit line that goes with it.
class MusicChoice : public ControllerState {
public:
    FIELDS(musicNameLabel)

    /// Starts the track that suits the moment, and sets the game's tempo by it. It may re-seed the shared generator.
    static void SelectAndPlayBGM(bool isBoss);

    /// The track last chosen.
    static inline const Bgm::Data* nowOnPlay = nullptr;
    static inline Ref<Label> musicNameLabel;

private:
    static const Bgm::Data& ChooseTrack(bool isBoss);
    static int PRNG_GetIndexOfBGM(int arrayLength, bool isBoss);
    static bool IsBattleMusicChanged();
    static Routine DisplayRulerAndMusicData(float durationFT, const Bgm::Data* music, bool isBttlMusicChanged);

    /// The track last credited.
    static inline const Bgm::Data* previousPlay = nullptr;
    static inline RoutineHandle coDispMudicData;
};

} // namespace outgrow
