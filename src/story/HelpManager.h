#pragma once

#include "core/Engine.h"

namespace outgrow {

class HelpMessage;

/// Switches help mode, in which a long touch explains a control, and notices when every explanation has been read.
class HelpManager : public Component {
    COMPONENT(HelpManager, Component, helpSign, helpAvailableFramePrefab)

    static inline Ref<HelpManager> Instance;
    static inline bool isHelpMode = false;
    /// The condition of an achievement.
    static inline bool isAllHelpFinished = false;

    /// Goes over each element that has something to say.
    Ref<Object> helpAvailableFramePrefab;

    void Awake() override;

    void ToggleHelpMode();
    void SetHelpMode(bool isOn);
    /// Counts the times that help mode has been switched on. Each time, every text can be read again.
    int Session() const { return session; }
    void Add(Ref<HelpMessage> hlpMssg) { list.push_back(hlpMssg); }
    /// For an element that has just shown its text.
    void UpdateList();

private:
    Ref<Graphic> helpSign;

    std::vector<Ref<HelpMessage>> list;
    int session = 0;
};

} // namespace outgrow
