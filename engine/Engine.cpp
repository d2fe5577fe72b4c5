/*
 * Holds the parts of the running game together and drives them frame by frame. Run paces the
 * frames and calls Step until exitCode is set, then leaves through Quit. Step keeps a fixed order:
 * input is read and routed before the logic runs, and layout follows tweens and animation but
 * precedes drawing, so a frame shows the effects of its own input. A non-zero exitCode marks a
 * failure, for which the preference work at the end of a frame and in Quit is skipped.
 */
#include "engine/Engine.h"

#include "engine/Toolkit.h"
#include "engine/platform/Audio.h"
#include "engine/ui/Compositor.h"

#include <chrono>
#include <thread>

namespace engine {
namespace {

Engine* current = nullptr;

} // namespace

Engine::Engine(EngineOptions settings, Window& screen, Platform& outside)
    : options(std::move(settings)), window(screen), platform(outside), folder(options.resourceFolders),
      resources(folder, *platform.audio), texts(folder), random(options.seed),
      scenes(world, resources, types, options.repeatable), pointers(world), screenSize(window.Size()) {
    // Throwing here leaves the running engine registered, because the destructor does not run for
    // an object whose constructor failed.
    if (current) throw std::logic_error("an engine is already running");
    current = this;
    AddToolkitComponents(types);
}

Engine::~Engine() {
    // Cleared while current is still set, so that components being removed can still reach the
    // engine.
    world.Clear();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

bool Engine::Start(const std::string& sceneName) {
    const auto load = scenes.Load(sceneName);
    scenes.FinishLoad(true);
    if (!load->Error().empty()) exitCode = 1;
    return !exitCode;
}

void Engine::Step(float seconds) {
    world.BeginFrame(seconds);
    platform.Pump();
    ReadInput();
    pointers.Route(input);
    world.StartNewComponents();
    world.RunLogic();
    tweens.Advance(DeltaTime());
    world.Animate();
    world.LayOut();
    Draw();
    world.EndFrame();
    scenes.FinishLoad();
    platform.audio->Advance(seconds);
    if (exitCode.value_or(0) == 0) platform.preferences->EndFrame(seconds);
}

int Engine::Run() {
    using Clock = std::chrono::steady_clock;
    const auto period = [this] { return Clock::duration(std::chrono::seconds(1)) / frameRate; };
    // One period back, so that the first frame is due at once.
    Clock::time_point previous = Clock::now() - period();
    while (!exitCode) {
        // A frame that is on time counts as exactly one period: waits of "one frame time" then never take two.
        const Clock::time_point due = previous + period();
        std::this_thread::sleep_until(due);
        // At 60 frames a second a period is 16.7 ms: waking 3 ms late still counts as due, while
        // 10 ms late takes the real time.
        const Clock::time_point now = Clock::now() - due < period() / 2 ? due : Clock::now();
        Step(std::chrono::duration<float>(now - std::exchange(previous, now)).count());
    }
    return Quit();
}

int Engine::Quit() {
    if (exitCode.value_or(0) != 0) return *exitCode;
    world.AnnounceQuit();
    platform.preferences->Flush();
    return 0;
}

Pixels Engine::Screenshot() {
    DrawList picture;
    Compose(world, picture);
    return window.Render(picture, window.Size());
}

void Engine::ReadInput() {
    input.BeginFrame();
    for (const InputEvent& event : window.Poll()) {
        switch (event.kind) {
        case InputEvent::Kind::Quit: RequestQuit(); break;
        case InputEvent::Kind::Exposed: mustRedraw = true; break;
        case InputEvent::Kind::FocusGained: world.AnnounceFocus(true); break;
        case InputEvent::Kind::FocusLost:
            input.Take(event);
            world.AnnounceFocus(false);
            platform.preferences->Save();
            break;
        default: input.Take(event);
        }
    }
    if (std::exchange(screenSize, window.Size()) != window.Size()) {
        mustRedraw = true;
        screenResized.Raise();
    }
}

void Engine::Draw() {
    if (!window.IsWatched()) return;
    Compose(world, drawn);
    // The exchange stands first so that the flag is cleared even when the pictures differ;
    // otherwise the next frame would be presented again without need.
    if (std::exchange(mustRedraw, false) || drawn != shown) {
        window.Present(drawn);
        std::swap(drawn, shown);
    }
    drawn.Clear();
}

} // namespace engine
