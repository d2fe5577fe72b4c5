/*
 * Paints the light layers once over five canvas-sized grey sheets, then lights a patch by looking
 * up each channel of a pixel between the two sheets nearest to it in brightness, at the same
 * place.
 */
#include "tools/art/location/Light.h"

namespace art {

namespace {

/// Black, grey and white would do for multiplying and screening, but dodging burns out somewhere in between.
constexpr int GreyCount = 5;

} // namespace

Light::Light(const Excerpts::Elements& layers, const Excerpts& excerpts, const Canvas& canvas) : canvas(canvas) {
    for (int index = 0; index < GreyCount; ++index) {
        const float level = float(index) / (GreyCount - 1);
        greys.emplace_back(canvas.bounds.width, canvas.bounds.height, Colour{level, level, level, 1});
        excerpts.Paint(layers, canvas.bounds, greys.back());
    }
}

Patch Light::Apply(Patch patch) const {
    ForEachPixel(patch.Area(), [&](int x, int y) {
        const Colour unlit = patch.At(x, y);
        if (unlit.a <= 0) return;
        const int column = canvas.Column(x), row = canvas.Row(y);
        Colour lit = unlit.Opaque();
        for (const auto channel : {&Colour::r, &Colour::g, &Colour::b}) {
            const float place = lit.*channel * (GreyCount - 1);
            // The cap keeps darker + 1 within the sheets: a channel of .6 gives place 2.4 and
            // mixes sheets 2 and 3 by .4, while 1 gives place 4, is capped to 3 and takes sheet 4
            // alone.
            const size_t darker = std::min<size_t>(size_t(place), GreyCount - 2);
            lit.*channel =
                Mix(greys[darker].At(column, row), greys[darker + 1].At(column, row), place - float(darker)).*channel;
        }
        patch.Set(x, y, lit * unlit.a);
    });
    return patch;
}

} // namespace art
