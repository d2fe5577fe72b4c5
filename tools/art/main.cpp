/*
 * Runs the art build from the command line. Allocator tuning comes first, then the arguments
 * become options for the build, whose result sets the exit code. Usage errors and exceptions from
 * the build end in one handler, which prints the message.
 */
#include "tools/art/steps/Build.h"

#include <fmt/core.h>

#include <cstdlib>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr const char* Usage = "usage: fennow-art --source DIR --output DIR --cache DIR [--share DIR] [--jobs N]\n"
                              "The environment variable FENNOW_ART_CACHE overrides --cache.";

/// librsvg takes and returns several full-size surfaces for every filter. Fetching each from the system afresh
/// would cost a third of the whole time.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int Megabyte = 1 << 20;
    // Blocks below 32 MiB, the greatest threshold that glibc accepts on 64-bit systems, come from
    // the heap, which hands memory back only once more than 512 MiB lie free at its top.
    mallopt(M_MMAP_THRESHOLD, 32 * Megabyte);
    mallopt(M_TOP_PAD, 64 * Megabyte);
    mallopt(M_TRIM_THRESHOLD, 512 * Megabyte);
#endif
}

art::Options ParseOptions(const std::vector<std::string>& arguments) {
    art::Options options;
    options.threads = std::thread::hardware_concurrency();
    for (size_t index = 0; index < arguments.size(); ++index) {
        const std::string& name = arguments[index];
        // Moves the loop's own index on to the value, so that the loop then steps past it. An
        // option at the end without a value throws.
        const auto value = [&] {
            return ++index < arguments.size() ? arguments[index] : throw std::runtime_error(Usage);
        };
        if (name == "--source")
            options.source = value();
        else if (name == "--output")
            options.output = value();
        else if (name == "--cache")
            options.cache = value();
        else if (name == "--share")
            options.share = value();
        else if (name == "--jobs")
            options.threads = unsigned(std::max(1, std::stoi(value())));
        else
            throw std::runtime_error(Usage);
    }
    // Read after the loop so that it wins over --cache and can also stand in for it; an empty
    // variable counts as unset.
    if (const char* cache = std::getenv("FENNOW_ART_CACHE"); cache && *cache) options.cache = cache;
    if (options.source.empty() || options.output.empty() || options.cache.empty()) throw std::runtime_error(Usage);
    return options;
}

} // namespace

int main(int count, char** arguments) {
    KeepFreedMemory();
    try {
        return art::BuildResources(ParseOptions({arguments + 1, arguments + count})) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
