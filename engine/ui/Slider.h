#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Picks a number by a press or a drag, from left to right.
class Slider final : public Widget {
public:
    static void Describe(Schema<Slider>& schema);

    float Value() const { return value; }
    /// Holds the number within the limits, and raises `onChanged` when it differs from the last.
    void SetValue(float wanted);
    void SetValueQuietly(float wanted);

    bool Takes(PointerAction action) const override;

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Its right anchor follows the value across its parent.
    Ref<Object> fill;
    /// Its anchors follow the value across its parent, which is also the track that the pointer is measured on.
    Ref<Object> handle;
    Event<float> onChanged;

private:
    void OnUse(const PointerEvent& event) override;
    void OnLayout() override;

    float value = 0;
};

} // namespace engine
