#pragma once

#include "engine/scene/Event.h"

namespace engine {

class ComponentTypes;
class Resources;

struct Scene {
    std::string name;
    /// The place in the order of scenes; -1 when it is not listed there.
    int index = -1;

    bool operator==(const Scene&) const = default;
};

/// A scene on its way in.
class SceneLoad final {
public:
    /// The scene has arrived, or has failed.
    bool IsDone() const { return done; }
    /// Why it failed, which is also logged; the old scene then goes on untouched. Empty otherwise.
    const std::string& Error() const { return error; }
    /// 0.9 once everything is read, 1 when done.
    float Progress() const { return done ? 1 : read ? 0.9f : 0; }

    /// While false, a scene that is read waits for its turn.
    bool allowActivation = true;

private:
    friend class SceneLoader;
    bool read = false;
    bool done = false;
    std::string error;
};

/// Replaces the scene by one of the resources "Scenes/<name>". Files are read and pictures decoded in the background.
class SceneLoader final {
public:
    /// With `repeatable` a frame's end waits for the background work, so a load always takes the same frames.
    SceneLoader(World& world, Resources& resources, const ComponentTypes& types, bool repeatable);
    ~SceneLoader();

    /// Gives the scenes their indices.
    void SetOrder(std::vector<std::string> names);
    const Scene& Active() const { return active; }
    bool IsLoading() const { return pending != nullptr; }

    /// A load that is still under way is given up.
    std::shared_ptr<SceneLoad> Load(const std::string& name);
    std::shared_ptr<SceneLoad> Load(int index);

    /// The engine's step at the end of a frame.
    void FinishLoad(bool wait = false);

    /// After all components of the new scene are created, before any is started.
    Event<Scene> loaded;

private:
    struct Pending;

    int IndexOf(const std::string& name) const;

    World& world;
    Resources& resources;
    const ComponentTypes& types;
    bool repeatable;
    std::vector<std::string> order;
    Scene active;
    std::unique_ptr<Pending> pending;
    bool justArrived = false;
};

} // namespace engine
