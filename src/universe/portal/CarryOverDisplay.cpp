#include "universe/portal/CarryOverDisplay.h"

#include "core/UtilityTool.h"
#include "game/GameController.h"
#include "results/DailyPlay.h"
#include "text/LanguageManager.h"
#include "universe/portal/CarryOverSlots.h"

namespace outgrow {
namespace {

constexpr float iconShade = 0.8f;

std::string GainText(int gain)
{
    return gain > 0 ? UtilityTool::GetColorConvertedString(fmt::format("+{}", gain), UtilityTool::strBestRecordGreen)
                    : "";
}

/// From how many universes the levels come, as "From 3 Univ.". One that is under way is counted apart. The words
/// keep this order in every language, so each language's texts are written to read well around the number.
std::string SourceText()
{
    const int cleared = GameController::IsUniverseCleared() ? 1 : 0;
    const int underWay = !cleared && GameController::HighestMetaSectorIndex_Univ() > 0 ? 1 : 0;
    const int earlier = std::min(GameController::foundMementosNum - cleared, CarryOverSlots::SlotCount());
    const std::string count = fmt::format("{}{}", std::max(earlier + cleared - underWay, 0), GainText(underWay));
    return fmt::format("{} {} {}", LanguageManager::Get(WORD_KEY::pt_From),
                       UtilityTool::GetColorConvertedString(count, UtilityTool::strNameCyanBlue),
                       LanguageManager::Get(WORD_KEY::_Universe));
}

} // namespace

REGISTER_COMPONENT(CarryOverDisplay);

void CarryOverDisplay::Awake()
{
    LanguageManager::RegisterText({carryOverLabel});
}

void CarryOverDisplay::SetCarryOver() const
{
    const bool isCommonRun = DailyPlay::CurrentRunType() == DailyPlay::RunType::CommonFighter;
    const float hue = isCommonRun ? UtilityTool::hueDailyCommonBlue : UtilityTool::hueChallengeSoulBlue;
    for (const Ref<Image>& icon : icons)
        icon->SetColor(Color::FromHsv(hue, iconShade, iconShade));
    if (GameController::foundMementosNum == 0)
        return;

    // A cleared universe's memento has been offered a slot already.
    const CarryOvers current =
        GameController::IsUniverseCleared() ? CarryOvers{} : CarryOverSlots::GetCurrentUniverseProgressCarryOvers();
    const CarryOvers historical = CarryOverSlots::StartingLevels();
    for (const POW_TYPE type : allPowTypes) {
        const int levels = historical.pows[type];
        levelLabels[type]->SetText((levels > 0 ? std::to_string(levels) : "") + GainText(current.pows[type]));
    }
    carryOverLabel->SetText(isCommonRun ? commonRunNote : SourceText());
}

} // namespace outgrow
