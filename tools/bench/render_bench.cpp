// Frame times of scenes drawn by the software renderer at 540×960: a busy scene (a full-screen
// background, 15 pictures, 30 labels in three scripts and 10 buttons), the home scene, and a
// board with 10 animated figures. Each reports the median and the 99th percentile of its frames,
// and the peak resident memory of the process.
//
//   ./build/release/tools/bench/render_bench --benchmark_repetitions=1

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "platform/anim/animation_state.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/io/resources.h"
#include "platform/io/settings_store.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/scenes.h"
#include "scenes/ui_factory.h"

namespace {

using namespace Zenthar;

const char* const kLabels[] = {"Level 12", "المستوى 12", "第12关"};

void BuildScene() {
    CreateMainCamera();
    // Drawn as the home scene draws it: the full height of the view, cropped at the sides.
    auto* background = CreateSprite("Background", "art/backgrounds/home", {0, 0, 0});
    background->GetComponent<platform::SpriteRenderer>()->SetSize({6.5f, 10});
    for (int i = 0; i < 15; ++i) {
        const float x = -2.2f + (i % 5) * 1.1f;
        const float y = -3.5f + static_cast<float>(i / 5) * 2.5f;
        CreateSprite("Node", i % 3 ? "art/sprites/node" : "art/sprites/star", {x, y, 0});
    }
    for (int i = 0; i < 30; ++i) {
        auto* label = platform::GameObject::Create("Power");
        label->transform().SetPosition(
            {-2.2f + (i % 5) * 1.1f, -4 + static_cast<float>(i / 5) * 1.4f, 0});
        auto* text = label->AddComponent<platform::TextMesh>();
        text->SetText(kLabels[i % 3]);
        text->characterSize = 0.35f;
    }
    platform::Canvas* canvas = ui::CreateCanvas("Canvas");
    for (int i = 0; i < 10; ++i) {
        const ui::Place place{
            {0.5f, 0}, {(i % 2 ? 230.0f : -230.0f), 150.0f + (i / 2) * 160.0f}, {400, 140}};
        ui::CreateButton("Bench.OnClick#" + std::to_string(i + 1), canvas->transform(),
                         "art/ui/button", kLabels[i % 3], place, [] {});
    }
}

void BuildTenFigures() {
    CreateMainCamera();
    auto* background = CreateSprite("Background", "art/backgrounds/home", {0, 0, 0});
    background->GetComponent<platform::SpriteRenderer>()->SetSize({6.5f, 10});
    const char* const animations[] = {"idle", "attack", "run", "win", "shock"};
    for (int i = 0; i < 10; ++i) {
        auto* object = platform::GameObject::Create(i % 2 ? "Enemy" : "Hero");
        object->transform().SetPosition(
            {-1.6f + (i % 3) * 1.6f, -3.5f + static_cast<float>(i / 3) * 2.3f, 0});
        auto* figure = object->AddComponent<platform::SkeletonAnimation>();
        figure->SetFigure(i % 2 ? "figures/enemy" : "figures/hero");
        figure->animationState()->SetAnimation(0, i % 2 ? animations[i % 5] : "idle", true);
    }
}

double Percentile(std::vector<double> samples, double fraction) {
    std::sort(samples.begin(), samples.end());
    const auto index = static_cast<size_t>(fraction * static_cast<double>(samples.size() - 1));
    return samples[index];
}

/// Times the frames of the scene `build` makes (run inside Engine::Construct).
template <class Build>
void TimeFrames(benchmark::State& state, Build build) {
    platform::Resources::SetRoots(POWERPATH_ASSET_DIR, std::nullopt);
    auto store = platform::SettingsStore::OpenMemory();
    platform::SettingsStore::SetCurrent(store.get());
    platform::Engine engine;
    platform::OffscreenTarget target;
    platform::RenderSystem renderer(target.renderer());
    engine.Construct(build);
    // The first frames rasterise pictures and lay out texts: the steady state is what counts.
    for (int i = 0; i < 10; ++i) {
        engine.RunFrame(1.0 / 60);
        renderer.Render();
    }
    std::vector<double> frameMs;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine.RunFrame(1.0 / 60);
        renderer.Render();
        frameMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    state.counters["p50_ms"] = Percentile(frameMs, 0.5);
    state.counters["p99_ms"] = Percentile(frameMs, 0.99);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    platform::SettingsStore::SetCurrent(nullptr);
}

void BM_BusySceneFrame(benchmark::State& state) {
    TimeFrames(state, BuildScene);
}
BENCHMARK(BM_BusySceneFrame)->Iterations(2000)->Unit(benchmark::kMillisecond);

void BM_HomeSceneFrame(benchmark::State& state) {
    Zenthar::RegisterScenes();
    TimeFrames(state, [] { platform::SceneManager::LoadFirstScene(Zenthar::kHomeScene); });
}
BENCHMARK(BM_HomeSceneFrame)->Iterations(2000)->Unit(benchmark::kMillisecond);

void BM_TenFiguresFrame(benchmark::State& state) {
    TimeFrames(state, BuildTenFigures);
}
BENCHMARK(BM_TenFiguresFrame)->Iterations(2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
