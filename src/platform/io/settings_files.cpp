#include "platform/io/settings_files.h"

#include <sqlite3.h>

#include <ctime>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "platform/base/exit_error.h"

namespace platform::SettingsFiles {
namespace {

namespace fs = std::filesystem;

constexpr std::initializer_list<const char*> kCompanions = {"", "-wal", "-shm"};

fs::path WithSuffix(const fs::path& file, const char* suffix) {
    return file.string() + suffix;
}

bool AnyExists(const fs::path& file) {
    std::error_code error;
    for (const char* suffix : kCompanions)
        if (fs::exists(WithSuffix(file, suffix), error)) return true;
    return false;
}

std::string LocalTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return stamp;
}

/// The time alone repeats within a second, so a number follows it.
fs::path FreeDamagedName(const fs::path& file) {
    const std::string stem = file.string() + ".corrupt-" + LocalTimeStamp() + "-";
    for (int number = 1;; ++number) {
        const fs::path name = stem + std::to_string(number);
        if (!AnyExists(name)) return name;
    }
}

/// Removes what a crash in the middle of a backup left; its journal must go too, or SQLite
/// would roll it into the next copy made under that name.
void RemoveUnfinishedCopy(const fs::path& copy) {
    std::error_code ignored;
    fs::remove(copy, ignored);
    fs::remove(WithSuffix(copy, "-journal"), ignored);
}

/// Copies the database `db` into a new file `copy`: the cause when that fails, else nothing.
std::optional<std::string> CopyInto(sqlite3* db, const fs::path& copy) {
    sqlite3* target = nullptr;
    const int opened =
        sqlite3_open_v2(copy.c_str(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite hands out a handle even when opening fails; it is closed on every path.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> owner(target, sqlite3_close);
    if (opened != SQLITE_OK) return target ? sqlite3_errmsg(target) : sqlite3_errstr(opened);
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", db, "main");
    if (!backup) return sqlite3_errmsg(target);
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE) return sqlite3_errstr(stepped);
    if (finished != SQLITE_OK) return sqlite3_errmsg(target);
    if (sqlite3_close(owner.release()) != SQLITE_OK) return "the copy cannot be closed";
    return std::nullopt;
}

/// An empty companion (the log a look at the damaged file opened) holds nothing to keep.
bool IsEmptyCompanion(const fs::path& file, const char* suffix) {
    std::error_code error;
    return *suffix != '\0' && fs::file_size(file, error) == 0;
}

}  // namespace

fs::path BackupOf(const fs::path& file) {
    return WithSuffix(file, ".backup");
}

void WriteBackup(sqlite3* db, const fs::path& file) {
    const fs::path backup = BackupOf(file);
    const fs::path copy = WithSuffix(backup, "-new");
    RemoveUnfinishedCopy(copy);
    if (const auto cause = CopyInto(db, copy))
        throw EnvironmentFailure(copy.string() +
                                 ": cannot write the last-good copy of the settings: " + *cause);
    std::error_code error;
    fs::rename(copy, backup, error);
    if (error)
        throw EnvironmentFailure(
            backup.string() +
            ": cannot keep the last-good copy of the settings: " + error.message());
}

bool RestoreBackup(const fs::path& file) {
    const fs::path backup = BackupOf(file);
    std::error_code error;
    if (!fs::exists(backup, error)) return false;
    fs::copy_file(backup, file, error);
    if (error)
        throw EnvironmentFailure(file.string() + ": cannot restore the settings from " +
                                 backup.string() + ": " + error.message());
    return true;
}

fs::path MoveAside(const fs::path& file) {
    const fs::path target = FreeDamagedName(file);
    for (const char* suffix : kCompanions) {
        const fs::path from = WithSuffix(file, suffix);
        std::error_code error;
        if (!fs::exists(from, error)) continue;
        if (IsEmptyCompanion(from, suffix)) {
            fs::remove(from, error);
            continue;
        }
        fs::rename(from, WithSuffix(target, suffix), error);
        if (error)
            throw EnvironmentFailure(from.string() +
                                     ": cannot move the damaged store aside: " + error.message());
    }
    return target;
}

std::uintmax_t WalBytes(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t bytes = fs::file_size(WithSuffix(file, "-wal"), error);
    return error ? 0 : bytes;
}

}  // namespace platform::SettingsFiles
