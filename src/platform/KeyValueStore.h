#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace zorbel {

/// The game's preferences: integers, floats and texts by key, kept durably in one SQLite file.
///
/// Each key holds exactly one type; setting another type replaces the old value. A getter of the
/// wrong type returns its default, as if the key were missing. Every setter is its own durable,
/// atomic transaction (WAL journal, synchronous=FULL): once it returns true the value is on disk,
/// and a crash at any moment leaves either the old or the new value, never a torn one. Reads come
/// from an in-memory copy loaded at open, so per-frame lookups cost a hash lookup.
///
/// Not thread-safe: use it from the main loop only.
class KeyValueStore {
public:
    /// File name of the store inside the data folder.
    static constexpr const char* DEFAULT_FILE_NAME = "prefs.sqlite3";

    /// Opens (creating folders and the file as needed) the store at `file`. A damaged file is moved
    /// aside to `<name>.corrupt-<timestamp>` and a fresh store is started; nullptr when the store
    /// cannot be opened at all (the reason is logged).
    static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& file);

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Setters return false (and log) when the write did not reach the disk; the previous value stays.
    bool SetInt(std::string_view key, std::int32_t value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    // Getters return the default when the key is missing or holds another type.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    /// True when the key holds a value of any type.
    bool HasKey(std::string_view key) const;
    /// True when the key holds a text.
    bool HasString(std::string_view key) const;
    /// Removes the key; true when the store no longer holds it.
    bool DeleteKey(std::string_view key);
    /// Removes every key.
    bool DeleteAll();
    /// Makes sure nothing is pending (writes are durable already) and folds the journal into the file;
    /// false inside a Batch, whose writes land only when it ends.
    bool Save();

    /// True when the file found at open was damaged, moved aside, and replaced by an empty store.
    bool RecoveredFromCorruption() const { return m_recovered; }
    /// Where the store lives.
    const std::filesystem::path& File() const { return m_file; }

    /// Groups several writes into one transaction: committed when the scope ends, rolled back when an
    /// exception leaves it. Batches may nest; the outermost one decides. While a batch is open the
    /// cache already shows its writes, and a rollback restores what is on disk. When one write of the
    /// group fails the whole group is rolled back and its later writes return false. A batch must
    /// not outlive its store.
    class Batch {
    public:
        explicit Batch(KeyValueStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

        /// Ends the batch now; true when its writes are on disk (always true for an inner batch that
        /// has not failed: the outermost one commits).
        bool Commit();
        /// Ends the batch now, discarding every write of the whole group.
        void Rollback();

    private:
        KeyValueStore* m_store;
        int m_uncaught;
        bool m_done = false;
    };

private:
    using Value = std::variant<std::int32_t, float, std::string>;

    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Map = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

    enum class OpenResult { Ok, Damaged, Failed };

    explicit KeyValueStore(std::filesystem::path file);

    OpenResult Connect();
    void Disconnect();
    bool MoveAside();
    bool Exec(const char* sql);
    bool Write(std::string_view key, Value value);
    bool Remove(std::optional<std::string_view> key);
    void Remember(std::string_view key);
    void BeginBatch();
    bool EndBatch(bool commit);
    void RollbackGroup();
    void LogFailure(std::string_view what, int code);

    std::filesystem::path m_file;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_put = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    sqlite3_stmt* m_deleteAll = nullptr;
    Map m_values;
    bool m_recovered = false;

    // Batch state: nesting depth, whether the group already failed, and the values before the group
    // (nullopt = the key was absent) so a rollback can put the cache back in line with the disk.
    int m_batchDepth = 0;
    bool m_batchFailed = false;
    std::unordered_map<std::string, std::optional<Value>> m_undo;
};

} // namespace zorbel
