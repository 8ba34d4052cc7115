/*
 * Keeps typed settings in one SQLite table and picks a fallback when the database file cannot be
 * used. An existing file is checked through a read-only connection first; then a writable
 * connection creates the table and prepares the statements that later calls share. A failure
 * classed as unreadable gets the file renamed and one more try, while one classed as unavailable
 * leads straight to an in-memory store. Getters and setters lock the mutex, stop early when there
 * is no database, then bind, step and reset a shared statement, so no statement is used by two
 * calls at once.
 */
#include "engine/storage/SettingsStore.h"

#include <sqlite3.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {

namespace {

// The value column has no declared type, so SQLite keeps whatever storage class was bound, and the
// getters can test it. The primary key is what the upsert's ON CONFLICT (key) relies on. Column
// names and their order must match the list in CheckReadable, or files made here would be judged
// foreign on the next start.
constexpr const char* TABLE_SQL =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";
constexpr int SCHEMA_VERSION = 1;
// Waiting this long for another copy of the game holding a lock beats
// failing the write.
constexpr int BUSY_TIMEOUT_MS = 2000;

enum class OpenStatus {
    Ok,
    Unreadable,   // not a settings database: move it aside
    Unavailable,  // may be fine but cannot be used now (locked, I/O, permissions): leave it alone
};

struct OpenResult {
    OpenStatus status = OpenStatus::Ok;
    std::string detail;
};

// Masking with 0xff reduces an extended code to its primary one: SQLITE_CORRUPT_INDEX is 779, and
// 779 & 0xff is 11, SQLITE_CORRUPT. Codes not listed fall to Unavailable, so an unfamiliar error
// never causes a file to be renamed.
OpenStatus Classify(int rc) {
    switch (rc & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
            return OpenStatus::Unreadable;
        default:
            return OpenStatus::Unavailable;
    }
}

// Call this before closing db, because the message text is read from the connection. When no
// connection could be allocated, the text comes from the code alone.
OpenResult Failure(sqlite3* db, int rc, std::string_view doing) {
    std::string detail(doing);
    detail += ": ";
    detail += db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return {Classify(rc), detail};
}

// Runs one statement and collects the first column of every row as text.
int Query(sqlite3* db, const char* sql, std::vector<std::string>* rows) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    // A failed prepare leaves the statement null, so there is nothing to finalize on this path.
    if (rc != SQLITE_OK) {
        return rc;
    }
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (rows != nullptr) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            rows->emplace_back(text != nullptr ? text : "");
        }
    }
    sqlite3_finalize(statement);
    // A finished statement ends with SQLITE_DONE; mapping it to SQLITE_OK lets callers chain
    // several queries and compare against one success code.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Reads the whole file structure and the table layout without writing
// anything, so a damaged file is never touched before it is moved aside.
OpenResult CheckReadable(sqlite3* db) {
    std::vector<std::string> rows;
    int rc = Query(db, "PRAGMA quick_check", &rows);
    if (rc != SQLITE_OK) {
        return Failure(db, rc, "integrity check");
    }
    // A sound database answers with the single row "ok". Otherwise the rows describe problems, and
    // the first one becomes the detail shown to the user.
    if (rows.empty() || rows.front() != "ok") {
        return {OpenStatus::Unreadable, "integrity check: " + (rows.empty() ? std::string("no answer") : rows.front())};
    }
    rows.clear();
    rc = Query(db, "SELECT name FROM sqlite_master WHERE type = 'table'", &rows);
    if (rc != SQLITE_OK) {
        return Failure(db, rc, "reading the tables");
    }
    if (rows.empty()) {
        return {};  // a new, empty database
    }
    rows.clear();
    rc = Query(db, "SELECT name FROM pragma_table_info('settings') ORDER BY cid", &rows);
    if (rc != SQLITE_OK) {
        return Failure(db, rc, "reading the settings table");
    }
    // A database that has tables but none called settings gives no rows here, so it counts as
    // unreadable just like one with other columns. Ordering by cid makes the comparison follow the
    // declared column order.
    if (rows != std::vector<std::string>{"key", "kind", "value"}) {
        return {OpenStatus::Unreadable, "not a settings database (no settings table of the expected layout)"};
    }
    return {};
}

