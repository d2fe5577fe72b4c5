#pragma once

#include "core/Prelude.h"

namespace fennow {

/// The strip of advice that level rules slide out from behind the bottom panel.
class ExtraHintPanelManager final : public Component {
public:
    /// The hint is a text key.
    void SetExtraHint(const std::string& hint);
    void ClearExtraHint(bool instantClose);

private:
    void OnFrame() override;
    void OnLayout() override;

    void ShowHint(bool show, bool instantly);
    Routine Slide();
    Vec2 Target() const;

    bool shown = false;
    /// How long the strip has been up with play going on.
    float secondsShown = 0;
    RoutineHandle slide;
};

} // namespace fennow
