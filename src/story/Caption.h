#pragma once

#include "core/Engine.h"
#include "economy/ShopItem.h"
#include "game/GameStates.h"

namespace outgrow {

/// The failures of online services that the player is told of.
enum class ERROR_MES { AdsNotReady, NoInternetConnection, NoAuthGameService, WrongData };

/// The one message over the whole interface. It closes on a timer, on a tap anywhere, on its OK button, or when the
/// game changes state. A new message replaces the text, but keeps the pictures and the alignment until it closes.
class Caption : public Behaviour {
    COMPONENT(Caption, Behaviour, captionGo, cGrp, backboard, captionLabel, maxTextHeight, pictureRow, mainPicture,
              additionalPictures, systemInfo, systemInfoLabel, OkButtonCnvsGrp)

    /// `Transparent` is for news in battle: it stands higher, and lets the battle and the fingers through.
    enum class BACKBOARDTYPE { Mat, Transparent };

    static inline Ref<Caption> Instance;

    void Awake() override;
    void Update() override;

    /// Empty while none is showing.
    const std::string& Message() const { return captionLabel->Text(); }
    bool IsDisplaying() const { return !Message().empty(); }
    int CurrentFontSize() const { return captionLabel->FontSize(); }

    /// An empty message clears the overlay.
    void Display(const std::string& mssg, BACKBOARDTYPE bType = BACKBOARDTYPE::Mat);
    void Display(const std::string& mssg, float duration, BACKBOARDTYPE bType = BACKBOARDTYPE::Mat);
    /// Nothing closes the message before the game has reached that state.
    void Deliver(const std::string& mssg, GAME_STATE destinState);
    void Deliver(const std::string& mssg, float duration, BACKBOARDTYPE bType, GAME_STATE destinState);
    /// Stops the battle until the player presses OK.
    void Pause(const std::string& message, std::string_view pic = {}, Color col = Color::white);
    void ErrorMessage(ERROR_MES error);
    void ErrorMessage(ERROR_MES error, GAME_STATE destin);
    /// Announces what an achievement unlocks, if anything.
    void UnlockMessage(ShopItem purchasedItem);
    void AddSystemMesssage(const std::string& message);

    /// Fades out over one fade time.
    void Erase();
    /// Has the overlay gone in that many seconds. A very short time cancels the close that is running.
    void Erase(float duration);
    void PressButton();

    void EnableImage(std::string_view sprite, Color col);
    void EnableImage(std::string_view sprite) { EnableImage(sprite, initImageColor); }
    void EnableImage() { EnableImage(orgSprite); }
    /// Takes exactly two of each.
    void Add2Images(std::span<const std::string> sprites, std::span<const Color> cols);
    void SetImageFrame(std::string_view frameSprite, Color frameColor);
    void Align_Oneshot(TextAnchor textAnchor) { captionLabel->SetAlignment(textAnchor); }
    /// Every new message brings the button back.
    void SetOkButton(bool isActive);

private:
    struct Picture {
        Ref<Object> root;
        Ref<Image> image, frame;

        FIELDS(root, image, frame)
    };

    void SetText(const std::string& mssg);
    void ResetPictures();
    Routine IenumCloseCaption(float duration);
    void FinishClosing();

    Ref<Object> captionGo;
    Ref<CanvasGroup> cGrp;
    Ref<Image> backboard;
    Ref<Label> captionLabel;
    /// The board grows with its text up to this; a longer text shrinks instead.
    float maxTextHeight = 0;
    Ref<Object> pictureRow;
    Picture mainPicture;
    std::array<Picture, 2> additionalPictures;
    Ref<Object> systemInfo;
    Ref<Label> systemInfoLabel;
    Ref<CanvasGroup> OkButtonCnvsGrp;

    std::string orgSprite, orgFrameSprite;
    Color initImageColor, initFrameColor;

    GAME_STATE prevState = GAME_STATE::MainMenu;
    /// Set while a delivery is pending.
    std::optional<GAME_STATE> deliverTargetState;
    /// The close that was started last. An earlier one may be running beside it.
    RoutineHandle coClose;
    bool isCoCloseRunning = false;
    bool isPaused = false;
};

} // namespace outgrow
