/*
 * Edits one line of text from the keyboard while its object stays the interface's selection. A tap
 * starts it, each frame passes typed characters through SetText, and Enter, a lost selection or a
 * locked field ends it. The label, placeholder and caret are refreshed before listeners hear of a
 * change.
 */
#include "engine/ui/InputField.h"

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Interface.h"

namespace engine {
namespace {

constexpr double caretBlinkSeconds = 1;

} // namespace

REGISTER_COMPONENT(InputField);

void InputField::Update()
{
    if (!isEditing)
        return;
    if (Input::WasKeyPressed(Key::Backspace) && !text.empty())
        SetText(Utf8::Left(text, Utf8::Length(text) - 1));
    if (!Input::TypedText().empty())
        SetText(text + std::string(Input::TypedText()));
    if (Input::WasKeyPressed(Key::Enter) || Interface::Selected() != &Owner() || !IsUsable())
        EndEditing();
    Show();
}

void InputField::SetText(std::string_view value)
{
    std::string accepted = Utf8::Repair(value);
    // Unsigned, because bytes of multi-byte UTF-8 characters are 128 and up: as signed chars they
    // would be negative and get erased.
    std::erase_if(accepted, [](unsigned char byte) { return byte < ' '; });
    if (characterLimit > 0)
        accepted.resize(Utf8::Left(accepted, characterLimit).size());
    if (accepted == text)
        return;
    text = std::move(accepted);
    Show();
    onChange.Raise(*this, text);
}

void InputField::BeginEditing()
{
    if (!IsUsable())
        return;
    isEditing = true;
    Interface::Select(Owner());
    Device::Current().SetTextInput(true);
}

void InputField::EndEditing()
{
    // The flag drops before listeners are told, so one that disables the field does not end the
    // editing twice.
    if (!std::exchange(isEditing, false))
        return;
    Device::Current().SetTextInput(false);
    Show();
    onEndEdit.Raise(*this, text);
}

void InputField::Show()
{
    if (!label)
        return;
    label->SetText(RichText::Literal(text));
    if (placeholder)
        placeholder->SetEnabled(text.empty() && !isEditing);
    if (!caret)
        return;
    // Lit for the first half of each second, which is why Update calls Show on each frame of
    // editing.
    caret->SetEnabled(isEditing && std::fmod(Time::RealNow(), caretBlinkSeconds) < caretBlinkSeconds / 2);
    if (isEditing)
        caret->Owner().SetLocalPosition({label->TextBounds().max.x, 0, 0});
}

} // namespace engine
