/*
 * Keeps one SQLite connection and one prepared INSERT for the life of the object and runs that
 * statement again for each row. The constructor creates the table before it prepares the
 * statement, which could not be compiled without it. Add holds the mutex from the first bind to
 * the last use of the statement, because the bound values are state shared by all callers.
 */
#include "request_store.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>

#include "request_row.h"

namespace collector {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS requests(id INTEGER PRIMARY KEY, method TEXT, path TEXT, "
    "query TEXT, headers TEXT, body TEXT, received_at TEXT)";

constexpr const char* kInsert =
    "INSERT INTO requests(method, path, query, headers, body, received_at) VALUES(?, ?, ?, ?, ?, "
    "?)";

void Bind(sqlite3_stmt* statement, int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite take its own copy of the text.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

}  // namespace

RequestStore::RequestStore(const std::filesystem::path& file) : file_(file) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // The message belongs to the handle, so it is copied before the close.
        const std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error("cannot open " + file.string() + ": " + reason);
    }
    try {
        sqlite3_busy_timeout(db_, 5000);
        Execute("PRAGMA journal_mode=WAL");
        // Committed rows survive the collector being killed; only a power cut may lose the last.
        Execute("PRAGMA synchronous=NORMAL");
        Execute(kSchema);
        if (sqlite3_prepare_v2(db_, kInsert, -1, &insert_, nullptr) != SQLITE_OK) Fail("prepare");
    } catch (...) {
        // The destructor does not run when a constructor throws, so the handle is closed here.
        sqlite3_close(db_);
        throw;
    }
}

RequestStore::~RequestStore() {
    // The statement goes first: sqlite3_close refuses a connection that still has one.
    sqlite3_finalize(insert_);
    sqlite3_close(db_);
}

void RequestStore::Add(const RequestRow& row) {
    std::lock_guard lock(mutex_);
    Bind(insert_, 1, row.method);
    Bind(insert_, 2, row.path);
    Bind(insert_, 3, row.query);
    Bind(insert_, 4, row.headers);
    Bind(insert_, 5, row.body);
    Bind(insert_, 6, row.receivedAt);
    const int result = sqlite3_step(insert_);
    // Resetting before the result is checked leaves the statement ready for the next row even
    // after a failure.
    sqlite3_reset(insert_);
    sqlite3_clear_bindings(insert_);
    if (result != SQLITE_DONE) Fail("store a request in");
}

void RequestStore::Execute(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail("set up");
}

void RequestStore::Fail(const std::string& doing) const {
    throw std::runtime_error("cannot " + doing + " " + file_.string() + ": " + sqlite3_errmsg(db_));
}

}  // namespace collector
