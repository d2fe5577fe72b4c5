/*
 * Reads a picture's dimensions from its header with libpng or libjpeg, chosen by the PNG
 * signature. Each reader sets a jump point, lets the library parse from memory, and cleans up on a
 * single path that success and failure share. Dimensions start at zero and are filled in only
 * after the header has been read, so zero afterwards means failure.
 */
#include "engine/assets/PictureSize.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h needs it first
#include <jpeglib.h>
#include <png.h>

namespace engine {
namespace {

// Both libraries report a failure by jumping out of the call, so nothing in these functions may need destroying.

struct PngSource {
    const png_byte* at;
    std::size_t left;
};

// libpng asks for exact amounts, so a short source must fail here rather than deliver less.
void ReadPng(png_structp png, png_bytep into, png_size_t count) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (count > source->left) png_error(png, "the file ends inside its header");
    std::copy_n(source->at, count, into);
    source->at += count;
    source->left -= count;
}

// An error handler must not return to libpng, so this jumps back to the `setjmp` in `PngSize`. The
// message is dropped.
void FailPng(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void IgnorePng(png_structp, png_const_charp) {}

std::optional<Vec2> PngSize(std::string_view bytes) {
    PngSource source{reinterpret_cast<const png_byte*>(bytes.data()), bytes.size()};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, FailPng, IgnorePng);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return std::nullopt;
    }
    // Locals changed after `setjmp` have no reliable value after a jump unless they are volatile.
    volatile png_uint_32 width = 0;
    volatile png_uint_32 height = 0;
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &source, ReadPng);
        png_read_info(png, info);
        width = png_get_image_width(png, info);
        height = png_get_image_height(png, info);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (width == 0 || height == 0) return std::nullopt;
    return Vec2{static_cast<float>(width), static_cast<float>(height)};
}

struct JpegErrors {
    // Must stay the first member: `FailJpeg` casts the library's pointer to it back to the whole
    // struct.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void FailJpeg(j_common_ptr jpeg) {
    std::longjmp(reinterpret_cast<JpegErrors*>(jpeg->err)->jump, 1);
}

void IgnoreJpeg(j_common_ptr) {}

std::optional<Vec2> JpegSize(std::string_view bytes) {
    // Zeroed so that destroying it is harmless even if creating it fails before anything is
    // allocated.
    jpeg_decompress_struct jpeg{};
    JpegErrors errors{};
    // The error manager has to be in place before the decompressor is created, since creation can
    // already report a failure.
    jpeg.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = FailJpeg;
    errors.manager.output_message = IgnoreJpeg;
    volatile JDIMENSION width = 0;
    volatile JDIMENSION height = 0;
    if (setjmp(errors.jump) == 0) {
        jpeg_create_decompress(&jpeg);
        jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        if (jpeg_read_header(&jpeg, TRUE) == JPEG_HEADER_OK) {
            width = jpeg.image_width;
            height = jpeg.image_height;
        }
    }
    jpeg_destroy_decompress(&jpeg);
    if (width == 0 || height == 0) return std::nullopt;
    return Vec2{static_cast<float>(width), static_cast<float>(height)};
}

} // namespace

std::optional<Vec2> PictureSize(std::string_view bytes) {
    constexpr std::size_t signature = 8;
    const bool png =
        bytes.size() >= signature && png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, signature) == 0;
    return png ? PngSize(bytes) : JpegSize(bytes);
}

} // namespace engine
