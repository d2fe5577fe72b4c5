#include "engine/platform/desktop/PreferenceFile.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <limits>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// For another program, such as a backup tool, to let go of the file.
constexpr int patienceMilliseconds = 2000;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// Closing rolls an unfinished transaction back.
class Database final {
public:
    Database(const std::string& path, int flags) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(path.c_str(), &opened, flags, nullptr);
        handle.reset(opened);
        Check(result);
        sqlite3_busy_timeout(opened, patienceMilliseconds);
    }

    void Run(const char* sql) { Check(sqlite3_exec(handle.get(), sql, nullptr, nullptr, nullptr)); }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(handle.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    /// True while there is a row.
    bool Step(const Statement& statement) { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }

private:
    int Check(int result) {
        switch (result) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE: return result;
        case SQLITE_ERROR: // Our statements are sound, so the table is missing or is another.
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: throw DamagedFileError(sqlite3_errmsg(handle.get()));
        default: throw std::runtime_error(sqlite3_errmsg(handle.get()));
        }
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle{nullptr, sqlite3_close};
};

std::string TextAt(const Statement& row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row.get(), column)) : "";
}

PreferenceValue ValueAt(const Statement& row, int column) {
    switch (sqlite3_column_type(row.get(), column)) {
    case SQLITE_INTEGER: return sqlite3_column_int(row.get(), column);
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row.get(), column));
    case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN(); // That is how SQLite stores one.
    default: return TextAt(row, column);
    }
}

void Bind(const Statement& statement, int place, int value) {
    sqlite3_bind_int(statement.get(), place, value);
}

void Bind(const Statement& statement, int place, float value) {
    sqlite3_bind_double(statement.get(), place, value);
}

void Bind(const Statement& statement, int place, const std::string& value) {
    sqlite3_bind_text(statement.get(), place, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

/// SQLite checks how its pages hang together, but would not notice a changed digit or letter in them.
/// The sum is kept as the file's "user version"; 0, which it never is, marks a file that has none.
int Checksum(const PreferenceValues& values) {
    constexpr std::uint32_t fnvOffset = 2166136261;
    constexpr std::uint32_t fnvPrime = 16777619;
    std::uint32_t sum = fnvOffset;
    for (const auto& [key, value] : values) {
        // SQLite keeps the sign neither of a zero nor of a NaN.
        const float* number = std::get_if<float>(&value);
        const bool losesSign = number && (*number == 0 || std::isnan(*number));
        const std::string text = std::visit([](const auto& held) { return fmt::to_string(held); },
                                            losesSign ? PreferenceValue(std::abs(*number)) : value);
        for (const unsigned char byte : fmt::format("{}:{}:{};", key, value.index(), text))
            sum = (sum ^ byte) * fnvPrime;
    }
    return std::max(static_cast<int>(sum >> 1), 1);
}

void ReplaceContents(const std::string& path, const PreferenceValues& values) {
    Database database(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    database.Run("BEGIN IMMEDIATE;"
                 "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value);"
                 "DELETE FROM preferences");
    const Statement insert = database.Prepare("INSERT INTO preferences VALUES (?, ?)");
    for (const auto& [key, value] : values) {
        Bind(insert, 1, key);
        std::visit([&insert](const auto& held) { Bind(insert, 2, held); }, value);
        database.Step(insert);
        sqlite3_reset(insert.get());
    }
    database.Run(fmt::format("PRAGMA user_version = {}; COMMIT", Checksum(values)).c_str());
}

} // namespace

PreferenceValues ReadPreferenceFile(const std::string& path) {
    // Opened for writing where allowed, so that a transaction cut short by a kill can be rolled back.
    Database database(path, SQLITE_OPEN_READWRITE);
    const Statement check = database.Prepare("PRAGMA integrity_check(1)");
    if (!database.Step(check) || TextAt(check, 0) != "ok") throw DamagedFileError("the integrity check failed");

    PreferenceValues values;
    const Statement rows = database.Prepare("SELECT key, value FROM preferences");
    while (database.Step(rows)) values.emplace(TextAt(rows, 0), ValueAt(rows, 1));

    const Statement version = database.Prepare("PRAGMA user_version");
    const int sum = database.Step(version) ? sqlite3_column_int(version.get(), 0) : 0;
    if (sum != 0 && sum != Checksum(values)) throw DamagedFileError("its values do not match their checksum");
    return values;
}

void WritePreferenceFile(const std::string& path, const PreferenceValues& values) {
    if (fs::exists(path)) return ReplaceContents(path, values);

    // A new file gets its name only when complete; an empty one would look damaged.
    const std::string draft = path + ".part";
    for (const std::string& leftover : {draft, draft + "-journal", path + "-journal"}) fs::remove(leftover);
    ReplaceContents(draft, values);
    fs::rename(draft, path);
}

std::string SetPreferenceFileAside(const std::string& path) {
    for (int number = 1;; ++number) {
        std::string name = path + ".damaged-" + std::to_string(number);
        if (fs::exists(name)) continue;
        fs::rename(path, name);
        return name;
    }
}

} // namespace engine
