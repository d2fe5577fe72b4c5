#include "core/helpers/Shortcuts.h"

#include "engine/Services.h"
#include "engine/ui/Canvas.h"

namespace fennow {

void LogEvent(std::string_view eventName, const EventParameters& parameters) {
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->LogEvent(eventName, parameters);
}

Ref<Object> MakeDialog(const Template& source, std::string_view name) {
    const Ref<Object> dialog = Instantiate(source, Find("DialogCanvas"), name);
    // A dialog with a canvas of its own already fills the screen.
    if (dialog->Get<Canvas>()) return dialog;
    dialog->Rect().Stretch();
    dialog->Rect().SetScale(1);
    return dialog;
}

} // namespace fennow
