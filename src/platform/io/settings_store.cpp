#include "platform/io/settings_store.h"

#include <sqlite3.h>

#include <system_error>
#include <utility>

#include "platform/base/exit_error.h"
#include "platform/base/log.h"
#include "platform/io/settings_files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

SettingsStore* current = nullptr;

/// A failed SQLite call, turned into the caller's own error at the public entry points.
struct SqliteError {
    int code;
    std::string message;
};

void Check(sqlite3* db, int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
        throw SqliteError{code, sqlite3_errmsg(db)};
}

void Exec(sqlite3* db, const char* sql) {
    Check(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr));
}

/// One prepared statement, finalized when it goes out of scope.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        Check(db_, sqlite3_prepare_v2(db_, sql, -1, &statement_, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void BindText(int index, const std::string& text) {
        Check(db_, sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                                     SQLITE_TRANSIENT));
    }

    void Bind(int index, const SettingsStore::Value& value) {
        if (const auto* number = std::get_if<int32_t>(&value))
            Check(db_, sqlite3_bind_int(statement_, index, *number));
        else if (const auto* real = std::get_if<float>(&value))
            Check(db_, sqlite3_bind_double(statement_, index, *real));
        else
            BindText(index, std::get<std::string>(value));
    }

    /// Runs one step; true while it yields rows.
    bool Step() {
        const int code = sqlite3_step(statement_);
        Check(db_, code);
        return code == SQLITE_ROW;
    }

    /// Runs a statement that yields no rows, then makes it ready for new parameters.
    void Run() {
        Step();
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }

    int64_t Integer(int column) const { return sqlite3_column_int64(statement_, column); }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return std::string(text ? text : "", sqlite3_column_bytes(statement_, column));
    }

    /// The column as a stored value; the storage class tells its type.
    std::optional<SettingsStore::Value> Column(int column) const {
        switch (sqlite3_column_type(statement_, column)) {
            case SQLITE_INTEGER:
                return int32_t{sqlite3_column_int(statement_, column)};
            case SQLITE_FLOAT:
                return static_cast<float>(sqlite3_column_double(statement_, column));
            case SQLITE_TEXT:
                return Text(column);
            default:
                return std::nullopt;
        }
    }

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

bool IsCorruption(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string Cause(const SqliteError& error) {
    switch (error.code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "the settings store is locked by another process";
        case SQLITE_FULL:
            return "the disk is full";
        case SQLITE_PERM:
        case SQLITE_READONLY:
            return "the settings store is not writable (" + error.message + ")";
        case SQLITE_CANTOPEN:
            return "the settings store cannot be opened (" + error.message + ")";
        default:
            return "the settings store cannot be used (" + error.message + ")";
    }
}

template <class T>
std::optional<T> Lookup(const std::map<std::string, SettingsStore::Value>& values,
                        const std::string& key) {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    if (const auto* value = std::get_if<T>(&found->second)) return *value;
    return std::nullopt;
}

void CreateParentFolder(const fs::path& file) {
    const fs::path folder = file.parent_path();
    if (folder.empty()) return;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw EnvironmentFailure(folder.string() +
                                 ": cannot create the settings folder: " + error.message());
}

int64_t Number(sqlite3* db, const char* sql) {
    Statement query(db, sql);
    if (!query.Step()) throw SqliteError{SQLITE_CORRUPT, std::string(sql) + " gave no answer"};
    return query.Integer(0);
}

/// A store that was opened once holds at least its table, so an empty file beside a
/// last-good copy has lost everything.
bool IsEmptiedBesideBackup(const fs::path& file) {
    std::error_code error;
    return fs::exists(SettingsFiles::BackupOf(file), error) && fs::exists(file, error) &&
           fs::file_size(file, error) == 0 && SettingsFiles::WalBytes(file) == 0;
}

}  // namespace

SettingsStore::SettingsStore(sqlite3* db, std::string name) : db_(db), name_(std::move(name)) {}

