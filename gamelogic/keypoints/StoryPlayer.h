#pragma once

#include "core/Prelude.h"

namespace fennow {

/// A story screen as its animated elements see it. The story screens of the menus are the one kind; this lets an
/// element tell the story that plays it of its waits and its end without knowing more of it.
class StoryPlayer : public Component {
public:
    /// An element has passed a keypoint that does not hold it, which releases those that wait.
    virtual void StopAllWaitings() = 0;
    /// An element has played its last keypoint; the story ends once all have.
    virtual void CheckForEndOfAllAnimations() = 0;

    /// Each carries an AnimatedItemController.
    std::vector<Ref<Object>> activeElements;

    /// The first story of the scene, which plays its listed elements wherever they lie. It is the same object as the
    /// story screen's own Instance, and set with it.
    static inline Ref<StoryPlayer> first;
};

} // namespace fennow
