/*
 * Sends messages to the engine's log and, for warnings and errors, to the crash reports as well,
 * even where a warning is not printed.
 */
#include "core/VraUtils.h"

#include "core/AppController.h"
#include "engine/Services.h"
#include "engine/platform/CrashReports.h"
#include "engine/platform/Log.h"

namespace fennow::VraUtils {
namespace {

// The controller's own flag wins; until there is a controller, the engine's answer stands in.
bool IsDebugBuild() {
    return AppController::Instance ? AppController::Instance->isDebugBuild : IsDevelopmentBuild();
}

// Metadata is brought up to date before the breadcrumb is left; without a controller that step is
// skipped.
void LeaveBreadcrumb(std::string_view message) {
    if (AppController::Instance) AppController::Instance->UpdateMetaData();
    Outside().crashReports->LeaveBreadcrumb(message);
}

} // namespace

void VraDebugOut(std::string_view message) {
    if (IsDebugBuild()) LogInfo(message);
}

void VraDebugWarning(std::string_view message) {
    if (IsDebugBuild()) LogWarning(message);
    LeaveBreadcrumb(message);
}

void VraDebugError(std::string_view message) {
    LogError(message);
    LeaveBreadcrumb(message);
}

} // namespace fennow::VraUtils
