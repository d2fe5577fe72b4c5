#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class Button final : public Widget {
public:
    static void Describe(Schema<Button>& schema);

    Event<> onClick;

private:
    void OnUse(const PointerEvent& event) override;
};

} // namespace engine
