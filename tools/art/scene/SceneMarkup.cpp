/*
 * Builds scene elements on pugixml nodes, so that callers can pass an attribute that does not
 * apply as an empty string.
 */
#include "tools/art/scene/SceneMarkup.h"

namespace art {

pugi::xml_node AddElement(pugi::xml_node parent, const char* name, const Attributes& attributes) {
    const pugi::xml_node element = parent.append_child(name);
    for (const auto& [attribute, value] : attributes)
        if (!value.empty()) SetAttribute(element, attribute, value);
    return element;
}

pugi::xml_node AddUse(pugi::xml_node parent, const std::string& path, const Attributes& attributes) {
    pugi::xml_node use = AddElement(parent, "use", attributes);
    // Put in front of the attributes already added, so that the template comes first.
    use.prepend_attribute("template") = path.c_str();
    return use;
}

} // namespace art
