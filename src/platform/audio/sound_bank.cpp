/*
 * Turns JSON score resources into audio clips. Both loaders read and check the whole score at
 * once, so a bad value fails at load time, while each clip keeps its score and a function that
 * renders it later.
 */
#include "platform/audio/sound_bank.h"

#include <filesystem>
#include <memory>

#include "platform/audio/synth_reader.h"
#include "platform/audio/synth_render.h"
#include "platform/io/json_fields.h"
#include "platform/io/resources.h"

namespace platform::SoundBank {
namespace {

constexpr const char* kExtension = ".json";

AudioClipPtr MakeClip(std::string name, synth::Score score) {
    const size_t count = synth::SampleCount(score);
    // The clip learns its sample count without rendering. The lambda owns the score, because this
    // function's own copy is gone by the time it runs.
    return std::make_shared<const AudioClip>(
        std::move(name), count, [score = std::move(score)] { return synth::Render(score); });
}

/// Reads the resource and hands its document to `read`, which keeps nothing of it.
template <class Read>
auto WithDocument(const std::string& path, Read read) {
    const std::string fileName = Resources::DisplayName(path, kExtension);
    const nlohmann::ordered_json document =
        ParseJson(Resources::ReadText(path, kExtension), fileName);
    return read(JsonValue(document, fileName, ""));
}

std::string FileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

}  // namespace

AudioClipPtr LoadClip(const std::string& path) {
    return WithDocument(path, [&](const JsonValue& value) {
        return MakeClip(FileName(path), synth::ReadScore(value));
    });
}

std::vector<AudioClipPtr> LoadClipList(const std::string& path) {
    return WithDocument(path, [&](const JsonValue& value) {
        std::vector<AudioClipPtr> clips;
        // The number in a name is the list's size before the push, so the first clip gets #0. An
        // empty array is refused below.
        for (const JsonValue& score : value.Array())
            clips.push_back(MakeClip(FileName(path) + "#" + std::to_string(clips.size()),
                                     synth::ReadScore(score)));
        if (clips.empty()) value.Fail("expected at least one score");
        return clips;
    });
}

}  // namespace platform::SoundBank
