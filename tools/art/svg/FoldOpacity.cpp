/*
 * Surveys the whole tree before changing anything, because one shape can be drawn by several `use`
 * elements and a later one may forbid what an earlier one allowed. Survey walks down with the
 * inherited paints, follows each `use` to its target and keeps one verdict per shape. Only then
 * are the attributes of the approved shapes rewritten.
 */
#include "tools/art/svg/FoldOpacity.h"

#include "tools/art/svg/Markup.h"

#include <set>

namespace art {

namespace {

const std::set<std::string_view> Shapes{"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};

/// What an element inherits, as far as it matters here.
struct Paints {
    // These are the initial values of SVG: a shape is filled and has no stroke unless told
    // otherwise.
    bool fill = true;
    bool stroke = false;
    // Set once the element or an ancestor has a paint opacity of its own, which folding would
    // replace instead of multiply.
    bool alreadyFaded = false;

    auto operator<=>(const Paints&) const = default;
};

Paints PaintsOf(pugi::xml_node element, Paints paints) {
    if (const std::string fill = Property(element, "fill"); !fill.empty()) paints.fill = fill != "none";
    if (const std::string stroke = Property(element, "stroke"); !stroke.empty()) paints.stroke = stroke != "none";
    paints.alreadyFaded |= !Property(element, "fill-opacity").empty() || !Property(element, "stroke-opacity").empty();
    return paints;
}

/// A shared shape inherits differently from each `use`, and can be folded only if that is safe under all of them.
class Survey final {
public:
    explicit Survey(pugi::xml_node root) {
        ForEachElement(root, [&](pugi::xml_node element) {
            if (const auto id = element.attribute("id")) byLink.emplace(std::string("#") + id.value(), element);
        });
        // The index has to be complete by now, since a `use` may come before its target.
        Visit(root, {});
    }

    std::map<pugi::xml_node, bool> foldable;

private:
    void Visit(pugi::xml_node element, Paints inherited) {
        // Content of `defs` is not drawn in place and is reached through links alone. An element
        // is visited once per combination of paints, which also ends circular links.
        if (std::string_view(element.name()) == "defs" || !visited.emplace(element, inherited).second) return;
        const Paints paints = PaintsOf(element, inherited);
        if (Shapes.contains(element.name()) && element.attribute("opacity")) {
            const bool safe =
                !(paints.fill && paints.stroke) && !paints.alreadyFaded && Property(element, "filter").empty();
            // The first visit starts from true and later ones can only lower it, so a single
            // unsafe route settles the verdict.
            foldable.emplace(element, true).first->second &= safe;
        }
        if (const auto used = byLink.find(UsedLink(element)); used != byLink.end()) Visit(used->second, paints);
        for (const pugi::xml_node child : element) Visit(child, paints);
    }

    std::map<std::string, pugi::xml_node, std::less<>> byLink;
    std::set<std::pair<pugi::xml_node, Paints>> visited;
};

} // namespace

void FoldOpacity(pugi::xml_node root) {
    // A style sheet could give any shape a second paint.
    if (root.find_node([](pugi::xml_node node) { return std::string_view(node.name()) == "style"; })) return;
    const Survey survey(root);
    for (const auto& [shape, safe] : survey.foldable) {
        if (!safe) continue;
        // Both opacities get the value, since the shape has at most one paint and the other has no
        // effect. The value is read before the attribute is renamed.
        SetAttribute(shape, "stroke-opacity", shape.attribute("opacity").value());
        shape.attribute("opacity").set_name("fill-opacity");
    }
}

} // namespace art
