// A damaged settings store is put back from its last-good copy (or started empty without one),
// the damaged file kept under a name of its own.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/io/settings_store.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::SettingsStore;
using Recovery = SettingsStore::Recovery;

// Differs from the 5 that WriteWrongSchema stores under the same name, so a value read from the
// wrong table cannot pass as a restored one.
constexpr int32_t kCounter = 77;

class SettingsRecoveryTest : public testing::Test {
protected:
    fs::path File() const { return folder_ / "settings.db"; }

    /// A store of several pages whose counter sits among other keys, flushed and closed.
    void WriteCounterStore() const {
        auto store = SettingsStore::OpenFile(File());
        // The filler makes the file longer than one page, so cutting 4096 bytes off its end still
        // leaves a damaged file to recognise.
        for (int i = 0; i < 300; ++i) store->SetString("filler" + std::to_string(i), "value");
        store->SetInt("counter", kCounter);
        store->Flush();
    }

    /// The counter store, reopened once so that its last-good copy holds the counter.
    void WriteCounterStoreWithBackup() const {
        WriteCounterStore();
        // The returned store is a temporary and closes at the end of this statement, so the file
        // is free for the damage that follows.
        SettingsStore::OpenFile(File());
    }

    /// The damaged stores moved aside (without their -wal and -shm companions).
    std::vector<fs::path> MovedAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            const std::string name = entry.path().filename().string();
            if (name.find(".corrupt-") != std::string::npos && !name.ends_with("-wal") &&
                !name.ends_with("-shm"))
                found.push_back(entry.path());
        }
        return found;
    }

    testing_support::TempDir dir_;
    // Initialised from dir_, so it must be declared after it.
    const fs::path folder_ = dir_.path();
};

// Inverts the first 100 bytes, the length of the SQLite header, and leaves the file size alone.
// Inverting changes each byte whatever it held: 0x53 becomes 0xAC.
void FlipHeader(const fs::path& file) {
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    std::string header(100, '\0');
    bytes.read(header.data(), 100);
    for (char& byte : header) byte = static_cast<char>(~byte);
    // Goes back to the start, as the read left the position at 100; a file stream also needs a
    // seek between reading and writing.
    bytes.seekp(0);
    bytes.write(header.data(), 100);
}

/// A database whose table of that name holds other columns.
void WriteWrongSchema(const fs::path& file) {
    // The old store must go first, or creating a table that already exists would fail.
    fs::remove(file);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db,
                           "CREATE TABLE prefs(name TEXT, amount INTEGER);"
                           "INSERT INTO prefs VALUES('counter', 5)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_EQ(sqlite3_close(db), SQLITE_OK);
}

// One way to spoil a store file. The name becomes part of the test's name, so it must be unique
// and hold only letters and digits.
struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
};

// The zero-length case matters because SQLite itself accepts an empty file as a new database, yet
// the store has to treat it as damaged.
const Damage kDamages[] = {
    {"CutToOneByte", [](const fs::path& file) { fs::resize_file(file, 1); }},
    {"ShortByOnePage",
     [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) - 4096); }},
    {"ShortByOneByte",
     [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) - 1); }},
    {"HeaderFlipped", FlipHeader},
    {"WrongSchema", WriteWrongSchema},
    {"ZeroLength", [](const fs::path& file) { fs::resize_file(file, 0); }},
};

class DamagedStore : public SettingsRecoveryTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedStore, IsRestoredFromTheLastGoodCopyAndKeptAside) {
    WriteCounterStoreWithBackup();
    GetParam().apply(File());
    // Measured before the store is opened, because opening moves this file away and puts another
    // in its place.
    const auto damagedSize = fs::file_size(File());

    auto store = SettingsStore::OpenFile(File());
    EXPECT_EQ(store->GetInt("counter"), kCounter);
    EXPECT_EQ(store->TakeRecovery(), Recovery::Restored);
    EXPECT_EQ(store->TakeRecovery(), Recovery::None) << "reported once";
    const auto moved = MovedAside();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(fs::file_size(moved[0]), damagedSize) << "kept as it was found";

    // The old store must be closed first. In a plain assignment the new one would be opened while
    // the old one still held the file.
    store.reset();
    store = SettingsStore::OpenFile(File());
    EXPECT_EQ(store->GetInt("counter"), kCounter);
    EXPECT_EQ(store->TakeRecovery(), Recovery::None);
    // Still one: opening the restored store found no further damage.
    EXPECT_EQ(MovedAside().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(SettingsRecovery, DamagedStore, testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsRecoveryTest, WithoutACopyADamagedStoreStartsEmpty) {
    WriteCounterStoreWithBackup();
    fs::remove(File().string() + ".backup");
    fs::resize_file(File(), fs::file_size(File()) - 1);

    auto store = SettingsStore::OpenFile(File());
    EXPECT_FALSE(store->HasKey("counter"));
    EXPECT_EQ(store->TakeRecovery(), Recovery::Reset);
    EXPECT_EQ(MovedAside().size(), 1u);
}

TEST_F(SettingsRecoveryTest, ADamagedCopyIsSetAsideTooAndTheStoreStartsEmpty) {
    WriteCounterStoreWithBackup();
    fs::resize_file(File().string() + ".backup", 1);
    fs::resize_file(File(), 1);

    auto store = SettingsStore::OpenFile(File());
    EXPECT_FALSE(store->HasKey("counter"));
    EXPECT_EQ(store->TakeRecovery(), Recovery::Reset);
    // One is the store and the other is its copy.
    EXPECT_EQ(MovedAside().size(), 2u);
}

TEST_F(SettingsRecoveryTest, DamagedStoresInQuickSuccessionAreEachKept) {
    // Each opening sets aside the file cut in the round before: round 2 moves the first, round 3
    // the second, and the opening after the loop the third. Names that clashed would leave fewer
    // than three.
    for (int round = 1; round <= 3; ++round) {
        auto store = SettingsStore::OpenFile(File());
        store->SetInt("round", round);
        store->Flush();
        store.reset();
        fs::resize_file(File(), 1);
    }
    SettingsStore::OpenFile(File());
    EXPECT_EQ(MovedAside().size(), 3u);
}

TEST_F(SettingsRecoveryTest, AFlushRenewsTheCopyOnceTheIntervalHasPassed) {
    for (const bool intervalPassed : {false, true}) {
        SCOPED_TRACE(intervalPassed ? "interval passed" : "within the interval");
        // Clears the copy left by the pass before, which could otherwise supply the counter.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        {
            auto store = SettingsStore::OpenFile(File());
            // With an interval of zero the next flush is already due to renew the copy.
            if (intervalPassed) store->SetBackupInterval(std::chrono::seconds(0));
            store->SetInt("counter", kCounter);
            store->Flush();
        }
        fs::resize_file(File(), 0);

        auto store = SettingsStore::OpenFile(File());
        // Restored in both passes, as a copy exists from the opening. Only the pass with the zero
        // interval has a copy made after the counter was written.
        EXPECT_EQ(store->TakeRecovery(), Recovery::Restored);
        EXPECT_EQ(store->HasKey("counter"), intervalPassed);
    }
}

}  // namespace
