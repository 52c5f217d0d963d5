#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// How the device reaches the internet.
enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

/// Facts about the device and the application the game runs as. On desktop: the locale comes
/// from LC_ALL, LC_MESSAGES and LANG (the first one set), the time zone from TZ and the system.
namespace Device {

/// Where the device identifier is kept (`<dataDir>/device-id`); without a folder every process
/// gets a fresh identifier that is never written. A `device-id` that cannot be read (a folder, a
/// file without read permission) is left as it is: a warning names it and the process gets an
/// identifier of its own.
void SetDataDir(std::optional<std::filesystem::path> dataDir);

/// A random UUID (8-4-4-4-12 lower-case hexadecimal), made on first use and kept.
const std::string& UniqueIdentifier();

/// The application's identifier and version text, as the game's settings name them.
void SetApplication(std::string identifier, std::string version);
const std::string& ApplicationIdentifier();
const std::string& ApplicationVersion();

/// The two-letter region: POWERPATH_REGION, else the locale's territory (en_US → "US"), else
/// "US" for a locale without one (unset, "C", "POSIX").
std::string RegionCode();
/// The locale's language code in lower case ("en", "vi", "pt"); "en" when unset, "C" or "POSIX".
std::string SystemLanguage();
/// The standard-time name of the current time zone (`tzname[0]` after `tzset()`).
std::string TimeZoneStandardName();

/// `--offline`: the device is unreachable.
void SetOffline(bool offline);
/// The one reachability call every caller uses: unreachable when offline, else a local network.
NetworkReachability InternetReachability();

/// Milliseconds from 1970-01-01 00:00:00 to the local wall-clock date and time now (so offset
/// from epoch time by the time zone's offset).
int64_t LocalEpochMilliseconds();
/// The local date and time now, as "2026-12-23 17:45:01".
std::string LocalDateTimeText();
/// Today's day of the local calendar year, 1–366; the day set by SetDayOfYear while one is.
int DayOfYear();
/// Makes DayOfYear answer `day` (tests), or the calendar again.
void SetDayOfYear(std::optional<int> day);

}  // namespace Device
}  // namespace platform
