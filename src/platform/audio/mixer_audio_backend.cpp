/*
 * Plays clips on SDL_mixer channels. Open starts the audio subsystem and the device, and only then
 * builds the object, whose destructor undoes both. Clips pass through EncodeWav into mixer chunks,
 * which are cached by clip address and shared by players and one-shots. A player's id is its
 * channel number, so calls on it go straight to the mixer once IsOpen has checked it.
 */
#include "platform/audio/mixer_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_wav.h"
#include "platform/base/log.h"

namespace platform {
namespace {

constexpr int kPlayerChannels = 4;
constexpr int kOneShotChannels = 28;
constexpr int kOneShotGroup = 1;
/// Every channel plays at this share of its volume, so that the music and a few loud one-shots
/// at once still fit under full scale.
constexpr float kHeadroom = 0.6f;

// Out-of-range volumes are clamped first. With the mixer's maximum of 128, full volume gives 0.6 *
// 128 = 76.8, rounded to 77, and half volume gives 38.
int MixerVolume(float volume) {
    return static_cast<int>(
        std::lround(std::clamp(volume, 0.0f, 1.0f) * kHeadroom * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& failure) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        failure = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        failure = Mix_GetError();
        // No object exists yet whose destructor would release the subsystem, so it is released
        // here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::MixerAudioBackend() : playerChannelTaken_(kPlayerChannels, false) {
    // Channels 0–3 are for players and 4–31 form the one-shot group; the group's upper bound is
    // inclusive, hence the - 1.
    Mix_AllocateChannels(kPlayerChannels + kOneShotChannels);
    Mix_ReserveChannels(kPlayerChannels);
    Mix_GroupChannels(kPlayerChannels, kPlayerChannels + kOneShotChannels - 1, kOneShotGroup);
}

MixerAudioBackend::~MixerAudioBackend() {
    // Channels stop before their chunks are freed, and chunks are freed while the mixer is still
    // open.
    Mix_HaltChannel(-1);
    for (auto& [key, cached] : chunks_) Mix_FreeChunk(cached.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioBackend::PlayerId MixerAudioBackend::OpenPlayer(const std::string& name) {
    const auto free = std::find(playerChannelTaken_.begin(), playerChannelTaken_.end(), false);
    if (free == playerChannelTaken_.end()) {
        Log::Warning("Audio: no channel left for the player {}", name);
        return -1;
    }
    *free = true;
    return static_cast<PlayerId>(free - playerChannelTaken_.begin());
}

void MixerAudioBackend::ClosePlayer(PlayerId player) {
    if (!IsOpen(player)) return;
    Mix_HaltChannel(player);
    playerChannelTaken_[player] = false;
}

void MixerAudioBackend::Preload(const AudioClipPtr& clip) {
    // Only the samples are made ahead; the conversion to a chunk still happens in ChunkOf at the
    // first play.
    if (clip) clip->RenderInBackground();
}

void MixerAudioBackend::PlayOneShot(const AudioClipPtr& clip, float volume) {
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return;
    int channel = Mix_GroupAvailable(kOneShotGroup);
    // With all 28 channels busy, the one-shot that started longest ago is cut off to make room.
    if (channel < 0) channel = Mix_GroupOldest(kOneShotGroup);
    if (channel < 0) return;
    // A channel keeps the volume of its previous sound, so it is set again before each start.
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, chunk, 0);
}

void MixerAudioBackend::Play(PlayerId player, const PlayerSettings& settings) {
    if (!IsOpen(player)) return;
    Mix_Chunk* chunk = ChunkOf(settings.clip);
    if (!chunk) return;
    Mix_Volume(player, MixerVolume(settings.volume));
    // The last argument counts repeats after the first pass: 0 plays once, -1 repeats without end.
    Mix_PlayChannel(player, chunk, settings.loop ? -1 : 0);
}

void MixerAudioBackend::Pause(PlayerId player, const PlayerSettings& /*settings*/) {
    if (IsOpen(player)) Mix_Pause(player);
}

void MixerAudioBackend::Stop(PlayerId player, const PlayerSettings& /*settings*/) {
    if (IsOpen(player)) Mix_HaltChannel(player);
}

bool MixerAudioBackend::IsPlaying(PlayerId player) const {
    // Mix_Playing also counts a paused channel, so the pause is checked separately.
    return IsOpen(player) && Mix_Playing(player) && !Mix_Paused(player);
}

Mix_Chunk* MixerAudioBackend::ChunkOf(const AudioClipPtr& clip) {
    if (!clip) return nullptr;
    if (const auto found = chunks_.find(clip.get()); found != chunks_.end())
        return found->second.chunk;
    const std::vector<uint8_t> wav = EncodeWav(*clip);
    Mix_Chunk* chunk =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) {
        Log::Warning("Audio: cannot load {}: {}", clip->name(), Mix_GetError());
        return nullptr;
    }
    // Only successes are cached: a clip that fails to load is tried, and warned about, again on
    // its next play.
    chunks_[clip.get()] = {clip, chunk};
    return chunk;
}

// Also rejects the -1 that OpenPlayer returns when channels run out, so requests for such a player
// do nothing.
bool MixerAudioBackend::IsOpen(PlayerId player) const {
    return player >= 0 && player < kPlayerChannels && playerChannelTaken_[player];
}

}  // namespace platform
