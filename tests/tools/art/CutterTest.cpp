/*
 * Draws small rooms as SVG, lets CutLocation split them into pieces under `root`, and checks the
 * outcome in two ways: Assemble puts the pieces together again for comparison with the drawing,
 * and the fairness checks name the items that hide badly. Assemble, MeasureLikeness and
 * CoversOnTheMove need the folder that CutLocation filled, which bears the location's name.
 * UnfairHiding works from the layout alone, so some tests build layouts by hand. The last test
 * holds the built locations to the same checks.
 */
#include "tools/art/location/Cutter.h"
#include "tests/tools/art/Workspace.h"
#include "tools/art/image/ImageFile.h"
#include "tools/art/location/Assemble.h"
#include "tools/art/location/Disguise.h"
#include "tools/art/location/FairHiding.h"
#include "tools/art/location/MovingCover.h"
#include "tools/art/svg/Drawing.h"

#include <gmock/gmock.h>

namespace art {
namespace {

/// A wobbling room in which a ball lies behind a post, a haze and a multiplied shadow.
constexpr const char* Room = R"svg(
  <defs>
    <filter id="wobble" filterUnits="userSpaceOnUse" x="0" y="0" width="320" height="200"
            color-interpolation-filters="sRGB">
      <feTurbulence type="fractalNoise" baseFrequency=".03" numOctaves="2"/>
      <feDisplacementMap in="SourceGraphic" scale="8" xChannelSelector="R" yChannelSelector="G"/>
    </filter>
    <filter id="cast" x="-.5" y="-.5" width="2" height="2" color-interpolation-filters="sRGB">
      <feGaussianBlur in="SourceAlpha" stdDeviation="2"/><feOffset dx="14" dy="4"/>
      <feComposite in="SourceGraphic"/>
    </filter>
    <linearGradient id="glow"><stop stop-color="#fc8"/><stop offset="1" stop-color="#88c"/></linearGradient>
  </defs>
  <g id="room" filter="url(#wobble)">
    <rect width="100%" height="100%" fill="#a98"/>
    {}
    <rect x="150" width="16" height="200" fill="#876"/>
    <rect y="70" width="320" height="20" fill="#fff" opacity=".4"/>
    <g><rect y="105" width="320" height="15" fill="#aab" style="mix-blend-mode:multiply"/></g>
  </g>
  <g id="light">
    <rect width="320" height="200" fill="url(#glow)" style="mix-blend-mode:multiply"/>
    <rect width="320" height="200" fill="#432" style="mix-blend-mode:color-dodge"/>
  </g>)svg";

// Both shadows reach past the circle, which spans 110 to 190: the ellipse spans 90 to 210, and the
// filter casts a blurred copy 14 to the right.
constexpr const char* Ball = R"svg(
  <g id="ball" class="item" data-visit="2">
    <ellipse class="shadow" cx="150" cy="142" rx="60" ry="10" opacity=".4"/>
    <g filter="url(#cast)"><circle cx="150" cy="100" r="40" fill="#c65"/></g>
  </g>)svg";

class CutterTest : public Workspace {
protected:
    // `size` is the width and height that end the viewBox, such as "320 200".
    static pugi::xml_document Document(std::string_view size, const std::string& content) {
        pugi::xml_document document;
        document.load_string(
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {}">{}</svg>)", size, content).c_str());
        return document;
    }
    // The groups take the place of the one {} in Room, after the wall and before the post, the
    // haze and the shadow, so those three lie in front of them.
    static pugi::xml_document RoomWith(std::string_view groups) {
        return Document("320 200", fmt::format(fmt::runtime(Room), groups));
    }

    /// Leaves out the edge, where the SVG's own displacement tears the room.
    void ExpectLooksLike(const LocationLayout& layout, const pugi::xml_document& document) const {
        Bitmap expected(layout.width, layout.height);
        Drawing(document).PaintOn(expected);
        const Bitmap actual = Assemble(layout, root / layout.name);
        float worst = 0;
        // A displacement of scale 8 moves a pixel by at most 4 either way, so a margin of 8 clears
        // the torn edge.
        ForEachPixel(expected.Bounds().Grown(-8), [&](int x, int y) {
            const Colour error = actual.At(x, y) + expected.At(x, y) * -1;
            worst = std::max({worst, std::abs(error.r), std::abs(error.g), std::abs(error.b)});
        });
        // Channels run from 0 to 1, so the worst pixel may be off by about 25 of 255 levels.
        EXPECT_LT(worst, .1f);
    }
};

