#pragma once

#include "core/Prelude.h"

namespace fennow {

/// Hides its object in builds for the stores that must not show it.
class PlatformDependentElementHider final : public Component {
public:
    static void Describe(Schema<PlatformDependentElementHider>& schema);

private:
    void OnCreate() override;

    /// The only one that this build obeys.
    bool hideForGooglePlay = false;
};

} // namespace fennow
