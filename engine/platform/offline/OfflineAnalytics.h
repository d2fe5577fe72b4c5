/*
 * Answers the dependency check with a preset outcome and records each setting in a public field,
 * while custom keys go to a record shared with whoever else holds it.
 */
#pragma once

#include "engine/platform/Analytics.h"
#include "engine/platform/offline/OfflineCrashReports.h"

namespace engine {

/// Keeps what it is told and sends nothing. Its keys go into the crash record.
class OfflineAnalytics final : public Analytics {
public:
    // The record must not be null, since SetCustomKey and Keys use it unchecked.
    explicit OfflineAnalytics(std::shared_ptr<CrashRecord> record) : record(std::move(record)) {}

    Pending<Outcome> CheckDependencies() override {
        ++checks;
        return Answered(checkAnswer);
    }

    void SetConsent(AnalyticsConsent kind, bool granted) override { consents[kind] = granted; }
    void SetCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
    void SetCrashCollectionEnabled(bool enabled) override { crashCollectionEnabled = enabled; }
    void SetUncaughtExceptionsFatal(bool fatal) override { uncaughtExceptionsFatal = fatal; }
    void SetCustomKey(const std::string& key, const std::string& value) override { record->keys[key] = value; }

    const std::map<std::string, std::string>& Keys() const { return record->keys; }

    Outcome checkAnswer;

    int checks = 0;
    // Holds the latest answer for each kind. A kind that was never set is absent, which differs
    // from a refusal stored as false.
    std::map<AnalyticsConsent, bool> consents;
    bool collectionEnabled = false;
    bool crashCollectionEnabled = false;
    bool uncaughtExceptionsFatal = false;

private:
    std::shared_ptr<CrashRecord> record;
};

} // namespace engine
