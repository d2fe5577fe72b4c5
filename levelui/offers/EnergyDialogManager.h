#pragma once

#include "core/Prelude.h"

namespace fennow {

/// The offer dialog's way out of a level.
class EnergyDialogManager final : public Component {
public:
    static void Describe(Schema<EnergyDialogManager>& schema);

    /// Reports the level as completed and leaves it a moment later.
    void LoadScene();
};

} // namespace fennow
