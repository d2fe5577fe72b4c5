#pragma once

#include "core/Prelude.h"

namespace fennow {

/// On the background behind the items: a tap just beside an item is handed to that item, any other counts as a miss.
class BackCatcher final : public Component {
public:
    void OnBackgroundTap();

private:
    /// Both are in screen pixels.
    void ProcessForFindScene(Vec2 tap, float criticalDistance) const;
};

} // namespace fennow
