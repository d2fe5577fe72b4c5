#pragma once

#include "core/GameType.h"
#include "core/Prelude.h"

namespace fennow {

/// One mode's button on the ChooseModePanel above it.
class ModeButtonController final : public Component {
public:
    static void Describe(Schema<ModeButtonController>& schema);

    /// Shows the badge of a mode that has been opened in the location but not yet passed, and the locked picture of a
    /// mode that the location does not offer yet.
    void CheckModeState(const std::string& levelName);
    void SetAsCurrent() { ShowSelected(true); }
    void Deselect() { ShowSelected(false); }
    /// Loads the panel's location in this mode.
    void OpenSelectedLevel();

    GameType gameType = GameType::FindObject;

private:
    void ShowSelected(bool selected);
    void ShowPicture();

    Ref<Image> buttonImage;
    SpritePtr selectedSprite;
    SpritePtr nonselectedSprite;
    /// Shown instead of the others while the mode cannot be chosen; none keeps them.
    SpritePtr lockedSprite;
    /// The highlight of the selected button.
    Ref<Object> background;
    /// A locked mode shows lockedSprite instead, so these two are optional and stay hidden.
    Ref<Object> lockPanel;
    Ref<Object> lockImage;
    Ref<Object> x3starsImage;
    bool loadingInProcess = false;
    bool isSelected = false;
    bool locked = false;
};

} // namespace fennow
