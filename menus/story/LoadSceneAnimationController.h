#pragma once

#include "engine/motion/Tween.h"
#include "gamelogic/keypoints/StoryPlayer.h"

namespace fennow {

/// Plays a story screen: starts its elements, turns taps into beats, and decides what follows its end.
class LoadSceneAnimationController final : public StoryPlayer {
public:
    static inline Ref<LoadSceneAnimationController> Instance;

    static void Describe(Schema<LoadSceneAnimationController>& schema);

    void StartAllAnimations();
    /// One beat; ignored in the story's first two seconds.
    void MoveToNextKeypoint();
    void StopAllWaitings() override;
    void CheckForEndOfAllAnimations() override;
    /// From 0 to 1.
    void UpdateProgressBar(float progress);
    /// Built, and not yet started.
    bool IsWaitingToStart() const { return !activeElements.empty() && !isPlaying && !isAnimationEnded; }

    /// The pre-menu's start panel.
    Ref<Object> crossPromoPanel;
    /// What the rules are told at the end; "_preScript" when empty.
    std::string scriptName;
    /// Asks for a beat as soon as one is allowed.
    bool moveNext = false;
    bool isAnimationEnded = false;
    bool isSkipable = false;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { SetPlaying(false); }
    void OnDestroy() override;

    /// The first live story keeps it.
    void TakeInstance();
    void SetPlaying(bool playing);
    void OfferStartPanel() const;
    Routine AllowTapsLater();
    Routine OpenLevelOrHidePrescriptCoroutine();
    void ReturnToScene();
    void LeaveLoadScreen();
    Routine LoadSceneAssync(int sceneIndex);

    Ref<Object> activityIndicator;
    Ref<Object> loadingPanel;
    Ref<Image> progressBar;
    /// Shown while a tap would move the story on.
    Ref<Object> tapPrompt;
    Tween screenFade;
    bool isPlaying = false;
    bool loadSceneInProgress = false;
};

} // namespace fennow
