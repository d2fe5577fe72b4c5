#pragma once

#include "core/Prelude.h"
#include "engine/ui/Graphic.h"

namespace fennow {

/// On something that dims the screen: lets taps through to one button beneath it, and shows that button undimmed.
class Spotlight final : public Component, public HitFilter {
public:
    static void Describe(Schema<Spotlight>& schema);

    bool AcceptsHit(Vec2 screenPoint) override;

private:
    void OnLayout() override;

    Ref<Image> button;
    /// A child, which takes the button's place and picture.
    Ref<Image> copy;
};

} // namespace fennow
