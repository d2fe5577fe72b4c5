#pragma once

#include "core/Prelude.h"

namespace fennow {

/// Shrinks the win screen's panel until it fits above the place kept for a banner.
class EndScreenResizer final : public Component {
public:
    static void Describe(Schema<EndScreenResizer>& schema);

    void ResizeDialog();

    Ref<Object> Panel;

private:
    void OnCreate() override;
};

} // namespace fennow
