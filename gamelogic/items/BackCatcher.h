#pragma once

#include "core/Prelude.h"

namespace fennow {

/// On the background behind the items: a tap just beside an item is handed to that item, any other counts as a miss.
class BackCatcher final : public Component {
public:
    void OnBackgroundTap();

private:
    void ProcessForFindScene(Vec2 tapLocalPosition, float criticalDistance) const;
};

} // namespace fennow