TEST_F(CutterTest, PiecesLookLikeTheDrawingWithAndWithoutTheItem) {
    // The trip through XML makes the test cover what the layout file keeps, not just what the
    // cutter holds in memory.
    LocationLayout layout = LayoutFromXml(LayoutToXml(CutLocation("Room", RoomWith(Ball), root)));
    ExpectLooksLike(layout, RoomWith(Ball));

    GroupLayout& ball = layout.groups.at(0);
    EXPECT_EQ(ball.data.at("visit"), "2");
    // The post hides x 150 to 166 of a circle of radius 40 centred on 150: about 1246 of 5027
    // square units, or .25. The haze and the multiplied shadow also cross the ball, but must not
    // count as cover.
    EXPECT_NEAR(ball.covered, .25, .03);
    // The circle alone is 80 wide; with the ellipse the picture would be at least 120.
    EXPECT_NEAR(ball.picture.area.width, 84, 5) << "the shadows belong in the shading";

    EXPECT_GT(ball.night, 10) << "it stands out of the room at night too";

    // Takes the ball away but leaves what stood before it: the shading goes, and the cover takes
    // the place of the item's picture. The cover must be copied before `screen` is reset. What is
    // left has to match a room drawn without a ball.
    ball.shading.reset();
    ball.picture = ball.screen.value();
    ball.screen.reset();
    ExpectLooksLike(layout, RoomWith(""));
}

TEST_F(CutterTest, PanoramaTilesOverlapAndParallaxSceneryBecomesAProp) {
    // A function, since an xml_document cannot be copied and CutLocation uses up the one it gets;
    // the comparison below needs a second.
    const auto panorama = [] {
        return Document("2560 64", R"(<g id="room"><rect width="2560" height="64" fill="#789"/>
            <g id="near" class="parallax" data-parallax=".15"><rect x="900" width="60" height="64" fill="#987"/></g></g>)");
    };
    const LocationLayout layout = CutLocation("Yard", panorama(), root);
    ASSERT_EQ(layout.tiles.size(), 2u);
    // Strictly greater, so that neighbours share at least one column and leave no gap at the seam.
    EXPECT_GT(layout.tiles[0].area.Right(), layout.tiles[1].area.x);
    EXPECT_EQ(layout.groups.at(0).layer, "near");
    EXPECT_FLOAT_EQ(layout.groups.at(0).parallax, .15f);
    ExpectLooksLike(layout, panorama());
}

