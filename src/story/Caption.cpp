/*
 * Shows one message at a time on a shared board, with optional pictures, and takes it away by tap,
 * button, time or a change of game state. Display sets up the board, and Erase starts the closing
 * routine, which ends in FinishClosing; that calls Display with an empty text to clear the board.
 * Deliver holds a message through state changes until its target state is reached. Pause stops the
 * battle while the message is up, and FinishClosing resumes it.
 */
#include "story/Caption.h"

#include "audio/AudioManager.h"
#include "core/UtilityTool.h"
#include "game/GameController.h"
#include "game/PauseAndResumeBattle.h"
#include "player/PlayerController.h"
#include "text/LanguageManager.h"

namespace outgrow {

REGISTER_COMPONENT(Caption);
REGISTER_OPERATION(Caption, PressButton);

namespace {

constexpr float quickCloseSeconds = 0.33f;
// A closing asked for with less than this stops one that is already running.
constexpr float urgentCloseSeconds = 0.25f;
/// On the battle's clock, which stands still: it only keeps a stray tap from closing the message.
constexpr float pauseCloseSeconds = 8;

constexpr float matAlpha = 0.95f;
constexpr float transparentAlpha = 0.75f;
// Left, top, right and bottom.
const Vec4 smallWindowMargins{0, -60, 0, 120};
const Vec4 boardMargins{2};
const Vec4 boardMarginsWithButton{2, 2, 2, -71};

struct Typeface {
    int size;
    float lineSpacing;
};
constexpr Typeface latinFace{25, 0.8f};
constexpr Typeface otherFace{18, 1.3333f};

} // namespace

void Caption::Awake()
{
    Instance = this;
    captionLabel->SetColor(UtilityTool::flavorFontIvory);
    // The originals are read before FinishClosing, which already puts the frame's sprite and
    // colour back from them.
    orgSprite = mainPicture.image->Sprite();
    orgFrameSprite = mainPicture.frame->Sprite();
    initImageColor = mainPicture.image->GetColor();
    initFrameColor = mainPicture.frame->GetColor();
    FinishClosing();
}

void Caption::Update()
{
    // A change of state closes the message unless a delivery is under way. The target is cleared
    // after this test; in the other order, the arrival itself would count as a change and close
    // the message.
    if (std::exchange(prevState, GameController::gameState) != GameController::gameState && !deliverTargetState)
        Erase();
    if (deliverTargetState == GameController::gameState)
        deliverTargetState.reset();
    // A tap does nothing while a closing is counting down. For a message still being delivered, it
    // starts a closing that waits for the arrival.
    if (IsDisplaying() && !isCoCloseRunning && Input::WasPointerPressed())
        Erase();
}

void Caption::Display(const std::string& mssg, BACKBOARDTYPE bType)
{
    SetOkButton(true);
    // Keeps an old closing from taking away the new message. FinishClosing comes through here too,
    // which is how the flag goes down at the end of a closing.
    if (std::exchange(isCoCloseRunning, false))
        coClose.Stop();

    const bool isMat = bType == BACKBOARDTYPE::Mat;
    backboard->SetColor(Color::black.WithAlpha(isMat ? matAlpha : transparentAlpha));
    backboard->SetTakesTaps(isMat);
    cGrp->Owner().Require<Rect>().SetMargins(isMat ? Vec4(0) : smallWindowMargins);
    cGrp->SetAlpha(1);
    captionGo->SetActive(!mssg.empty());
    // Pictures are cleared with the empty text alone, because Pause puts its picture up before it
    // calls Display.
    if (mssg.empty())
        ResetPictures();
    SetText(mssg);
}

void Caption::SetText(const std::string& mssg)
{
    const Typeface face = UtilityTool::IsAscii(mssg) || LanguageManager::CurrentIsLatin() ? latinFace : otherFace;
    captionLabel->SetFontSize(face.size);
    captionLabel->SetLineSpacing(face.lineSpacing);
    captionLabel->SetText(mssg);
    if (mssg.empty())
        return;

    Rect& rect = captionLabel->GetRect();
    // The layout has to settle before measuring, because the label's width decides how the text
    // wraps. The height then follows the text up to maxTextHeight.
    Layout::Settle(*rect.Owner().Parent());
    rect.SetHeight(std::min(captionLabel->PreferredSize(rect.Size().x).y, maxTextHeight));
}

void Caption::Display(const std::string& mssg, float duration, BACKBOARDTYPE bType)
{
    // Display goes first, as it would stop a closing started before it.
    Display(mssg, bType);
    Erase(duration);
}

void Caption::Deliver(const std::string& mssg, GAME_STATE destinState)
{
    deliverTargetState = destinState;
    Display(mssg);
}

void Caption::Deliver(const std::string& mssg, float duration, BACKBOARDTYPE bType, GAME_STATE destinState)
{
    // The target is set first, so the closing routine finds it and counts the duration from the
    // arrival.
    deliverTargetState = destinState;
    Display(mssg, duration, bType);
}

void Caption::Pause(const std::string& message, std::string_view pic, Color col)
{
    isPaused = true;
    PauseAndResumeBattle::Instance->Pause(true);
    if (!pic.empty())
        EnableImage(pic, col);
    Display(message, pauseCloseSeconds);
}

void Caption::AddSystemMesssage(const std::string& message)
{
    systemInfo->SetActive(true);
    systemInfoLabel->SetText("! " + message);
}

void Caption::Erase()
{
    Erase(quickCloseSeconds);
}

void Caption::Erase(float duration)
{
    if (duration < urgentCloseSeconds && isCoCloseRunning)
        coClose.Stop();
    coClose = Run(IenumCloseCaption(duration));
}

void Caption::PressButton()
{
    PlayerController::Instance->SetScreenTouched();
    Erase(0);
    AudioManager::PlaySE("randomize_10");
}

// The fade is part of the duration. With a duration of 2 and a fade of 0.5, it waits 1.5 seconds
// and fades for 0.5; with 0.33 the wait is 0 and the fade still takes its full 0.5. A duration of
// 0 skips both, though not the wait for a delivery.
Routine Caption::IenumCloseCaption(float duration)
{
    isCoCloseRunning = true;
    co_await While([this] { return deliverTargetState.has_value(); });
    if (duration > 0) {
        co_await Seconds(std::max(0.0f, duration - GameController::FadeTime()));
        for (float remaining = GameController::FadeTime(); remaining > 0;) {
            remaining -= Time::Delta();
            cGrp->SetAlpha(isPaused ? 1 : remaining / GameController::FadeTime());
            co_await NextFrame();
        }
    }
    FinishClosing();
}

void Caption::FinishClosing()
{
    Display("");
    // Cleared as it is read, so the battle is resumed once, and just for a message that came from
    // Pause.
    if (std::exchange(isPaused, false))
        PauseAndResumeBattle::Instance->Resume();
    systemInfo->SetActive(false);
}

// Display turns the button on each time, so a caller that wants it hidden has to call this after
// Display.
void Caption::SetOkButton(bool isActive)
{
    UtilityTool::SetCanvasGroup(OkButtonCnvsGrp, isActive);
    backboard->GetRect().SetMargins(isActive ? boardMarginsWithButton : boardMargins);
}

void Caption::EnableImage(std::string_view sprite, Color col)
{
    pictureRow->SetActive(true);
    mainPicture.root->SetActive(true);
    mainPicture.image->SetSprite(sprite);
    mainPicture.image->SetColor(col);
}

void Caption::Add2Images(std::span<const std::string> sprites, std::span<const Color> cols)
{
    // Checked before anything changes: the loop indexes both spans by the number of extra
    // pictures, and a shorter span would be read past its end.
    if (sprites.size() != additionalPictures.size() || cols.size() != additionalPictures.size()) {
        Log::Warning("need 2sprites and colors");
        return;
    }
    pictureRow->SetActive(true);
    for (size_t i = 0; i < additionalPictures.size(); ++i) {
        const Picture& picture = additionalPictures[i];
        picture.root->SetActive(true);
        picture.image->SetSprite(sprites[i]);
        picture.image->SetColor(cols[i]);
        picture.frame->SetColor(cols[i]);
    }
}

void Caption::SetImageFrame(std::string_view frameSprite, Color frameColor)
{
    for (const Picture& picture : {mainPicture, additionalPictures[0], additionalPictures[1]}) {
        picture.frame->SetSprite(frameSprite);
        picture.frame->SetColor(frameColor);
    }
}

// Hides the children one by one as well as the row, so the next message shows just the pictures it
// turns on itself.
void Caption::ResetPictures()
{
    pictureRow->SetActive(false);
    for (Object* picture : pictureRow->Children())
        picture->SetActive(false);
    SetImageFrame(orgFrameSprite, initFrameColor);
    Align_Oneshot(TextAnchor::MiddleCenter);
}

} // namespace outgrow
