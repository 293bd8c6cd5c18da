#pragma once

#include "core/Engine.h"

namespace outgrow {

/// One button of the language menu. It names its language in that language, and lights up while that one is in use.
class LangButton : public Behaviour {
    COMPONENT(LangButton, Behaviour, button, label)

    SystemLanguage language = SystemLanguage::English;

    void Start() override;
    void Update() override;
    void Press();

private:
    Ref<Button> button;
    Ref<Label> label;
};

} // namespace outgrow
