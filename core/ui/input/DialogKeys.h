#pragma once

#include "core/Prelude.h"

// What the back and confirm keys do in each dialog. Dialogs are told apart by the names of their objects.
namespace fennow {

/// A dialog that has no meaning of its own for the key is closed.
void PressBackIn(Ref<Object> dialog);
void PressConfirmIn(Ref<Object> dialog);

} // namespace fennow
