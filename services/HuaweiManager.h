#pragma once

#include "core/Prelude.h"

namespace fennow {

/// Marks an object that only the build for Huawei's store keeps.
class HuaweiManager final : public Component {
private:
    void OnCreate() override { Owner()->Destroy(); }
};

} // namespace fennow
