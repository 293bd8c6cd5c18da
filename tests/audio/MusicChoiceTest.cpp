/*
 * Checks which track is picked for a universe, zone and game state, and when its credit line
 * shows. The choice is driven through static fields of the controller: Choose writes the position,
 * asks for music and returns what is now playing. Tracks are compared by address, as entries of
 * the Bgm tables. The game state is not touched by Choose, so a test has to set it first.
 */
#include "audio/MusicChoice.h"

#include "game/GameController.h"
#include "tests/support/EngineTest.h"

#include <set>

namespace outgrow {
namespace {

using Game = GameController;

class MusicChoiceTest : public EngineTest {
protected:
    /// The real scene, with the controller held back from starting a battle of its own.
    void SetUp() override
    {
        App().Launch("Scenes/Main");
        Game::Instance->SetEnabled(false);
        Game::Instance->StopRoutines();
    }

    static const Bgm::Data* Choose(int universe, int zone, bool isBoss)
    {
        Game::universeNumber_Univ = universe;
        // The extra 1 steps past the boss map that closes the zone before: with an interval of 3,
        // zone 5 gives sector 16.
        Game::sectorIndex = zone * Game::bossSectorInterval_Univ + 1;
        Game::SelectAndPlayBGM(isBoss);
        return Game::nowOnPlay;
    }
};

TEST_F(MusicChoiceTest, AUniverseKeepsItsBossTrackAndChangesItsBattleTrackEveryFiveZones)
{
    EXPECT_EQ(Choose(0, 12, false), &Bgm::battle[0]);
    EXPECT_EQ(Choose(0, 12, true), &Bgm::boss[0]);

    std::set<const Bgm::Data*> heard;
    for (int universe = 1; universe < 100; ++universe) {
        EXPECT_EQ(Choose(universe, 0, false), Choose(universe, 4, false));
        // Five zones further on and one universe further on both move the battle track by the same
        // step.
        EXPECT_EQ(Choose(universe, 5, false), Choose(universe + 1, 0, false));
        EXPECT_EQ(Choose(universe, 0, true), Choose(universe, 30, true));
        heard.insert({Choose(universe, 0, false), Choose(universe, 0, true)});
        // The braces above evaluate from left to right, so the boss track is the one playing here.
        // At 140 beats a minute the fade takes 120 / 140, or about 0.86 seconds.
        EXPECT_EQ(Game::FadeTime(), 120 / Game::nowOnPlay->BPM);
    }
    EXPECT_EQ(heard.size(), Bgm::battle.size() + Bgm::boss.size());
}

TEST_F(MusicChoiceTest, PanelsAndAClearedUniverseHaveTheirOwnTracks)
{
    Game::gameState = Game::GAME_STATE::Inventory;
    // The panel's track wins even though a boss is asked for.
    EXPECT_EQ(Choose(7, 0, true), &Bgm::inventoty);
    Game::univProgress.isUnivCleared = true;
    Game::gameState = Game::GAME_STATE::GenUniverse;
    EXPECT_EQ(Choose(7, 0, false), &Bgm::genUniv);
    Game::gameState = Game::GAME_STATE::MainMenu;
    EXPECT_EQ(Choose(7, 0, false), &Bgm::inventoty);
}

TEST_F(MusicChoiceTest, OnlyANewBattleTrackIsCreditedAndTheLineFadesAway)
{
    const Label& credit = *Game::musicNameLabel;
    const auto chooseInBattle = [](int zone, bool isBoss) {
        Game::gameState = Game::GAME_STATE::Battle;
        Choose(0, zone, isBoss);
        Game::gameState = Game::GAME_STATE::MainMenu;
    };
    chooseInBattle(0, false);
    EXPECT_EQ(credit.Text(), "♫ \"<i>Small Beginnings</i>\" by <i>Outgrow Sound Lab</i>  @140BPM");
    // For this track that is about 6.4 seconds, the middle of the fade.
    RunSeconds(7.5f * Game::FadeTime());
    EXPECT_NEAR(credit.Alpha(), 0.5, 0.05);
    RunSeconds(2);
    EXPECT_EQ(credit.Alpha(), 0);

    chooseInBattle(5, false);
    EXPECT_EQ(credit.Alpha(), 0) << "the same track";
    chooseInBattle(7, true);
    EXPECT_EQ(credit.Alpha(), 0) << "not a fifth zone";
    // A universe keeps its boss track, so this is the one chosen in zone 7. Going uncredited there
    // does not use up its credit.
    chooseInBattle(10, true);
    EXPECT_EQ(credit.Alpha(), 1);
}

} // namespace
} // namespace outgrow
