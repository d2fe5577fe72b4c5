/*
 * Drops one leading slash, so "/data/cat" becomes "data/cat", then refuses paths that would leave
 * the folder.
 */
#include "engine/platform/Files.h"

#include "engine/assets/DiskFile.h"

namespace engine {

std::optional<std::string> Files::Confine(std::string_view path) {
    if (path.starts_with('/')) path.remove_prefix(1);
    if (!StaysInsideFolder(path)) return std::nullopt;
    return std::string(path);
}

} // namespace engine
