#pragma once

#include "tools/art/location/Canvas.h"
#include "tools/art/svg/Excerpts.h"

namespace art {

/// What a location's light does to any colour at any place, learnt by shining it on a few plain greys.
class Light final {
public:
    Light(const Excerpts::Elements& layers, const Excerpts& excerpts, const Canvas& canvas);

    Patch Apply(Patch patch) const;

private:
    Canvas canvas;
    std::vector<Bitmap> greys; ///< evenly spaced from black to white, lit
};

} // namespace art
