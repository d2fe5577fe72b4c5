#pragma once

#include "engine/platform/Notifications.h"
#include "engine/platform/offline/StoredText.h"

#include <map>

namespace engine {

/// Keeps a schedule and delivers nothing, so a notification stays scheduled until it is cancelled.
class OfflineNotifications final : public Notifications {
public:
    struct Scheduled {
        Notification notification;
        std::string channelId;
    };

    explicit OfflineNotifications(StoredText stored = {});

    Pending<NotificationPermission> RequestPermission() override { return Answered(permissionAnswer); }
    void RegisterGroup(const NotificationGroup& group) override { groups[group.id] = group; }
    void RegisterChannel(const NotificationChannel& channel) override { channels[channel.id] = channel; }
    int Send(const Notification& notification, const std::string& channelId) override;
    bool IsScheduled(int number) const override { return schedule.contains(number); }
    void Cancel(int number) override;
    void CancelAll() override;

    /// By number, which is also the order of sending.
    const std::map<int, Scheduled>& Schedule() const { return schedule; }

    NotificationPermission permissionAnswer = NotificationPermission::Allowed;

    std::map<std::string, NotificationGroup> groups;
    std::map<std::string, NotificationChannel> channels;

private:
    void Store() const;

    StoredText stored;
    std::map<int, Scheduled> schedule;
    int lastNumber = 0;
};

} // namespace engine
