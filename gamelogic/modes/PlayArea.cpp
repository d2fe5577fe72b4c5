/*
 * Answers input questions about the pointer: whether a screen point belongs to the level picture,
 * judged by shares of the screen's size, and whether something tappable lies under the pointer,
 * judged by the item lists of the running mode.
 */
#include "gamelogic/modes/PlayArea.h"

#include "core/VraUtils.h"
#include "core/ui/GUIParameters.h"
#include "core/ui/input/ExtendedStandaloneInputModule.h"
#include "engine/Services.h"
#include "engine/ui/VirtualCursor.h"
#include "gamelogic/modes/GameLogicDifference.h"

namespace fennow::HelpFunctions {
namespace {

bool IsTappable(const Ref<Object>& object) {
    // While the difference mode has an instance, its two lists decide alone and the find mode is
    // not asked.
    if (const auto differences = GameLogicDifference::Instance)
        return Holds(differences->selectedItemsRight, object) || Holds(differences->selectedItemsLeft, object);
    const Ref<GameLogicFind> mode = GameLogicFind::Running();
    return mode && Holds(mode->activeItems, object);
}

} // namespace

bool IsPlayArea(Vec2 point) {
    constexpr float margin = 0.02f;
    const float x = point.x / Screen().Size().x;
    const float y = point.y / Screen().Size().y;
    // The lower bound follows minZoom: at 0.85, y must lie between 0.15 and 0.98 of the screen's
    // height.
    return x > margin && x < 1 - margin && y > 1 - GUIParameters::Instance->minZoom && y < 1 - margin;
}

bool IsActiveItem(Vec2 /*point*/) {
    if (Find<VirtualCursor>("EventSystem")) return true;
    for (const Ref<Object>& object : ExtendedStandaloneInputModule::GetPointerEventData().hovered) {
        if (!object || !IsTappable(object)) continue;
        VraUtils::VraDebugOut("we hit active item with name " + object->Name());
        return true;
    }
    return false;
}

std::string GetScopeString(int /*customCount*/) {
    return "";
}

} // namespace fennow::HelpFunctions
