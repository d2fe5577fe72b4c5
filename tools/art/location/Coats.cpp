/*
 * Flattens the svg tree into a back-to-front list of coats, each a run of plain scenery, one
 * blended element or one marked group. SortIntoCoats feeds the children of the root and of the
 * room to one Sorter, whose Add descends only where a group cannot be drawn whole. Elements must
 * arrive in painting order, since each is compared with the last coat alone. The document is
 * edited on the way: ids, wrappers and style overrides are written into it, and the coats hold
 * handles to its nodes, so it must outlive them.
 */
#include "tools/art/location/Coats.h"

#include "tools/art/svg/Markup.h"
#include "tools/art/svg/SvgLibrary.h"

#include <fmt/core.h>

#include <set>

namespace art {

namespace {

const std::map<std::string, cairo_operator_t> Blends{
    {"multiply", CAIRO_OPERATOR_MULTIPLY},         {"screen", CAIRO_OPERATOR_SCREEN},
    {"overlay", CAIRO_OPERATOR_OVERLAY},           {"darken", CAIRO_OPERATOR_DARKEN},
    {"lighten", CAIRO_OPERATOR_LIGHTEN},           {"color-dodge", CAIRO_OPERATOR_COLOR_DODGE},
    {"color-burn", CAIRO_OPERATOR_COLOR_BURN},     {"hard-light", CAIRO_OPERATOR_HARD_LIGHT},
    {"soft-light", CAIRO_OPERATOR_SOFT_LIGHT},     {"difference", CAIRO_OPERATOR_DIFFERENCE},
    {"exclusion", CAIRO_OPERATOR_EXCLUSION},       {"hue", CAIRO_OPERATOR_HSL_HUE},
    {"saturation", CAIRO_OPERATOR_HSL_SATURATION}, {"color", CAIRO_OPERATOR_HSL_COLOR},
    {"luminosity", CAIRO_OPERATOR_HSL_LUMINOSITY},
};

// Without a style attribute, or with a mode the table does not list, the result is plain OVER,
// which the rest of the code reads as not blended.
cairo_operator_t BlendOf(pugi::xml_node element) {
    const auto found = element.attribute("style") ? Blends.find(Property(element, "mix-blend-mode")) : Blends.end();
    return found == Blends.end() ? CAIRO_OPERATOR_OVER : found->second;
}

bool Blended(pugi::xml_node element) {
    return BlendOf(element) != CAIRO_OPERATOR_OVER;
}

std::string KindOf(pugi::xml_node element) {
    for (const char* kind : {"item", "prop", "slot", "effect"})
        if (HasClass(element, kind)) return kind;
    return {};
}

bool Marked(pugi::xml_node element) {
    return !KindOf(element).empty() || HasClass(element, "parallax");
}

/// Whether blend modes inside a group stop at the group, rather than reach the room behind it.
bool Isolated(pugi::xml_node group) {
    return Blended(group) || std::ranges::any_of(std::array{"filter", "mask", "opacity", "isolation"},
                                                 [&](const char* name) { return !Property(group, name).empty(); });
}

// A marked descendant always forces a split, as it needs a coat of its own. A blended one does so
// only if the group is not isolated: a multiply child of a plain group must reach the scenery
// behind, while in a group with a mask it blends inside and the group stays whole.
bool NeedsSplitting(pugi::xml_node element) {
    if (std::string_view(element.name()) != "g") return false;
    return element.find_node(Marked) || (element.find_node(Blended) && !Isolated(element));
}

bool Paints(pugi::xml_node node) {
    static const std::set<std::string_view> Silent{"defs", "title", "desc", "metadata", "style"};
    return node.type() == pugi::node_element && !Silent.contains(node.name());
}

std::string FirstObjectOf(pugi::xml_node group) {
    std::string object;
    ForEachElement(group, [&](pugi::xml_node element) {
        if (object.empty()) object = SvgLibrary::OriginOf(UsedLink(element));
    });
    return object;
}

// Gathers each unbroken run of unmarked children into a new group of class prop. In a layer with
// id far, the children a, b, an item and c become far-scenery-1 with a and b, the item, then
// far-scenery-2 with c.
void WrapScenery(pugi::xml_node layer) {
    pugi::xml_node wrapper;
    int count = 0;
    // The children are copied first, because the loop inserts wrappers and moves nodes within the
    // list it would otherwise be walking.
    for (const pugi::xml_node child : std::vector<pugi::xml_node>(layer.begin(), layer.end())) {
        if (!Paints(child)) continue;
        if (Marked(child) || child.find_node(Marked)) {
            // Ends the run, so that scenery after a marked child is not moved behind it.
            wrapper = {};
            continue;
        }
        if (!wrapper) {
            wrapper = layer.insert_child_before("g", child);
            SetAttribute(wrapper, "id", fmt::format("{}-scenery-{}", layer.attribute("id").value(), ++count));
            SetAttribute(wrapper, "class", "prop");
        }
        wrapper.append_move(child);
    }
}

class Sorter final {
public:
    std::vector<Coat> coats;

