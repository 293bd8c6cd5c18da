/*
 * Joins prefix, translation and suffix into the label of the same object, on enabling and again
 * whenever LanguageManager rebuilds the texts.
 */
#include "text/LocalizedText.h"

#include "text/LanguageManager.h"

namespace outgrow {

REGISTER_COMPONENT(LocalizedText);

void LocalizedText::ApplyCurrentLanguage()
{
    for (const Ref<LocalizedText>& text : Scene::FindAll<LocalizedText>()) {
        if (text->IsLive())
            text->Write();
    }
}

void LocalizedText::OnEnable()
{
    Write();
}

void LocalizedText::Write() const
{
    Owner().Require<Label>().SetText(prefix + LanguageManager::Get(key) + suffix);
}

} // namespace outgrow
