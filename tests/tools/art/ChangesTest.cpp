#include "tools/art/location/Changes.h"
#include "tests/tools/art/Workspace.h"
#include "tools/art/image/ImageFile.h"
#include "tools/art/location/Cutter.h"
#include "tools/art/location/FairHiding.h"
#include "tools/art/svg/SvgLibrary.h"

#include <gmock/gmock.h>

namespace art {
namespace {

/// A flag on a pole: red, lopsided, with a white stripe as its second part, and a post in front of its foot.
constexpr const char* Flag = R"svg(
  <svg xmlns="http://www.w3.org/2000/svg" viewBox="-110 -110 220 220">
    <g id="flag"><rect x="-60" y="-90" width="12" height="180" fill="#642"/>
      <rect x="-60" y="-20" width="120" height="16" fill="#fff"/>
      <path d="M-48-90H80L40-50 80-10H-48Z" fill="#c22"/></g>
  </svg>)svg";

/// A pail seen from the side: the same either way round but for its light, brighter on the left with a highlight there.
constexpr const char* Pail = R"svg(
  <svg xmlns="http://www.w3.org/2000/svg" viewBox="-70 -70 140 140">
    <defs><linearGradient id="tin"><stop offset="0" stop-color="#ddd"/><stop offset="1" stop-color="#666"/></linearGradient></defs>
    <g id="pail"><path d="M-55-60H55L45 60H-45Z" fill="url(#tin)"/><rect x="-35" y="-55" width="9" height="110" fill="#fff"/></g>
  </svg>)svg";

class ChangesTest : public Workspace {
protected:
    /// A room with the flag, a symmetric ball and the pail, each changed as given.
    LocationLayout Cut(const std::string& flagChange, const std::string& ballChange,
                       const std::string& pailChange = "size 0.7") {
        WriteFile(root / "objects/flag.svg", Flag);
        WriteFile(root / "objects/pail.svg", Pail);
        const fs::path room = WriteSvg("locations/Room.svg", R"(viewBox="0 0 640 400")", R"svg(
            <g id="room"><rect width="640" height="400" fill="#9a8"/>
              <g id="flag-1" class="item"><use href="../objects/flag.svg#flag" transform="translate(200 200)"/></g>
              <g id="ball" class="item"><circle cx="480" cy="120" r="50" fill="#36c"/></g>
              <g id="pail" class="item"><use href="../objects/pail.svg#pail" transform="translate(480 300)"/></g>
              <rect x="150" y="260" width="140" height="40" fill="#543"/></g>)svg");
        pugi::xml_document document = SvgLibrary().Load(room);
        MarkChanges(document,
                    "flag-1 " + flagChange + "\nball " + ballChange + " # round, whatever it does\npail " + pailChange,
                    "Room.changes");
        return CutLocation("Room", std::move(document), root);
    }

    /// How plainly the changed look as saved differs from the item as saved, over the room.
    int SeenInFiles(const LocationLayout& layout, const GroupLayout& item) const {
        const Bitmap look = LoadImage(root / "Room" / item.changed->file);
        const Bitmap plain = LoadImage(root / "Room" / item.picture.file);
        const Rect area = Rect::Around(item.changed->area, item.picture.area);
        const auto at = [&](const Bitmap& bitmap, const Rect& place, int x, int y) {
            return place.Contains(x, y) ? bitmap.At(x - place.x, y - place.y) : Colour{};
        };
        const Colour room{0x99 / 255.f, 0xaa / 255.f, 0x88 / 255.f, 1};
        const Look before{[&](int x, int y) { return at(plain, item.picture.area, x, y).Over(room); },
                          [&](int x, int y) { return at(plain, item.picture.area, x, y).a; }};
        const Look after{[&](int x, int y) { return at(look, item.changed->area, x, y).Over(room); },
                         [&](int x, int y) { return at(look, item.changed->area, x, y).a; }};
        return MeasureChange(before, after, area, PixelsPerUnitInAHalf(layout)).seen;
    }
};

TEST_F(ChangesTest, EachChangeShowsPlainlyAndStaysInItsPlace) {
    for (const char* change : {"colour 180", "flip", "size 0.6", "without 2"}) {
        SCOPED_TRACE(change);
        const LocationLayout layout = Cut(change, "size 0.7");
        const GroupLayout& flag = layout.groups.at(0);
        ASSERT_TRUE(flag.changed);
        EXPECT_EQ(flag.data.at("change"), change);
        EXPECT_GE(flag.changedSeen, 400);
        EXPECT_NEAR(SeenInFiles(layout, flag), flag.changedSeen, flag.changedSeen / 10);
        // Its cover is drawn into it, so the half that shows it needs neither the item's cover nor its shadow.
        ASSERT_TRUE(flag.screen);
        EXPECT_EQ(flag.changed->area.Within(flag.screen->area), flag.screen->area.Within(flag.changed->area));
        EXPECT_EQ(flag.changedExtent.Within(flag.picture.area.Grown(24)), flag.changedExtent);
        EXPECT_THAT(UnfairHiding(layout), testing::Not(testing::Contains(testing::HasSubstr("change"))));
    }
}

// Turned round, a round ball or a pail whose light alone moves looks the same to a player, however many pixels differ.
TEST_F(ChangesTest, AChangeThatHardlyShowsIsReported) {
    const LocationLayout layout = Cut("colour 180", "flip", "flip");
    const GroupLayout& pail = layout.groups.at(2);
    EXPECT_LT(layout.groups.at(1).changedSeen, 20);
    EXPECT_LT(pail.changedSeen, 20);
    EXPECT_THAT(UnfairHiding(layout),
                testing::IsSupersetOf({testing::StartsWith("ball's change (flip) shows in only"),
                                       testing::StartsWith("pail's change (flip) shows in only")}));
    // The same pail, made smaller or another colour, differs plainly.
    EXPECT_GT(Cut("flip", "colour 120", "size 0.7").groups.at(2).changedSeen, 400);
}

TEST_F(ChangesTest, AListThatCannotBeReadNamesItsLine) {
    for (const auto& [list, message] : std::initializer_list<std::pair<const char*, const char*>>{
             {"# first\nlamp flip", "Room.changes:2: there is no item \"lamp\""},
             {"ball spin", "Room.changes:1: ball: the change \"spin\" is none of"},
             {"ball size 1.05", "Room.changes:1: ball: the change \"size 1.05\" must be"},
             {"ball colour", "Room.changes:1: ball: the change \"colour\" needs a number"},
             {"ball without 3-2", "Room.changes:1: ball: the change \"without 3-2\" must name parts"},
             {"ball size 1e20", "Room.changes:1: ball: the change \"size 1e20\" must be"},
             {"ball colour -1e20", "Room.changes:1: ball: the change \"colour -1e20\" must turn"},
             {"ball without 1e12", "Room.changes:1: ball: the change \"without 1e12\" must name parts"},
             {"ball without 1e12-3", "Room.changes:1: ball: the change \"without 1e12-3\" must name parts"}}) {
        pugi::xml_document document;
        document.load_string(R"(<svg><g id="ball" class="item"/></svg>)");
        try {
            MarkChanges(document, list, "Room.changes");
            ADD_FAILURE() << list;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::StartsWith(message));
        }
    }
}

} // namespace
} // namespace art
