#pragma once

#include "engine/platform/Preferences.h"

namespace engine {

/// Preferences kept in `folder` as "preferences.db", with a spare copy that is written after it.
/// A damaged file is set aside and the spare takes its place. When the folder cannot be read or written, that is
/// logged and the game plays on from memory. Throws std::runtime_error when another game has the folder open.
std::unique_ptr<PreferenceStorage> OpenSaveFolder(const std::string& folder);

} // namespace engine
