#pragma once

#include "core/Prelude.h"

namespace fennow {

/// Knows the menu scene's panels, decides which of them show when it opens, and runs its first-start tutorials.
/// It is on the object "DialogCanvas". Every reference but `modePanel` may be unset.
class MainMenuObjectHolder final : public Component {
public:
    static void Describe(Schema<MainMenuObjectHolder>& schema);

    /// Empty outside the menu scene.
    static Ref<MainMenuObjectHolder> InScene();
    /// The title menu belongs to the first visit of a run, unless the build always shows it.
    static bool IsTitleDue();

    /// For a player with a gamepad: the first visit only draws the eye to Play, and the tutorial comes with the next.
    void IntroduceGamepad();

    Ref<Object> energyTutorial;
    Ref<Object> activityIndicator;
    /// The title menu, which covers the map.
    Ref<Object> menuPanel;
    Ref<Object> confirmExitPanel;
    Ref<Object> mobileUIPanel;
    Ref<Object> standaloneUIPanel;
    Ref<Object> standPanel;
    Ref<Object> controllerTutorial;
    Ref<Object> playButton;
    /// The map's story screen.
    Ref<Object> prescriptCanvas;
    Ref<Object> privacyButton;
    Ref<Object> resetConsentButton;
    Ref<Object> modePanel;

private:
    void OnCreate() override;
    void OnStart() override;

    Routine ShowControllerTutorial();
};

} // namespace fennow
