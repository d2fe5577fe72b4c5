/*
 * Polls isConfigFetched before each pause, so a finished fetch costs no wait; 60 pauses of 0.1
 * seconds set the limit.
 */
#include "core/config/ConfigWait.h"

#include "core/AppController.h"
#include "core/config/TAGsManager.h"

namespace fennow {

Routine AwaitRemoteConfig() {
    constexpr int mostWaits = 60;
    constexpr float waitSeconds = 0.1f;
    const Ref<TAGsManager> config = AppController::Instance->TAGsManager();
    for (int waits = 0; waits < mostWaits && !config->isConfigFetched; ++waits) co_await Seconds(waitSeconds);
}

} // namespace fennow
