// How a location's button shows its state.
#include "core/AppController.h"
#include "core/helpers/Results.h"
#include "core/ui/LanguageController.h"
#include "engine/Services.h"
#include "engine/assets/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "levelui/endscreen/Stars.h"
#include "menus/map/MapZoom.h"
#include "menus/map/SelectLevel.h"

namespace fennow {
namespace {

// GetMaxItemsForLevel and GetMaxCollectiblesForLevel are both compared with this value.
constexpr int noMaximum = -1;
// ItemsOnOffer turns this maximum into noMaximum, so it never reaches the screen as a number.
constexpr int uncounted = 999;
/// Together with no item score, this base time marks a location that is not scored.
constexpr int unscoredBaseTime = 20;

// Does nothing for a null label or one without a Text, so callers may pass optional labels
// unchecked. Hidden texts are searched too, so a label can be filled before it is shown.
void Write(const Ref<Object>& label, std::string text) {
    if (const auto found = label ? label->GetBelow<Text>(Hidden::Include) : nullptr) found->text = std::move(text);
}

std::string Fraction(int part, int whole) {
    return std::to_string(part) + "/" + std::to_string(whole);
}

// Both values must match before a location with an endscreen is refused stars: an item score of -1
// with a base time of 30 still awards them. A location without a record is judged by its endscreen
// alone.
bool AwardsStars(const std::string& location) {
    const AppController& app = *AppController::Instance;
    const auto record = app.GetLevelParameters(location);
    return app.ShowEndscreen(location) && !(record && record->ItemScore == -1 && record->BaseTime == unscoredBaseTime);
}

// The controller's maximum goes first and the helper's count is asked only when that is -1. A
// result of 999 from either one becomes -1, while 12 stays 12.
int ItemsOnOffer(const std::string& location) {
    int count = AppController::Instance->GetMaxItemsForLevel(location);
    if (count == noMaximum) count = HelpFunctions::GetMaxPlayedItemsCountForLevel(location);
    return count == uncounted ? noMaximum : count;
}

} // namespace

void SelectLevel::ShowName() {
    Write(nameText, LanguageController::GetString(currentLevelKeyName));
    Write(indexText, std::to_string(currentLevelNumber));
}

void SelectLevel::ShowPointer() {
    if (!whiteBackground) return;
    whiteBackground->SetShown(HoldsPointer());
    // Inside a bunch on a route, selecting a button leaves the map where it is.
    const bool clusterCentres = levelInBunch && AppController::Instance->hasRoute;
    if (whiteBackground->IsShown() && !isScrollMap && !clusterCentres)
        Owner()->Parent()->Get<MapZoom>()->CenterOn(Rect().Position());
}

void SelectLevel::ShowLock() {
    // The stored text has three outcomes: "true" opens and shows the location, "false" hides it
    // without touching the lock, and anything else leaves the choice to levelIsHiddenDefault,
    // where no default means shown.
    const std::string routeSays = Prefs().GetString("showOnMap" + currentLevelName);
    // This has to come before the images below, which are chosen by levelIsClosed.
    if (routeSays == "true") levelIsClosed = false;
    levelIsHidden = routeSays == "false" || (routeSays != "true" && levelIsHiddenDefault.value_or(false));

    if (const Ref<Object> face = lockImage ? lockImage : backImage; face && unlockedSprite && !levelIsClosed)
        face->Get<Image>()->sprite = unlockedSprite;
    if (lockImage) lockImage->SetShown(levelIsClosed);
    if (backImage) backImage->SetShown(!levelIsClosed);

    // A button in a bunch is hidden whatever the route says, and on a scroll map its visibility is
    // left alone.
    if (levelInBunch)
        Owner()->Hide();
    else if (!isScrollMap)
        Owner()->SetShown(!levelIsHidden);
}

void SelectLevel::ShowStars() {
    if (!starsImage) return;
    const float earned = HelpFunctions::GetStarsForLevel(currentLevelName);
    // The older display swaps one picture by star count; the newer one below fills a row of stars
    // and hides it while the location is closed.
    if (!GameSettings::useNewStarsLogic) return ShowStarPicture(earned, AwardsStars(currentLevelName));
    starsImage->SetShown(!levelIsClosed && AwardsStars(currentLevelName));
    FillStars(stars, earned);
}

void SelectLevel::ShowStarPicture(float earned, bool awardsStars) {
    const auto image = starsImage->Get<Image>();
    if (image && oneStar && twoStar && threeStar && awardsStars && earned > 0) {
        // The one picture takes the place of the row of stars that fill.
        for (const Ref<Object>& star : starsImage->Children()) star->Hide();
        image->SetEnabled(true);
        starsImage->Show();
        if (earned == 1) image->sprite = oneStar;
        if (earned == 2) image->sprite = twoStar;
        if (earned == 3) image->sprite = threeStar;
    } else if (!image || !image->sprite) {
        // Reached only when there is no picture to show; an image that already has a sprite stays
        // as it is.
        starsImage->Hide();
    }
}

void SelectLevel::ShowItemCount() {
    // Once the count has been hidden, later calls stop here until something shows it again.
    if (!countText || !countText->IsShown()) return;
    const bool isBridge = !AppController::Instance->ShowEndscreen(currentLevelName);
    if (isBridge) countText->Hide();
    if (isBridge && maxCountText) maxCountText->Hide();
    const int most = ItemsOnOffer(currentLevelName);
    // Caps the count at the maximum, so 12 played of 10 on offer reads 10/10. With no maximum the
    // result is -1 or lower, but it is not written, because both labels are then emptied.
    const int found = std::min(most, HelpFunctions::GetPlayedItemsCountForLevel(currentLevelName));
    const bool known = most != noMaximum;
    // A parent with such a name holds the count's icon, which says nothing on its own.
    if (Contains(countText->Parent()->Name(), "Count")) countText->Parent()->SetShown(known && !isBridge);
    // With a label of its own for the maximum, the two read "3" and "10"; otherwise this one reads
    // "3/10".
    Write(countText, !known ? "" : maxCountText ? std::to_string(found) : Fraction(found, most));
    Write(maxCountText, known ? std::to_string(most) : "");
}

void SelectLevel::ShowCollectibles() {
    if (!collectiblesCountText) return;
    // Unlike items, collectibles have no second source for the maximum, and 999 is shown as it
    // stands.
    const int most = AppController::Instance->GetMaxCollectiblesForLevel(currentLevelName);
    if (most == noMaximum)
        collectiblesCountText->Parent()->Hide();
    else
        Write(collectiblesCountText, Fraction(Prefs().GetInt("CollectiblesCount_" + currentLevelName), most));
}

} // namespace fennow
