#pragma once

#include "engine/scene/ComponentTypes.h"

namespace engine {

/// Makes objects from a blueprint in two passes: first the tree with its components, then fields and references.
/// Nothing comes to life unless both succeed; a mistake throws with file and line.
class SceneBuilder final {
public:
    SceneBuilder(World& home, const ComponentTypes& known) : world(home), types(known) {}

    /// The roots of a scene, for World::ReplaceScene.
    std::vector<std::unique_ptr<Object>> BuildScene(const Blueprint& scene);
    /// A live copy of the template's first object.
    Ref<Object> Instantiate(const Blueprint& source, Object* parent, std::string_view name);

    const ComponentTypes& Types() const { return types; }
    /// The object that a reference in a scene file names; null only when it is marked optional.
    Object* Resolve(Object& from, std::string_view reference) const;
    std::pair<Component*, Description::Call> Bind(Object& from, std::string_view binding) const;

private:
    struct Unfilled {
        Component* component;
        const ComponentTypes::Type* type;
        const Blueprint* element;
    };

    std::unique_ptr<Object> Assemble(const Blueprint& element, Object* parent);
    void FillFields();
    Object* FindNear(Object& from, std::string_view name) const;

    World& world;
    const ComponentTypes& types;
    const std::vector<std::unique_ptr<Object>>* roots = nullptr;
    std::vector<Unfilled> unfilled;
};

} // namespace engine
