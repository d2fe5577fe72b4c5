/*
 * Draws a few elements by building a small document around them, from copies of their ancestors,
 * the style sheets and whatever they link to, directly or through other definitions. Paint does
 * this work; Render keeps the result's place on the canvas, and Locate paints at a reduced scale
 * to find the part that is covered. The constructor indexes ids and style sheets once, as handles
 * into the caller's document.
 */
#include "tools/art/svg/Excerpts.h"

#include "tools/art/svg/Drawing.h"
#include "tools/art/svg/Markup.h"

#include <fmt/core.h>

#include <set>

namespace art {

namespace {

/// Things are located by drawing them this many times smaller.
constexpr int ProbeScale = 8;

/// Copies an element and its ancestors, without their other children, and returns the innermost copy.
pugi::xml_node CopyLineage(pugi::xml_node element, pugi::xml_node into) {
    // The recursion climbs until it meets the document node, whose place is taken by `into`.
    if (element.type() != pugi::node_element) return into;
    pugi::xml_node copy = CopyLineage(element.parent(), into).append_child(element.name());
    for (const pugi::xml_attribute attribute : element.attributes()) copy.append_copy(attribute);
    return copy;
}

void SetViewport(pugi::xml_node svg, const Rect& area) {
    SetAttribute(svg, "viewBox", fmt::format("{} {} {} {}", area.x, area.y, area.width, area.height));
    SetAttribute(svg, "width", std::to_string(area.width));
    SetAttribute(svg, "height", std::to_string(area.height));
}

} // namespace

Excerpts::Excerpts(const pugi::xml_document& document, const Rect& canvas) : canvas(canvas) {
    ForEachElement(document.child("svg"), [&](pugi::xml_node element) {
        // If an id occurs twice, emplace keeps the first element.
        if (const pugi::xml_attribute id = element.attribute("id")) byId.emplace(id.value(), element);
        if (std::string_view(element.name()) == "style") styleSheets.push_back(element);
    });
}

void Excerpts::Paint(const Elements& elements, const Rect& area, Bitmap& bitmap) const {
    if (elements.empty()) return;
    // The original root stays, inside a new one, so that percentages keep their meaning.
    pugi::xml_document document;
    pugi::xml_node frame = document.append_child("svg");
    SetAttribute(frame, "xmlns", "http://www.w3.org/2000/svg");
    SetViewport(frame, area);
    // Only the first element's ancestors are copied, which is why the elements have to be
    // siblings.
    pugi::xml_node parent = CopyLineage(elements.front().parent(), frame);
    for (const pugi::xml_node element : elements) parent.append_copy(element);

    const pugi::xml_node root = frame.child("svg");
    SetViewport(root, canvas);
    // A nested svg clips to its own viewport by default, which would cut off whatever lies outside
    // the canvas.
    OverrideProperty(root, "overflow", "visible");
    CopyDefinitions(root);
    Drawing(document).PaintOn(bitmap);
}

Patch Excerpts::Render(const Elements& elements, const Rect& area) const {
    Bitmap bitmap(area.width, area.height);
    Paint(elements, area, bitmap);
    return Patch(bitmap, area.x, area.y);
}

Rect Excerpts::Locate(const Elements& elements, const Rect& area) const {
    // The extra pixel makes up for the rounding down: a width of 100 gives 100 / 8 + 1 = 13
    // pixels, which cover 104 units.
    Bitmap probe(area.width / ProbeScale + 1, area.height / ProbeScale + 1);
    Paint(elements, {area.x, area.y, probe.Width() * ProbeScale, probe.Height() * ProbeScale}, probe);
    const Rect found = Patch(probe).Extent(0);
    if (found.Empty()) return {};
    const Rect scaled{area.x + found.x * ProbeScale, area.y + found.y * ProbeScale, found.width * ProbeScale,
                      found.height * ProbeScale};
    // Pixels are scaled back first: with the area starting at 100, a find at x 3 and 2 wide
    // becomes 124 and 16 wide. The margin then allows for edges too thin or faint to show in the
    // probe.
    return scaled.Grown(2 * ProbeScale).Within(area);
}

pugi::xml_node Excerpts::Find(std::string_view link) const {
    const size_t hash = link.find('#');
    if (hash == std::string_view::npos) return {};
    // In "url(#a)" the hash is at 4 and the parenthesis at 6, which leaves one character. In a
    // bare "#a" there is no parenthesis, and the huge length is cut to the end of the text.
    const auto found = byId.find(std::string(link.substr(hash + 1, link.find(')') - hash - 1)));
    return found == byId.end() ? pugi::xml_node() : found->second;
}

void Excerpts::CopyDefinitions(pugi::xml_node excerpt) const {
    for (const pugi::xml_node sheet : styleSheets) excerpt.append_copy(sheet);
    pugi::xml_node definitions = excerpt.prepend_child("defs");
    std::set<pugi::xml_node> copied;
    // Works through a stack of trees whose links are still to be followed, first the excerpt and
    // then each copied definition.
    for (Elements pending{excerpt}; !pending.empty();) {
        Elements linked;
        // Links are gathered before anything is copied, because the copies go into the excerpt,
        // which is the first tree walked.
        ForEachLink(pending.back(), [&](const std::string& link) { linked.push_back(Find(link)); });
        pending.pop_back();
        for (const pugi::xml_node element : linked) {
            // The set holds originals, so a definition that is linked repeatedly is copied once,
            // and definitions that link to each other do not loop forever.
            if (!element || !copied.insert(element).second) continue;
            // Filters and gradients may inherit from the <defs> around them.
            pugi::xml_node wrapper = definitions.append_child("g");
            for (const pugi::xml_attribute attribute : element.parent().attributes())
                if (std::string_view(attribute.name()).starts_with("color")) wrapper.append_copy(attribute);
            pending.push_back(wrapper.append_copy(element));
        }
    }
}

} // namespace art
