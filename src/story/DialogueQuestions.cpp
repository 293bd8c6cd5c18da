/*
 * Asks the player yes-or-no questions and acts on the answers. StartAsking opens the panel and Ask
 * stores the question in askWhat, from which InitializeAsk picks the texts, picture and layout and
 * FinishAsk picks the action. Plain questions are rows of a table, and a question without a row is
 * treated as one about cloud backups. An answer can lead to another question, in which case the
 * dialog stays open instead of ending.
 */
#include "core/UtilityTool.h"
#include "game/GameController.h"
#include "services/LocalNotificationManager.h"
#include "services/ReviewManager.h"
#include "services/cloud/CloudManager.h"
#include "story/Caption.h"
#include "story/DialogueManager.h"
#include "story/Tutorial.h"
#include "text/LanguageManager.h"
#include "universe/BookMarkUniverse.h"
#include "universe/GenerateUniverse.h"

namespace outgrow {

namespace {

using QUESTION = DialogueManager::QUESTION;

// InitializeAsk turns these into sprites at run time, because the table is constexpr and cannot
// hold the sprites themselves.
enum class Picture { Default, Bookmark, Portal };

// One row of the table. The trailing fields have defaults, so that a row for an ordinary
// yes-or-cancel question can stop after its message.
struct Wording {
    QUESTION question;
    Picture picture;
    WORD_KEY message;
    // Set off from the message by a blank line. When empty, nothing is added, not even the blank
    // line.
    std::optional<WORD_KEY> secondParagraph = {};
    WORD_KEY yes = WORD_KEY::dg_YES;
    WORD_KEY no = WORD_KEY::dg_CANCEL;
};

/// All but the questions about backups, which are put together from several texts.
constexpr Wording wordings[] = {
    {QUESTION::Enjoy0,
     Picture::Default,
     WORD_KEY::dg_ask_review0enjoying,
     {},
     WORD_KEY::dg_yesYes,
     WORD_KEY::dg_ask_notReally},
    {QUESTION::Rate1,
     Picture::Default,
     WORD_KEY::dg_ask_review1rating,
     {},
     WORD_KEY::dg_ask_OkSure,
     WORD_KEY::dg_ask_NoThanks},
    {QUESTION::FeedBack2,
     Picture::Default,
     WORD_KEY::dg_ask_review2confirmFeedback,
     {},
     WORD_KEY::dg_ask_OkSure,
     WORD_KEY::dg_ask_NoThanks},
    {QUESTION::Notification,
     Picture::Default,
     WORD_KEY::dg_ask_notification,
     {},
     WORD_KEY::dg_YES,
     WORD_KEY::dg_ask_NoThanks},
    {QUESTION::BookMark_AddFirsttime, Picture::Bookmark, WORD_KEY::dg_ask_bookmark_add_0},
    {QUESTION::BookMark_AddOverwrite, Picture::Bookmark, WORD_KEY::dg_ask_bookmark_add_1,
     WORD_KEY::dg_ask_bookmark_overwrite},
    {QUESTION::BookMark_Visit, Picture::Bookmark, WORD_KEY::dg_ask_bookmark_visit},
    {QUESTION::ConfirmLeaveUniverse, Picture::Portal, WORD_KEY::dg_ask_confirmLeaveUniverse0,
     WORD_KEY::dg_ask_confirmLeaveUniverse1},
};

std::string Word(WORD_KEY key)
{
    return LanguageManager::Get(key);
}

std::string CloudTitle(int fontSize)
{
    // A quarter larger than the surrounding text, in whole numbers: size 30 gives 150 / 4 = 37.
    // Multiplying first loses less to rounding.
    return UtilityTool::SetStrFontSize("[" + Word(WORD_KEY::dg_ask_cloud_BackUp) + "]", fontSize * 5 / 4);
}

std::string ListItem(const std::string& words)
{
    return UtilityTool::GetColorConvertedString(words, "cyan");
}

std::string PreviousBackUpText(QUESTION question, int fontSize)
{
    // Checked first, so a backup that was set aside is reported even when the save count is zero.
    if (CloudManager::Instance->hasSetAsideBackup)
        return Word(WORD_KEY::save_backupSetAside) + "\n";
    // A backup made on another device is not one of this game's.
    if (question == QUESTION::Cloud_SaveFirsttime || GameController::gameProgress.cloudSaveNum == 0)
        return Word(WORD_KEY::dg_ask_cloud_NoSavedGame) + "\n";

    // Converted to local time before the dates are compared. Otherwise a backup made close to
    // midnight could be taken for one of another day.
    const DateTime saved = CloudManager::Instance->openedSavedGame.modifiedAt.ToLocal();
    const std::string time = std::to_string(saved.Hour()) + ":" + NumberFormat::Fixed(saved.Minute(), 0, 2);
    // Today's backup is told by its time and an older one by its date.
    const std::string when = saved.Date() == DateTime::LocalNow().Date() ? time : saved.ToShortDate();
    // The division comes first here, so size 30 gives 7 * 3 = 21.
    return UtilityTool::SetStrFontSize("[" + Word(WORD_KEY::dg_ask_cloud_previousBackup) + "]\n" + when,
                                       fontSize / 4 * 3);
}

void BackupWarning(QUESTION question)
{
    Caption& caption = *Caption::Instance;
    // The title is scaled from the caption's own font size, while InitializeCloudQuestion scales
    // its title from the label's.
    std::string warning = CloudTitle(caption.CurrentFontSize());
    // Loading leaves out the first warning; both kinds of saving show it.
    if (question != QUESTION::Cloud_LoadConfirmation)
        warning += "\n\n" + Word(WORD_KEY::dg_ask_cloud_warning_0);
    warning += ListItem("\n\nNOTE:" + Word(WORD_KEY::dg_ask_cloud_warning_1) + "\n(" +
                        Word(WORD_KEY::dg_ask_cloud_warning_2) + ")");
    caption.Pause(warning);
    caption.AddSystemMesssage(Word(WORD_KEY::dg_ask_cloud_warning_3));
    caption.Align_Oneshot(TextAnchor::MiddleLeft);
}

void ShowBusy(const std::string& message)
{
    // Used just before a cloud operation starts, so that its message is already up. Without the OK
    // button the player is not offered a way to dismiss it there.
    Caption::Instance->Display(message);
    Caption::Instance->SetOkButton(false);
}

void ActOnYes(QUESTION question)
{
    // Only reached after a yes. Enjoy0 and ConfirmLeaveUniverse never come here, as FinishAsk
    // deals with them itself.
    switch (question) {
    case QUESTION::Rate1:
    case QUESTION::FeedBack2: return ReviewManager::RequestReview();
    case QUESTION::Notification: return LocalNotificationManager::AskForPermission();
    case QUESTION::Cloud_LoadConfirmation: ShowBusy("[LOADING...]"); return CloudManager::Instance->LoadSavedGameData();
    case QUESTION::Cloud_SaveFirsttime:
    case QUESTION::Cloud_SaveOverwrite: ShowBusy("[SAVING...]"); return CloudManager::Instance->SaveToCloud();
    case QUESTION::BookMark_AddFirsttime:
    case QUESTION::BookMark_AddOverwrite: return BookMarkUniverse::Instance->AddBookmark();
    case QUESTION::BookMark_Visit: return BookMarkUniverse::Instance->Visit();
    default: return;
    }
}

} // namespace

void DialogueManager::StartAsking(QUESTION ask)
{
    GameController::EnableDialoguePanel(FADE::inTarget, TYPE::Ask);
    Ask(ask);
}

void DialogueManager::Ask(QUESTION ask)
{
    // Must be set before Open, since the set-up of the dialog and FinishAsk both read the question
    // from here.
    askWhat = ask;
    Open(TYPE::Ask);
}

void DialogueManager::InitializeAsk()
{
    backBoard->SetActive(true);
    const Wording* wording = std::ranges::find(wordings, askWhat, &Wording::question);
    // A new question that is not about backups needs a row in the table, or it will be shown with
    // the backup warning.
    if (wording == std::end(wordings))
        return InitializeCloudQuestion();

    // Makes room for a caption that is already on the screen.
    Arrange(Caption::Instance->IsDisplaying() ? underMessageLayout : questionLayout);
    if (wording->picture == Picture::Bookmark)
        ShowPicture(BookMarkUniverse::Instance->bookMarkSprite, Color::white);
    else
        ShowPicture(wording->picture == Picture::Portal ? portalIcon : spriteDialogue, Color::white);
    meessageLabel->SetText(Word(wording->message) +
                           (wording->secondParagraph ? "\n\n" + Word(*wording->secondParagraph) : ""));
    yesButtonLabel->SetText(Word(wording->yes));
    noButtonLabel->SetText(Word(wording->no));
}

void DialogueManager::InitializeCloudQuestion()
{
    Arrange(cloudLayout);
    backGround->SetActive(true);
    // The warning goes to the caption, and the question itself to the dialog's label below.
    BackupWarning(askWhat);

    const int fontSize = meessageLabel->FontSize();
    // Only saving mentions the previous backup, since that is what it may replace.
    const std::string question =
        askWhat == QUESTION::Cloud_LoadConfirmation
            ? Word(WORD_KEY::dg_ask_cloud_askLoad)
            : Word(WORD_KEY::dg_ask_cloud_askSave) + "\n\n" + ListItem(PreviousBackUpText(askWhat, fontSize));
    meessageLabel->SetText(CloudTitle(fontSize) + question);
}

void DialogueManager::FinishAsk()
{
    // The answer is used up first, so that it is acted on once whatever the action does.
    const bool isYes = std::exchange(status, STATUS::None) == STATUS::ResultYes;
    // Either answer leads on to a second question. Returning here skips End, which would close the
    // dialog that Ask has just opened.
    if (askWhat == QUESTION::Enjoy0)
        return Ask(isYes ? QUESTION::Rate1 : QUESTION::FeedBack2);

    // Here a no matters as well, so the answer is passed on whichever it is. For the remaining
    // questions a no simply closes the dialog.
    if (askWhat == QUESTION::ConfirmLeaveUniverse) {
        GameController::generateUniv->ConfirmToLeaveUniverse(isYes);
        Tutorial::AboutBookMark();
    } else if (isYes) {
        ActOnYes(askWhat);
    }
    End();
}

} // namespace outgrow
