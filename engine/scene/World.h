#pragma once

#include "engine/scene/ObjectIndex.h"
#include "engine/scene/Scheduler.h"

namespace engine {

/// Owns every object, and takes the components through the steps of a frame in the order that the Engine sets.
class World final {
public:
    World() = default;
    ~World() { Clear(); }

    const FrameClock& Clock() const { return clock; }
    const ObjectIndex& Index() const { return index; }
    const std::vector<std::unique_ptr<Object>>& Roots() const { return roots; }

    Ref<Object> AddRoot(std::string name);
    /// Destroys all that is not marked to survive, then brings the new objects to life in document order.
    void ReplaceScene(std::vector<std::unique_ptr<Object>> newRoots);
    void Clear();

    void BeginFrame(float seconds) { clock.Advance(seconds); }
    void StartNewComponents();
    /// Per-frame steps, then due routines and delayed calls.
    void RunLogic();
    void Animate() { RunStep(Component::AnimateStep, &Component::OnAnimate); }
    void LayOut() { RunStep(Component::LayoutStep, &Component::OnLayout); }
    /// End-of-frame routines, then pending destruction.
    void EndFrame();

    void AnnounceFocus(bool focused);
    void AnnounceQuit();

private:
    friend class Component;
    friend class Object;
    friend class SceneBuilder;

    void Enlist(Component& component);
    void RunStep(Component::Step step, void (Component::*callback)());
    void DestroyDoomed();
    void DestroyRoots(bool evenSurvivors);
    void ForEachCreated(const std::function<void(Component&)>& call);

    FrameClock clock;
    ObjectIndex index;
    std::vector<std::unique_ptr<Object>> roots;
    std::vector<Ref<Component>> unstarted;
    std::array<std::vector<Ref<Component>>, Component::StepCount> stepping;
    std::vector<std::pair<Ref<Object>, double>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    /// Gone for every Ref, but kept until the frame is over because their code may still be running.
    std::vector<std::unique_ptr<Object>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
    Scheduler scheduler{clock};
};

} // namespace engine
