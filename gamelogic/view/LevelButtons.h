#pragma once

#include "core/Prelude.h"

namespace fennow {

/// The level's button panel as the game logic sees it: a tap on an item ends the highlight of the task panel's words,
/// a tap on a highlighted word asks for the picture of its item, and the panel's resizer gives the hint button its
/// gamepad pictures. It sits on the object "GuiPanel"; the in-level interface gives it its body (GameButtonsPanel).
class LevelButtons : public Component {
public:
    /// Highlights the words of the task panel, which can be tapped only then.
    virtual void LightItem(bool value) = 0;
    /// Ends the highlight and shows the picture of the first item of that name that can be tapped.
    // NOLINTNEXTLINE(readability-identifier-naming): keeps its established name
    virtual void textItemClick(const std::string& itemName) = 0;

    /// The hint button's picture while a hint is ready, and while its countdown runs.
    SpritePtr hintButtonSprite;
    SpritePtr hintButtonEmptySprite;

    /// The panel of the running level. It is the same object as GameButtonsPanel::Instance, and set with it.
    static inline Ref<LevelButtons> current;
};

} // namespace fennow
