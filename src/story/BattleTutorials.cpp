/*
 * Decides which battle lessons are due, keeps that in the saved progress, and shows them one at a
 * time as a paused caption. UpdateBattleTutorialData turns the conditions into canShow marks;
 * ShowAtBattleStart takes the first marked lesson that has not been shown and hands it to
 * DisplayInBattle. A lesson can therefore appear some battles after its condition came true, even
 * if that no longer holds. The advice about the longer way goes by its own count and gets its turn
 * when no lesson is waiting.
 */
#include "story/BattleTutorials.h"

#include "battle/BattleItemManager.h"
#include "core/ColorName.h"
#include "game/GameController.h"
#include "player/PlayerController.h"
#include "player/PlayerWeapon.h"
#include "results/DailyPlay.h"
#include "story/Caption.h"
#include "story/pushMeManager.h"
#include "text/LanguageManager.h"

namespace outgrow {

namespace {

using Kind = BattleTutorials::CONTROL_TYPE;

/// The demo, and the battle that is just starting.
constexpr int uncountedBattles = 2;
// Counted over the saved progress, not per losing streak.
constexpr int mostAdvices = 3;

struct Lesson {
    Kind kind;
    Color tint;
    WORD_KEY text;
    /// Some go on with a second text, after this.
    std::string_view lineBreak{};
    WORD_KEY moreText{};
};

// Row order is the order of showing: with Boss, BulletTime and Wave all waiting, Boss comes first
// and the others are left for later battles. A kind without a row is neither marked as due nor
// displayed.
constexpr Lesson lessons[] = {
    {Kind::Slide, Color::cyan, WORD_KEY::tuto_btl_slide},
    {Kind::BiggerEnemies, Color::red, WORD_KEY::tuto_enemiesBigger},
    {Kind::BombButton, Color::white, WORD_KEY::tuto_bomb},
    {Kind::Boss, Color::red, WORD_KEY::tuto_boss0, "\n", WORD_KEY::tuto_boss1},
    {Kind::BulletTime, Color::yellow, WORD_KEY::tuto_BulletTime},
    {Kind::Wave, Color::red, WORD_KEY::tuto_wavesOfEnemies},
    {Kind::Flower, ColorName::Pink, WORD_KEY::tuto_flowers},
    {Kind::Trample, Color::cyan, WORD_KEY::tips_t11, "\n\n", WORD_KEY::tuto_weakPoint},
    {Kind::SkillButton, Color::white, WORD_KEY::tuto_skillButton},
    {Kind::LongerWayFaster, Color::cyan, WORD_KEY::tuto_LongerWay},
    {Kind::Flick, Color::cyan, WORD_KEY::tuto_flick},
    {Kind::TapStorm, Color::cyan, WORD_KEY::tuto_tapStorm},
    {Kind::TouchFire, Color::cyan, WORD_KEY::tuto_btl_tapFire},
    {Kind::AutoFire_Obsolete, Color::cyan, WORD_KEY::tuto_btl_autoFire},
    {Kind::Collect_obsolete, ColorName::Orange, WORD_KEY::tuto_collectMore},
};

/// The lessons that are due after so many finished battles.
constexpr std::pair<Kind, int> timetable[] = {
    {Kind::Boss, 0},   {Kind::BulletTime, 1}, {Kind::Wave, 3},
    {Kind::Flower, 6}, {Kind::TouchFire, 11}, {Kind::Trample, 12},
};

BattleTutorialData& RecordOf(Kind kind)
{
    return GameController::gameProgress.battleTutorialsData.at(static_cast<size_t>(kind));
}

// With an empty lineBreak, moreText is ignored. For Boss the result is tuto_boss0, a newline and
// tuto_boss1; for Trample a blank line separates the two texts.
std::string TextOf(const Lesson& lesson)
{
    const std::string text = LanguageManager::Get(lesson.text);
    return lesson.lineBreak.empty() ? text
                                    : text + std::string(lesson.lineBreak) + LanguageManager::Get(lesson.moreText);
}

// The left alignment lasts until the message closes, when Caption centres its text again.
void Pause(const std::string& text, const std::string& picture, Color tint)
{
    Caption::Instance->Align_Oneshot(TextAnchor::MiddleLeft);
    Caption::Instance->Pause(text, picture, tint);
}

} // namespace

// Kinds with a rule of their own are answered in the switch; the rest go by the timetable. A kind
// found in neither, such as Slide or BombButton, gets false. With 3 finished battles Boss,
// BulletTime and Wave pass, while Flower needs 6.
bool BattleTutorials::CanShowBattleTutorial(Kind kind, int finishedBattles)
{
    const TutorialProgress step = GameController::gameProgress.tutorial;
    switch (kind) {
    case Kind::SkillButton: return step >= TutorialProgress::HelpButton7 && step <= TutorialProgress::Get1stMemento;
    // This marks the lesson at the first update, yet ShowAtBattleStart passes over it in its loop
    // and asks ShouldAdviceToChooseLongerWay instead.
    case Kind::LongerWayFaster: return true;
    case Kind::Flick: return DailyPlay::IsCompetition();
    case Kind::TapStorm: return CanUnlockTapStorm();
    default: break;
    }
    return std::ranges::any_of(timetable,
                               [=](const auto& due) { return due.first == kind && finishedBattles >= due.second; });
}

bool BattleTutorials::CanUnlockTapStorm()
{
    return GameController::foundMementosNum > 0 && !GameController::gameProgress.hasTapStormUnlocked;
}

// The streak must be exactly 3 + 1 = 4: a battle start at 3 is too early, and one at 5 gets no
// advice. The player must also have chosen the highest zone as the starting point, and zone 0 does
// not count.
bool BattleTutorials::ShouldAdviceToChooseLongerWay()
{
    const int highestZone = GameController::HighestMetaSectorIndex_Univ();
    return GameController::gameProgress.advicedNumToChooseLongerWay < mostAdvices &&
           GameController::univProgress.losingStreak_Msec == slowProgressLosingStreakNum + 1 && highestZone != 0 &&
           highestZone == GameController::startMetaSectorIndexPlayerSelected;
}

void BattleTutorials::UpdateBattleTutorialData()
{
    // With numberOfBattles at 5 this gives 3. A negative result matches nothing in the timetable,
    // where the lowest entry is 0.
    const int finishedBattles = GameController::stats.numberOfBattles - uncountedBattles;
    bool isAnyNew = false;
    for (const Lesson& lesson : lessons) {
        BattleTutorialData& record = RecordOf(lesson.kind);
        if (!record.canShow && !record.hasShown && CanShowBattleTutorial(lesson.kind, finishedBattles))
            record.canShow = isAnyNew = true;
    }
    if (isAnyNew)
        GameController::SaveGameProgress();
}

void BattleTutorials::ShowAtBattleStart()
{
    for (const Lesson& lesson : lessons) {
        BattleTutorialData& record = RecordOf(lesson.kind);
        if (lesson.kind != Kind::LongerWayFaster && record.canShow && !record.hasShown) {
            // Recorded and saved before the message appears, so quitting while it is up does not
            // bring the lesson back. LongerWayFaster is kept out of this branch because it may be
            // shown several times.
            record.hasShown = true;
            GameController::SaveGameProgress();
            return DisplayInBattle(lesson.kind);
        }
    }
    if (ShouldAdviceToChooseLongerWay()) {
        DisplayInBattle(Kind::LongerWayFaster);
        ++GameController::gameProgress.advicedNumToChooseLongerWay;
        GameController::SaveGameProgress();
    }
}

void BattleTutorials::DisplayInBattle(Kind kind)
{
    const auto lesson = std::ranges::find(lessons, kind, &Lesson::kind);
    if (lesson == std::end(lessons))
        return;
    if (kind == Kind::SkillButton)
        return DisplaySkillLesson(TextOf(*lesson));
    // This lesson also switches its feature on. The setting changes before the button is
    // repainted, and the button's sprite then serves as the picture.
    if (kind == Kind::BulletTime) {
        PlayerController& ship = *PlayerController::Instance;
        GameController::gameProgress.isNoTouchSlow = true;
        ship.PaintNoTouchSlowButton(ship.NoTouchSlowButtonImg);
        return Pause(TextOf(*lesson), ship.NoTouchSlowButtonImg->Sprite(), lesson->tint);
    }
    // Unlike the two cases above, this one goes on to the common Pause below.
    if (kind == Kind::TapStorm) {
        GameController::pWeapon->UnlockTapStorm();
        pushMeManager::Instance->StartNotification(autoShotGauge);
    }
    // A name without an entry yields an empty string here, and Caption::Pause then shows the text
    // without touching the picture.
    Pause(TextOf(*lesson), pictures[std::string(NameOf(kind))], lesson->tint);
}

void BattleTutorials::DisplaySkillLesson(const std::string& text)
{
    const BattleItemManager& skills = *BattleItemManager::Instance;
    const SkillDescription& growth = skills.GetDescription(ItemType::Skill_G_Growth);
    const SkillDescription& hellfire = skills.GetDescription(ItemType::Skill_Hellfire);
    const SkillDescription& clone = skills.GetDescription(ItemType::Skill_SdwClone);

    Caption::Instance->Add2Images(std::array{hellfire.skillIcon->Sprite(), clone.skillIcon->Sprite()},
                                  std::array{hellfire.BrightColor(), clone.BrightColor()});
    pushMeManager::Instance->StartNotification(hellfire.timerFrame->Owner());
    Pause(text, growth.skillIcon->Sprite(), growth.BrightColor());
    // This has to follow Add2Images, which tints the two extra frames in their own skills'
    // colours; here all three frames take the look of the growth skill's frame.
    Caption::Instance->SetImageFrame(growth.timerFrame->Sprite(), growth.timerFrame->GetColor());
}

} // namespace outgrow
