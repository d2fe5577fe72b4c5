#pragma once

#include "tests/support/EngineTest.h"
#include "tools/driver/Driver.h"

namespace fennow {

/// The shipped game with an empty save in memory. A test first writes what it needs into `files`, `platform` and
/// `*platform.preferences`, then calls Restart, and plays by the driver's methods or by Play.
class GameTest : public PlayedTest<Driver> {
protected:
    /// Driver commands, one on each line.
    std::string Play(const std::string& commands) { return Driver::Run(commands); }
};

/// Flips one of the GameSettings for as long as it lives.
template <class T>
class Flipped final {
public:
    Flipped(T& target, std::type_identity_t<T> value) : setting(target), before(std::exchange(target, value)) {}
    ~Flipped() { setting = before; }
    Flipped(const Flipped&) = delete;

private:
    T& setting;
    T before;
};

} // namespace fennow
