/*
 * Keeps the scene tree and the active state of its objects. An object is owned by its parent's
 * child list or, without a parent, by the world's roots, and moves by Detach and a new insertion.
 * Changes that can affect visibility go through RefreshActive, which switches flags down the tree,
 * updates the world's index and then refreshes the affected components. Destruction marks the
 * tree, finishes its components and hands the memory to the world's list of dead objects.
 */
#include "engine/scene/Object.h"

#include "engine/assets/Strings.h"
#include "engine/scene/World.h"

#include <stdexcept>

namespace engine {

Object::Object(World& home, std::string objectName) : world(home), name(std::move(objectName)) {}

// Defaulted here because the header only declares Component, and a unique_ptr needs the complete
// type to destroy it.
Object::~Object() = default;

void Object::SetName(std::string value) {
    // The index finds its entry by the current name, so the object must leave before the name
    // changes. Adding it again puts it last among its namesakes.
    if (active) world.index.Remove(*this);
    name = std::move(value);
    if (active) world.index.Add(*this);
}

void Object::SetTag(std::string value) {
    if (active) world.index.Remove(*this);
    tag = std::move(value);
    if (active) world.index.Add(*this);
}

std::string Object::Path() const {
    return (parent ? parent->Path() : "") + "/" + name;
}

void Object::SetShown(bool value) {
    if (shown == value || dying) return;
    shown = value;
    RefreshActive();
}

void Object::SetParent(const Ref<Object>& newParent, Keep keep) {
    if (dying) return;
    // Checked before anything moves, since a parent from the object's own subtree would close the
    // tree into a loop.
    if (newParent && (newParent == this || newParent->IsBelow(*this)))
        throw std::logic_error(Path() + " cannot be put below itself");
    // Copied while the old parent still applies; Invalidate below discards the stored placement.
    const Rectangle::Placement before = rectangle.Placed();
    std::unique_ptr<Object> self = Detach();
    parent = newParent.Get();
    Siblings().push_back(std::move(self));
    rectangle.Invalidate();
    if (keep == Keep::PlaceOnScreen) rectangle.Restore(before);
    RefreshActive();
}

bool Object::IsBelow(const Object& ancestor) const {
    return parent && (parent == &ancestor || parent->IsBelow(ancestor));
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> copy;
    copy.reserve(children.size());
    for (const auto& child : children) copy.emplace_back(child.get());
    return copy;
}

int Object::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (dying) return;
    std::unique_ptr<Object> self = Detach();
    auto& siblings = Siblings();
    // The index counts positions without the object itself: moving A to 1 in A, B, C gives B, A,
    // C. Values outside the list are clamped, which is how BringToFront reaches the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

void Object::BringToFront() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

Ref<Object> Object::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        // A failed branch does not end the search, because a later sibling may have the same name
        // and contain the rest of the path.
        if (Ref<Object> found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<Object> Object::FindBelow(std::string_view wanted, Hidden hidden) const {
    for (Object* object : Subtree(hidden))
        if (object != this && object->name == wanted) return object;
    return {};
}

void Object::Adopt(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.owner = this;
    // Lookup also remembers that nothing was found, and such an answer would hide the new
    // component.
    lookups.clear();
    if (!active) return;
    added.OnAssembled();
    added.Refresh();
}

Ref<Object> Object::AddChild(std::string childName) {
    Object& child = *children.emplace_back(std::make_unique<Object>(world, std::move(childName)));
    child.parent = this;
    child.RefreshActive();
    return &child;
}

void Object::Destroy(float delay) {
    world.doomedObjects.emplace_back(this, world.clock.now + delay);
}

void Object::DestroyNow() {
    // Marked first, so that a callback can neither show the object again nor destroy it a second time.
    if (std::exchange(dying, true)) return;
    // Set directly, because SetShown returns at once for a dying object.
    shown = false;
    RefreshActive();
    for (Object* object : Subtree(Hidden::Include)) object->dying = true;
    // Everything hears of its end while the whole tree can still be reached.
    for (Object* object : Subtree(Hidden::Include))
        for (std::size_t i = 0; i < object->components.size(); ++i) object->components[i]->Finish();
    for (Object* object : Subtree(Hidden::Include)) {
        object->MarkGone();
        for (const auto& component : object->components) component->MarkGone();
    }
    // The object is moved, not freed, so code still running on it keeps valid memory. Detach needs
    // the parent pointer, which is still set here.
    world.deadObjects.push_back(Detach());
}

void Object::SurviveSceneLoads() {
    if (parent) parent->SurviveSceneLoads();
    // Only the root ends up with the flag; it is cleared on the objects along the way.
    surviving = !parent;
}

void* Object::Lookup(Cast cast) const {
    // Peek passes a lambda without captures for its type, so the function pointer can serve as the
    // key.
    for (const auto& [question, answer] : lookups)
        if (question == cast) return answer;
    void* found = nullptr;
    for (std::size_t i = 0; i < components.size() && !found; ++i) found = cast(components[i].get());
    lookups.emplace_back(cast, found);
    return found;
}

std::vector<Object*> Object::Subtree(Hidden hidden) const {
    std::vector<Object*> inOrder;
    std::vector<Object*> waiting{const_cast<Object*>(this)};
    while (!waiting.empty()) {
        Object* object = inOrder.emplace_back(waiting.back());
        waiting.pop_back();
        // Pushed in reverse so that the first child is popped first: a root with A and B, where A
        // holds A1, gives root, A, A1, B. The starting object is listed even when it is hidden.
        for (auto child = object->children.rbegin(); child != object->children.rend(); ++child)
            if ((*child)->shown || hidden == Hidden::Include) waiting.push_back(child->get());
    }
    return inOrder;
}

std::vector<std::unique_ptr<Object>>& Object::Siblings() const {
    return parent ? parent->children : world.roots;
}

// Leaves the parent pointer as it was. The caller must store the result, since dropping it
// destroys the object and all its children.
std::unique_ptr<Object> Object::Detach() {
    auto& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Object::RefreshActive() {
    // The whole tree is switched before the first callback, so callbacks can find their neighbours.
    std::vector<Component*> affected;
    MarkActive(!parent || parent->active, affected);
    for (Component* component : affected) component->Refresh();
}

void Object::MarkActive(bool parentActive, std::vector<Component*>& affected) {
    // When this object's state stays the same, nothing below can change either, so the walk stops.
    // Showing a child of an inactive parent ends here.
    if (active == (shown && parentActive)) return;
    active = !active;
    if (active)
        world.index.Add(*this);
    else
        world.index.Remove(*this);
    for (const auto& component : components) affected.push_back(component.get());
    for (const auto& child : children) child->MarkActive(active, affected);
}

} // namespace engine
