/*
 * Checks which reminders are scheduled when the game starts. Launch starts the stage and turns the
 * outbox into rounded distances from now, which the tests compare with the expected series;
 * repeated launches show that old reminders are replaced.
 */
#include "services/NotificationManager.h"

#include "tests/support/StageTest.h"

namespace fennow {
namespace {

using testing::ElementsAre;

class NotificationManagerTest : public StageTest {
protected:
    OfflineNotifications& Outbox() { return As<OfflineNotifications>(platform.notifications); }

    /// Starts the game and gives the time to each reminder, in units of so many hours.
    std::vector<long> Launch(float unit = 24) {
        // The schedule is read 1.5 seconds after the start. Rounding absorbs this delay, in days
        // as well as in minutes.
        Stage();
        Wait(1.5f);
        std::vector<long> distances;
        for (const auto& [number, scheduled] : Outbox().Schedule())
            distances.push_back(
                std::lround(scheduled.notification.deliveryTime.HoursSince(platform.clock->Now()) / unit));
        return distances;
    }
};

TEST_F(NotificationManagerTest, EveryLaunchReplacesTheWholeSeries) {
    const auto series = ElementsAre(2, 3, 6, 11, 16, 21, 29, 36, 50, 64, 78);
    EXPECT_THAT(Launch(), series);
    const auto& first = Outbox().Schedule().at(Prefs().GetInt("SheduledNotification2DayReminder"));
    EXPECT_EQ(first.notification.title, "Fennow Manor");
    EXPECT_EQ(first.notification.text, NotificationManager::GetMessage("reinvite_msg1"));
    EXPECT_TRUE(Outbox().channels.contains(first.channelId));

    Prefs().SetInt("TD", 1);
    // A unit of 1/60 hour is a minute, so the same numbers now mean minutes: the first reminder
    // comes after 2 minutes, not 2 days. There are still eleven, so the earlier ones are gone.
    EXPECT_THAT(Launch(1.f / 60), series);

    Outbox().permissionAnswer = NotificationPermission::Denied;
    // A refused permission does not change what is scheduled.
    EXPECT_THAT(Launch(1.f / 60), series);
}

TEST_F(NotificationManagerTest, ARepeatedDayIsSentOnceAndRubbishEndsTheSeries) {
    Configure("daysBetweenPushes", "1,4,4,soon,9");
    // The result and errors of this first launch are discarded; the setting is judged by the
    // second.
    Launch();
    TakeErrors();
    // Each number is a gap that ends one day later: 1 gives 2 and 4 gives 5. The second 4 adds
    // nothing, and the 9 after the unreadable entry is not reached.
    EXPECT_THAT(Launch(), ElementsAre(2, 5));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("soon")));
}

TEST_F(NotificationManagerTest, WithoutInvitationsThereAreNoReminders) {
    // Without texts there is no message to send, so nothing is scheduled.
    files.Write("Texts/en.json", "{}");
    EXPECT_THAT(Launch(), testing::IsEmpty());
}

} // namespace
} // namespace fennow
