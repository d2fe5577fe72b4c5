/*
 * Moves a component through its callbacks by comparing its flags with the state of its object.
 * `Refresh` calls OnCreate once, then OnEnable or OnDisable when the working state has changed,
 * and `Finish` ends with OnDestroy. `RemoveNow` disables, finishes and then detaches.
 */
#include "engine/scene/Component.h"

#include "engine/platform/Log.h"
#include "engine/scene/World.h"

namespace engine {

void Component::SetEnabled(bool value) {
    enabled = value;
    if (created) Refresh();
}

RoutineHandle Component::Start(Routine routine, Errors errors) {
    if (!owner->IsActive() || finished) return {};
    hasRoutines = true;
    return owner->world.scheduler.Start(*this, std::move(routine), errors);
}

void Component::StopRoutines() {
    if (std::exchange(hasRoutines, false)) owner->world.scheduler.StopAllOf(*this);
}

void Component::CallLater(float seconds, std::function<void()> call) {
    owner->world.scheduler.CallLater(*this, seconds, std::move(call));
}

void Component::Remove() {
    owner->world.doomedComponents.emplace_back(this);
}

void Component::RemoveNow() {
    if (!finished) SetEnabled(false);
    // Its own OnDisable may have removed it.
    if (finished) return;
    Finish();
    MarkGone();
    const auto place = std::ranges::find(owner->components, this, &std::unique_ptr<Component>::get);
    // Ownership moves to the world instead of ending here, since one of the component's own
    // callbacks may still be running.
    owner->world.deadComponents.push_back(std::move(*place));
    owner->components.erase(place);
    owner->lookups.clear();
}

void Component::Refresh() {
    if (finished) return;
    if (!owner->IsActive()) {
        StopRoutines();
    } else if (!std::exchange(created, true)) {
        // `created` is already true, so a `Refresh` from within OnCreate cannot create twice.
        Guarded(*this, [this] { OnCreate(); });
    }
    if (finished || working == IsWorking()) return;
    // Flipped before the callback, so that OnEnable may disable its own component: the nested
    // `Refresh` sees the difference and calls OnDisable.
    working = !working;
    if (working) owner->world.Enlist(*this);
    Guarded(*this, [this] { working ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
    if (std::exchange(finished, true)) return;
    StopRoutines();
    if (created) Guarded(*this, [this] { OnDestroy(); });
}

void ReportFailure(const Component& component, std::string_view message) {
    LogError(component.owner->Path() + ": " + std::string(message));
}

} // namespace engine
