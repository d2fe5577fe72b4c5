#pragma once

#include "engine/platform/Platform.h"

#include <string>

namespace engine {

struct DesktopOptions {
    /// Holds the preferences and all else that is kept between runs; created when missing.
    std::string saveDir;
    /// Empty for none.
    std::string remoteConfigAddress;
    /// Holds the asset packs' zip files.
    std::string bundleDir;
    /// False leaves the sound device alone.
    bool sound = true;
};

/// The folder `name` in the user's data folder. It is not created.
std::string UserDataFolder(const std::string& name);

/// Throws std::runtime_error, with a line fit for the player, when another game is using the save folder.
Platform MakeDesktopPlatform(const DesktopOptions& options);

} // namespace engine
