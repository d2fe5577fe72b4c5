/*
 * Runs the game from commands on standard input. The options fill in the driver before Restart
 * starts the game with them; after that each line is run in turn and its output printed.
 */
#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/platform/desktop/DesktopPlatform.h"
#include "engine/platform/scripted/ScriptedPlatform.h"
#include "tools/driver/Driver.h"

#include <iostream>

namespace fennow {
namespace {

constexpr std::string_view usage =
    R"(Plays Fennow Manor without a display, on simulated time, from commands on standard input.

options   --save-dir DIR  --data DIR  --size WxH  --dpi N  --seed N  --touch  --dev
input     tap NAME | tap X Y    drag FROM TO    wheel N    pinch PIXELS    key NAME
          resize W H    focus on|off    restart
time      wait SECONDS    until NAME [SECONDS]         (an active object, or a scene)
look      shot FILE.png    pref KEY    dump
shortcut  open LOCATION MODE    set KEY VALUE
bot       solve    map    level    route [SECONDS_PER_MOVE]    monkey FRAMES

Positions are pixels from the bottom left. Without --save-dir the save lasts as long as the run.
)";

int Drive(const CommandLine& options) {
    Driver driver;
    driver.options.resourceFolders = {FindResourceFolder(options.Text("--data"))};
    driver.options.seed = static_cast<std::uint64_t>(options.Number("--seed", 1));
    driver.options.development = driver.verbose = options.Has("--dev");
    driver.touch = options.Has("--touch");
    driver.window =
        ScriptedWindow(options.Size("--size", {1280, 720}), static_cast<float>(options.Number("--dpi", 96)));
    // Only the preferences come from the desktop platform, so that the save lands in the given
    // folder; the rest of the driver's platform stays as it was.
    if (const auto saveDir = options.Text("--save-dir"))
        driver.platform.preferences = std::move(MakeDesktopPlatform({.saveDir = *saveDir, .sound = false}).preferences);
    driver.Restart();
    // Flushed after each line, so a program at the other end of a pipe can read the answer before
    // it sends the next command. The end of the input ends the run.
    for (std::string line; std::getline(std::cin, line);) std::cout << driver.Run(line) << std::flush;
    return EXIT_SUCCESS;
}

} // namespace
} // namespace fennow

int main(int argc, char** argv) {
    // The program's name is skipped. The first list holds the options that stand alone, the second
    // those that take a value.
    return fennow::RunProgram({argv + 1, argv + argc}, {"--touch", "--dev"},
                              {"--save-dir", "--data", "--size", "--dpi", "--seed"}, fennow::usage, fennow::Drive);
}
