#pragma once

#include "engine/platform/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A sprite or, without one, a plain colour. A sprite that has a border is drawn sliced.
class Image final : public Graphic {
public:
    enum class FillFrom { Left, Right, Bottom, Top };

    static void Describe(Schema<Image>& schema);

    void Draw(const Painter& painter) override;
    /// One unit for each pixel of the sprite, with both anchors at the lower left one.
    void SetNativeSize();
    bool IsSliced() const;

    SpritePtr sprite;
    Material material = Material::Normal;
    /// The colours of the toned material; without them it shows plain grey.
    ToneRampPtr tones;
    /// Fits the sprite into the rectangle instead of stretching it.
    bool keepAspect = false;
    /// Keeps the sprite's shape too, but fills the whole rectangle and overflows it away from the pivot.
    bool cover = false;
    /// The share that is shown, from 0 to 1.
    float fill = 1;
    FillFrom fillFrom = FillFrom::Left;
    /// Units for each pixel of a sliced sprite's border.
    float borderScale = 1;

private:
    Bounds Area() const;
};

constexpr std::array<std::string_view, 4> EnumNames(Image::FillFrom) {
    return {"Left", "Right", "Bottom", "Top"};
}

} // namespace engine
