// A frame drawn for a window larger than the screen: the screen letterboxed between black bars,
// and its pictures and texts rasterised at the size they take there, not stretched from 540×960.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/ui_factory.h"
#include "support/engine_fixture.h"

namespace {

using namespace Zenthar;

/// 20×20 screen pixels of forty upright stripes, black and white in turn: at 540×960 each is
/// half a pixel wide and they blur to grey; at twice the size each is one whole pixel.
std::string Stripes() {
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" )"
                      R"(viewBox="0 0 40 40"><rect width="40" height="40" fill="#ffffff"/>)";
    for (int x = 0; x < 40; x += 2)
        svg += "<rect x=\"" + std::to_string(x) + R"(" width="1" height="40" fill="#000000"/>)";
    return svg + "</svg>";
}

struct Pixel {
    int r, g, b;
};

Pixel At(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch;
    uint32_t value = 0;
    std::copy_n(row + x * 4, 4, reinterpret_cast<uint8_t*>(&value));
    return {static_cast<int>((value >> 16) & 0xff), static_cast<int>((value >> 8) & 0xff),
            static_cast<int>(value & 0xff)};
}

bool IsDark(Pixel p) {
    return p.r < 40 && p.g < 40 && p.b < 40;
}
bool IsLight(Pixel p) {
    return p.r > 215 && p.g > 215 && p.b > 215;
}

/// The rows of the output a dark glyph covers in the column band [left, right).
int InkHeight(const SDL_Surface& surface, int left, int right, int top, int bottom) {
    int first = -1;
    int last = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (IsDark(At(surface, x, y))) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return first < 0 ? 0 : last - first + 1;
}

class WindowDrawing : public testing::Test {
protected:
    WindowDrawing() {
        CreateMainCamera()->GetComponent<platform::Camera>()->backgroundColor =
            platform::Color::FromBytes(200, 100, 50);
        platform::Canvas* canvas = ui::CreateCanvas("Canvas");
        // Canvas units are half a screen pixel: 40 units are the stripes' 20 pixels.
        platform::Image* stripes =
            ui::CreateImage("Stripes", canvas->transform(), "", {{0.5f, 0.5f}, {}, {40, 40}});
        stripes->sprite = platform::Sprite::FromBytes(Stripes(), "stripes");
        platform::Image* paper =
            ui::CreateImage("Paper", canvas->transform(), "", {{0.5f, 0.5f}, {0, 400}, {400, 200}});
        paper->SetColor(platform::Color::White());
        platform::Text* letter = ui::CreateText("Letter", paper->transform(), "H", 80, {});
        letter->rectTransform()->Stretch();
        letter->SetColor(platform::Color::Black());
        fixture_.Frames(1);
    }

    testing_support::EngineFixture fixture_;
};

struct Output {
    int width;
    int height;
};

TEST_F(WindowDrawing, PicturesAreRasterisedAtTheWindowsPixelSizeInsideTheBars) {
    // Twice the screen, then the same with bars at the sides and above and below.
    for (const Output output : {Output{1080, 1920}, Output{1620, 1920}, Output{1080, 2320}}) {
        SCOPED_TRACE(std::to_string(output.width) + "x" + std::to_string(output.height));
        platform::OffscreenTarget target(output.width, output.height);
        platform::RenderSystem renderer(target.renderer());
        renderer.Render();
        const SDL_Surface& pixels = *target.surface();
        const platform::GameArea area = renderer.OutputArea();
        ASSERT_EQ(area.scale, 2);
        // The stripes' 40 output pixels alternate black and white across their middle row.
        const int left = area.x + 540 - 20;
        const int middle = area.y + 960;
        for (int x = left; x < left + 40; ++x) {
            const Pixel p = At(pixels, x, middle);
            EXPECT_TRUE((x - left) % 2 == 0 ? IsDark(p) : IsLight(p))
                << "at x " << x << ": " << p.r << "," << p.g << "," << p.b;
        }
        // The camera's background fills the area; the bars beside it are black.
        const Pixel inside = At(pixels, area.x + 2, area.y + 2);
        EXPECT_EQ(inside.r, 200);
        EXPECT_EQ(inside.b, 50);
        if (area.x > 0) {
            EXPECT_TRUE(IsDark(At(pixels, area.x - 2, middle)));
        }
        if (area.y > 0) {
            EXPECT_TRUE(IsDark(At(pixels, area.x + 10, area.y - 2)));
            EXPECT_TRUE(IsDark(At(pixels, area.x + 10, area.y + area.height + 1)));
        }
    }
}

TEST_F(WindowDrawing, TextIsLaidOutAtTheWindowsPixelSize) {
    platform::OffscreenTarget small(540, 960);
    platform::OffscreenTarget large(1080, 1920);
    for (platform::OffscreenTarget* target : {&small, &large})
        platform::RenderSystem(target->renderer()).Render();
    // The letter's box: 200×100 screen pixels, centred 200 pixels above the middle.
    const int smallInk = InkHeight(*small.surface(), 170, 370, 230, 330);
    const int largeInk = InkHeight(*large.surface(), 340, 740, 460, 660);
    ASSERT_GT(smallInk, 20);
    EXPECT_NEAR(largeInk, 2 * smallInk, 2);
    // Drawn from a font of twice the size, its outline is not the small letter's pixels doubled.
    int redrawn = 0;
    for (int y = 460; y < 660; ++y)
        for (int x = 340; x < 740; ++x)
            redrawn +=
                std::abs(At(*large.surface(), x, y).g - At(*small.surface(), x / 2, y / 2).g) > 64;
    EXPECT_GT(redrawn, 100);
}

}  // namespace
