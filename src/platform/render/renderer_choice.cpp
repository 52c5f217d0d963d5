#include "platform/render/renderer_choice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace platform {
namespace {

/// Names in GL_RENDERER strings of rasterisers that run on the CPU: Mesa's llvmpipe, softpipe
/// and swrast ("Software Rasterizer"), Google's SwiftShader, Windows' generic GL and WARP, and
/// Apple's software renderer.
constexpr std::array<std::string_view, 7> kSoftwareNames{"llvmpipe",
                                                         "softpipe",
                                                         "software rasterizer",
                                                         "swiftshader",
                                                         "gdi generic",
                                                         "basic render driver",
                                                         "apple software renderer"};

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

std::optional<RendererKind> ForcedRenderer(std::string_view value) {
    if (value == "software") return RendererKind::Software;
    if (value == "accelerated") return RendererKind::Accelerated;
    return std::nullopt;
}

bool IsSoftwareGl(std::string_view glRenderer) {
    const std::string name = Lower(glRenderer);
    if (name.find_first_not_of(' ') == std::string::npos) return true;
    return std::any_of(kSoftwareNames.begin(), kSoftwareNames.end(),
                       [&](std::string_view soft) { return name.find(soft) != std::string::npos; });
}

RendererKind ChooseRenderer(std::optional<RendererKind> forced, std::string_view glRenderer) {
    if (forced) return *forced;
    return IsSoftwareGl(glRenderer) ? RendererKind::Software : RendererKind::Accelerated;
}

}  // namespace platform
