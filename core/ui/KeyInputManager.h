#pragma once

#include "core/Prelude.h"

namespace fennow {

/// Knows which dialog has the player's attention, and sends keys and gamepad buttons to it. Every dialog is opened and
/// closed here; play is paused while one covers a level.
class KeyInputManager final : public Component {
public:
    static inline Ref<KeyInputManager> Instance;

    void ActivateDialog(Ref<Object> dialog);
    /// Clicks, forgets the panel, and hides or destroys it once it has had time to fade. Only closing the current
    /// dialog moves the keys.
    void DeactivateDialog(Ref<Object> panel, bool destroy);
    /// Forgets the current dialog, without a sound and without resuming play.
    void CloseActiveDialog(bool hide);
    bool isDialogOpened() const { return static_cast<bool>(currentActiveDialog); }
    void ClearActiveDialogs();

    Ref<Object> currentActiveDialog;
    /// The dialogs that the current one was opened over, the nearest last. Closing the current one gives the keys
    /// back to the nearest that is still open, however many lie between.
    std::vector<Ref<Object>> previousActiveDialogs;

private:
    struct Closing {
        Ref<Object> dialog;
        RoutineHandle routine;
    };

    void OnCreate() override;
    void OnFrame() override;
    /// Shown, and not on its way out.
    bool IsOpen(const Ref<Object>& dialog) const;
    bool IsClosing(const Ref<Object>& dialog) const;
    void BeginClosing(const Ref<Object>& dialog, bool destroy);
    void CancelClosing(const Ref<Object>& dialog);

    std::vector<Closing> closings;
};

} // namespace fennow
