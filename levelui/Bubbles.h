#pragma once

#include "core/BubbleArrowPosition.h"
#include "core/Prelude.h"

namespace fennow {

/// A tutorial's bubble, on top of the target's canvas, that stays until it is closed. None without a target.
Ref<Object> ShowTutorialBubble(const Ref<Object>& target, const std::string& textKey, const std::string& name,
                               BubbleArrowPosition position = BubbleArrowPosition::automatic);

/// Nothing for a bubble that is gone.
void CloseTutorialBubble(const Ref<Object>& bubble);

} // namespace fennow