// Local time to the second, 15 characters plus the terminator. Two calls within one second give
// the same text, which is why MoveAside also counts attempts.
std::string Timestamp() {
    const time_t now = time(nullptr);
    struct tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

// The += operator appends without a path separator, so "settings.db" with "-wal" becomes
// "settings.db-wal", the name SQLite gives its log.
std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path result = file;
    result += std::string(suffix);
    return result;
}

// Looks at the entry itself without following links, so a dangling symbolic link still counts as
// existing. If the query fails, the answer is false.
bool Exists(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::symlink_status(file, error).type() != std::filesystem::file_type::not_found &&
           !error;
}

// Renames the database and its companion files to one new name next to it.
// Returns the new path of the database, or empty (with *error) on failure.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string* error) {
    const std::string stamp = ".corrupt-" + Timestamp();
    std::filesystem::path aside;
    for (int attempt = 1; attempt < 1000; ++attempt) {
        const std::string suffix = attempt == 1 ? stamp : stamp + "-" + std::to_string(attempt);
        aside = WithSuffix(file, suffix);
        // All four names must be free: a stray log already lying beside the chosen name would
        // otherwise be paired with the wrong database. The first attempt uses the plain stamp, the
        // second adds "-2", and the last possible one adds "-999".
        if (!Exists(aside) && !Exists(WithSuffix(aside, "-wal")) && !Exists(WithSuffix(aside, "-shm")) &&
            !Exists(WithSuffix(aside, "-journal"))) {
            break;
        }
        // Leaves the path empty unless the loop broke out with a free name, which is how the check
        // below recognises that every attempt was taken.
        aside.clear();
    }
    if (aside.empty()) {
        *error = "no free name to move it to";
        return {};
    }
    std::error_code code;
    // The database goes first. If this rename fails, the companions have not been moved either,
    // and the caller can report the file as untouched.
    std::filesystem::rename(file, aside, code);
    if (code) {
        *error = "could not rename it: " + code.message();
        return {};
    }
    // The log and shared-memory files belong to the old database; keep them
    // with it so it can still be opened and recovered by hand.
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        const auto from = WithSuffix(file, companion);
        if (Exists(from)) {
            std::filesystem::rename(from, WithSuffix(aside, companion), code);
        }
    }
    return aside;
}

// The text must outlive the step; every caller resets the statement before
// returning. Empty text still binds a non-null pointer, which SQLite would
// otherwise store as NULL.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // The length is passed explicitly, so a view into the middle of a longer string binds
    // correctly without a terminator.
    sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                      SQLITE_STATIC);
}

void Tell(const std::string& text, std::string* message) {
    std::cerr << text << std::endl;
    if (message != nullptr) {
        *message = text;
    }
}

}  // namespace

// Owns the prepared statements for the life of one connection. Members start null and finalizing
// null does nothing, so an object whose Prepare stopped halfway can still be destroyed. It has to
// be destroyed before its connection is closed.
struct SettingsStore::Statements {
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* set = nullptr;
    sqlite3_stmt* has = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;

    ~Statements() {
        for (sqlite3_stmt* statement : {get, set, has, remove, removeAll}) {
            sqlite3_finalize(statement);
        }
    }

