#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace engine {

/// One line of text that the player types. Editing lasts from a tap on it until Enter or a tap elsewhere.
class InputField : public Control, public PointerHandler {
    COMPONENT(InputField, Control, text, characterLimit, label, placeholder, caret, onChange, onEndEdit)

    /// Also raised when code changes the text.
    ControlEvent<std::string> onChange;
    ControlEvent<std::string> onEndEdit;

    void OnEnable() override { Show(); }
    void OnDisable() override { EndEditing(); }
    void Update() override;

    const std::string& Text() const { return text; }
    /// Drops control characters, and whatever is past the limit.
    void SetText(std::string_view value);
    /// 0 is no limit.

    void BeginEditing();
    void EndEditing();

    void OnPointerClick(const PointerEvent&) override { BeginEditing(); }

private:
    void Show();

    std::string text;
    int characterLimit = 0;
    Ref<Label> label;
    /// Shows while there is no text.
    Ref<Graphic> placeholder;
    /// A child of the label.
    Ref<Graphic> caret;

    bool isEditing = false;
};

} // namespace engine
