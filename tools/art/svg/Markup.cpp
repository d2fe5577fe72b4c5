/*
 * Reads and edits SVG markup on top of pugixml. ForEachLink uses ForEachElement to walk a subtree,
 * hands the visitor each reference as a bare link and stores what the visitor leaves in it, so the
 * same walk serves for collecting and for rewriting. Property and OverrideProperty share the rule
 * that the last declaration in a `style` attribute wins.
 */
#include "tools/art/svg/Markup.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace art {

namespace {

std::string Trimmed(std::string_view text) {
    // Quotes count as padding, so url('#a') and url("#a") both yield #a.
    constexpr std::string_view Padding = " \t\n\"'";
    const size_t first = text.find_first_not_of(Padding);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(Padding) + 1 - first));
}

std::string VisitUrls(std::string text, const std::function<void(std::string&)>& visit) {
    constexpr std::string_view Opening = "url(";
    for (size_t at = text.find(Opening); at != std::string::npos; at = text.find(Opening, at)) {
        at += Opening.size();
        const size_t length = text.find(')', at) - at;
        std::string link = Trimmed(text.substr(at, length));
        visit(link);
        // The padding goes too: if the visitor turns #a into #b, "url( '#a' )" becomes "url(#b)".
        // The search then resumes at the start of the new link.
        text.replace(at, length, link);
    }
    return text;
}

} // namespace

void ForEachElement(pugi::xml_node element, const std::function<void(pugi::xml_node)>& visit) {
    // The visitor runs before the children are listed, so children it adds are walked as well. It
    // must not remove the element, whose children and next sibling are still needed.
    visit(element);
    for (const pugi::xml_node child : element.children())
        if (child.type() == pugi::node_element) ForEachElement(child, visit);
}

void ForEachLink(pugi::xml_node element, const std::function<void(std::string& link)>& visit) {
    ForEachElement(element, [&](pugi::xml_node node) {
        for (pugi::xml_attribute attribute : node.attributes()) {
            // Matches both `href` and `xlink:href`.
            if (std::string_view(attribute.name()).ends_with("href")) {
                std::string link = attribute.value();
                visit(link);
                if (link != attribute.value()) attribute = link.c_str();
            } else if (std::string_view(attribute.value()).find("url(") != std::string_view::npos) {
                attribute = VisitUrls(attribute.value(), visit).c_str();
            }
        }
        if (std::string_view(node.name()) == "style") node.text() = VisitUrls(node.text().get(), visit).c_str();
    });
}

std::string_view UsedLink(pugi::xml_node element) {
    if (std::string_view(element.name()) != "use") return {};
    // A plain `href` takes precedence over `xlink:href`. The result points into the document and
    // is valid only while that attribute is unchanged.
    return element.attribute("href").as_string(element.attribute("xlink:href").value());
}

bool HasClass(pugi::xml_node element, std::string_view name) {
    const pugi::xml_attribute classes = element.attribute("class");
    // The added spaces make it match whole names: "leaf" is found in "leaf tree" but not in "leafy
    // tree".
    return classes && fmt::format(" {} ", classes.value()).find(fmt::format(" {} ", name)) != std::string::npos;
}

// Looks at the element alone, not at its ancestors or style sheets. With fill="red" and
// style="fill:none" the result is "none"; if neither sets the property, it is empty.
std::string Property(pugi::xml_node element, const char* name) {
    std::string value = element.attribute(name).value();
    if (!element.attribute("style")) return value;
    std::istringstream style(element.attribute("style").value());
    for (std::string declaration; std::getline(style, declaration, ';');) {
        const size_t colon = declaration.find(':');
        if (Trimmed(declaration.substr(0, colon)) == name) value = Trimmed(declaration.substr(colon + 1));
    }
    return value;
}

void OverrideProperty(pugi::xml_node element, std::string_view name, std::string_view value) {
    const std::string_view style = element.attribute("style").value();
    const bool open = !style.empty() && !style.ends_with(';');
    // Appending is enough to override, so "fill:red" becomes "fill:red;overflow:visible". The new
    // text is complete before SetAttribute removes the attribute that `style` points into.
    SetAttribute(element, "style", fmt::format("{}{}{}:{}", style, open ? ";" : "", name, value));
}

void SetAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    // Removing first avoids a duplicate and does nothing if the attribute is absent; a replaced
    // attribute moves to the end.
    element.remove_attribute(name);
    element.append_attribute(name) = value.c_str();
}

std::map<std::string, std::string> DataAttributes(pugi::xml_node element) {
    constexpr std::string_view Prefix = "data-";
    std::map<std::string, std::string> data;
    for (const pugi::xml_attribute attribute : element.attributes())
        if (const std::string name = attribute.name(); name.starts_with(Prefix))
            data[name.substr(Prefix.size())] = attribute.value();
    return data;
}

std::vector<double> Numbers(pugi::xml_attribute attribute, size_t count) {
    std::string text = attribute.value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::vector<double> numbers;
    for (double number = 0; stream >> number;) numbers.push_back(number);
    // Reading stops at the first text that is not a number, so anything short of the end means
    // stray characters. "0,0 300,200" passes as four numbers, while an absent attribute gives none
    // and is refused when some are expected.
    if (numbers.size() != count || !stream.eof())
        throw std::runtime_error(fmt::format("{}=\"{}\" should be {} numbers", attribute.name(), text, count));
    return numbers;
}

std::string ToText(const pugi::xml_document& document, unsigned format) {
    std::ostringstream text;
    document.save(text, "  ", format);
    return std::move(text).str();
}

} // namespace art
