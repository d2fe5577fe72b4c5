/*
 * Serves files from one folder through a worker thread of its own, so that the caller does not
 * wait for the disk.
 */
#pragma once

#include "engine/platform/Files.h"
#include "engine/platform/desktop/Worker.h"

namespace engine {

class DesktopFiles final : public Files {
public:
    explicit DesktopFiles(std::string folder) : folder(std::move(folder)) {}

    Pending<FileContents> Read(std::string_view path) override;
    Pending<Outcome> Write(std::string_view path, std::string bytes) override;

private:
    std::string folder;
    Worker worker;
};

} // namespace engine
