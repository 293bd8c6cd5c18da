#pragma once

#include "game/controller/ControllerState.h"

namespace outgrow {

/// The controller's choice of music, and the credit line that goes with it.
class MusicChoice : public ControllerState {
public:
    FIELDS(musicNameLabel)

    // TODO(audio): choose and play the track.
    static void SelectAndPlayBGM(bool /*isBoss*/) {}

private:
    static inline Ref<Label> musicNameLabel;
};

} // namespace outgrow
