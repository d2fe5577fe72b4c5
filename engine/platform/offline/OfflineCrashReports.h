/*
 * Collects breadcrumbs, metadata and keys in one record held by shared pointer, so that several
 * services can add to it.
 */
#pragma once

#include "engine/platform/CrashReports.h"

#include <deque>
#include <map>
#include <memory>

namespace engine {

/// What a crash report would say now.
struct CrashRecord {
    /// Oldest first.
    std::deque<std::string> breadcrumbs;
    std::map<std::string, CrashMetadata> metadata;
    // Filled by OfflineAnalytics when it is given the same record.
    std::map<std::string, std::string> keys;
};

/// Keeps the record in memory and sends nothing.
class OfflineCrashReports final : public CrashReports {
public:
    explicit OfflineCrashReports(std::shared_ptr<CrashRecord> record) : record(std::move(record)) {}

    void LeaveBreadcrumb(std::string_view message) override {
        record->breadcrumbs.emplace_back(message);
        // The 501st breadcrumb pushes out the oldest, so the record stays bounded.
        if (record->breadcrumbs.size() > breadcrumbsKept) record->breadcrumbs.pop_front();
    }

    void SetMetadata(const std::string& section, CrashMetadata entries) override {
        // Replaces the whole section; earlier entries are not merged in.
        record->metadata[section] = std::move(entries);
    }

    const CrashRecord& Record() const { return *record; }

private:
    static constexpr size_t breadcrumbsKept = 500;
    std::shared_ptr<CrashRecord> record;
};

} // namespace engine
