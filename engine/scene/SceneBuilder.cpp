/*
 * Turns blueprint elements into objects, and turns the names written in them into pointers and
 * calls. Assemble builds a tree and queues each component in `unfilled`; FillFields then works
 * through that queue, so a reference can name an object that comes later in the blueprint. Resolve
 * and Bind do the lookups and need `roots`, which BuildScene and Instantiate set just before
 * FillFields. The queue points into the blueprint, which must therefore outlive the call.
 */
#include "engine/scene/SceneBuilder.h"

#include "engine/assets/Strings.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using Objects = std::vector<std::unique_ptr<Object>>;

/// The attributes of an `object` element.
struct ObjectFields {
    std::string name;
    std::string tag;
    bool hidden = false;
    // Fractions of the parent: left and bottom give the lower anchor, right and top the upper one.
    Margins anchors{0.5f, 0.5f, 0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;
    Vec2 size;
    Margins margins;
    Vec2 scale{1, 1};
    float rotation = 0;

    static void Describe(Schema<ObjectFields>& schema) {
        schema.Field("name", &ObjectFields::name);
        schema.Field("tag", &ObjectFields::tag);
        schema.Field("hidden", &ObjectFields::hidden);
        schema.Field("anchors", &ObjectFields::anchors);
        schema.Field("pivot", &ObjectFields::pivot);
        schema.Field("position", &ObjectFields::position);
        schema.Field("size", &ObjectFields::size);
        schema.Field("margins", &ObjectFields::margins);
        schema.Field("scale", &ObjectFields::scale);
        schema.Field("rotation", &ObjectFields::rotation);
    }
};

// The pivot comes first because offsets are converted to a position through it. Margins then set
// position and relative size together, and size and position are added on top. Stretched, with a
// left margin of 10 and a right one of 20, the offsets are 10 and -20, so the relative width is
// -30: the object is 30 units narrower than its parent.
void Place(Rectangle& rectangle, const ObjectFields& fields, const Blueprint& element) {
    rectangle.SetPivot(fields.pivot);
    rectangle.SetScale(fields.scale);
    rectangle.SetRotation(fields.rotation);
    // A size alone keeps the default anchors at the parent's centre; with neither attribute the
    // object fills its parent.
    if (element.Find("anchors") || element.Find("size"))
        rectangle.SetAnchors({fields.anchors.left, fields.anchors.bottom}, {fields.anchors.right, fields.anchors.top});
    else
        rectangle.Stretch();
    const Margins& inset = fields.margins;
    rectangle.SetOffsets({inset.left, inset.bottom}, {-inset.right, -inset.top});
    rectangle.SetRelativeSize(rectangle.RelativeSize() + fields.size);
    rectangle.Move(fields.position);
}

/// Breadth first, so that the least deep object of that name wins.
Object* Shallowest(const Objects& top, std::string_view name, const Object* searched = nullptr) {
    std::vector<const Objects*> queue{&top};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const auto& object : *queue[i]) {
            if (object->Name() == name) return object.get();
            // The object given as `searched` is still compared by name, but its descendants are
            // not visited again.
            if (object.get() != searched && object->ChildCount() > 0) queue.push_back(&object->OwnedChildren());
        }
    }
    return nullptr;
}

Description::Call BindObjectHandler(const Ref<Object>& object, std::string_view handler) {
    if (handler != "Show" && handler != "Hide") throw std::runtime_error("an object has the handlers Show and Hide");
    // The call holds a Ref, so making it after the object is gone throws instead of touching freed
    // memory.
    return [object, shown = handler == "Show"](const std::any&) { object->SetShown(shown); };
}

} // namespace

Objects SceneBuilder::BuildScene(const Blueprint& scene) {
    Objects built;
    for (const Blueprint& element : scene.children) built.push_back(Assemble(element, nullptr));
    // Lookups see only the new scene's objects, not those of the world it will replace. The
    // pointer is to a local, hence the reset before returning.
    roots = &built;
    FillFields();
    roots = nullptr;
    return built;
}

Ref<Object> SceneBuilder::Instantiate(const Blueprint& source, Object* parent, std::string_view name) {
    std::unique_ptr<Object> assembled = Assemble(source.children.at(0), parent);
    Object& copy = *assembled;
    // The copy joins the tree before its fields are filled, because references may lead from it to
    // its surroundings. From here on the tree owns it, so a failure has to destroy it explicitly.
    copy.Siblings().push_back(std::move(assembled));
    roots = &world.roots;
    try {
        FillFields();
    } catch (const std::exception&) {
        copy.DestroyNow();
        throw;
    }
    // Renamed only after filling: until then, references inside the copy find its first object
    // under the template's name.
    if (!name.empty()) copy.SetName(std::string(name));
    const Ref<Object> handle = &copy;
    copy.RefreshActive();
    return handle;
}

std::unique_ptr<Object> SceneBuilder::Assemble(const Blueprint& element, Object* parent) {
    if (!element.IsObject()) throw std::runtime_error(element.where + ": " + element.kind + " must be in an object");
    auto object = std::make_unique<Object>(world, "");
    ObjectFields fields;
    // The children are left out, so the schema sees the element's attributes alone; components and
    // child objects are dealt with below.
    Schema<ObjectFields>::Get().Fill(&fields, {element.kind, element.where, element.attributes, {}}, *object, *this);
    object->name = fields.name;
    object->tag = fields.tag;
    object->shown = !fields.hidden;
    object->parent = parent;
    Place(object->Rect(), fields, element);

    // Components are queued before the child objects are assembled, so FillFields reaches a
    // parent's components before those of its children.
    for (const Blueprint& child : element.children) {
        if (child.IsObject()) continue;
        const ComponentTypes::Type* type = types.Find(child.kind);
        if (!type) throw std::runtime_error(child.where + ": there is no component " + child.kind);
        object->Adopt(std::unique_ptr<Component>(type->make()));
        unfilled.push_back({object->components.back().get(), type, &child});
    }
    for (const Blueprint& child : element.children)
        if (child.IsObject()) object->children.push_back(Assemble(child, object.get()));
    return object;
}

