#include "tools/art/steps/Build.h"

#include <fmt/core.h>

#include <cstdlib>
#include <thread>

namespace {

constexpr const char* Usage = "usage: fennow-art --source DIR --output DIR --cache DIR [--share DIR] [--jobs N]\n"
                              "The environment variable FENNOW_ART_CACHE overrides --cache.";

art::Options ParseOptions(const std::vector<std::string>& arguments) {
    art::Options options;
    options.threads = std::thread::hardware_concurrency();
    for (size_t index = 0; index < arguments.size(); ++index) {
        const std::string& name = arguments[index];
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
    if (const char* cache = std::getenv("FENNOW_ART_CACHE"); cache && *cache) options.cache = cache;
    if (options.source.empty() || options.output.empty() || options.cache.empty()) throw std::runtime_error(Usage);
    return options;
}

} // namespace

int main(int count, char** arguments) {
    try {
        return art::BuildResources(ParseOptions({arguments + 1, arguments + count})) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
