/*
 * Keeps typed preferences in a SQLite table with a full copy in memory. Open connects and loads
 * every readable row into m_values; after that the getters read only the map, while writes go to
 * the database first and reach the map once SQLite accepts them. A damaged file is moved aside
 * once and replaced by an empty store. Batches nest by a depth counter around a single
 * transaction, and m_undo holds the old values so that a rollback can bring the map back in line
 * with the disk.
 */
#include "platform/KeyValueStore.h"

#include "engine/Log.h"
#include "platform/DataDirectory.h"

#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <limits>
#include <system_error>

namespace zorbel {

namespace {

// How long a write waits for another connection (say, a second copy of the game) to let go.
constexpr int BUSY_TIMEOUT_MS = 200;

// Stored next to each value so a key keeps the type it was set with.
enum class StoredType : int { Int = 0, Float = 1, String = 2 };

// The value column has no declared type, so SQLite converts nothing and keeps integers, reals and
// blobs as they were bound.
constexpr const char* SCHEMA = "CREATE TABLE IF NOT EXISTS kv ("
                               "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";

// Files SQLite keeps beside the database; they belong to it and travel with it.
constexpr const char* COMPANION_SUFFIXES[] = {"-wal", "-shm", "-journal"};

// Extended result codes carry the primary code in their low byte: 267 (SQLITE_CORRUPT_VTAB) masks
// to 11, which is SQLITE_CORRUPT.
bool IsDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// Appends to the file name itself, with no separator: "a.db" and "-wal" give "a.db-wal".
std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path result = file;
    result += std::string(suffix);
    return result;
}

// Looks at the link and not its target, so a dangling symbolic link still counts as a name in use.
bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

} // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : m_file(std::move(file)) {}

KeyValueStore::~KeyValueStore() {
    Disconnect();
}

// Gives nullptr when the folder cannot be made, when the path is something other than a regular
// file, or when connecting fails. Only damage leads to a second try; any other failure leaves the
// file where it is.
std::unique_ptr<KeyValueStore> KeyValueStore::Open(const std::filesystem::path& file) {
    std::unique_ptr<KeyValueStore> store(new KeyValueStore(file));
    const std::string name = file.string();

    std::filesystem::path folder = file.parent_path();
    if (!folder.empty() && !DataDirectory::Ensure(folder)) {
        Log::Error(Log::Cat("Preferences store ", name, ": cannot create its folder"));
        return nullptr;
    }
    std::error_code ec;
    auto status = std::filesystem::status(file, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        Log::Error(Log::Cat("Preferences store ", name, ": not a file"));
        return nullptr;
    }

    OpenResult result = store->Connect();
    if (result == OpenResult::Damaged) {
        // The connection has to be closed before the files are renamed, and Connect needs m_db
        // free for the new one.
        store->Disconnect();
        Log::Error(Log::Cat("Preferences store ", name,
                            " is damaged or unreadable; keeping it aside and starting an empty store"));
        if (!store->MoveAside()) return nullptr;
        store->m_recovered = true;
        result = store->Connect();
    }
    if (result != OpenResult::Ok) return nullptr;
    Log::Info(Log::Cat("Preferences store ", name, " opened with ", store->m_values.size(), " keys"));
    return store;
}

