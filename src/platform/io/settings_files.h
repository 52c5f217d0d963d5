#pragma once
#include <cstdint>
#include <filesystem>

struct sqlite3;

namespace platform::SettingsFiles {

/// Where the last-good copy of the store `file` lives: "<file>.backup", beside it.
std::filesystem::path BackupOf(const std::filesystem::path& file);

/// Copies the open database `db` (SQLite's online backup) into the last-good copy of `file`.
/// The copy is made under a temporary name and renamed over the old one, so a crash midway
/// keeps the old copy whole. A failure throws platform::ExitError (environment).
void WriteBackup(sqlite3* db, const std::filesystem::path& file);

/// Puts a copy of the last-good copy where `file` was (it must be gone); false when there is
/// no last-good copy.
bool RestoreBackup(const std::filesystem::path& file);

/// Renames `file` and its "-wal" and "-shm" companions to "<file>.corrupt-<time>-<n>" (keeping
/// the companions' suffixes), with n the first number no earlier damaged store took; returns
/// the new name of `file`.
std::filesystem::path MoveAside(const std::filesystem::path& file);

/// The bytes of `file`'s write-ahead log, 0 when it has none.
std::uintmax_t WalBytes(const std::filesystem::path& file);

}  // namespace platform::SettingsFiles
