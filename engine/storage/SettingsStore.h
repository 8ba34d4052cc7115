#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The player's key-value settings over one SQLite database. A key holds one
// value of one type (int, float or string); reading it as another type, or
// reading a missing key, gives the caller's default. Every write is committed
// at once (write-ahead log), so a killed process loses nothing written.
// Failures are reported on stderr and never thrown.
class SettingsStore {
public:
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // A store that lives only as long as the object; for tests and as the
    // fallback when no file can be used. Never null.
    static std::unique_ptr<SettingsStore> OpenInMemory();
    // Opens or creates the database file, making its folders. A file that is
    // not a readable settings database is moved aside (never overwritten),
    // and a fresh one is made in its place; when no file can be used at all
    // the store runs in memory. Either case is told on stderr and in
    // *message (left empty when all went well). Never null.
    static std::unique_ptr<SettingsStore> OpenFile(const std::filesystem::path& db, std::string* message = nullptr);

    int GetInt(std::string_view key, int def = 0) const;
    void SetInt(std::string_view key, int v);
    float GetFloat(std::string_view key, float def = 0) const;
    void SetFloat(std::string_view key, float v);
    std::string GetString(std::string_view key, std::string_view def = "") const;
    void SetString(std::string_view key, std::string_view v);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes are already durable; this folds the write-ahead log back into
    // the database file (call on quit).
    void Save();

    // False for an in-memory store, including the fallback.
    bool IsPersistent() const { return !path.empty(); }
    // The database file; empty in memory.
    const std::filesystem::path& Path() const { return path; }

private:
    enum class ValueKind : int { Int = 0, Float = 1, String = 2 };
    struct Statements;

    SettingsStore(sqlite3* db, std::unique_ptr<Statements> statements, std::filesystem::path path);

    // Opens and prepares one connection to target (a file name or
    // ":memory:"). On failure returns null with *detail, and *unreadable set
    // when the file is not a usable settings database.
    static std::unique_ptr<SettingsStore> Open(const std::string& target, const std::filesystem::path& file,
                                               std::string* detail, bool* unreadable);
    // Steps a write statement that has its parameters bound, then resets it.
    void RunWrite(sqlite3_stmt* statement, std::string_view what, std::string_view key);

    sqlite3* db = nullptr;
    std::unique_ptr<Statements> statements;
    std::filesystem::path path;
    mutable std::mutex mutex;
    bool lastWriteFailed = false;
};

}  // namespace engine
