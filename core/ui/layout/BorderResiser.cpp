/*
 * Measures the room between this rectangle and its parent and gives the bars half of it on each
 * side. ActivateBorders leaves the work to a routine, which DeactivateBorders stops before hiding
 * the bars, so that it cannot show them again.
 */
#include "core/ui/layout/BorderResiser.h"

#include "engine/scene/Schema.h"

namespace fennow {
namespace {

void ShowBars(const std::vector<Ref<Object>>& bars, Vec2 size) {
    for (const Ref<Object>& bar : bars) {
        bar->Show();
        bar->Rect().SetRelativeSize(size);
    }
}

} // namespace

void BorderResiser::Describe(Schema<BorderResiser>& schema) {
    schema.Field("topAndBottomBorders", &BorderResiser::topAndBottomBorders);
    schema.Field("leftAndRightBorders", &BorderResiser::leftAndRightBorders);
}

void BorderResiser::ActivateBorders() {
    Start(WaitForNextStart());
}

void BorderResiser::DeactivateBorders() {
    StopRoutines();
    for (const Ref<Object>& bar : topAndBottomBorders) bar->Hide();
    for (const Ref<Object>& bar : leftAndRightBorders) bar->Hide();
}

Routine BorderResiser::WaitForNextStart() {
    co_await NextFrame();
    // A parent of 1920 by 1080 around a screen of 1600 by 1080 leaves {160, 0}, so the side bars
    // become 160 thick.
    const Vec2 room = (Owner()->Parent()->Rect().Size() - Rect().Size()) / 2;
    topOrBottom = room.y > 0;
    size = topOrBottom ? room.y : room.x;
    ShowBars(topAndBottomBorders, {0, room.y});
    if (!topOrBottom) ShowBars(leftAndRightBorders, {room.x, 0});
}

} // namespace fennow
