#pragma once

#include "economy/PowerUP.h"
#include "economy/ShopItem.h"
#include "story/BattleTutorials.h"
#include "story/TutorialProgress.h"

namespace outgrow {

/// Leads a new player through the main menu. Each step reveals a little more of it, writes a hint on the info board,
/// points a hand at the button to press, and ends when the player has done so. A few things are also explained once,
/// when the player first meets them.
class Tutorial : public BattleTutorials {
    COMPONENT(Tutorial, BattleTutorials, pushingHand, boardHeights, mementoSymbol, buttons)

    using PROGRESS = TutorialProgress;

    static inline Ref<Tutorial> Instance;

    void Awake() override { Instance = this; }
    void Start() override;
    void Update() override;

    static bool IsinTutorial();
    /// The last step whose hint has slid in.
    PROGRESS CurrentAnimationVfx() const;

    // Hints (TutorialHints.cpp)

    static std::string GetTutorialText(PROGRESS step);
    /// What the hand is pointing at; none while it is not showing.
    Ref<Button> PointedButton() const { return pointedButton; }

    // One-off explanations (TutorialExplanations.cpp)

    static void AboutSoulCoin();
    static void AboutBookMark();
    Routine TutorialMemento();

private:
    /// Those that the controller and the preparation screen do not know.
    struct Buttons {
        Ref<Button> buyBonus, confirmPurchase, leaveCoinCenter, nextZone, previousZone;
        Ref<Object> busterWeapon;

        FIELDS(buyBonus, confirmPurchase, leaveCoinCenter, nextZone, previousZone, busterWeapon)
    };

    /// The power-up whose first level ends the step, if there is one.
    static std::optional<POW_TYPE> TaughtPowerUp(PROGRESS step);
    /// What the step sends the player to the coin centre for.
    static std::optional<ShopItem> Errand(PROGRESS step);
    /// Of the power-ups that the player has bought before, the first that they can pay for again.
    static std::optional<POW_TYPE> AffordablePowerUp();

    bool HasPassed(PROGRESS step) const;
    bool IsNextBattle() const;
    void Advance();
    void DrawButtons(PROGRESS current) const;

    // Hints (TutorialHints.cpp)

    static bool HasSufficientFund(PROGRESS step);
    static bool CanAnimate(PROGRESS step);
    void UpdateHint();
    Vec2 InfoBoardPos(PROGRESS step) const;
    Routine AnimateHint(PROGRESS step);
    Routine DisplayFocusNotifier(PROGRESS step);
    void PointAt(Ref<Button> target);
    Ref<Button> GetActivatedButtonAtProgress(PROGRESS step) const;
    Ref<Button> CoinCenterButton(ShopItem item) const;

    Routine AnimateHandForPerkInstruction();

    Ref<Object> pushingHand;
    /// By the step's name: where its hint stands, if not at the board's own place.
    std::map<std::string, float> boardHeights;
    std::string mementoSymbol;
    Buttons buttons;

    /// What the finished menu was last drawn for: the universe, the count of mementos, and whether there is a harpoon.
    std::optional<std::tuple<int, int, bool>> drawnFor;
    /// The battle count when the step began.
    int currentBattleNum = -1;
    PROGRESS animationStep = PROGRESS::None;
    bool isAnimatingVfx = false;
    Ref<Button> pointedButton;
    Ref<Rect> board;
    Vec2 initBoardPos{0};
};

} // namespace outgrow
