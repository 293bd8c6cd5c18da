#pragma once

#include "game/GameStates.h"

namespace outgrow {

class ReportWhenPointerIsOnButton;

/// Gives an element of the menus its help text. In help mode a blinking frame lies over the element and takes its
/// touches: a long one shows the text, and then the element is itself again.
///     HelpMessage: {myType: ButtonM_Share, usingGameState: Inventory}
class HelpMessage : public Behaviour {
    COMPONENT(HelpMessage, Behaviour, myType, usingGameState)

    NAMED_MEMBER_ENUM(MESSAGE_TYPE, Help, UIRarecoin, ButtonAd, BUttonA_Buy, ButtonSizeUp, ButtonShotPowUp,
                      ButtonWeaponGrdUp, ButtonTimeExtend, ButtonStart, ButtonMemento, ButtonM_Share, ButtonM_Total,
                      ButtonM_Single, ButtonM_Name, ButtonPortal, ButtonP_Random, ButtonP_Gift, ButtonSearchGift,
                      ButtonChangeBusterWeapon, ButtonCoinCenter, ButtonLeaderBoard, ButtonSetting, ButtonP_CarryOver,
                      Leaderboard_TotalGlobal, Leaderboard_TotalFriends, ButtonDailyRun_Common, ButtonDailyRun_YourOwn,
                      AutoLvUp, ShipSelector = 29, DailyRunTab, GameInstruction, AllPowerLvUp,
                      ToggleBulletTimeModeButton, AdsCoin, BookMark);

    /// In the current language.
    static std::string MessageString(MESSAGE_TYPE mssgType);

    void Start() override;
    void Update() override;
    void OnDisable() override { RemoveFrame(); }

    MESSAGE_TYPE MyType() const { return myType; }
    /// Since help mode was last switched on.
    bool HasDisplayed() const;

private:
    bool IsUsingGameState() const;
    void AwaitLongTouch();
    void Display();
    void RemoveFrame();

    MESSAGE_TYPE myType = MESSAGE_TYPE::Help;
    GAME_STATE usingGameState = GAME_STATE::MainMenu;

    /// On the frame, while there is one.
    Ref<ReportWhenPointerIsOnButton> reporter;
    float touchedSeconds = 0;
    /// The spell of help mode in which the text was shown.
    std::optional<int> displayedInSession;
};

} // namespace outgrow
