// Pictures rasterised ahead of their first draw: the draw at that size takes them and rasterises
// nothing; a draw at another size rasterises as before.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/render/render_system.h"
#include "platform/render/sprite.h"
#include "platform/render/texture_cache.h"

namespace {

using platform::TextureCache;

// Built from text in memory, so the test needs no picture file. Its own size is 30 by 20, while
// the test prepares it at 60 by 40, so the requested size has to count and not the natural one.
std::shared_ptr<const platform::Sprite> Picture() {
    return platform::Sprite::FromBytes(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20">)"
        R"(<rect width="30" height="20" fill="#3366aa"/></svg>)",
        "test");
}

struct Case {
    int drawnWidth;
    int drawnHeight;
    int64_t rasterisedByTheDraw;
};

class PreparedPicture : public testing::TestWithParam<Case> {};

TEST_P(PreparedPicture, TheFirstDrawAtThePreparedSizeRasterisesNothing) {
    const auto sprite = Picture();
    // Runs before a renderer or a cache exists; the cache made below still has to find the result.
    TextureCache::Prepare(*sprite, 60, 40);
    platform::OffscreenTarget target;
    TextureCache cache(target.renderer());
    // The counter is static and is read after Prepare, so the difference covers the draw alone.
    const int64_t before = TextureCache::Rasterisations();
    EXPECT_NE(cache.Picture(*sprite, GetParam().drawnWidth, GetParam().drawnHeight), nullptr);
    EXPECT_EQ(TextureCache::Rasterisations() - before, GetParam().rasterisedByTheDraw);
    EXPECT_EQ(TextureCache::LastSize(sprite->file),
              std::make_pair(GetParam().drawnWidth, GetParam().drawnHeight));
}

// A width of 61 is one pixel off the prepared 60, which is enough to need a rasterisation of its
// own.
INSTANTIATE_TEST_SUITE_P(Sizes, PreparedPicture, testing::Values(Case{60, 40, 0}, Case{61, 40, 1}));

}  // namespace
