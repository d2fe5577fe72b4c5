// The members of AppController that put the shared widgets on the screen.
#include "core/AppController.h"

#include "core/helpers/Shortcuts.h"
#include "core/ui/DialogPanelManager.h"
#include "core/ui/KeyInputManager.h"
#include "core/ui/PopupInfoBubbleManager.h"
#include "engine/Services.h"

namespace fennow {

// Both arguments are text keys, which SetDialog looks up.
void AppController::DisplayDialog(const std::string& title, const std::string& info) {
    const Ref<Object> dialog = MakeDialog(dialogTemplate, "Dialog");
    dialog->Get<DialogPanelManager>()->SetDialog(title, info);
    // The dialog is activated last, when its texts are already in place; MakeDialog alone does not
    // open it.
    KeyInputManager::Instance->ActivateDialog(dialog);
}

Ref<Object> AppController::CreatePopupBubble(const Ref<Object>& targetObject, const std::string& popupText,
                                             const std::string& bubbleName, float hideTimeInSecond,
                                             BubbleArrowPosition position, float scale, bool setParentToCanvas) {
    // Without a target there is no parent to attach to, so callers must expect null.
    if (!targetObject) return nullptr;
    // The bubble starts as a sibling of its target, and its own manager receives the target, the
    // text and the placement to finish the setup.
    Ref<Object> bubble = Instantiate(popupBubbleTemplate, targetObject->Parent(), bubbleName);
    bubble->Get<PopupInfoBubbleManager>()->CreatePopupBubble(targetObject, popupText, hideTimeInSecond, position, scale,
                                                             setParentToCanvas);
    return bubble;
}

} // namespace fennow
