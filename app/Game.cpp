/*
 * Finds the folder of resources, and registers the components before the first scene loads.
 */
#include "app/Game.h"

#include "app/Components.h"
#include "engine/Engine.h"

#include <filesystem>

namespace fennow {

bool StartGame(Engine& running) {
    // Scene files name components, so the lists must be registered before Start loads one. A new
    // list needs a line here besides its declaration.
    for (const auto add : {AddCoreComponents, AddCoreUiComponents, AddDebugComponents, AddRulesComponents,
                           AddModesComponents, AddInventoryComponents, AddLevelUiComponents, AddMenusComponents,
                           AddPacksComponents, AddStoryComponents, AddServicesComponents})
        add(running.types);
    return running.Start("PreMenu");
}

std::string FindResourceFolder(const std::optional<std::string>& given) {
    namespace fs = std::filesystem;
    const fs::path home = fs::read_symlink("/proc/self/exe").parent_path();
    // A given folder is the only candidate; otherwise the one beside the executable wins over the
    // installed one.
    const std::vector<fs::path> candidates =
        given ? std::vector<fs::path>{*given} : std::vector{home / "resources", home / "../share/fennow/resources"};
    std::error_code unreadable;
    // With the error code, a folder that cannot be examined counts as absent instead of throwing.
    // The canonical path has no `..` left in it.
    for (const fs::path& folder : candidates)
        if (fs::is_directory(folder / "Scenes", unreadable)) return fs::canonical(folder);
    throw std::runtime_error("The game's resources are not in " + candidates.front().string());
}

} // namespace fennow
