/*
 * Runs the local collector as a child process for one test and reads back what it stored. The
 * constructor spawns it, blocks until its first output line gives the url, then writes the served
 * files, which may name that url. Requests() opens the child's SQLite file directly, while the
 * child may still be writing to it. Database and served files lie in the object's own temporary
 * folder, which outlives the child because the destructor's body stops the process before the
 * members go. The TLS certificate is shared by the whole test process.
 */
#include "support/collector.h"

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace testing_support {
namespace {

constexpr const char* kListening = "listening on ";

/// Starts `argv` (looked up on PATH when it has no slash) with stdin from /dev/null; its
/// stdout and stderr go to `outFd` and `errFd`, or stay the test's own for -1. The child is
/// ended when the test process dies, so a crashed test leaves no server behind holding the
/// pipes its runner waits on.
pid_t Spawn(const std::vector<std::string>& argv, int outFd, int errFd) {
    // Built before the fork, so the child has nothing to allocate. The pointers borrow from
    // `argv`, and exec needs the closing null.
    std::vector<char*> pointers;
    for (const auto& arg : argv) pointers.push_back(const_cast<char*>(arg.c_str()));
    pointers.push_back(nullptr);
    int execFailure[2];  // closed by a successful exec; carries errno otherwise
    if (pipe2(execFailure, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(errno));
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The death signal covers only a parent that dies after the prctl call. If it died before,
        // getppid() already names another process and the child must leave by itself.
        if (getppid() != parent) _exit(127);
        const int devNull = open("/dev/null", O_RDONLY);
        dup2(devNull, STDIN_FILENO);
        // The copies made by dup2 do not inherit O_CLOEXEC, so they stay open across the exec
        // while the originals close.
        if (outFd >= 0) dup2(outFd, STDOUT_FILENO);
        if (errFd >= 0) dup2(errFd, STDERR_FILENO);
        execvp(pointers[0], pointers.data());
        const int error = errno;
        [[maybe_unused]] const ssize_t written = write(execFailure[1], &error, sizeof error);
        // _exit skips the exit handlers and unflushed stream buffers the child copied from the
        // test process.
        _exit(127);
    }
    // With this copy of the write end open, the read below would never see the end of the pipe
    // after a successful exec.
    close(execFailure[1]);
    int error = 0;
    const ssize_t got = read(execFailure[0], &error, sizeof error);
    close(execFailure[0]);
    // A whole int means the exec failed. The child is reaped here because the caller gets an
    // exception instead of a pid.
    if (got == sizeof error) {
        waitpid(pid, nullptr, 0);
        throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(error));
    }
    return pid;
}

/// Waits for `pid` to end: its exit status, or 128 + the signal that ended it.
int WaitForExit(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by SIGKILL (9) gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A file that cannot be opened gives an empty text, not an exception.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A self-signed certificate and its key, made once per test process.
struct Certificate {
    // Must stay the first member: the initialisers of the two paths below use it.
    TempDir dir;
    std::filesystem::path cert = dir.path() / "cert.pem";
    std::filesystem::path key = dir.path() / "key.pem";

    Certificate() {
        const auto log = dir.path() / "openssl.log";
        const int logFd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (logFd < 0) throw std::runtime_error("cannot write " + log.string());
        const pid_t pid =
            Spawn({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                   "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                   key.string(), "-out", cert.string()},
                  logFd, logFd);
        close(logFd);
        if (WaitForExit(pid) != 0)
            throw std::runtime_error("openssl could not make a certificate: " + ReadFile(log));
    }
};

const Certificate& SharedCertificate() {
    // Made on first use, so a run with only plain HTTP collectors never needs openssl. If the
    // constructor throws, the next call tries again.
    static const Certificate certificate;
    return certificate;
}

std::string ReplaceUrl(std::string text, const std::string& url) {
    const std::string placeholder = "{url}";
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + url.size()))
        text.replace(at, placeholder.size(), url);
    return text;
}

/// The first line the collector prints; empty when it ends without one.
std::string ReadLine(int fd) {
    std::string line;
    char c = 0;
    while (read(fd, &c, 1) == 1 && c != '\n') line += c;
    return line;
}

std::vector<std::string> Arguments(const CollectorOptions& options, const TempDir& dir) {
    // Port 0 lets the system pick a free port, so collectors running side by side do not clash.
    // The real port is known only from the line the child prints.
    std::vector<std::string> args{POWERPATH_COLLECTOR,
                                  "--listen",
                                  "127.0.0.1:0",
                                  "--db",
                                  (dir.path() / "collector.db").string(),
                                  "--remote-config",
                                  (dir.path() / "remote_config.json").string(),
                                  "--more-games",
                                  (dir.path() / "more_games" / "android.xml").string()};
    if (!options.plainHttp) {
        const Certificate& certificate = SharedCertificate();
        args.insert(args.end(), {"--tls-cert", certificate.cert.string(), "--tls-key",
                                 certificate.key.string()});
    }
    for (const auto& forced : options.responses)
        args.insert(args.end(),
                    {"--respond", forced.method, forced.path, std::to_string(forced.status)});
    for (const auto& path : options.hangs) args.insert(args.end(), {"--hang", path});
    return args;
}

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// RequestOf reads these columns by position, so a change of their order must be made in both
// places.
constexpr const char* kSelectRequests =
    "SELECT method, path, query, headers, body, received_at FROM requests ORDER BY id";

// The text is fetched before its length because sqlite3_column_text may convert the value. Using
// the length keeps zero bytes within a body; NULL becomes an empty string.
std::string Column(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
                : "";
}

CollectedRequest RequestOf(sqlite3_stmt* row) {
    return {Column(row, 0), Column(row, 1), Column(row, 2), nlohmann::json::parse(Column(row, 3)),
            Column(row, 4), Column(row, 5)};
}

[[noreturn]] void FailToRead(const std::filesystem::path& file, sqlite3* db) {
    throw std::runtime_error("cannot read " + file.string() + ": " +
                             (db ? sqlite3_errmsg(db) : "out of memory"));
}

}  // namespace