// At night only brightness tells a thing from its ground: a red ball that shows plainly on a grey as bright as itself
// by day is lost at night, and so is any ball in deep shadow. In the dark the eye needs a larger step, so a grey ball a
// little lighter than a dark wall is lost too, though a smaller step shows on a light one.
TEST_F(CutterTest, MeasuresHowAnItemStandsOutAtNight) {
    // Gives the ball's night contrast and its night faults. `darkness` is the opacity of a black
    // rectangle over the ball and the wall round it, and `marks` are further attributes of the
    // ball's group.
    const auto night = [&](const char* ground, const char* ball, float darkness = 0, const char* marks = "") {
        const LocationLayout layout =
            CutLocation("Room",
                        Document("320 200", fmt::format(R"(<g id="room"><rect width="320" height="200" fill="{}"/>
            <g id="ball" class="item" {}><circle cx="150" cy="100" r="40" fill="{}"/></g>
            <rect x="60" y="20" width="200" height="160" opacity="{}"/></g><g id="light"/>)",
                                                        ground, marks, ball, darkness)),
                        root);
        std::vector<std::string> lost;
        // Other faults of this tiny room do not matter here, so they are passed over.
        for (const std::string& fault : UnfairHiding(layout))
            if (fault.starts_with("ball is lost in the night")) lost.push_back(fault);
        return std::pair{layout.groups.at(0).night, lost};
    };
    // `seen` means that no night fault is expected. By the common weights .299, .587 and .114,
    // #c33 has a brightness of 97, just that of #616161. The .85 shadow leaves 15% of both
    // colours, so the light ground falls from 238 to 36. The greys show the larger step needed in
    // the dark: 176 to 200 is enough, 60 to 90 is not.
    struct Case {
        const char *ground, *ball;
        float darkness;
        bool seen;
    } const cases[] = {
        {"#616161", "#c33", 0, false},   {"#eee", "#c33", 0, true},        {"#eee", "#c33", .85f, false},
        {"#b0b0b0", "#c8c8c8", 0, true}, {"#3c3c3c", "#5a5a5a", 0, false},
    };
    for (const Case& sample : cases) {
        const auto [contrast, faults] = night(sample.ground, sample.ball, sample.darkness);
        EXPECT_EQ(faults.empty(), sample.seen) << sample.ball << " on " << sample.ground << " scores " << contrast;
    }
    // The same colours as the first case, which is lost without the mark, so the mark alone
    // silences the fault.
    EXPECT_THAT(night("#616161", "#c33", 0, R"(data-no-night="true")").second, testing::IsEmpty())
        << "the night mode never asks for it";
}

// A layer 0.2 faster than the room comes about 500 units past the room at either side of a wide screen.
TEST_F(CutterTest, NothingOfAParallaxLayerMayComeInFrontOfAnItem) {
    // The gaps decide. The bough starts at 2400, 300 past the vane's edge at 2100, and is within
    // reach. The part of the leaf in the vane's rows starts at 2800, 700 away. The urn ends at
    // 3400, 550 short of the cat at 3950. Across the seam the hare's left edge lies at 100 + 5120
    // = 5220, 210 past the reed's end at 5010. The reed is just 10 from the nest, but both belong
    // to one layer and keep that distance.
    const LocationLayout layout = CutLocation("Yard", Document("5120 1440", R"(<g id="room">
        <rect width="5120" height="1440" fill="#789"/>
        <g id="vane" class="item"><circle cx="2050" cy="250" r="50" fill="#333"/></g>
        <g id="cat" class="item"><circle cx="4000" cy="1000" r="50" fill="#333"/></g>
        <g id="hare" class="item"><circle cx="150" cy="700" r="50" fill="#333"/></g>
        <g id="near" class="parallax" data-parallax="0.2">
          <g id="bough" class="prop"><rect x="2400" y="220" width="100" height="60" fill="#363"/></g>
          <g id="leaf" class="prop"><path d="M2400,150h100v20h-100ZM2800,150h20v120h-20Z" fill="#363"/></g>
          <g id="urn" class="prop"><rect x="3300" y="950" width="100" height="100" fill="#cba"/></g>
          <g id="nest" class="item"><rect x="4880" y="780" width="60" height="60" fill="#642"/></g>
          <g id="reed" class="prop"><rect x="4950" y="650" width="60" height="200" fill="#363"/></g>
        </g></g><g id="light"/>)"),
                                              root);
    using testing::StartsWith;
    // The leaf's rectangle reaches the vane's rows, but its pixels there lie too far off. The urn stops short of the
    // cat; the hare is reached across the seam; the reed stays beside the nest, which moves with it.
    EXPECT_THAT(CoversOnTheMove(layout, root / "Yard"),
                testing::ElementsAre(StartsWith("bough of the layer near can come in front of vane"),
                                     StartsWith("reed of the layer near can come in front of hare")));
}

