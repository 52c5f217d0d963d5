/*
 * Checks the settings store through its public calls, mostly by writing, flushing, closing and
 * reopening a file in a temporary folder. Values set are visible in the open store at once, but a
 * reopened one holds only what was flushed. A file can be open in one store at a time, so each
 * test closes its store before opening the file again. Damaged files are expected to be moved
 * aside and replaced, while a locked or unwritable place must raise an error and leave everything
 * where it is.
 */
#include "platform/io/settings_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "platform/base/exit_error.h"
#include "platform/base/log.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::SettingsStore;

/// A fresh folder for one test, removed with everything in it afterwards.
class SettingsStoreTest : public testing::Test {
protected:
    // A test may take the write permission away; give it back so the folder can be removed.
    void TearDown() override {
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    }

    fs::path File() const { return folder_ / "settings.db"; }

    // Takes the pointer by reference so that it can close the store before opening the file again;
    // the store's hold on the file would make the second opening fail. Anything not flushed is
    // lost here, which the tests rely on.
    std::unique_ptr<SettingsStore> Reopen(std::unique_ptr<SettingsStore>& store) const {
        store.reset();
        return SettingsStore::OpenFile(File());
    }

    std::vector<fs::path> MovedAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder_))
            if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
                found.push_back(entry.path());
        return found;
    }

    /// Opening `file` must fail with one line that names `named` and gives `cause`.
    void ExpectEnvironmentFailure(const fs::path& file, const fs::path& named,
                                  const std::string& cause) const {
        // The error must start with the path and a colon: rfind with position 0 matches only at
        // the very beginning. The cause may stand anywhere after it, and a line break is not
        // allowed.
        try {
            SettingsStore::OpenFile(file);
            ADD_FAILURE() << "opening " << file << " should fail";
        } catch (const platform::ExitError& error) {
            EXPECT_EQ(error.status(), platform::ExitStatus::Environment);
            const std::string message = error.what();
            EXPECT_EQ(message.rfind(named.string() + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(cause), std::string::npos) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        }
        // A file that cannot be reached is not a damaged one, so nothing may have been moved
        // aside.
        EXPECT_TRUE(MovedAside().empty());
    }

    testing_support::TempDir dir_;
    const fs::path folder_ = dir_.path();
};

const std::vector<std::pair<std::string, int32_t>> kInts = {
    {"zero", 0},
    {"min", std::numeric_limits<int32_t>::min()},
    {"max", std::numeric_limits<int32_t>::max()}};
// Values that a detour through short decimal text would change: 0.1f has no exact binary form, and
// the smallest denormal is easily rounded to zero. They are compared for exact equality.
const std::vector<std::pair<std::string, float>> kFloats = {
    {"tenth", 0.1f},
    {"tiny", std::numeric_limits<float>::denorm_min()},
    {"huge", std::numeric_limits<float>::max()},
    {"negative", -3.25e-7f},
    {"infinite", std::numeric_limits<float>::infinity()}};
// The last text gives its length of 3, since the literal alone would end at the zero byte and
// leave only "a". The quotes would break a statement built by pasting the text in.
const std::vector<std::pair<std::string, std::string>> kTexts = {
    {"empty", ""},
    {"quotes", "it's \"fine\"'); DROP TABLE prefs; --"},
    {"unicode", "Привет, 世界, مرحبا"},
    {"nul inside", std::string("a\0b", 3)}};

// Leaves the store dirty; the caller decides when to flush.
void WriteAll(SettingsStore& store) {
    for (const auto& [key, value] : kInts) store.SetInt(key, value);
    for (const auto& [key, value] : kFloats) store.SetFloat(key, value);
    for (const auto& [key, value] : kTexts) store.SetString(key, value);
}

TEST_F(SettingsStoreTest, EveryTypeSurvivesReopenWithItsExactValue) {
    auto store = SettingsStore::OpenFile(File());
    WriteAll(*store);
    store->Flush();
    store = Reopen(store);

    for (const auto& [key, value] : kInts) EXPECT_EQ(store->GetInt(key), value) << key;
    for (const auto& [key, value] : kFloats) EXPECT_EQ(store->GetFloat(key), value) << key;
    for (const auto& [key, value] : kTexts) EXPECT_EQ(store->GetString(key), value) << key;
}

TEST_F(SettingsStoreTest, ReadingAsAnotherTypeGivesNothing) {
    auto store = SettingsStore::OpenFile(File());
    store->SetInt("int", 7);
    store->SetFloat("float", 7.5f);
    store->SetString("text", "7");
    store->Flush();
    // Reopening makes the checks below read types that went through the file, not those still in
    // memory.
    store = Reopen(store);

    EXPECT_EQ(store->GetFloat("int"), std::nullopt);
    EXPECT_EQ(store->GetString("int"), std::nullopt);
    EXPECT_EQ(store->GetInt("float"), std::nullopt);
    EXPECT_EQ(store->GetString("float"), std::nullopt);
    // The text is "7", so this also shows that text is not parsed into a number.
    EXPECT_EQ(store->GetInt("text"), std::nullopt);
    EXPECT_EQ(store->GetFloat("text"), std::nullopt);
    EXPECT_EQ(store->GetInt("missing"), std::nullopt);
    EXPECT_TRUE(store->HasKey("text"));
    EXPECT_FALSE(store->HasKey("missing"));
}

