/*
 * Turns taps on the menu's buttons into moves along the route, dialogs and wipes of the save. Play
 * first gives a story waiting behind the title menu its turn; without one it enters a location, by
 * way of the mode panel or, in builds without modes, after marking the location as paid where that
 * is due. Progress lives in AppController and in the saved preferences, so a wipe has to clear
 * both before the map is drawn again. A wipe that comes during a scene load leaves the restart to
 * the arrival.
 */
#include "menus/MenuButtons.h"

#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"
#include "core/ui/AudioManager.h"
#include "core/ui/KeyInputManager.h"
#include "core/ui/LanguageController.h"
#include "core/ui/PopupInfoBubbleManager.h"
#include "engine/Services.h"
#include "engine/scene/Schema.h"
#include "gamelogic/rules/GamePlayManager.h"
#include "levelui/endscreen/EndGame.h"
#include "menus/LocationEntry.h"
#include "menus/MainMenuObjectHolder.h"
#include "menus/map/BunchButtonManager.h"
#include "menus/map/SelectLevel.h"
#include "menus/story/SetupLoadscreenSceneManager.h"
#include "menus/story/StoryExits.h"

namespace fennow {
namespace {

constexpr int tapsToOpenAllLevels = 10;
constexpr float bonusBubbleSeconds = 3;

/// The builder of the map's story screen, if that story has to wait for the title menu to close.
Ref<SetupLoadscreenSceneManager> StoryBehindTitle() {
    const auto holder = MainMenuObjectHolder::InScene();
    if (!holder || !holder->menuPanel || !holder->prescriptCanvas) return {};
    if (AppController::Instance->IsSkipMap() || !MainMenuObjectHolder::IsTitleDue()) return {};
    // The story screen may itself still be hidden, hence the search includes hidden objects.
    return holder->prescriptCanvas->GetBelow<SetupLoadscreenSceneManager>(Hidden::Include);
}

// May only be called with a story from StoryBehindTitle, which has checked the holder and the
// story screen that are used here without a test.
void Tell(SetupLoadscreenSceneManager& story) {
    MainMenuObjectHolder::InScene()->prescriptCanvas->Show();
    story.SetupLoadscreen();
}

void PlayWithModes(AppController& app) {
    const std::string location = app.GetLocationOnRoute();
    // A bridge or a first search skips the panel, and the mode is set back to FindObject so that
    // one left from an earlier level is not carried over.
    if (!OffersModeChoice(location)) {
        app.gameType = GameType::FindObject;
        app.MoveToLevel(app.GetNextLocation(), false, location);
    } else if (const Route* point = RunningRoutePoint()) {
        OpenMenuModePanel(point->location);
    } else {
        // Without a running step there may be no location name; the first location's scene name
        // then stands in.
        OpenMenuModePanel(location.empty() ? HelpFunctions::GetSceneName(firstLocationSceneIndex) : location);
    }
}

void PlayWithoutModes(AppController& app) {
    // Runs while the first location is unmarked and the build charges nothing for it. Marking it
    // makes this condition false at the next tap, and the later branches take over.
    if (!GameSettings::payEnergyForFirstLocation && IsRouteStartUnpaid()) {
        const std::string& first = app.route.front().location;
        HelpFunctions::MarkLocationPaid(first);
        app.MoveToLevel(firstLocationSceneIndex, false, first);
    } else if (const Route* point = RunningRoutePoint(); point && NeedsPaying(point->location)) {
        HelpFunctions::MarkLocationPaid(point->location);
        app.MoveToLevel(app.MaxPlayedLevel(), false, app.GetLocationOnRoute());
    } else {
        app.MoveToLevel(app.GetNextLocation(), false, app.GetLocationOnRoute());
    }
}

void RefreshMap() {
    const Ref<Object> levels = Find("SelectLevels");
    // Outside the menu scene there is no map, and WipeSave may be called there.
    if (!levels) return;
    for (const auto& marker : levels->GetAllBelow<BunchButtonManager>(Hidden::Include)) marker->UpdateMarkerState();
    for (const auto& button : levels->GetAllBelow<SelectLevel>(Hidden::Include)) button->UpdateLevelState();
}

} // namespace

void MenuButtons::Describe(Schema<MenuButtons>& schema) {
    schema.Handler("PlayButton", &MenuButtons::PlayButton);
    schema.Handler("PlayPuzzleButton", &MenuButtons::PlayPuzzleButton);
    schema.Handler("OpenPanel", &MenuButtons::OpenPanel);
    schema.Handler("ShowPanel", &MenuButtons::ShowPanel);
    schema.Handler("BackButton", &MenuButtons::BackButton);
    schema.Handler("CloseMenuButton", &MenuButtons::CloseMenuButton);
    schema.Handler("ClearPlayerPrefs", &MenuButtons::ClearPlayerPrefs);
    schema.Handler("ExitButton", &MenuButtons::ExitButton);
    schema.Handler("SoundButton", &MenuButtons::SoundButton);
    schema.Handler("MusicButton", &MenuButtons::MusicButton);
    schema.Handler("MusicAndSoundButton", &MenuButtons::MusicAndSoundButton);
    schema.Handler("NextSizeButton", &MenuButtons::NextSizeButton);
    schema.Handler("PreviousSizeButton", &MenuButtons::PreviousSizeButton);
    schema.Handler("UpdateConsent", &MenuButtons::UpdateConsent);
    schema.Handler("ResetConsentInformation", &MenuButtons::ResetConsentInformation);
    schema.Handler("FacebookButton", &MenuButtons::FacebookButton);
    schema.Handler("PrivacyPolicyButton", &MenuButtons::PrivacyPolicyButton);
    schema.Handler("LikeButton", &MenuButtons::LikeButton);
    schema.Handler("MoreGamesButton", &MenuButtons::MoreGamesButton);
}

void MenuButtons::OnStart() {
    if (Name() == "PlayPuzzleButton") OfferBonusLevel();
    if (Name() == "NextSizeButton") {
        ShowMenuSize();
        // The label holds translated text, not its key, so it has to be written again at each
        // change of language.
        LanguageController::Instance->LanguageChanged.Subscribe(this, &MenuButtons::ShowMenuSize);
    }
}

void MenuButtons::OfferBonusLevel() {
    AppController& app = *AppController::Instance;
    // Hides the button and leaves, so no bubble points at a hidden button.
    if (!app.HaveNewUnlockedPuzzleLocation()) return Owner()->Hide();
    app.CreatePopupBubble(Owner(), "You got a Bonus level", "PlayPuzzleButtonInfo", bonusBubbleSeconds,
                          BubbleArrowPosition::rightBottom, PopupInfoBubbleManager::templateSize, true);
}

void MenuButtons::PlayButton() {
    PlayClick();
    // True means the story has taken over, and moving to a level now would cut it short.
    if (CloseMenu()) return;
    if (GameSettings::haveModes)
        PlayWithModes(*AppController::Instance);
    else
        PlayWithoutModes(*AppController::Instance);
}

void MenuButtons::PlayPuzzleButton() {
    PlayClick();
    AppController& app = *AppController::Instance;
    app.MoveToLevel(app.GetNextLocation(), false, app.GetPuzzleLocation());
}

void MenuButtons::OpenPanel(const Ref<Object>& panel) {
    AppController& app = *AppController::Instance;
    // Counts first and compares after: nine earlier taps and this one make ten. The counter is
    // AppController's, so taps on different buttons add up.
    if (++app.trickCounter >= tapsToOpenAllLevels) {
        VraUtils::VraDebugWarning("All levels are opened now");
        app.openAllLevels = true;
    }
    ShowPanel(panel);
}

void MenuButtons::ShowPanel(const Ref<Object>& panel) {
    PlayClick();
    KeyInputManager::Instance->ActivateDialog(panel);
}

void MenuButtons::BackButton(const Ref<Object>& dialog) {
    KeyInputManager::Instance->DeactivateDialog(dialog, false);
}

void MenuButtons::CloseMenuButton(const Ref<Object>& dialog) {
    if (const auto story = StoryBehindTitle()) Tell(*story);
    BackButton(dialog);
}

bool MenuButtons::CloseMenu() {
    const auto story = StoryBehindTitle();
    // A story without a file has nothing to tell; false lets PlayButton go on to the location.
    if (!story || story->filepath.empty()) return false;
    MainMenuObjectHolder::InScene()->menuPanel->Hide();
    Tell(*story);
    return true;
}

void MenuButtons::ClearPlayerPrefs(const Ref<Object>& dialog) {
    WipeSave();
    BackButton(dialog);
}

void MenuButtons::WipeSave() {
    // The stored values go first, because RefreshMap below makes the markers read them again.
    Prefs().DeleteAll();
    AppController& app = *AppController::Instance;
    app.ResetProgress();
    // A fresh start has chosen no mode, and no stand has asked for the next level's end to lead to the map.
    app.gameType = GameType::FindObject;
    app.forceLoadMap = false;
    if (GamePlayManager::Instance) GamePlayManager::Instance->ForgetFlags();
    RefreshMap();
    if (const Ref<Object> canvas = Find("MenuCanvas")) {
        for (const auto& bubble : canvas->GetAllBelow<PopupInfoBubbleManager>()) bubble->CloseBubble();
        // The bonus location is locked again, and so is the waiting story of a step that is no longer reached.
        if (const Ref<Object> bonus = canvas->FindBelow("PlayPuzzleButton", Hidden::Include)) bonus->Hide();
    }
    // The path was worked out before the wipe; it is asked for again now that the progress is
    // reset.
    if (const auto story = StoryBehindTitle(); story && !story->filepath.empty())
        story->filepath = story->GetFilepathPrescriptInMap();
}

void MenuButtons::WipeSaveAndStartAfresh() {
    WipeSave();
    AppController& app = *AppController::Instance;
    if (app.loadSceneInProgress || Scenes().IsLoading()) {
        // The scene on its way is left as soon as it arrives; the level being left ends now.
        app.startAfreshOnArrival = true;
        if (const Ref<EndGame> end = Find<EndGame>("GameController")) end->GiveUp();
        return;
    }
    // A story on the map would mark itself as seen at its end, for the first step of the route.
    if (HelpFunctions::IsPreMenu() || (HelpFunctions::IsMenu() && !app.prescriptInProgress)) return;
    // Reached from a scene that is neither splash nor menu, or from the menu while a story is
    // being told.
    StartAfresh();
}

void MenuButtons::ExitButton() {
    RequestQuit();
}

} // namespace fennow
