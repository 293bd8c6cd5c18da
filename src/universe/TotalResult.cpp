/*
 * Fills and shows a panel with up to three contents: damage, levels and perks. Display is the way
 * in: it hides what was there, asks which contents have something to tell, writes the texts, and
 * then either stacks the contents in a panel of fitting height or gives each a turn on a timed
 * sequence. A daily run of the CommonFighter type counts all three as present and puts a note in
 * place of the perks.
 */
#include "universe/TotalResult.h"

#include "audio/AudioManager.h"
#include "core/UtilityTool.h"
#include "economy/PerkModel.h"
#include "game/GameController.h"
#include "results/DailyPlay.h"
#include "story/CoverScreen.h"
#include "text/LanguageManager.h"
#include "universe/portal/CarryOverDisplay.h"
#include "universe/portal/CarryOverSlots.h"

namespace outgrow {
namespace {

/// By content.
constexpr std::array chimePitches{0.8f, 1.2f, 1.6f};
constexpr float damagePerSoul = 0.001f;
/// A bonus below this is written with a decimal.
constexpr float smallBonus = 0.1f;

bool IsDailyRunAlpha()
{
    return DailyPlay::CurrentRunType() == DailyPlay::RunType::CommonFighter;
}

bool HasNewMemento()
{
    // Having no memento counts as having no new one. Outside the daily run, this test is also what
    // lets SetPerkText dereference the latest memento.
    const MementoSeed* latest = GameController::LatestMementoSeed();
    return latest && latest->seed == GameController::gameProgress.previousUnivNum;
}

template <class T>
std::string FormatBeforeAfter(const T& before, const T& after)
{
    return fmt::format("( {} => {} )", before, after);
}

std::string PerkValueText(PerkData perk, bool isSummary)
{
    // The total is taken to hold this perk's points already: with 5 points, 2 of them from this
    // perk, the text compares the values at 3 and at 5.
    const int points = GameController::totalPerks[perk.type];
    const float before = PerkModel::CalculatePerkValue(perk.type, std::max(points - perk.value, 0));
    const float after = PerkModel::CalculatePerkValue(perk.type, points);
    const auto withUnit = [&](float value) { return PerkModel::PerkPowerWithUnit(perk.type, value); };
    if (isSummary)
        return withUnit(after);
    return fmt::format("+{} {}", withUnit(after - before), FormatBeforeAfter(withUnit(before), withUnit(after)));
}

} // namespace

REGISTER_COMPONENT(TotalResult);

void TotalResult::Awake()
{
    Instance = this;
    Hide();
    LanguageManager::RegisterText({titleLabel, damageTitleLabel, damageNextLabel});
}

TotalResult::ContentFlags TotalResult::AvailableContents()
{
    if (IsDailyRunAlpha())
        return {true, true, true};
    // The order must follow the Content enum, whose values index these flags.
    return {GameController::gameProgress.prevUnivSoulNum > 0,
            CarryOverSlots::EarnedInPreviousUniverse(HasNewMemento()).HasAnyPow(), HasNewMemento()};
}

void TotalResult::Display(LAYOUT layout, bool isActive, float duration)
{
    Hide();
    if (!isActive)
        return;
    const ContentFlags hasContents = AvailableContents();
    // Leaving here also keeps ScrollContents from dividing its duration by a count of zero.
    if (hasContents == ContentFlags{})
        return;

    cnvsGrp->SetAlpha(1);
    SetText(hasContents, layout == LAYOUT::AfterGeneration || IsDailyRunAlpha());
    if (layout == LAYOUT::AfterGeneration)
        ShowTogether(hasContents);
    else
        ScrollContents(hasContents, duration);
}

void TotalResult::Hide()
{
    // A sequence left running would go on switching contents in a later layout and move the pivot
    // away from the zero set below.
    scrolling.Kill();
    cnvsGrp->SetAlpha(0);
    contentsPivot->SetAnchoredY(0);
}

void TotalResult::ShowTogether(ContentFlags hasContents)
{
    float height = frameHeight;
    for (int content = 0; content < contentCount; ++content) {
        contents[content]->Owner().SetActive(hasContents[content]);
        // Only shown contents count: a frame of 40 with contents of 100 and 60 makes a panel 200
        // high.
        height += hasContents[content] ? contents[content]->RequestedSize().y : 0;
    }
    panel->SetHeight(height);
    panel->SetAnchoredPosition({0, 0});
    CoverScreen::Instance->HideTip();
}

void TotalResult::ScrollContents(ContentFlags hasContents, float duration)
{
    panel->SetHeight(inGenerationHeight);
    panel->SetAnchoredPosition(inGenerationPosition);

    // Absent contents take no share: 6 seconds for two contents give 3 each, with starts at 0 and
    // 3.
    const float turn = duration / static_cast<float>(std::ranges::count(hasContents, true));
    const auto slide = [this](float y) { contentsPivot->SetAnchoredY(y); };
    const Sequence turns = Tweens::NewSequence(this);
    float start = 0;
    for (int content = 0; content < contentCount; ++content) {
        if (!hasContents[content])
            continue;
        // The index is copied into the call, which fires after the loop has moved on.
        turns.CallAt(start, [this, content] { ShowAlone(content); });
        turns.At(start, Tweens::Value(this, -scrollDistance, 0.0f, GameController::FadeTime(), slide));
        start += turn;
    }
    scrolling = turns;
}

void TotalResult::ShowAlone(int content) const
{
    for (int other = 0; other < contentCount; ++other)
        contents[other]->Owner().SetActive(other == content);
    AudioManager::PlaySE_Pitch("randomize_10", 0, chimePitches[content]);
}

void TotalResult::SetText(ContentFlags hasContents, bool isSummary) const
{
    titleLabel->SetText(LanguageManager::Get(IsDailyRunAlpha() ? WORD_KEY::totalResult_dailyBetaInstrction
                                                               : WORD_KEY::totalResult_prestige));
    SetDamageText(isSummary);
    SetCarryOverText(isSummary);
    if (hasContents[Perks])
        SetPerkText(isSummary);
}

void TotalResult::SetDamageText(bool isSummary) const
{
    const int souls = GameController::gameProgress.prevUnivSoulNum;
    // 50 souls make 0.05, which is written with a decimal; 250 make 0.25 and go without. The total
    // is written to the same precision as the bonus, so that both sides of the comparison match.
    const float bonus = static_cast<float>(souls) * damagePerSoul;
    // The effect is a factor, so 1.25 stands for a bonus of 0.25.
    const double total = GameController::univProgress.totalSoulEffect_Univ - 1;
    const auto percent = [bonus](auto share) { return NumberFormat::Percent(share, bonus < smallBonus ? 1 : 0); };
    const std::string shotDamage = LanguageManager::Get(WORD_KEY::inv_DescShotDamage) + " +";
    if (isSummary) {
        damageTitleLabel->SetText(shotDamage + percent(total));
        damageNextLabel->SetText(IsDailyRunAlpha() ? "" : FormatBeforeAfter(percent(total - bonus), percent(total)));
    } else {
        damageTitleLabel->SetText(fmt::format("{} x{} =>", UtilityTool::soulCoinString, souls));
        damageNextLabel->SetText(shotDamage + percent(bonus));
    }
}

void TotalResult::SetCarryOverText(bool isSummary) const
{
    const CarryOvers earnedLevels = CarryOverSlots::EarnedInPreviousUniverse(HasNewMemento());
    const CarryOvers allLevels = CarryOverSlots::StartingLevels();
    for (const POW_TYPE type : allPowTypes) {
        // With 3 levels in all and 2 just earned, the summary reads +3 and the other text +2 ( 1
        // => 3 ).
        const int all = allLevels.pows[type];
        // A memento that won no slot has brought nothing.
        const int earned = std::min(earnedLevels.pows[type], all);
        Label& label = *carryOverLabels[type];
        if (isSummary)
            label.SetText(fmt::format(" +{}", all));
        else
            label.SetText(earned > 0 ? fmt::format(" +{} {}", earned, FormatBeforeAfter(all - earned, all)) : "");
    }
}

void TotalResult::SetPerkText(bool isSummary) const
{
    abilities->SetActive(!IsDailyRunAlpha());
    dailyRunLabel->SetText(IsDailyRunAlpha() ? CarryOverDisplay::commonRunNote : "");
    if (IsDailyRunAlpha())
        return;

    const MementoSeed& memento = *GameController::LatestMementoSeed();
    const std::vector<PerkData> perks = PerkModel::PRNG_GetPerksInSeed(memento.seed, memento.goalIndex);
    // The rows are fixed in number: spare ones are hidden through their parent, and perks beyond
    // the last row are left out.
    for (size_t i = 0; i < perkRows.size(); ++i) {
        const PerkRow& row = perkRows[i];
        row.name->Owner().Parent()->SetActive(i < perks.size());
        if (i < perks.size()) {
            row.name->SetText(PerkModel::GetPerkName(perks[i].type));
            row.value->SetText(PerkValueText(perks[i], isSummary));
        }
    }
}

} // namespace outgrow
