/*
 * Checks how the platform picks its accelerated or its software renderer from two pieces of text.
 * The value of POWERPATH_RENDERER goes through `ForcedRenderer`, which gives a renderer or
 * nothing, and `ChooseRenderer` weighs that result against the name OpenGL reports. A forced
 * renderer wins; without one, a name that stands for drawing on the CPU leads to the software
 * renderer. Both functions get plain strings here, so the tests depend on neither the environment
 * nor a graphics device.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/render/renderer_choice.h"

namespace {

using platform::RendererKind;

struct ChoiceCase {
    std::string forcedValue;  ///< POWERPATH_RENDERER
    std::string glRenderer;   ///< what the accelerated renderer's OpenGL says it is
    RendererKind expected;
};

TEST(RendererChoiceTest, AnOpenGlOnTheCpuGivesWayToTheSoftwareRendererUnlessOneIsForced) {
    // An empty name counts as drawing on the CPU. Two of the accelerated names contain the word
    // LLVM, as the llvmpipe one does, so that word alone must not decide. In the row forced to
    // "unknown" the value forces nothing, and the name decides as in the first row.
    const ChoiceCase cases[] = {
        {"", "llvmpipe (LLVM 15.0.6, 256 bits)", RendererKind::Software},
        {"", "softpipe", RendererKind::Software},
        {"", "Mesa X11 Software Rasterizer", RendererKind::Software},
        {"", "Google SwiftShader", RendererKind::Software},
        {"", "GDI Generic", RendererKind::Software},
        {"", "D3D12 (Microsoft Basic Render Driver)", RendererKind::Software},
        {"", "Apple Software Renderer", RendererKind::Software},
        {"", "", RendererKind::Software},
        {"", "SVGA3D; build: RELEASE; LLVM;", RendererKind::Accelerated},
        {"", "virgl (Intel(R) UHD Graphics 620)", RendererKind::Accelerated},
        {"", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", RendererKind::Accelerated},
        {"", "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)",
         RendererKind::Accelerated},
        {"", "NVIDIA GeForce RTX 3060/PCIe/SSE2", RendererKind::Accelerated},
        {"", "Apple M1", RendererKind::Accelerated},
        {"", "direct3d11", RendererKind::Accelerated},
        {"unknown", "llvmpipe (LLVM 15.0.6, 256 bits)", RendererKind::Software},
        {"accelerated", "llvmpipe (LLVM 15.0.6, 256 bits)", RendererKind::Accelerated},
        {"software", "NVIDIA GeForce RTX 3060/PCIe/SSE2", RendererKind::Software},
    };
    for (const ChoiceCase& each : cases)
        EXPECT_EQ(
            platform::ChooseRenderer(platform::ForcedRenderer(each.forcedValue), each.glRenderer),
            each.expected)
            << "POWERPATH_RENDERER=" << each.forcedValue << ", GL_RENDERER " << each.glRenderer;
}

TEST(RendererChoiceTest, OnlyTheTwoNamedValuesForceARenderer) {
    EXPECT_EQ(platform::ForcedRenderer("software"), RendererKind::Software);
    EXPECT_EQ(platform::ForcedRenderer("accelerated"), RendererKind::Accelerated);
    EXPECT_EQ(platform::ForcedRenderer(""), std::nullopt);
    EXPECT_EQ(platform::ForcedRenderer("opengl"), std::nullopt);
    // The match is exact, capitals included.
    EXPECT_EQ(platform::ForcedRenderer("Software"), std::nullopt);
}

}  // namespace
