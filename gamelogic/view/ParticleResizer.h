#pragma once

#include "core/Prelude.h"

namespace fennow {

/// Scales an item's particle effect to the item, and an effect of the scenery with the level's picture.
class ParticleResizer final : public Component {
public:
    void AdjustZooming();

private:
    void OnCreate() override;
    void OnStart() override;
    float ItemSize() const;

    Ref<Object> backArt;
    bool isItemParticle = false;
};

} // namespace fennow
