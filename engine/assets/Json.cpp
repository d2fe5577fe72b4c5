/*
 * Keeps nlohmann values behind an untyped shared pointer and reads them leniently. Parsing or
 * building puts a document on the heap once; lookups then return values that point into that
 * document and share its ownership, so a member stays valid after its root is gone. A value
 * without a pointer reads as JSON null.
 */
#include "engine/assets/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>

namespace engine {

using Node = nlohmann::json;

struct Json::Access {
    // An empty pointer stands for null here, so the readers need no test of their own.
    static const Node& Of(const Json& json) {
        static const Node null;
        return json.value ? *static_cast<const Node*>(json.value.get()) : null;
    }

    static Json Own(Node node) {
        Json json;
        json.value = std::make_shared<const Node>(std::move(node));
        return json;
    }

    // Points at `node` but counts references on the owner's document, so `node` must lie inside
    // that document or nothing keeps it alive.
    static Json Inside(const Json& owner, const Node& node) {
        Json json;
        json.value = std::shared_ptr<const void>(owner.value, &node);
        return json;
    }
};

namespace {

/// Copying and printing recurse, so a hostile depth would overflow the stack.
constexpr int deepestNesting = 64;

// Each level down spends one from `depth`. Starting at 64, 64 nested arrays pass and a 65th is too
// deep, which also bounds this function's own recursion.
bool IsDeeperThan(const Node& node, int depth) {
    if (!node.is_structured()) return false;
    return depth == 0 ||
           std::any_of(node.begin(), node.end(), [depth](const Node& inner) { return IsDeeperThan(inner, depth - 1); });
}

template <class Integer>
Integer IntegerOr(const Node& node, Integer fallback) {
    if (!node.is_number()) return fallback;
    // For int the limit is 2147483648, a power of two that a double holds exactly. The range is
    // tested first because converting a double that does not fit is undefined.
    const double limit = -static_cast<double>(std::numeric_limits<Integer>::min());
    const auto number = node.get<double>();
    return number >= -limit && number < limit ? node.get<Integer>() : fallback;
}

} // namespace

Json Json::String(std::string_view text) {
    return Access::Own(text);
}

Json Json::Number(long long number) {
    return Access::Own(number);
}

Json Json::Array(const std::vector<Json>& items) {
    Node array = Node::array();
    for (const Json& item : items) array.push_back(Access::Of(item));
    return Access::Own(std::move(array));
}

Json Json::Object(const std::vector<std::pair<std::string, Json>>& members) {
    Node object = Node::object();
    // A repeated key keeps its last value.
    for (const auto& [key, member] : members) object[key] = Access::Of(member);
    return Access::Own(std::move(object));
}

bool Json::IsNull() const {
    return Access::Of(*this).is_null();
}

bool Json::IsString() const {
    return Access::Of(*this).is_string();
}

bool Json::IsArray() const {
    return Access::Of(*this).is_array();
}

bool Json::IsObject() const {
    return Access::Of(*this).is_object();
}

Json Json::operator[](std::string_view key) const {
    const Node& node = Access::Of(*this);
    // On anything but an object `find` gives the end, so a chain of lookups through missing
    // members yields null instead of throwing.
    const auto found = node.find(key);
    return found == node.end() ? Json() : Access::Inside(*this, *found);
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
    std::vector<std::pair<std::string, Json>> members;
    if (!IsObject()) return members;
    for (const auto& member : Access::Of(*this).items()) {
        members.emplace_back(member.key(), Access::Inside(*this, member.value()));
    }
    return members;
}

std::vector<Json> Json::Items() const {
    std::vector<Json> items;
    if (!IsArray()) return items;
    for (const Node& item : Access::Of(*this)) items.push_back(Access::Inside(*this, item));
    return items;
}

std::string Json::StringOr(std::string_view fallback) const {
    return IsString() ? Access::Of(*this).get<std::string>() : std::string(fallback);
}

int Json::IntOr(int fallback) const {
    return IntegerOr(Access::Of(*this), fallback);
}

long long Json::LongOr(long long fallback) const {
    return IntegerOr(Access::Of(*this), fallback);
}

std::string Json::Dump(bool pretty) const {
    // Invalid UTF-8 is replaced, where the library's default would throw. An indent of -1 puts
    // everything on one line.
    return Access::Of(*this).dump(pretty ? 4 : -1, ' ', false, Node::error_handler_t::replace);
}

Json ParseJson(std::string_view text, std::string_view name) {
    Node root;
    try {
        root = Node::parse(text);
    } catch (const Node::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
    }
    if (IsDeeperThan(root, deepestNesting)) throw std::runtime_error(fmt::format("{}: nested too deeply", name));
    return Json::Access::Own(std::move(root));
}

std::optional<Json> TryParseJson(std::string_view text) {
    try {
        return ParseJson(text, "");
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

} // namespace engine
