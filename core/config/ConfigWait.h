#pragma once

#include "core/Prelude.h"

namespace fennow {

/// Ends when the remote configuration has been fetched, or after about six seconds without it.
Routine AwaitRemoteConfig();

} // namespace fennow
