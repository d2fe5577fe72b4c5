#pragma once

#include "engine/platform/WallClock.h"

namespace engine {

/// Stands still, at first at noon on 23 June 2024, until it is moved.
class ScriptedClock final : public WallClock {
public:
    DateTime Now() const override { return {static_cast<long long>(seconds)}; }

    void Set(DateTime date) { seconds = static_cast<double>(date.seconds); }
    void Advance(double passed) { seconds += passed; }

private:
    double seconds = 1'719'144'000;
};

} // namespace engine
