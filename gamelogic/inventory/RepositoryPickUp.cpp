// The bar's side of a drag: a press that misses every key still picks up the nearest.
#include "core/VraUtils.h"
#include "engine/Services.h"
#include "gamelogic/inventory/RepositoryCatcher.h"
#include "gamelogic/inventory/TransformKeys.h"

#include <fmt/format.h>

namespace fennow {

namespace {

bool LiesInBar(const TransformKeys& key, const Rectangle& bar) {
    // The key's centre alone decides, so a key that overhangs the edge still counts as long as its
    // centre is within the bar.
    const Vec2 centre = bar.ToLocal(key.Rect().WorldBounds().Center());
    // A key in a scene slot may well be scrolled behind the bar.
    const bool inside =
        key.currentState == TransformKeys::ItemState::inRepository && bar.LocalBounds().Contains(centre);
    VraUtils::VraDebugOut(fmt::format("REPO_CATCHER : item {} the repo name={}  positionInRepo=({}, {})",
                                      inside ? "IN" : "OUT of", key.Name(), centre.x, centre.y));
    return inside;
}

} // namespace

bool RepositoryCatcher::Takes(PointerAction action) const {
    return action == PointerAction::Press || action == PointerAction::Release;
}

void RepositoryCatcher::OnPointer(const PointerEvent& event) {
    // A key in hand, even one merely selected by a tap, keeps a press from picking up another.
    if (event.action == PointerAction::Release)
        DropKey();
    else if (!TransformKeys::Instance)
        PickUpNearestKey(event.position);
}

std::vector<Ref<TransformKeys>> RepositoryCatcher::repoItemsName() const {
    std::vector<Ref<TransformKeys>> keys;
    for (const Ref<Object>& item : repoItems)
        if (item && item->IsActive() && !item->Get<TransformKeys>()->repoID.empty())
            keys.push_back(item->Get<TransformKeys>());
    return keys;
}

void RepositoryCatcher::PickUpNearestKey(Vec2 pointer) {
    const Vec2 local = Rect().ToLocal(pointer);
    const Vec2 fromCorner = local - Rect().LocalBounds().Min();
    VraUtils::VraDebugWarning(fmt::format("REPO_CATCHER : local: x={} y={}", fromCorner.x, fromCorner.y));

    Ref<TransformKeys> nearest;
    float least = 0;
    for (const Ref<TransformKeys>& key : repoItemsName()) {
        if (!LiesInBar(*key, Rect())) continue;
        const float distance = Distance(Rect().ToLocal(key->Rect().WorldBounds().Center()), local);
        // The first key is taken whatever its distance, and a later one has to be strictly nearer.
        // With distances of 80, 50 and 50 the second key wins.
        if (nearest && distance >= least) continue;
        nearest = key;
        least = distance;
    }
    if (!nearest) return VraUtils::VraDebugWarning("REPO_CATCHER : no items to move");

    VraUtils::VraDebugOut(fmt::format("REPO_CATCHER : selected item {} dst={}", nearest->Name(), least));
    // A disabled key ends the attempt; the next nearest is not tried.
    if (!nearest->IsEnabled()) return VraUtils::VraDebugOut("REPO_CATCHER : no enabled actors");
    // The key jumps to the pointer first, because OnBeginDrag lifts it from wherever it is on the
    // screen.
    nearest->Rect().SetWorldPosition(pointer);
    // The press went to the bar and not to the key, so the bar has to remember whom to tell when
    // the drag ends.
    movingObj = nearest;
    nearest->OnBeginDrag();
}

void RepositoryCatcher::DropKey() {
    const Ref<TransformKeys> key = std::exchange(movingObj, nullptr);
    // OnBeginDrag may have declined, for instance on a locked key. OnEndDrag then does nothing, as
    // it ignores a key that is not being dragged.
    if (key && key->IsEnabled()) key->OnEndDrag();
}

} // namespace fennow
