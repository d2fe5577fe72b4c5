#pragma once

#include "engine/scene/Schema.h"

namespace engine {

/// The components that scene files may name.
class ComponentTypes final {
public:
    struct Type {
        std::string name;
        const std::type_info* id;
        Component* (*make)();
        const Description& (*describe)();
    };

    template <class T>
    void Add(std::string_view name) {
        Add({std::string(name), &typeid(T), []() -> Component* { return new T; },
             []() -> const Description& { return Schema<T>::Get(); }});
    }

    const Type* Find(std::string_view name) const;
    /// Empty for a class that is not listed.
    std::string_view NameOf(const Component& component) const;

private:
    void Add(Type type);

    std::vector<Type> types;
};

} // namespace engine
