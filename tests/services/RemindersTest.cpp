/*
 * Puts the game into the background at chosen hours and compares the reminders that the simulated
 * device then holds.
 */
#include "results/DailyPlay.h"
#include "tests/support/GameTest.h"

namespace outgrow {
namespace {

using testing::ElementsAre;

class RemindersTest : public GameTest {
protected:
    /// The hours until each reminder, when the game is put away at that hour.
    std::vector<double> PlanAt(int utcHour)
    {
        // Coming back must cancel the old plan, so each call starts from an empty list.
        App().Resume();
        EXPECT_TRUE(notifications.scheduled.empty());
        device.clock = DateTime(2027, 1, 5, utcHour);
        App().Suspend();
        std::vector<double> hours;
        for (const auto& reminder : notifications.scheduled)
            hours.push_back((reminder.due - device.clock).TotalHours());
        return hours;
    }

    LocalNotifications& notifications = device.services.notifications;
};

TEST_F(RemindersTest, AreSetOnlyInTheBackgroundAndOnlyOnceThePlayerWasAsked)
{
    EXPECT_THAT(PlanAt(2), ElementsAre());
    GameController::gameProgress.hasAskedLocalNotification = true;
    // Today depends on the clock, which the call above has set to the planned date.
    DailyPlay::data.currentRun = DailyRun::Today(DailyRunType::CommonFighter);
    EXPECT_THAT(PlanAt(2), ElementsAre(1, 25, 97, 217));
    // The first four fall at 3:00, today and 1, 4 and 9 days later. The last is due at 2:00, and
    // so is missing from the plan made at that hour.
    EXPECT_THAT(PlanAt(0), ElementsAre(3, 27, 99, 219, 2));

    device.clock = device.clock.AddHours(2);
    EXPECT_EQ(notifications.TakeDue().at(0).title, "1 HOUR LEFT");
    EXPECT_TRUE(notifications.TakeDue().empty());
}

} // namespace
} // namespace outgrow