// The nut lies among nuts, the berry stands out from the leaves that it is said to lie among.
TEST_F(CutterTest, MeasuresHowLikeAnItemIsToWhatLiesRoundIt) {
    // The last rectangle has the colour of the leaves and hides the berry from y 90 down, about
    // 71% of it. Were the cover measured as part of the berry, the berry would pass for a leaf.
    const LocationLayout layout = CutLocation("Room", Document("320 200", R"(<g id="room">
        <rect width="160" height="200" fill="#864"/><rect x="160" width="160" height="200" fill="#363"/>
        <g id="nut" class="item" data-among="nuts"><circle cx="80" cy="100" r="30" fill="#875"/></g>
        <g id="berry" class="item" data-among="leaves"><circle cx="240" cy="100" r="30" fill="#d34"/></g>
        <g id="cup" class="item"><circle cx="240" cy="30" r="20" fill="#fff"/></g>
        <rect x="200" y="90" width="80" height="60" fill="#363"/></g><g id="light"/>)"),
                                              root);
    // A small `colour` means that the item resembles its surroundings, a large one that it
    // differs.
    const auto likeness = MeasureLikeness(layout, Assemble(layout, root / "Room"), root / "Room");
    EXPECT_LT(likeness.at("nut").colour, 10);
    EXPECT_GT(likeness.at("berry").colour, 30) << "what covers it is not part of it";
    EXPECT_THAT(UnlikeSurroundings(layout, likeness),
                testing::ElementsAre(testing::StartsWith("berry is to hide among leaves")));
    // Two of the three items name what they lie among, which gives 67%; the berry counts although
    // it is reported as unlike the leaves. It is also the one covered item, hence 33%.
    EXPECT_THAT(HidingSummary(layout, likeness),
                testing::StartsWith("3 items, 67% hidden like with like, 33% at least 15% covered: nut among nuts ("));
}

TEST_F(CutterTest, RefusesTwoGroupsWithOneId) {
    EXPECT_THROW(CutLocation("Room", RoomWith(std::string(Ball) + Ball), root), std::runtime_error);
}

TEST(FairHidingTest, NamesEachUnfairItem) {
    // `area` is x, y, width and height, and `covered` the hidden share from 0 to 1.
    const auto item = [](const char* id, Rect area, float covered) {
        return GroupLayout{.id = id, .kind = "item", .object = "cat", .picture = {"", area}, .covered = covered};
    };
    // Each item but the first breaks one rule. The fair one is just 20 wide, so a single short
    // side is no fault where nothing changes, and .3 covered is still allowed while .7 is not. The
    // low one ends at 1390 of 1440.
    LocationLayout layout{.width = 2560,
                          .height = 1440,
                          .groups = {item("fair", {500, 500, 20, 90}, .3f), item("tiny", {500, 500, 40, 40}, 0),
                                     item("low", {500, 1300, 90, 90}, 0), item("buried", {500, 500, 90, 90}, .7f),
                                     item("dim", {500, 500, 90, 90}, 0)}};
    // The helper has no parameter for `night`, so the last item, "dim", gets its poor contrast
    // here.
    layout.groups.back().night = 3;
    using testing::StartsWith;
    EXPECT_THAT(UnfairHiding(layout),
                testing::ElementsAre(StartsWith("tiny"), StartsWith("low"), StartsWith("buried"), StartsWith("dim")));
}

// A panorama is shown at the height of the play area, smaller than a flat picture, so its items must be larger.
TEST(FairHidingTest, AsksMoreOfAPanoramasItems) {
    // The picture includes a margin of 2 on each side, so sizes 64 and 52 stand for items of 60
    // and 48.
    const auto item = [](const char* id, int size) {
        return GroupLayout{.id = id, .kind = "item", .object = "cat", .picture = {"", {2000, 500, size, size}}};
    };
    LocationLayout layout{.width = 2560, .height = 1440, .groups = {item("fair", 64), item("small", 52)}};
    EXPECT_THAT(UnfairHiding(layout), testing::IsEmpty());
    // The width alone turns the same layout into a panorama: 48 passed before and now fails, while
    // 60 still passes.
    layout.width = 5120;
    EXPECT_THAT(UnfairHiding(layout), testing::ElementsAre(testing::StartsWith("small is only 48 x 48")));
}

