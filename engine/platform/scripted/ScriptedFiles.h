#pragma once

#include "engine/platform/Files.h"

#include <map>

namespace engine {

/// A data folder in memory.
class ScriptedFiles final : public Files {
public:
    Pending<FileContents> Read(std::string_view path) override {
        const auto name = Confine(path);
        FileContents file{.error = name ? readError : outsideError};
        if (file.error.empty() && contents.contains(*name)) file.bytes = contents[*name];
        return Answered(std::move(file));
    }

    Pending<Outcome> Write(std::string_view path, std::string bytes) override {
        const auto name = Confine(path);
        const Outcome outcome{name ? writeError : outsideError};
        if (outcome.Ok()) contents[*name] = std::move(bytes);
        return Answered(outcome);
    }

    /// By path, without a first slash.
    std::map<std::string, std::string> contents;
    /// When not empty, every read or write fails with it.
    std::string readError;
    std::string writeError;
};

} // namespace engine
