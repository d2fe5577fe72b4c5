#pragma once

#include "core/Prelude.h"

namespace fennow {

/// A location's button, on the map or in the carousel: its lock, the route's pointer, its stars and counts.
/// Every object and picture that it refers to is optional.
class SelectLevel final : public Component {
public:
    static void Describe(Schema<SelectLevel>& schema);

    void OpenSelectedLevel();
    /// Reads the player's progress again.
    void UpdateLevelState();

    /// Taken from the game map when the scene gives none.
    std::string currentLevelName;
    /// From 1. With -1 it is read from the object's name, such as "Level3Button".
    int currentLevelNumber = -1;
    bool levelIsClosed = true;
    bool levelIsHidden = false;

private:
    void OnStart() override;
    void OnFrame() override;

    int SceneLevelIndex() const { return currentLevelNumber + 1; }
    void Refresh();
    bool LiesBehindPlayer() const;
    bool IsReached() const;
    bool HoldsPointer() const;
    void OpenWithoutModes();

    void ShowName();
    void ShowPointer();
    void ShowLock();
    void ShowStars();
    void ShowStarPicture(float earned, bool awardsStars);
    void ShowItemCount();
    void ShowCollectibles();

    std::string currentLevelKeyName;
    /// Known once the button has started.
    std::optional<bool> levelIsHiddenDefault;
    /// Shown only while its cluster is open.
    bool levelInBunch = false;
    /// In a list: the button is never hidden and never moves the map.
    bool isScrollMap = true;

    /// The route's pointer.
    Ref<Object> whiteBackground;
    /// Shown while the location is closed, and while it is open.
    Ref<Object> lockImage;
    Ref<Object> backImage;
    SpritePtr unlockedSprite;

    Ref<Object> starsImage;
    std::vector<Ref<Image>> stars;
    /// For builds in which stars do not add up.
    SpritePtr oneStar;
    SpritePtr twoStar;
    SpritePtr threeStar;

    Ref<Object> countText;
    Ref<Object> maxCountText;
    Ref<Object> collectiblesCountText;
    Ref<Object> nameText;
    Ref<Object> indexText;
};

} // namespace fennow
