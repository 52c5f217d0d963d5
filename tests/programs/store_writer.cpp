// Writes and flushes the settings store in a loop until killed, reporting each finished flush
// on stdout. The crash test kills it at random moments and checks what the store kept.
#include <cstdio>
#include <string>

#include "platform/base/exit_error.h"
#include "platform/base/log.h"
#include "platform/io/settings_store.h"

namespace {

/// Writes round `round` into every key the crash test checks.
void WriteRound(platform::SettingsStore& store, int32_t round) {
    store.SetInt("a", round);
    store.SetFloat("b", static_cast<float>(round) + 0.5f);
    store.SetString("c", std::to_string(round));
    for (int k = 0; k < 20; ++k) store.SetInt("k" + std::to_string(k), round);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: store_writer <file>\n");
        return 2;
    }
    platform::Log::ToStderr();  // stdout carries only the flush reports
    try {
        auto store = platform::SettingsStore::OpenFile(argv[1]);
        for (int32_t round = 1;; ++round) {
            WriteRound(*store, round);
            store->Flush();
            std::printf("%d\n", round);
            std::fflush(stdout);
        }
    } catch (const platform::ExitError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return static_cast<int>(error.status());
    }
}
