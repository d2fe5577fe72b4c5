#pragma once

#include "engine/platform/Window.h"

namespace engine {

/// A window that needs no display. Its input is sent by a script, and it draws only when asked to Render.
class ScriptedWindow final : public Window {
public:
    explicit ScriptedWindow(Vec2 pixels = {1280, 720}, float density = 96) : size(pixels), dpi(density) {}

    /// Arrives in the next frame.
    void Send(InputEvent event) { events.push_back(std::move(event)); }

    Vec2 Size() const override { return size; }
    float Dpi() const override { return dpi; }
    bool IsFullScreen() const override { return fullScreen; }
    Vec2 MonitorSize() const override { return {1920, 1080}; }
    void SetFullScreen(bool value) override { fullScreen = value; }
    void Resize(Vec2 value) override { nextSize = value; }

    std::vector<InputEvent> Poll() override;
    bool IsWatched() const override { return false; }
    void Present(const DrawList&) override {}
    Pixels Render(const DrawList& picture, Vec2 pictureSize) override;

private:
    Vec2 size;
    std::optional<Vec2> nextSize;
    float dpi;
    bool fullScreen = false;
    std::vector<InputEvent> events;
    std::unique_ptr<Window> offscreen;
};

} // namespace engine
