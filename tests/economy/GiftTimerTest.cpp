/*
 * Checks how stocks of permissions fill up, by real time, by battle time and by direct additions,
 * and how their saved record survives damage. Empty puts a stock into a known state, and
 * ReturnAfter then moves the device clock while the app is suspended. The stocks live in the timer
 * that GameController holds, so each test sets the fields it relies on before it lets time pass.
 */
#include "economy/GiftTimer.h"

#include "game/GameController.h"
#include "tests/support/GameTest.h"

namespace outgrow {
namespace {

class GiftTimerTest : public GameTest {
protected:
    static GiftTimer& Timer() { return *GameController::giftTimer; }

    /// An empty stock with room for ten, whose hour begins now.
    static Gift& Empty(GiftName name)
    {
        Gift& gift = Timer().Stock(name);
        gift.invervalMin = 60;
        gift.maxStockedPermissionNum = 10;
        gift.SetCurrentPermissions(0);
        gift.SetLastUsed(DateTime::UtcNow());
        // The last use and the latest battle both start at the present, so neither date brings in
        // time from before the test.
        GameController::statLatestBattleDateUTC = DateTime::UtcNow();
        return gift;
    }

    void ReturnAfter(double hours)
    {
        // The clock moves only between suspend and resume, so the app meets the jump as time away.
        // Negative hours set it back.
        App().Suspend();
        device.clock = device.clock.AddHours(hours);
        App().Resume();
    }
};

TEST_F(GiftTimerTest, AddsAndTakesAsMuchAsItCan)
{
    const Gift& dice = Empty(GiftName::NormalDice);
    // The stock carries over from step to step: 3 is added to 0, INT_MAX then fills it to 10
    // without overflowing, 1 is refused because it is full, and -99 is accepted but stops at 0.
    const std::tuple<int, bool, int> steps[] = {{-1, false, 0},      {0, false, 0},  {3, true, 3},
                                                {INT_MAX, true, 10}, {1, false, 10}, {-99, true, 0}};
    for (const auto& [value, isAccepted, stock] : steps) {
        EXPECT_EQ(Timer().AddPermissionNum(dice.id, value), isAccepted) << value;
        EXPECT_EQ(dice.CurrentPermissions(), stock) << value;
    }
    EXPECT_FALSE(Timer().AddPermissionNum(GiftName::None, 1));

    GameController::totalPerks[PerkType::PortalPower] = 12;
    EXPECT_EQ(dice.CurrentMaxPermissionNum(), 10 + 9 / dice.addMaxPerPpLv);
}

TEST_F(GiftTimerTest, TimeAwayGivesALaunchForEachIntervalAndOtherStocksOneForEachDoubling)
{
    // After 7.99 hours the launches have gained 7, one for each whole hour, but the dice only 2,
    // for the doublings at 2 and 4 hours. A huge absence stops at the limit of 10.
    const std::tuple<double, int, int> cases[] = {{0.9, 0, 0}, {1.9, 1, 0},   {2, 2, 1},   {7.99, 7, 2},
                                                  {8, 8, 3},   {1e7, 10, 10}, {-1e5, 0, 0}};
    for (const auto& [hours, launches, dice] : cases) {
        Empty(GiftName::StartButton);
        Empty(GiftName::NormalDice);
        ReturnAfter(hours);
        EXPECT_EQ(Timer().CurrentPermissions(GiftName::StartButton), launches) << hours;
        EXPECT_EQ(Timer().CurrentPermissions(GiftName::NormalDice), dice) << hours;
    }
}

TEST_F(GiftTimerTest, AClockSetBackTakesNothingAndCostsOneIntervalAtMost)
{
    Gift& launches = Empty(GiftName::StartButton);
    launches.SetCurrentPermissions(4);
    ReturnAfter(-24 * 365);
    RunFrames(2);
    EXPECT_EQ(launches.CurrentPermissions(), 4);
    // The interval has to start again from the earlier clock. Counted from the old date, the fifth
    // launch would be a year away instead of 61 minutes.
    device.clock = device.clock.AddMinutes(61);
    RunFrames(5);
    EXPECT_EQ(launches.CurrentPermissions(), 5);
}

TEST_F(GiftTimerTest, ASkillRechargesByBattleTimeAlone)
{
    Gift& skill = Timer().Stock(GiftName::Skill1_Hellfire);
    skill.LevelUpBattleTimer(2, 3);
    skill.PrepareSkill();
    ReturnAfter(100);
    // The 100 hours away added nothing. At 119 seconds the two-minute charge is one second short,
    // and the next second completes it and starts another 120.
    skill.CountBattleTime(119);
    EXPECT_EQ(skill.CurrentPermissions(), 1);
    skill.CountBattleTime(1);
    EXPECT_EQ(skill.CurrentPermissions(), 2);
    EXPECT_EQ(skill.LeftTimeSpan().TotalSeconds(), 120);
}

TEST_F(GiftTimerTest, AnOldShortDamagedRecordIsRepairedAndEnciphered)
{
    RunFrames(1);
    Preferences::Delete("GiftTimerNewGiftKey");
    // The lone entry has an unknown id and no interval. It is matched by position, so it keeps its
    // 2 permissions and gets the dice's id, while the absent launch stock starts full.
    Preferences::SetString("giftsKey", R"({"gifts": [{"id": 77, "invervalMin": 0, "stockedPermissions": 2}]})");
    Relaunch();
    const Gift& dice = Timer().Stock(GiftName::NormalDice);
    EXPECT_EQ(dice.id, GiftName::NormalDice);
    EXPECT_EQ(dice.CurrentPermissions(), 2);
    EXPECT_TRUE(Timer().Stock(GiftName::StartButton).HasStockMaxed());
    EXPECT_TRUE(Preferences::Has("GiftTimerNewGiftKey"));
}

TEST(GiftObjectTest, TheTimeLeftShowsMinutesWheneverItShowsHours)
{
    const std::pair<int, const char*> cases[] = {{3725, "1:2:5"}, {3605, "1:0:5"}, {65, "1:5"}, {7, "7"}, {-9, "0"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(GiftObject::GetLeftTimeText(TimeSpan::FromSeconds(seconds)), text);
}

} // namespace
} // namespace outgrow
