#pragma once

#include "core/Engine.h"
#include "text/WordKey.h"

namespace outgrow {

/// Fills the label on its object with one fixed text, and keeps it in the player's language:
///     LocalizedText: {key: shSelect_hanger, prefix: "[", suffix: "]"}
/// It leaves the label's size alone; let the label shrink to fit, since translations run longer.
class LocalizedText : public Component {
    COMPONENT(LocalizedText, Component, key, prefix, suffix)

    /// Rewrites every label that is showing; the others catch up when they are enabled.
    static void ApplyCurrentLanguage();

    void OnEnable() override;

private:
    void Write() const;

    WORD_KEY key = WORD_KEY::__none;
    std::string prefix;
    std::string suffix;
};

} // namespace outgrow
