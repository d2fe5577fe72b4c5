#pragma once

#include "core/Prelude.h"

namespace fennow {

/// Marks the cursor of console builds, which this build hides.
class XboxCursorManager final : public Component {
private:
    void OnCreate() override { Owner()->Hide(); }
};

} // namespace fennow
