/*
 * Maps each type of action to what its actor attribute means, the function that carries it out and
 * its default duration. The table is built at compile time and indexed by the enumerator's number,
 * so a lookup is a plain array access, and a static assertion keeps rows and enumerators in step.
 * ActionOnScene reads a row through KindOf, finds the actor as the row demands and then calls the
 * effect.
 */
#include "gamelogic/rules/actions/ActionTable.h"

#include "gamelogic/rules/actions/Effects.h"

namespace fennow::actions {

namespace {

using enum GPAction::ActType;

constexpr float showTime = GPAction::defaultShowDuration;
constexpr float moveTime = GPAction::defaultMoveDuration;
constexpr float zoomTime = GPAction::defaultZoomDuration;

// The size follows from the last enumerator, so a type added after AT_RepoUncollectAll needs a new
// bound as well as a row. A row without an effect does nothing, yet with Actor::Object a missing
// object is still logged. A row without a duration takes GPAction::defaultDuration; either default
// applies when the action's own duration is negative. Types may share an effect: Show tells
// AT_ShowNotInteractable apart by the action's type, and AT_CheckCompleted has done its checking
// in ActionOnScene before Complete is called.
constexpr std::array<Kind, AT_RepoUncollectAll + 1> kinds = {{
    {AT_None, Actor::Object},
    {AT_Completed, Actor::Name, Complete},
    {AT_CheckCompleted, Actor::Name, Complete},
    {AT_Hide, Actor::Object, Hide, showTime},
    {AT_Show, Actor::Object, Show, showTime},
    {AT_ShowNotInteractable, Actor::Object, Show, showTime},
    {AT_SwitchOn, Actor::Object},
    {AT_SwitchOff, Actor::Object},
    {AT_Start, Actor::ObjectOrStory, StartPlaying},
    {AT_Start2, Actor::ObjectOrStory, StartPlaying},
    {AT_Stop, Actor::Object, StopPlaying},
    {AT_Activate, Actor::Object, Activate},
    {AT_Deactivate, Actor::Object, Deactivate},
    {AT_SetHint, Actor::Name, SetHint},
    {AT_ClearHint, Actor::Name, ClearHint},
    {AT_SetImageHint, Actor::Name, SetImageHint},
    {AT_ClearImageHint, Actor::Name, ClearImageHint},
    {AT_SetExtraHint, Actor::Name, SetExtraHint},
    {AT_ClearExtraHint, Actor::Name, ClearExtraHint},
    {AT_RemoveItem, Actor::Object},
    {AT_SelectItemToHint, Actor::Object, SelectItemToHint},
    {AT_RepoUncollect, Actor::Name},
    {AT_ToRepo, Actor::Name, ToRepo},
    {AT_RepoClear, Actor::Name},
    {AT_MoveBy, Actor::Object, Move, moveTime},
    {AT_Rotate, Actor::Object, Rotate},
    {AT_OpenTarget, Actor::Name, OpenTarget},
    {AT_SetFlag, Actor::Name, SetFlag},
    {AT_SetPersistentFlag, Actor::Name, SetPersistentFlag},
    {AT_SetHidden, Actor::Name, SetHidden},
    {AT_SetNotHidden, Actor::Name, SetNotHidden},
    {AT_ClearFlag, Actor::Name, ClearFlag},
    {AT_InitialZoom, Actor::Name, InitialZoom},
    {AT_ZoomRect, Actor::Name, ZoomRect, zoomTime},
    {AT_ZoomOut, Actor::Name, ZoomOut},
    {AT_ZoomToObject, Actor::Object, ZoomToObject, zoomTime},
    {AT_ShakeDisplay, Actor::Name, ShakeDisplay, zoomTime},
    {AT_RunRule, Actor::Name, RunRule},
    {AT_PlaySoundFile, Actor::Name, PlaySoundFile},
    {AT_PlayBackSound, Actor::Name, PlayBackSound},
    {AT_ScrollToItem, Actor::Object, ScrollToItem, zoomTime},
    {AT_ScrollToPoint, Actor::Name},
    {AT_Opacity, Actor::Object, Opacity, showTime},
    {AT_StopSceneTimer, Actor::Name, StopSceneTimer},
    {AT_ModifyEmitter, Actor::Object},
    {AT_LockScreen, Actor::Name, LockScreen},
    {AT_UnlockScreen, Actor::Name, UnlockScreen},
    {AT_FixScroll, Actor::Name, FixScroll},
    {AT_UnfixScroll, Actor::Name, UnfixScroll},
    {AT_ScriptingMode, Actor::Name},
    {AT_ExitScriptingMode, Actor::Name},
    {AT_LockLocation, Actor::Name, LockLocation},
    {AT_UnlockLocation, Actor::Name, UnlockLocation},
    {AT_MessageOnMap, Actor::Object, MessageOnMap},
    {AT_RepoUncollectAll, Actor::Name},
}};

// Catches swapped, doubled and forgotten rows. If one is left out, the rows after it move up by
// one, and the array's last place is filled with a zeroed row whose type is 0, so the comparison
// fails.
constexpr bool IsInOrder() {
    for (std::size_t index = 0; index < kinds.size(); ++index)
        if (kinds[index].type != index) return false;
    return true;
}
static_assert(IsInOrder(), "each type of action has one row, at its own number");

} // namespace

const Kind& KindOf(GPAction::ActType type) {
    // A number outside the table throws std::out_of_range instead of reading past the end. The
    // reference stays valid for the whole run, since the table is static.
    return kinds.at(type);
}

} // namespace fennow::actions
