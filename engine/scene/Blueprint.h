#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ResourceFolder;

/// An element of a scene file or template, with every `use` already replaced by what it stands for.
struct Blueprint {
    struct Attribute {
        std::string name;
        std::string value;
        /// File and line, for messages.
        std::string where;
    };

    std::string kind;
    std::string where;
    std::vector<Attribute> attributes;
    std::vector<Blueprint> children;

    const Attribute* Find(std::string_view name) const;
    bool IsObject() const { return kind == "object"; }
};

/// An object template: the objects to copy are its children.
using Template = std::shared_ptr<const Blueprint>;

/// Reads a scene file or a template. Touches nothing but the folder, so it can run on any thread.
/// Throws with file and line.
Blueprint ReadBlueprint(const ResourceFolder& folder, const std::string& path);

} // namespace engine
