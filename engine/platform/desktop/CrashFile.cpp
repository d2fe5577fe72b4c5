/*
 * Writes a report of a crash from within a signal handler, out of data that was gathered
 * beforehand. `WatchForCrashes` installs the handlers once and publishes its newest record through
 * the atomic `watched`. The handler takes that pointer out, writes the record and the call stack,
 * and then raises the signal again under the action that was in force before.
 */
#include "engine/platform/desktop/CrashFile.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>

namespace engine {
namespace {

struct WatchedRecord;
// The record to report, not owned; null when there is none. Atomic, because a signal may arrive on
// any thread at any moment.
std::atomic<const WatchedRecord*> watched = nullptr;

struct WatchedRecord final : CrashRecord {
    std::string path;

    ~WatchedRecord() {
        // The exchange succeeds only if this record is still the watched one, so an older record
        // that dies late does not unhook a newer one.
        const WatchedRecord* self = this;
        watched.compare_exchange_strong(self, nullptr);
    }
};

struct FatalSignal {
    int number;
    const char* name;
    struct sigaction earlierAction = {};
};

std::array<FatalSignal, 5> fatalSignals = {
    {{SIGSEGV, "SIGSEGV"}, {SIGABRT, "SIGABRT"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"}}};

// The next four functions run inside a signal handler: they must not allocate, lock or log.

void WriteLine(int file, std::initializer_list<std::string_view> pieces) {
    for (const std::string_view piece : pieces) {
        if (write(file, piece.data(), piece.size()) < 0) return;
    }
    [[maybe_unused]] const auto ignored = write(file, "\n", 1);
}

template <class Entries>
void WriteSection(int file, std::string_view title, const Entries& entries) {
    WriteLine(file, {"\n[", title, "]"});
    for (const auto& [name, value] : entries) WriteLine(file, {name, " = ", value});
}

void WriteReport(const WatchedRecord& record, const char* signalName) {
    const int file = open(record.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return;
    WriteLine(file, {"Crashed with ", signalName});
    WriteSection(file, "Keys", record.keys);
    for (const auto& [section, entries] : record.metadata) WriteSection(file, section, entries);
    WriteLine(file, {"\n[Breadcrumbs]"});
    for (const std::string& breadcrumb : record.breadcrumbs) WriteLine(file, {breadcrumb});
    WriteLine(file, {"\n[Stack]"});
    std::array<void*, 64> frames{};
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), frames.size()), file);
    close(file);
    WriteLine(STDERR_FILENO, {"The game has crashed. A report is in ", record.path});
}

void OnFatalSignal(int number) {
    for (const FatalSignal& fatal : fatalSignals) {
        if (fatal.number != number) continue;
        sigaction(number, &fatal.earlierAction, nullptr);
        // Taking the pointer out means that a second fatal signal, even one that comes while the
        // report is being written, finds null and writes nothing.
        if (const WatchedRecord* record = watched.exchange(nullptr)) WriteReport(*record, fatal.name);
    }
    // A signal is blocked while its own handler runs, so this one is delivered on return, to the
    // action restored above.
    raise(number);
}

/// Lets the handler run after the main thread's stack has overflowed.
void ProvideSpareStack() {
    static std::array<char, 64 << 10> memory;
    stack_t current = {};
    sigaltstack(nullptr, &current);
    const stack_t spare = {.ss_sp = memory.data(), .ss_flags = 0, .ss_size = memory.size()};
    // An alternate stack that is already set up stays in use.
    if (current.ss_flags & SS_DISABLE) sigaltstack(&spare, nullptr);
}

bool InstallHandlers() {
    // The first call loads the unwinder, which a handler could not do safely.
    void* frame = nullptr;
    backtrace(&frame, 1);
    ProvideSpareStack();

    struct sigaction action = {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_ONSTACK;
    for (FatalSignal& fatal : fatalSignals) sigaction(fatal.number, &action, &fatal.earlierAction);
    return true;
}

} // namespace

std::shared_ptr<CrashRecord> WatchForCrashes(const std::string& path) {
    [[maybe_unused]] static const bool installed = InstallHandlers();
    auto record = std::make_shared<WatchedRecord>();
    record->path = path;
    // Published only when the path is in place, since the handler may read it from now on.
    watched = record.get();
    return record;
}

} // namespace engine
