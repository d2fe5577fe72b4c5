#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// Where preferences stay between runs.
class PreferenceStorage {
public:
    /// Waits for the writes that are under way.
    virtual ~PreferenceStorage() = default;

    /// Called once, before the first frame.
    virtual PreferenceValues Load() = 0;
    /// Replaces everything stored, wholly or not at all. Returns at once.
    virtual void Write(PreferenceValues values) = 0;
    /// Whether the last write has failed. Called every frame, so it is also the place to tell the player.
    virtual bool NeedsRewrite() = 0;
    /// Waits for the writes that are under way.
    virtual void Wait() = 0;
};

/// The player's progress and settings: ints, floats and strings by key, all held in memory.
/// What reaches the storage is always the state at a frame's end, never half of a frame's changes.
class Preferences final {
public:
    /// Without a storage the values last as long as this object.
    explicit Preferences(std::unique_ptr<PreferenceStorage> storage = nullptr);
    /// Completes a `Save` that was asked for; other unsaved changes are dropped, as a failed start needs.
    ~Preferences();

    /// A key holds one value of one type. Asking for another type gives the fallback, as an absent key does.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    bool HasKey(std::string_view key) const { return values.contains(key); }
    const PreferenceValues& All() const { return values; }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Saves at the end of this frame. Without it a change is saved about a second later.
    void Save() { saveRequested = true; }
    /// Call after each frame with the real time that the frame took.
    void EndFrame(float realSeconds);
    /// Saves now and waits for the disk. For quitting, after the last frame.
    void Flush();

private:
    void Set(std::string_view key, PreferenceValue value);
    void WriteChanges();

    std::unique_ptr<PreferenceStorage> storage;
    PreferenceValues values;
    bool changed = false;
    bool saveRequested = false;
    float secondsUnsaved = 0;
};

} // namespace engine
