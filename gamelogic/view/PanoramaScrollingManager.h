#pragma once

#include "gamelogic/view/PanoramaLayer.h"

namespace fennow {

/// On the picture panel of a level that goes all the way round: its main layer. The panel is the level view's content,
/// so the drag, the keys and the stick reach it through the view, as in every other level.
class PanoramaScrollingManager final : public PanoramaLayer {
public:
    /// Present only in a panorama.
    static inline Ref<PanoramaScrollingManager> Instance;

    static void Describe(Schema<PanoramaScrollingManager>& schema);

private:
    void OnCreate() override;
};

} // namespace fennow
