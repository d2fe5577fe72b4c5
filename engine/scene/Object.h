#pragma once

#include "engine/scene/Rectangle.h"
#include "engine/scene/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class World;

enum class Hidden { Skip, Include };
/// What a change of parent keeps: the rectangle's own numbers, or how it looks on the screen.
enum class Keep { Layout, PlaceOnScreen };

/// A named rectangle in the scene tree that carries components.
class Object final : public Tracked {
public:
    Object(World& home, std::string objectName);
    ~Object();

    const std::string& Name() const { return name; }
    void SetName(std::string value);
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value);
    /// The names from the root down, each after a "/".
    std::string Path() const;

    Rectangle& Rect() { return rectangle; }
    const Rectangle& Rect() const { return rectangle; }

    /// The object's own switch.
    bool IsShown() const { return shown; }
    /// Shown, and so are all its parents.
    bool IsActive() const { return active; }
    /// Components that become active for the first time are created inside this call.
    void SetShown(bool value);
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

    Ref<Object> Parent() const { return parent; }
    /// The object becomes the last child; an empty parent makes it a root.
    void SetParent(const Ref<Object>& newParent, Keep keep);
    bool IsBelow(const Object& ancestor) const;
    /// A copy, so the tree may change while it is walked.
    std::vector<Ref<Object>> Children() const;
    /// The list itself, for walks that change nothing.
    const std::vector<std::unique_ptr<Object>>& OwnedChildren() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<Object> Child(int index) const { return children.at(static_cast<std::size_t>(index)).get(); }
    /// Later siblings are drawn on top.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront();

    /// Follows a path of direct children, hidden ones included.
    Ref<Object> FindChild(std::string_view path) const;
    /// The first object of that name at any depth below this one.
    Ref<Object> FindBelow(std::string_view wanted, Hidden hidden = Hidden::Skip) const;

    /// The first component that is a T, enabled or not.
    template <class T>
    Ref<T> Get() const {
        return Peek<T>();
    }
    /// Get without the handle, for the engine's own walks.
    template <class T>
    T* Peek() const {
        return static_cast<T*>(Lookup([](Component* component) -> void* { return dynamic_cast<T*>(component); }));
    }
    /// On this object or the nearest parent.
    template <class T>
    Ref<T> GetAbove() const {
        const Object* object = this;
        while (object && !object->Peek<T>()) object = object->parent;
        return object ? object->Peek<T>() : nullptr;
    }
    /// On this object or, depth first, below it.
    template <class T>
    Ref<T> GetBelow(Hidden hidden = Hidden::Skip) const {
        if (T* own = Peek<T>()) return own;
        for (const auto& child : children) {
            if (!child->shown && hidden == Hidden::Skip) continue;
            if (Ref<T> found = child->GetBelow<T>(hidden)) return found;
        }
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetAllBelow(Hidden hidden = Hidden::Skip) const {
        std::vector<Ref<T>> found;
        for (const Object* object : Subtree(hidden))
            if (T* component = object->Peek<T>()) found.emplace_back(component);
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// On an active object the new component is created inside this call.
    template <class T>
    Ref<T> Add() {
        T* component = new T;
        Adopt(std::unique_ptr<Component>(component));
        return component;
    }
    void Adopt(std::unique_ptr<Component> component);
    /// A new empty last child.
    Ref<Object> AddChild(std::string childName);

    /// At the end of this frame, or of the frame in which the delay has passed.
    void Destroy(float delay = 0);
    void DestroyNow();
    /// The tree that this object belongs to stays when another scene is loaded.
    void SurviveSceneLoads();

private:
    friend class Component;
    friend class Rectangle;
    friend class SceneBuilder;
    friend class World;

    using Cast = void* (*)(Component*);

    void* Lookup(Cast cast) const;
    /// This object and everything below it, in document order.
    std::vector<Object*> Subtree(Hidden hidden) const;
    std::vector<std::unique_ptr<Object>>& Siblings() const;
    std::unique_ptr<Object> Detach();
    void RefreshActive();
    void MarkActive(bool parentActive, std::vector<Component*>& affected);

    World& world;
    std::string name;
    std::string tag;
    Rectangle rectangle{*this};
    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    /// Earlier answers of Lookup: drawing asks every object the same few questions in every frame.
    mutable std::vector<std::pair<Cast, void*>> lookups;
    bool shown = true;
    bool active = false;
    bool surviving = false;
    bool dying = false;
};

} // namespace engine
