/*
 * Fills a gallery with game buttons once and then keeps their pictures up to date from frame to
 * frame. The games come in the order of GetGamesForGallery, using a button from the scene where
 * the catalogue has one and a prefab copy otherwise. placedButtons and galleryGameIDs run in
 * parallel, so the same index must mean the same game in both.
 */
#include "services/SetupGalleryManager.h"

#include "core/AppController.h"
#include "core/GalleryGame.h"
#include "core/helpers/Scenes.h"
#include "core/ui/Captions.h"
#include "core/ui/GUIParameters.h"
#include "engine/Services.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "menus/map/CoverFlowScroll.h"
#include "services/NewCrossPromoManager.h"
#include "services/Promotion.h"

namespace fennow {
namespace {

// At the game's start the feed gets a moment to arrive.
constexpr float firstFeedWait = 1;
constexpr float furtherFeedWait = 0.5f;
// Together with the first wait this gives an empty feed at most 1 + 3 × 0.5 = 2.5 seconds.
constexpr int furtherFeedWaits = 3;

} // namespace

void SetupGalleryManager::Describe(Schema<SetupGalleryManager>& schema) {
    schema.Field("galleryGames", &SetupGalleryManager::galleryGames);
    schema.Field("crossPromoPrefab", &SetupGalleryManager::crossPromoPrefab);
    schema.Field("defaultSprite", &SetupGalleryManager::defaultSprite);
}

// Closing the gallery stops its routines, so whatever is unfinished is taken up again from here.
void SetupGalleryManager::OnFrame() {
    if (!filled && !filling.IsRunning()) filling = Start(Fill());
    ShowFeedPictures();
}

Routine SetupGalleryManager::Fill() {
    if (HelpFunctions::IsPreMenu()) {
        co_await Seconds(firstFeedWait);
        for (int wait = 0; wait < furtherFeedWaits && AppController::Instance->galleryGames.empty(); ++wait)
            co_await Seconds(furtherFeedWait);
    }
    // Set after the waits, so a routine stopped during them starts again. Nothing below waits, so
    // the buttons are placed in one go and not twice.
    filled = true;
    for (const std::string& id : HelpFunctions::GetGamesForGallery()) {
        const Ref<Object> button = GetGame(id);
        // Skipped before either list grows, which keeps the two in step.
        if (!button) continue;
        galleryGameIDs.push_back(id);
        placedButtons.push_back(button);
        Place(button, id);
    }
    ShowFeedPictures();
}

void SetupGalleryManager::Place(const Ref<Object>& button, const std::string& gameID) const {
    button->Show();
    // In a carousel each new button goes in front of its siblings in the order, and its title is
    // not set here. Without a carousel it gets its title and goes to the other end.
    if (const Ref<CoverFlowScroll> carousel = Get<CoverFlowScroll>()) {
        carousel->buttonsArray.push_back(button);
        button->SetSiblingIndex(0);
        return;
    }
    SetCaption(button, HelpFunctions::GetCurrentGameName(gameID));
    // A reference, so the new size is written straight into the text.
    float& fontSize = button->GetBelow<Text>(Hidden::Include)->fontSize;
    if (GUIParameters::Instance->isTablet) fontSize = std::trunc(fontSize * tabletScale);
    button->BringToFront();
}

Ref<Object> SetupGalleryManager::GetGame(const std::string& gameID) {
    const std::optional<std::size_t> slot = HelpFunctions::GetCatalogueIndex(gameID);
    // A catalogue row can lie beyond the scene's buttons: with 5 buttons, row 4 uses the last one
    // and row 5 gets a new one.
    return slot && *slot < galleryGames.size() ? galleryGames[*slot] : AddGame(gameID);
}

Ref<Object> SetupGalleryManager::AddGame(const std::string& gameID) {
    if (!crossPromoPrefab) return nullptr;
    Ref<Object> button = Instantiate(crossPromoPrefab, Get<ScrollView>()->content);
    const Ref<NewCrossPromoManager> link = button->GetBelow<NewCrossPromoManager>(Hidden::Include);
    // The id is captured by value because the button can be pressed long after this call has
    // returned.
    button->GetBelow<Button>(Hidden::Include)->onClick.Subscribe(link.Get(), [link, gameID] {
        link->PressPromoButton(gameID);
    });
    return button;
}

// Repeated because a picture can arrive after its button was placed; until then defaultSprite
// stands in. Games that name no picture keep the one their button already has.
void SetupGalleryManager::ShowFeedPictures() const {
    for (std::size_t i = 0; i < placedButtons.size(); ++i) {
        const std::shared_ptr<GalleryGame> game = AppController::Instance->GetGame(galleryGameIDs.at(i));
        if (!game || game->StartCrosspromoImage.empty()) continue;
        if (const SpritePtr picture = game->StartCrosspromoSprite ? game->StartCrosspromoSprite : defaultSprite)
            placedButtons[i]->GetBelow<Button>(Hidden::Include)->Get<Image>()->sprite = picture;
    }
}

} // namespace fennow
