/*
 * Provides the picture that the puzzle is cut from. With game modes on, the level itself is
 * captured through its canvas and cropped to the rectangle of this pass, and its images are then
 * removed; otherwise one of the prepared pictures is shown and the rest are hidden. Both ways
 * leave the pass number, the picture object and its texture for the cutting, which has to come
 * afterwards.
 */
#include "core/AppController.h"
#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"
#include "engine/Services.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "gamelogic/puzzle/GameLogicPuzzle.h"
#include "gamelogic/view/PanoramaScrollingManager.h"

namespace fennow {

namespace {

/// Seconds for which a panorama keeps its images, hidden beneath the puzzle's picture.
constexpr float panoramaRemovalDelay = 0.5f;

/// The pictures come in their order, and after the last one by chance.
int PictureForPass(int passCount, std::size_t pictures) {
    if (pictures == 0) throw std::runtime_error("GameLogicPuzzle has no picture: its rects or its lists are empty");
    const int count = static_cast<int>(pictures);
    // With three pictures, passes 0, 1 and 2 take them in turn, and from 3 on one of the three is
    // drawn. A negative count is treated as 0.
    return passCount < count ? std::max(passCount, 0) : Dice().Int(0, count);
}

/// The largest size of the screen's shape that fits into the given one.
Vec2 ScreenShapedPart(Vec2 size) {
    const Vec2 screen = Screen().Size();
    // Compares which side limits the fit. For a 1920 by 1080 screen and a size of 2560 by 1600,
    // 0.75 is not below 0.675, so the full width is kept and the part is 2560 by 1440.
    if (screen.x / size.x < screen.y / size.y) return {size.y * screen.x / screen.y, size.y};
    return {size.x, size.x * screen.y / screen.x};
}

/// The canvas at one pixel to the unit, with its panels filling it as if there were no bottom panel.
Pixels CaptureWhole(Canvas& canvas, Vec2 size) {
    std::vector<std::pair<Ref<Object>, Vec2>> panels;
    for (const Ref<Object>& panel : canvas.Owner()->Children()) {
        // The old anchors are noted before they are changed, because the live canvas is altered
        // for the capture and must be put back afterwards, like its reference size.
        panels.emplace_back(panel, panel->Rect().AnchorMin());
        panel->Rect().SetAnchors({}, panel->Rect().AnchorMax());
    }
    const Vec2 reference = canvas.ReferenceSize();
    canvas.SetReferenceSize(size);
    Pixels picture = canvas.GetCamera()->Capture(size);
    canvas.SetReferenceSize(reference);
    for (const auto& [panel, anchorMin] : panels) panel->Rect().SetAnchors(anchorMin, panel->Rect().AnchorMax());
    return picture;
}

} // namespace

void GameLogicPuzzle::GetPuzzleForPass() {
    if (GameSettings::haveModes)
        TakePictureOfLevel();
    else
        ChoosePreparedPicture();
}

void GameLogicPuzzle::TakePictureOfLevel() {
    const int played = HelpFunctions::GetPassCountForLevel(HelpFunctions::GetSceneName(), GameType::Puzzle);
    passCount = PictureForPass(played, rects.size());
    const Bounds rect = rects.at(static_cast<std::size_t>(passCount));
    // Spare items have to be hidden before the capture, or they would be part of the picture.
    RemoveInactiveItems();
    currentfonTexture = GetCanvasRenderTexture(rect);
    // Follows the capture, which needs the images, and precedes the new tile: the routine destroys
    // the children that it finds under items, and the picture must not be among them.
    Start(RemoveImages());

    currentAutoPuzzle = AddPlainTile("picture", MakeSprite(currentfonTexture));
    currentAutoPuzzle->Rect().SetPivot({});
    currentAutoPuzzle->Rect().Stretch();
    if (const Ref<Object> art = Find("BackgroundArt")) art->Rect().SetRelativeSize(rect.Size());
    // Replaced only now, since the capture still needs the size of the whole level. From here on
    // the level is just the chosen part.
    levelSize = rect.Size();
    puzzleFonSize = ScreenShapedPart(rect.Size());
}

void GameLogicPuzzle::ChoosePreparedPicture() {
    const int played = HelpFunctions::GetPassCountForLevel(HelpFunctions::GetSceneName());
    passCount = PictureForPass(played, autoPuzzleList.size());
    currentAutoPuzzle = autoPuzzleList.at(static_cast<std::size_t>(passCount));
    currentfonTexture = fonTexturesList.at(static_cast<std::size_t>(passCount));
    for (const Ref<Object>& picture : autoPuzzleList) picture->SetShown(picture == currentAutoPuzzle);
}

void GameLogicPuzzle::RemoveInactiveItems() {
    for (const ExclusiveGroup& group : exclusiveGroups) std::ranges::for_each(group.DrawSpareMembers(), HideItem);

    // From here on the list is for the pieces alone.
    ItemList levelItems = std::exchange(allActiveItems, {});
    // A level without parameters makes value() throw.
    const LevelParameters level = AppController::Instance->GetLevelParameters(HelpFunctions::GetSceneName()).value();
    const auto none = [](const Ref<Object>&) { return false; };
    std::ranges::for_each(DrawSurplus(levelItems, level.DrawInactiveLimit, 0, none), HideItem);
}

TexturePtr GameLogicPuzzle::GetCanvasRenderTexture(const Bounds& rect) const {
    // One pixel to the unit lets the rectangle, which is in level units, serve directly as the
    // crop.
    const Pixels level = CaptureWhole(*items->GetAbove<Canvas>(), levelSize);
    return std::make_shared<Texture>("puzzle", level.Cropped(rect));
}

Routine GameLogicPuzzle::RemoveImages() {
    const ItemList images = items->Children();
    // In a panorama the images disappear at once but are destroyed only after the delay; elsewhere
    // they are destroyed without waiting.
    if (PanoramaScrollingManager::Instance) {
        for (const Ref<Object>& layer : FindAllByTag("ParallaxPanel")) layer->Hide();
        for (const Ref<Object>& image : images) image->Hide();
        co_await Seconds(panoramaRemovalDelay);
    }
    for (const Ref<Object>& image : images)
        if (image) image->Destroy();
}

} // namespace fennow
