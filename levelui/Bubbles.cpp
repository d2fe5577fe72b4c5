/*
 * Shows a tutorial's bubble through the general popup of AppController, with the template's size,
 * and hands back the object by which the caller closes it later.
 */
#include "levelui/Bubbles.h"

#include "core/AppController.h"
#include "core/ui/PopupInfoBubbleManager.h"

namespace fennow {

Ref<Object> ShowTutorialBubble(const Ref<Object>& target, const std::string& textKey, const std::string& name,
                               BubbleArrowPosition position) {
    return AppController::Instance->CreatePopupBubble(target, textKey, name, 0, position,
                                                      PopupInfoBubbleManager::templateSize, true);
}

void CloseTutorialBubble(const Ref<Object>& bubble) {
    if (bubble) bubble->Get<PopupInfoBubbleManager>()->CloseBubble();
}

} // namespace fennow
