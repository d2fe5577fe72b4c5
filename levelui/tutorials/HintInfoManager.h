#pragma once

#include "core/Prelude.h"

#include <optional>

namespace fennow {

/// Teaches the picture hint and then the timed hint, once, with bubbles and with blockers around the control to use.
class HintInfoManager final : public Component {
public:
    static void Describe(Schema<HintInfoManager>& schema);

    // What the player did with the panel's buttons.
    void OnWordsHighlighted();
    void OnPictureShown();
    /// True when the hint has completed the tutorial.
    bool OnHintGiven();

    void SkipPhotoHintButton();
    void SkipHintButton();
    /// Closes the step "PhotoHint", "SecondPhotoHint", "Hint" or "Wiki"; play goes on after the given time.
    void CloseTabHelper(std::string_view tabName, float time);

    /// Which bubble is up.
    bool isHintInfoEnabled = false;
    bool isPhotoHintFirstInfoEnabled = false;
    bool isPhotoHintSecondInfoEnabled = false;

private:
    using Blockers = std::vector<Ref<Object>>;

    void OnStart() override;
    void OnFrame() override;

    Routine ShowPhotoHintInfo();
    void ClosePhotoHintStep();
    Routine ShowHintInfo();
    void TryToShowHintInfo();
    Routine PrepareToSkipHint();
    Routine CloseTab(Blockers blockers, Ref<Object> bubble, float time);
    void RememberTapOnPicture(const Blockers& blockers);
    void SetPhotoHintPanelSize() const;
    void SetHintPanelSize() const;

    Blockers PhotoHintInfoBlockers;
    Blockers HintInfoBlockers;
    /// A further bubble with its blockers, which a scene may show by itself.
    Ref<Object> WikiInfo;
    Blockers wikiInfoBlockers;
    bool resizePhotoHintBlockers = true;
    bool resizeHintBlockers = true;
    /// The blocker over the task panel, which gives way when a word is to be chosen.
    Ref<Object> BlockToRemove;
    float hintInfoBlockerHintButtonSizeMultiplier = 1;

    Ref<Object> PhotoHintInfo;
    Ref<Object> SecondPhotoHintInfo;
    Ref<Object> HintInfo;
    bool readyToStart = false;
    bool readyToSkipPhotoHint = false;
    bool readyToSkipHint = false;
    bool readyToShowHint = false;
    /// Where the tap that skipped a step landed on the picture; it goes on to the picture once play resumes.
    std::optional<Vec2> tapToPassOn;
};

} // namespace fennow
