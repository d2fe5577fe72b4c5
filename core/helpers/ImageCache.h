#pragma once

#include "core/Prelude.h"

// Downloaded pictures, kept as plain files in the game's data folder. No frame waits for the disk, so reads and writes
// are routines: `const RoutineHandle read = Start(LoadImageFromPath(path, bytes)); co_await Finished(read);`
namespace fennow::HelpFunctions {

/// "/data/Images/", the file name of the address without its extension, and a mark of the whole address, so that two
/// addresses that end alike are two files. Whatever the address, the file lies directly in that folder.
std::string GetImageCachePath(std::string_view address);

/// A failure of these two is logged. A file that is absent or unreadable leaves `bytes` empty.
Routine SaveImageToLocalStorage(std::string path, std::string bytes);
Routine LoadImageFromPath(std::string path, std::shared_ptr<std::string> bytes);

struct CachedImage {
    std::string address;
    std::string savePath;
    /// The cached file is used only while the preference `versionKey` holds `version`.
    std::string versionKey;
    std::string version;
};

/// Gets the picture from the cache or else from its address, trying again every minute, and hands it to `deliver`.
/// `runner` is the component that starts this routine.
Routine FetchCachedImage(Ref<Component> runner, CachedImage image, std::function<void(SpritePtr)> deliver);

} // namespace fennow::HelpFunctions
