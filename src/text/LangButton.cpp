/*
 * Shows one language on a button and hands that language to LanguageManager when pressed.
 */
#include "text/LangButton.h"

#include "audio/AudioManager.h"
#include "game/GameController.h"
#include "text/LanguageManager.h"

namespace outgrow {

REGISTER_COMPONENT(LangButton);
REGISTER_OPERATION(LangButton, Press);

namespace {

constexpr int framesPerTint = 10;

} // namespace

void LangButton::Start()
{
    label->SetText(LanguageManager::NativeName(language));
}

void LangButton::Update()
{
    // Polling one frame in ten notices a change of language wherever it came from, within ten
    // frames.
    if (Time::FrameCount() % framesPerTint == 1)
        button->GetImage().SetColor(language == GameController::systemLanguage ? Color::cyan : Color::white);
}

void LangButton::Press()
{
    AudioManager::PlaySE("bgm_coinin_2");
    LanguageManager::Apply(language);
}

} // namespace outgrow
