#pragma once

#include "engine/input/InputEvent.h"
#include "engine/platform/DrawList.h"

namespace engine {

/// Where the game is seen and where its input comes from.
class Window {
public:
    virtual ~Window() = default;

    /// In pixels; never less than one by one.
    virtual Vec2 Size() const = 0;
    /// Pixels to the inch.
    virtual float Dpi() const = 0;
    virtual bool IsFullScreen() const = 0;
    /// The monitor's own resolution, which is also that of the full screen.
    virtual Vec2 MonitorSize() const = 0;
    /// The new size shows in a later frame.
    virtual void SetFullScreen(bool fullScreen) = 0;
    virtual void Resize(Vec2 size) = 0;

    /// What has happened since the last call.
    virtual std::vector<InputEvent> Poll() = 0;
    /// False while nobody can see the window, which spares the drawing.
    virtual bool IsWatched() const = 0;
    virtual void Present(const DrawList& picture) = 0;
    /// Draws off the screen and reads the result back.
    virtual Pixels Render(const DrawList& picture, Vec2 size) = 0;
};

} // namespace engine
