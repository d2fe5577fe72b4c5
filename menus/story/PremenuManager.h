#pragma once

#include "core/Prelude.h"

namespace fennow {

class LoadSceneAnimationController;

/// The splash of the first scene. It opens the start panel now and then, and leaves for the level last played at a tap
/// or after a while. When there is a start story, it is the story's end that leaves instead.
class PremenuManager final : public Component {
public:
    static inline Ref<PremenuManager> Instance;
    /// The preference that counts the starts since the start panel was last shown.
    static constexpr const char* sessionsKey = "SessionsFromLastPromo";

    static void Describe(Schema<PremenuManager>& schema);

    /// A tap.
    void StartLoadNextScene();
    /// The start panel has been dismissed.
    void SetReadyToSkip(bool value);
    /// Fades the backdrop out and then the picture in, unless a tap comes first.
    Routine MoveToCenter();

private:
    void OnStart() override;
    void OnQuit() override;

    bool HasStory() const;
    Routine Leave(float delay);

    Ref<Object> activityIndicator;
    Ref<Image> frontImage;
    Ref<Image> frontBackground;
    Ref<Object> crossPromoPanel;
    Ref<LoadSceneAnimationController> story;
    bool press = false;
    bool readyToSkip = false;
};

} // namespace fennow
