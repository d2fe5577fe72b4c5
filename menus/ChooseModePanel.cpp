/*
 * Shows one location at a time, with its stars and play modes, and starts the chosen mode.
 * OpenPanelForLocation and TurnTo set the location first and then refill the panel, because
 * everything after SetLocation reads currentLevelIndex and currentLevelName. Mode buttons and the
 * play button meet in ChooseMode, which refuses, selects or opens. A mode's place in the table
 * links its type, its description and its button.
 */
#include "menus/ChooseModePanel.h"

#include "core/AppController.h"
#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"
#include "core/helpers/Shortcuts.h"
#include "core/ui/AudioManager.h"
#include "core/ui/KeyInputManager.h"
#include "core/ui/LanguageController.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "levelui/LocationPreview.h"
#include "levelui/endscreen/Stars.h"
#include "menus/ModeButtonController.h"
#include "menus/stands/StandLocations.h"

namespace fennow {
namespace {

struct Mode {
    GameType type;
    const char* descriptionKey;
};

/// In the order of ModeButtons().
constexpr std::array<Mode, 5> modes{{{GameType::FindObject, "List"},
                                     {GameType::FindObjectByImage, "Silhouettes"},
                                     {GameType::Difference, "Differences"},
                                     {GameType::DarkMode, "Night"},
                                     {GameType::Puzzle, "Puzzle"}}};

constexpr const char* passFirstKey =
    "Please play the scene finding by list once. After that you could open more play modes";

// Gives nothing for a type outside the table; SetCurrentMode and ChooseMode then return and leave
// the current mode as it was.
std::optional<std::size_t> PlaceOf(GameType type) {
    for (std::size_t place = 0; place < modes.size(); ++place)
        if (modes.at(place).type == type) return place;
    return std::nullopt;
}

bool WasPassed(const std::string& location) {
    return HelpFunctions::GetPassCountForLevel(location, GameType::FindObject) > 0 ||
           HelpFunctions::GetPassCountForLevel(location) > 0;
}

/// The countdown of a timed reward that has opened the panel is not meant for any other location.
void DropTimeLimit() {
    Stands::HandOnTimeLimit(0);
}

void SetArrow(Object& arrow, bool usable, const SpritePtr& active, const SpritePtr& empty) {
    arrow.Get<Image>()->sprite = usable ? active : empty;
    arrow.Get<Button>()->interactable = usable;
}

} // namespace

void ChooseModePanel::Describe(Schema<ChooseModePanel>& schema) {
    schema.Field("backgroundImage", &ChooseModePanel::backgroundImage);
    schema.Field("locationImages", &ChooseModePanel::locationImages);
    schema.Field("locationNameText", &ChooseModePanel::locationNameText);
    schema.Field("percentText", &ChooseModePanel::percentText);
    schema.Field("modeDescriptionText", &ChooseModePanel::modeDescriptionText);
    schema.Field("missingStarsNote", &ChooseModePanel::missingStarsNote);
    schema.Field("stars", &ChooseModePanel::stars);
    schema.Field("standardMode", &ChooseModePanel::standardMode);
    schema.Field("contourMode", &ChooseModePanel::contourMode);
    schema.Field("differenceMode", &ChooseModePanel::differenceMode);
    schema.Field("darkMode", &ChooseModePanel::darkMode);
    schema.Field("puzzleMode", &ChooseModePanel::puzzleMode);
    schema.Field("previousButton", &ChooseModePanel::previousButton);
    schema.Field("nextButton", &ChooseModePanel::nextButton);
    schema.Field("activeLeft", &ChooseModePanel::activeLeft);
    schema.Field("emptyLeft", &ChooseModePanel::emptyLeft);
    schema.Field("activeRight", &ChooseModePanel::activeRight);
    schema.Field("emptyRight", &ChooseModePanel::emptyRight);
    schema.Field("playButton", &ChooseModePanel::playButton);
    schema.Field("enoughtEnergySprite", &ChooseModePanel::enoughtEnergySprite);
    schema.Field("noEnergyPanel", &ChooseModePanel::noEnergyPanel);
    schema.Field("enoughtEnergyPanel", &ChooseModePanel::enoughtEnergyPanel);
    schema.Field("notEnoughtEnergyPanel", &ChooseModePanel::notEnoughtEnergyPanel);
    schema.Field("notEnoughtEnergyPanelCJK", &ChooseModePanel::notEnoughtEnergyPanelCJK);
    schema.Handler("StandardModeButton", &ChooseModePanel::StandardModeButton);
    schema.Handler("ContourModeButton", &ChooseModePanel::ContourModeButton);
    schema.Handler("DifferenceModeButton", &ChooseModePanel::DifferenceModeButton);
    schema.Handler("DarkModeButton", &ChooseModePanel::DarkModeButton);
    schema.Handler("PuzzleModeButton", &ChooseModePanel::PuzzleModeButton);
    schema.Handler("PlayButton", &ChooseModePanel::PlayButton);
    schema.Handler("NextLocation", &ChooseModePanel::NextLocation);
    schema.Handler("PreviousLocation", &ChooseModePanel::PreviousLocation);
    schema.Handler("CloseInGame", &ChooseModePanel::CloseInGame);
    schema.Handler("Close", &ChooseModePanel::Close);
}

void ChooseModePanel::OpenPanelForLocation(const std::string& levelName, GameType newType) {
    SetLocation(HelpFunctions::GetLocationIndex(levelName));
    // A location that the player lacks stars for gives way to the one before it: asked for index
    // 5, the panel shows 4.
    if (!AppController::Instance->LevelAvailableByStars(currentLevelName)) SetLocation(currentLevelIndex - 1);
    KeyInputManager::Instance->ActivateDialog(Owner());
    SetupPanelForCurrentLocation(newType);
    ChangeButtonSprites();
    ChangePlayButtonState();
}

void ChooseModePanel::SetLocation(int index) {
    currentLevelIndex = index;
    currentLevelName = AppController::Instance->GetLevelNameByIndex(index);
}

void ChooseModePanel::SetupPanelForCurrentLocation(GameType newType) {
    // A negative index becomes a huge unsigned number, so the one comparison with the size covers
    // both ends and the picture is simply left empty.
    const auto place = static_cast<std::size_t>(currentLevelIndex);
    backgroundImage->sprite = place < locationImages.size() ? locationImages.at(place) : nullptr;
    locationNameText->text = LocationTitle(currentLevelName);

    const float earned = HelpFunctions::GetStarsForLevel(currentLevelName);
    percentText->text = StarsAsPercent(earned);
    FillStars(stars, earned);
    missingStarsNote->SetShown(IsNextLocationShortOfStars(currentLevelName));
    if (missingStarsNote->IsShown())
        missingStarsNote->GetBelow<Text>(Hidden::Include)->text = MissingStarsText(currentLevelName);

    const bool onlyPuzzle = IsPuzzleLocation(currentLevelName);
    for (const Ref<Object>& button : ModeButtons()) button->SetShown(!onlyPuzzle || button == puzzleMode);
    // A default mode is made current first, so the ChooseMode below meets a different button and
    // can only select the wanted mode or explain that it is locked. FindObject is kept out of that
    // call because it is current already, and choosing the current mode would open the level at
    // once.
    SetCurrentMode(onlyPuzzle ? GameType::Puzzle : GameType::FindObject);
    if (!onlyPuzzle && newType != GameType::FindObject) ChooseMode(newType);
}

// The order must match the table of modes, since a place found there is used as an index here.
std::array<Ref<Object>, 5> ChooseModePanel::ModeButtons() const {
    return {standardMode, contourMode, differenceMode, darkMode, puzzleMode};
}

void ChooseModePanel::SetCurrentMode(GameType newType) {
    const auto place = PlaceOf(newType);
    if (!place) return;
    modeDescriptionText->text = LanguageController::GetString(modes.at(*place).descriptionKey);
    currentMode = ModeButtons().at(*place);
    // Deselecting covers the new current button as well, so marking it has to come last.
    DeselectAll();
    UpdateModeButtons();
    currentMode->Get<ModeButtonController>()->SetAsCurrent();
}

void ChooseModePanel::DeselectAll() {
    for (const Ref<Object>& button : ModeButtons()) button->Get<ModeButtonController>()->Deselect();
}

void ChooseModePanel::UpdateModeButtons() {
    for (const Ref<Object>& button : ModeButtons())
        button->Get<ModeButtonController>()->CheckModeState(currentLevelName);
}

void ChooseModePanel::ChooseMode(GameType type) {
    const auto place = PlaceOf(type);
    if (!place) return;
    PlayClick();
    // The first tap on an open mode selects it and the second starts it. With the list mode
    // current, a tap on the night mode makes that current, and another tap opens the level. A
    // locked mode leaves the selection alone.
    if (!IsModeOpen(currentLevelName, type))
        AppController::Instance->DisplayDialog(passFirstKey, "");
    else if (ModeButtons().at(*place) == currentMode)
        currentMode->Get<ModeButtonController>()->OpenSelectedLevel();
    else
        SetCurrentMode(type);
}

bool ChooseModePanel::IsModeOpen(const std::string& location, GameType type) {
    // Finding by list is open from the start and passing the location opens the rest. A puzzle
    // location needs no pass, as its puzzle button is the only one shown.
    return type == GameType::FindObject || WasPassed(location) || IsPuzzleLocation(location);
}

void ChooseModePanel::PlayButton() {
    // The current mode is passed as if its own button had been tapped again, which leads to the
    // branch that opens the level.
    ChooseMode(currentMode->Get<ModeButtonController>()->gameType);
}

void ChooseModePanel::ChangePlayButtonState() {
    // Price panels that the scene leaves unset are skipped.
    for (const Ref<Object>& price : {enoughtEnergyPanel, notEnoughtEnergyPanel, notEnoughtEnergyPanelCJK})
        if (price) price->Hide();
    if (enoughtEnergySprite) playButton->Get<Image>()->sprite = enoughtEnergySprite;
    if (noEnergyPanel) noEnergyPanel->Show();
}

// Looks forward for an opened location that has an end screen and stops at the first one not
// opened. From 3, with 4 opened but without an end screen and 5 opened with one, the result is 5;
// if 4 is not opened, it is 3. Getting currentLevelIndex back means that there is nowhere to go.
int ChooseModePanel::GetNextNotBridgeLocationIndex(int tmpIndex) const {
    AppController& app = *AppController::Instance;
    for (int index = tmpIndex + 1; index < HelpFunctions::GetLocationCountInGame(); ++index) {
        const std::string location = app.GetLevelNameByIndex(index);
        if (!app.IsLocationOpened(location)) break;
        if (app.ShowEndscreen(location)) return index;
    }
    return currentLevelIndex;
}

int ChooseModePanel::GetPreviousNotBridgeLocationIndex(int tmpIndex) const {
    AppController& app = *AppController::Instance;
    // Unlike the search forward, this one passes over a location that is not reached and goes on:
    // from 6, with 5 not reached, it can still return 4.
    for (int index = tmpIndex - 1; index >= 0; --index) {
        const std::string location = app.GetLevelNameByIndex(index);
        // A bonus location comes last in the game map, after places that the route may not have reached yet.
        const bool reached = app.IsLocationOpened(location) && app.LevelAvailableByStars(location);
        if (reached && app.ShowEndscreen(location)) return index;
    }
    return currentLevelIndex;
}

void ChooseModePanel::ChangeButtonSprites() {
    AppController& app = *AppController::Instance;
    const bool hasPrevious = GetPreviousNotBridgeLocationIndex(currentLevelIndex) != currentLevelIndex;
    // The stars are asked about only if a later location was found, so the index after the current
    // one is sure to exist.
    const bool hasNext = GetNextNotBridgeLocationIndex(currentLevelIndex) != currentLevelIndex &&
                         app.LevelAvailableByStars(app.GetLevelNameByIndex(currentLevelIndex + 1));
    SetArrow(*previousButton, hasPrevious, activeLeft, emptyLeft);
    SetArrow(*nextButton, hasNext, activeRight, emptyRight);
}

void ChooseModePanel::NextLocation() {
    TurnTo(GetNextNotBridgeLocationIndex(currentLevelIndex));
}

void ChooseModePanel::PreviousLocation() {
    TurnTo(GetPreviousNotBridgeLocationIndex(currentLevelIndex));
}

void ChooseModePanel::TurnTo(int index) {
    PlayClick();
    DropTimeLimit();
    SetLocation(index);
    // The mode goes back to the default on a turn. Keeping another one could bring up the message
    // about locked modes at a location not yet passed.
    SetupPanelForCurrentLocation(GameType::FindObject);
    ChangeButtonSprites();
}

void ChooseModePanel::CloseInGame() {
    PlayClick();
    DropTimeLimit();
    LogEvent("OpenMapFromPrescreen");
    // The dialog is not deactivated here, as the panel is left by a change of scene.
    AppController::Instance->MoveToLevel(menuSceneIndex, true);
}

void ChooseModePanel::Close() {
    // Inside a level, closing the panel leads to the menu scene; only elsewhere does it just end
    // the dialog.
    if (HelpFunctions::IsPlayLevel()) return CloseInGame();
    DropTimeLimit();
    KeyInputManager::Instance->DeactivateDialog(Owner(), false);
}

} // namespace fennow
