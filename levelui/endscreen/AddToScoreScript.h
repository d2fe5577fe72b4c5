#pragma once

#include "core/Prelude.h"

namespace fennow {

/// The points of a found item: they fly to the score in the corner and fade on the way.
class AddToScoreScript final : public Component {
private:
    void OnStart() override;
};

} // namespace fennow
