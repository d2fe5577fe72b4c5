/*
 * Hands over queued input once per poll and draws through a `DesktopWindow` that is made at the
 * first `Render` and then kept.
 */
#include "engine/platform/scripted/ScriptedWindow.h"

#include "engine/platform/desktop/DesktopWindow.h"

#include <utility>

namespace engine {

std::vector<InputEvent> ScriptedWindow::Poll() {
    // A requested size counts only from here on; until then `Size` gives the old one.
    size = std::exchange(nextSize, std::nullopt).value_or(size);
    return std::exchange(events, {});
}

Pixels ScriptedWindow::Render(const DrawList& picture, Vec2 pictureSize) {
    if (!offscreen) offscreen = std::make_unique<DesktopWindow>(WindowOptions{"", {480, 320}, false, true});
    return offscreen->Render(picture, pictureSize);
}

} // namespace engine
