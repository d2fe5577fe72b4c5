#pragma once

#include "core/Prelude.h"

namespace engine {
class NumberField;
}

namespace fennow {

/// The debug panel, which an ordinary player never gets.
class DebugManager final : public Component {
public:
    /// Set only while the panel is on.
    static inline Ref<DebugManager> Instance;

    /// The visit number that the next jump sets for its location.
    Ref<NumberField> passIndexInput;
};

} // namespace fennow
