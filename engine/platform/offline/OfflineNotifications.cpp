/*
 * Keeps scheduled notifications in a map by number and saves the whole of it as JSON after each
 * change. The constructor reads that text back, so the schedule and the numbering carry on from
 * the stored state.
 */
#include "engine/platform/offline/OfflineNotifications.h"

#include "engine/assets/Json.h"

namespace engine {
namespace {

Json ToJson(int number, const OfflineNotifications::Scheduled& entry) {
    return Json::Object({
        {"number", Json::Number(number)},
        {"channel", Json::String(entry.channelId)},
        {"title", Json::String(entry.notification.title)},
        {"text", Json::String(entry.notification.text)},
        {"time", Json::Number(entry.notification.deliveryTime.seconds)},
        {"smallIcon", Json::String(entry.notification.smallIcon)},
        {"largeIcon", Json::String(entry.notification.largeIcon)},
    });
}

// The names must match those in ToJson, or a field is lost when the schedule is read back.
OfflineNotifications::Scheduled FromJson(const Json& entry) {
    Notification notification = {
        .title = entry["title"].StringOr(),
        .text = entry["text"].StringOr(),
        .deliveryTime = {entry["time"].LongOr()},
        .smallIcon = entry["smallIcon"].StringOr(),
        .largeIcon = entry["largeIcon"].StringOr(),
    };
    return {std::move(notification), entry["channel"].StringOr()};
}

} // namespace

OfflineNotifications::OfflineNotifications(StoredText stored) : stored(std::move(stored)) {
    // Text that does not parse counts as an empty Json instead of stopping the start.
    const Json kept = TryParseJson(this->stored.initial).value_or(Json());
    lastNumber = kept["lastNumber"].IntOr();
    for (const Json& entry : kept["schedule"].Items()) schedule[entry["number"].IntOr()] = FromJson(entry);
}

int OfflineNotifications::Send(const Notification& notification, const std::string& channelId) {
    // Numbers are not taken from the map's size: after sending 1, 2 and 3 and cancelling 3, the
    // next is 4.
    schedule[++lastNumber] = {notification, channelId};
    Store();
    return lastNumber;
}

void OfflineNotifications::Cancel(int number) {
    // An unknown number changes nothing, so nothing is saved.
    if (schedule.erase(number) > 0) Store();
}

void OfflineNotifications::CancelAll() {
    // The last number stays, so old numbers are not given out again.
    schedule.clear();
    Store();
}

void OfflineNotifications::Store() const {
    std::vector<Json> entries;
    for (const auto& [number, entry] : schedule) entries.push_back(ToJson(number, entry));
    stored.save(Json::Object({{"lastNumber", Json::Number(lastNumber)}, {"schedule", Json::Array(entries)}}).Dump());
}

} // namespace engine
