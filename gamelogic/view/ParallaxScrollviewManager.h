#pragma once

#include "gamelogic/view/PanoramaLayer.h"

namespace fennow {

/// A layer of a panorama that follows the main one at another speed, and so seems nearer or farther.
class ParallaxScrollviewManager final : public PanoramaLayer {
public:
    static void Describe(Schema<ParallaxScrollviewManager>& schema);

    /// Makes the main layer follow this one.
    void MoveMainScrollPanel();

    /// The layer does not follow the main one.
    bool pauseScrolling = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void ResetObjectsPosition();

    float parallaxValue = 0;
    Ref<Object> mainScrollPanel;
};

} // namespace fennow
