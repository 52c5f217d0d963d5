// The device identifier kept in the data folder: made once and kept, and a file in its place
// that cannot be read is reported and left alone rather than replaced.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/os/device.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

// The whole string has to match: the third group starts with 4, the fourth with 8, 9, a or b, and
// the letters are lower case. A line break left over from the file would make it fail.
bool IsUuid(const std::string& text) {
    static const std::regex form(
        "[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    return std::regex_match(text, form);
}

/// The identifier of one process whose data folder is `dir`.
std::string IdentifierOfARun(const std::filesystem::path& dir) {
    // Setting the folder starts a pretended process and clearing it ends one, so a second call
    // with the same folder can give the same identifier only by reading it back from disk.
    platform::Device::SetDataDir(dir);
    const std::string identifier = platform::Device::UniqueIdentifier();
    EXPECT_EQ(platform::Device::UniqueIdentifier(), identifier) << "one identifier per process";
    platform::Device::SetDataDir(std::nullopt);
    return identifier;
}

// Counts over everything captured so far, so a caller takes the count before its own steps and
// compares the difference.
long WarningsNaming(const std::filesystem::path& file) {
    const std::vector<std::string> lines = platform::Log::Captured();
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.starts_with(file.string() + ": cannot read the device identifier");
    });
}

TEST(DeviceIdentifier, IsMadeOnceAndKeptAcrossRunsAndAMalformedOneIsReplaced) {
    const TempDir dir;
    const std::string first = IdentifierOfARun(dir.path());
    EXPECT_TRUE(IsUuid(first)) << first;
    EXPECT_EQ(IdentifierOfARun(dir.path()), first);

    // The text is readable but is no identifier, which is the case where replacing the file is
    // right; the new one must then be kept like the first.
    dir.Write("device-id", "not an identifier\n");
    const std::string replaced = IdentifierOfARun(dir.path());
    EXPECT_TRUE(IsUuid(replaced)) << replaced;
    EXPECT_NE(replaced, first);
    EXPECT_EQ(IdentifierOfARun(dir.path()), replaced);
}

TEST(DeviceIdentifier, AFolderInItsPlaceIsReportedEveryRunAndLeftAlone) {
    platform::Log::StartCapture();
    const TempDir dir;
    const auto file = dir.path() / "device-id";
    std::filesystem::create_directory(file);
    const long before = WarningsNaming(file);

    const std::string first = IdentifierOfARun(dir.path());
    // Each run asks for the identifier twice but adds a single warning, so the second request is
    // answered without trying the file again.
    EXPECT_EQ(WarningsNaming(file), before + 1);
    const std::string second = IdentifierOfARun(dir.path());
    EXPECT_EQ(WarningsNaming(file), before + 2);

    EXPECT_TRUE(IsUuid(first)) << first;
    EXPECT_TRUE(IsUuid(second)) << second;
    EXPECT_NE(first, second) << "each run has an identifier of its own";
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "device-id.new")) << "nothing was written";
}

}  // namespace
