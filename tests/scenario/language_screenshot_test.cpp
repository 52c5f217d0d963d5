// A headless screenshot of a sheet with a line in each of the fourteen languages, kept in the
// build's artifacts folder for people to look at.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/image.h"
#include "platform/rect_transform.h"
#include "platform/text.h"
#include "platform/text_layout.h"
#include "scenes/ui_factory.h"
#include "support/game_fixture.h"

namespace {

using namespace Zenthar;

const char* const kLines[] = {
    "English: Level 12 — Start",       "Tiếng Việt: Cấp độ 12 — Bắt đầu",
    "Português: Nível 12 — Começar",   "Español: Nivel 12 — Empezar",
    "Français: Niveau 12 — Commencer", "Deutsch: Stufe 12 — Starten",
    "Italiano: Livello 12 — Inizia",   "한국어: 레벨 12 — 시작",
    "Русский: Уровень 12 — Начать",    "العربية: المستوى 12 — ابدأ",
    "Indonesia: Level 12 — Mulai",     "中文：第12关 — 开始",
    "Türkçe: Seviye 12 — Başla",       "日本語：レベル12 — スタート",
};
constexpr int kRowHeight = 120;  // canvas units; 60 screen pixels

bool RowHasInk(SDL_Surface* image, int top) {
    const auto* pixels = static_cast<const uint32_t*>(image->pixels);
    const uint32_t background = pixels[0];
    for (int y = top; y < top + kRowHeight / 2; ++y)
        for (int x = 0; x < image->w; ++x)
            if (pixels[y * (image->pitch / 4) + x] != background) return true;
    return false;
}

TEST(LanguageSheet, EveryScriptIsDrawnInItsRow) {
    testing_support::GameFixture game;
    platform::Canvas* canvas = ui::CreateCanvas("Sheet");
    ui::CreateImage("Paper", canvas->transform(), "", {})->rectTransform()->Stretch();
    for (int row = 0; row < 14; ++row) {
        for (const char32_t missing : platform::MissingGlyphs(kLines[row]))
            ADD_FAILURE() << "no glyph for U+" << std::hex << static_cast<uint32_t>(missing);
        const ui::Place place{
            {0.5f, 1}, {0, -20.0f - kRowHeight * row}, {1040, kRowHeight}, {0.5f, 1}};
        platform::Text* text = ui::CreateText("Line", canvas->transform(), kLines[row], 52, place);
        text->SetColor(platform::Color::FromBytes(39, 48, 79));
    }
    std::filesystem::create_directories(POWERPATH_ARTIFACT_DIR);
    const auto file = std::filesystem::path(POWERPATH_ARTIFACT_DIR) / "languages.png";
    game.Script(R"([{"cmd":"screenshot","file":")" + file.string() + "\"}]");

    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    for (int row = 0; row < 14; ++row)
        EXPECT_TRUE(RowHasInk(image, 10 + row * kRowHeight / 2)) << kLines[row];
    SDL_FreeSurface(image);
}

}  // namespace
