#pragma once

#include "engine/platform/Window.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

class QuadRenderer;

struct WindowOptions {
    std::string title;
    Vec2 size{1280, 720};
    bool fullScreen = false;
    /// Needs no display: for a window that is only asked to Render.
    bool offscreen = false;
};

/// A resizable window with mouse, touch screen, keyboard and gamepad.
class DesktopWindow : public Window {
public:
    /// Throws, with one line for the player, when there is no display.
    explicit DesktopWindow(const WindowOptions& options);
    ~DesktopWindow() override;

    void SetIcon(const Pixels& icon);

    Vec2 Size() const override { return size; }
    float Dpi() const override;
    bool IsFullScreen() const override;
    Vec2 MonitorSize() const override;
    void SetFullScreen(bool fullScreen) override;
    void Resize(Vec2 newSize) override;

    std::vector<InputEvent> Poll() override;
    bool IsWatched() const override;
    void Present(const DrawList& picture) override;
    Pixels Render(const DrawList& picture, Vec2 pictureSize) override;

private:
    std::optional<InputEvent> Translate(const SDL_Event& event);
    std::optional<InputEvent> TranslateGamepad(const SDL_Event& event);
    /// Window coordinates are not pixels on a screen of high density.
    Vec2 ToPixels(int x, int y) const;

    std::shared_ptr<SDL_Window> window;
    std::unique_ptr<QuadRenderer> renderer;
    Vec2 size;
    Vec2 stick;
    std::uint64_t polls = 0;
};

} // namespace engine
