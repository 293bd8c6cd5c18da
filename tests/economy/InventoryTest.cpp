/*
 * Plays through the memento showcase and the sharing of a universe between two players. Showcase
 * prepares a player who can open the inventory, and its helpers find seeds, open the panel and
 * press buttons once captions have gone. Friend builds on it to act as a whole player who enters a
 * universe, clears it and shares its link. The last test runs two of them one after the other, and
 * compares the text that Clear returns for each.
 */
#include "economy/Inventory.h"

#include "core/UtilityTool.h"
#include "economy/GiftTimer.h"
#include "economy/ShowMemento.h"
#include "economy/mementos/MementoShowcase.h"
#include "player/PlayerWeapon.h"
#include "tests/support/GameTest.h"
#include "text/LanguageManager.h"
#include "universe/GenerateUniverse.h"
#include "universe/portal/GiftChests.h"

namespace outgrow {
namespace {

using Game = GameController;
using testing::HasSubstr;

class Showcase : public GameTest {
protected:
    Showcase()
    {
        Game::stats.portalsEntered = 1;
        // Marking the perk instruction as displayed keeps it from being due when a test opens the
        // panel.
        Game::gameProgress.hasDisplayedPerkInstruction = true;
    }

    static void Find(int count)
    {
        // Seeds run upward from 1001, so the memento at index i has seed 1001 + i. The arrow test
        // relies on this to tell which one is in the centre.
        for (int seed = 1001; seed <= 1000 + count; ++seed)
            Game::AddNewMementoSeedToPlayerPrefs(seed);
    }

    void Open()
    {
        // The latest memento is chosen before the panel fades in, so the showcase starts at the
        // newest end of the list.
        Game::inventory->SetLatestMemento();
        Game::EnableInventoryPanel(FADE::inTarget);
        RunSeconds(1.5f);
    }

    void Answer(std::string_view button)
    {
        RunSeconds(1.5f);
        // A caption may still be on display when the button is due, so it is played to its end
        // before the press.
        PlayUntil([] { return !Caption::Instance->IsDisplaying(); });
        Press(button);
    }

    static MementoShowcase& Boxes() { return *Scene::FindFirst<MementoShowcase>(); }
    static std::string TextOf(std::string_view path)
    {
        // Parsing removes the markup, so tests compare the text as the player reads it.
        return RichText::Parse(Scene::Find(path)->Require<Label>().Text()).text;
    }
};

TEST_F(Showcase, IsEmptyWithoutAMemento)
{
    Open();
    // The three texts are joined because the result is empty only if each of them is.
    EXPECT_EQ(TextOf("History/Story") + TextOf("Showcase/Name") + TextOf("InventoryPanel/Perk0"), "");
    for (const char* control : {"Showcase/Next", "Showcase/Previous", "History/Share", "History/Rename"})
        EXPECT_FALSE(ScreenSurvey::FindControl(control)) << control;
}

TEST_F(Showcase, AHeldArrowRunsToTheEndOfAFullListAndNoFurther)
{
    Find(MementoList::initialLength);
    Open();
    // At the newest memento there is nothing further on, so the Next arrow is absent. One press of
    // Previous leads to index 30, which makes 31 the last.
    EXPECT_FALSE(ScreenSurvey::FindControl("Showcase/Next"));
    Press("Showcase/Previous");
    RunSeconds(1);
    EXPECT_EQ(Boxes().CenterIndex(), 30);

    for (const auto& [arrow, end] : {std::pair("Showcase/Previous", 0), std::pair("Showcase/Next", 31)}) {
        const Vec2 point = ScreenSurvey::FindControl(arrow).value().point;
        // A drag that ends where it began is a press held for six seconds. That is long enough to
        // run the whole list, and the index must then stop at 0 or 31.
        Drag(point, point, 6 * framesPerSecond);
        EXPECT_EQ(Boxes().CenterIndex(), end);
        EXPECT_THAT(TextOf("History/Story"), HasSubstr(NumberFormat::Dashed(1001 + end)));
        // The number of boxes stays fixed however long the list is, so scrolling must reuse them.
        EXPECT_EQ(Scene::Find("Showcase/Boxes")->ChildCount(), MementoShowcase::boxNum);
    }
}

TEST_F(Showcase, TheHolderIsRenamedButNeverToNothing)
{
    Find(1);
    Open();
    for (const char* name : {"<b>Ada", ""}) {
        // The first press opens the name field and the second accepts what is in it. The empty
        // name of the second round must leave the name from the first, whose tag is shown as plain
        // characters.
        Press("History/Rename");
        Scene::Find("History/NameField")->Require<InputField>().SetText(name);
        Press("History/Rename");
        EXPECT_THAT(TextOf("History/Story"), HasSubstr(": <b>Ada\n"));
    }
}

TEST_F(Showcase, TheHistoryKeepsClearOfTheRenameButtonInEitherDirection)
{
    Find(1);
    // Arabic is written from right to left, so the story's text lies differently against the
    // button than in English. The panel is opened again after each change of language.
    for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::Arabic}) {
        LanguageManager::Apply(language);
        Open();
        const auto labels = ScreenSurvey::Labels();
        const auto history =
            std::ranges::find(labels, Scene::Find("History/Story"), &ScreenSurvey::VisibleLabel::object);
        ASSERT_NE(history, labels.end());
        EXPECT_TRUE(history->box.Intersection(ScreenSurvey::FindControl("History/Rename").value().box).IsEmpty())
            << history->text;
    }
}

