#pragma once

#include "core/BubbleArrowPosition.h"
#include "core/Prelude.h"

namespace fennow {

/// Teaches the win screen: one bubble after the other over its parts, a tap for each.
class InfoPanelManager final : public Component {
public:
    static void Describe(Schema<InfoPanelManager>& schema);

    /// The player has once come to the end of it.
    static bool HasTaught();

    void StartTeaching();
    void NextBubble();

    /// Asks for the next bubble in the next frame, even while one is still opening.
    bool skipBubble = false;

private:
    struct Lesson {
        Ref<Object> target;
        std::string textKey;
        std::string bubbleName;
        BubbleArrowPosition position = BubbleArrowPosition::automatic;
        /// The bubble stands beside a target above or below the row of rewards, and is moved clear of the row.
        bool besideRewards = false;
    };

    void OnFrame() override;
    void OnDisable() override;

    void GetButtonRefs();
    /// Closes the panel when there is no such lesson.
    void GoToLesson(std::size_t index);
    Routine OpenBubble();
    Routine ClosePanel();

    std::vector<Lesson> lessons;
    std::size_t bubbleIndex = 0;
    Ref<Object> bubble;
    /// Runs while a bubble is opening or the panel is closing; taps are ignored meanwhile.
    RoutineHandle change;
};

} // namespace fennow
