#pragma once
#include <memory>

#include "platform/core/engine.h"
#include "platform/io/resources.h"
#include "platform/io/settings_store.h"

namespace testing_support {

/// A bare engine over an in-memory settings store, on the shipped assets.
struct EngineFixture {
    EngineFixture() {
        platform::SettingsStore::SetCurrent(store.get());
        platform::Resources::SetRoots(POWERPATH_ASSET_DIR, std::nullopt);
    }
    ~EngineFixture() { platform::SettingsStore::SetCurrent(nullptr); }

    /// Runs frames of 1/60 s.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(1.0 / 60.0);
    }

    std::unique_ptr<platform::SettingsStore> store = platform::SettingsStore::OpenMemory();
    platform::Engine engine;
};

}  // namespace testing_support
