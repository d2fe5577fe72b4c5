/*
 * Checks that a texture made from file bytes learns its size from the header and decodes the
 * picture on the first read. SmallPng supplies known pixels, and a JPEG from the build's resources
 * serves as the opaque case. Both are then cut short to see which damage shows at once and which
 * only on reading.
 */
#include "engine/assets/Texture.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

/// A picture of three by two with one half-transparent pixel, as a PNG file.
std::string SmallPng() {
    Pixels pixels(3, 2);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y) pixels.Set(x, y, {1, 0, 0, 1});
    pixels.Set(2, 1, {0, 0, 1, 0.5f});
    const TemporaryFolder folder;
    pixels.SavePng(folder / "small.png");
    return folder.Read("small.png").value();
}

TEST(Texture, AFileIsMeasuredByItsHeaderAndDecodedWhenFirstRead) {
    const std::string png = SmallPng();
    const TexturePtr small = Texture::FromFile("small", png);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->Size(), (Vec2{3, 2}));
    EXPECT_FALSE(small->IsOpaque());
    EXPECT_EQ(small->Read().At(2, 1).b, 1);

    const std::string jpeg = ReadDiskFile(FENNOW_BUILD_DIR "/resources/Images/Workshop/background.jpg").value();
    const TexturePtr background = Texture::FromFile("background", jpeg);
    ASSERT_TRUE(background);
    EXPECT_EQ(background->Size(), (Vec2{2560, 1440}));
    EXPECT_TRUE(background->IsOpaque());
    // Handed over, the pixels are decoded afresh when next asked for.
    EXPECT_EQ(background->TakePixels().value().Width(), 2560);
    EXPECT_EQ(background->Read().Width(), 2560);
    // Pixels that came from no file could not be decoded again, so they are not handed over.
    EXPECT_FALSE(Texture("made", Pixels(1, 1)).TakePixels());
}

TEST(Texture, ABrokenHeaderIsFoundAtOnceAndABrokenPictureWhenRead) {
    const std::string png = SmallPng();
    const std::string jpeg = ReadDiskFile(FENNOW_BUILD_DIR "/resources/Images/Workshop/background.jpg").value();
    // Twenty bytes of a PNG are 8 of signature, 4 of length, 4 of chunk type and 4 of width, so
    // the height is missing.
    for (const std::string& bytes : {std::string("not a picture"), png.substr(0, 20), jpeg.substr(0, 100), {}})
        EXPECT_FALSE(Texture::FromFile("broken", bytes)) << bytes.size() << " bytes";

    // The header is whole, the picture is not.
    const TexturePtr cut = Texture::FromFile("cut", png.substr(0, png.find("IDAT") + 8));
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->Size(), (Vec2{3, 2}));
    EXPECT_THROW(cut->Read(), std::runtime_error);
    // Asking about opacity after the failed read still gives an answer and does not throw.
    EXPECT_FALSE(cut->IsOpaque());
}

} // namespace
} // namespace engine
