/*
 * Drives the game's question dialog from the main menu and checks what it shows and the state it
 * is left in. Each test opens a question on the shared DialogueManager, answers through
 * PressButton, where true means yes, or reads the message label directly. The opening and closing
 * take time, so frames or seconds are run between the steps.
 */
#include "story/DialogueManager.h"

#include "game/GameController.h"
#include "services/cloud/CloudManager.h"
#include "tests/support/GameTest.h"
#include "text/LanguageManager.h"

namespace outgrow {
namespace {

using QUESTION = DialogueManager::QUESTION;

class DialogueManagerTest : public GameTest {
protected:
    static DialogueManager& Dialog() { return *DialogueManager::Instance; }
    static std::string Message() { return Dialog().Owner().Find("Message")->Require<Label>().Text(); }
};

TEST_F(DialogueManagerTest, TheFirstReviewQuestionLeadsToASecondInPlace)
{
    for (const bool isEnjoying : {true, false}) {
        Dialog().StartAsking(QUESTION::Enjoy0);
        RunSeconds(2);
        Dialog().PressButton(isEnjoying);
        // The follow-up question takes over the open panel, so isOpen must not drop between the
        // two.
        RunFrames(2);
        EXPECT_TRUE(DialogueManager::isOpen);
        EXPECT_EQ(Message(), LanguageManager::Get(isEnjoying ? WORD_KEY::dg_ask_review1rating
                                                             : WORD_KEY::dg_ask_review2confirmFeedback));
        // A no to either follow-up closes the dialog for good, and the menu must be fully opaque
        // again before the next pass starts.
        Dialog().PressButton(false);
        RunSeconds(2);
        EXPECT_FALSE(DialogueManager::isOpen);
        EXPECT_EQ(GameController::mainMenuPanel->Alpha(), 1);
    }
}

TEST_F(DialogueManagerTest, AnAnswerAfterTheEndDoesNothing)
{
    Dialog().StartAsking(QUESTION::Notification);
    RunSeconds(2);
    Dialog().PressButton(false);
    RunFrames(2);
    Dialog().PressButton(true);
    EXPECT_EQ(Dialog().status, DialogueManager::STATUS::None);
}

TEST_F(DialogueManagerTest, NoIsIgnoredOnceTheRewardIsBeingPaid)
{
    GameController::EnableDialoguePanel(FADE::inTarget, DialogType::ViewAdForFund);
    Dialog().Open(DialogType::ViewAdForFund);
    Dialog().PressButton(true);
    // Setting the phase by hand puts the dialog straight into the payout. The yes before it has
    // already left ResultYes, which a late no must not replace.
    Dialog().adStatus = DialogueManager::AD_STATUS::waitingRewardVfxFinish;
    Dialog().PressButton(false);
    EXPECT_TRUE(DialogueManager::isOpen);
    EXPECT_EQ(Dialog().status, DialogueManager::STATUS::ResultYes);
}

TEST_F(DialogueManagerTest, ABackupOfTheSameLocalDayShowsItsTime)
{
    device.clock = DateTime(2027, 1, 4, 20);
    device.utcOffset = TimeSpan::FromHours(9);
    GameController::gameProgress.cloudSaveNum = 1;
    // The clock is in UTC, so nine hours ahead it is 5:00 on the next day. A save at 19 UTC is
    // 4:00 on that same local day and shows its time; one at 12 UTC is 21:00 the day before and
    // shows its date, although all three share a UTC day.
    const std::pair<int, const char*> cases[] = {{19, "\n4:00"}, {12, "\n2027-01-04"}};
    for (const auto& [utcHour, text] : cases) {
        CloudManager::Instance->openedSavedGame.modifiedAt = DateTime(2027, 1, 4, utcHour).AsUtc();
        Dialog().Ask(QUESTION::Cloud_SaveOverwrite);
        EXPECT_THAT(Message(), testing::HasSubstr(text));
    }
}

} // namespace
} // namespace outgrow
