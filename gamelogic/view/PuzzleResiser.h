#pragma once

#include "core/Prelude.h"

namespace fennow {

/// On a level's picture: fits a puzzle into the screen above the bottom panel.
class PuzzleResiser final : public Component {
public:
    /// The sizes and places of the running puzzle's plate and pieces.
    static void ScalePieces(float factor);

    /// The screen's height in pixels over the fitted picture's height in units.
    float kZoom = 1.1f;

private:
    void OnStart() override;
    Routine LateStart();
    void ResetSize();
    void KeepBoardInView();
};

} // namespace fennow
