#pragma once

#include "core/Prelude.h"
#include "engine/platform/WallClock.h"

namespace fennow {

/// Schedules the reminders that invite the player back, counted anew from every launch.
class NotificationManager final : public Component {
public:
    static constexpr const char* ReminderChannelId = "reminder_channel1";
    static constexpr const char* EnergyChannelId = "energy_channel0";

    /// The text of a key; empty when it has no translation.
    static std::string GetMessage(const std::string& key);

    void SheduleReturnNotifications() const;
    /// The short invitations in their order, and after them any invitation.
    std::string GetReinviteText(int index) const;
    /// Replaces a notification of the same id that is still waiting.
    void SendNotification(const std::string& notificationID, const std::string& title, const std::string& text,
                          DateTime deliveryTime, const std::string& channelId, const std::string& smallIcon = "",
                          const std::string& largeIcon = "") const;

private:
    void OnStart() override;

    Routine StartUp();
    void CollectInvitations();

    std::vector<std::string> sheduleDays;
    /// The short invitations.
    std::vector<std::string> privateMessages;
    /// The short and the long ones.
    std::vector<std::string> globalMessages;
};

} // namespace fennow