    void Add(pugi::xml_node element, pugi::xml_node layer = {}) {
        if (!Paints(element)) return;
        // This test precedes Marked, which is true of a parallax layer too but would send it to
        // AddGroup without a kind. The layer needs its id before WrapScenery derives the wrappers'
        // ids from it, and the children are walked afterwards so that the wrappers are met as
        // props.
        if (HasClass(element, "parallax")) {
            NameIfNeeded(element, "layer");
            WrapScenery(element);
            for (const pugi::xml_node child : element) Add(child, element);
        } else if (Marked(element)) {
            AddGroup(element, layer);
        } else if (NeedsSplitting(element)) {
            for (const pugi::xml_node child : element) Add(child, layer);
        } else if (Continues(element)) {
            coats.back().elements.push_back(element);
        } else {
            coats.push_back({{element}, BlendOf(element)});
        }
    }

private:
    // A blended element never shares a coat, so plain, plain, multiply, plain gives three coats.
    // Comparing parents with the last element is enough to keep one parent throughout a coat.
    bool Continues(pugi::xml_node element) const {
        return !coats.empty() && !coats.back().group && coats.back().blend == CAIRO_OPERATOR_OVER &&
               !Blended(element) && coats.back().elements.back().parent() == element.parent();
    }

    // The number is that of the coats so far: an effect after seven coats becomes effect-7. An id
    // attribute that exists but is empty is left alone.
    void NameIfNeeded(pugi::xml_node element, std::string_view stem) const {
        if (!element.attribute("id")) SetAttribute(element, "id", fmt::format("{}-{}", stem, coats.size()));
    }

    void AddGroup(pugi::xml_node element, pugi::xml_node layer) {
        GroupLayout group;
        group.kind = KindOf(element);
        if (group.kind == "effect") NameIfNeeded(element, group.kind);
        group.id = element.attribute("id").value();
        if (group.id.empty()) throw std::runtime_error("a group of class " + group.kind + " has no id");
        if (!ids.insert(group.id).second) throw std::runtime_error("two marked groups have the id " + group.id);
        group.object = FirstObjectOf(element);
        // With a null layer these reads give an empty id and a parallax of 0.
        group.layer = layer.attribute("id").value();
        group.parallax = layer.attribute("data-parallax").as_float();
        group.data = DataAttributes(element);
        // An editor may have switched a group off; only data-hidden says what the game does.
        OverrideProperty(element, "display", "inline");
        coats.push_back({{element}, CAIRO_OPERATOR_OVER, std::move(group)});
    }

    std::set<std::string> ids;
};

} // namespace

Coats SortIntoCoats(pugi::xml_document& document) {
    const pugi::xml_node root = document.child("svg");
    const pugi::xml_node room = root.find_child_by_attribute("g", "id", "room");
    if (!room) throw std::runtime_error("there is no group \"room\" at the top");

    Coats coats;
    // The filter has to be read before the override replaces it.
    coats.roomFilter = Property(room, "filter");
    OverrideProperty(room, "filter", "none");

    // One sorter serves all three loops, so ids must be unique among marked groups behind, in and
    // above the room.
    Sorter sorter;
    for (pugi::xml_node behind = root.first_child(); behind != room; behind = behind.next_sibling()) sorter.Add(behind);
    for (const pugi::xml_node child : room) sorter.Add(child);
    // Above the room only effects become coats, placed last; whatever else paints there is light,
    // even if marked as another kind.
    for (pugi::xml_node above = room.next_sibling(); above; above = above.next_sibling()) {
        if (KindOf(above) == "effect")
            sorter.Add(above);
        else if (Paints(above))
            coats.light.push_back(above);
    }
    coats.room = std::move(sorter.coats);
    return coats;
}

} // namespace art