Collector::Collector(CollectorOptions options) : dir_(std::make_unique<TempDir>()) {
    const auto args = Arguments(options, *dir_);
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    pid_ = Spawn(args, pipeFds[1], -1);
    // Leaves the child as the pipe's writer, so ReadLine returns when the collector dies without a
    // word instead of blocking.
    close(pipeFds[1]);
    const std::string line = ReadLine(pipeFds[0]);
    close(pipeFds[0]);
    try {
        if (!line.starts_with(kListening)) throw std::runtime_error("the collector did not start");
        url_ = line.substr(std::string(kListening).size());
        WriteServedFiles(options);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the child has to
        // be ended here.
        Stop();
        throw;
    }
}

Collector::~Collector() {
    const int status = Stop();
    // Recorded as a test failure, since an exception must not leave a destructor.
    if (status != 0) ADD_FAILURE() << "the collector ended with status " << status;
}

int Collector::Stop() const {
    // Call once per child: the wait reaps it, and its pid may then belong to another process.
    kill(pid_, SIGTERM);
    return WaitForExit(pid_);
}

const std::filesystem::path& Collector::certificate() {
    return SharedCertificate().cert;
}

void Collector::WriteServedFiles(const CollectorOptions& options) const {
    // The collector reads these at every request, so they may be written after it started,
    // once the url is known.
    if (options.remoteConfig)
        dir_->Write("remote_config.json", ReplaceUrl(*options.remoteConfig, url_));
    if (options.moreGames)
        dir_->Write("more_games/android.xml", ReplaceUrl(*options.moreGames, url_));
    for (const auto& [name, content] : options.files) dir_->Write("more_games/" + name, content);
}

std::vector<CollectedRequest> Collector::Requests() const {
    const auto file = dir_->path() / "collector.db";
    sqlite3* openedDb = nullptr;
    // Without the create flag a missing database is an error, not a new empty one.
    const int opened = sqlite3_open_v2(file.c_str(), &openedDb, SQLITE_OPEN_READWRITE, nullptr);
    // Owned before the result is checked, because SQLite usually hands out a handle on failure
    // too, which holds the message and must be closed.
    const Database db(openedDb, &sqlite3_close);
    if (opened != SQLITE_OK) FailToRead(file, db.get());
    // Waits up to 5 seconds for a lock the collector holds while it writes.
    sqlite3_busy_timeout(db.get(), 5000);
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(db.get(), kSelectRequests, -1, &prepared, nullptr) != SQLITE_OK)
        FailToRead(file, db.get());
    // Declared after `db` so that it is finalized first; sqlite3_close refuses while a statement
    // is left.
    const Statement statement(prepared, &sqlite3_finalize);
    std::vector<CollectedRequest> requests;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement.get())) == SQLITE_ROW)
        requests.push_back(RequestOf(statement.get()));
    // The loop also ends on an error; without this check a list cut short would pass for a
    // complete one.
    if (step != SQLITE_DONE) FailToRead(file, db.get());
    return requests;
}

}  // namespace testing_support
