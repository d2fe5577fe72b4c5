// The points for a find.
#include "core/AppController.h"
#include "core/helpers/Counts.h"
#include "core/helpers/Scenes.h"
#include "engine/Services.h"
#include "engine/ui/Text.h"
#include "gamelogic/items/PickItem.h"
#include "gamelogic/modes/GameLogicDifference.h"
#include "gamelogic/view/PanoramaScrollingManager.h"

namespace fennow {
namespace {

/// The points appear off the corner of the item that faces the middle of the picture.
void PopUp(const Template& source, const Ref<Object>& item, int points) {
    // In the differences mode the points hang on the panel over both halves at twice the scale,
    // otherwise beside the item under its own parent.
    const bool overBothHalves = static_cast<bool>(GameLogicDifference::Instance);
    const Ref<Object> popUp = Instantiate(source, overBothHalves ? Find("GuiPanel") : item->Parent(), "PopUpScoreText");
    popUp->Get<Text>()->text = "+" + std::to_string(points);
    if (overBothHalves) popUp->Rect().SetScale(popUp->Rect().Scale() * 2);

    const Rectangle& place = item->Rect();
    const Vec2 size{PanoramaScrollingManager::Instance ? 0.04f : 0.12f, 0.08f};
    // Sizes are fractions of the parent. An item spanning 0.2 to 0.3 across gets its points from
    // 0.3 to 0.42, one spanning 0.7 to 0.8 from 0.58 to 0.7.
    const Vec2 corner{place.AnchorCenter().x < 0.5f ? place.AnchorMax().x : place.AnchorMin().x - size.x,
                      place.AnchorCenter().y < 0.5f ? place.AnchorMax().y : place.AnchorMin().y - size.y};
    popUp->Rect().Stretch(corner, corner + size);
    popUp->Rect().SetPosition(place.Position());
}

} // namespace

void PickItem::ChangeScore() {
    AppController& app = *AppController::Instance;
    // The level must have parameters, as the value is taken without a check.
    const int itemScore = app.GetLevelParameters(HelpFunctions::GetSceneName()).value().ItemScore;
    // A level without item points also leaves the multiplier and its window untouched.
    if (itemScore <= 0) return;
    // The multiplier is read before it is stepped, so this find is paid at the old value and the
    // next one at the new.
    const int points = Multiplied(itemScore, app.ScoreMultiplierValue());
    app.SetScoreMultiplierValue(Stepped(app.ScoreMultiplierValue()));
    if (popUpScorePrefab) PopUp(popUpScorePrefab, Owner(), points);
    app.SetScoreValue(Stepped(app.ScoreValue(), points));
    if (const Ref<GameLogicFind> mode = GameLogicFind::Running()) mode->StartMultiplierWindow();
}

} // namespace fennow
