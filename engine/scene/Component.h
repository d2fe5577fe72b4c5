#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

#include <array>
#include <exception>

namespace engine {

/// A class that has scene fields or handlers lists them in `static void Describe(Schema<T>&)`.
template <class T>
class Schema;

/// What becomes of an exception that ends a routine: its handle always keeps the message.
enum class Errors { Log, KeepQuiet };

/// Behaviour attached to an object. An exception that leaves a callback is logged and ends only that callback.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// The object that carries this component.
    Ref<Object> Owner() const { return owner; }
    const std::string& Name() const { return owner->Name(); }
    Rectangle& Rect() const { return owner->Rect(); }
    /// A component on the same object.
    template <class T>
    Ref<T> Get() const {
        return owner->Get<T>();
    }

    bool IsEnabled() const { return enabled; }
    /// Enabled, on an active object.
    bool IsWorking() const { return enabled && owner->IsActive(); }
    void SetEnabled(bool value);

    /// Runs the routine at once up to its first wait. It stops when the object is hidden or destroyed, and does not
    /// start at all on an object that is not active.
    RoutineHandle Start(Routine routine, Errors errors = Errors::Log);
    void StopRoutines();
    /// Only the end of this component cancels the call.
    template <class Self>
    void CallLater(float seconds, void (Self::*method)()) {
        CallLater(seconds, [&self = dynamic_cast<Self&>(*this), method] { (self.*method)(); });
    }
    void CallLater(float seconds, std::function<void()> call);

    /// Takes the component off its object at the end of the frame.
    void Remove();
    void RemoveNow();

protected:
    /// All fields of the scene are set and nothing is created yet; the object may be hidden. Meant for the toolkit.
    virtual void OnAssembled() {}
    /// The object is active for the first time, whether or not the component is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first OnFrame.
    virtual void OnStart() {}
    /// The three steps of a frame, in their order. An override does not call these: they end the calls.
    virtual void OnFrame() { skipsStep[FrameStep] = true; }
    virtual void OnAnimate() { skipsStep[AnimateStep] = true; }
    virtual void OnLayout() { skipsStep[LayoutStep] = true; }
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

private:
    friend class Object;
    friend class SceneBuilder;
    friend class World;

    enum Step { FrameStep, AnimateStep, LayoutStep, StepCount };

    /// Makes the callbacks that the state of the object and of the switch call for.
    void Refresh();
    void Finish();

    Object* owner = nullptr;
    bool enabled = true;
    bool created = false;
    bool working = false;
    bool started = false;
    bool finished = false;
    bool hasRoutines = false;
    std::array<bool, StepCount> skipsStep{};
    std::array<bool, StepCount> listedForStep{};

    friend void ReportFailure(const Component& component, std::string_view message);
};

/// Logs an error with the path of the component's object.
void ReportFailure(const Component& component, std::string_view message);

/// Makes the call, logging an exception instead of passing it on. False when there was one.
template <class Call>
bool Guarded(const Component& component, const Call& call) {
    try {
        call();
        return true;
    } catch (const std::exception& failure) {
        ReportFailure(component, failure.what());
        return false;
    }
}

} // namespace engine
