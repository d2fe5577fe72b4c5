/*
 * Gives a tap that landed on the background a second chance by clicking the nearest item for the
 * player, provided that it is close enough and its mask is not transparent at that point. The
 * candidates come from the find, pair and difference modes that are present; for differences, the
 * tag of the tapped background picks the side. A tap with no item within reach is counted as a
 * miss by the running mode, unless that mode ignores such counting.
 */
#include "gamelogic/items/BackCatcher.h"

#include "core/VraUtils.h"
#include "core/ui/GUIParameters.h"
#include "engine/Services.h"
#include "engine/ui/Button.h"
#include "gamelogic/items/PickItem.h"
#include "gamelogic/items/Pointer.h"
#include "gamelogic/items/RaycastMask.h"
#include "gamelogic/modes/GameLogicDifference.h"
#include "gamelogic/modes/GameLogicFindPair.h"
#include "gamelogic/view/PanoramaScrollingManager.h"

#include <fmt/format.h>

namespace fennow {
namespace {

using VraUtils::VraDebugOut;

/// How far beside an item a tap still counts, in screen pixels.
float CriticalDistance() {
    constexpr float centimetresToTheInch = 2.54f;
    constexpr float usualDensity = 240;
    constexpr float lowestDensity = 40;
    constexpr float highestDensity = 640;
    const float reported = GUIParameters::Instance->dpi;
    // A density of 0 is taken as not reported. At the usual 240 dots to the inch, half a
    // centimetre comes to about 47 pixels, and the 0.66 used with a panorama to about 62.
    const float density = reported == 0 ? usualDensity : std::clamp(reported, lowestDensity, highestDensity);
    const float centimetres = PanoramaScrollingManager::Instance ? 0.66f : 0.5f;
    return density / centimetresToTheInch * centimetres;
}

ItemList Candidates(const std::string& backgroundTag) {
    ItemList candidates;
    if (GameLogicFind::Instance) Append(candidates, GameLogicFind::Instance->activeItems);
    if (GameLogicFindPair::Instance) Append(candidates, GameLogicFindPair::Instance->activeItems);
    if (const auto differences = GameLogicDifference::Instance) {
        if (backgroundTag == "LeftBackground") Append(candidates, differences->selectedItemsLeft);
        if (backgroundTag == "RightBackground") Append(candidates, differences->selectedItemsRight);
    }
    // An item that a rule has hidden is still listed, but must not be found through the background.
    std::erase_if(candidates, [](const Ref<Object>& item) { return !item || !item->IsActive(); });
    // The lone button is a last resort, used only when the modes offer no item in view.
    if (const Ref<Button> lone = Find<Button>("Button"); candidates.empty() && lone && lone->interactable)
        candidates.push_back(lone->Owner());
    return candidates;
}

Vec2 NearestPoint(const Bounds& bounds, Vec2 point) {
    // A point inside the bounds is returned unchanged, which makes its distance 0. For bounds from
    // 100 to 200 across, a tap at 230 gives 200, so it lies 30 away.
    return {std::clamp(point.x, bounds.x, bounds.Max().x), std::clamp(point.y, bounds.y, bounds.Max().y)};
}

bool CheckPointForRaycastMask(const Ref<Object>& target, Vec2 point) {
    const Ref<RaycastMask> mask = target->Get<RaycastMask>();
    const Bounds bounds = target->Rect().LocalBounds();
    // The tap may lie beside the item, so the mask is asked about the closest point within it,
    // counted from the item's minimum corner. An item without a mask fails the test and is not
    // clicked.
    const Vec2 nearest = NearestPoint(bounds, target->Rect().ToLocal(point));
    return mask && mask->IsRaycastLocationValid(nearest - bounds.Min(), true);
}

void CountMiss() {
    const Ref<GameLogicFind> mode = GameLogicFind::Running();
    if (!mode || mode->ignoreClickCounting) return;
    const char* name = GameLogicFind::Instance       ? "GameLogicFind"
                       : GameLogicFindPair::Instance ? "GameLogicFindPair"
                                                     : "GameLogicDifference";
    // The miss is counted inside this call's argument, so removing the log line would also end the
    // counting. The name serves the log alone.
    VraDebugOut(fmt::format("BC: {} countPress = {}", name, ++mode->countPress));
}

} // namespace

void BackCatcher::OnBackgroundTap() {
    if (!Find("GameController")) return;
    try {
        ProcessForFindScene(PointedAt(), CriticalDistance());
    } catch (const std::exception&) {
        VraUtils::VraDebugError("BC NullRef");
    }
}

void BackCatcher::ProcessForFindScene(Vec2 tap, float criticalDistance) const {
    const ItemList candidates = Candidates(Owner()->Tag());
    if (candidates.empty()) {
        VraDebugOut("BC: no items to check");
        return CountMiss();
    }
    const auto distanceTo = [tap](const Ref<Object>& item) {
        return Distance(tap, NearestPoint(item->Rect().WorldBounds(), tap));
    };
    // The list is known to have an item here, as the result is followed at once. Among items at
    // the same distance, such as several that lie under the tap, the first in the list wins.
    const Ref<Object> nearest = *std::ranges::min_element(candidates, {}, distanceTo);
    const bool isNear = distanceTo(nearest) < criticalDistance;
    VraDebugOut(fmt::format("BC: {} item {} dst={} critical={}", isNear ? "selected" : "nearest", nearest->Name(),
                            distanceTo(nearest), criticalDistance));
    if (!isNear) return CountMiss();

    const Ref<PickItem> item = nearest->Get<PickItem>();
    // A near item that is transparent here or not active ends the search: it is not clicked, the
    // tap is not counted as a miss, and the next nearest is not tried.
    if (CheckPointForRaycastMask(nearest, tap) && item && item->type == GameSettings::ItemType::active) {
        VraDebugOut("BC: Click " + nearest->Name());
        nearest->Get<Button>()->onClick.Raise();
    } else {
        VraDebugOut("We checked nearest to tap point in texture and nearest point to it, and they are all transparent");
    }
}

} // namespace fennow
