#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Bundle;

/// Finds the bytes of a resource by its path without extension, such as "Images/UI/hint".
/// A path that would leave the root names nothing. Any thread may call any method.
class ResourceFolder final {
public:
    explicit ResourceFolder(std::string root);
    /// Several folders seen as one; the first that has a resource gives it.
    explicit ResourceFolder(std::vector<std::string> roots);
    ~ResourceFolder();

    /// Tries the extensions (".png" or "png"; "" for the path as it is) in order.
    /// Throws when the resource lies in a bundle and is damaged.
    std::optional<std::string> Read(std::string_view path, std::span<const std::string_view> extensions) const;
    std::optional<std::string> Read(std::string_view path, std::string_view extension) const;
    /// Whether there is a resource at `path`, with whatever extension.
    bool Exists(std::string_view path) const;
    /// The paths of the resources directly in `folder`, sorted.
    std::vector<std::string> List(std::string_view folder) const;

    /// Mounted bundles are searched before the folders, the newest first.
    void Mount(std::shared_ptr<const Bundle> bundle);
    void Unmount(const std::shared_ptr<const Bundle>& bundle);

private:
    struct Mounts;
    std::vector<std::string> roots;
    std::unique_ptr<Mounts> mounts;
};

} // namespace engine
