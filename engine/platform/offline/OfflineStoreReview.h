#pragma once

#include "engine/platform/StoreReview.h"

namespace engine {

/// Answers that there is no store, unless its errors are cleared.
class OfflineStoreReview final : public StoreReview {
public:
    Pending<ReviewFlow> RequestFlow() override {
        ++requests;
        return Answered(ReviewFlow{.error = requestError});
    }

    Pending<Outcome> LaunchFlow(const ReviewFlow&) override {
        ++launches;
        return Answered(Outcome{launchError});
    }

    std::string requestError = noStoreError;
    std::string launchError = noStoreError;

    int requests = 0;
    int launches = 0;
};

} // namespace engine
