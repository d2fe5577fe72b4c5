/*
 * Appends each message to one or both logs and trims them from the front to their last
 * `maxLogChars` characters.
 */
#include "core/debug/LogConsole.h"

namespace fennow {
namespace {

// UTF-8 bytes of the form 10xxxxxx belong to the character begun before them.
bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

void Append(std::string& log, std::string_view message) {
    log.append("\n").append(message);
    std::size_t start = log.size();
    // Walks back from the end counting only first bytes, so the cut never splits a character; a
    // short log reaches 0 and loses nothing.
    for (std::size_t kept = 0; start > 0 && kept < LogConsole::maxLogChars;)
        if (!ContinuesCharacter(log[--start])) ++kept;
    log.erase(0, start);
}

} // namespace

void LogConsole::Add(std::string_view message, bool isProblem) {
    Append(myLog, message);
    if (isProblem) Append(myErrorLog, message);
}

} // namespace fennow