TEST_F(SettingsStoreTest, WritesAreSeenAtOnceButStoredOnlyByFlush) {
    auto store = SettingsStore::OpenFile(File());
    EXPECT_FALSE(store->IsDirty());
    store->SetInt("coins", 5);
    EXPECT_TRUE(store->IsDirty());
    EXPECT_EQ(store->GetInt("coins"), 5);

    // Closing does not flush, so the 5 is dropped.
    store = Reopen(store);
    EXPECT_FALSE(store->HasKey("coins"));

    store->SetInt("coins", 6);
    store->Flush();
    EXPECT_FALSE(store->IsDirty());
    store = Reopen(store);
    EXPECT_EQ(store->GetInt("coins"), 6);
}

TEST_F(SettingsStoreTest, DeletionsAreStoredByFlush) {
    auto store = SettingsStore::OpenFile(File());
    WriteAll(*store);
    store->Flush();

    store->DeleteKey("tenth");
    EXPECT_FALSE(store->HasKey("tenth"));
    store->Flush();
    store = Reopen(store);
    EXPECT_FALSE(store->HasKey("tenth"));
    EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int32_t>::max());

    store->DeleteAll();
    // Written after DeleteAll but before the flush, so the flush must keep the order: clear first,
    // then store this key.
    store->SetString("language", "French");
    store->Flush();
    store = Reopen(store);
    EXPECT_FALSE(store->HasKey("max"));
    EXPECT_FALSE(store->HasKey("unicode"));
    EXPECT_EQ(store->GetString("language"), "French");
}

TEST_F(SettingsStoreTest, MemoryStoreWorksLikeAFile) {
    auto store = SettingsStore::OpenMemory();
    EXPECT_EQ(store->Name(), ":memory:");
    WriteAll(*store);
    store->DeleteKey("zero");
    store->Flush();
    EXPECT_FALSE(store->IsDirty());
    EXPECT_EQ(store->GetFloat("tenth"), 0.1f);
    EXPECT_FALSE(store->HasKey("zero"));
}

/// Fills a store with enough keys to span several pages, then overwrites its second page.
void WriteDamagedStore(const fs::path& file) {
    {
        // The inner block closes the store before its file is overwritten.
        auto store = SettingsStore::OpenFile(file);
        for (int i = 0; i < 500; ++i) store->SetString("key" + std::to_string(i), "value");
        store->Flush();
    }
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    // Skips the first page of 4096 bytes, so the header stays intact and the damage lies deeper in
    // the file.
    bytes.seekp(4096);
    const std::string junk(4096, '\x5a');
    bytes.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

void WriteJunk(const fs::path& file) {
    // Makes 3014 bytes that do not begin with SQLite's header text, so the file fails as a
    // database from its first bytes.
    std::ofstream(file, std::ios::binary) << std::string(3000, 'j') << "not a database";
}

TEST_F(SettingsStoreTest, DamagedFileIsMovedAsideAndReplacedByAnEmptyStore) {
    platform::Log::StartCapture();
    for (const auto& damage : {WriteJunk, WriteDamagedStore}) {
        // The folder is emptied between the two kinds of damage, or the count of moved files would
        // be 2 in the second pass.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        damage(File());
        const auto damagedSize = fs::file_size(File());

        auto store = SettingsStore::OpenFile(File());
        EXPECT_FALSE(store->HasKey("key1"));
        const auto moved = MovedAside();
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(fs::file_size(moved[0]), damagedSize);
        const auto log = platform::Log::Captured();
        ASSERT_FALSE(log.empty());
        // The last log line has to name both the store and the place its damaged file went to.
        EXPECT_NE(log.back().find(File().string()), std::string::npos) << log.back();
        EXPECT_NE(log.back().find(moved[0].string()), std::string::npos) << log.back();

        store->SetInt("coins", 3);
        store->Flush();
        store = Reopen(store);
        EXPECT_EQ(store->GetInt("coins"), 3);
        EXPECT_EQ(MovedAside().size(), 1u);
    }
}

TEST_F(SettingsStoreTest, StoreHeldOpenRefusesASecondOpener) {
    auto held = SettingsStore::OpenFile(File());
    // The holder is in this same process, and the second opening is refused all the same.
    ExpectEnvironmentFailure(File(), File(), "locked by another process");

    held.reset();
    EXPECT_NO_THROW(SettingsStore::OpenFile(File()));
}

TEST_F(SettingsStoreTest, UnwritablePlaceIsAnEnvironmentFailure) {
    // The permissions set below do not bind root, so the openings would succeed.
    if (geteuid() == 0) GTEST_SKIP() << "root ignores file permissions";
    const fs::path existing = folder_ / "existing" / "settings.db";
    // Creates the file and its folder and closes it at once. It must happen before the permissions
    // are taken away.
    SettingsStore::OpenFile(existing);
    fs::permissions(existing, fs::perms::owner_read);
    // Without write permission no entry can be added to this folder. The folder named "existing"
    // keeps its own permissions, so there only the read-only file stands in the way.
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);

    const fs::path inFolder = folder_ / "settings.db";
    const fs::path inNewFolder = folder_ / "missing" / "settings.db";
    ExpectEnvironmentFailure(inFolder, inFolder, "cannot be opened");
    // The error names the folder that could not be made, not the file inside it.
    ExpectEnvironmentFailure(inNewFolder, inNewFolder.parent_path(), "cannot create");
    ExpectEnvironmentFailure(existing, existing, "not writable");
}

}  // namespace
