#pragma once

#include "game/GameStates.h"

namespace outgrow {

/// The message overlay.
class Caption : public Behaviour {
    COMPONENT(Caption, Behaviour)

    static inline Ref<Caption> Instance;
    void Awake() override { Instance = this; }

    // TODO(story): a stand-in, with only what the game flow calls.
    enum class BACKBOARDTYPE { Mat, Transparent };
    void Display(const std::string& mssg, float /*duration*/, BACKBOARDTYPE /*bType*/) { message = mssg; }
    void Display(const std::string& mssg) { message = mssg; }
    void Deliver(const std::string& /*mssg*/, GAME_STATE /*destinState*/) {}
    /// Empty while none is showing.
    const std::string& Message() const { return message; }
    bool IsDisplaying() const { return false; }

    std::string message;
    void Pause(const std::string& mssg) { Display(mssg); }
    void AddSystemMesssage(const std::string& /*mssg*/) {}
    void Align_Oneshot(TextAnchor /*textAnchor*/) {}
    void SetOkButton(bool /*isActive*/) {}
    int CurrentFontSize() const { return 25; }
    void Display(const std::string& mssg, BACKBOARDTYPE /*backboard*/) { Display(mssg); }
    void Erase(float /*duration*/) {}
    void EnableDefaultImage() {}
};

} // namespace outgrow
