#pragma once

#include "story/DialogType.h"

namespace outgrow {

/// The one modal dialog.
class DialogueManager : public Behaviour {
    COMPONENT(DialogueManager, Behaviour)

    static inline Ref<DialogueManager> Instance;
    void Awake() override { Instance = this; }

    // TODO(story): a stand-in, with only what the game flow calls.
    using TYPE = DialogType;

    static inline bool isOpen = false;

    void Open(TYPE /*type*/) {}
    void PressButton(bool /*isYes*/) {}
    void PressBuyAd() {}
    void PushAd(bool /*isIdle*/) {}
};

} // namespace outgrow
