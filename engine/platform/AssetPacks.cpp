/*
 * Turns a bundle name into an opened, verified bundle or an error text.
 */
#include "engine/platform/AssetPacks.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/DiskFile.h"
#include "engine/assets/Strings.h"

#include <stdexcept>

namespace engine {

LoadedBundle AssetPacks::LoadFromFolder(const std::string& folder, const std::string& name) {
    if (!StaysInsideFolder(name) || Contains(name, "/")) return {.error = '"' + name + "\" is not a bundle's name"};
    try {
        // The constructor and Verify both report by throwing, so a bundle is returned only after
        // both succeed. Exceptions other than runtime_error pass through to the caller.
        auto bundle = std::make_shared<const Bundle>(folder + '/' + name + ".zip");
        bundle->Verify();
        return {.bundle = std::move(bundle)};
    } catch (const std::runtime_error& error) {
        return {.error = error.what()};
    }
}

} // namespace engine
