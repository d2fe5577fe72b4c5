/*
 * Checks how a location's drawing becomes a scene: the template of its pictures, the sorting of
 * its items into roles, and the lists of things to find on each visit. The tests build a
 * LocationLayout from a few lines of XML through Room, derive ItemRoles from it and hand both to
 * the list makers. Lists hold group ids, whereas look-alikes and the template's itemName go by
 * object names. Expected values depend on the order and attributes of the groups, so a changed
 * group can shift several lists.
 */
#include "tools/art/scene/ItemRoles.h"
#include "tools/art/scene/PictureTemplate.h"
#include "tools/art/scene/VisitLists.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <pugixml.hpp>

namespace art {
namespace {

using testing::ElementsAre;

bool Holds(const ItemRoles::Ids& ids, const std::string& id) {
    return std::ranges::count(ids, id) > 0;
}

// The room measures 200 x 100, which the anchors expected below are fractions of.
LocationLayout Room(const std::string& groups) {
    return LayoutFromXml(R"(<location name="Room" width="200" height="100"><tile file="back.jpg"/>)" + groups +
                         "</location>");
}

TEST(SceneTest, AnItemLiesBetweenItsShadowAndItsCoverWithYTurnedUp) {
    pugi::xml_document document;
    document.load_string(PictureTemplate(Room(R"(<group id="cat-1" class="item" object="cat" data-route="true">
        <shading file="cat-1_shading.png"/><picture file="cat-1.png" x="50" y="10" width="50" height="20"/>
        <screen file="cat-1_screen.png"/></group>)"),
                                         "7")
                             .c_str());
    // pugixml gives an empty node for a missing child, so a template of another shape ends in
    // failed expectations and not in a crash.
    const pugi::xml_node picture = document.child("template").child("use").child("in");
    std::vector<std::string> names;
    for (const pugi::xml_node piece : picture.children()) names.emplace_back(piece.attribute("name").value());
    EXPECT_THAT(names, ElementsAre("cat-1_shading", "cat-1", "cat-1_screen"));
    const pugi::xml_node cat = picture.find_child_by_attribute("name", "cat-1");
    // Left, bottom, right, top. The picture spans x 50 to 100 of 200, giving 0.25 and 0.5; y 10 to
    // 30 of 100 from the top becomes 1 - 0.3 = 0.7 and 1 - 0.1 = 0.9.
    EXPECT_STREQ(cat.attribute("anchors").value(), "0.250000 0.700000 0.500000 0.900000");
    EXPECT_STREQ(cat.child("PickItem").attribute("itemName").value(), "cat");
    EXPECT_STREQ(cat.child("PickItem").attribute("routeStep").value(), "7");
}

// Items on the route, needed as keys or hidden stay out of the pool, as does the lamp, which is no
// item at all. A visit or a pair does not take the cup out of it.
TEST(SceneTest, OnlyOrdinaryItemsAreLeftToChance) {
    const ItemRoles roles(Room(R"(<group id="cup" class="item" data-visit="2" data-pair="1"/>
        <group id="letter" class="item" data-route="true"/><group id="key" class="item" data-key="true"/>
        <group id="ghost" class="item" data-hidden="true"/><group id="lamp" class="prop"/>)"));
    EXPECT_THAT(roles.pool, ElementsAre("cup"));
    EXPECT_THAT(roles.route, ElementsAre("letter"));
    EXPECT_THAT(roles.needed, ElementsAre("key"));
    // Visits count from 1 in the drawing and from 0 here, so data-visit="2" lands in visits[1].
    EXPECT_THAT(roles.visits[1], ElementsAre("cup"));
    EXPECT_TRUE(roles.hasPairs);
    EXPECT_THROW(ItemRoles(Room(R"(<group id="cup" class="item" data-visit="5"/>)")), std::runtime_error);
}

// The lists grow from the given 2 to 3 and 4. The first opens with cat-1, which the drawing puts
// there, and can hold neither its alternative cat-2 nor the bell, which waits for the second pass.
// By the third list dice is the only pool item not yet listed, and comes first. The axe is on the
// route and is in no list.
TEST(SceneTest, VisitListsAreFilledWithWhatMayShowAndWasListedLeast) {
    const LocationLayout room = Room(R"(<group id="cat-1" class="item" data-visit="1" data-group="cats"/>
        <group id="cat-2" class="item" data-group="cats"/><group id="bell" class="item" data-from-pass="2"/>
        <group id="cup" class="item"/><group id="dice" class="item"/><group id="axe" class="item" data-route="true"/>
        <group id="cog" class="item" data-collectible="true"/>)");
    const auto lists = VisitLists(room, ItemRoles(room), 2);
    EXPECT_THAT(lists[0], ElementsAre("cat-1", "cup"));
    EXPECT_THAT(lists[1], ElementsAre("cog", "bell", "cat-2"));
    EXPECT_THAT(lists[2], ElementsAre("dice", "bell", "cat-1", "cup"));
}

/// A room of `changes` items with a changed look and `missing` without, each large enough for a half, and two small
/// ones.
LocationLayout DifferencesRoom(int changes, int missing) {
    // The first letter of an id tells the test below what kind of item it is, so c, m and g must
    // keep their meanings.
    const auto group = [](const std::string& id, int size, bool changed, const char* data = "") {
        const std::string box = fmt::format(R"(x="0" y="0" width="{}" height="{}")", size, size);
        return fmt::format(
            R"(<group id="{}" class="item" {}><picture file="{}.png" {}/>{}</group>)", id, data, id, box,
            changed ? fmt::format(R"(<changed file="{}_changed.png" {}><box {}/><changed-box {}/></changed>)", id, box,
                                  box, box)
                    : "");
    };
    std::string groups = group("small-change", 3, true) + group("small", 3, false);
    for (int item = 1; item <= changes; ++item) groups += group(fmt::format("c{}", item), 12, true);
    for (int item = 1; item <= missing; ++item) groups += group(fmt::format("m{}", item), 12, false);
    // Two alternatives of one group, neither with a changed look; the drawing asks for g1 on the
    // second visit.
    groups += group("g1", 12, false, R"(data-visit="2" data-group="g")") + group("g2", 12, false, R"(data-group="g")");
    return Room(groups);
}

// The four lists have 27 places. With 20 changes the quota of 4 + 5 + 5 + 5 = 19 can be met
// without repeating one. With 5 changes there are at most 5 + 12 + 2 = 19 different things, so
// some must return.
TEST(SceneTest, DifferencesAreMostlyChangesAndEveryReturnMostlyNew) {
    for (const auto& [changes, repeats] : std::initializer_list<std::pair<int, bool>>{{5, true}, {20, false}}) {
        SCOPED_TRACE(fmt::format("{} changes", changes));
        const LocationLayout room = DifferencesRoom(changes, 12);
        const ItemRoles roles(room);
        EXPECT_THAT(DifferencePool(room, roles), testing::Not(testing::Contains(testing::StartsWith("small"))));
        const auto lists = DifferenceLists(room, roles);
        ItemRoles::Ids shown;
        bool repeated = false;
        for (std::size_t visit = 0; visit < lists.size(); ++visit) {
            const ItemRoles::Ids& list = lists[visit];
            SCOPED_TRACE(fmt::format("visit {}: {}", visit + 1, fmt::join(list, " ")));
            // Read with at(), so that a fifth list fails the test instead of reading past the end.
            constexpr std::array<std::size_t, 4> lengths{6, 7, 7, 7};
            EXPECT_EQ(list.size(), lengths.at(visit));
            const auto count = [&](auto test) { return static_cast<std::size_t>(std::ranges::count_if(list, test)); };
            const std::size_t changed = count([](const std::string& id) { return id.starts_with('c'); });
            // Fresh means absent from all earlier visits, not just from the last one; shown is
            // therefore extended only after the checks.
            const std::size_t fresh = count([&](const std::string& id) { return !Holds(shown, id); });
            // With too few changes, new things missing from one half come before old changes.
            if (!repeats || visit == 0) {
                // A third, rounded down, may be things without a changed look: 6 - 2 = 4 changes
                // in a list of six, 7 - 2 = 5 in one of seven.
                EXPECT_EQ(changed, list.size() - list.size() / 3);
            }
            if (visit > 0) {
                // At least half, rounded up: four new things in a list of seven.
                EXPECT_GE(2 * fresh, list.size());
            }
            repeated = repeated || fresh < list.size();
            // Of two alternatives only one is taken, the one that the drawing lists for the visit.
            EXPECT_LE(count([](const std::string& id) { return id.starts_with('g'); }), 1u);
            if (visit == 1) {
                EXPECT_TRUE(Holds(list, "g1"));
            }
            shown.insert(shown.end(), list.begin(), list.end());
        }
        EXPECT_EQ(repeated, repeats);
    }
}

// Length alone is not enough here. If all three things of the first list are asked in every mode,
// the second must hold at least five, because b drops out of one mode and c out of another, which
// leaves four in each.
TEST(SceneTest, EachVisitAsksOneMoreInEveryModeAndNoTwoLookAlikes) {
    // The hand-made second list holds two things that the silhouettes and the night leave out.
    std::string groups = R"(<group id="a" class="item" object="top" data-visit="1"/>
        <group id="b" class="item" object="dice" data-visit="2" data-no-contour="true"/>
        <group id="c" class="item" object="ink" data-visit="2" data-no-night="true"/>
        <group id="lemon" class="item" object="lemon"/><group id="dull" class="item" object="dull" data-no-contour="true"
        data-no-night="true"/>)";
    for (int index = 0; index < 12; ++index)
        groups += fmt::format(R"(<group id="i{:02}" class="item" object="i{:02}"/>)", index, index);
    const LocationLayout room = Room(groups);
    const LookAlikes alike("top lemon\n", "look-alikes.txt", {"top", "lemon", "dice"});
    const auto lists = VisitLists(room, ItemRoles(room), 3, alike);
    // Counts the listed items that lack the given mark. The search result is used unchecked, so
    // each id in the list must be a group of this room.
    const auto askedIn = [&room](const ItemRoles::Ids& list, const char* leftOut) {
        return std::ranges::count_if(list, [&](const std::string& id) {
            return !std::ranges::find(room.groups, id, &GroupLayout::id)->Is(leftOut);
        });
    };
    for (const char* leftOut : {"", "no-contour", "no-night"}) {
        for (std::size_t visit = 1; visit < lists.size(); ++visit)
            EXPECT_GT(askedIn(lists.at(visit), leftOut), askedIn(lists.at(visit - 1), leftOut)) << leftOut << visit;
    }
    EXPECT_EQ(lists[0].size(), 3U);
    // Group a shows the object top, which the look-alike list pairs with lemon.
    for (const ItemRoles::Ids& list : lists)
        EXPECT_FALSE(std::ranges::count(list, "a") && std::ranges::count(list, "lemon"))
            << testing::PrintToString(list);

    // When the drawing itself puts two look-alikes on one visit, neither is quietly dropped; the
    // lists are refused.
    const LocationLayout listedTogether = Room(R"(<group id="a" class="item" object="top" data-visit="1"/>
        <group id="lemon" class="item" object="lemon" data-visit="1"/>)");
    EXPECT_THROW(VisitLists(listedTogether, ItemRoles(listedTogether), 3, alike), std::runtime_error);
}

TEST(SceneTest, ALookAlikeListNamesTheLineOfAFault) {
    const std::set<std::string> objects{"top", "lemon"};
    // The pair holds in either order, and text after a hash is ignored.
    EXPECT_TRUE(LookAlikes("# comment\ntop lemon # both round\n", "l.txt", objects).Alike("lemon", "top"));
    EXPECT_FALSE(LookAlikes("top lemon\n", "l.txt", objects).Alike("top", "top"));
    for (const char* text : {"top lemon\ntop pear\n", "top lemon\ntop\n", "\ntop top lemon"}) {
        try {
            LookAlikes(text, "l.txt", objects);
            // Reached only if the constructor accepted the faulty text.
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("l.txt:2:")) << text;
        }
    }
}

} // namespace
} // namespace art
