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

class ChangesTest : public Workspace {
protected:
    /// A room with the flag and a symmetric ball, each changed as given.
    LocationLayout Cut(const std::string& flagChange, const std::string& ballChange) {
        WriteFile(root / "objects/flag.svg", Flag);
        const fs::path room = WriteSvg("locations/Room.svg", R"(viewBox="0 0 640 400")", R"svg(
            <g id="room"><rect width="640" height="400" fill="#9a8"/>
              <g id="flag-1" class="item"><use href="../objects/flag.svg#flag" transform="translate(200 200)"/></g>
              <g id="ball" class="item"><circle cx="480" cy="200" r="50" fill="#36c"/></g>
              <rect x="150" y="260" width="140" height="40" fill="#543"/></g>)svg");
        pugi::xml_document document = SvgLibrary().Load(room);
        MarkChanges(document, "flag-1 " + flagChange + "\nball " + ballChange + " # round, whatever it does\n",
                    "Room.changes");
        return CutLocation("Room", std::move(document), root);
    }

    /// The pixels of the changed look that differ plainly from the item as it was, over the room.
    int DifferingPixels(const GroupLayout& item) const {
        const Bitmap look = LoadImage(root / "Room" / item.changed->file);
        const Bitmap plain = LoadImage(root / "Room" / item.picture.file);
        const Rect area = Rect::Around(item.changed->area, item.picture.area);
        const auto at = [&](const Bitmap& bitmap, const Rect& place, int x, int y) {
            return place.Contains(x, y) ? bitmap.At(x - place.x, y - place.y) : Colour{};
        };
        const Colour room{0x99 / 255.f, 0xaa / 255.f, 0x88 / 255.f, 1};
        return MeasureChange([&](int x, int y) { return at(plain, item.picture.area, x, y).Over(room); },
                             [&](int x, int y) { return at(look, item.changed->area, x, y).Over(room); }, area)
            .pixels;
    }
};

TEST_F(ChangesTest, EachChangeShowsPlainlyAndStaysInItsPlace) {
    for (const char* change : {"colour 180", "flip", "size 0.6", "without 2"}) {
        SCOPED_TRACE(change);
        const LocationLayout layout = Cut(change, "size 0.7");
        const GroupLayout& flag = layout.groups.at(0);
        ASSERT_TRUE(flag.changed);
        EXPECT_EQ(flag.data.at("change"), change);
        EXPECT_GE(flag.changedPixels, 800);
        EXPECT_NEAR(DifferingPixels(flag), flag.changedPixels, flag.changedPixels / 10);
        // Its cover is drawn into it, so the half that shows it needs neither the item's cover nor its shadow.
        ASSERT_TRUE(flag.screen);
        EXPECT_EQ(flag.changed->area.Within(flag.screen->area), flag.screen->area.Within(flag.changed->area));
        EXPECT_EQ(flag.changedExtent.Within(flag.picture.area.Grown(24)), flag.changedExtent);
        EXPECT_THAT(UnfairHiding(layout), testing::Not(testing::Contains(testing::HasSubstr("change"))));
    }
}

TEST_F(ChangesTest, AChangeThatHardlyShowsIsReported) {
    const LocationLayout layout = Cut("colour 180", "flip");
    EXPECT_LT(layout.groups.at(1).changedPixels, 100);
    EXPECT_THAT(UnfairHiding(layout), testing::Contains(testing::StartsWith("ball's change (flip) shows in only")));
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
