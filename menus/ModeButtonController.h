#pragma once

#include "core/GameType.h"
#include "core/Prelude.h"

namespace fennow {

/// One mode's button on the ChooseModePanel above it.
class ModeButtonController final : public Component {
public:
    static void Describe(Schema<ModeButtonController>& schema);

    /// Shows the badge of a mode that has been opened in the location but not yet passed.
    void CheckModeState(const std::string& levelName);
    void SetAsCurrent() { ShowSelected(true); }
    void Deselect() { ShowSelected(false); }
    /// Loads the panel's location in this mode.
    void OpenSelectedLevel();

    GameType gameType = GameType::FindObject;

private:
    void ShowSelected(bool selected);

    Ref<Image> buttonImage;
    SpritePtr selectedSprite;
    SpritePtr nonselectedSprite;
    /// The highlight of the selected button.
    Ref<Object> background;
    /// No mode is ever locked, so these two are optional and stay hidden.
    Ref<Object> lockPanel;
    Ref<Object> lockImage;
    Ref<Object> x3starsImage;
    bool loadingInProcess = false;
};

} // namespace fennow
