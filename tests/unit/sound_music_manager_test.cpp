// The sound service: its switches, its music loops, the fire and combo players, every named
// one-shot with its clip and volume, and every clip it is given.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "progress/custom_player_prefs.h"
#include "sound/sound_music_manager.h"
#include "sound/sound_service_builder.h"
#include "support/audio_record.h"
#include "support/engine_fixture.h"

namespace {

using platform::AudioRecordEntry;
using testing_support::TakeSoundLines;
using Zenthar::CustomPlayerPrefs;
using Zenthar::SoundMusicManager;

using Lines = std::vector<std::string>;

/// A started service on a fresh install: music and sound on.
class SoundService : public ::testing::Test {
protected:
    // The members are built before this body, so the one frame here runs with the service in
    // place. Taking the record afterwards empties it, so each test compares only the lines its own
    // calls produce.
    SoundService() {
        world.Frames(1);
        platform::Audio::TakeRecord();
    }

    // Stays above the service: members are built in declaration order, and the service needs the
    // engine to exist when it is created.
    testing_support::EngineFixture world;
    // The fixture never deletes this pointer. The engine's objects own the service, and a test
    // that destroys it must not use the pointer afterwards.
    SoundMusicManager* service = Zenthar::CreateSoundMusicManager();
};

TEST_F(SoundService, AFreshInstallSwitchesMusicAndSoundOn) {
    EXPECT_EQ(SoundMusicManager::GetMusic(), 1);
    EXPECT_EQ(SoundMusicManager::GetSound(), 1);
    EXPECT_TRUE(CustomPlayerPrefs::HasKey("GameStartFirstTime"));
}

// Both switches go to 0 because a fresh install sets them to 1, so a second start that applied the
// defaults again would show.
TEST_F(SoundService, ALaterStartLeavesTheSwitchesAsThePlayerSetThem) {
    SoundMusicManager::SetMusic(0);
    SoundMusicManager::SetSound(0);
    // The next launch: this run's service goes, a new one starts.
    platform::Destroy(&service->gameObject());
    // The old service has to be gone before the next is created, since a service that finds
    // another one alive removes itself and would not go through a real start.
    world.Frames(1);
    Zenthar::CreateSoundMusicManager();
    world.Frames(1);
    EXPECT_EQ(SoundMusicManager::GetMusic(), 0);
    EXPECT_EQ(SoundMusicManager::GetSound(), 0);
}

// The table is generated from SOUND_ONE_SHOTS, so an entry added to that list is tested without a
// change here. Each entry becomes a lambda without captures, which converts to the plain function
// pointer in the struct.
TEST_F(SoundService, EveryNamedOneShotPlaysItsClipAtItsVolume) {
    platform::Random::Seed(3);
    const struct {
        const char* operation;
        void (*call)(SoundMusicManager&);
        // The field name without an index: "clipWin#2" is cut to "clipWin" before comparing, while
        // a name without '#' is compared whole because substr accepts npos as its length.
        std::string clip;
        float volume;
    } cases[] = {
#define SOUND_ONE_SHOT_CASE(operation, clip, volume) \
    {#operation, [](SoundMusicManager& sound) { sound.operation(); }, #clip, volume},
        SOUND_ONE_SHOTS(SOUND_ONE_SHOT_CASE)
#undef SOUND_ONE_SHOT_CASE
    };
    for (const auto& sample : cases) {
        sample.call(*service);
        const auto record = platform::Audio::TakeRecord();
        // Exactly one entry is required, and the test stops otherwise, because record[0] is read
        // below.
        ASSERT_EQ(record.size(), 1u) << sample.operation;
        EXPECT_EQ(record[0].op, AudioRecordEntry::Op::OneShot) << sample.operation;
        // A list's clips are named "<field>#<index>".
        EXPECT_EQ(record[0].clip.substr(0, record[0].clip.find('#')), sample.clip)
            << sample.operation;
        EXPECT_FLOAT_EQ(record[0].volume, sample.volume) << sample.operation;
    }
}

// With the seed fixed the sequence repeats on each run. Sixty even draws among three clips would
// miss one of them less than once in a billion, so the count leaves ample room.
TEST_F(SoundService, ARandomListPicksAmongItsClips) {
    platform::Random::Seed(11);
    std::set<std::string> heard;
    for (int i = 0; i < 60; ++i) {
        service->PlayerWin();
        for (const std::string& line : TakeSoundLines()) heard.insert(line);
    }
    // Equality of the sets works both ways: each clip must be heard, and a line with another clip
    // or volume fails the test.
    EXPECT_EQ(heard, (std::set<std::string>{"oneshot clipWin#0 0.5", "oneshot clipWin#1 0.5",
                                            "oneshot clipWin#2 0.5"}));
}

TEST_F(SoundService, SoundOffSilencesOneShotsAndTheFireButNotTheMusic) {
    SoundMusicManager::SetSound(0);
    service->ClickButton();
    // Passing a clip directly must obey the switch as the named operations do.
    service->PlaySound(service->clipClickExit, 1);
    service->Boom();
    service->Fire(true);
    service->MusicGame();
    EXPECT_EQ(TakeSoundLines(),
              (Lines{"stop sound - 1", "stop music - 1", "play music musicGame 0.5 loop"}));
}

// The stop line lacks the word loop that the play line has, so the loop flag must be cleared
// before the player stops, while the clip stays assigned.
TEST_F(SoundService, TheFireLoopsOnTheEffectsPlayerUntilItIsPutOut) {
    service->Fire(true);
    service->Fire(false);
    EXPECT_EQ(TakeSoundLines(), (Lines{"play sound clipFire 1 loop", "stop sound clipFire 1"}));
}

// The last line still names musicHome at 0.1, which shows that MusicGame put neither its clip nor
// its volume on the player while music was off.
TEST_F(SoundService, MusicOffStopsTheMusicInsteadOfStartingIt) {
    service->MusicHome();
    SoundMusicManager::SetMusic(0);
    service->MusicGame();
    EXPECT_EQ(TakeSoundLines(), (Lines{"stop music - 1", "play music musicHome 0.1 loop",
                                       "stop music musicHome 0.1 loop"}));
    EXPECT_FALSE(service->audioSourceMusic->isPlaying());
}

TEST_F(SoundService, ALoopingComboLoopsThenPauses) {
    // The first number is an index from zero, so 1 picks clipAttackCombo#1. The second argument
    // asks for looping and the third starts or pauses it.
    service->SoundAttackCombo(1, true, true);
    EXPECT_TRUE(service->audioSourceSound->isPlaying());
    service->SoundAttackCombo(1, true, false);
    EXPECT_EQ(TakeSoundLines(),
              (Lines{"play sound clipAttackCombo#1 1 loop", "pause sound clipAttackCombo#1 1"}));
    EXPECT_FALSE(service->audioSourceSound->isPlaying());
}

// Without looping the combo is recorded as a one-shot, not as a play on the effects player, so
// there is no later call to end it.
TEST_F(SoundService, AComboThatDoesNotLoopPlaysOnce) {
    service->SoundAttackCombo(2, false, true);
    EXPECT_EQ(TakeSoundLines(), (Lines{"oneshot clipAttackCombo#2 1"}));
}

TEST_F(SoundService, ALaterServiceRemovesItselfAndTheFirstStays) {
    Zenthar::CreateSoundMusicManager();
    world.Frames(1);
    EXPECT_EQ(SoundMusicManager::instance.get(), service);
    int services = 0;
    // Counts over all objects of the engine, because checking the instance alone would not notice
    // a second service left alive beside it.
    for (const platform::GameObject* object : platform::Engine::Current().Objects())
        if (object->GetComponent<SoundMusicManager>()) ++services;
    EXPECT_EQ(services, 1);
    EXPECT_EQ(service->gameObject().sceneSlot(), platform::SceneSlot::Kept);
}

using ClipList = std::pair<std::string, std::vector<platform::AudioClipPtr>>;

/// Every field of the service with its clips, as the shipped files make them.
std::vector<ClipList> ClipFields(const SoundMusicManager& service) {
    // A single clip is wrapped in a list of one, so callers walk both kinds of field with the same
    // loop.
    std::vector<ClipList> fields;
#define SOUND_COLLECT_CLIP(field) fields.push_back({#field, {service.field}});
    SOUND_SINGLE_CLIPS(SOUND_COLLECT_CLIP)
#undef SOUND_COLLECT_CLIP
#define SOUND_COLLECT_CLIP_LIST(field) fields.push_back({#field, service.field});
    SOUND_CLIP_LISTS(SOUND_COLLECT_CLIP_LIST)
#undef SOUND_COLLECT_CLIP_LIST
    return fields;
}

/// Seconds a clip of the field may last: loops long enough to bear repeating, short effects.
std::pair<float, float> LengthRange(const std::string& field) {
    if (field == "musicHome" || field == "musicGame") return {8, 16};
    if (field == "clipFire") return {2, 8};
    // Any field not named above lands here, so a new looping field needs its own range or it fails
    // beyond two seconds.
    return {0.04f, 2};
}

TEST_F(SoundService, EveryClipSynthesisesToAnAudibleBufferThatNeverClips) {
    for (const auto& [field, clips] : ClipFields(*service)) {
        for (const platform::AudioClipPtr& clip : clips) {
            ASSERT_TRUE(clip) << field;
            // Has to come before samples() is called, since reading the samples is what makes the
            // clip render.
            EXPECT_FALSE(clip->isRendered()) << clip->name() << ": made before it was needed";
            // Samples are widened to int before abs, so -32768 becomes 32768 without overflow. The
            // peak must lie from 8192 to 32766: 32767 / 4 is 8191 in whole numbers, and a
            // full-scale sample counts as clipped.
            int loudest = 0;
            for (const int16_t sample : clip->samples())
                loudest = std::max(loudest, std::abs(int{sample}));
            EXPECT_GT(loudest, 32767 / 4) << clip->name();
            EXPECT_LT(loudest, 32767) << clip->name();
            const auto [shortest, longest] = LengthRange(field);
            EXPECT_GE(clip->length(), shortest) << clip->name();
            EXPECT_LE(clip->length(), longest) << clip->name();
        }
    }
}

// Compares the rendered samples rather than pointers or names, so two clips that merely sound the
// same under different names are caught.
TEST_F(SoundService, AListHoldsDistinctClips) {
    for (const auto& [field, clips] : ClipFields(*service)) {
        if (clips.size() == 1) continue;
        std::set<std::vector<int16_t>> distinct;
        for (const platform::AudioClipPtr& clip : clips) distinct.insert(clip->samples());
        EXPECT_EQ(distinct.size(), clips.size()) << field;
    }
    // Distinctness holds for a list of any size, so the length is fixed separately; the combo
    // tests use indices 1 and 2.
    EXPECT_EQ(service->clipAttackCombo.size(), 3u);
}

}  // namespace
