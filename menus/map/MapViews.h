#pragma once

#include "core/Prelude.h"

namespace fennow {

/// Switches between the menu's three views: the map, and the carousel and the title menu that cover it.
class MapViews final : public Component {
public:
    static void Describe(Schema<MapViews>& schema);

    void ShowMap();
    void ShowCarousel();
    void ShowTitle();

private:
    /// The carousel stays active until now so that the scene hook can turn it to the last location played.
    void OnStart() override;
    void OnAnimate() override;

    void SetCarouselShown(bool shown);

    Ref<Object> carousel;
    Ref<Object> controls;
    /// The button that leads to the carousel, and the one that leads back.
    Ref<Object> carouselButton;
    Ref<Object> mapButton;
    Ref<Object> title;
    /// The controls give way while any of these is shown.
    std::vector<Ref<Object>> covers;
};

} // namespace fennow
