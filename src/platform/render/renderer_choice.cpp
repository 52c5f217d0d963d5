/*
 * Decides whether a window is drawn by the GPU or by SDL's software renderer. A forced kind wins;
 * otherwise the GL renderer string is lower-cased and searched for the names of known CPU
 * rasterisers. The Linux device probe stands apart, answering from /dev alone without loading
 * OpenGL.
 */
#include "platform/render/renderer_choice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>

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
    // The lambda takes unsigned char because passing tolower a negative char is undefined.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

// Matches exactly, case included: "Software" forces nothing.
std::optional<RendererKind> ForcedRenderer(std::string_view value) {
    if (value == "software") return RendererKind::Software;
    if (value == "accelerated") return RendererKind::Accelerated;
    return std::nullopt;
}

bool IsSoftwareGl(std::string_view glRenderer) {
    // The known names are lower case, so "LLVMpipe" matches only after this.
    const std::string name = Lower(glRenderer);
    if (name.find_first_not_of(' ') == std::string::npos) return true;
    return std::any_of(kSoftwareNames.begin(), kSoftwareNames.end(),
                       [&](std::string_view soft) { return name.find(soft) != std::string::npos; });
}

bool GpuDevicePresent() {
#ifdef __linux__
    // Takes errors that would otherwise throw: a missing /dev/dri gives an empty loop.
    std::error_code error;
    if (std::filesystem::exists("/dev/nvidia0", error) ||
        std::filesystem::exists("/dev/dxg", error))
        return true;
    // An entry named renderD128 counts, card0 does not.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return false;
#else
    return true;
#endif
}

RendererKind ChooseRenderer(std::optional<RendererKind> forced, std::string_view glRenderer) {
    if (forced) return *forced;
    // A name matching nothing in the list, such as "direct3d", gives Accelerated; an empty one
    // gives Software.
    return IsSoftwareGl(glRenderer) ? RendererKind::Software : RendererKind::Accelerated;
}

}  // namespace platform