TEST_F(Showcase, ARelayedGiftCarriesTheEarlierTimes)
{
    // The sender's 90 moves to the front of the earlier times and pushes out the oldest, 8, so the
    // list keeps its length. The player's own 60 becomes the sender's time, and -1 marks the new
    // holder's run as not yet made.
    MementoSeed record{.senderClearTime = 90, .myClearTime = 60, .othersCleartime = {1, 2, 3, 4, 5, 6, 7, 8}};
    Inventory::MakeRelaySeed(record);
    EXPECT_THAT(record.othersCleartime, testing::ElementsAre(90, 1, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ(record.senderClearTime, 60);
    EXPECT_EQ(record.myClearTime, -1);
}

TEST_F(Showcase, TheBookmarksPreviewNamesItsOwnGoalAndLeavesWithTheMessage)
{
    const int goal = UtilityTool::GetGoalMsecIdFrom(4711);
    // The current universe gets a different goal from the bookmark's, so a preview that read the
    // wrong one would name the next zone. Zones are shown counting from one.
    Game::goalMetasectorIndex_Univ = goal + 1;
    // The time comes to 25 hours, 1 minute and 5 seconds, and the hours are not turned into days.
    Game::gameProgress.bookMark = {.hasBuilt = true, .univNumber = 4711, .battleTime_Univ = 25 * 3600 + 65};
    ShowMemento& preview = Scene::Create("Preview").Add<ShowMemento>();
    preview.SetMode(ShowMemento::MODE::BookMark);
    preview.Display();
    RunSeconds(1);
    EXPECT_TRUE(preview.IsDisplaying());
    EXPECT_THAT(Caption::Instance->Message(), HasSubstr(fmt::format("[Zone {}]", goal + 1)));
    EXPECT_THAT(Caption::Instance->Message(), HasSubstr("25h 1m 5s"));
    PlayUntil([&] { return !preview.IsDisplaying(); });
}

/// A player with a data folder of their own.
class Friend : public Showcase {
public:
    // The sharing test creates its players directly, so the test framework does not call TearDown
    // for them. The destructor does it, which ends one player's game before the next begins.
    ~Friend() override { TearDown(); }

    void Enter(int number)
    {
        Game::EnableGenerateUniverseMenuPanel(FADE::inTarget);
        RunSeconds(1.5f);
        Game::generateUniv->GenerateNewUniverse(number);
        Arrive();
    }

    void EnterByLink(const std::string& link)
    {
        Game::EnableGenerateUniverseMenuPanel(FADE::inTarget);
        RunSeconds(1.5f);
        device.ReceiveLink(link);
        RunSeconds(1);
        // A failed assertion returns from this method only, and the calling test carries on.
        ASSERT_EQ(Scene::FindFirst<GiftChests>()->Chests().states[0], GiftChests::CHEST_SLOT_STATE::Locked);
        // The universe lies in a locked chest, and two days on the clock let it be opened.
        device.clock = device.clock.AddDays(2);
        for (const char* button : {"Slot0/Chest", "DialogueManager/Yes", "UnivResult/Confirm"})
            Answer(button);
        Arrive();
    }

    /// Clears the universe, and describes it and its memento.
    std::string Clear()
    {
        // The fixed time of 100 seconds travels with the link, and the test looks for it again as
        // the sender's clear time.
        Game::totalbattleTime_Univ = TimeSpan::FromSeconds(100);
        Game::AddNewMementoSeedToPlayerPrefs(Game::universeNumber_Univ);
        Open();
        const Memento& memento = Boxes().Center();
        // The text holds only what the universe decides, namely its number, goal, memento, perks
        // and subweapons. Two players in the same universe must therefore get equal strings.
        std::string text =
            fmt::format("{} {} {}", Game::universeNumber_Univ, Game::goalMetasectorIndex_Univ.Get(), memento.myName);
        for (const PerkData perk : memento.perks)
            text += " " + ToJson(perk);
        for (const SubweaponType weapon : PlayerWeapon::mySubWeaponTypes_Univ)
            text += fmt::format(" {}", NameOf(weapon));
        return text;
    }

    std::string Share()
    {
        const int stock = Game::giftTimer->CurrentPermissions(GiftName::SendMessage);
        Answer("History/Share");
        // Waiting for a count of exactly 1 means that this works only for a player's first share.
        PlayUntil([] { return Game::stats.shareCount == 1; });
        EXPECT_EQ(Game::giftTimer->CurrentPermissions(GiftName::SendMessage), stock - 1);
        EXPECT_FALSE(ScreenSurvey::FindControl("History/Share"));
        // If the clipboard holds no link, find returns npos and substr throws, which fails the
        // test.
        return device.clipboard.substr(device.clipboard.find("outgrow://"));
    }

private:
    // The framework declares TestBody pure virtual, so Friend needs an empty one before it can be
    // created.
    void TestBody() override {}

    void Arrive()
    {
        PlayUntil([] {
            return !Game::generateUniv->isGeneratingNewUniverse && !Game::isWarmingUpApp && Game::CanControlMainMenu();
        });
        RunSeconds(2);
    }
};

TEST(Sharing, ALinkLeadsAnotherPlayerToTheSameUniverseAndMemento)
{
    std::string link, sent;
    {
        // The inner block destroys the sender before the receiver exists. Only the two strings
        // outlive it.
        Friend sender;
        Game::AddNewMementoSeedToPlayerPrefs(0);
        Game::SetMyNameString("Ada");
        sender.Enter(4711);
        sent = sender.Clear();
        link = sender.Share();
    }
    Friend receiver;
    // These checks prove that the receiver starts with none of the sender's progress, so a match
    // can come only from the link.
    ASSERT_EQ(Game::foundMementosNum, 0);
    ASSERT_EQ(Game::universeNumber_Univ, 0);
    Game::AddNewMementoSeedToPlayerPrefs(0);
    Game::univProgress.isUnivCleared = false;
    receiver.EnterByLink(link);
    EXPECT_EQ(receiver.Clear(), sent);
    EXPECT_EQ(Game::LatestMementoSeed()->senderName, "Ada");
    EXPECT_NEAR(Game::LatestMementoSeed()->senderClearTime, 100, 1);
}

} // namespace
} // namespace outgrow
