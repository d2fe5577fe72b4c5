#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct XmlAttribute {
    std::string name;
    std::string value;
};

/// An element of a parsed document, or none. It is cheap to copy and keeps its document alive.
/// Every query on "none" answers empty, so lookups can be chained.
class XmlElement {
public:
    XmlElement() = default;

    explicit operator bool() const { return node != nullptr; }
    bool operator==(const XmlElement&) const = default;

    std::string Name() const;
    /// All the text inside, that of inner elements included.
    std::string Text() const;
    /// "file:line", for messages.
    std::string Where() const;

    bool Has(std::string_view attribute) const;
    std::optional<std::string> Attribute(std::string_view name) const;
    std::string AttributeOr(std::string_view name, std::string_view fallback = "") const;
    /// `fallback` when absent. Throws, naming file, line and attribute, when the value is no integer.
    int IntAttribute(std::string_view name, int fallback) const;
    /// In the order written.
    std::vector<XmlAttribute> Attributes() const;

    XmlElement Parent() const;
    /// The elements directly inside.
    std::vector<XmlElement> Children() const;
    /// Search below this element, at any depth, in document order.
    XmlElement First(std::string_view name) const;
    std::vector<XmlElement> All(std::string_view name) const;

private:
    struct Document;
    friend XmlElement ParseXml(std::string_view text, std::string name);

    XmlElement(std::shared_ptr<const Document> document, void* node);

    std::shared_ptr<const Document> document;
    /// The parser's own node; untyped to keep the parser out of this header.
    void* node = nullptr;
};

/// Parses UTF-8 text and returns the nameless document node, whose child is the root element.
/// Throws std::runtime_error with `name` and the line when the text is not well formed.
XmlElement ParseXml(std::string_view text, std::string name);

} // namespace engine
