#pragma once

#include "core/GameType.h"
#include "core/Prelude.h"

namespace fennow {

class ModeButtonController;

/// The dialog in which the player picks how to play a location. The menu has one and so has every level, each on an
/// object named "ModePanel".
class ChooseModePanel final : public Component {
public:
    static void Describe(Schema<ChooseModePanel>& schema);

    /// While stars are missing for the location, the one before it is shown instead.
    void OpenPanelForLocation(const std::string& levelName, GameType newType);

    /// A tap selects a mode, and a tap on the selected one plays it. All but the first need one pass of the location.
    void StandardModeButton() { ChooseMode(GameType::FindObject); }
    void ContourModeButton() { ChooseMode(GameType::FindObjectByImage); }
    void DifferenceModeButton() { ChooseMode(GameType::Difference); }
    void DarkModeButton() { ChooseMode(GameType::DarkMode); }
    void PuzzleModeButton() { ChooseMode(GameType::Puzzle); }
    void PlayButton();
    /// Whether the mode may be chosen for the location yet.
    static bool IsModeOpen(const std::string& location, GameType type);
    void NextLocation();
    void PreviousLocation();
    /// Leaves a level for the map.
    void CloseInGame();
    /// Closes the panel in the menu. A level has nothing left to show behind it, so there it leads to the map.
    void Close();

    void SetupPanelForCurrentLocation(GameType newType);
    /// Does nothing for a mode that has no button.
    void SetCurrentMode(GameType newType);
    void DeselectAll();
    void UpdateModeButtons();
    /// Switches the two arrows on or off.
    void ChangeButtonSprites();
    void ChangePlayButtonState();
    /// Both give `currentLevelIndex` when the arrow has nowhere to go.
    int GetNextNotBridgeLocationIndex(int tmpIndex) const;
    int GetPreviousNotBridgeLocationIndex(int tmpIndex) const;

    /// The location shown, and its place in the game map.
    std::string currentLevelName;
    int currentLevelIndex = 0;
    /// The selected mode's button.
    Ref<Object> currentMode;

private:
    std::array<Ref<Object>, 5> ModeButtons() const;
    void ChooseMode(GameType type);
    void SetLocation(int index);
    void TurnTo(int index);

    Ref<Image> backgroundImage;
    /// In game-map order.
    std::vector<SpritePtr> locationImages;
    Ref<Text> locationNameText;
    Ref<Text> percentText;
    Ref<Text> modeDescriptionText;
    /// Says why the player is back at a location that is already won.
    Ref<Object> missingStarsNote;
    std::vector<Ref<Image>> stars;

    Ref<Object> standardMode;
    Ref<Object> contourMode;
    Ref<Object> differenceMode;
    Ref<Object> darkMode;
    Ref<Object> puzzleMode;

    Ref<Object> previousButton;
    Ref<Object> nextButton;
    SpritePtr activeLeft;
    SpritePtr emptyLeft;
    SpritePtr activeRight;
    SpritePtr emptyRight;

    Ref<Object> playButton;
    SpritePtr enoughtEnergySprite;
    /// The play button's label without a price. Playing is free, so the three with one are optional and stay hidden.
    Ref<Object> noEnergyPanel;
    Ref<Object> enoughtEnergyPanel;
    Ref<Object> notEnoughtEnergyPanel;
    Ref<Object> notEnoughtEnergyPanelCJK;
};

} // namespace fennow
