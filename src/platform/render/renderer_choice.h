#pragma once
#include <optional>
#include <string_view>

namespace platform {

/// How a window's frames are drawn.
enum class RendererKind {
    Accelerated,  ///< SDL's GPU renderer (OpenGL, Direct3D, Metal)
    Software,     ///< SDL's own software renderer, drawing into the window's surface
};

/// The renderer POWERPATH_RENDERER forces: "software" or "accelerated"; nothing for an unset or
/// empty value, or for any other one (which the caller reports).
std::optional<RendererKind> ForcedRenderer(std::string_view value);

/// Whether an OpenGL renderer string (GL_RENDERER) names a rasteriser running on the CPU, such as
/// Mesa's llvmpipe. An empty name counts as one: a driver that cannot say what it is is not
/// trusted to be fast.
bool IsSoftwareGl(std::string_view glRenderer);

/// Whether the machine shows a GPU device at all (on Linux a DRI render node, an NVIDIA device
/// or WSL's GPU); elsewhere always true. Without one the only OpenGL is a software one, known
/// without loading it (which alone takes tens of milliseconds and megabytes).
bool GpuDevicePresent();

/// The renderer a window uses: the forced one, else software when the accelerated renderer's
/// OpenGL runs on the CPU (drawing through it there costs several times SDL's own software
/// renderer), else accelerated. `glRenderer` is the accelerated renderer's GL_RENDERER, or the
/// name of a renderer that is not OpenGL (a Direct3D or Metal renderer runs on a GPU).
RendererKind ChooseRenderer(std::optional<RendererKind> forced, std::string_view glRenderer);

}  // namespace platform
