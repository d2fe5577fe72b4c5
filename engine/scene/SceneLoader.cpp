#include "engine/scene/SceneLoader.h"

#include "engine/assets/Resources.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/World.h"

#include <future>
#include <map>

namespace engine {
namespace {

struct ReadScene {
    Blueprint blueprint;
    /// Keeps the pictures among the loaded resources until the scene holds them.
    std::vector<TexturePtr> pictures;
};

/// Every attribute value that could be the path of a resource, and whether any object that names it starts out shown.
void CollectPaths(const Blueprint& element, bool shown, std::map<std::string, bool>& paths) {
    if (const auto* hidden = element.Find("hidden"); hidden && hidden->value == "true") shown = false;
    for (const auto& attribute : element.attributes)
        if (attribute.value.find('/') != std::string::npos && attribute.value.find(' ') == std::string::npos)
            paths[attribute.value] |= shown;
    for (const Blueprint& child : element.children) CollectPaths(child, shown, paths);
}

ReadScene ReadInBackground(Resources& resources, const std::string& name) {
    Blueprint blueprint = ReadBlueprint(resources.Folder(), "Scenes/" + name);
    std::map<std::string, bool> paths;
    CollectPaths(blueprint, true, paths);
    return {std::move(blueprint), resources.PreloadTextures({paths.begin(), paths.end()})};
}

} // namespace

struct SceneLoader::Pending {
    std::string name;
    std::shared_ptr<SceneLoad> load;
    std::future<ReadScene> reading;
    /// Dropping a load at once would hold the frame until its files are read.
    std::unique_ptr<Pending> givenUp;
};

SceneLoader::SceneLoader(World& home, Resources& assets, const ComponentTypes& known, bool sameEveryTime)
    : world(home), resources(assets), types(known), repeatable(sameEveryTime) {}

SceneLoader::~SceneLoader() = default;

void SceneLoader::SetOrder(std::vector<std::string> names) {
    order = std::move(names);
    active.index = IndexOf(active.name);
}

std::shared_ptr<SceneLoad> SceneLoader::Load(const std::string& name) {
    // What the old scene has not drawn yet it will hardly draw before it goes, and its decoded pixels would only add to
    // those of the new one. Pictures that a load under way has decoded are left alone.
    if (!pending) resources.ForgetUndrawnPixels();
    if (pending) {
        pending->load->done = true;
        pending->load->error = "given up for " + name;
    }
    std::unique_ptr<Pending> givenUp = std::exchange(pending, std::make_unique<Pending>());
    pending->givenUp = std::move(givenUp);
    pending->name = name;
    pending->load = std::make_shared<SceneLoad>();
    pending->reading = std::async(std::launch::async, ReadInBackground, std::ref(resources), name);
    return pending->load;
}

std::shared_ptr<SceneLoad> SceneLoader::Load(int index) {
    const bool listed = index >= 0 && index < static_cast<int>(order.size());
    return Load(listed ? order[static_cast<std::size_t>(index)] : "number " + std::to_string(index));
}

void SceneLoader::FinishLoad(bool wait) {
    // Only now have the old scene's objects and its last picture let go of what they used.
    if (std::exchange(justArrived, false)) resources.ReleaseUnused();
    if (!pending) return;
    if (wait || repeatable) pending->reading.wait();
    pending->load->read = pending->reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    if (!pending->load->read || !pending->load->allowActivation) return;

    const std::unique_ptr<Pending> arriving = std::move(pending);
    arriving->load->done = true;
    std::vector<std::unique_ptr<Object>> roots;
    try {
        const ReadScene scene = arriving->reading.get();
        roots = SceneBuilder(world, types).BuildScene(scene.blueprint);
    } catch (const std::exception& failure) {
        arriving->load->error = "Cannot load the scene " + arriving->name + ": " + failure.what();
        LogError(arriving->load->error);
        return;
    }
    active = {arriving->name, IndexOf(arriving->name)};
    world.ReplaceScene(std::move(roots));
    justArrived = true;
    loaded.Raise(active);
}

int SceneLoader::IndexOf(const std::string& name) const {
    const auto found = std::ranges::find(order, name);
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

} // namespace engine
