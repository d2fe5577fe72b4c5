#pragma once

#include "engine/scene/Object.h"

#include <map>

namespace engine {

/// The active objects by name and by tag, each in the order in which they became active.
class ObjectIndex final {
public:
    void Add(Object& object);
    void Remove(Object& object);

    Ref<Object> Find(std::string_view path) const;
    std::vector<Ref<Object>> FindAllByTag(std::string_view tag) const;

private:
    using Table = std::map<std::string, std::vector<Object*>, std::less<>>;
    Table byName;
    Table byTag;
};

} // namespace engine
