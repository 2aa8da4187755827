/*
 * Checks by a table of OpenGL renderer names which of them mean drawing on the processor.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "frontend/renderer_choice.h"

namespace {

TEST(RendererChoice, OpenGlOnTheProcessorIsToldFromAGraphicsCard) {
    struct Case {
        std::string_view glRenderer;
        bool onTheProcessor;
    };
    // Upper and lower case count alike. The word LLVM alone proves nothing, since a graphics
    // card's driver may name it too, and an empty name is not taken for software.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"Mesa softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa DRI swrast", true},
        {"Google SwiftShader", true},
        {"LLVMPIPE (LLVM 14)", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", false},
        {"", false},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(frontend::isSoftwareRasteriser(each.glRenderer), each.onTheProcessor) << each.glRenderer;
    }
}

}  // namespace
