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
    void OnLayout() override;

    void ShowHint(bool show, bool instantly);
    Routine Slide();
    Vec2 Target() const;

    bool shown = false;
    RoutineHandle slide;
};

} // namespace fennow
