/*
 * Sets up an animated element, starts its playback and keeps it in step with the zoom of the
 * background. Elements without a story flag run Initialize on creation and StartAnimation on
 * start; for story elements both calls must come from elsewhere, in that order. AdjustZooming and
 * PositionOffset apply only the change since their last call, so kZoom and positionOffset must
 * hold exactly what has already been applied.
 */
#include "gamelogic/keypoints/AnimatedItemController.h"

#include "core/helpers/Assets.h"
#include "core/ui/GUIParameters.h"
#include "engine/Services.h"
#include "engine/assets/Numbers.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamelogic/puzzle/GameLogicPuzzle.h"
#include "gamelogic/taskpanel/TextMarkup.h"
#include "gamelogic/view/LevelController.h"
#include "gamelogic/view/PanoramaScrollingManager.h"
#include "gamelogic/view/PuzzleResiser.h"

namespace fennow {
namespace {

// Gives an empty element for an empty path or an index outside the file's objects; Initialize then
// leaves keypointsList as it is.
XmlElement ObjectInFile(const std::string& path, int index) {
    if (path.empty()) return {};
    const std::vector<XmlElement> objects = HelpFunctions::LoadXml(path).All("object");
    return index >= 0 && index < std::ssize(objects) ? objects[static_cast<std::size_t>(index)] : XmlElement{};
}

// The puzzle's zoom counts only while a puzzle is present; without it the level's zoom is used,
// and 1 if the picture has neither.
float ZoomOf(const Object& picture) {
    if (const auto puzzle = picture.Get<PuzzleResiser>(); puzzle && GameLogicPuzzle::Instance) return puzzle->kZoom;
    const auto level = picture.Get<LevelController>();
    return level ? level->cummulativeZoom : 1;
}

} // namespace

void AnimatedItemController::Describe(Schema<AnimatedItemController>& schema) {
    schema.Field("text", &AnimatedItemController::text);
    schema.Field("parent", &AnimatedItemController::parent);
    schema.Field("xmlPath", &AnimatedItemController::xmlPath);
    schema.Field("textKey", &AnimatedItemController::textKey);
    schema.Field("textHighlightColor", &AnimatedItemController::textHighlightColor);
    schema.Field("objectIndex", &AnimatedItemController::objectIndex);
    schema.Field("isHidden", &AnimatedItemController::isHidden);
    schema.Field("isLooped", &AnimatedItemController::isLooped);
    schema.Field("isLoopedAnimation", &AnimatedItemController::isLoopedAnimation);
    schema.Field("playOnStart", &AnimatedItemController::playOnStart);
    schema.Field("isImage", &AnimatedItemController::isImage);
    schema.Field("isText", &AnimatedItemController::isText);
    schema.Field("isImageWithText", &AnimatedItemController::isImageWithText);
    schema.Field("startPosition", &AnimatedItemController::startPosition);
    schema.Field("animationSpritesList", &AnimatedItemController::animationSpritesList);
    schema.Field("frameDelayList", &AnimatedItemController::frameDelayList);
}

void AnimatedItemController::OnCreate() {
    if (!BelongsToStory()) Initialize();
}

void AnimatedItemController::OnStart() {
    if (!BelongsToStory()) StartAnimation();
}

void AnimatedItemController::OnFrame() {
    // Clearing the flag as it is read makes one request restart the element once.
    if (!std::exchange(triggerActive, false)) return;
    // The running routines must stop first, or old and new ones would advance the same indices.
    // Frames restart from 0, but currentKeypointIndex is kept, so the keypoints go on from where
    // they stood.
    StopRoutines();
    currentSpriteIndex = 0;
    if (!animationSpritesList.empty()) Start(AnimationCoroutine());
    if (!keypointsList.empty()) StartAnimationCoroutine();
}

void AnimatedItemController::Initialize() {
    // A given xmlNode takes precedence, and xmlPath is then not read.
    const XmlElement object = xmlNode ? xmlNode : ObjectInFile(xmlPath, objectIndex);
    if (object) keypointsList = CreateKeyPointList(object);
    thisImage = Get<Image>();
    thisText = Owner()->GetBelow<Text>(Hidden::Include);
    firstSprite = thisImage ? thisImage->sprite : nullptr;

    auto& screenSizeChanged = GUIParameters::Instance->ScreenSizeChanged;
    // Unsubscribing first keeps a repeated Initialize from leaving two subscriptions, which would
    // run AdjustZooming twice for one change.
    screenSizeChanged.Unsubscribe(this);
    screenSizeChanged.Subscribe(this, &AnimatedItemController::AdjustZooming);
    // Comes after thisText is found, since the scaling also changes the text's maxSize.
    AdjustZooming();

    ReadVisibility();
    if (!textKey.empty()) thisText->text = HelpFunctions::GetText(textKey, textHighlightColor);
}

// The first of the two preferences that holds exactly "true" or "false" decides. With neither,
// isHidden keeps its value.
void AnimatedItemController::ReadVisibility() {
    for (const char* prefix : {"showOnMap", "showImageOnMap"}) {
        const std::string shown = Prefs().GetString(prefix + Name());
        if (shown != "true" && shown != "false") continue;
        isHidden = shown == "false";
        return;
    }
}

void AnimatedItemController::StartAnimation() {
    // A hidden element loses its image and starts nothing, whereas playOnStart = false leaves the
    // image as it is.
    if (isHidden && thisImage) thisImage->SetEnabled(false);
    if (isHidden || !playOnStart) return;
    if (!keypointsList.empty()) StartAnimationCoroutine();
    if (!animationSpritesList.empty()) Start(AnimationCoroutine());
}

void AnimatedItemController::AdjustZooming() {
    if (Owner()->GetAbove<StoryPlayer>()) return;
    if (PanoramaScrollingManager::Instance) isPanorama = true;
    const Ref<Object> picture = Find("BackgroundArt");
    if (!picture) return;
    // The width is kept for PositionOffset, which counts laps by it.
    if (isPanorama) backWidth = picture->Rect().Size().x;
    const float zoom = ZoomOf(*picture);
    // Going from zoom 2 to 3 scales by 1.5, and a second call at zoom 3 scales by 1. In a panorama
    // the element's relative size is left alone.
    ScaleContents(zoom / std::exchange(kZoom, zoom), !isPanorama);
}

void AnimatedItemController::ScaleContents(float factor, bool withSize) {
    // The target scales too, so that the next relative move starts from the right place at the new
    // zoom.
    toPosition *= factor;
    if (withSize) Rect().SetRelativeSize(Rect().RelativeSize() * factor);
    if (text && text != Owner())
        text->Rect().SetOffsets(text->Rect().OffsetMin() * factor, text->Rect().OffsetMax() * factor);
    if (thisText) thisText->maxSize = std::trunc(thisText->maxSize * factor);
}

// Finds how many whole laps the element stands from its start and shifts the move's target by the
// change. With backWidth 2000, multiplier 1, kZoom 2, startPosition.x 100 and the element at 2210,
// (2210 - 200) / 2000 rounds to 1 lap. The offset becomes 1000 file units and toPosition.x grows
// by 2000; calling again at the same place adds 0.
void AnimatedItemController::PositionOffset(float multiplier) {
    const float lap = backWidth * multiplier;
    const int laps = lap == 0 ? 0 : RoundToInt((Rect().Position().x - startPosition.x * kZoom) / lap);
    const float offset = lap * static_cast<float>(laps) / kZoom;
    toPosition.x += kZoom * (offset - std::exchange(positionOffset, offset));
}

} // namespace fennow
