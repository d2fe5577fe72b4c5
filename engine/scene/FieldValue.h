#pragma once

#include "engine/scene/Blueprint.h"
#include "engine/scene/Component.h"

#include <any>
#include <span>

namespace engine {

class AudioClip;
class Font;
class SceneBuilder;
class Texture;
struct Sprite;

/// What a scene file gives for one field: an attribute's text or, for a record, a child element.
struct FieldValue {
    std::string_view text;
    const Blueprint* element;
    /// The object that carries the field; references are looked up from here.
    Object& object;
    const SceneBuilder& builder;

    FieldValue WithText(std::string_view other) const { return {other, nullptr, object, builder}; }
    /// The comma-separated entries of a list.
    std::vector<std::string> Entries() const;
    /// The position of the text among the names of an enumeration.
    int Choice(std::span<const std::string_view> names) const;
    /// The first fitting component of the object that the text names; null for an empty text.
    Component* FindComponent(bool (*fits)(Component&)) const;
    /// The calls that the text of an event asks for, each with the component that it is made on. A call is given a
    /// pointer to the event's value.
    std::vector<std::pair<Component*, std::function<void(const std::any&)>>> Bindings() const;
};

// One reader for each kind of field; each throws when the text does not fit. An empty text leaves a reference or a
// resource unset.
void Read(const FieldValue& value, bool& field);
void Read(const FieldValue& value, int& field);
void Read(const FieldValue& value, float& field);
void Read(const FieldValue& value, std::string& field);
/// "x y", or one number for both.
void Read(const FieldValue& value, Vec2& field);
/// "x y width height"
void Read(const FieldValue& value, Bounds& field);
/// "left bottom right top", or one number for all.
void Read(const FieldValue& value, Margins& field);
/// "#rrggbb", "#rrggbbaa" or a name.
void Read(const FieldValue& value, Color& field);
void Read(const FieldValue& value, Ref<Object>& field);
void Read(const FieldValue& value, Template& field);
void Read(const FieldValue& value, std::shared_ptr<const Sprite>& field);
void Read(const FieldValue& value, std::shared_ptr<Texture>& field);
void Read(const FieldValue& value, std::shared_ptr<AudioClip>& field);
void Read(const FieldValue& value, std::shared_ptr<Font>& field);

template <class T>
void Read(const FieldValue& value, Ref<T>& field) {
    field = dynamic_cast<T*>(value.FindComponent([](Component& found) { return dynamic_cast<T*>(&found) != nullptr; }));
}

/// An enumeration that counts from 0 is read by name, given a function `EnumNames(E)` beside it that lists them.
template <class E>
requires std::is_enum_v<E>
void Read(const FieldValue& value, E& field) {
    field = static_cast<E>(value.Choice(EnumNames(E{})));
}

/// An attribute gives the whole list; a child element appends one record.
template <class T>
void Read(const FieldValue& value, std::vector<T>& field) {
    if (value.element) return Read(value, field.emplace_back());
    field.clear();
    for (const std::string& entry : value.Entries()) Read(value.WithText(entry), field.emplace_back());
}

/// A colour as in HTML: "#rgb", "#rrggbb", "#rrggbbaa" or one of the common names.
std::optional<Color> TryParseColor(std::string_view text);

} // namespace engine
