#include "platform/os/device.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>

#include "platform/base/log.h"

namespace platform::Device {
namespace {

struct Facts {
    std::optional<std::filesystem::path> dataDir;
    std::string identifier;
    std::string applicationIdentifier;
    std::string applicationVersion;
    bool offline = false;
    std::optional<int> dayOfYear;
};

Facts& facts() {
    static Facts instance;
    return instance;
}

std::string NewUuid() {
    std::random_device source;
    std::uniform_int_distribution<int> nibble(0, 15);
    const char* digits = "0123456789abcdef";
    std::string uuid;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) uuid += '-';
        int value = nibble(source);
        if (i == 12) value = 4;                // version 4: random
        if (i == 16) value = 8 | (value & 3);  // the RFC 4122 variant
        uuid += digits[value];
    }
    return uuid;
}

bool IsUuid(const std::string& text) {
    static const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    return std::regex_match(text, form);
}

/// What the identifier file holds: its text, or why it cannot be read. A missing file is read as
/// empty; a folder or a file without read permission is not.
struct KeptFile {
    std::string text;
    std::string failure;
};

KeptFile ReadKeptFile(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        const int error = errno;
        return {"", error == ENOENT ? "" : std::strerror(error)};
    }
    char bytes[64];
    const ssize_t count = read(descriptor, bytes, sizeof bytes);
    const int error = errno;
    close(descriptor);  // only read from: a failed close loses nothing
    if (count < 0) return {"", std::strerror(error)};
    return {std::string(bytes, static_cast<size_t>(count)), ""};
}

/// A new identifier written beside the store (through a temporary file, so a crash never leaves
/// half an identifier).
std::string KeepNewIdentifier(const std::filesystem::path& dataDir,
                              const std::filesystem::path& file) {
    const std::string made = NewUuid();
    const auto temporary = dataDir / "device-id.new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << made << '\n';
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error)
        Log::Warning("{}: cannot keep the device identifier: {}", file.string(), error.message());
    return made;
}

/// The kept identifier, or a new one kept from now on. A file that is there but cannot be read
/// is left alone, so a fault the player can mend does not cost the device its identifier.
std::string KeptIdentifier(const std::filesystem::path& dataDir) {
    const auto file = dataDir / "device-id";
    const KeptFile kept = ReadKeptFile(file);
    if (!kept.failure.empty()) {
        Log::Warning(
            "{}: cannot read the device identifier ({}); this run uses one of its own. Make it a "
            "readable file, or remove it to have a new identifier kept",
            file.string(), kept.failure);
        return NewUuid();
    }
    const std::string word = kept.text.substr(0, kept.text.find_first_of(" \t\r\n"));
    if (IsUuid(word)) return word;
    return KeepNewIdentifier(dataDir, file);
}

/// The locale the user chose: the first of LC_ALL, LC_MESSAGES and LANG that is set.
std::string Locale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return "";
}

/// "pt_BR.UTF-8@euro" → language "pt", territory "BR".
struct LocaleParts {
    std::string language;
    std::string territory;
};

LocaleParts SplitLocale(const std::string& locale) {
    std::string base = locale.substr(0, locale.find_first_of(".@"));
    LocaleParts parts;
    const size_t underscore = base.find('_');
    parts.language = base.substr(0, underscore);
    if (underscore != std::string::npos) parts.territory = base.substr(underscore + 1);
    for (char& c : parts.language)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : parts.territory)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return parts;
}

bool IsPlainLocale(const std::string& language) {
    return language.empty() || language == "c" || language == "posix";
}

}  // namespace

void SetDataDir(std::optional<std::filesystem::path> dataDir) {
    facts().dataDir = std::move(dataDir);
    facts().identifier.clear();
}

const std::string& UniqueIdentifier() {
    Facts& f = facts();
    if (f.identifier.empty()) f.identifier = f.dataDir ? KeptIdentifier(*f.dataDir) : NewUuid();
    return f.identifier;
}

void SetApplication(std::string identifier, std::string version) {
    facts().applicationIdentifier = std::move(identifier);
    facts().applicationVersion = std::move(version);
}

const std::string& ApplicationIdentifier() {
    return facts().applicationIdentifier;
}
const std::string& ApplicationVersion() {
    return facts().applicationVersion;
}

std::string RegionCode() {
    if (const char* region = std::getenv("POWERPATH_REGION"); region && *region) return region;
    const LocaleParts parts = SplitLocale(Locale());
    if (IsPlainLocale(parts.language) || parts.territory.empty()) return "US";
    return parts.territory;
}

std::string SystemLanguage() {
    const LocaleParts parts = SplitLocale(Locale());
    return IsPlainLocale(parts.language) ? "en" : parts.language;
}

std::string TimeZoneStandardName() {
    tzset();
    return tzname[0];
}

void SetOffline(bool offline) {
    facts().offline = offline;
}

NetworkReachability InternetReachability() {
    return facts().offline ? NetworkReachability::NotReachable
                           : NetworkReachability::ReachableViaLocalAreaNetwork;
}

namespace {

/// The local wall-clock time now, split into calendar fields, with the milliseconds.
std::tm LocalNow(int64_t& milliseconds) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

}  // namespace

int64_t LocalEpochMilliseconds() {
    int64_t milliseconds = 0;
    std::tm local = LocalNow(milliseconds);
    // The local calendar fields read as if they were universal time.
    const int64_t seconds = timegm(&local);
    return seconds * 1000 + milliseconds;
}

std::string LocalDateTimeText() {
    int64_t milliseconds = 0;
    const std::tm local = LocalNow(milliseconds);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

int DayOfYear() {
    if (facts().dayOfYear) return *facts().dayOfYear;
    int64_t milliseconds = 0;
    return LocalNow(milliseconds).tm_yday + 1;
}

void SetDayOfYear(std::optional<int> day) {
    facts().dayOfYear = day;
}

}  // namespace platform::Device
