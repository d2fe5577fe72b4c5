#pragma once

#include "engine/platform/Service.h"
#include "engine/platform/WallClock.h"

#include <string>

namespace engine {

enum class NotificationPermission { Allowed, Denied };
enum class NotificationImportance { Low = 2, Default = 3, High = 4 };
enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

struct NotificationGroup {
    std::string id;
    std::string name;
};

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    std::string group;
    NotificationImportance importance = NotificationImportance::Default;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;
    bool badges = false;
    bool lights = false;
    bool vibration = false;
    bool bypassDoNotDisturb = false;
};

struct Notification {
    std::string title;
    std::string text;
    DateTime deliveryTime;
    /// Empty for none.
    std::string smallIcon;
    std::string largeIcon;
};

/// Messages that the system shows later, while the game may be closed. The schedule outlives the run.
class Notifications : public Service {
public:
    virtual Pending<NotificationPermission> RequestPermission() = 0;
    /// Registering an id again replaces it.
    virtual void RegisterGroup(const NotificationGroup& group) = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    /// Schedules it and gives a number that no earlier notification had.
    virtual int Send(const Notification& notification, const std::string& channelId) = 0;
    virtual bool IsScheduled(int number) const = 0;
    /// An unknown number is ignored.
    virtual void Cancel(int number) = 0;
    /// Both those scheduled and those shown.
    virtual void CancelAll() = 0;
};

} // namespace engine
