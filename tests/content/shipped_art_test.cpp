// Every shipped SVG passes the check that pictures from outside must pass before they are drawn.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/io/resources.h"
#include "platform/io/svg_check.h"

namespace {

TEST(ShippedArt, EverySvgPassesThePictureCheck) {
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(POWERPATH_ASSET_DIR)) {
        if (entry.path().extension() != ".svg") continue;
        const auto refusal = platform::SvgRefusal(platform::Resources::ReadFile(entry.path()));
        EXPECT_FALSE(refusal) << entry.path().string() << ": " << refusal.value_or("");
        ++checked;
    }
    EXPECT_GT(checked, 100) << "the shipped art is in " << POWERPATH_ASSET_DIR;
}

}  // namespace
