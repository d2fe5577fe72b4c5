#pragma once

#include "core/Prelude.h"

namespace fennow {

/// A named value of an event, held as its text: {"LevelIndex", 5}.
struct EventParameter {
    EventParameter(std::string parameter, std::string_view text);
    EventParameter(std::string parameter, const char* text);
    EventParameter(std::string parameter, int number);
    EventParameter(std::string parameter, float number);
    EventParameter(std::string parameter, bool flag);

    std::string name;
    std::string value;
};
using EventParameters = std::vector<EventParameter>;

/// The event log. Its events go into crash reports only, and are dropped until the analytics service is ready.
class AnalyticsManager final : public Component {
public:
    static inline Ref<AnalyticsManager> Instance;

    void LogEvent(std::string_view eventName, const EventParameters& parameters = {});
    void LogEventAssync(std::string_view eventName, const EventParameters& parameters = {});

private:
    void OnCreate() override;
};

} // namespace fennow
