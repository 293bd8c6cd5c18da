/*
 * Turns a choice of language into what the player sees. Start and the menu's buttons both go
 * through Apply, which records the language, saves it, has the owners of texts rewrite them, and
 * then refits the registered labels. Look-ups that name no language read
 * GameController::systemLanguage, so it has to change before anything is rewritten. Fitting works
 * from the size and spacing stored at registration, so repeated changes of language do not add up.
 */
#include "text/LanguageManager.h"

#include "audio/AudioManager.h"
#include "core/UtilityTool.h"
#include "game/GameController.h"
#include "game/PrepareBattle.h"
#include "results/InfoBoard.h"
#include "text/FormatNumber.h"
#include "text/LangButton.h"
#include "text/LocalizedText.h"
#include "text/TextTable.h"
#include "universe/Ruler.h"

#include "engine/text/Words.h"

namespace outgrow {

REGISTER_COMPONENT(LanguageManager);
REGISTER_OPERATION(LanguageManager, PressLanguageButton);

namespace {

/// Gives back in spacing what three-quarter type loses in height.
constexpr float nonLatinLineSpacing = 1.333f;

/// Made at the first look-up, so that a text can be asked for whoever wakes first.
const TextTable& Table()
{
    static const TextTable table(
        [](std::string_view language) { return Resources::Read(fmt::format("Text/{}.json", language)); });
    return table;
}

bool CurrentIsAnyOf(std::initializer_list<SystemLanguage> languages)
{
    return std::ranges::count(languages, GameController::systemLanguage) > 0;
}

/// -1 for a language that is not on offer.
int IndexOf(SystemLanguage language)
{
    const auto& languages = LanguageManager::availableLanguages;
    const auto found = std::ranges::find(languages, language);
    return found == languages.end() ? -1 : static_cast<int>(found - languages.begin());
}

} // namespace

void LanguageManager::Awake()
{
    Instance = this;
    EnableCnvsG(false);
    // Searches the key names one by one. A name without a key is logged and comes back as its own
    // text.
    Words::SetLookup([](std::string_view name) {
        for (const EnumMember& member : EnumMembers(WORD_KEY{}))
            if (member.name == name)
                return Get(static_cast<WORD_KEY>(member.value));
        Log::Fault("there is no text {}", name);
        return std::string(name);
    });
}

void LanguageManager::Start()
{
    // Apply goes through InfoBoard::Instance and PrepareBattle::Instance unchecked, so both must
    // be set before this runs.
    Apply(LoadLang());
}

std::string LanguageManager::Get(WORD_KEY key)
{
    return Get(GameController::systemLanguage, key);
}

std::string LanguageManager::Get(SystemLanguage language, WORD_KEY key)
{
    return Table().Get(language, key);
}

std::string LanguageManager::NativeName(SystemLanguage language)
{
    // Read once, at the first call. A language that is not in this file falls back to _LangName in
    // its own table, which loads that whole table.
    static const auto names =
        FromJson<std::map<std::string, std::string>>(Resources::Read("Text/names.json").value_or(""));
    if (names) {
        if (const auto name = names->find(std::string(LanguageName(language))); name != names->end())
            return name->second;
    }
    return Get(language, WORD_KEY::_LangName);
}

void LanguageManager::Apply(SystemLanguage language)
{
    GameController::systemLanguage = language;
    Fonts::SetLanguage(LanguageTag(language));
    Save(language);
    RebuildTexts();
    ApplyToRegisteredTexts();
}

/// Everything that keeps texts of its own, one line each. The order is fixed: a later one may read an earlier one's.
void LanguageManager::RebuildTexts()
{
    GameController::ApplyLanguage();
    FormatNumber::ApplyCurrentLanguage();
    Ruler::ApplyCurrentLanguage();
    InfoBoard::Instance->ApplyCurrentLanguage();
    PrepareBattle::Instance->Localize();
    LocalizedText::ApplyCurrentLanguage();
}

void LanguageManager::Save(SystemLanguage language)
{
    // A language that is not on offer is stored as -1, which LoadLang later reads as English.
    GameController::gameProgress.languageIndex = IndexOf(language);
    GameController::SaveGameProgress();
}

SystemLanguage LanguageManager::LoadLang()
{
    const SystemLanguage deviceLanguage = Device::Current().Language();
    if (GameController::stats.numberOfBattles == 0 && IndexOf(deviceLanguage) >= 0)
        return deviceLanguage;

    const int saved = GameController::gameProgress.languageIndex;
    // With battles on record, a saved 8 gives Japanese, while -1 or 16 is out of range and gives
    // English. Reordering the list would change what existing saves mean.
    return saved >= 0 && saved < std::ssize(availableLanguages) ? availableLanguages[saved] : SystemLanguage::English;
}

bool LanguageManager::CurrentIsLatin()
{
    using enum SystemLanguage;
    return CurrentIsAnyOf({English, French, Indonesian, Italian, Portuguese, Spanish, Turkish, Vietnamese});
}

bool LanguageManager::IsLongtextLang()
{
    return GameController::systemLanguage == SystemLanguage::Russian;
}

bool LanguageManager::IsSimpleNumberAtStart()
{
    using enum SystemLanguage;
    return !CurrentIsAnyOf({English, Japanese, ChineseSimplified, ChineseTraditional});
}

LanguageManager::LblInfo LanguageManager::LblInfo::Of(Label& label)
{
    return {label, label.FontSize(), label.LineSpacing()};
}

void LanguageManager::RegisterText(std::initializer_list<Ref<Label>> labels)
{
    // The size is taken as it is now, so register a label before it has been fitted. One already
    // shrunk from 40 to 30 would count 30 as its design size and drop to 22.
    for (const Ref<Label>& label : labels)
        labelInfoForLocalize.push_back(LblInfo::Of(*label));
}

void LanguageManager::UnRegister(std::initializer_list<Ref<Label>> labels)
{
    std::erase_if(labelInfoForLocalize,
                  [&](const LblInfo& info) { return std::ranges::count(labels, info.label) > 0; });
}

void LanguageManager::ConvertNow(std::initializer_list<Ref<Label>> labels)
{
    // Nothing is remembered here, so a second call on the same label shrinks it again.
    for (const Ref<Label>& label : labels)
        AdjustLabelFontSize(LblInfo::Of(*label));
}

void LanguageManager::AdjustLabelFontSize(const LblInfo& info)
{
    int size = info.initFontSize;
    float lineSpacing = info.initLineSpacing;
    if (!CurrentIsLatin()) {
        // A label of size 40 and spacing 1 becomes 30 with 1.333 in Japanese, and 20 with 1.333 in
        // Russian. Whole-number division rounds odd sizes down.
        size = IsLongtextLang() ? LongTextLangFontSize(size) : NonLatinFontSize(size);
        lineSpacing *= nonLatinLineSpacing;
    }
    info.label->SetFontSize(size);
    info.label->SetLineSpacing(lineSpacing);
}

void LanguageManager::ApplyToRegisteredTexts()
{
    // Labels that are gone are dropped first, because AdjustLabelFontSize uses the label
    // unchecked.
    std::erase_if(labelInfoForLocalize, [](const LblInfo& info) { return !info.label; });
    for (const LblInfo& info : labelInfoForLocalize)
        AdjustLabelFontSize(info);
}

void LanguageManager::EnableCnvsG(bool isActive)
{
    UtilityTool::SetCanvasGroup(languageMenu, isActive);
}

void LanguageManager::PressLanguageButton(bool isActive)
{
    EnableCnvsG(isActive);
    GenerateUI();
    AudioManager::PlaySE("randomize_10");
}

void LanguageManager::GenerateUI()
{
    // The buttons are made at the first press and kept, so opening and closing the menu adds no
    // duplicates.
    if (!generatedButtons.empty())
        return;
    for (const SystemLanguage language : availableLanguages) {
        LangButton& button = Instantiate(langButtonUiPrefab->Owner(), &*contentRect).Require<LangButton>();
        // LangButton::Start takes its caption from this field, so it must be set before Start
        // runs.
        button.language = language;
        button.Owner().name = LanguageName(language);
        generatedButtons.emplace_back(button);
    }
}

} // namespace outgrow
