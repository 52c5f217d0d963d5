#pragma once
#include <filesystem>
#include <mutex>

struct sqlite3;
struct sqlite3_stmt;

namespace collector {

struct RequestRow;

/// The SQLite file every request is written to, table `requests`, in WAL mode so that tests
/// can read it while the collector runs. Safe to use from several threads.
class RequestStore {
public:
    /// Opens or creates the file; throws std::runtime_error naming the file and the reason.
    explicit RequestStore(const std::filesystem::path& file);
    ~RequestStore();
    RequestStore(const RequestStore&) = delete;
    RequestStore& operator=(const RequestStore&) = delete;

    /// Writes and commits one row; throws std::runtime_error when it cannot.
    void Add(const RequestRow& row);

private:
    void Execute(const char* sql);
    [[noreturn]] void Fail(const std::string& doing) const;

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    std::mutex mutex_;
};

}  // namespace collector
