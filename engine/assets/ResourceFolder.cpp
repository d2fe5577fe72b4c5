/*
 * Looks resources up in mounted bundles and then in folders on disk, always by a path relative to
 * the root. Reading tries each place with each extension in turn, while listing merges the names
 * of all places without their extensions, and the existence test is a search in such a list. The
 * bundle list is the only state that changes; a mutex guards it, and readers work on a copy.
 */
#include "engine/assets/ResourceFolder.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/DiskFile.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <set>

namespace engine {

namespace fs = std::filesystem;

struct ResourceFolder::Mounts {
    std::mutex mutex;
    std::vector<std::shared_ptr<const Bundle>> bundles;

    std::vector<std::shared_ptr<const Bundle>> Current() {
        // The copy keeps its bundles alive, so a slow read neither holds the lock nor loses its
        // bundle to an `Unmount` on another thread.
        const std::scoped_lock lock(mutex);
        return bundles;
    }
};

namespace {

std::string FileName(std::string_view path, std::string_view extension) {
    const bool needsDot = !extension.empty() && !extension.starts_with('.');
    return std::string(path).append(needsDot ? "." : "").append(extension);
}

std::string_view FolderOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    // A path without a slash lies in the root, whose name is the empty string.
    return path.substr(0, slash == std::string_view::npos ? 0 : slash);
}

} // namespace

ResourceFolder::ResourceFolder(std::string root) : ResourceFolder(std::vector{std::move(root)}) {}

ResourceFolder::ResourceFolder(std::vector<std::string> roots)
    : roots(std::move(roots)), mounts(std::make_unique<Mounts>()) {}

// Defined here because `Mounts` is incomplete in the header.
ResourceFolder::~ResourceFolder() = default;

std::optional<std::string> ResourceFolder::Read(std::string_view path,
                                                std::span<const std::string_view> extensions) const {
    if (!StaysInsideFolder(path)) return std::nullopt;
    for (const auto& bundle : mounts->Current()) {
        // The place outranks the extension: a ".jpg" in the first bundle beats a ".png" in the
        // second, even if ".png" is asked for first.
        for (const std::string_view extension : extensions) {
            if (auto bytes = bundle->Read(FileName(path, extension))) return bytes;
        }
    }
    for (const std::string& root : roots) {
        for (const std::string_view extension : extensions) {
            if (auto bytes = ReadDiskFile(root + '/' + FileName(path, extension))) return bytes;
        }
    }
    return std::nullopt;
}

std::optional<std::string> ResourceFolder::Read(std::string_view path, std::string_view extension) const {
    return Read(path, std::span(&extension, 1));
}

bool ResourceFolder::Exists(std::string_view path) const {
    // The search relies on `List` being sorted. Listed names have lost their extension, so
    // "UI/hint" matches a file "UI/hint.png", but "UI/hint.png" does not.
    return StaysInsideFolder(path) && std::ranges::binary_search(List(FolderOf(path)), path);
}

std::vector<std::string> ResourceFolder::List(std::string_view folder) const {
    // The empty name is the root itself and skips the check.
    if (!folder.empty() && !StaysInsideFolder(folder)) return {};
    // `FolderOf` gives no trailing slash, so one left here would keep bundle names from matching.
    if (folder.ends_with('/')) folder.remove_suffix(1);

    // The set sorts, and merges files that differ only in extension or in the place they come
    // from.
    std::set<std::string> paths;
    const auto add = [&](const fs::path& file) { paths.insert((folder / file.stem()).generic_string()); };
    for (const auto& bundle : mounts->Current()) {
        for (const std::string& name : bundle->Names()) {
            if (FolderOf(name) == folder) add(name);
        }
    }
    for (const fs::path root : roots) {
        // A root that lacks this folder is normal: the error is swallowed and the loop runs zero
        // times.
        std::error_code ignored;
        for (const fs::directory_entry& entry : fs::directory_iterator(root / folder, ignored)) {
            if (entry.is_regular_file(ignored)) add(entry.path());
        }
    }
    return {paths.begin(), paths.end()};
}

void ResourceFolder::Mount(std::shared_ptr<const Bundle> bundle) {
    const std::scoped_lock lock(mounts->mutex);
    // Inserting at the front is what makes the newest bundle win.
    mounts->bundles.insert(mounts->bundles.begin(), std::move(bundle));
}

void ResourceFolder::Unmount(const std::shared_ptr<const Bundle>& bundle) {
    const std::scoped_lock lock(mounts->mutex);
    std::erase(mounts->bundles, bundle);
}

} // namespace engine
