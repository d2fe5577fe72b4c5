#include "engine/scene/Schema.h"

#include "engine/platform/Log.h"

namespace engine {

void Description::Fill(void* target, const Blueprint& element, Object& object, const SceneBuilder& builder) const {
    const auto set = [&](const std::string& name, const std::string& where, const FieldValue& value) {
        const auto field = std::ranges::find(fields, name, &std::pair<std::string, Setter>::first);
        if (field == fields.end()) throw std::runtime_error(where + ": " + element.kind + " has no field " + name);
        try {
            field->second(target, value);
        } catch (const RefusedValue& refusal) {
            LogError(where + ": " + element.kind + "." + name + ": " + refusal.what());
        } catch (const std::exception& failure) {
            throw std::runtime_error(where + ": " + element.kind + "." + name + ": " + failure.what());
        }
    };
    for (const auto& attribute : element.attributes)
        if (attribute.name != "enabled")
            set(attribute.name, attribute.where, {attribute.value, nullptr, object, builder});
    for (const Blueprint& child : element.children) set(child.kind, child.where, {{}, &child, object, builder});
}

const Description::Binder* Description::FindHandler(std::string_view name) const {
    const auto handler = std::ranges::find(handlers, name, &std::pair<std::string, Binder>::first);
    return handler == handlers.end() ? nullptr : &handler->second;
}

void Description::AddField(std::string_view name, Setter setter) {
    fields.emplace_back(name, std::move(setter));
}

void Description::AddHandler(std::string_view name, Binder binder) {
    handlers.emplace_back(name, std::move(binder));
}

void Description::AddInherited(const Description& base, void* (*toBase)(void*)) {
    for (const auto& [name, setter] : base.fields)
        AddField(name, [toBase, &set = setter](void* target, const FieldValue& value) { set(toBase(target), value); });
    for (const auto& [name, binder] : base.handlers)
        AddHandler(name, [toBase, &bind = binder](void* target, const FieldValue* argument) {
            return bind(toBase(target), argument);
        });
}

} // namespace engine
