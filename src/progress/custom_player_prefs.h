#pragma once
#include <cstdint>
#include <string>

#include "platform/base/date_time.h"

namespace Zenthar {

/// The typed front of the settings store. Flags are integers 1 and 0 read as "equals 1"; doubles
/// are stored as their "G17" text and dates as the decimal text of their packed form. Every
/// setter may flush at once; otherwise the engine flushes at the end of the frame.
class CustomPlayerPrefs {
public:
    static constexpr const char* DOUBLE_FORMAT_SPECIFIER = "G17";
    static constexpr const char* DEFAULT_STRING = "";
    static constexpr platform::DateTime DEFAULT_DATE_TIME = platform::DateTime::MinValue();
    static constexpr int32_t DEFAULT_INT_VALUE = 0;
    static constexpr int32_t BOOL_TRUE_INT_VALUE = 1;
    static constexpr int32_t BOOL_FALSE_INT_VALUE = 0;
    static constexpr float DEFAULT_FLOAT_VALUE = 0;
    static constexpr double DEFAULT_DOUBLE_VALUE = 0;

    static void SetBool(const std::string& key, bool value, bool isSaveImmediately = false);
    static void SetInt(const std::string& key, int32_t value, bool isSaveImmediately = false);
    static void SetFloat(const std::string& key, float value, bool isSaveImmediately = false);
    static void SetString(const std::string& key, const std::string& value,
                          bool isSaveImmediately = false);
    static void SetDouble(const std::string& key, double value, bool isSaveImmediately = false);
    static void SetDateTime(const std::string& key, platform::DateTime value,
                            bool isSaveImmediately = false);

    static bool GetBool(const std::string& key, bool defaultValue = false);
    static int32_t GetInt(const std::string& key, int32_t defaultValue = DEFAULT_INT_VALUE);
    static float GetFloat(const std::string& key, float defaultValue = DEFAULT_FLOAT_VALUE);
    static double GetDouble(const std::string& key, double defaultValue = DEFAULT_DOUBLE_VALUE);
    static platform::DateTime GetDateTime(const std::string& key,
                                          platform::DateTime defaultValue = DEFAULT_DATE_TIME);
    static std::string GetString(const std::string& key,
                                 const std::string& defaultValue = DEFAULT_STRING);

    static bool HasKey(const std::string& key);
    /// Both remove, then flush.
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();
};

}  // namespace Zenthar
