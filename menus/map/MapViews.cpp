/*
 * Switches the carousel together with the two buttons that lead to and from it, and hides the
 * controls while something covers the map. ShowTitle goes through ShowMap, so the carousel is
 * closed beneath the title.
 */
#include "menus/map/MapViews.h"

#include "core/ui/AudioManager.h"
#include "engine/scene/Schema.h"

namespace fennow {

void MapViews::Describe(Schema<MapViews>& schema) {
    schema.Field("carousel", &MapViews::carousel);
    schema.Field("carouselButton", &MapViews::carouselButton);
    schema.Field("mapButton", &MapViews::mapButton);
    schema.Field("title", &MapViews::title);
    schema.Field("controls", &MapViews::controls);
    schema.Field("covers", &MapViews::covers);
    schema.Handler("ShowMap", &MapViews::ShowMap);
    schema.Handler("ShowCarousel", &MapViews::ShowCarousel);
    schema.Handler("ShowTitle", &MapViews::ShowTitle);
}

void MapViews::OnStart() {
    SetCarouselShown(false);
}

// Asked anew in each frame, so a cover counts whoever showed it. One is enough to hide the
// controls; with an empty list they stay shown.
void MapViews::OnAnimate() {
    controls->SetShown(std::ranges::none_of(covers, [](const Ref<Object>& cover) { return cover->IsShown(); }));
}

void MapViews::ShowMap() {
    PlayClick();
    SetCarouselShown(false);
}

void MapViews::ShowCarousel() {
    PlayClick();
    SetCarouselShown(true);
}

void MapViews::ShowTitle() {
    ShowMap();
    title->Show();
}

void MapViews::SetCarouselShown(bool shown) {
    carousel->SetShown(shown);
    mapButton->SetShown(shown);
    carouselButton->SetShown(!shown);
}

} // namespace fennow
