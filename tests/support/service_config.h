#pragma once
#include <filesystem>

#include "telemetry/service_settings.h"

namespace testing_support {

class Collector;

/// The access key and the logging key the tests configure, to look for in what was sent.
inline constexpr const char* kTestAccessKey = "0f1e2d3c-4b5a-6978-8695-a4b3c2d1e0f9";
inline constexpr const char* kTestApiKey = "TestLoggingKey0123456789abcdefAB";
inline constexpr const char* kTestApplicationId = "com.zenthar.powerpath";

/// Settings that point every service of the game at `collector` and trust its certificate.
VeloNetWork::ServiceSettings SettingsFor(const Collector& collector);

/// The same settings as a file for POWERPATH_CONFIG.
void WriteSettingsFile(const VeloNetWork::ServiceSettings& settings,
                       const std::filesystem::path& file);

}  // namespace testing_support
