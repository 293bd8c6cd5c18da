#pragma once

#include "story/TutorialProgress.h"

#include <string>

namespace playtest {

class Fingers;

/// How the autopilot gets from one battle to the next. It keeps no plan: each turn it looks at what can be pressed,
/// and does the most pressing thing, so it finds its way on from any screen.
class MenuPlay {
public:
    /// One that does not spend buys nothing, whatever the tutorial says.
    MenuPlay(Fingers& fingers, bool spends) : fingers(fingers), spends(spends) {}

    /// Taps away a story, a lesson, an offer or a result. False if there is none.
    bool AnswerPrompt();
    /// One press in the menus.
    void TakeTurn();
    void OnBattleEnded();

private:
    bool IsBonusCounting();
    bool IsReadingHint();
    bool FollowHand();
    void PlayMainMenu();
    bool BuyPowerUp();
    void Shop();
    void EnterPortal();

    Fingers& fingers;
    bool spends;
    /// The texts of the result at the last turn.
    std::string lastReading;
    /// Since it last pressed something that asks a question, to which it will say yes.
    int turnsSinceChoice = 0;
    /// It stops following a hand that leads nowhere, until the next battle.
    int handTaps = 0;
    outgrow::TutorialProgress lastStep{};
    int turnsAtStep = 0;
    int battlesSinceShopping = 0;
    int shopTab = 0;
    int tapsInShopTab = 0;
};

} // namespace playtest
