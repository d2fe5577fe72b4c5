/*
 * The player's program: `main` names the accepted options and leaves the rest to RunProgram, which
 * calls Play with the parsed ones. Play finds the resources, opens the window, builds the platform
 * and the engine on top of them, and runs the game.
 */
#include "app/CommandLine.h"
#include "app/Game.h"
#include "core/Deployment.h"
#include "engine/Engine.h"
#include "engine/platform/desktop/DesktopPlatform.h"
#include "engine/platform/desktop/DesktopWindow.h"

#include <cstdlib>
#include <random>

namespace fennow {
namespace {

// An option is spelled in three places: here, in the lists in `main`, and where Play reads it. The
// default size is also repeated in Play.
constexpr std::string_view usage = R"(Fennow Manor, a hidden-object game.

usage: fennow [OPTION]...
  --size WxH       the size of the window (1280x720)
  --fullscreen     fill the screen
  --save-dir DIR   keep progress and settings in DIR
  --data DIR       read the game's resources from DIR
  --dev            run as a development build, with the debug panel and a full log
  --version        print the version
  --help           print this text
)";

std::string RemoteConfigAddress() {
    // The environment variable overrides the built-in address. The null check is needed because a
    // string cannot be made from a null pointer.
    const char* address = std::getenv(Deployment::remoteConfigVariable);
    return address ? address : Deployment::remoteConfigAddress;
}

int Play(const CommandLine& options) {
    // Looked up before the window opens, so missing resources end the run with a message and no
    // window.
    const std::string resources = FindResourceFolder(options.Text("--data"));
    DesktopWindow window({"Fennow Manor", options.Size("--size", {1280, 720}), options.Has("--fullscreen")});
    Platform platform = MakeDesktopPlatform({.saveDir = options.Text("--save-dir").value_or(UserDataFolder("fennow")),
                                             .remoteConfigAddress = RemoteConfigAddress(),
                                             .bundleDir = resources + "/../bundles"});
    // The engine is given the window and the platform, so it is declared after them and destroyed
    // before them.
    Engine running({{resources}, std::random_device()(), options.Has("--dev")}, window, platform);
    // The icon is optional: without the texture the window simply keeps its default.
    if (const TexturePtr icon = running.resources.LoadTexture("Images/icon")) window.SetIcon(icon->Read());
    return StartGame(running) ? running.Run() : EXIT_FAILURE;
}

} // namespace
} // namespace fennow

int main(int argc, char** argv) {
    return fennow::RunProgram({argv + 1, argv + argc}, {"--fullscreen", "--dev"}, {"--size", "--save-dir", "--data"},
                              fennow::usage, fennow::Play);
}
