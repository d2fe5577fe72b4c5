#pragma once

#include "core/Prelude.h"
#include "engine/assets/Xml.h"

namespace fennow {

/// One action of a rule, as the rule file gives it.
struct GPAction final {
    enum ActType {
        AT_None,
        AT_Completed,
        AT_CheckCompleted,
        AT_Hide,
        AT_Show,
        AT_ShowNotInteractable,
        AT_SwitchOn,
        AT_SwitchOff,
        AT_Start,
        AT_Start2,
        AT_Stop,
        AT_Activate,
        AT_Deactivate,
        AT_SetHint,
        AT_ClearHint,
        AT_SetImageHint,
        AT_ClearImageHint,
        AT_SetExtraHint,
        AT_ClearExtraHint,
        AT_RemoveItem,
        AT_SelectItemToHint,
        AT_RepoUncollect,
        AT_ToRepo,
        AT_RepoClear,
        AT_MoveBy,
        AT_Rotate,
        AT_OpenTarget,
        AT_SetFlag,
        AT_SetPersistentFlag,
        AT_SetHidden,
        AT_SetNotHidden,
        AT_ClearFlag,
        AT_InitialZoom,
        AT_ZoomRect,
        AT_ZoomOut,
        AT_ZoomToObject,
        AT_ShakeDisplay,
        AT_RunRule,
        AT_PlaySoundFile,
        AT_PlayBackSound,
        AT_ScrollToItem,
        AT_ScrollToPoint,
        AT_Opacity,
        AT_StopSceneTimer,
        AT_ModifyEmitter,
        AT_LockScreen,
        AT_UnlockScreen,
        AT_FixScroll,
        AT_UnfixScroll,
        AT_ScriptingMode,
        AT_ExitScriptingMode,
        AT_LockLocation,
        AT_UnlockLocation,
        AT_MessageOnMap,
        AT_RepoUncollectAll,
    };
    enum SoundType { ST_None, ST_Missed, ST_Error, ST_Found, ST_Completed };

    /// The names in rule files, in the order of the two enumerations.
    static const std::array<std::string_view, AT_RepoUncollectAll + 1> actsTextCodes;
    static const std::array<std::string_view, ST_Completed + 1> soundsTextCodes;

    /// Stands for a duration that the file leaves out.
    static constexpr float defaultDuration = -1;
    static constexpr float defaultShowDuration = 0.25f;
    static constexpr float defaultZoomDuration = 1;
    static constexpr float defaultMoveDuration = 1;

    /// Throws, naming file and line, for a number that cannot be read.
    explicit GPAction(const XmlElement& element);

    std::string Description() const;

    ActType type;
    /// An object, flag, location, hint or rule. Empty stands for the object that caused the event.
    std::string actorId;
    SoundType sound;
    float delay;
    float actDuration;
    /// In the units of the level picture, with y pointing down.
    float x;
    float y;
    float width;
    float height;
    /// Degrees clockwise.
    float angle;
    float alpha;
    std::string file;
    std::string peKey;
    float peValue;
    std::string message;
    bool marked;
};

} // namespace fennow
