// Rasterised pictures kept on disk: read back by a later start instead of rasterised, and a
// damaged entry ignored and written again.

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/render/picture_cache_disk.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite.h"
#include "platform/render/texture_cache.h"
#include "support/temp_dir.h"

namespace {

using platform::TextureCache;
using platform::PictureCacheDisk::Load;

// A 30 × 20 picture: the upper half in `fill`, with a green dot below. The name is the same
// whatever the fill, so two fills differ only in their content.
std::shared_ptr<const platform::Sprite> Picture(const std::string& fill) {
    return platform::Sprite::FromBytes(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20">)"
        R"(<rect width="30" height="10" fill=")" +
            fill + R"("/><circle cx="15" cy="15" r="5" fill="#00ff00"/></svg>)",
        "test");
}

class PictureCacheDiskTest : public testing::Test {
protected:
    // The cache folder is a setting shared by the whole process. The destructor takes it back
    // while the temporary folder still exists, so later tests do not use a folder that is gone.
    PictureCacheDiskTest() { platform::PictureCacheDisk::SetFolder(folder.path()); }
    ~PictureCacheDiskTest() override { platform::PictureCacheDisk::SetFolder(std::nullopt); }

    /// Draws `sprite` at `width` × `height` (60 × 40 unless given) through a fresh cache, as a
    /// new start would; returns how many pictures that rasterised.
    int64_t RasterisedByAStart(const platform::Sprite& sprite, int width = 60, int height = 40) {
        // A new cache has nothing in memory, so the picture can come only from disk or from
        // rasterising. The counter runs on across caches, so only its difference counts.
        TextureCache cache(target.renderer());
        const int64_t before = TextureCache::Rasterisations();
        EXPECT_NE(cache.Picture(sprite, width, height), nullptr);
        return TextureCache::Rasterisations() - before;
    }

    // Meant for a folder that holds exactly one entry. With several it returns whichever is listed
    // last, and with none an empty path.
    std::filesystem::path OnlyEntry() const {
        std::filesystem::path found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            found = entry.path();
        return found;
    }

    testing_support::TempDir folder;
    platform::OffscreenTarget target{16, 16};
};

bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<char*>(a->pixels) + y * a->pitch,
                        static_cast<char*>(b->pixels) + y * b->pitch, a->w * 4) != 0)
            return false;
    return true;
}

TEST_F(PictureCacheDiskTest, ASecondStartReadsThePictureBackInsteadOfRasterisingIt) {
    const auto sprite = Picture("#ff0000");
    EXPECT_EQ(RasterisedByAStart(*sprite), 1);
    EXPECT_EQ(RasterisedByAStart(*sprite), 0);

    SDL_Surface* kept = Load(*sprite, 60, 40);
    SDL_Surface* rasterised = sprite->Rasterise(60, 40);
    // The fresh picture is brought to the layout in which entries are read back. Without that,
    // equal colours could differ byte by byte.
    SDL_Surface* fresh = SDL_ConvertSurfaceFormat(rasterised, SDL_PIXELFORMAT_ARGB8888, 0);
    EXPECT_TRUE(SamePixels(kept, fresh));
    for (SDL_Surface* surface : {kept, rasterised, fresh}) SDL_FreeSurface(surface);
    // Another size, or other content at the same size, is another entry.
    EXPECT_EQ(Load(*sprite, 61, 40), nullptr);
    EXPECT_EQ(RasterisedByAStart(*Picture("#0000ff")), 1);
    // Drawn stretched, the picture keeps its proportions inside the box (60 × 40 in 60 × 60),
    // and reads back for that box.
    EXPECT_EQ(RasterisedByAStart(*sprite, 60, 60), 1);
    EXPECT_EQ(RasterisedByAStart(*sprite, 60, 60), 0);
}