void SceneBuilder::FillFields() {
    for (const auto& [component, type, element] : unfilled) {
        if (const auto* enabled = element->Find("enabled")) {
            if (enabled->value != "true" && enabled->value != "false")
                throw std::runtime_error(enabled->where + ": enabled is either true or false");
            component->enabled = enabled->value == "true";
        }
        // The cast to void* gives the address of the complete object, whatever its bases, which is
        // what the type's description works on.
        type->describe().Fill(dynamic_cast<void*>(component), *element, *component->owner, *this);
    }
    // OnAssembled runs only once all queued components have their fields. The queue is emptied
    // first, so an Instantiate made from within starts a queue of its own and leaves this loop
    // undisturbed.
    for (const Unfilled& filled : std::exchange(unfilled, {})) filled.component->OnAssembled();
}

// Searches outwards from `from`: below it, then the object itself, then below its parent, and so
// on up to the roots. Each round skips the branch it has just come from. A descendant wins over a
// scope of the same name.
Object* SceneBuilder::FindNear(Object& from, std::string_view name) const {
    const Object* searched = nullptr;
    for (Object* scope = &from; scope; searched = std::exchange(scope, scope->parent)) {
        if (Object* found = Shallowest(scope->children, name, searched)) return found;
        if (scope->name == name) return scope;
    }
    return Shallowest(*roots, name, searched);
}

// The first step decides where the search begins: "Title" looks outwards through FindNear,
// "/Title" starts at the roots, "./Title" looks only below `from`, and "../Title" only below its
// parent. Later steps match at any depth, not just among direct children. A step that finds
// nothing ends the walk with null, which throws unless the reference starts with '?'.
Object* SceneBuilder::Resolve(Object& from, std::string_view reference) const {
    const bool optional = reference.starts_with('?');
    const std::vector<std::string> steps = Split(reference.substr(optional ? 1 : 0), '/');
    const bool fromTop = steps.size() > 1 && steps.front().empty();
    const std::size_t first = fromTop ? 1 : 0;

    Object* object = &from;
    for (std::size_t i = first; object && i < steps.size(); ++i) {
        const std::string& step = steps[i];
        if (step == ".") continue;
        if (step == "..")
            object = object->parent;
        else if (i > first)
            object = Shallowest(object->children, step);
        else
            object = fromTop ? Shallowest(*roots, step) : FindNear(from, step);
    }
    if (!object && !optional) throw std::runtime_error("there is no object \"" + std::string(reference) + "\"");
    return object;
}

// Reads "Panel/Title Label.SetText(Hi)" as path, component type, handler and argument. The part
// before the parenthesis is split off first, so spaces and dots in the argument do no harm, and
// the last space ends the path, so object names may contain spaces.
std::pair<Component*, Description::Call> SceneBuilder::Bind(Object& from, std::string_view binding) const {
    const std::size_t parenthesis = binding.find('(');
    const std::string_view call = binding.substr(0, parenthesis);
    const std::size_t space = call.rfind(' ');
    const std::size_t dot = call.rfind('.');
    const bool hasPath = space != std::string_view::npos;
    const bool hasArgument = parenthesis != std::string_view::npos;
    if (dot == std::string_view::npos || (hasPath && dot < space) || (hasArgument && !binding.ends_with(')')))
        throw std::runtime_error("\"" + std::string(binding) + "\" is not \"Path Component.Handler(argument)\"");
    // Without a path `space` is npos, and npos + 1 wraps to 0: in "Label.SetText" the dot is at 5,
    // so the length is 5 and the name "Label".
    const std::string typeName(call.substr(space + 1, dot - space - 1));
    const std::string handlerName(call.substr(dot + 1));

    Object* target = hasPath ? Resolve(from, call.substr(0, space)) : &from;
    // Only an optional path gets here without an object; the result then has a null component.
    if (!target) return {};
    // Show and Hide belong to no component, so the first one of `from` stands in the result;
    // `from` must have one.
    if (typeName == "Object") return {from.components.front().get(), BindObjectHandler(target, handlerName)};

    const ComponentTypes::Type* type = types.Find(typeName);
    const Description::Binder* binder = type ? type->describe().FindHandler(handlerName) : nullptr;
    if (!binder) throw std::runtime_error("there is no handler " + typeName + "." + handlerName);
    // In "Label.SetText(Hi)" the parenthesis is at 13 of 17 characters, so 2 are taken from 14:
    // "Hi". Without a parenthesis this slice means nothing, and the handler is given null instead.
    const FieldValue argument{binding.substr(parenthesis + 1, binding.size() - parenthesis - 2), nullptr, from, *this};
    // Without a path, the nearest such component on the object or above it is meant.
    for (; target; target = hasPath ? nullptr : target->parent)
        for (const auto& owned : target->components)
            if (Component* component = owned.get(); typeid(*component) == *type->id)
                return {component, (*binder)(dynamic_cast<void*>(component), hasArgument ? &argument : nullptr)};
    throw std::runtime_error("\"" + std::string(binding) + "\" finds no " + typeName);
}

} // namespace engine
