#pragma once

#include "core/Prelude.h"

namespace fennow {

/// Teaches the win screen: one bubble after the other over its parts, a tap for each.
class InfoPanelManager final : public Component {
public:
    /// The player has once come to the end of it.
    static bool HasTaught();

    void StartTeaching();
    void NextBubble();

private:
    struct Lesson {
        Ref<Object> target;
        std::string textKey;
        std::string bubbleName;
    };

    void OnDisable() override;

    void GetButtonRefs();
    Routine OpenBubble();
    Routine ClosePanel();

    std::vector<Lesson> lessons;
    std::size_t bubbleIndex = 0;
    Ref<Object> bubble;
    bool animationInProcess = false;
};

} // namespace fennow
