/*
 * Writes small SVG drawings into a temporary folder, runs the picture step over them and checks
 * single pixels of the images that come out. Run makes a new Build on each call but keeps the same
 * source, output and cache folders. A test can therefore change or remove a source, run again and
 * see whether the output follows.
 */
#include "tools/art/steps/Pictures.h"
#include "tests/tools/art/Workspace.h"
#include "tools/art/image/ImageFile.h"

#include <gmock/gmock.h>

namespace art {
namespace {

class PicturesTest : public Workspace {
protected:
    bool Run() const {
        Build build({.source = root, .output = root / "out", .cache = root / "cache"});
        AddPictures(build);
        const bool succeeded = build.jobs.Run(2);
        // Cleaning comes after the jobs, and also when one failed; their result is kept aside and
        // returned unchanged.
        build.output.RemoveStale();
        return succeeded;
    }

    void WriteSwatch(const std::string& name, std::string_view colour) const {
        // The svg delimiter is needed because url(#paint)" holds the two characters that would end
        // a plain raw string.
        WriteSvg("art/objects/" + name + ".svg", "",
                 fmt::format(R"svg(<linearGradient id="paint"><stop stop-color="{}"/></linearGradient>
                                   <rect id="swatch" width="4" height="4" fill="url(#paint)"/>)svg",
                             colour));
    }
};

// Both swatches use the ids paint and swatch, so a red left and a blue right half appear only if
// each file's ids stay its own.
TEST_F(PicturesTest, FollowsUsedFilesAtAnyDepthAndKeepsTheirIdsApart) {
    WriteSwatch("left", "#f00");
    WriteSwatch("right", "#00f");
    WriteSvg("art/objects/pair.svg", "",
             R"(<g id="pair"><use href="left.svg#swatch"/><use x="4" href="right.svg#swatch"/></g>)");
    const fs::path flag = WriteSvg("art/pictures/UI/flag.svg", R"(width="8" height="4" data-border="1 2 3 1")",
                                   R"(<use href="../../objects/pair.svg#pair"/>)");
    const fs::path made = root / "out/Images/UI/flag.png";
    ASSERT_TRUE(Run());
    EXPECT_FLOAT_EQ(LoadImage(made).At(1, 1).r, 1);
    EXPECT_FLOAT_EQ(LoadImage(made).At(6, 1).b, 1);
    EXPECT_EQ(ReadFile(root / "out/Images/UI/flag.border"), "1 2 3 1\n");

    // flag.svg reaches this file only through pair.svg, so the second run must notice a change two
    // files down.
    WriteSwatch("right", "#0f0");
    ASSERT_TRUE(Run());
    EXPECT_FLOAT_EQ(LoadImage(made).At(6, 1).g, 1);

    fs::remove(flag);
    ASSERT_TRUE(Run());
    EXPECT_FALSE(fs::exists(root / "out/Images"));
}

TEST_F(PicturesTest, ShowsACropOfALocationBehindItsOwnContent) {
    WriteSvg("art/locations/Hall.svg", R"(viewBox="0 0 64 32")",
             R"(<g id="room"><rect x="32" width="32" height="32" fill="#0f0"/></g>)");
    // The crop spans x 40 to 56 and y 8 to 24, wholly inside the green that starts at x 32, and is
    // halved to fit 8 x 8.
    WriteSvg("art/pictures/card.svg", R"(width="8" height="8" data-location="Hall" data-crop="40 8 16 16")",
             R"(<rect width="2" height="2" fill="#f00"/>)");
    ASSERT_TRUE(Run());
    const Bitmap card = LoadImage(root / "out/Images/card.png");
    EXPECT_FLOAT_EQ(card.At(0, 0).r, 1);
    EXPECT_NEAR(card.At(1, 6).g, 1, .02);
}

TEST_F(PicturesTest, ABrokenSourceFailsByName) {
    WriteSwatch("left", "#f00");
    // An unclosed group, a missing file, and a missing id in a file that exists.
    for (const char* content : {"<g>", R"(<use href="gone.svg#a"/>)", R"(<use href="../objects/left.svg#gone"/>)"}) {
        WriteSvg("art/pictures/broken.svg", R"(width="8" height="4")", content);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Run()) << content;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("broken.svg: error"));
    }
}

} // namespace
} // namespace art
