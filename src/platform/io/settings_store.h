#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace platform {

/// The persistent key-value store of 32-bit integers, 32-bit floats and texts.
///
/// Every write lands in memory at once and is seen by the next read; `Flush` writes all pending
/// changes to disk in one SQLite transaction (WAL journal, bound parameters only), so a crash
/// loses at most what was written since the last flush and never corrupts the file.
/// A key holds one value of one type: reading it as another type gives the caller's default.
class SettingsStore {
public:
    using Value = std::variant<int32_t, float, std::string>;

    /// What opening the store had to do about a damaged file.
    enum class Recovery {
        None,      ///< the file was sound (or new)
        Restored,  ///< the damaged file was replaced by the last-good copy
        Reset,     ///< the damaged file was replaced by an empty store: no usable copy
    };

    /// How often, at most, a flush also renews the last-good copy.
    static constexpr std::chrono::seconds kBackupInterval{std::chrono::minutes(5)};

    /// Opens (or creates) the store file, holding it exclusively while the store lives, and
    /// renews its last-good copy ("<file>.backup"). A file is damaged when SQLite reports it as
    /// not a database or corrupt, when it fails `PRAGMA integrity_check`, when its table is
    /// not the store's, when it is cut short of the pages it counts, or when it is empty beside
    /// a last-good copy. A damaged file (with its -wal and -shm) is moved aside as
    /// "<file>.corrupt-<YYYYmmdd-HHMMSS>-<n>", logged, and replaced by the last-good copy, or
    /// by an empty store when there is none (`TakeRecovery` tells which). A store that is
    /// locked by another process, unreadable, unwritable or on a full disk throws
    /// platform::ExitError (environment) with one line naming the file and the cause; nothing
    /// is moved then.
    static std::unique_ptr<SettingsStore> OpenFile(const std::filesystem::path& file);

    /// A store that lives in memory only (the level validator, unit tests).
    static std::unique_ptr<SettingsStore> OpenMemory();

    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    std::optional<int32_t> GetInt(const std::string& key) const;
    std::optional<float> GetFloat(const std::string& key) const;
    std::optional<std::string> GetString(const std::string& key) const;
    bool HasKey(const std::string& key) const;

    void SetInt(const std::string& key, int32_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Whether anything was written since the last flush.
    bool IsDirty() const { return deleteAll_ || !changed_.empty(); }

    /// Writes pending changes in one transaction; does nothing when clean. A flush that comes
    /// the backup interval or more after the last-good copy was made renews it. A failure (disk
    /// full, file gone read-only) throws platform::ExitError (environment) naming the file and
    /// cause.
    void Flush();

    /// Sets how long flushes wait before they renew the last-good copy again (tests use 0).
    void SetBackupInterval(std::chrono::seconds interval) { backupInterval_ = interval; }

    /// What the open did about a damaged file, reported once: later calls answer None. The
    /// engine only reports; the game tells the player.
    Recovery TakeRecovery();

    /// The file behind the store, or ":memory:".
    const std::string& Name() const { return name_; }

    /// The store the game reads and writes through (CustomPlayerPrefs); the engine flushes it at
    /// the end of every frame that wrote. Null until the application sets one.
    static SettingsStore* Current();
    static void SetCurrent(SettingsStore* store);

private:
    SettingsStore(sqlite3* db, std::string name);
    /// Opens the store, or returns null when the file is damaged; other failures throw.
    static std::unique_ptr<SettingsStore> TryOpen(const std::string& name);
    /// Opens a store that must not be damaged (in memory, or a file just moved aside).
    static std::unique_ptr<SettingsStore> Open(const std::string& name);
    /// Moves the damaged file aside and opens the last-good copy, or an empty store.
    static std::unique_ptr<SettingsStore> Recover(const std::filesystem::path& file);
    bool IsFile() const { return name_ != ":memory:"; }
    void Lock();
    bool HoldsItsPages();
    bool PassesIntegrityCheck();
    void Prepare();
    bool HasTheStoresTable();
    void Load();
    void WriteBackup();
    void WriteChanges();
    void Set(const std::string& key, Value value);

    sqlite3* db_ = nullptr;
    std::string name_;
    std::map<std::string, Value> values_;
    std::set<std::string> changed_;  ///< keys written or deleted since the last flush
    bool deleteAll_ = false;         ///< the next flush first empties the table
    Recovery recovery_ = Recovery::None;
    std::chrono::seconds backupInterval_ = kBackupInterval;
    std::chrono::steady_clock::time_point lastBackup_;
};

}  // namespace platform
