#pragma once

#include "core/Prelude.h"

namespace fennow {

/// Offers one of the maker's other games: after the final story, or with a hint bonus between levels.
class HintBonusPanelManager final : public Component {
public:
    static void Describe(Schema<HintBonusPanelManager>& schema);

    void DownloadButton();
    /// Goes on to the level that was about to load.
    void NoButton();
    /// On the load screen, goes to the main menu.
    void CloseButton();

    /// These force a kind of bonus.
    bool showInstantHintBonusDialog = false;
    bool showPhotoHintBonusDialog = false;

private:
    void OnStart() override;

    void SetupPromoGraphics() const;
    std::string ChooseBonus() const;
    void OpenStorePage() const;
    void Dismiss();

    Ref<Object> titleText;
    Ref<Object> description1Text;
    Ref<Object> iconImage;
    std::vector<SpritePtr> iconSprites;
    /// The icon of a game that is not in the catalogue and whose own picture has not come.
    SpritePtr defaultSprite;
    std::string currentPromoID;
    /// The kind of bonus.
    std::string itemID;
    bool isEndscreenDialog = false;
    bool loadSceneInProgress = false;
};

} // namespace fennow
