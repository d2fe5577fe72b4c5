#pragma once

#include "core/AnalyticsManager.h"

// Short forms of calls that nearly every button makes.
namespace fennow {

/// Writes to the event log, when there is one.
void LogEvent(std::string_view eventName, const EventParameters& parameters = {});
/// A copy of a dialog's template that covers "DialogCanvas". It still has to be opened.
Ref<Object> MakeDialog(const Template& source, std::string_view name);

} // namespace fennow
