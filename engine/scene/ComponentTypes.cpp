/*
 * Keeps the list of component classes and searches it from the front, by name or by class. `Add`
 * refuses a name that is already there, so a name stands for one class.
 */
#include "engine/scene/ComponentTypes.h"

namespace engine {

const ComponentTypes::Type* ComponentTypes::Find(std::string_view name) const {
    const auto found = std::ranges::find(types, name, &Type::name);
    return found == types.end() ? nullptr : &*found;
}

std::string_view ComponentTypes::NameOf(const Component& component) const {
    // `typeid` gives the component's actual class, so one derived from a listed class does not
    // match.
    const auto found = std::ranges::find_if(types, [&](const Type& type) { return *type.id == typeid(component); });
    return found == types.end() ? std::string_view() : found->name;
}

void ComponentTypes::Add(Type type) {
    if (Find(type.name)) throw std::logic_error("the component " + type.name + " is listed twice");
    types.push_back(std::move(type));
}

} // namespace engine
