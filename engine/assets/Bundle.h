#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A zip file of resources, read in place and never unpacked to disk. Any thread may use it.
class Bundle final {
public:
    /// Throws std::runtime_error when the file is absent or damaged, or holds a name that points outside it.
    explicit Bundle(const std::string& file);
    ~Bundle();

    /// The files inside, with their folders and extensions, sorted.
    const std::vector<std::string>& Names() const { return names; }
    /// Nothing when there is no such file. Throws when its bytes are damaged.
    std::optional<std::string> Read(const std::string& name) const;
    /// Reads everything once, and throws at the first damaged file.
    void Verify() const;

private:
    struct Archive;
    std::unique_ptr<Archive> archive;
    std::vector<std::string> names;
};

} // namespace engine
