#include "tools/art/location/Cutout.h"

#include "tools/art/svg/Markup.h"
#include "tools/art/svg/SvgLibrary.h"

namespace art {

namespace {

/// Scenery with at least this alpha hides what is behind it.
constexpr float Solid = .95f;

/// A veil is at least this broad on all sides; anything narrower is a gap between solid things.
constexpr int VeilReach = 3;

/// Behind a body more opaque than this, too little of the shadow shows to work it out.
constexpr float ShadowReadable = .8f;

/// How far a shadow is continued behind the body, so that filtering opens no gap between the two.
constexpr int ShadowUnderlap = 4;

bool CastsShadow(pugi::xml_node filter) {
    return filter.child("feDropShadow") || filter.child("feOffset");
}

/// A temporary sibling of a group, without its `shadow` children and without the filters that cast shadows.
class Body final {
public:
    Body(pugi::xml_node group, const Excerpts& excerpts) : element(group.parent().insert_copy_after(group, group)) {
        while (const pugi::xml_node shadow = element.find_node([](auto node) { return HasClass(node, "shadow"); }))
            shadow.parent().remove_child(shadow);
        ForEachElement(element, [&](pugi::xml_node part) {
            if (CastsShadow(excerpts.Find(Property(part, "filter")))) OverrideProperty(part, "filter", "none");
        });
    }
    ~Body() { element.parent().remove_child(element); }
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    pugi::xml_node element;
};

} // namespace

Patch RenderBody(pugi::xml_node group, const Excerpts& excerpts, const Rect& area) {
    return excerpts.Render({Body(group, excerpts).element}, area);
}

Cutout Cutout::Of(pugi::xml_node group, const Excerpts& excerpts, const Rect& area) {
    const Patch whole = excerpts.Render({group}, area);
    const Patch body = RenderBody(group, excerpts, area);
    const auto bodyAlpha = [&](int x, int y) { return std::min(body.At(x, y).a, whole.At(x, y).a); };

    // The whole is the body over its shadow. Knowing both alphas gives the shadow's; its hue shows beside the body.
    Patch hue = whole;
    hue.Spread([&](int x, int y) { return body.At(x, y).a == 0 && whole.At(x, y).a > 0; }, area.width + area.height);
    Cutout cutout{Patch(area), Patch(area), Patch(area)};
    ForEachPixel(area, [&](int x, int y) {
        const float alpha = bodyAlpha(x, y), showing = whole.At(x, y).a - alpha;
        const Colour shadow = hue.At(x, y).Opaque() * showing;
        cutout.picture.Set(x, y, (whole.At(x, y) + shadow * -1).Opaque() * alpha);
        if (alpha < ShadowReadable) cutout.shading.Set(x, y, shadow * (1 / (1 - alpha)));
    });
    cutout.shading.Spread([&](int x, int y) { return bodyAlpha(x, y) < ShadowReadable; }, ShadowUnderlap);
    return cutout;
}

void Cutout::Cover(const Bitmap& scenery, const Canvas& canvas) {
    const auto read = [&](int x, int y) { return scenery.At(canvas.Column(x), canvas.Row(y)); };
    ForEachPixel(picture.Area(), [&](int x, int y) {
        const Colour paint = read(x, y);
        if (paint.a == 0) return;
        // The smoothed rim of something solid is solid too, apart from the veil that lies next to it.
        float thinnest = 1, thickest = 0;
        ForEachPixel(Rect{x, y, 1, 1}.Grown(VeilReach), [&](int nearX, int nearY) {
            thinnest = std::min(thinnest, read(nearX, nearY).a);
            if (std::abs(nearX - x) <= 1 && std::abs(nearY - y) <= 1)
                thickest = std::max(thickest, read(nearX, nearY).a);
        });
        const float veilAlpha = paint.a >= Solid ? 0 : thickest >= Solid ? thinnest : paint.a;
        const Colour veil = paint.Opaque() * veilAlpha;
        const Colour solid = paint.Opaque() * ((paint.a - veilAlpha) / (1 - veilAlpha));
        shading.Set(x, y, veil.Atop(shading.At(x, y)));
        picture.Set(x, y, veil.Atop(picture.At(x, y)));
        screen.Set(x, y, solid.Over(veil.Atop(screen.At(x, y))));
    });
}

void Cutout::Blend(const Bitmap& scenery, cairo_operator_t blend, const Canvas& canvas) {
    const Rect area = picture.Area();
    Bitmap paint(area.width, area.height);
    ForEachPixel(area,
                 [&](int x, int y) { paint.Set(x - area.x, y - area.y, scenery.At(canvas.Column(x), canvas.Row(y))); });
    for (Patch* layer : {&shading, &picture, &screen}) {
        Bitmap hues(area.width, area.height);
        ForEachPixel(area, [&](int x, int y) { hues.Set(x - area.x, y - area.y, layer->At(x, y).Opaque()); });
        hues.Paint(paint, blend);
        ForEachPixel(area,
                     [&](int x, int y) { layer->Set(x, y, hues.At(x - area.x, y - area.y) * layer->At(x, y).a); });
    }
}

void Cutout::TrimScreen(int play) {
    Patch near = picture;
    ForEachPixel(near.Area(), [&](int x, int y) { near.Set(x, y, picture.At(x, y).Over(shading.At(x, y))); });
    near.Spread([&](int x, int y) { return near.At(x, y).a > 0; }, play);
    ForEachPixel(near.Area(), [&](int x, int y) {
        if (near.At(x, y).a == 0) screen.Set(x, y, {});
    });
}

float Cutout::CoveredShare() const {
    float all = 0, covered = 0;
    ForEachPixel(picture.Area(), [&](int x, int y) {
        all += picture.At(x, y).a;
        covered += picture.At(x, y).a * screen.At(x, y).a;
    });
    return all > 0 ? covered / all : 0;
}

Bitmap DrawIcon(pugi::xml_node group, const Excerpts& excerpts, const Canvas& canvas, int size) {
    const Body body(group, excerpts);
    pugi::xml_node thing = body.element;
    const pugi::xml_node object =
        thing.find_node([](pugi::xml_node node) { return !SvgLibrary::OriginOf(UsedLink(node)).empty(); });
    if (object) {
        thing = object;
        for (pugi::xml_node part = object; part != body.element.parent(); part = part.parent())
            for (const char* placing : {"transform", "clip-path", "mask", "filter"}) part.remove_attribute(placing);
    }
    const Rect around = excerpts.Locate({thing}, canvas.Reach().Grown(size));
    const Rect ink = excerpts.Render({thing}, around).Extent(0);
    Bitmap icon(size, size);
    excerpts.Paint({thing}, ink.Grown(std::max(ink.width, ink.height) / 40 + 1), icon);
    return icon;
}

} // namespace art