    int Prepare(sqlite3* db) {
        // Pairs each member's address with its SQL, so the loop fills the members in place. The
        // parameter numbers are a contract with the callers: 1 is the key, 2 the kind and 3 the
        // value.
        const std::pair<sqlite3_stmt**, const char*> all[] = {
            {&get, "SELECT kind, value FROM settings WHERE key = ?1"},
            {&set,
             "INSERT INTO settings (key, kind, value) VALUES (?1, ?2, ?3) "
             "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
            {&has, "SELECT 1 FROM settings WHERE key = ?1"},
            {&remove, "DELETE FROM settings WHERE key = ?1"},
            {&removeAll, "DELETE FROM settings"},
        };
        for (const auto& [statement, sql] : all) {
            // The persistent flag tells SQLite that the statement will be kept and reused many
            // times, which affects where it takes the memory from.
            const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
            if (rc != SQLITE_OK) {
                return rc;
            }
        }
        return SQLITE_OK;
    }
};


// Takes ownership of the connection and the statements. An empty path marks the store as
// in-memory, which IsPersistent and Save depend on.
SettingsStore::SettingsStore(sqlite3* db, std::unique_ptr<Statements> statements, std::filesystem::path path)
    : db(db), statements(std::move(statements)), path(std::move(path)) {}

SettingsStore::~SettingsStore() {
    // Members are destroyed only after this body ends, so the statements are released by hand
    // here. With statements still open, sqlite3_close_v2 would put off the real close until the
    // last one is finalized.
    statements.reset();
    if (db != nullptr) {
        sqlite3_close_v2(db);
    }
}

namespace {

// Checks an existing file through a read-only connection. Only a read-only
// connection is sure to leave everything alone: closing a writable one would
// fold a leftover log into the file, or delete a log it cannot read.
OpenResult CheckExistingFile(const std::string& target) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(target.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    OpenResult result;
    if (rc != SQLITE_OK) {
        result = Failure(db, rc, "opening");
    } else {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
        result = CheckReadable(db);
    }
    // Runs on failure too, since SQLite usually hands back a connection even when opening fails.
    // Closing null is harmless.
    sqlite3_close_v2(db);
    return result;
}

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::string& target, const std::filesystem::path& file,
                                                   std::string* detail, bool* unreadable) {
    *unreadable = false;
    OpenResult result;
    // A file that does not exist yet skips the check, because a read-only connection cannot create
    // it. The in-memory target passes an empty file and skips it as well.
    if (!file.empty() && Exists(file)) {
        result = CheckExistingFile(target);
    }
    sqlite3* db = nullptr;
    auto statements = std::make_unique<Statements>();
    if (result.status == OpenStatus::Ok) {
        // SQLite's own connection locking is switched off, so calls on this connection must be
        // serialised by the store's mutex.
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        int rc = sqlite3_open_v2(target.c_str(), &db, flags, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_extended_result_codes(db, 1);
            sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
        }
        // The file is known to be ours (or new), so it may be written now.
        if (rc != SQLITE_OK || (rc = Query(db, "PRAGMA journal_mode = WAL", nullptr)) != SQLITE_OK ||
            (rc = Query(db, "PRAGMA synchronous = NORMAL", nullptr)) != SQLITE_OK ||
            (rc = Query(db, TABLE_SQL, nullptr)) != SQLITE_OK ||
            (rc = Query(db, ("PRAGMA user_version = " + std::to_string(SCHEMA_VERSION)).c_str(), nullptr)) !=
                SQLITE_OK ||
            (rc = statements->Prepare(db)) != SQLITE_OK) {
            result = Failure(db, rc, "setting up");
        }
    }
    if (result.status != OpenStatus::Ok) {
        // Statements go before the connection they belong to. The error text was already copied
        // into result, so it survives the close.
        statements.reset();
        sqlite3_close_v2(db);
        *detail = result.detail;
        *unreadable = result.status == OpenStatus::Unreadable;
        return nullptr;
    }
    // Uses new directly because the constructor is private and std::make_unique could not call it.
    return std::unique_ptr<SettingsStore>(new SettingsStore(db, std::move(statements), file));
}

std::unique_ptr<SettingsStore> SettingsStore::OpenInMemory() {
    std::string detail;
    bool unreadable = false;
    if (auto store = Open(":memory:", {}, &detail, &unreadable)) {
        return store;
    }
    // Practically unreachable; a store without a database still answers
    // every read with the default so the game can run.
    std::cerr << "Settings store: could not make an in-memory database (" << detail
              << "); settings will not be kept." << std::endl;
    // Both the connection and the statements are null here, so every method must test db before it
    // touches statements.
    return std::unique_ptr<SettingsStore>(new SettingsStore(nullptr, nullptr, {}));
}

std::unique_ptr<SettingsStore> SettingsStore::OpenFile(const std::filesystem::path& file, std::string* message) {
    if (message != nullptr) {
        message->clear();
    }
    const std::string shown = file.string();
    // The shared last resort for the failures below: reports the reason on stderr and in *message,
    // then returns a store with an empty path.
    auto inMemory = [&](const std::string& why) {
        Tell("Settings store: " + why + "; this run keeps its settings in memory only and they will be lost on exit.",
             message);
        return OpenInMemory();
    };

    std::error_code error;
    if (file.has_parent_path()) {
        // A folder that already exists is not an error, so this also runs on ordinary starts.
        std::filesystem::create_directories(file.parent_path(), error);
        if (error) {
            return inMemory("could not make the folder " + file.parent_path().string() + " (" + error.message() + ")");
        }
    }

    std::string detail;
    bool unreadable = false;
    if (auto store = Open(shown, file, &detail, &unreadable)) {
        return store;
    }
    if (!unreadable) {
        // Possibly a sound database we just cannot reach right now: keep it
        // exactly as it is.
        return inMemory("could not open " + shown + " (" + detail + "); the file was left untouched");
    }

    std::string moveError;
    const std::filesystem::path aside = MoveAside(file, &moveError);
    if (aside.empty()) {
        return inMemory(shown + " cannot be read (" + detail + ") and " + moveError + "; the file was left untouched");
    }
    const std::string moved = shown + " cannot be read (" + detail + "); it was moved to " + aside.string();

    std::string freshDetail;
    // The second and last attempt. Whatever *unreadable says this time is not consulted, so one
    // call moves at most one database aside.
    if (auto store = Open(shown, file, &freshDetail, &unreadable)) {
        Tell("Settings store: " + moved + " and a fresh settings database was started.", message);
        return store;
    }
    return inMemory(moved + ", but a fresh one could not be made (" + freshDetail + ")");
}

// The caller must hold the mutex and have bound all parameters. The key is used only for the
// message.
void SettingsStore::RunWrite(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) {
        // One line per run of failures, not one per write.
        if (!lastWriteFailed) {
            std::cerr << "Settings store: " << what << " \"" << key << "\" failed: " << sqlite3_errmsg(db)
                      << std::endl;
        }
        lastWriteFailed = true;
    } else {
        lastWriteFailed = false;
    }
    // Resetting ends the statement's transaction and readies it for reuse. The bindings are
    // cleared because they point into the caller's text, which may be gone once the setter
    // returns.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

namespace {

// Binds the key of a lookup and resets the statement when done, so a reused
// statement never keeps a read lock or a dangling binding.
class Lookup {
public:
    // Runs the lookup at once, leaving the statement on its row for the column reads. The mutex
    // must be held for the object's whole life, and a statement can serve only one Lookup at a
    // time.
    Lookup(sqlite3_stmt* statement, std::string_view key) : statement(statement) {
        BindText(statement, 1, key);
        found = sqlite3_step(statement) == SQLITE_ROW;
    }
    ~Lookup() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    // A copy would reset the shared statement when destroyed, while the original was still reading
    // its row.
    Lookup(const Lookup&) = delete;
    Lookup& operator=(const Lookup&) = delete;

