#pragma once

#include "engine/platform/Service.h"

#include <string>

namespace engine {

enum class AnalyticsConsent { AdStorage, AnalyticsStorage, AdUserData, AdPersonalization };

/// The analytics service, which has a crash reporter of its own. Everything starts switched off.
class Analytics : public Service {
public:
    /// Checks that what the service needs is present, and starts it. An error is the name of the failed status.
    virtual Pending<Outcome> CheckDependencies() = 0;

    virtual void SetConsent(AnalyticsConsent kind, bool granted) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetCrashCollectionEnabled(bool enabled) = 0;
    virtual void SetUncaughtExceptionsFatal(bool fatal) = 0;
    /// The latest value of each key goes into crash reports.
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
};

} // namespace engine
