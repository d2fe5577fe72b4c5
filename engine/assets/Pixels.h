#pragma once

#include "engine/scene/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A picture in memory. Positions count from the bottom left; opacity is not multiplied in.
class Pixels final {
public:
    struct Rgba {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        std::uint8_t a = 0;
    };

    /// No side of a picture may be longer.
    static constexpr int longestSide = 16384;

    Pixels() = default;
    /// Fully transparent.
    Pixels(int pixelWidth, int pixelHeight);

    /// From the bytes of a PNG or JPEG file; nothing when they are no picture. Any thread may call this.
    static std::optional<Pixels> Decode(std::string_view bytes);
    /// Throws, naming the file, when it cannot be written.
    void SavePng(const std::string& path) const;

    int Width() const { return width; }
    int Height() const { return height; }
    /// These throw outside the picture.
    Color At(int x, int y) const;
    void Set(int x, int y, const Color& color);
    /// The part of the region that lies inside the picture.
    Pixels Cropped(const Bounds& region) const;
    bool IsOpaque() const;

    /// Row by row from the top, as files and graphics cards have it.
    std::vector<Rgba>& Rows() { return rows; }
    const std::vector<Rgba>& Rows() const { return rows; }

private:
    std::size_t IndexOf(int x, int y) const;

    int width = 0;
    int height = 0;
    std::vector<Rgba> rows;
};

} // namespace engine
