#pragma once

#include "engine/platform/AssetPacks.h"

#include <set>
#include <vector>

namespace engine {

/// Reads real bundles, but within the call, so that the answer always comes in the next frame.
class ScriptedAssetPacks final : public AssetPacks {
public:
    Pending<LoadedBundle> Load(const std::string& name) override {
        requested.push_back(name);
        return Answered(withheld.contains(name) ? LoadedBundle{.error = "not delivered"}
                                                : LoadFromFolder(folder, name));
    }

    std::string folder;
    /// Bundles that fail although their files are there.
    std::set<std::string> withheld;

    std::vector<std::string> requested;
};

} // namespace engine
