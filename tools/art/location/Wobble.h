#pragma once

#include "tools/art/location/Canvas.h"
#include "tools/art/svg/Excerpts.h"

#include <optional>

namespace art {

/// A displacement filter on the whole room. Its map is rendered once and moves background and cut-outs alike.
class Wobble final {
public:
    /// Without a filter nothing moves. Any other kind of filter is an error.
    Wobble(pugi::xml_node filter, const Excerpts& excerpts, const Canvas& canvas);

    Bitmap Apply(Bitmap room) const;
    Patch Apply(Patch patch) const;

private:
    template <typename Read>
    Colour Sample(int x, int y, Read read) const;

    Canvas canvas;
    std::optional<Bitmap> map;
    float scale = 0;
    float Colour::*across = nullptr;
    float Colour::*down = nullptr;
};

} // namespace art
