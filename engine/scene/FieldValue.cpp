/*
 * Turns the text of a scene value into the type of the field it sets. The overloads of `Read` are
 * chosen by the field's type and pass the work on to number parsing, the resource loaders or, for
 * references to objects, the scene builder. Text that the readers here reject ends in `Refuse`,
 * which throws with the text quoted. Empty text clears a reference or a resource, but is refused
 * where several numbers or a colour are expected.
 */
#include "engine/scene/FieldValue.h"

#include "engine/Services.h"
#include "engine/assets/Numbers.h"
#include "engine/assets/Strings.h"
#include "engine/scene/SceneBuilder.h"

#include <charconv>
#include <map>
#include <stdexcept>

namespace engine {
namespace {

[[noreturn]] void Refuse(const FieldValue& value, const std::string& expected) {
    throw std::runtime_error("\"" + std::string(value.text) + "\" is not " + expected);
}

template <std::size_t Count>
std::array<float, Count> Numbers(const FieldValue& value) {
    std::vector<std::string> words = Split(value.text, ' ');
    // Spaces in a row leave empty words, which would spoil the count.
    std::erase(words, "");
    // No words at all are refused here too, so the remainder below never divides by zero.
    if (words.size() != 1 && words.size() != Count) Refuse(value, std::to_string(Count) + " numbers");
    std::array<float, Count> numbers{};
    // A single word fills all places, as `i % 1` is 0 each time: "5" read as `Margins` gives 5, 5,
    // 5, 5, while "1 2" is refused.
    for (std::size_t i = 0; i < Count; ++i) numbers[i] = ParseFloat(words[i % words.size()]);
    return numbers;
}

template <class Resource>
void ReadResource(const FieldValue& value, Resource& field, Resource (Resources::*load)(std::string_view),
                  const std::string& kind) {
    // Empty text means no resource and is no error; a loader that returns null for a given name is
    // one.
    field = value.text.empty() ? nullptr : (Assets().*load)(value.text);
    if (!field && !value.text.empty()) Refuse(value, kind + " among the resources");
}

} // namespace

std::vector<std::string> FieldValue::Entries() const {
    // Blank text means no entries, not one empty entry.
    if (Trim(text).empty()) return {};
    std::vector<std::string> entries = Split(text, ',');
    for (std::string& entry : entries) entry = std::string(Trim(entry));
    return entries;
}

// The result is the position in the list, so the order of the names matters: `bool` lists "false"
// first to make "true" 1. The match is exact, including case.
int FieldValue::Choice(std::span<const std::string_view> names) const {
    const auto found = std::ranges::find(names, text);
    if (found == names.end())
        Refuse(*this, "one of " + Join(std::vector<std::string>(names.begin(), names.end()), ", "));
    return static_cast<int>(found - names.begin());
}

// Text is an object, or an object and a component type: "door:Button" looks on "door" for the
// component listed as "Button". Without a colon, the first component that fits is taken. An object
// that is not found gives null, but an object without a fitting component is refused.
Component* FieldValue::FindComponent(bool (*fits)(Component&)) const {
    if (text.empty()) return nullptr;
    const std::size_t colon = text.find(':');
    const Object* target = builder.Resolve(object, text.substr(0, colon));
    if (!target) return nullptr;
    for (const auto& component : target->Components()) {
        const bool named =
            colon == std::string_view::npos || builder.Types().NameOf(*component) == text.substr(colon + 1);
        // A matching name is not enough: `fits` must accept the component as well.
        if (named && fits(*component)) return component.get();
    }
    Refuse(*this, "an object with the right component");
}

std::vector<std::pair<Component*, std::function<void(const std::any&)>>> FieldValue::Bindings() const {
    std::vector<std::pair<Component*, std::function<void(const std::any&)>>> calls;
    for (const std::string& binding : Split(text, ';'))
        if (!Trim(binding).empty()) calls.push_back(builder.Bind(object, Trim(binding)));
    // A binding may come back without a component; it is dropped, so callers get no null targets.
    std::erase_if(calls, [](const auto& call) { return !call.first; });
    return calls;
}

void Read(const FieldValue& value, bool& field) {
    constexpr std::array<std::string_view, 2> names{"false", "true"};
    field = value.Choice(names) == 1;
}

void Read(const FieldValue& value, int& field) {
    field = ParseInt(value.text);
}

void Read(const FieldValue& value, float& field) {
    field = ParseFloat(value.text);
}

void Read(const FieldValue& value, std::string& field) {
    field = value.text;
}

void Read(const FieldValue& value, Vec2& field) {
    const auto [x, y] = Numbers<2>(value);
    field = {x, y};
}

void Read(const FieldValue& value, Bounds& field) {
    const auto [x, y, width, height] = Numbers<4>(value);
    field = {x, y, width, height};
}

void Read(const FieldValue& value, Margins& field) {
    const auto [left, bottom, right, top] = Numbers<4>(value);
    field = {left, bottom, right, top};
}

void Read(const FieldValue& value, Color& field) {
    const auto color = TryParseColor(value.text);
    if (!color) Refuse(value, "a colour");
    field = *color;
}

void Read(const FieldValue& value, Ref<Object>& field) {
    // A name that resolves to nothing is not refused here, unlike a missing resource.
    field = value.text.empty() ? nullptr : value.builder.Resolve(value.object, value.text);
}

void Read(const FieldValue& value, Template& field) {
    ReadResource(value, field, &Resources::LoadTemplate, "a template");
}

void Read(const FieldValue& value, SpritePtr& field) {
    ReadResource(value, field, &Resources::LoadSprite, "a picture");
}

void Read(const FieldValue& value, TexturePtr& field) {
    ReadResource(value, field, &Resources::LoadTexture, "a picture");
}

void Read(const FieldValue& value, std::shared_ptr<AudioClip>& field) {
    ReadResource(value, field, &Resources::LoadAudioClip, "a sound");
}

void Read(const FieldValue& value, std::shared_ptr<Font>& field) {
    ReadResource(value, field, &Resources::LoadFont, "a font");
}

std::optional<Color> TryParseColor(std::string_view text) {
    static const std::map<std::string, std::string_view> named{
        {"black", "#000"},     {"white", "#fff"},     {"red", "#f00"},      {"lime", "#0f0"},     {"blue", "#00f"},
        {"yellow", "#ff0"},    {"cyan", "#0ff"},      {"magenta", "#f0f"},  {"green", "#008000"}, {"grey", "#808080"},
        {"silver", "#c0c0c0"}, {"maroon", "#800000"}, {"navy", "#000080"},  {"olive", "#808000"}, {"teal", "#008080"},
        {"purple", "#800080"}, {"orange", "#ffa500"}, {"brown", "#a52a2a"}, {"clear", "#fff0"}};
    // Names match in any case. The values are views of literals, so `text` can go on pointing at
    // one.
    if (const auto name = named.find(ToLower(text)); name != named.end()) text = name->second;
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);

    // Up to four digits mean one per channel, more mean two. "#f80" gives 15/15, 8/15 and 0;
    // "#ff8000" gives 255/255, 128/255 and 0. Five digits count as pairs and fail the next check,
    // which wants 6 or 8.
    const std::size_t digits = text.size() > 4 ? 2 : 1;
    if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;
    // Alpha stays 1 when only three channels are written.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i < text.size() / digits; ++i) {
        const char* first = text.data() + i * digits;
        unsigned channel = 0;
        // Parsing stops at the first character that is not a hexadecimal digit, so a pointer short
        // of the end, as for "1g", means a bad channel.
        if (std::from_chars(first, first + digits, channel, 16).ptr != first + digits) return std::nullopt;
        // The divisor is the largest value of that many digits, so both "f" and "ff" give exactly
        // 1.
        channels[i] = static_cast<float>(channel) / (digits == 1 ? 15.f : 255.f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace engine
