/*
 * Works out whether a location is open to the player, has its button drawn accordingly and loads
 * the location on a click. OnStart settles the number and the name first, because the progress is
 * looked up by them. Refresh then stores the result in levelIsClosed and updates the pointer,
 * lock, stars and counts; UpdateLevelState repeats it later. A click relies on the stored result,
 * so progress made since then counts only after another UpdateLevelState.
 */
#include "menus/map/SelectLevel.h"

#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"
#include "core/ui/AudioManager.h"
#include "core/ui/LanguageController.h"
#include "engine/Services.h"
#include "engine/assets/Numbers.h"
#include "engine/assets/Strings.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "levelui/LevelExits.h"
#include "menus/LocationEntry.h"

namespace fennow {

void SelectLevel::Describe(Schema<SelectLevel>& schema) {
    schema.Field("currentLevelName", &SelectLevel::currentLevelName);
    schema.Field("currentLevelKeyName", &SelectLevel::currentLevelKeyName);
    schema.Field("currentLevelNumber", &SelectLevel::currentLevelNumber);
    schema.Field("levelIsHidden", &SelectLevel::levelIsHidden);
    schema.Field("levelInBunch", &SelectLevel::levelInBunch);
    schema.Field("isScrollMap", &SelectLevel::isScrollMap);
    schema.Field("whiteBackground", &SelectLevel::whiteBackground);
    schema.Field("lockImage", &SelectLevel::lockImage);
    schema.Field("backImage", &SelectLevel::backImage);
    schema.Field("unlockedSprite", &SelectLevel::unlockedSprite);
    schema.Field("starsImage", &SelectLevel::starsImage);
    schema.Field("stars", &SelectLevel::stars);
    schema.Field("oneStar", &SelectLevel::oneStar);
    schema.Field("twoStar", &SelectLevel::twoStar);
    schema.Field("threeStar", &SelectLevel::threeStar);
    schema.Field("countText", &SelectLevel::countText);
    schema.Field("maxCountText", &SelectLevel::maxCountText);
    schema.Field("collectiblesCountText", &SelectLevel::collectiblesCountText);
    schema.Field("nameText", &SelectLevel::nameText);
    schema.Field("indexText", &SelectLevel::indexText);
    schema.Handler("OpenSelectedLevel", &SelectLevel::OpenSelectedLevel);
}

void SelectLevel::OnStart() {
    // "Level3Button" gives 3. The name is then looked up at index 2, while SceneLevelIndex makes
    // it scene 4.
    if (currentLevelNumber == -1)
        currentLevelNumber = ParseInt(ReplaceAll(ReplaceAll(Name(), "Level", ""), "Button", ""));
    if (currentLevelName.empty())
        currentLevelName = AppController::Instance->GetLevelNameByIndex(currentLevelNumber - 1);
    // The map's buttons are made from the game map as it was shipped, so a location may since have gone from it.
    if (!AppController::Instance->LocationElement(currentLevelName))
        VraUtils::VraDebugError("SelectLevel: Images/Map/gamemap has no location \"" + currentLevelName + "\" for " +
                                Name());
    // Having a value also tells UpdateLevelState that the button has started.
    levelIsHiddenDefault = levelIsHidden;
    ShowName();
    LanguageController::Instance->LanguageChanged.Subscribe(this, &SelectLevel::ShowName);
    Refresh();
}

void SelectLevel::OnFrame() {
    // Once the button is open this test ends the work in later frames, unless a Refresh closes it
    // again while openAllLevels is set.
    if (!levelIsClosed || !AppController::Instance->openAllLevels) return;
    levelIsClosed = false;
    ShowLock();
    // A cluster's button has frames only while its panel shows it, and must not vanish from there.
    if (levelInBunch) Owner()->Show();
}

void SelectLevel::UpdateLevelState() {
    // A button that was never in view reads the progress when it starts.
    if (!levelIsHiddenDefault) return;
    if (starsImage && starsImage->Get<Image>()) starsImage->Get<Image>()->sprite = nullptr;
    Refresh();
}

void SelectLevel::Refresh() {
    // Settled before ShowLock, which OnFrame likewise calls only after changing it.
    levelIsClosed = !IsReached();
    ShowPointer();
    ShowLock();
    ShowStars();
    ShowItemCount();
    ShowCollectibles();
}

// True for a scene before the furthest one played, provided that the furthest one belongs to the
// route or this location was itself opened. With scene 7 as the furthest, button 3 is scene 4 and
// passes the first test.
bool SelectLevel::LiesBehindPlayer() const {
    AppController& app = *AppController::Instance;
    if (SceneLevelIndex() >= app.MaxPlayedLevel()) return false;
    // A bonus location comes last in the game map, but playing it early does not open the rest of the route.
    return app.GetFirstRouteByLocation(HelpFunctions::GetSceneName(app.MaxPlayedLevel())) ||
           app.IsLocationOpened(currentLevelName);
}

bool SelectLevel::IsReached() const {
    AppController& app = *AppController::Instance;
    // Any one of the three is enough, and a result of 0 stars counts as well; only a negative
    // number does not.
    const bool earned = LiesBehindPlayer() || HelpFunctions::GetStarsForLevel(currentLevelName) >= 0 ||
                        Prefs().GetInt("location_" + currentLevelName + "_unlocked") == 1;
    // Without a route the first location is open even to a player with no progress.
    if (!app.hasRoute) return earned || SceneLevelIndex() <= firstLocationSceneIndex;
    // The demand for stars applies to earned locations too, so having played one does not keep it
    // open by itself.
    return (earned || currentLevelName == app.GetLocationOnRoute()) && app.LevelAvailableByStars(currentLevelName);
}

bool SelectLevel::HoldsPointer() const {
    AppController& app = *AppController::Instance;
    if (!app.hasRoute) return SceneLevelIndex() == app.LastPlayedGameLevel();
    // Between route points the pointer rests on the route's own location; while one is running the
    // controller names the place.
    return currentLevelName == (RunningRoutePoint() ? app.GetMapPointerLocation() : app.GetLocationOnRoute());
}

void SelectLevel::OpenSelectedLevel() {
    PlayClick();
    AppController& app = *AppController::Instance;
    // Tested before the modes, so a click on a closed location brings up the dialog and loads
    // nothing.
    if (levelIsClosed) {
        VraUtils::VraDebugOut("SelectLevel : level is closed");
        app.DisplayDialog("level_locked", "");
    } else if (!GameSettings::haveModes) {
        OpenWithoutModes();
    } else if (OffersModeChoice(currentLevelName)) {
        OpenMenuModePanel(currentLevelName);
    } else {
        // Set before the move, so that the location is loaded with the game type already chosen.
        app.gameType = GameType::FindObject;
        app.MoveToLevel(SceneLevelIndex(), false, currentLevelName);
    }
}

// Marks the location as paid when it starts an unpaid route or is the running point and still
// needs paying. Any other location chosen while a point is running sets forceLoadMap instead; with
// no point running and no route to start, neither happens.
void SelectLevel::OpenWithoutModes() {
    AppController& app = *AppController::Instance;
    const Route* point = RunningRoutePoint();
    const bool isCurrent = point && point->location == currentLevelName;
    // The order matters: front() may not be called on an empty route, and it is reached only once
    // IsRouteStartUnpaid has said yes.
    const bool startsRoute = IsRouteStartUnpaid() && app.route.front().location == currentLevelName;
    if (startsRoute || (isCurrent && NeedsPaying(currentLevelName)))
        HelpFunctions::MarkLocationPaid(currentLevelName);
    else if (point && !isCurrent)
        app.forceLoadMap = true;
    app.MoveToLevel(SceneLevelIndex(), false, currentLevelName);

    // Counts as a replay when a visit number is stored for the location and the route does not
    // currently lead there.
    if (Prefs().HasKey("FindGame" + currentLevelName) && currentLevelName != app.GetLocationOnRoute())
        LogReplay(currentLevelName, "Map LevelClick");
}

} // namespace fennow
