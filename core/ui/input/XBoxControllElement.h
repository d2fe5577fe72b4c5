#pragma once

#include "core/Prelude.h"

namespace fennow {

/// On a hint about a gamepad button: switches its image and its button off when the game is not played with one.
class XBoxControllElement final : public Component {
private:
    void OnCreate() override;
};

} // namespace fennow
