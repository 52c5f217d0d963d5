/*
 * Turns the argument list into an Options value in one left-to-right pass, then checks the rules
 * that span several options. ParseOptions takes an option name from the reader, and the branch for
 * that name pulls the values it needs from the same reader, so the shared read position is what
 * keeps names and values apart. A command line that breaks a rule ends in an OptionError, so the
 * caller never sees a half-filled result.
 */
#include "options.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace collector {
namespace {

/// The arguments being read, one option at a time.
class ArgumentReader {
public:
    explicit ArgumentReader(const std::vector<std::string>& args) : args_(args) {}

    bool AtEnd() const { return next_ == args_.size(); }
    // Has no end check of its own, so call it only after AtEnd() has returned false.
    std::string Option() { return args_[next_++]; }

    /// The next value of `option`; throws when the command line ends first.
    std::string Value(const std::string& option, const char* what) {
        if (AtEnd()) throw OptionError(option + " needs " + what);
        return args_[next_++];
    }

private:
    // A reference, so the argument vector must outlive the reader.
    const std::vector<std::string>& args_;
    size_t next_ = 0;
};

/// The whole of `text` as a number in [low, high], or nothing.
std::optional<int> Number(const std::string& text, int low, int high) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use: "80x" gives 80 with `stop` short of
    // `end` and is refused here. Empty text and overflow are refused through `error`.
    if (error != std::errc() || stop != end || value < low || value > high) return std::nullopt;
    return value;
}

/// "127.0.0.1:8443" or "[::1]:8443" into the options.
void SetListen(Options& options, const std::string& text) {
    // The last colon is the separator because an IPv6 host contains colons itself: "[::1]:8443"
    // splits into "[::1]" and "8443", and the brackets come off below.
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0)
        throw OptionError("--listen needs HOST:PORT, not \"" + text + "\"");
    std::string host = text.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    const auto port = Number(text.substr(colon + 1), 0, 65535);
    if (!port)
        throw OptionError("--listen: \"" + text.substr(colon + 1) +
                          "\" is not a port (0 to 65535)");
    options.host = host;
    options.port = *port;
}

ForcedStatus ReadForcedStatus(ArgumentReader& reader) {
    const char* what = "METHOD PATH STATUS";
    // A braced list is evaluated left to right, so the method is read before the path; ordinary
    // function arguments would have no such guarantee.
    ForcedStatus forced{reader.Value("--respond", what), reader.Value("--respond", what), 0};
    const std::string status = reader.Value("--respond", what);
    // all_of is true for an empty range, so an empty method needs its own test.
    const bool upperCase =
        !forced.method.empty() && std::all_of(forced.method.begin(), forced.method.end(),
                                              [](unsigned char c) { return std::isupper(c); });
    if (!upperCase)
        throw OptionError("--respond: method \"" + forced.method + "\" must be upper-case letters");
    if (!forced.path.starts_with('/'))
        throw OptionError("--respond: path \"" + forced.path + "\" must start with /");
    const auto code = Number(status, 200, 599);
    if (!code)
        throw OptionError("--respond: status \"" + status + "\" must be a number from 200 to 599");
    forced.status = *code;
    return forced;
}

/// Sets an option that may be given once.
template <typename T>
void SetOnce(std::optional<T>& field, const std::string& option, T value) {
    // Presence is what counts, so repeating an option with the same value is refused too.
    if (field) throw OptionError(option + " given twice");
    field = std::move(value);
}

void Check(const Options& options, bool listenGiven) {
    if (!listenGiven) throw OptionError("--listen HOST:PORT is required");
    if (options.db.empty()) throw OptionError("--db FILE is required");
    // True when exactly one of the two was given. MakeServer dereferences tlsKey whenever tlsCert
    // is set, so it relies on this check.
    if (options.tlsCert.has_value() != options.tlsKey.has_value())
        throw OptionError("--tls-cert and --tls-key go together");
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& args) {
    Options options;
    ArgumentReader reader(args);
    // Port 0 is a valid request for a free port, so the port cannot show whether --listen was
    // given.
    bool listenGiven = false;
    // Options::db is a plain path, so this optional is what lets SetOnce notice a second --db.
    std::optional<std::filesystem::path> db;
    while (!reader.AtEnd()) {
        const std::string option = reader.Option();
        if (option == "--listen") {
            if (listenGiven) throw OptionError("--listen given twice");
            SetListen(options, reader.Value(option, "HOST:PORT"));
            listenGiven = true;
        } else if (option == "--db") {
            // The type is spelled out because deduction would find a path in the field and a
            // string in the value, and fail.
            SetOnce<std::filesystem::path>(db, option, reader.Value(option, "a FILE"));
        } else if (option == "--remote-config") {
            SetOnce<std::filesystem::path>(options.remoteConfig, option,
                                           reader.Value(option, "a FILE"));
        } else if (option == "--more-games") {
            SetOnce<std::filesystem::path>(options.moreGames, option,
                                           reader.Value(option, "a FILE"));
        } else if (option == "--tls-cert") {
            SetOnce<std::filesystem::path>(options.tlsCert, option, reader.Value(option, "a FILE"));
        } else if (option == "--tls-key") {
            SetOnce<std::filesystem::path>(options.tlsKey, option, reader.Value(option, "a FILE"));
        } else if (option == "--respond") {
            // May be repeated; the entries keep their command-line order, and ForcedFor takes the
            // first match.
            options.forced.push_back(ReadForcedStatus(reader));
        } else if (option == "--hang") {
            const std::string path = reader.Value(option, "a PATH");
            if (!path.starts_with('/'))
                throw OptionError("--hang: path \"" + path + "\" must start with /");
            options.hangs.push_back(path);
        } else {
            throw OptionError("unknown option \"" + option + "\"");
        }
    }
    // A missing --db and an empty one both become an empty path, which Check refuses.
    options.db = db.value_or("");
    Check(options, listenGiven);
    return options;
}

}  // namespace collector
