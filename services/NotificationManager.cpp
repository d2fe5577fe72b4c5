/*
 * Plans a series of reminders after launch. It gathers the translated invitations and the
 * configured days, asks for permission, and if that is granted clears the old notifications and
 * schedules one for each valid day entry. Sending stores the number the service returns in the
 * preferences under the notification's own id, which lets a later call find and replace it.
 */
#include "services/NotificationManager.h"

#include "core/GameSettings.h"
#include "core/SaveKeys.h"
#include "core/VraUtils.h"
#include "core/config/RemoteKeys.h"
#include "core/helpers/Config.h"
#include "core/ui/LanguageController.h"
#include "engine/Services.h"
#include "engine/assets/Numbers.h"
#include "engine/assets/Strings.h"
#include "engine/platform/Notifications.h"
#include "services/Promotion.h"

#include <fmt/core.h>

namespace fennow {
namespace {

constexpr int numberedInvitations = 9;
// Added to each configured entry: "1,3" gives reminders after 2 and 4 days, and the ids carry
// those shifted numbers.
constexpr long long daysShift = 1;
constexpr float pauseAfterCancelling = 1;
constexpr const char* groupId = "Main";

// Leaves out keys without a text, so the lists have no blanks. If reinvite_msg3 is missing,
// reinvite_msg4 moves up to index 2.
void AddIfTranslated(std::vector<std::string>& messages, const std::string& key) {
    if (std::string text = NotificationManager::GetMessage(key); !text.empty()) messages.push_back(std::move(text));
}

void RegisterChannels() {
    Notifications& service = *Outside().notifications;
    service.RegisterGroup({groupId, "Main notifications"});
    service.RegisterChannel({NotificationManager::ReminderChannelId, "Come back!", "Generic notifications", groupId});
    service.RegisterChannel(
        {NotificationManager::EnergyChannelId, "Energy restored!", "Generic notifications", groupId});
}

} // namespace

void NotificationManager::OnStart() {
    Start(StartUp());
}

Routine NotificationManager::StartUp() {
    CollectInvitations();
    sheduleDays = Split(HelpFunctions::GetStringConfig(RemoteKeys::daysBetweenPushes), ',');

    const Pending<NotificationPermission> permission = Outside().notifications->RequestPermission();
    co_await Answered(permission);
    // Without permission the routine ends here, before anything is cancelled, registered or
    // scheduled.
    if (permission->Result() != NotificationPermission::Allowed) co_return;

    Outside().notifications->CancelAll();
    co_await Seconds(pauseAfterCancelling);
    // The channels have to exist before the reminders are sent, because each reminder names one by
    // its id.
    RegisterChannels();
    SheduleReturnNotifications();
}

void NotificationManager::CollectInvitations() {
    for (int n = 1; n <= numberedInvitations; ++n) AddIfTranslated(privateMessages, fmt::format("reinvite_msg{}", n));
    // The long texts are added to a copy, so privateMessages keeps just the short ones and the
    // random choice can still land on a short one.
    globalMessages = privateMessages;
    AddIfTranslated(globalMessages, "reinvite_long_msg");
    for (int n = 1; n <= numberedInvitations; ++n)
        AddIfTranslated(globalMessages, fmt::format("reinvite_long_msg#{}", n));
}

std::string NotificationManager::GetMessage(const std::string& key) {
    // A lookup that gives back the key itself counts as untranslated, so a translation spelled
    // exactly like its key would be dropped too.
    const std::string text = LanguageController::GetString(key);
    return text == key ? "" : text;
}

void NotificationManager::SheduleReturnNotifications() const {
    // Also keeps GetReinviteText from picking out of an empty list.
    if (globalMessages.empty()) return;
    const std::string title = LanguageController::GetString(HelpFunctions::TitleKey(GameSettings::currentGamePrefix));
    // Test devices get their reminders after minutes instead of days.
    const bool hurry = Prefs().GetInt(SaveKeys::testDevice) == 1;
    const DateTime now = Outside().clock->Now();

    int index = 0;
    for (const std::string& entry : sheduleDays) {
        const std::optional<int> days = TryParseInt(entry);
        // The first entry that is not a number ends the loop. With "1,x,5" the reminder for 1 is
        // already scheduled and the one for 5 is not.
        if (!days) return VraUtils::VraDebugError("daysBetweenPushes: \"" + entry + "\" is not a whole number");
        const long long distance = *days + daysShift;
        SendNotification(fmt::format("SheduledNotification{}DayReminder", distance), title, GetReinviteText(index++),
                         hurry ? now.AddMinutes(distance) : now.AddDays(distance), ReminderChannelId);
    }
}

// The index must not be negative, since at() would throw. With four short texts, indexes 0 to 3
// give them in order and from 4 on the choice is random, so texts can repeat.
std::string NotificationManager::GetReinviteText(int index) const {
    if (index < std::ssize(privateMessages)) return privateMessages.at(static_cast<std::size_t>(index));
    return Dice().Pick(globalMessages);
}

void NotificationManager::SendNotification(const std::string& notificationID, const std::string& title,
                                           const std::string& text, DateTime deliveryTime, const std::string& channelId,
                                           const std::string& smallIcon, const std::string& largeIcon) const {
    Notifications& service = *Outside().notifications;
    const int earlier = Prefs().GetInt(notificationID);
    // A missing key and a stored number can look alike to GetInt, so HasKey decides whether there
    // was an earlier notification. One that is no longer scheduled is not cancelled.
    if (Prefs().HasKey(notificationID) && service.IsScheduled(earlier)) service.Cancel(earlier);

    Prefs().SetInt(notificationID, service.Send({title, text, deliveryTime, smallIcon, largeIcon}, channelId));
    VraUtils::VraDebugWarning(fmt::format("Shedule notification in {} hours with text: {}",
                                          FormatFloat(deliveryTime.HoursSince(Outside().clock->Now())), text));
}

} // namespace fennow
