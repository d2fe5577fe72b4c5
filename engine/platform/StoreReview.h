#pragma once

#include "engine/platform/Service.h"

#include <string>

namespace engine {

/// The error code of a device that has no store at all.
inline constexpr const char* noStoreError = "StoreNotFound";

struct ReviewFlow {
    /// The name of the error code; empty on success.
    std::string error;
    /// The store's permission for one launch.
    std::string token;

    bool Ok() const { return error.empty(); }
};

/// The store's own rating sheet.
class StoreReview : public Service {
public:
    virtual Pending<ReviewFlow> RequestFlow() = 0;
    /// Done when the sheet has closed; the store does not tell whether the player rated.
    /// An error is the name of its code.
    virtual Pending<Outcome> LaunchFlow(const ReviewFlow& flow) = 0;
};

} // namespace engine
