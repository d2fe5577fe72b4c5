#pragma once

#include "core/Prelude.h"

namespace fennow {

/// A button of the debug panel's jump list. Its object is named like a route step or, without a route, a location.
class LoadRouteScript final : public Component {
public:
    static void Describe(Schema<LoadRouteScript>& schema);

    void OpenRouteLocation();
};

} // namespace fennow
