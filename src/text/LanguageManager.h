#pragma once

#include "core/Engine.h"
#include "text/WordKey.h"

namespace outgrow {

class LangButton;

/// Hands out the game's texts in the player's language, fits labels to that language, and runs the language menu.
class LanguageManager : public Behaviour {
    COMPONENT(LanguageManager, Behaviour, langButtonUiPrefab, languageMenu, contentRect)

    static inline Ref<LanguageManager> Instance;

    /// In the order of the menu. Saves hold a position in this list.
    static constexpr std::array availableLanguages{
        SystemLanguage::English,
        SystemLanguage::Arabic,
        SystemLanguage::ChineseSimplified,
        SystemLanguage::ChineseTraditional,
        SystemLanguage::French,
        SystemLanguage::German,
        SystemLanguage::Indonesian,
        SystemLanguage::Italian,
        SystemLanguage::Japanese,
        SystemLanguage::Korean,
        SystemLanguage::Portuguese,
        SystemLanguage::Russian,
        SystemLanguage::Spanish,
        SystemLanguage::Thai,
        SystemLanguage::Turkish,
        SystemLanguage::Vietnamese,
    };

    void Awake() override;
    void Start() override;

    // Texts

    /// In the current language.
    static std::string Get(WORD_KEY key);
    static std::string Get(SystemLanguage language, WORD_KEY key);
    /// The language's name for itself, without reading the rest of its texts.
    static std::string NativeName(SystemLanguage language);

    // The current language

    /// Makes `language` current, saves the choice, and has everything that holds texts write them anew.
    static void Apply(SystemLanguage language);
    /// The language to start in: the device's until the first battle, and from then on the saved one.
    static SystemLanguage LoadLang();

    /// Whether labels keep their design size. German is written in Latin letters, but its words need the smaller size.
    static bool CurrentIsLatin();
    static bool IsLongtextLang();
    /// Whether a new player is better served by letters than by number names, which exist in few languages.
    static bool IsSimpleNumberAtStart();

    // Fitting labels

    /// Fits the labels at every later change of language, starting each time from the size that they have now.
    static void RegisterText(std::initializer_list<Ref<Label>> labels);
    static void UnRegister(std::initializer_list<Ref<Label>> labels);
    /// Fits the labels once, starting from the size that they have now.
    static void ConvertNow(std::initializer_list<Ref<Label>> labels);

    static constexpr int NonLatinFontSize(int size) { return size * 3 / 4; }
    static constexpr int LongTextLangFontSize(int size) { return size / 2; }

    /// A label with the size and spacing that it was designed with.
    struct LblInfo {
        Ref<Label> label;
        int initFontSize = 0;
        float initLineSpacing = 1;

        static LblInfo Of(Label& label);
    };
    static void AdjustLabelFontSize(const LblInfo& info);

    // The language menu

    void EnableCnvsG(bool isActive);
    bool IsMenuOpen() const { return languageMenu->IsInteractable(); }
    void PressLanguageButton(bool isActive);

private:
    static void Save(SystemLanguage language);
    static void RebuildTexts();
    static void ApplyToRegisteredTexts();
    void GenerateUI();

    static inline std::vector<LblInfo> labelInfoForLocalize;

    Ref<LangButton> langButtonUiPrefab;
    Ref<CanvasGroup> languageMenu;
    Ref<Object> contentRect;
    std::vector<Ref<LangButton>> generatedButtons;
};

} // namespace outgrow
