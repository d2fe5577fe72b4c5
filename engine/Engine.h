#pragma once

#include "engine/Services.h"
#include "engine/assets/ResourceFolder.h"
#include "engine/assets/TextStore.h"
#include "engine/motion/TweenRunner.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/World.h"
#include "engine/ui/PointerRouter.h"

namespace engine {

struct EngineOptions {
    /// The first folder that has a resource gives it.
    std::vector<std::string> resourceFolders;
    std::uint64_t seed = 0;
    bool development = false;
    /// Background loads take a fixed number of frames, so that a seed and an input script repeat a run exactly.
    bool repeatable = false;
};

/// One run of a game: puts the parts together and takes them through each frame. Only one exists at a time.
/// Programs and tests hold it; components reach it through Services.h.
class Engine final {
public:
    Engine(EngineOptions settings, Window& screen, Platform& outside);
    ~Engine();

    static Engine& Current();

    /// Loads the first scene before any frame. False, with the error logged, when it cannot be loaded.
    bool Start(const std::string& sceneName);
    /// One frame that takes the given time.
    void Step(float seconds);
    /// Frames at the rate that the game asks for, until it quits. Gives the exit code.
    int Run();
    /// Tells the components and saves. Gives the exit code.
    int Quit();
    /// What the screen shows now.
    Pixels Screenshot();

    const EngineOptions options;
    Window& window;
    Platform& platform;
    /// Holds the engine's own components; the game adds its own before Start.
    ComponentTypes types;
    ResourceFolder folder;
    Resources resources;
    TextStore texts;
    Random random;
    Input input;
    World world;
    TweenRunner tweens;
    SceneLoader scenes;
    PointerRouter pointers;
    Event<> screenResized;
    int frameRate = 60;
    /// Set once the run is to end.
    std::optional<int> exitCode;

private:
    void ReadInput();
    void Draw();

    Vec2 screenSize;
    DrawList drawn;
    DrawList shown;
    bool mustRedraw = true;
};

} // namespace engine