KeyValueStore::OpenResult KeyValueStore::Connect() {
    const std::string name = m_file.string();
    // NOMUTEX drops SQLite's lock on the connection, so two threads must not use this store at the
    // same time. SQLite usually hands back a handle even when opening fails, which is why the
    // failure path disconnects.
    int rc = sqlite3_open_v2(name.c_str(), &m_db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        LogFailure("opening", rc);
        Disconnect();
        return OpenResult::Failed;
    }
    sqlite3_busy_timeout(m_db, BUSY_TIMEOUT_MS);

    // Runs a setup statement; any row it returns goes to onRow. Damage shows up here first (the
    // journal pragma reads the header, the check reads every page).
    OpenResult outcome = OpenResult::Ok;
    // Once one statement fails, later calls return at once, so `outcome` and `rc` still describe
    // the first failure. A failed prepare skips the loop and is reported after the finalize, which
    // accepts a null statement. When onRow refuses a row the outcome is already Damaged, and the
    // generic message is skipped.
    auto run = [&](const char* sql, const char* what, auto onRow) {
        if (outcome != OpenResult::Ok) return;
        sqlite3_stmt* stmt = nullptr;
        rc = sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr);
        while (rc == SQLITE_OK || rc == SQLITE_ROW) {
            rc = sqlite3_step(stmt);
            if (rc == SQLITE_ROW && !onRow(stmt)) outcome = OpenResult::Damaged;
            if (rc != SQLITE_ROW || outcome != OpenResult::Ok) break;
        }
        sqlite3_finalize(stmt);
        if (outcome == OpenResult::Ok && rc != SQLITE_DONE) {
            LogFailure(what, rc);
            outcome = IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
        }
    };
    // The view points into SQLite's own memory and is valid only until the statement moves on, so
    // use it within onRow.
    auto text = [](sqlite3_stmt* stmt) {
        const unsigned char* t = sqlite3_column_text(stmt, 0);
        return std::string_view(t ? reinterpret_cast<const char*>(t) : "");
    };

    run("PRAGMA journal_mode=WAL", "setting the journal", [&](sqlite3_stmt* stmt) {
        // Some file systems cannot share memory for WAL; the rollback journal is as safe, only slower.
        if (text(stmt) != "wal")
            Log::Warning(Log::Cat("Preferences store ", name, ": journal mode is ", text(stmt), ", not wal"));
        return true;
    });
    // In WAL mode FULL syncs the log at each commit, so a finished write should outlast a power
    // cut.
    run("PRAGMA synchronous=FULL", "setting synchronous writes", [](sqlite3_stmt*) { return true; });
    run("PRAGMA quick_check", "checking", [&](sqlite3_stmt* stmt) {
        if (text(stmt) == "ok") return true;
        // The report can list every page; one line of it is enough to say what went wrong.
        std::string report(text(stmt).substr(0, 300));
        std::replace(report.begin(), report.end(), '\n', ' ');
        Log::Error(Log::Cat("Preferences store ", name, " failed its check: ", report));
        return false;
    });
    run(SCHEMA, "creating the table", [](sqlite3_stmt*) { return true; });
    // A first attempt may have loaded some rows before it met damage; they must not leak into the
    // empty store that replaces it.
    m_values.clear();
    // Tells a failed load from a failed setup step. If a kv table exists without a "type" column,
    // CREATE TABLE IF NOT EXISTS leaves it alone and the SELECT fails with SQLITE_ERROR, which is
    // then treated as damage.
    const bool readyToLoad = outcome == OpenResult::Ok;
    run("SELECT key, type, value FROM kv", "loading", [&](sqlite3_stmt* stmt) {
        const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // The text is fetched before its byte count, so the count is that of the UTF-8 form.
        // Passing the length keeps keys that contain a NUL whole.
        std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
        switch (static_cast<StoredType>(sqlite3_column_int(stmt, 1))) {
        case StoredType::Int:
            m_values.insert_or_assign(std::move(key), sqlite3_column_int(stmt, 2));
            break;
        case StoredType::Float:
            // SQLite keeps NaN as NULL.
            m_values.insert_or_assign(std::move(key),
                                      sqlite3_column_type(stmt, 2) == SQLITE_NULL
                                          ? std::numeric_limits<float>::quiet_NaN()
                                          : static_cast<float>(sqlite3_column_double(stmt, 2)));
            break;
        case StoredType::String: {
            // SQLite returns a null pointer for a blob of zero length, so null here becomes an
            // empty string.
            const void* blob = sqlite3_column_blob(stmt, 2);
            auto size = static_cast<std::size_t>(sqlite3_column_bytes(stmt, 2));
            m_values.insert_or_assign(std::move(key), blob ? std::string(static_cast<const char*>(blob), size)
                                                           : std::string());
            break;
        }
        default:
            Log::Warning(Log::Cat("Preferences store ", name, ": key \"", Log::Printable(key),
                                  "\" has an unknown type; ignored"));
        }
        return true;
    });
    // A kv table of another shape (an unknown version, another program) cannot be read: keep it aside too.
    if (readyToLoad && outcome == OpenResult::Failed && (rc & 0xff) == SQLITE_ERROR)
        return OpenResult::Damaged;
    if (outcome != OpenResult::Ok) return outcome;
    // SQLite may fall back to read-only access for a write-protected file even when asked for read
    // and write. Reading still works, so this is a warning and not a failure.
    if (sqlite3_db_readonly(m_db, "main") == 1)
        Log::Warning(Log::Cat("Preferences store ", name, " is read-only; changes will not be saved"));

    // Each statement is prepared into the target at the same index, so the two arrays must keep
    // the same order. They are reused until Disconnect, hence the persistent flag.
    const char* statements[] = {"INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, ?2, ?3)",
                                "DELETE FROM kv WHERE key = ?1", "DELETE FROM kv"};
    sqlite3_stmt** targets[] = {&m_put, &m_delete, &m_deleteAll};
    for (int i = 0; i < 3; ++i) {
        rc = sqlite3_prepare_v3(m_db, statements[i], -1, SQLITE_PREPARE_PERSISTENT, targets[i], nullptr);
        if (rc != SQLITE_OK) {
            LogFailure("preparing statements", rc);
            return OpenResult::Failed;
        }
    }
    return OpenResult::Ok;
}

