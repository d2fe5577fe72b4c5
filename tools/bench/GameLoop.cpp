/*
 * Runs the real game and takes its times and memory. Bench starts it on a scratch save folder and
 * steps it frame by frame, while BenchWindow feeds it made-up mouse events, counts the pictures
 * presented and can leave them undrawn. MeasureGame takes start and load times first and lets the
 * level settle before it times frames. Drawing is switched off and the objects are multiplied
 * last, after the memory is read, because neither is undone. MeasureGrowth instead switches
 * between two scenes and compares resident memory.
 */
#include "app/Game.h"
#include "engine/Engine.h"
#include "engine/platform/desktop/DesktopPlatform.h"
#include "engine/platform/desktop/DesktopWindow.h"
#include "tools/bench/Measures.h"

#include <filesystem>
#include <unistd.h>

namespace bench {
namespace {

using namespace fennow;

/// The real window, with the benchmark's hand on the mouse and on the drawing.
class BenchWindow final : public DesktopWindow {
public:
    BenchWindow() : DesktopWindow({"Fennow Manor", {screenWidth, screenHeight}}) {}

    // The base class still polls, but its events are dropped, so a real mouse cannot disturb the
    // run. The exchange empties the queue, which delivers each event once.
    std::vector<InputEvent> Poll() override {
        DesktopWindow::Poll();
        return std::exchange(events, {});
    }
    // Counts undrawn pictures too, so that the check in WhilePanning also works with drawing off.
    void Present(const DrawList& picture) override {
        ++presented;
        if (drawing) DesktopWindow::Present(picture);
    }

    std::vector<InputEvent> events;
    bool drawing = true;
    int presented = 0;
};

// The process number in the name keeps benchmark processes that run side by side out of each
// other's saves.
struct ScratchSave {
    std::string folder = std::filesystem::temp_directory_path() / ("fennow-bench-" + std::to_string(getpid()));
    ~ScratchSave() { std::filesystem::remove_all(folder); }
};

/// The game as the player's program sets it up, with the save of someone who has long been playing.
class Bench {
public:
    explicit Bench(const Task& given)
        : task(given), platform(MakeDesktopPlatform({.saveDir = save.folder})),
          running({{task.resources}, 1}, window, platform) {
        // Late passes list and show the most objects.
        constexpr int passes = 20;
        Prefs().SetInt("FindGame" + task.location, passes);
        Prefs().SetInt(task.location + "_modeFindObject", passes);
        if (!StartGame(running)) throw std::runtime_error("the game cannot start");
        Frame();
    }

    // Advances the game by a fixed step, however long the frame really takes: at a rate of 60, by
    // 1/60 s.
    void Frame() { running.Step(1.f / static_cast<float>(running.frameRate)); }

    /// Up to and including the first frame that shows the scene.
    void Load(const std::string& scene) {
        const auto load = Scenes().Load(scene);
        Scenes().FinishLoad(true);
        if (!load->Error().empty()) throw std::runtime_error(load->Error());
        Frame();
    }

    /// Lets a minute pass unseen: whatever opens the level is over by then.
    void Settle() {
        const bool wasDrawing = std::exchange(window.drawing, false);
        // A minute of game time, not of real time: at a rate of 60, 3600 steps.
        for (int i = 0; i < 60 * running.frameRate; ++i) Frame();
        window.drawing = wasDrawing;
    }

    /// Measures frames while the mouse drags the picture up and down.
    double WhilePanning(double (*measure)(int, const std::function<void(int)>&)) {
        const auto send = [this](InputEvent::Kind kind, float height) {
            window.events.push_back({kind, window.Size() / 2 + Vec2{0, height}});
            Frame();
        };
        send(InputEvent::Kind::PointerDown, 0);
        send(InputEvent::Kind::PointerMove, PanAt(0));
        window.presented = 0;
        // The pointer already rests at PanAt(0), so timing begins with PanAt(1), and every timed
        // frame moves the picture: 28.5, 27, 25.5 and so on.
        const double result = measure(framesTimed, [&](int i) { send(InputEvent::Kind::PointerMove, PanAt(i + 1)); });
        if (window.presented < framesTimed) throw std::runtime_error("the picture did not follow the mouse");
        // Goes back to the starting height before letting go, so that the next measurement starts
        // from the same pointer position.
        send(InputEvent::Kind::PointerMove, 0);
        send(InputEvent::Kind::PointerUp, 0);
        return result;
    }

    const Task task;
    // Declared before the platform, which takes its folder. Members are destroyed in reverse
    // order, so the folder is removed only after the engine, platform and window are gone.
    ScratchSave save;
    BenchWindow window;
    Platform platform;
    Engine running;
};

void MultiplyObjects(const std::string& location, int times) {
    const Template picture = Assets().LoadTemplate("Templates/Locations/" + location + "Picture");
    // Counting from 1 adds one copy fewer than `times`: 10 adds nine.
    for (int copy = 1; copy < times; ++copy) Instantiate(picture, Find("BackgroundArt"));
}

} // namespace

Measures MeasureGame(const Task& task) {
    Bench game(task);
    Measures measures;
    measures["start"] = WallTime() - task.launchedAt;

    std::vector<double> loads;
    for (int i = 0; i < loadsTimed; ++i) {
        // Leaves the location first, untimed, so that each timed load comes from another scene.
        game.Load("MainMenu");
        loads.push_back(MedianTime(1, [&](int) { game.Load(task.location); }));
    }
    measures["load"] = Median(loads);

    game.Settle();
    measures["still"] = ProcessorTime(framesTimed, [&](int) { game.Frame(); });
    measures["panning"] = game.WhilePanning(ProcessorTime);
    measures["frame"] = game.WhilePanning(MedianTime);
    measures["memory"] = Kilobytes("VmHWM");

    game.window.drawing = false;
    measures["logic"] = game.WhilePanning(MedianTime);
    MultiplyObjects(task.location, 10);
    measures["crowded logic"] = game.WhilePanning(MedianTime);
    return measures;
}

Measures MeasureGrowth(const Task& task) {
    constexpr int few = 20;
    constexpr int many = 100;
    Bench game(task);
    Measures measures;
    for (int loads = 1; loads <= many; ++loads) {
        game.Load(loads % 2 == 0 ? task.location : "MainMenu");
        // Both 20 and 100 are even, so both readings are taken with the location loaded, not the
        // menu.
        if (loads == few || loads == many) measures[loads == few ? "few" : "many"] = Kilobytes("VmRSS");
    }
    return measures;
}

} // namespace bench
