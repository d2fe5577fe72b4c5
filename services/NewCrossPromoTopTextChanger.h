#pragma once

#include "core/Prelude.h"

namespace fennow {

class CoverFlowScroll;
class SetupGalleryManager;

/// Keeps the Text beside it at the title of the game in the middle of the gallery's carousel.
class NewCrossPromoTopTextChanger final : public Component {
private:
    void OnStart() override;
    void OnEnable() override { currentGameIndex = -1; }
    void OnFrame() override;

    Ref<CoverFlowScroll> currentScrollScript;
    Ref<SetupGalleryManager> setupGalleryManager;
    int currentGameIndex = -1;
};

} // namespace fennow
