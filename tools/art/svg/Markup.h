#pragma once

#include <pugixml.hpp>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace art {

/// Visits an element and all the elements below it, in document order.
void ForEachElement(pugi::xml_node element, const std::function<void(pugi::xml_node)>& visit);

/// Visits each link below and on an element: every `href`, and every `url(...)` in an attribute or a style sheet.
/// The visitor may change the link.
void ForEachLink(pugi::xml_node element, const std::function<void(std::string& link)>& visit);

/// The link of a `use` element; empty for anything else.
std::string_view UsedLink(pugi::xml_node element);

bool HasClass(pugi::xml_node element, std::string_view name);

/// A property from the `style` attribute, or else from the attribute of that name; empty if there is neither.
std::string Property(pugi::xml_node element, const char* name);

/// Overrides a property, however the element came by it.
void OverrideProperty(pugi::xml_node element, std::string_view name, std::string_view value);

void SetAttribute(pugi::xml_node element, const char* name, const std::string& value);

/// The data-* attributes, named without "data-".
std::map<std::string, std::string> DataAttributes(pugi::xml_node element);

/// The numbers in an attribute. Throws unless there are exactly `count`.
std::vector<double> Numbers(pugi::xml_attribute attribute, size_t count);

std::string ToText(const pugi::xml_document& document, unsigned format = pugi::format_raw);

} // namespace art
