#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Calls its subscribers in the order in which they subscribed. A subscription ends with its owner.
template <class... Args>
class Event final {
public:
    using Handler = std::function<void(const Args&...)>;

    void Subscribe(Component* owner, Handler handler) {
        ForgetTheGone();
        subscribers.push_back({owner, std::move(handler)});
    }

    /// The method takes either the event's arguments or none.
    template <class Self, class Base, class... Params>
    void Subscribe(Self* owner, void (Base::*method)(Params...)) {
        Subscribe(owner, [owner, method]([[maybe_unused]] const Args&... args) {
            if constexpr (sizeof...(Params) == 0)
                (owner->*method)();
            else
                (owner->*method)(args...);
        });
    }

    void Unsubscribe(const Component* owner) {
        std::erase_if(subscribers, [owner](const Subscriber& subscriber) { return subscriber.owner == owner; });
    }

    bool HasSubscribers() const { return !subscribers.empty(); }

    /// An exception in one handler is logged, and the others still run.
    void Raise(const Args&... args) {
        ForgetTheGone();
        for (const Subscriber& subscriber : std::vector(subscribers))
            if (subscriber.owner) Guarded(*subscriber.owner, [&] { subscriber.handler(args...); });
    }

private:
    struct Subscriber {
        Ref<Component> owner;
        Handler handler;
    };
    void ForgetTheGone() { Unsubscribe(nullptr); }

    std::vector<Subscriber> subscribers;
};

} // namespace engine
