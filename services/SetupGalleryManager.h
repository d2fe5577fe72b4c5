#pragma once

#include "core/Prelude.h"

namespace fennow {

/// Fills the scroll view beside it, a grid or a carousel, with a button for each game of the gallery feed.
class SetupGalleryManager final : public Component {
public:
    /// A tablet's grid has smaller cells and titles.
    static constexpr float tabletScale = 0.75f;

    static void Describe(Schema<SetupGalleryManager>& schema);

    /// The games that have a button, in the buttons' order.
    std::vector<std::string> galleryGameIDs;

private:
    void OnFrame() override;

    Routine Fill();
    void Place(const Ref<Object>& button, const std::string& gameID) const;
    Ref<Object> GetGame(const std::string& gameID);
    Ref<Object> AddGame(const std::string& gameID);
    void ShowFeedPictures() const;

    /// Buttons with built-in covers, in the order of Deployment::siblingGames.
    std::vector<Ref<Object>> galleryGames;
    /// For any other game.
    Template crossPromoPrefab;
    /// Stands in for a picture that is still on its way.
    SpritePtr defaultSprite;

    /// One for each of the ids.
    std::vector<Ref<Object>> placedButtons;
    RoutineHandle filling;
    bool filled = false;
};

} // namespace fennow