// Finalizes the statements before closing their connection. Null handles are accepted and the
// pointers are cleared, so a second call has no effect. The map is left as it is.
void KeyValueStore::Disconnect() {
    for (sqlite3_stmt** stmt : {&m_put, &m_delete, &m_deleteAll}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (m_db) sqlite3_close_v2(m_db);
    m_db = nullptr;
}

bool KeyValueStore::MoveAside() {
    // Never overwrite an earlier casualty: two damaged files within one second get numbered.
    const std::filesystem::path stem = WithSuffix(m_file, Log::Cat(".corrupt-", Timestamp()));
    // The main file takes the stem's name, or "-1", "-2" and so on after it while that name is
    // taken.
    std::filesystem::path aside = stem;
    for (int n = 1; Exists(aside); ++n)
        aside = WithSuffix(stem, Log::Cat("-", n));

    // The main file first: if that fails nothing has moved and the store stays closed. The journal
    // files must follow it, or a fresh store would replay the damaged one's WAL.
    std::error_code ec;
    std::filesystem::rename(m_file, aside, ec);
    if (!ec) {
        for (const char* suffix : COMPANION_SUFFIXES) {
            if (!Exists(WithSuffix(m_file, suffix))) continue;
            // The companions take the new main name plus their own suffix, the naming SQLite uses
            // to find them, so the kept copy can still be opened together with its log.
            std::filesystem::rename(WithSuffix(m_file, suffix), WithSuffix(aside, suffix), ec);
            if (ec) break;
        }
    }
    if (ec) {
        Log::Error(Log::Cat("Preferences store ", m_file.string(), ": cannot move the damaged file aside (",
                            ec.message(), "); leaving it untouched"));
        return false;
    }
    Log::Warning(Log::Cat("Preferences store ", m_file.string(), ": damaged file kept as ", aside.string()));
    return true;
}

bool KeyValueStore::Exec(const char* sql) {
    int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) LogFailure(sql, rc);
    return rc == SQLITE_OK;
}

void KeyValueStore::LogFailure(std::string_view what, int code) {
    // The connection's own message is more exact than the general text for a code, but it needs an
    // open handle.
    Log::Error(Log::Cat("Preferences store ", m_file.string(), ": ", what,
                        " failed: ", m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(code), " (", code, ")"));
}

bool KeyValueStore::SetInt(std::string_view key, std::int32_t value) {
    return Write(key, value);
}

bool KeyValueStore::SetFloat(std::string_view key, float value) {
    return Write(key, value);
}

bool KeyValueStore::SetString(std::string_view key, std::string_view value) {
    return Write(key, std::string(value));
}

// Saves one value, on disk first and in the map second, so a failed write never shows up in the
// getters. Outside a batch each call is its own transaction.
bool KeyValueStore::Write(std::string_view key, Value value) {
    if (m_batchDepth > 0 && m_batchFailed) {
        Log::Error(Log::Cat("Preferences store: \"", key, "\" not saved, its batch already failed"));
        return false;
    }
    // SQLITE_STATIC makes SQLite use the caller's memory without copying it. That holds because
    // key and value outlive the step, and the bindings are cleared before returning.
    sqlite3_bind_text(m_put, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    // The variant's index is stored as the type, so its alternatives must stay in the order of
    // StoredType: integer 0, float 1, string 2.
    sqlite3_bind_int(m_put, 2, static_cast<int>(value.index()));
    if (auto* i = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int(m_put, 3, *i);
    } else if (auto* f = std::get_if<float>(&value)) {
        // Each finite float fits a double exactly, so it comes back from loading unchanged.
        sqlite3_bind_double(m_put, 3, *f);
    } else {
        // A blob, not text: the progress record may hold any bytes, NUL included.
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_blob64(m_put, 3, s.data(), s.size(), SQLITE_STATIC);
    }
    int rc = sqlite3_step(m_put);
    sqlite3_reset(m_put);
    sqlite3_clear_bindings(m_put);
    if (rc != SQLITE_DONE) {
        LogFailure(Log::Cat("saving \"", key, "\""), rc);
        // One failed write undoes the whole batch, including writes that had succeeded; later ones
        // are refused until the batch ends.
        if (m_batchDepth > 0) RollbackGroup();
        return false;
    }
    // Must come before the map changes, or the new value would be recorded as the old one.
    Remember(key);
    m_values.insert_or_assign(std::string(key), std::move(value));
    return true;
}

// Deletes one key, or every key when none is given. Deleting a key the map does not hold counts as
// success.
bool KeyValueStore::Remove(std::optional<std::string_view> key) {
    if (m_batchDepth > 0 && m_batchFailed) {
        Log::Error("Preferences store: delete skipped, its batch already failed");
        return false;
    }
    // The cache mirrors the disk, so a missing key needs no trip to it.
    if (key ? !HasKey(*key) : m_values.empty()) return true;
    sqlite3_stmt* stmt = key ? m_delete : m_deleteAll;
    if (key) sqlite3_bind_text(stmt, 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc != SQLITE_DONE) {
        LogFailure(key ? Log::Cat("deleting \"", *key, "\"") : std::string("deleting every key"), rc);
        if (m_batchDepth > 0) RollbackGroup();
        return false;
    }
    if (key) {
        Remember(*key);
        m_values.erase(m_values.find(*key));
    } else {
        // Each entry is noted before the map is cleared, so a rollback can restore all of them.
        for (const auto& entry : m_values)
            Remember(entry.first);
        m_values.clear();
    }
    return true;
}

// Notes a key's value before its first change in the batch, or nullopt if it was absent. If a key
// holds 1 and is set to 2 and then 3, a rollback puts back 1; a key first added in the batch is
// erased again.
void KeyValueStore::Remember(std::string_view key) {
    if (m_batchDepth == 0) return;
    std::string k(key);
    if (m_undo.count(k)) return; // the first value seen in the group is the one on disk
    auto it = m_values.find(key);
    m_undo.emplace(std::move(k), it == m_values.end() ? std::nullopt : std::optional<Value>(it->second));
}

// Types are not converted: a key stored as a float gives the default here, just as a missing key
// does. The other getters follow the same rule.
std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    auto* value = std::get_if<std::int32_t>(&it->second);
    return value ? *value : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    auto* value = std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return std::string(defaultValue);
    auto* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return m_values.find(key) != m_values.end();
}

