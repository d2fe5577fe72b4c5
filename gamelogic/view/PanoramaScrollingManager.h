#pragma once

#include "gamelogic/view/PanoramaLayer.h"

namespace fennow {

/// On the picture panel of a level that goes all the way round: its main layer, which the keys scroll too.
class PanoramaScrollingManager final : public PanoramaLayer {
public:
    /// Present only in a panorama.
    static inline Ref<PanoramaScrollingManager> Instance;

    static void Describe(Schema<PanoramaScrollingManager>& schema);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    /// Units a second.
    float horizontalSpeed = 1500;
    float verticalSpeed = 1500;
    Ref<Object> endScreen;
};

} // namespace fennow
