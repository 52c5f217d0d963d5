// Players and one-shots as the audio record sees them: what was asked to sound, by which player,
// with which clip, volume and looping; and how long a player keeps sounding.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "support/audio_record.h"
#include "support/engine_fixture.h"

namespace {

using platform::AudioClip;
using platform::AudioClipPtr;
using platform::AudioSource;

/// A clip of silence lasting `seconds`.
AudioClipPtr Silence(const std::string& name, float seconds) {
    // The length in samples is seconds times the sample rate, with any fraction cut off, so clips
    // of different lengths need no audio files.
    return std::make_shared<const AudioClip>(
        name, std::vector<int16_t>(static_cast<size_t>(seconds * AudioClip::kSampleRate), 0));
}

using testing_support::TakeSoundLines;

class AudioPlayers : public ::testing::Test {
protected:
    // The record outlives a single test, so lines left by an earlier one are thrown away before
    // this one starts.
    AudioPlayers() { platform::Audio::TakeRecord(); }

    AudioSource* NewPlayer(const std::string& name) {
        auto* player = platform::GameObject::Create(name)->AddComponent<AudioSource>();
        // The record identifies a player by `playerName`, so it is set along with the object's
        // name.
        player->playerName = name;
        return player;
    }

    testing_support::EngineFixture world;
};

TEST_F(AudioPlayers, TheRecordNamesPlayerClipVolumeAndLoop) {
    AudioSource* music = NewPlayer("music");
    music->clip = Silence("tune", 2);
    music->volume = 0.5f;
    music->loop = true;
    music->Play();
    music->Pause();
    // Each line describes the player at the moment of the call: with looping switched off first,
    // the stop line ends without the word loop.
    music->loop = false;
    music->Stop();
    // A one-shot has no player, so its line holds just clip and volume; the position leaves no
    // trace in it.
    AudioSource::PlayClipAtPoint(Silence("pop", 0.1f), {0, 0, -10}, 0.25f);

    EXPECT_EQ(TakeSoundLines(),
              (std::vector<std::string>{"play music tune 0.5 loop", "pause music tune 0.5 loop",
                                        "stop music tune 0.5", "oneshot pop 0.25"}));
    EXPECT_TRUE(TakeSoundLines().empty()) << "taking the record empties it";
}

TEST_F(AudioPlayers, OneShotsOverlapAndAPlayerWithoutAClipStaysSilent) {
    const AudioClipPtr pop = Silence("pop", 0.5f);
    AudioSource::PlayClipAtPoint(pop, {0, 0, 0}, 1);
    AudioSource::PlayClipAtPoint(pop, {0, 0, 0}, 1);
    AudioSource* empty = NewPlayer("sound");
    // With no clip, `Play` neither starts anything nor writes a line, so only the two one-shots
    // show up below.
    empty->Play();

    EXPECT_EQ(TakeSoundLines(), (std::vector<std::string>{"oneshot pop 1", "oneshot pop 1"}));
    EXPECT_FALSE(empty->isPlaying());
}

TEST_F(AudioPlayers, AClipPlayedOnceRunsOutAfterItsLength) {
    AudioSource* player = NewPlayer("sound");
    player->clip = Silence("short", 0.5f);
    player->Play();
    // The half second runs out between frame 29 and frame 31. The frame on the boundary is left
    // unchecked, as rounding could put it on either side.
    world.Frames(29);
    EXPECT_TRUE(player->isPlaying());
    world.Frames(2);
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(AudioPlayers, ALoopPlaysUntilPausedOrStopped) {
    AudioSource* player = NewPlayer("sound");
    player->clip = Silence("loop", 0.5f);
    player->loop = true;
    player->Play();
    // Several times the length of the clip, so it must have started over to be still sounding.
    world.Frames(120);
    EXPECT_TRUE(player->isPlaying());
    player->Pause();
    EXPECT_FALSE(player->isPlaying());
    // Started again so that `Stop` is tried on a sounding player, not on one already paused.
    player->Play();
    player->Stop();
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(AudioPlayers, ARemovedPlayerFallsSilentWithoutARecord) {
    AudioSource* player = NewPlayer("sound");
    player->clip = Silence("loop", 1);
    player->loop = true;
    player->Play();
    // Takes the play line away, so anything found at the end would come from the removal.
    TakeSoundLines();
    platform::Destroy(&player->gameObject());
    world.Frames(1);
    EXPECT_TRUE(TakeSoundLines().empty());
}

}  // namespace
