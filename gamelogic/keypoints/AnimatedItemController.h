#pragma once

#include "core/Prelude.h"
#include "engine/assets/Xml.h"
#include "gamelogic/keypoints/Keypoint.h"
#include "gamelogic/keypoints/StoryPlayer.h"

namespace fennow {

/// Takes a picture or a text through a list of keypoints, and flips through frames. It serves the elements of story
/// screens and the animated objects of levels.
///
/// A story's beats come from two kinds of wait. A timed wait ends by itself or by a tap, and its end releases all the
/// story's elements that stand at a wait point.
class AnimatedItemController final : public Component {
public:
    static void Describe(Schema<AnimatedItemController>& schema);

    /// Throws, naming file and line, at a number that is none.
    void Initialize();
    std::vector<Keypoint> CreateKeyPointList(const XmlElement& object) const;
    void StartAnimation();
    /// Plays on from the current keypoint.
    void StartAnimationCoroutine();
    /// A tap: hurries on to the next wait, or ends the timed wait in progress.
    void NextKeypoint();
    /// Another element's timed wait has ended.
    void StopWaiting();
    void AdjustZooming();
    /// Follows a panorama that has just moved the element round by its whole width.
    void PositionOffset(float multiplier);

    /// The object that shows the element's text.
    Ref<Object> text;
    /// The object with the ScriptController that groups this element.
    Ref<Object> parent;
    /// The file of keypoints, for an element that is not given its `xmlNode`.
    std::string xmlPath;
    std::string textKey;
    std::string textHighlightColor;
    XmlElement xmlNode;
    /// Which "object" of the file it is; also its sound slot.
    int objectIndex = 0;
    bool isHidden = false;
    bool isLooped = true;
    bool isLoopedAnimation = true;
    bool isEnded = false;
    bool playOnStart = true;
    /// Asks for the animations to start again in the next frame.
    bool triggerActive = false;
    /// One of these is set on the elements of a story, which starts them itself.
    bool isImage = false;
    bool isText = false;
    bool isImageWithText = false;
    /// It stands at a wait point.
    bool waiting = false;
    int currentKeypointIndex = 0;
    /// What the file's coordinates count from.
    Vec2 startPosition;
    /// How far the panorama has moved it round, in the file's units.
    float positionOffset = 0;
    std::vector<SpritePtr> animationSpritesList;
    /// In hundredths of a second.
    std::vector<int> frameDelayList;
    std::vector<Keypoint> keypointsList;

private:
    struct Leg;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    bool BelongsToStory() const { return isImage || isText || isImageWithText; }
    Ref<StoryPlayer> Story() const;
    void ReadVisibility();
    void ScaleContents(float factor, bool withSize);

    Routine MoveToNextKeypoint();
    Routine AnimationCoroutine();
    Leg BeginLeg(const Keypoint& keypoint);
    void ApplyFirstKeypoint(const Keypoint& keypoint);
    /// False when a tap cuts the keypoint short.
    bool TakeStep(const Keypoint& keypoint, Leg& leg, int step);
    void EndLeg(const Keypoint& keypoint);
    void EndList();
    void ReportEnd() const;
    void ConsumeTap();
    void PlaySound(const Keypoint& keypoint) const;
    void ShowSprite(const SpritePtr& sprite) const;
    Ref<Text> ShownText() const;
    void SetOpacity(float alpha) const;

    /// Keypoints jump to their ends until the next wait.
    bool skipTillNextTimeWait = false;
    /// False when the release came early: the next wait point is passed at once.
    bool waitEnded = true;
    /// The coming release is the element's own.
    bool notAffected = false;
    bool isPanorama = false;
    std::size_t currentSpriteIndex = 0;
    /// Taps that are still to be acted on.
    int tryToIncreaseIndex = 0;
    /// Units of the canvas to one of the file.
    float kZoom = 1;
    float backWidth = 0;
    Ref<Image> thisImage;
    Ref<Text> thisText;
    SpritePtr firstSprite;
    /// Where the current move ends, and so where the next relative one begins.
    Vec2 toPosition;
};

} // namespace fennow
