/*
 * Keeps all values in memory and writes the whole map when something has changed. Setters only
 * mark the change; EndFrame decides when to write, and Flush does it at once. A failed write
 * counts as a new change, so it is tried again.
 */
#include "engine/platform/Preferences.h"

namespace engine {
namespace {

/// Long enough to gather a dragged slider's changes, short enough that a kill loses little.
constexpr float secondsBeforeSaving = 1;

// The stored type must match exactly: an int 3 read as a float gives the fallback, not 3.0.
template <class Value>
Value ValueOr(const PreferenceValues& values, std::string_view key, const Value& fallback) {
    const auto found = values.find(key);
    const Value* value = found == values.end() ? nullptr : std::get_if<Value>(&found->second);
    return value ? *value : fallback;
}

} // namespace

Preferences::Preferences(std::unique_ptr<PreferenceStorage> storage) : storage(std::move(storage)) {
    if (this->storage) values = this->storage->Load();
}

Preferences::~Preferences() {
    if (saveRequested) WriteChanges();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return ValueOr(values, key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return ValueOr(values, key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return ValueOr(values, key, std::string(fallback));
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
    const auto [entry, added] = values.try_emplace(std::string(key));
    // A new entry starts as int 0, so comparing alone would miss a new key that is set to 0.
    if (added || entry->second != value) changed = true;
    entry->second = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) {
    if (values.erase(std::string(key)) > 0) changed = true;
}

void Preferences::DeleteAll() {
    values.clear();
    changed = true;
}

void Preferences::EndFrame(float realSeconds) {
    if (storage && storage->NeedsRewrite()) changed = true;
    // Time counts from the first unsaved change and later ones do not restart it: frames of 0.4
    // seconds write on the third, at 1.2.
    if (changed) secondsUnsaved += realSeconds;
    if (saveRequested || secondsUnsaved >= secondsBeforeSaving) WriteChanges();
}

void Preferences::Flush() {
    if (!storage) return;
    // An earlier write must finish before its failure can be known and its values written again.
    storage->Wait();
    if (storage->NeedsRewrite()) changed = true;
    WriteChanges();
    storage->Wait();
    changed = storage->NeedsRewrite();
}

void Preferences::WriteChanges() {
    if (storage && changed) storage->Write(values);
    changed = false;
    saveRequested = false;
    secondsUnsaved = 0;
}

} // namespace engine
