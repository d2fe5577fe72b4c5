#include "tools/driver/Monkey.h"
#include "core/helpers/Scenes.h"
#include "tests/game/EnduranceTest.h"

namespace fennow {
namespace {

/// tools/endure counts on this.
constexpr int framesOfOneMonkey = 2500;

using MonkeyTest = EnduranceTest;

TEST_P(MonkeyTest, BreaksNothingAndLeavesAWayOn) {
    const int location = AnyLocation();
    const bool replays = OneIn(2);
    SaveProgress(replays ? dice.Int(location, static_cast<int>(Locations().size())) + 1 : location);
    options.development = OneIn(10);
    Restart();
    if (OneIn(4))
        Enter(menuSceneName, false);
    else if (!OneIn(6))
        Enter(Locations().at(static_cast<std::size_t>(location)), replays);

    Monkey(*this, framesOfOneMonkey);
    // The debug panel may lie over what the bot has to tap.
    if (std::exchange(options.development, false)) Restart();
    ExpectNoDeadEnd();
}

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyTest, testing::ValuesIn(EnduranceTest::Seeds(6)),
                         testing::PrintToStringParamName());

} // namespace
} // namespace fennow