// A half of the differences mode shows a picture 1440 high at 0.425 of its size on a screen of 1280 x 720.
TEST(FairHidingTest, RefusesAChangeThatAHalfShowsTooSmallOrTooFaint) {
    // `box` and `changedBox` are the bare extents of the item and its changed look; the pictures
    // get the margin of 2 that a cut piece has. The text of `change` comes back in the messages.
    const auto item = [](const char* id, Rect box, Rect changedBox, int seen) {
        GroupLayout group{.id = id, .kind = "item", .object = "cat", .picture = {"", box.Grown(2)}};
        group.data["change"] = "size 0.7";
        group.changed = Piece{"", changedBox.Grown(2)};
        group.changedExtent = box;
        group.changedSeen = seen;
        group.box = box;
        group.changedBox = changedBox;
        return group;
    };
    // At 0.425, 80 becomes 34, 60 becomes 25 and 50 becomes 21. The thin one is 51 x 13: its area
    // equals that of the fair item's 60 x 60 look, so it fails for its shape, not its area.
    const Rect large{500, 500, 80, 80}, small{500, 500, 50, 50}, thin{500, 500, 120, 30};
    const LocationLayout layout{.width = 2560,
                                .height = 1440,
                                .groups = {item("fair", large, {510, 520, 60, 60}, 200),
                                           item("small", small, small, 200),
                                           item("shrunk", large, {510, 530, 44, 44}, 200),
                                           item("thin", thin, thin, 200), item("faint", large, large, 60)}};
    using testing::StartsWith;
    // The item and its changed look are judged apart. "small" and "thin" fail as both and are
    // named twice; "shrunk" is large enough itself, and only its look, 44 or 19 on the screen,
    // fails.
    EXPECT_THAT(UnfairHiding(layout),
                testing::ElementsAre(StartsWith("small is too small to change (size 0.7): 21 x 21"),
                                     StartsWith("small is too small"), StartsWith("shrunk is too small to change"),
                                     StartsWith("thin is too small"), StartsWith("thin is too small"),
                                     StartsWith("faint's change (size 0.7) shows in only 60")));
}

// The build's warnings are easily lost among the rest of its output. The locations as built must pass every check.
TEST(FairHidingTest, EveryLocationAsBuiltHidesFairly) {
    // The list comes from the drawings, not from the built folders, so a location that was not
    // built fails the test instead of going unnoticed.
    const std::vector<fs::path> sources = FilesBelow(FENNOW_SOURCE_DIR "/art/locations", ".svg");
    // With no drawings the loop would check nothing and the test would pass.
    ASSERT_FALSE(sources.empty());
    for (const fs::path& source : sources) {
        const std::string name = source.stem().string();
        const fs::path built = fs::path(FENNOW_BUILD_DIR) / "resources/Images" / name / "layout.xml";
        // Stops the whole test at the first missing layout, whereas the expectations below go on,
        // so one run names the faults of every location it reaches.
        ASSERT_TRUE(fs::exists(built)) << built << " is missing: build the resources first";
        const LocationLayout layout = LayoutFromXml(ReadFile(built));
        EXPECT_THAT(UnfairHiding(layout), testing::IsEmpty()) << name;
        EXPECT_THAT(CoversOnTheMove(layout, built.parent_path()), testing::IsEmpty()) << name;
        // The pieces lie beside layout.xml, so its folder serves both to assemble the picture and
        // to measure the items.
        const auto likeness = MeasureLikeness(layout, Assemble(layout, built.parent_path()), built.parent_path());
        EXPECT_THAT(UnlikeSurroundings(layout, likeness), testing::IsEmpty()) << name;
    }
}

} // namespace
} // namespace art
