#pragma once

#include "core/Prelude.h"

namespace fennow {

/// A plainer load screen: one text about the coming level, until a tap or for twenty seconds.
class LoadScreenController final : public Component {
public:
    static void Describe(Schema<LoadScreenController>& schema);

    /// A tap.
    void SkipStory();
    void SetStoryText();
    void PlayClick();

private:
    void OnCreate() override;
    Routine LeaveUntapped();

    Ref<Text> storyText;
    Ref<Object> activityIndicator;
    Ref<AudioSource> clickSound;
    bool readyToSkip = false;
};

} // namespace fennow