SettingsStore::~SettingsStore() {
    sqlite3_close(db_);
}

std::unique_ptr<SettingsStore> SettingsStore::OpenFile(const fs::path& file) {
    CreateParentFolder(file);
    auto store = IsEmptiedBesideBackup(file) ? nullptr : TryOpen(file.string());
    if (!store) store = Recover(file);
    store->WriteBackup();
    return store;
}

std::unique_ptr<SettingsStore> SettingsStore::Recover(const fs::path& file) {
    const fs::path damaged = SettingsFiles::MoveAside(file);
    if (SettingsFiles::RestoreBackup(file)) {
        if (auto store = TryOpen(file.string())) {
            Log::Warning(
                "{}: the settings store was damaged; moved it aside to {} and restored "
                "the last-good copy {}",
                file.string(), damaged.string(), SettingsFiles::BackupOf(file).string());
            store->recovery_ = Recovery::Restored;
            return store;
        }
        // The copy is damaged too; it stays beside the damaged store for a look.
        SettingsFiles::MoveAside(file);
    }
    Log::Warning(
        "{}: the settings store was damaged; moved it aside to {} and started an empty "
        "store (no usable last-good copy)",
        file.string(), damaged.string());
    auto store = Open(file.string());
    store->recovery_ = Recovery::Reset;
    return store;
}

std::unique_ptr<SettingsStore> SettingsStore::OpenMemory() {
    return Open(":memory:");
}

std::unique_ptr<SettingsStore> SettingsStore::Open(const std::string& name) {
    if (auto store = TryOpen(name)) return store;
    throw EnvironmentFailure(name + ": a freshly made settings store reads as damaged");
}

std::unique_ptr<SettingsStore> SettingsStore::TryOpen(const std::string& name) {
    try {
        sqlite3* db = nullptr;
        const int code =
            sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // The store owns the handle from here, so every failure below closes it.
        std::unique_ptr<SettingsStore> store(new SettingsStore(db, name));
        Check(db, code);
        store->Lock();
        // Judged before anything is written, so a damaged file is moved aside as it was found.
        if (!store->HoldsItsPages() || !store->PassesIntegrityCheck()) return nullptr;
        store->Prepare();
        if (!store->HasTheStoresTable()) return nullptr;
        store->Load();
        int unused = 0;
        Check(db, sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, &unused));
        return store;
    } catch (const SqliteError& error) {
        if (IsCorruption(error.code)) return nullptr;
        throw EnvironmentFailure(name + ": " + Cause(error));
    }
}

void SettingsStore::Lock() {
    // SQLite quietly opens a write-protected file read-only; the game's writes would fail later.
    if (sqlite3_db_readonly(db_, "main") == 1)
        throw SqliteError{SQLITE_READONLY, "the file is write-protected"};
    // Closing would fold the write-ahead log into a file that may be damaged; it stays apart
    // until the store is judged sound.
    int unused = 0;
    Check(db_, sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, &unused));
    // Exclusive locking must come first: then WAL keeps its index in memory and, once the
    // exclusive transaction in Prepare has run, the file stays locked until the store closes.
    Exec(db_, "PRAGMA locking_mode=EXCLUSIVE");
}

bool SettingsStore::HoldsItsPages() {
    if (!IsFile()) return true;
    // SQLite reads the missing end of a page cut short as zeros, and integrity_check cannot
    // tell those zeros from data (a counter stored last on the page reads 0). SQLite only ever
    // writes whole pages, and without a write-ahead log to hold some of them the file holds
    // exactly the pages the database counts.
    const int64_t pageSize = Number(db_, "PRAGMA page_size");
    const int64_t pageCount = Number(db_, "PRAGMA page_count");
    std::error_code error;
    const auto fileBytes = static_cast<int64_t>(fs::file_size(name_, error));
    if (error) throw SqliteError{SQLITE_CANTOPEN, error.message()};
    if (fileBytes % pageSize != 0) return false;
    return SettingsFiles::WalBytes(name_) > 0 || fileBytes == pageCount * pageSize;
}

