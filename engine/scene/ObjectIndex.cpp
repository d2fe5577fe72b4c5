/*
 * Finds active objects by path or tag through two tables of plain pointers that own nothing.
 * Object removes itself before a change of name or tag and adds itself again afterwards, so the
 * keys match its current values.
 */
#include "engine/scene/ObjectIndex.h"

namespace engine {
namespace {

bool PathEndsAt(const Object* object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (!object || object->Name() != path.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    // A leading slash demands a root: "/A/B" fits B only if its parent A has no parent, while
    // "A/B" fits at any depth.
    return slash == 0 ? !object->Parent() : PathEndsAt(object->Parent().Get(), path.substr(0, slash));
}

} // namespace

void ObjectIndex::Add(Object& object) {
    byName[object.Name()].push_back(&object);
    if (!object.Tag().empty()) byTag[object.Tag()].push_back(&object);
}

void ObjectIndex::Remove(Object& object) {
    const auto remove = [&object](Table& table, const std::string& key) {
        const auto entry = table.find(key);
        // Reached for an object without a tag, which Add never put into that table.
        if (entry == table.end()) return;
        std::erase(entry->second, &object);
        if (entry->second.empty()) table.erase(entry);
    };
    remove(byName, object.Name());
    remove(byTag, object.Tag());
}

Ref<Object> ObjectIndex::Find(std::string_view path) const {
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    const auto entry = byName.find(path.substr(path.rfind('/') + 1));
    if (entry == byName.end()) return {};
    for (Object* object : entry->second)
        if (PathEndsAt(object, path)) return object;
    return {};
}

std::vector<Ref<Object>> ObjectIndex::FindAllByTag(std::string_view tag) const {
    const auto entry = byTag.find(tag);
    if (entry == byTag.end()) return {};
    return {entry->second.begin(), entry->second.end()};
}

} // namespace engine
