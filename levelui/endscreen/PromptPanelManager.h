#pragma once

#include "core/GameType.h"
#include "core/Prelude.h"

namespace fennow {

/// The offer on the win screen: to rate the game, to try another of the maker's games or another mode, or to replay.
class PromptPanelManager final : public Component {
public:
    enum class PromptType { Rate = 0, CrossPromo = 3, Mode = 4, None = 5 };

    static void Describe(Schema<PromptPanelManager>& schema);

    void SetupPromptPanel();
    void PressPromptButton();

    PromptType type = PromptType::None;
    /// The package id of the promoted game.
    std::string currentPromoID;
    GameType currentMode = GameType::FindObject;

private:
    void OnStart() override;

    bool OfferRating();
    bool OfferOtherGame();
    bool OfferMode();
    void OfferReplay();
    void Show(PromptType offer, const SpritePtr& picture, const std::string& titleKey, const std::string& description,
              const std::string& buttonKey);
    SpritePtr PromoPicture() const;

    void OpenRatingPage();
    void OpenStorePage();

    Ref<Image> promptImage;
    Ref<Text> titleText;
    Ref<Text> descriptionText;
    Ref<Text> buttonText;
    Ref<Image> locationImage;
    SpritePtr rateSprite;
    SpritePtr contourModeSprite;
    SpritePtr differenceModeSprite;
    SpritePtr darkModeSprite;
    SpritePtr puzzleModeSprite;
    /// The maker's games that have a built-in cover, and the resource paths of those covers in the same order.
    std::vector<std::string> crossPromoIDs;
    std::vector<std::string> crossPromoImages;
    bool crossPromoShown = false;
};

} // namespace fennow
