// Opens the scene of every widget in a real window, and prints what the widgets answer. widgets.sh works it.
#include "engine/Engine.h"
#include "engine/assets/Numbers.h"
#include "engine/platform/desktop/DesktopWindow.h"
#include "engine/platform/scripted/ScriptedPlatform.h"

#include <iostream>

using namespace engine;

namespace {

// Prints one line for each event it is told of. Describe ties handler names to methods, so a
// method can be renamed freely but its quoted name is what others refer to.
class Reporter final : public Component {
public:
    static void Describe(Schema<Reporter>& schema) {
        schema.Handler("Clicked", &Reporter::Clicked);
        schema.Handler("Switched", &Reporter::Switched);
        schema.Handler("Slid", &Reporter::Slid);
        schema.Handler("Typed", &Reporter::Typed);
        schema.Handler("Scrolled", &Reporter::Scrolled);
    }

private:
    // Flushed line by line, because output into a pipe is otherwise held back until a buffer
    // fills, and a waiting reader would see nothing.
    static void Say(const std::string& line) { std::cout << line << '\n' << std::flush; }

    void Clicked(const std::string& name) { Say("clicked " + name); }
    void Switched(bool on) { Say(on ? "switched on" : "switched off"); }
    void Slid(float value) { Say("slid to " + FormatFloat(value)); }
    void Typed(const std::string& text) { Say("typed " + text); }
    // Given in tenths, so that small differences do not show: 0.52 prints as 5.
    void Scrolled(Vec2 position) { Say("scrolled to " + std::to_string(RoundToInt(position.y * 10))); }

    void OnStart() override { Say("ready"); }
    void OnFrame() override {
        if (Controls().WasReleased(Key::Escape)) Say("escape");
    }
    void OnQuit() override { Say("quit"); }
};

} // namespace

int main() {
    DesktopWindow window({"Widgets"});
    Platform platform = MakeScriptedPlatform();
    Engine running({{FENNOW_SOURCE_DIR "/tests/window", FENNOW_BUILD_DIR "/resources"}}, window, platform);
    // Registered before Start, so that the type is known when the scene is opened.
    running.types.Add<Reporter>("Reporter");
    return running.Start("Widgets") ? running.Run() : 1;
}
