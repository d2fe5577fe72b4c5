/*
 * Scales the level's picture by the ratio of the screen to its present size, so each fit builds on
 * the last and cummulativeZoom holds the total.
 */
#include "gamelogic/view/LevelController.h"

#include "core/VraUtils.h"
#include "core/ui/GUIParameters.h"
#include "gamelogic/modes/GameLogicDifference.h"
#include "gamelogic/puzzle/GameLogicPuzzle.h"
#include "gamelogic/view/PuzzleResiser.h"

#include <fmt/format.h>

namespace fennow {

void LevelController::OnCreate() {
    if (!IsEnabled()) return;
    if (!GameLogicPuzzle::Instance) AdjustZooming();
    // Subscribing here, and not in OnStart, lets the picture rescale before the panorama layers
    // read its total.
    GUIParameters::Instance->ScreenSizeChanged.Subscribe(this, &LevelController::AdjustZooming);
}

void LevelController::OnStart() {
    if (GameLogicPuzzle::Instance) Start(LateStart());
}

Routine LevelController::LateStart() {
    // A puzzle's first fit waits a frame, since it also scales the pieces.
    co_await NextFrame();
    AdjustZooming();
}

void LevelController::AdjustZooming() {
    const Bounds picture = Rect().LocalBounds();
    VraUtils::VraDebugWarning(fmt::format("levelBaseRect = (x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})",
                                          picture.x, picture.y, picture.width, picture.height));
    const float zoomWidth = GUIParameters::Instance->ScreenWidth() / picture.width;
    const float zoomHeight = GUIParameters::Instance->ScreenHeight() / picture.height;
    // The larger factor leaves no gap: a 400 by 300 picture on an 800 by 450 screen gets 2, not
    // 1.5, and becomes 800 by 600.
    zoom = GameLogicDifference::Instance ? zoomHeight : std::max(zoomWidth, zoomHeight);
    cummulativeZoom *= zoom;
    Rect().SetSize(picture.Size() * zoom);
    if (GameLogicPuzzle::Instance) PuzzleResiser::ScalePieces(zoom);
}

} // namespace fennow