TEST_F(PictureCacheDiskTest, ADamagedEntryIsIgnoredAndWrittenAgain) {
    struct Damage {
        const char* name;
        void (*apply)(std::string& bytes);
    };
    // Each row spoils a fresh copy of the whole file. The two that use ^= are certain to change
    // their byte, whatever it held.
    const Damage damages[] = {
        {"empty", [](std::string& bytes) { bytes.clear(); }},
        {"cut short", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
        {"one byte more", [](std::string& bytes) { bytes += 'x'; }},
        {"another format", [](std::string& bytes) { bytes[0] = 'Q'; }},
        {"a huge width", [](std::string& bytes) { std::memset(bytes.data() + 8, 0xff, 4); }},
        {"a pixel changed", [](std::string& bytes) { bytes[bytes.size() / 2] ^= 0x55; }},
        {"the checksum changed", [](std::string& bytes) { bytes.back() ^= 1; }},
    };
    const auto sprite = Picture("#ff00ff");
    ASSERT_EQ(RasterisedByAStart(*sprite), 1);
    const std::filesystem::path entry = OnlyEntry();
    std::string whole;
    {
        std::ifstream in(entry, std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    for (const Damage& damage : damages) {
        std::string bytes = whole;
        damage.apply(bytes);
        // The temporary stream is closed at the end of this statement, so the bytes are in the
        // file before Load reads it.
        std::ofstream(entry, std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_EQ(Load(*sprite, 60, 40), nullptr) << damage.name;
        // One rasterising replaces the damaged entry, and the start after it needs none.
        EXPECT_EQ(RasterisedByAStart(*sprite), 1) << damage.name;
        EXPECT_EQ(RasterisedByAStart(*sprite), 0) << damage.name << ": written again";
    }
}

TEST_F(PictureCacheDiskTest, AFolderThatCannotBeWrittenOnlyCostsTheRasterising) {
    const auto blocked = folder.Write("not-a-folder", "a file where the folder would be");
    // A folder cannot be made below a plain file, so nothing can be stored. Pictures must still be
    // delivered, at the price of rasterising at each start.
    platform::PictureCacheDisk::SetFolder(blocked / "powerpath");
    const auto sprite = Picture("#00ffff");
    EXPECT_EQ(RasterisedByAStart(*sprite), 1);
    EXPECT_EQ(RasterisedByAStart(*sprite), 1);
}

TEST_F(PictureCacheDiskTest, AFolderPastItsBudgetLosesTheEntriesUsedLongestAgo) {
    const auto sprite = Picture("#ff0000");
    RasterisedByAStart(*sprite);
    const auto entry = std::filesystem::directory_iterator(folder.path())->path();
    const uintmax_t entryBytes = std::filesystem::file_size(entry);
    const auto now = std::filesystem::file_time_type::clock::now();
    const struct {
        const char* name;
        std::chrono::hours age;
    } older[] = {{"old.argb", std::chrono::hours(48)}, {"older.argb", std::chrono::hours(72)}};
    // The copies have the entry's size, so three files stand against a budget of two. Their times
    // are set back by 48 and 72 hours, which leaves the real entry the newest.
    for (const auto& file : older) {
        std::filesystem::copy_file(entry, folder.path() / file.name);
        std::filesystem::last_write_time(folder.path() / file.name, now - file.age);
    }

    // Setting the folder with a budget trims it at once. Removing the 72-hour file is enough, so
    // the 48-hour one must stay.
    platform::PictureCacheDisk::SetFolder(folder.path(), 2 * entryBytes);
    EXPECT_TRUE(std::filesystem::exists(entry)) << "the entry just used stays";
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "old.argb"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "older.argb"));
    EXPECT_EQ(RasterisedByAStart(*sprite), 0) << "what stays still reads back";
}

TEST_F(PictureCacheDiskTest, WithoutAFolderNothingIsKept) {
    platform::PictureCacheDisk::SetFolder(std::nullopt);
    EXPECT_EQ(RasterisedByAStart(*Picture("#ffff00")), 1);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(FigurePartTest, APartGrowingAndShrinkingIsRasterisedOnlyAtAFewSizesAndKept) {
    platform::OffscreenTarget target(16, 16);
    TextureCache cache(target.renderer());
    const auto part = Picture("#123456");
    auto sweep = [&] {
        const int64_t before = TextureCache::Rasterisations();
        for (int frame = 0; frame < 120; ++frame) {
            // Width climbs from 100 to 140 over 60 frames and comes back down, in whole pixels:
            // frame 30 gives 100 + 30 × 2 / 3 = 120. Height is half of that.
            const int grown = 100 + (frame < 60 ? frame : 120 - frame) * 2 / 3;
            EXPECT_NE(cache.Part(*part, grown, grown / 2), nullptr);
            cache.EndFrame();
        }
        return TextureCache::Rasterisations() - before;
    };
    // 60 drawn sizes; each side passes five steps, not always together.
    EXPECT_LE(sweep(), 8);
    // The second sweep goes through the same cache, so each size it needs is already there.
    EXPECT_EQ(sweep(), 0);
}

}  // namespace
