/*
 * Checks that a lock gives way only once its condition is met and then stays open over a relaunch,
 * and that a gift stock gains its first permission when its button's lock is gone.
 */
#include "economy/UnlockNew.h"

#include "economy/GiftTimer.h"
#include "tests/support/GameTest.h"

namespace outgrow {
namespace {

using UnlockNewTest = GameTest;

TEST_F(UnlockNewTest, ALockBreaksOnlyOnceEarnedAndStaysOpen)
{
    // Read anew at each call, so that after the relaunch it gives the lock that the list holds
    // then.
    const auto lock = [] { return GameController::locks.front(); };
    lock()->BreakLock();
    EXPECT_TRUE(lock()->Owner().IsActiveSelf());
    EXPECT_FALSE(GameController::inventoryButton->IsInteractable());

    GameController::foundMementosNum = 1;
    lock()->BreakLock();
    EXPECT_TRUE(GameController::inventoryButton->IsInteractable());

    Relaunch();
    EXPECT_FALSE(lock()->Owner().IsActiveSelf());
    EXPECT_TRUE(GameController::inventoryButton->IsInteractable());
}

TEST_F(UnlockNewTest, AStockOpensWithOnePermissionWhenItsLockIsGone)
{
    GiftTimer& timer = *GameController::giftTimer;
    Object& button = Instantiate(*LoadTemplate("Prefabs/Kit/Button"));
    button.Add<GiftObject>().id = GiftName::PremiumDice;
    Object& lock = Scene::Create("Lock", &button);
    lock.Add<Image>();
    lock.Add<UnlockNew>();
    // A button on a hidden screen is locked all the same.
    button.SetActive(false);
    timer.Awake();
    // Closed and without permissions, so that the one permission at the end can only come from the
    // later question.
    Gift& dice = timer.Stock(GiftName::PremiumDice);
    dice.isOpend = false;
    dice.SetCurrentPermissions(0);

    EXPECT_FALSE(timer.IsLockOpened(dice.id));
    lock.SetActive(false);
    EXPECT_TRUE(timer.IsLockOpened(dice.id));
    EXPECT_EQ(dice.CurrentPermissions(), 1);
}

} // namespace
} // namespace outgrow
