/*
 * Passes a pointer action on to the event that the table holds for it. The same table pairs names
 * with member pointers: Describe walks it to register the fields, while Takes and OnPointer find
 * their event in it through EventFor. An action without subscribers is not taken.
 */
#include "engine/ui/PointerTrigger.h"

#include "engine/scene/Schema.h"

namespace engine {
namespace {

using NamedEvent = std::pair<std::string_view, Event<PointerEvent> PointerTrigger::*>;

/// In the order of PointerAction.
constexpr std::array<NamedEvent, 9> events{{{"onEnter", &PointerTrigger::onEnter},
                                            {"onExit", &PointerTrigger::onExit},
                                            {"onPress", &PointerTrigger::onPress},
                                            {"onRelease", &PointerTrigger::onRelease},
                                            {"onClick", &PointerTrigger::onClick},
                                            {"onDragBegin", &PointerTrigger::onDragBegin},
                                            {"onDrag", &PointerTrigger::onDrag},
                                            {"onDragEnd", &PointerTrigger::onDragEnd},
                                            {"onWheel", &PointerTrigger::onWheel}}};

// The action's number is the index, so the table and the enum must change together; at() throws
// std::out_of_range for a number past the table's end.
auto EventFor(PointerAction action) {
    return events.at(static_cast<std::size_t>(action)).second;
}

} // namespace

void PointerTrigger::Describe(Schema<PointerTrigger>& schema) {
    for (const auto& [name, event] : events) schema.Field(name, event);
}

bool PointerTrigger::Takes(PointerAction action) const {
    return (this->*EventFor(action)).HasSubscribers();
}

void PointerTrigger::OnPointer(const PointerEvent& event) {
    (this->*EventFor(event.action)).Raise(event);
}

} // namespace engine
