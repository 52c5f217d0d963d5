// What a frame had to rasterise, noted and kept on disk as a list a later start reads back to
// prepare those pictures ahead; and prepared pictures no draw took, freed.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/io/resources.h"
#include "platform/render/picture_cache_disk.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite.h"
#include "platform/render/texture_cache.h"
#include "support/temp_dir.h"

namespace {

using platform::TextureCache;
using platform::PictureCacheDisk::PictureSize;

// The asset roots and the cache folder are global settings, so they are set anew for each test.
class FirstFrameListTest : public testing::Test {
protected:
    FirstFrameListTest() {
        platform::Resources::SetRoots(POWERPATH_ASSET_DIR, std::nullopt);
        platform::PictureCacheDisk::SetFolder(folder.path());
    }
    // The folder setting would outlast the test, so it is cleared here, before the members are
    // destroyed and the temporary folder with them.
    ~FirstFrameListTest() override { platform::PictureCacheDisk::SetFolder(std::nullopt); }

    testing_support::TempDir folder;
    platform::OffscreenTarget target{16, 16};
};

TEST_F(FirstFrameListTest, AKeptListReadsBackAsItWasKept) {
    const std::vector<PictureSize> pictures{{"art/sprites/node", 125, 109},
                                            {"figures/hero/head", 76, 76}};
    platform::PictureCacheDisk::StoreList("level-3", pictures);
    EXPECT_EQ(platform::PictureCacheDisk::LoadList("level-3"), pictures);
    // A list that was never stored reads as empty, so a first start needs no special case.
    EXPECT_TRUE(platform::PictureCacheDisk::LoadList("level-4").empty());
}

TEST_F(FirstFrameListTest, LinesThatDoNotReadAsAPictureAndAPlausibleSizeAreLeftOut) {
    // A line holds width, height and then the name. Left out are text without numbers, a zero or
    // negative side, a side of 90000, and a size with no name; the good lines around them are
    // still read, in their order.
    std::ofstream(folder.path() / "damaged.list") << "125 109 art/sprites/node\n"
                                                  << "garbage\n"
                                                  << "0 10 art/sprites/zero\n"
                                                  << "10 -4 art/sprites/negative\n"
                                                  << "90000 10 art/sprites/huge\n"
                                                  << "12 12\n"
                                                  << "20 30 art/sprites/mark\n";
    EXPECT_EQ(
        platform::PictureCacheDisk::LoadList("damaged"),
        (std::vector<PictureSize>{{"art/sprites/node", 125, 109}, {"art/sprites/mark", 20, 30}}));
}

TEST_F(FirstFrameListTest, NotingListsEachPackagedPictureDrawnOnceAtItsSize) {
    const auto node = platform::Sprite::Load("art/sprites/node");
    // Made from bytes rather than loaded from the package, so it has no packaged name a later
    // start could load it by, and it must not be listed.
    const auto download = platform::Sprite::FromBytes(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)", "test");
    TextureCache held(target.renderer());
    // Drawn before noting starts, so this cache already holds the texture when the same size is
    // asked for again.
    held.Picture(*node, 31, 27);
    TextureCache::StartNoting();
    held.Picture(*node, 31, 27);  // a texture already: nothing to note
    TextureCache fresh(target.renderer());
    fresh.Picture(*node, 40, 35);
    fresh.Picture(*download, 8, 8);
    // An empty cache of its own has to make the picture again, yet the same name and size must be
    // listed only once.
    TextureCache another(target.renderer());
    another.Picture(*node, 40, 35);
    // Taking the list also ends the noting, which is why the 50 by 44 picture drawn afterwards is
    // not found.
    EXPECT_EQ(TextureCache::TakeNoted(), (std::vector<PictureSize>{{"art/sprites/node", 40, 35}}));
    TextureCache late(target.renderer());
    late.Picture(*node, 50, 44);
    EXPECT_TRUE(TextureCache::TakeNoted().empty());
}

TEST_F(FirstFrameListTest, APreparedPictureDroppedIsRasterisedAgainWhenDrawn) {
    const auto node = platform::Sprite::Load("art/sprites/node");
    TextureCache::Prepare(*node, 23, 20);
    TextureCache::DropPrepared();
    // With the disk cache off, the picture cannot come back from a file, so drawing it must
    // rasterise it again.
    platform::PictureCacheDisk::SetFolder(std::nullopt);
    TextureCache cache(target.renderer());
    // The counter runs on across tests, so only the difference counts.
    const int64_t before = TextureCache::Rasterisations();
    cache.Picture(*node, 23, 20);
    EXPECT_EQ(TextureCache::Rasterisations() - before, 1);
}

}  // namespace