bool SettingsStore::PassesIntegrityCheck() {
    Statement check(db_, "PRAGMA integrity_check");
    return check.Step() && check.Text(0) == "ok";
}

void SettingsStore::Prepare() {
    Exec(db_, "PRAGMA journal_mode=WAL");
    Exec(db_, "PRAGMA synchronous=FULL");
    Exec(db_,
         "BEGIN EXCLUSIVE;"
         "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
         "COMMIT");
}

/// A table of another shape would make every read and write fail.
bool SettingsStore::HasTheStoresTable() {
    Statement columns(db_,
                      "SELECT group_concat(name || ' ' || type || ' ' || pk, ', ') "
                      "FROM (SELECT * FROM pragma_table_info('prefs') ORDER BY cid)");
    return columns.Step() && columns.Text(0) == "key TEXT 1, value  0";
}

void SettingsStore::Load() {
    Statement rows(db_, "SELECT key, value FROM prefs");
    while (rows.Step())
        if (auto value = rows.Column(1)) values_[rows.Text(0)] = std::move(*value);
}

void SettingsStore::WriteBackup() {
    SettingsFiles::WriteBackup(db_, name_);
    lastBackup_ = std::chrono::steady_clock::now();
}

SettingsStore::Recovery SettingsStore::TakeRecovery() {
    return std::exchange(recovery_, Recovery::None);
}

std::optional<int32_t> SettingsStore::GetInt(const std::string& key) const {
    return Lookup<int32_t>(values_, key);
}

std::optional<float> SettingsStore::GetFloat(const std::string& key) const {
    return Lookup<float>(values_, key);
}

std::optional<std::string> SettingsStore::GetString(const std::string& key) const {
    return Lookup<std::string>(values_, key);
}

bool SettingsStore::HasKey(const std::string& key) const {
    return values_.contains(key);
}

void SettingsStore::SetInt(const std::string& key, int32_t value) {
    Set(key, value);
}

void SettingsStore::SetFloat(const std::string& key, float value) {
    Set(key, value);
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void SettingsStore::Set(const std::string& key, Value value) {
    values_[key] = std::move(value);
    changed_.insert(key);
}

void SettingsStore::DeleteKey(const std::string& key) {
    // A key missing from memory is missing on disk too (or already pending deletion).
    if (values_.erase(key) > 0) changed_.insert(key);
}

void SettingsStore::DeleteAll() {
    values_.clear();
    changed_.clear();
    deleteAll_ = true;
}

void SettingsStore::Flush() {
    if (!IsDirty()) return;
    try {
        Exec(db_, "BEGIN IMMEDIATE");
        WriteChanges();
        Exec(db_, "COMMIT");
    } catch (const SqliteError& error) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw EnvironmentFailure(name_ + ": cannot save settings: " + error.message);
    }
    changed_.clear();
    deleteAll_ = false;
    if (IsFile() && std::chrono::steady_clock::now() - lastBackup_ >= backupInterval_)
        WriteBackup();
}

void SettingsStore::WriteChanges() {
    if (deleteAll_) Exec(db_, "DELETE FROM prefs");
    Statement upsert(db_,
                     "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    Statement erase(db_, "DELETE FROM prefs WHERE key = ?1");
    for (const std::string& key : changed_) {
        const auto found = values_.find(key);
        if (found == values_.end()) {
            erase.BindText(1, key);
            erase.Run();
            continue;
        }
        upsert.BindText(1, key);
        upsert.Bind(2, found->second);
        upsert.Run();
    }
}

SettingsStore* SettingsStore::Current() {
    return current;
}

void SettingsStore::SetCurrent(SettingsStore* store) {
    current = store;
}

}  // namespace platform
