#include <SDL.h>
#include <SDL_image.h>

#include "fuzz_input.h"
#include "platform/io/svg_check.h"

namespace {

/// Rasterises `text` as an SVG at a small size.
void Rasterise(const std::string& text) {
    SDL_RWops* stream = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (!stream) return;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, 32, 32);
    SDL_RWclose(stream);
    if (surface) SDL_FreeSurface(surface);
}

}  // namespace

// A document the check passes is rasterised, so a hang or crash that the check lets through is
// found as one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::ParseText(data, size, [](const std::string& text, const std::string&) {
        if (!platform::SvgRefusal(text)) Rasterise(text);
    });
}