    // True when the row exists and holds a value of this kind.
    bool Holds(int kind) const { return found && sqlite3_column_int(statement, 0) == kind; }
    bool Found() const { return found; }
    sqlite3_stmt* Statement() const { return statement; }

private:
    sqlite3_stmt* statement;
    bool found = false;
};

}  // namespace

int SettingsStore::GetInt(std::string_view key, int def) const {
    std::lock_guard lock(mutex);
    if (db == nullptr) {
        return def;
    }
    // Declared after the lock and therefore destroyed before it, so the statement is reset while
    // the mutex is still held.
    Lookup lookup(statements->get, key);
    if (!lookup.Holds(static_cast<int>(ValueKind::Int)) ||
        sqlite3_column_type(lookup.Statement(), 1) != SQLITE_INTEGER) {
        return def;
    }
    const sqlite3_int64 value = sqlite3_column_int64(lookup.Statement(), 1);
    // SetInt cannot store a value outside the int range, but the column holds 64 bits. A stored
    // 5000000000 reads as 2147483647 instead of wrapping.
    return static_cast<int>(
        std::clamp<sqlite3_int64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void SettingsStore::SetInt(std::string_view key, int v) {
    std::lock_guard lock(mutex);
    if (db == nullptr) {
        return;
    }
    sqlite3_stmt* statement = statements->set;
    BindText(statement, 1, key);
    // The upsert replaces kind together with value, so writing an int over a string key changes
    // its type, and GetString then returns its default.
    sqlite3_bind_int(statement, 2, static_cast<int>(ValueKind::Int));
    sqlite3_bind_int64(statement, 3, v);
    RunWrite(statement, "writing", key);
}

float SettingsStore::GetFloat(std::string_view key, float def) const {
    std::lock_guard lock(mutex);
    if (db == nullptr) {
        return def;
    }
    Lookup lookup(statements->get, key);
    if (!lookup.Holds(static_cast<int>(ValueKind::Float))) {
        return def;
    }
    // Both numeric storage classes are accepted, so a whole number stored as an integer still
    // reads as a float. The kind was checked above, so NULL here means a stored NaN and not a
    // missing key.
    switch (sqlite3_column_type(lookup.Statement(), 1)) {
        case SQLITE_FLOAT:
        case SQLITE_INTEGER:
            return static_cast<float>(sqlite3_column_double(lookup.Statement(), 1));
        case SQLITE_NULL:
            // SQLite keeps NaN as NULL.
            return std::numeric_limits<float>::quiet_NaN();
        default:
            return def;
    }
}

void SettingsStore::SetFloat(std::string_view key, float v) {
    std::lock_guard lock(mutex);
    if (db == nullptr) {
        return;
    }
    sqlite3_stmt* statement = statements->set;
    BindText(statement, 1, key);
    sqlite3_bind_int(statement, 2, static_cast<int>(ValueKind::Float));
    // Stored as NULL under the Float kind, which GetFloat turns back into NaN.
    if (std::isnan(v)) {
        sqlite3_bind_null(statement, 3);
    } else {
        // Widening a float to double is exact, so the narrowing in GetFloat gives back the same
        // value.
        sqlite3_bind_double(statement, 3, static_cast<double>(v));
    }
    RunWrite(statement, "writing", key);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view def) const {
    std::lock_guard lock(mutex);
    if (db == nullptr) {
        return std::string(def);
    }
    Lookup lookup(statements->get, key);
    if (!lookup.Holds(static_cast<int>(ValueKind::String)) ||
        sqlite3_column_type(lookup.Statement(), 1) != SQLITE_TEXT) {
        return std::string(def);
    }
    // The text belongs to SQLite and is valid only until the statement is reset. The returned
    // string is built before the Lookup is destroyed, so it copies in time. Asking for the size
    // after the text gives the byte count of that same UTF-8 form, and using it keeps embedded
    // zero bytes.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(lookup.Statement(), 1));
    const int bytes = sqlite3_column_bytes(lookup.Statement(), 1);
    return text != nullptr ? std::string(text, static_cast<size_t>(bytes)) : std::string();
}

void SettingsStore::SetString(std::string_view key, std::string_view v) {
    std::lock_guard lock(mutex);
    if (db == nullptr) {
        return;
    }
    sqlite3_stmt* statement = statements->set;
    BindText(statement, 1, key);
    sqlite3_bind_int(statement, 2, static_cast<int>(ValueKind::String));
    // Empty text is bound as text, not NULL, so an empty string reads back as empty and not as the
    // default.
    BindText(statement, 3, v);
    RunWrite(statement, "writing", key);
}

bool SettingsStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex);
    if (db == nullptr) {
        return false;
    }
    // True for a value of any kind. The temporary lives until the end of the full expression, so
    // the result is copied out before the statement is reset.
    return Lookup(statements->has, key).Found();
}

void SettingsStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex);
    if (db == nullptr) {
        return;
    }
    BindText(statements->remove, 1, key);
    // Deleting a key that is not there still ends in SQLITE_DONE, so it is not reported as a
    // failure.
    RunWrite(statements->remove, "deleting", key);
}

void SettingsStore::DeleteAll() {
    std::lock_guard lock(mutex);
    if (db == nullptr) {
        return;
    }
    // Removes the rows but keeps the table, so the prepared statements remain usable. The
    // statement has no parameters; "all keys" only fills the message.
    RunWrite(statements->removeAll, "deleting", "all keys");
}

void SettingsStore::Save() {
    std::lock_guard lock(mutex);
    if (db == nullptr || path.empty()) {
        return;
    }
    // A passive checkpoint copies what it can without waiting for other connections, so part of
    // the log may stay behind. That loses nothing, since SQLite reads the log along with the file.
    const int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        std::cerr << "Settings store: folding the log into " << path.string() << " failed: " << sqlite3_errmsg(db)
                  << std::endl;
    }
}

}  // namespace engine
