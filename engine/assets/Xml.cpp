/*
 * Wraps a pugixml tree in small handles, each a parser node together with shared ownership of its
 * document. ParseXml builds the tree, rejects malformed text and returns the document node, from
 * which the queries walk. Because pugixml answers empty on a null node, the queries need no checks
 * of their own for "none". The recorded line breaks turn the parser's byte offsets into line
 * numbers for messages.
 */
#include "engine/assets/Xml.h"

#include "engine/assets/Numbers.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <stdexcept>

namespace engine {

struct XmlElement::Document {
    std::string name;
    pugi::xml_document tree;
    std::vector<std::ptrdiff_t> lineBreaks;

    std::string Where(std::ptrdiff_t offset) const {
        return fmt::format("{}:{}", name, std::ranges::lower_bound(lineBreaks, offset) - lineBreaks.begin() + 1);
    }
};

namespace {

pugi::xml_node Node(void* node) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(node));
}

// Text and comments have empty names in pugixml, so the type test keeps a search for "" from
// finding them.
bool IsElementNamed(pugi::xml_node node, std::string_view name) {
    return node.type() == pugi::node_element && node.name() == name;
}

pugi::xml_attribute FindAttribute(pugi::xml_node node, std::string_view name) {
    return node.find_attribute([name](pugi::xml_attribute attribute) { return attribute.name() == name; });
}

// pugixml's search goes depth first and stops at the first true, so answering false visits every
// node below `top`, but not `top` itself.
template <class Visit>
void ForEachBelow(pugi::xml_node top, Visit visit) {
    top.find_node([&visit](pugi::xml_node node) {
        visit(node);
        return false;
    });
}

} // namespace

// "None" drops its document, so it keeps no tree alive and equals every other "none".
XmlElement::XmlElement(std::shared_ptr<const Document> document, void* node)
    : document(node ? std::move(document) : nullptr), node(node) {}

std::string XmlElement::Name() const {
    return Node(node).name();
}

std::string XmlElement::Text() const {
    std::string text;
    ForEachBelow(Node(node), [&text](pugi::xml_node inner) {
        // Comments are in the tree too and are passed over here. An element holding x, an inner
        // element with y, then z gives "xyz".
        if (inner.type() == pugi::node_pcdata || inner.type() == pugi::node_cdata) text += inner.value();
    });
    return text;
}

std::string XmlElement::Where() const {
    return document ? document->Where(Node(node).offset_debug()) : "";
}

bool XmlElement::Has(std::string_view attribute) const {
    return !FindAttribute(Node(node), attribute).empty();
}

std::optional<std::string> XmlElement::Attribute(std::string_view name) const {
    const pugi::xml_attribute attribute = FindAttribute(Node(node), name);
    // Tests whether the attribute exists, not its value: one written as "" gives an empty string,
    // not nothing.
    if (!attribute) return std::nullopt;
    return attribute.value();
}

std::string XmlElement::AttributeOr(std::string_view name, std::string_view fallback) const {
    return Attribute(name).value_or(std::string(fallback));
}

int XmlElement::IntAttribute(std::string_view name, int fallback) const {
    const auto text = Attribute(name);
    if (!text) return fallback;
    if (const auto value = TryParseInt(*text)) return *value;
    throw std::runtime_error(fmt::format("{}: attribute {}=\"{}\" is not an integer", Where(), name, *text));
}

std::vector<XmlAttribute> XmlElement::Attributes() const {
    std::vector<XmlAttribute> attributes;
    for (const pugi::xml_attribute attribute : Node(node).attributes()) {
        attributes.push_back({attribute.name(), attribute.value()});
    }
    return attributes;
}

// The root element's parent is the nameless document node, which still counts as an element here;
// that node's own parent is "none".
XmlElement XmlElement::Parent() const {
    return {document, Node(node).parent().internal_object()};
}

std::vector<XmlElement> XmlElement::Children() const {
    std::vector<XmlElement> children;
    for (const pugi::xml_node child : Node(node).children()) {
        if (child.type() == pugi::node_element) children.push_back({document, child.internal_object()});
    }
    return children;
}

// Stops at the first match, where All goes on; a match deep inside an earlier child comes before a
// later direct child.
XmlElement XmlElement::First(std::string_view name) const {
    const auto found = Node(node).find_node([name](pugi::xml_node inner) { return IsElementNamed(inner, name); });
    return {document, found.internal_object()};
}

std::vector<XmlElement> XmlElement::All(std::string_view name) const {
    std::vector<XmlElement> found;
    ForEachBelow(Node(node), [&](pugi::xml_node inner) {
        if (IsElementNamed(inner, name)) found.push_back({document, inner.internal_object()});
    });
    return found;
}

XmlElement ParseXml(std::string_view text, std::string name) {
    auto document = std::make_shared<XmlElement::Document>();
    document->name = std::move(name);
    // Offsets are gathered in ascending order, as Where needs, and before parsing, so that a parse
    // error can already name its line.
    for (size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) {
        document->lineBreaks.push_back(static_cast<std::ptrdiff_t>(at));
    }
    // Comments are not parsed by default; without them the check below would find nothing.
    constexpr unsigned options = pugi::parse_default | pugi::parse_comments;
    // The parser works on its own copy, so `text` need not outlive this call. With UTF-8 fixed it
    // converts nothing, and its offsets count the same bytes as lineBreaks.
    const auto result = document->tree.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!result) throw std::runtime_error(fmt::format("{}: {}", document->Where(result.offset), result.description()));
    // The parser lets a comment hold "--", which XML forbids. A comment whose end was lost would otherwise run on to
    // the end of the next one, and the elements between would silently be gone.
    ForEachBelow(document->tree, [&document](pugi::xml_node node) {
        const std::string_view comment = node.type() == pugi::node_comment ? node.value() : "";
        if (comment.find("--") != std::string_view::npos || comment.ends_with('-'))
            throw std::runtime_error(fmt::format("{}: a comment holds \"--\"", document->Where(node.offset_debug())));
    });
    return {document, document->tree.internal_object()};
}

} // namespace engine
