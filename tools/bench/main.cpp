/*
 * Compares the game with the bare loop by running this same program again in child processes.
 * Without `--role`, Run settles the location and Compare starts the children through RunProcess. A
 * child gets `--role`, calls the matching entry of `roles` and prints its figures as JSON on
 * standard output, which its parent reads back from a temporary file. Compare then turns the
 * figures of each round into ratios and reports their medians.
 */
#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/assets/ResourceFolder.h"
#include "engine/assets/Xml.h"
#include "tools/bench/Measures.h"

#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>

namespace bench {
namespace {

constexpr std::string_view usage =
    R"(Measures the game beside a bare SDL loop that only loads and draws the same pictures, each in a process of its own
and in turns. Prints the median ratios as one JSON object.

usage: xvfb-run -s "-screen 0 1920x1080x24" fennow-bench [--location NAME] [--data DIR] [--verbose]
  --location NAME   instead of the location with the most pictures
  --verbose         also print each process's own figures, on standard error
)";

// The keys are the names that Compare passes to RunProcess; any other role throws in Run.
const std::map<std::string, Measures (*)(const Task&)> roles{
    {"bare", MeasureBareLoop}, {"game", MeasureGame}, {"growth", MeasureGrowth}};

/// Panoramas are left out: most of their objects are off the screen at any time.
std::string FullestLocation(const std::string& resources) {
    const engine::ResourceFolder folder(resources);
    const auto read = [&](const std::string& path) {
        return engine::ParseXml(folder.Read(path, ".xml").value(), path);
    };
    std::pair<std::size_t, std::string> fullest;
    for (const auto& location : read("Images/Map/gamemap").All("location")) {
        const std::string name = location.AttributeOr("name");
        const engine::XmlElement layout = read("Images/" + name + "/layout");
        // Pairs compare by count, then by name, so of two locations with 12 pictures the
        // alphabetically later one wins. If no layout has exactly one tile, the name stays empty.
        if (layout.All("tile").size() == 1) fullest = std::max(fullest, {layout.All("picture").size(), name});
    }
    return fullest.second;
}

Measures RunProcess(const std::string& role, const Task& task, bool verbose) {
    // The launch time is taken just before the spawn, so "start" includes creating the process.
    // The strings must live until then, because `arguments` only points into them.
    std::vector<std::string> words{"fennow-bench", "--role",       role,
                                   "--data",       task.resources, "--location",
                                   task.location,  "--launched",   std::to_string(WallTime())};
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // A file rather than a pipe: the parent waits for the child to end before it reads, and a full
    // pipe would leave both waiting.
    const std::unique_ptr<FILE, int (*)(FILE*)> output(std::tmpfile(), &std::fclose);
    posix_spawn_file_actions_t redirection;
    posix_spawn_file_actions_init(&redirection);
    posix_spawn_file_actions_adddup2(&redirection, fileno(output.get()), STDOUT_FILENO);
    pid_t child = 0;
    int status = posix_spawn(&child, "/proc/self/exe", &redirection, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&redirection);
    // `status` first holds the spawn error, then the wait status, which is nonzero for a failing
    // exit code as well as for a signal.
    if (status != 0 || waitpid(child, &status, 0) < 0 || status != 0)
        throw std::runtime_error("The " + role + " process failed");

    // The child wrote through the same open file, which left the shared position at the end.
    if (std::fseek(output.get(), 0, SEEK_SET) != 0) throw std::runtime_error("Cannot read the " + role + " figures");
    auto measures = nlohmann::json::parse(output.get());
    if (verbose) std::cerr << role << ' ' << measures << '\n';
    return measures;
}

nlohmann::ordered_json Compare(const Task& task, bool verbose) {
    constexpr int rounds = 5;
    std::vector<std::pair<Measures, Measures>> results;
    for (int round = 0; round < rounds; ++round) {
        // The two take turns, so that a slow spell of the machine tends to hit both sides of a
        // ratio.
        const Measures bare = RunProcess("bare", task, verbose);
        results.emplace_back(RunProcess("game", task, verbose), bare);
    }
    const auto rounded = [](double ratio) { return std::round(ratio * 1000) / 1000; };
    const auto median = [&](const std::string& measure, const std::string& yardstick, bool ofBareLoop) {
        std::vector<double> ratios;
        // The ratio is formed within a round: 6 ms for the game and 4 ms for the bare loop give
        // 1.5. Without `ofBareLoop`, the game is divided by another of its own figures.
        for (const auto& [game, bare] : results)
            ratios.push_back(game.at(measure) / (ofBareLoop ? bare : game).at(yardstick));
        return rounded(Median(ratios));
    };
    const Measures growth = RunProcess("growth", task, verbose);
    return {{"location", task.location},
            {"frame_ratio", median("frame", "frame", true)},
            {"logic_ratio", median("logic", "frame", true)},
            {"idle_ratio", median("still", "panning", false)},
            {"load_ratio", median("load", "load", true)},
            {"start_ratio", median("start", "start", true)},
            {"memory_ratio", median("memory", "memory", true)},
            {"growth_ratio", rounded(growth.at("many") / growth.at("few"))},
            {"scaling_ratio", median("crowded logic", "logic", false)}};
}

int Run(const fennow::CommandLine& options) {
    Task task{fennow::FindResourceFolder(options.Text("--data"))};
    task.location = options.Has("--location") ? *options.Text("--location") : FullestLocation(task.resources);
    // A child is given the folder and the location its parent settled on, so it does not search
    // for the fullest location again.
    if (const auto role = options.Text("--role")) {
        task.launchedAt = std::stod(options.Text("--launched").value());
        std::cout << nlohmann::json(roles.at(*role)(task)) << '\n';
    } else {
        std::cout << Compare(task, options.Has("--verbose")) << '\n';
    }
    return EXIT_SUCCESS;
}

} // namespace
} // namespace bench

int main(int argc, char** argv) {
    return fennow::RunProgram({argv + 1, argv + argc}, {"--verbose"}, {"--data", "--location", "--role", "--launched"},
                              bench::usage, bench::Run);
}
