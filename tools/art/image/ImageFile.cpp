/*
 * Writes pictures as PNG or JPEG and reads image files back into a Bitmap. In memory colours are
 * premultiplied by alpha, but gdk-pixbuf holds them unmultiplied, so SavePng divides alpha out and
 * LoadImage multiplies it in. SaveJpeg hands the packed rows to libjpeg as they are and ignores
 * alpha.
 */
#include "tools/art/image/ImageFile.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdio> // jpeglib.h needs it first
#include <jpeglib.h>

namespace art {

namespace {

/// Far enough for a picture that is drawn at an eighth of its size.
constexpr int BleedReach = 8;

using Pixbuf = std::unique_ptr<GdkPixbuf, decltype(&g_object_unref)>;

guchar Byte(float value) {
    return guchar(std::clamp(value, 0.f, 1.f) * 255 + .5f);
}

} // namespace

void SavePng(const Patch& picture, const fs::path& file) {
    const Rect& area = picture.Area();
    Patch bled = picture;
    // Gives clear pixels near the edge a neighbour's colour, or filtering would mix in black
    // there. Alpha counts as it will be stored: 0.001 rounds to 0 and is clear, 0.002 rounds to 1.
    bled.Spread([&](int x, int y) { return Byte(picture.At(x, y).a) > 0; }, BleedReach);

    std::vector<guchar> bytes;
    ForEachPixel(area, [&](int x, int y) {
        const Colour hue = bled.At(x, y).Opaque();
        // The hue comes from the spread copy but alpha from the original, so the visible outline
        // stays the same.
        bytes.insert(bytes.end(), {Byte(hue.r), Byte(hue.g), Byte(hue.b), Byte(picture.At(x, y).a)});
    });
    // The pixbuf only borrows the bytes, which must live until it is saved.
    const Pixbuf pixbuf(gdk_pixbuf_new_from_data(bytes.data(), GDK_COLORSPACE_RGB, TRUE, 8, area.width, area.height,
                                                 area.width * 4, nullptr, nullptr),
                        g_object_unref);
    fs::create_directories(file.parent_path());
    // The game ships thousands of these pictures; the tightest compression keeps the resources within their budget.
    if (!gdk_pixbuf_save(pixbuf.get(), file.c_str(), "png", nullptr, "compression", "9", nullptr))
        throw std::runtime_error("cannot write " + file.string());
}

void SaveJpeg(const Bitmap& picture, const fs::path& file, int quality) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &bytes, &size);

    jpeg.image_width = JDIMENSION(picture.Width());
    jpeg.image_height = JDIMENSION(picture.Height());
    jpeg.input_components = 4;
    // A pixel 0xAARRGGBB lies in memory as blue, green, red, alpha on a little-endian machine and
    // in reverse on a big-endian one.
    jpeg.in_color_space = G_BYTE_ORDER == G_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    // The defaults depend on the colour space set above and overwrite later settings, so quality
    // and sampling must follow them.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, quality, TRUE);
    jpeg.optimize_coding = TRUE;
    // Colour at full resolution, or the sharper cut-outs would stand out against the background.
    jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;

    jpeg_start_compress(&jpeg, TRUE);
    while (jpeg.next_scanline < jpeg.image_height) {
        const uint32_t* pixels = picture.Pixels() + size_t(jpeg.next_scanline) * jpeg.image_width;
        auto* row = reinterpret_cast<JSAMPLE*>(const_cast<uint32_t*>(pixels));
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // libjpeg allocates this buffer with malloc and may replace it as it grows, so its address and
    // size are final only once compression has finished.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owner(bytes, std::free);
    WriteFile(file, {reinterpret_cast<const char*>(bytes), size});
}

Bitmap LoadImage(const fs::path& file) {
    const Pixbuf pixbuf(gdk_pixbuf_new_from_file(file.c_str(), nullptr), g_object_unref);
    if (!pixbuf) throw std::runtime_error("cannot read " + file.string());
    Bitmap bitmap(gdk_pixbuf_get_width(pixbuf.get()), gdk_pixbuf_get_height(pixbuf.get()));
    const guchar* bytes = gdk_pixbuf_read_pixels(pixbuf.get());
    // Rows can end in padding, so the step between them is asked for and not worked out from the
    // width.
    const ptrdiff_t stride = gdk_pixbuf_get_rowstride(pixbuf.get()), channels = gdk_pixbuf_get_n_channels(pixbuf.get());
    ForEachPixel(bitmap.Bounds(), [&](int x, int y) {
        const guchar* pixel = bytes + y * stride + x * channels;
        const float alpha = channels == 4 ? float(pixel[3]) / 255 : 1;
        // Scales to the range 0 to 1 and premultiplies in one step: red 255 with alpha 51 gives
        // 0.2 for both, since the 255 in the alpha place becomes alpha itself.
        bitmap.Set(x, y, Colour{float(pixel[0]), float(pixel[1]), float(pixel[2]), 255} * (alpha / 255));
    });
    return bitmap;
}

} // namespace art
