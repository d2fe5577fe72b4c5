#include "engine/scene/World.h"

namespace engine {

Ref<Object> World::AddRoot(std::string name) {
    Object& root = *roots.emplace_back(std::make_unique<Object>(*this, std::move(name)));
    root.RefreshActive();
    return &root;
}

void World::ReplaceScene(std::vector<std::unique_ptr<Object>> newRoots) {
    DestroyRoots(false);
    std::vector<Component*> affected;
    for (auto& root : newRoots) roots.emplace_back(std::move(root))->MarkActive(true, affected);
    for (Component* component : affected) component->Refresh();
}

void World::Clear() {
    while (!roots.empty()) DestroyRoots(true);
    deadComponents.clear();
    deadObjects.clear();
}

void World::StartNewComponents() {
    while (!unstarted.empty()) {
        for (const Ref<Component>& waiting : std::exchange(unstarted, {})) {
            Component* component = waiting.Get();
            if (component && component->working && !std::exchange(component->started, true))
                Guarded(*component, [component] { component->OnStart(); });
        }
    }
}

void World::RunLogic() {
    RunStep(Component::FrameStep, &Component::OnFrame);
    scheduler.ResumeDue(Wait::Moment::Frame);
    scheduler.MakeDueCalls();
    // What was shown just now must not be drawn before it has set itself up.
    StartNewComponents();
}

void World::EndFrame() {
    scheduler.ResumeDue(Wait::Moment::EndOfFrame);
    DestroyDoomed();
    deadComponents.clear();
    deadObjects.clear();
}

void World::AnnounceFocus(bool focused) {
    ForEachCreated([focused](Component& component) { component.OnFocus(focused); });
}

void World::AnnounceQuit() {
    ForEachCreated([](Component& component) { component.OnQuit(); });
}

void World::Enlist(Component& component) {
    if (!component.started) unstarted.emplace_back(&component);
    for (std::size_t step = 0; step < stepping.size(); ++step)
        if (!component.skipsStep[step] && !std::exchange(component.listedForStep[step], true))
            stepping[step].emplace_back(&component);
}

void World::RunStep(Component::Step step, void (Component::*callback)()) {
    std::vector<Ref<Component>>& list = stepping[step];
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i].Get();
        if (component && component->working && component->started)
            Guarded(*component, [&] { (component->*callback)(); });
    }
    std::erase_if(list, [step](const Ref<Component>& entry) {
        Component* component = entry.Get();
        if (!component) return true;
        component->listedForStep[step] = component->working && !component->skipsStep[step];
        return !component->listedForStep[step];
    });
}

void World::DestroyDoomed() {
    for (const Ref<Component>& component : std::exchange(doomedComponents, {}))
        if (component) component->RemoveNow();
    for (auto& [object, deadline] : std::exchange(doomedObjects, {})) {
        if (!object) continue;
        if (deadline <= clock.now)
            object->DestroyNow();
        else
            doomedObjects.emplace_back(std::move(object), deadline);
    }
}

void World::DestroyRoots(bool evenSurvivors) {
    std::vector<Ref<Object>> leaving;
    for (const auto& root : roots)
        if (evenSurvivors || !root->surviving) leaving.emplace_back(root.get());
    // Last in, first out: what came first is what the rest relies on.
    for (auto root = leaving.rbegin(); root != leaving.rend(); ++root)
        if (*root) (*root)->DestroyNow();
}

void World::ForEachCreated(const std::function<void(Component&)>& call) {
    std::vector<Ref<Component>> listeners;
    for (const auto& root : roots)
        for (const Object* object : root->Subtree(Hidden::Skip))
            for (const auto& component : object->components)
                if (object->active && component->created) listeners.emplace_back(component.get());
    for (const Ref<Component>& listener : listeners)
        if (listener) Guarded(*listener, [&] { call(*listener); });
}

} // namespace engine
