#pragma once

#include "core/Prelude.h"

namespace fennow {

/// The drawer that slides out at the menu button, with the way to the map and the time jump.
class GameButtonsScrollBar final : public Component {
public:
    static void Describe(Schema<GameButtonsScrollBar>& schema);

    static inline Ref<GameButtonsScrollBar> Instance;

    void OpenOrCloseDrawer(bool open);
    /// Leaves GameButtonsPanel::drawerOpen to the caller.
    void CloseDrawerInstantly();
    void MapInGame();
    void JumpTimeInGame();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    float ClosedY() const;
    float OpenY() const;
    Routine MovePanel(float targetY);
    void AdjustZooming();
    Routine AdjustZoomingCoroutine();
    void ShakeDisplay(const Ref<Object>& shaken);
    void MoveToNextLvl();
    Routine MapInfoCoroutine();

    float centerOfPanelRelativeToMenuButtonSize = 0.5f;
    float panelSizeRelativeToMenuButtonSize = 0.5f;
    float panelStartPositionRelativeToMenuButtonSize = 0;
    /// What the time jump shakes.
    Ref<Object> rect1;
    Ref<Object> rect2;

    /// The bubbles of the drawer's tutorial.
    Ref<Object> mapInfo;
    Ref<Object> timeJumpInfo;
    bool isMovingToNextLevel = false;
    bool startEnds = false;
    bool readyToSkip = false;
    RoutineHandle slide;
};

} // namespace fennow
