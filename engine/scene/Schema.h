#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/FieldValue.h"

#include <stdexcept>

namespace engine {

/// Thrown by a field's setter for a value that it cannot take, having put a fitting one in its place. The value is
/// named with the place where it was written, and the build goes on; any other failure of a setter ends the build.
struct RefusedValue : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The scene fields and handlers of one class, with the class itself erased.
class Description {
public:
    using Setter = std::function<void(void* target, const FieldValue&)>;
    using Call = std::function<void(const std::any& eventValue)>;
    /// Makes the call for a target, given the argument written in the scene file, if any.
    using Binder = std::function<Call(void* target, const FieldValue* argument)>;

    /// Sets the fields that the element's attributes and children name. Throws with file and line.
    void Fill(void* target, const Blueprint& element, Object& object, const SceneBuilder& builder) const;
    const Binder* FindHandler(std::string_view name) const;

protected:
    void AddField(std::string_view name, Setter setter);
    void AddHandler(std::string_view name, Binder binder);
    void AddInherited(const Description& base, void* (*toBase)(void*));

private:
    std::vector<std::pair<std::string, Setter>> fields;
    std::vector<std::pair<std::string, Binder>> handlers;
};

template <class T>
concept Described = requires(Schema<T>& schema) {
    T::Describe(schema);
};

/// What a scene file may say about a component or a record of class T.
template <class T>
class Schema final : public Description {
public:
    static const Schema& Get() {
        static const Schema instance = [] {
            Schema schema;
            if constexpr (Described<T>) T::Describe(schema);
            return schema;
        }();
        return instance;
    }

    template <class Value, class Base>
    requires(!std::is_function_v<Value>) void Field(std::string_view name, Value Base::*member) {
        AddField(name, [member](void* target, const FieldValue& value) { Read(value, Of(target).*member); });
    }

    /// A field that goes through a setter.
    template <class Value, class Base>
    void Field(std::string_view name, void (Base::*setter)(Value)) {
        AddField(name, [setter](void* target, const FieldValue& value) { (Of(target).*setter)(Parse<Value>(value)); });
    }

    template <class Base>
    void Handler(std::string_view name, void (Base::*method)()) {
        AddHandler(name, [method](void* target, const FieldValue* argument) -> Call {
            if (argument) throw std::runtime_error("the handler takes no argument");
            return [target, method](const std::any&) { (Of(target).*method)(); };
        });
    }

    /// The argument is written in the scene file, in parentheses, or else is the value of the event.
    template <class Value, class Base>
    void Handler(std::string_view name, void (Base::*method)(Value)) {
        AddHandler(name, [method](void* target, const FieldValue* argument) -> Call {
            using Plain = std::remove_cvref_t<Value>;
            if constexpr (requires(Plain plain) { Read(*argument, plain); }) {
                if (argument)
                    return [target, method, fixed = Parse<Value>(*argument)](const std::any&) {
                        (Of(target).*method)(fixed);
                    };
            }
            return
                [target, method](const std::any& given) { (Of(target).*method)(*std::any_cast<const Plain*>(given)); };
        });
    }

    /// Takes over the fields and handlers of a base class.
    template <class Base>
    void Inherit() {
        AddInherited(Schema<Base>::Get(), [](void* target) -> void* { return static_cast<Base*>(&Of(target)); });
    }

private:
    static T& Of(void* target) { return *static_cast<T*>(target); }

    template <class Value>
    static std::remove_cvref_t<Value> Parse(const FieldValue& value) {
        std::remove_cvref_t<Value> parsed{};
        Read(value, parsed);
        return parsed;
    }
};

/// A record is a child element, named like its field, whose attributes are the record's fields.
template <Described Record>
void Read(const FieldValue& value, Record& field) {
    if (!value.element) throw std::runtime_error("a record is written as a child element");
    Schema<Record>::Get().Fill(&field, *value.element, value.object, value.builder);
}

/// An event is bound by "Path Component.Handler(argument)"; several are separated by ";".
template <class... Args>
void Read(const FieldValue& value, Event<Args...>& field) {
    for (auto& [target, call] : value.Bindings())
        field.Subscribe(target, [bound = std::move(call)](const Args&... args) { bound(std::any(&args...)); });
}

} // namespace engine