bool KeyValueStore::HasString(std::string_view key) const {
    auto it = m_values.find(key);
    return it != m_values.end() && std::holds_alternative<std::string>(it->second);
}

bool KeyValueStore::DeleteKey(std::string_view key) {
    return Remove(key);
}

bool KeyValueStore::DeleteAll() {
    return Remove(std::nullopt);
}

bool KeyValueStore::Save() {
    if (m_batchDepth > 0) {
        Log::Warning("Preferences store: Save inside a batch; its writes land when the batch ends");
        return false;
    }
    // Every write is on disk already; folding the WAL into the main file just keeps the journal short.
    int rc = sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK && rc != SQLITE_BUSY) LogFailure("checkpoint", rc);
    return true;
}

void KeyValueStore::BeginBatch() {
    // An inner batch joins the transaction that is already open. The depth goes up even if BEGIN
    // fails below, so each BeginBatch needs its EndBatch.
    if (m_batchDepth++ > 0) return;
    m_batchFailed = false;
    m_undo.clear();
    // IMMEDIATE takes the write lock now, so a busy store fails here rather than halfway through.
    if (!Exec("BEGIN IMMEDIATE")) m_batchFailed = true;
}

// Only the outermost call commits; true from an inner one means nothing has failed so far. If an
// inner batch rolls back, everything since the outer one began is undone, and the outer commit
// returns false.
bool KeyValueStore::EndBatch(bool commit) {
    if (!commit && !m_batchFailed) RollbackGroup();
    bool ok = !m_batchFailed;
    if (--m_batchDepth > 0) return ok;
    if (ok && !Exec("COMMIT")) {
        RollbackGroup();
        ok = false;
    }
    m_batchFailed = false;
    m_undo.clear();
    return ok;
}

void KeyValueStore::RollbackGroup() {
    // SQLite may have rolled back by itself (disk full, I/O error); only roll back what is still open.
    if (!sqlite3_get_autocommit(m_db)) Exec("ROLLBACK");
    for (auto& [key, before] : m_undo) {
        if (before)
            m_values.insert_or_assign(key, std::move(*before));
        else
            m_values.erase(key);
    }
    m_undo.clear();
    // Set after the undo so that Write and Remove refuse further work, which would otherwise be
    // saved outside the transaction.
    m_batchFailed = true;
}

// Remembers how many exceptions are in flight now, so the destructor can tell a new one from those
// already unwinding.
KeyValueStore::Batch::Batch(KeyValueStore& store) : m_store(&store), m_uncaught(std::uncaught_exceptions()) {
    m_store->BeginBatch();
}

KeyValueStore::Batch::~Batch() {
    // Leaving the scope normally commits, and leaving it through a new exception rolls back. A
    // batch made while one exception is unwinding still commits if the count is 1 at the end, and
    // rolls back at 2. The result is dropped here, so call Commit to learn whether the writes were
    // kept.
    if (!m_done) m_store->EndBatch(std::uncaught_exceptions() <= m_uncaught);
}

bool KeyValueStore::Batch::Commit() {
    if (m_done) return false;
    // Marked before ending, so the destructor does not lower the depth a second time.
    m_done = true;
    return m_store->EndBatch(true);
}

void KeyValueStore::Batch::Rollback() {
    if (m_done) return;
    m_done = true;
    m_store->EndBatch(false);
}

} // namespace zorbel
