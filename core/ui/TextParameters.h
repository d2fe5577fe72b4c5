/*
 * Holds a font and a set of text sizes, of which an init call for the kind of screen fills in the
 * font, the task sizes and the button sizes. Those sizes are 0 until then.
 */
#pragma once

#include "engine/scene/Geometry.h"

#include <string_view>

namespace fennow {

/// The text sizes of one class of screen.
struct TextParameters {
    void initForPC() { Fill("NotoSans-Regular", 15, 20); }
    void initForTablets() { Fill("Fonts/NotoSans-Regular", 20, 20); }
    void initForPhones() { Fill("Fonts/NotoSans-Regular", 30, 18); }

    // Only a view, so the name must outlive this object; the init calls pass literals.
    std::string_view DefaultFont;
    engine::Color DefaultTextColor;
    int ScopeSize = 20;
    int WordsTextSize = 0;
    int TaskPanelTextSize = 0;
    int DownMessageTextSize = 30;
    int HintTimerSize = 24;
    int HolderScoreSize = 18;
    int HolderMultiSize = 16;
    int DialogOkTextSize = 0;
    int DialogCancelTextSize = 0;
    int DialogStr1Size = 18;
    int DialogStr2Size = 18;
    int FirstScreenTextSize = 16;

private:
    /// The other values are the same on every screen.
    void Fill(std::string_view font, int taskSize, int buttonSize) {
        DefaultFont = font;
        WordsTextSize = TaskPanelTextSize = taskSize;
        DialogOkTextSize = DialogCancelTextSize = buttonSize;
    }
};

} // namespace fennow
