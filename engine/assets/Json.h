#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A JSON value that never changes and is cheap to copy. Asking for what is not there gives null, nothing or
/// the fallback, so text from outside can be read without testing each step.
class Json {
public:
    /// Null.
    Json() = default;
    static Json String(std::string_view text);
    static Json Number(long long number);
    static Json Array(const std::vector<Json>& items);
    static Json Object(const std::vector<std::pair<std::string, Json>>& members);

    bool IsNull() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    /// An object's member.
    Json operator[](std::string_view key) const;
    /// An object's members, sorted by key.
    std::vector<std::pair<std::string, Json>> Members() const;
    /// An array's items.
    std::vector<Json> Items() const;

    std::string StringOr(std::string_view fallback = "") const;
    /// A fraction is cut off; a number beyond the type's range gives the fallback.
    int IntOr(int fallback = 0) const;
    long long LongOr(long long fallback = 0) const;

    /// The value as JSON text.
    std::string Dump(bool pretty = false) const;

private:
    struct Access;
    friend Json ParseJson(std::string_view text, std::string_view name);

    /// The parser's own value, sharing ownership of its document; untyped to keep the parser out of this header.
    std::shared_ptr<const void> value;
};

/// Throws std::runtime_error, with `name`, when the text is not JSON or is nested absurdly deep.
Json ParseJson(std::string_view text, std::string_view name);
std::optional<Json> TryParseJson(std::string_view text);

} // namespace engine
