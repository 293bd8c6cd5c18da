#pragma once

#include "core/Engine.h"

namespace outgrow {

/// The hidden problem-report button. A quick burst of taps opens a mail draft with game data in it, once in a run.
class SendData : public Component {
    COMPONENT(SendData, Component, bttnCanvasGrp)

    void ReportToDev();
    /// Adds a section to the report that is being written.
    static void ReceiveBody(const std::string& dataName, const std::string& body);

private:
    void CountTap();
    void OpenDraft();

    static inline std::string mailBody;

    Ref<CanvasGroup> bttnCanvasGrp;
    int tappedNum = 0;
};

} // namespace outgrow
