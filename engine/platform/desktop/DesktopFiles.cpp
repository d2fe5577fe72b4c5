/*
 * Reads and writes files in one folder on a worker thread, once `Confine` has accepted the path.
 * The outcome is posted back and reaches the asker in `Pump`, as does the refusal of a path.
 */
#include "engine/platform/desktop/DesktopFiles.h"

#include "engine/assets/DiskFile.h"

#include <filesystem>

namespace engine {

Pending<FileContents> DesktopFiles::Read(std::string_view path) {
    const auto name = Confine(path);
    if (!name) return Answered(FileContents{.error = outsideError});

    auto request = MakeRequest<FileContents>();
    worker.Add([this, request, file = folder + '/' + *name] {
        FileContents contents{.bytes = ReadDiskFile(file)};
        std::error_code ignored;
        // A file that does not exist is no error: the asker gets neither bytes nor an error text.
        // Only a file that is there but cannot be read sets one.
        if (!contents.bytes && std::filesystem::exists(file, ignored)) contents.error = "cannot read " + file;
        Answer(request, std::move(contents));
    });
    return request;
}

Pending<Outcome> DesktopFiles::Write(std::string_view path, std::string bytes) {
    const auto name = Confine(path);
    if (!name) return Answered(Outcome{outsideError});

    auto request = MakeRequest<Outcome>();
    worker.Add([this, request, file = folder + '/' + *name, bytes = std::move(bytes)] {
        Answer(request, WriteDiskFile(file, bytes) ? Outcome() : Outcome{"cannot write " + file});
    });
    return request;
}

} // namespace engine
