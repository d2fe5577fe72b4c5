#pragma once

#include "core/controller/LocationChoice.h"

namespace fennow {

/// The part of AppController that changes scenes.
class Navigation : public Component, public LocationChoice {
public:
    /// The one way to another scene; ignored while a load runs. With a route, a `levelName` wins over `levelNum`.
    /// `skipPromo` passes by the cross-promotion dialog that follows the final story.
    void MoveToLevel(int levelNum, bool tryToShowAds = false, const std::string& levelName = "",
                     bool skipPromo = false);
    /// Starts the load that waited for an advert.
    void HelperCallbackLoadLevel();
    void BreakLoadingLevel();
    int LevelToLoad() const { return levelToLoad; }

    /// Whether the next level follows this one without a visit to the map.
    bool IsSkipMap() const;
    /// The same, for the way on from the splash at the start.
    bool IsSkipMapAtLaunch() const;
    /// Whether the level being played is the one that the route asks for.
    bool CheckOnRoute();

    // The music of each scene, defined in core/ui/ with the rest of the audio.
    std::shared_ptr<AudioClip> GetMenuBackgroundMusic() const;
    std::shared_ptr<AudioClip> GetMusicForLevel(int levelNum) const;

    /// The scene index last asked for.
    int levelToLoad = 0;
    /// The mode chosen for the coming level.
    GameType gameType = GameType::FindObject;
    bool loadSceneInProgress = false;
    /// The load screen stands before a level, not before the end of the story.
    bool showLoadscreen = false;
    bool needShowAdsOnLoadingScreen = false;
    /// The next level's end returns to the map.
    bool forceLoadMap = false;
    /// The save was wiped while a scene was on its way: that scene is left at once, as a first start leaves the splash.
    bool startAfreshOnArrival = false;
    Template hintBonusDialogTemplate;

private:
    void SwitchMusic(int levelNum) const;
    void OpenLastDialog();
    Routine SafeApplicationLoadLevel(int levelNum);
    Routine LoadScene(int sceneIndex);
    Routine LoadMenu();
    Routine LoadLocation(int sceneIndex);
    bool IsFinalStoryDue(int levelNum);
    /// Whether a move to `levelNum` ends on the load screen with the final story instead.
    bool LeadsToFinalStory(int levelNum);
    /// Takes back what a move that came to nothing has changed.
    void StayInScene() const;
};

} // namespace fennow
