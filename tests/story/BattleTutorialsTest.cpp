/*
 * Steps through battle numbers inside one launched battle, and checks in which of them a lesson or
 * a piece of advice appears. StartBattleNumber sets the count, refreshes the tutorial's data and
 * then lets it show, in that order, so that what is shown belongs to the new number.
 */
#include "story/Tutorial.h"
#include "tests/support/GameTest.h"

namespace outgrow {
namespace {

using Game = GameController;
using Kind = Tutorial::CONTROL_TYPE;
using BattleTutorialsTest = GameTest;

void StartBattleNumber(int number)
{
    Game::stats.numberOfBattles = number;
    Tutorial::UpdateBattleTutorialData();
    Tutorial::Instance->ShowAtBattleStart();
}

TEST_F(BattleTutorialsTest, LessonsComeOnceEachAndOneToABattle)
{
    LaunchBattle();
    auto& records = Game::gameProgress.battleTutorialsData;
    // Forgets what the launch above may have marked as shown.
    records = {};
    std::map<Kind, int> shownIn;
    for (int battle = 1; battle <= 20; ++battle) {
        // The skill lesson is due in battle 5 only, where it has to wait for the one on waves.
        Game::gameProgress.tutorial = battle == 5 ? TutorialProgress::HelpButton7 : TutorialProgress::Finished;
        Game::foundMementosNum = battle >= 17 ? 1 : 0;
        StartBattleNumber(battle);
        for (const Kind kind : EnumValues<Kind>()) {
            // The mark stays set in later battles, and emplace keeps the first entry for a kind,
            // so the map holds the battle in which a lesson first came.
            if (records[static_cast<size_t>(kind)].hasShown)
                shownIn.emplace(kind, battle);
        }
    }
    const std::map<Kind, int> expected{{Kind::Boss, 2},        {Kind::BulletTime, 3}, {Kind::Wave, 5},
                                       {Kind::SkillButton, 6}, {Kind::Flower, 8},     {Kind::TouchFire, 13},
                                       {Kind::Trample, 14},    {Kind::TapStorm, 17}};
    EXPECT_EQ(shownIn, expected);
    EXPECT_TRUE(Game::gameProgress.hasTapStormUnlocked);
}

TEST_F(BattleTutorialsTest, TheLongerWayIsAdvisedThreeTimesAtMost)
{
    LaunchBattle();
    Game::highestSectorIndex_Univ = Game::bossSectorInterval_Univ + 1;
    Game::univProgress.losingStreak_Msec = 4;
    StartBattleNumber(30);
    EXPECT_EQ(Game::gameProgress.advicedNumToChooseLongerWay, 0) << "the player starts further back already";

    Game::startMetaSectorIndexPlayerSelected = 1;
    // Five battles qualify, but the count has to stop at 3.
    for (int battle = 31; battle < 36; ++battle)
        StartBattleNumber(battle);
    EXPECT_EQ(Game::gameProgress.advicedNumToChooseLongerWay, 3);
}

} // namespace
} // namespace outgrow
