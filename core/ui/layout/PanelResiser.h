#pragma once

#include "core/Prelude.h"

namespace fennow {

/// Marks a panel whose anchors alone fit it to the screen.
class PanelResiser final : public Component {};

} // namespace fennow
