#pragma once

#include "core/BubbleArrowPosition.h"
#include "core/controller/LevelScore.h"
#include "core/controller/Navigation.h"
#include "core/controller/PlayerCounters.h"
#include "core/controller/PlayerSettings.h"

namespace engine {
struct Scene;
class StoreReview;
} // namespace engine

namespace fennow {

class AdvertState;
class AudioManager;
class GUIParameters;
class TAGsManager;
struct GalleryGame;

/// The one controller of a run: it is created with the first scene and outlives all others. Most of what it offers
/// comes from its bases in core/controller/, each of which has one concern.
class AppController final : public Navigation, public PlayerSettings, public PlayerCounters, public LevelScore {
public:
    static inline Ref<AppController> Instance;
    static void Describe(Schema<AppController>& schema);

    // The services on the controller's own object. The getters of the audio and of the screen's metrics are defined
    // in core/ui/, beside their types.
    Ref<AdvertState> ADsManager() const { return adsManager; }
    Ref<class TAGsManager> TAGsManager() const;
    Ref<class AudioManager> AudioManager() const;
    Ref<class GUIParameters> GUIParameters() const;

    bool BlockGamepadButtons() const { return gamepadButtonsBlocked; }
    void SetBlockGamepadButtons(bool blocked) { gamepadButtonsBlocked = blocked; }

    /// Tells the crash reporter what is being loaded and what the adverts are doing.
    void UpdateMetaData() const;

    // Messages for the player, given as text keys; defined in core/ui/.
    void DisplayDialog(const std::string& title, const std::string& info);
    /// A hide time of 0 keeps the bubble, and a scale of -1 its own size. Without a target there is no bubble.
    Ref<Object> CreatePopupBubble(const Ref<Object>& targetObject, const std::string& popupText,
                                  const std::string& bubbleName, float hideTimeInSecond, BubbleArrowPosition position,
                                  float scale = -1, bool setParentToCanvas = false);

    // The maker's other games and the request for a rating; defined in services/.
    Routine FetchGalleryGames();
    void LoadJSONFromDefault();
    Routine DownloadImage(std::shared_ptr<GalleryGame> game, std::string MediaUrl, std::string savePath);
    std::shared_ptr<GalleryGame> GetGame(const std::string& key) const;
    Routine CheckWhatAppsInstalled();
    void CheckRateDialog();
    Routine ShowInAppReview();

    Ref<AdvertState> adsManager;
    StoreReview* reviewManager = nullptr;
    std::vector<std::shared_ptr<GalleryGame>> galleryGames;
    GameSettings::AndroidSubPlatform subPlatform = GameSettings::AndroidSubPlatform::GooglePlay;

    Template rateDialogPrefab;
    Template dialogTemplate;
    Template popupBubbleTemplate;
    Template instantHintBonusDialogTemplate;

    /// The menu has not been left for a level yet.
    bool firstOpenMenu = true;
    /// A story screen is playing.
    bool prescriptInProgress = false;
    bool gamepadButtonsBlocked = false;
    /// Where the pointer was pressed and how far it has travelled since, to tell a drag from a tap.
    Vec2 mouseDownPosition;
    float summaryTouchMoving = 0;
    /// Taps on the menu's hidden spots, and presses of the key that wipes the save.
    int trickCounter = 0;
    int deletePlayerPrefsCount = 0;

    bool isDebugBuild = false;
    // Switches of the debug panel.
    bool isTestDialogMode = false;
    bool isNoAdsMode = false;
    bool showAllItemsMode = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFocus(bool focused) override;
    void OnSceneWasLoaded(const Scene& scene);
    /// For a scene that arrives after the save was wiped; defined with the scene hook.
    void LeaveOnArrival();
    Routine StartAfreshOnceLoaded();
};

} // namespace fennow
