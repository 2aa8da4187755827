/*
 * Picks the SDL renderer for a window and words the reason for the choice. A driver named in SDL's
 * hint is obeyed; otherwise an accelerated renderer is made first, since its OpenGL name can be
 * read only once its context exists. If that name belongs to a rasteriser running on the
 * processor, the renderer is given up for SDL's own software one.
 */
#include "frontend/renderer_choice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

namespace frontend {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;

std::string lowered(std::string_view text) {
    std::string out(text);
    // Through unsigned char, as tolower is undefined for negative values.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The renderer string of the OpenGL context SDL's renderer made current, or empty for another backend.
std::string glRendererOf(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    // The search for part of the name also takes in SDL's "opengles" and "opengles2" backends.
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || info.name == nullptr ||
        std::string_view(info.name).find("opengl") == std::string_view::npos) {
        return {};
    }
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
    // Copied into a string because the text belongs to the context, and the caller still uses it
    // after destroying the renderer.
    return name != nullptr ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

std::string nameOf(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(&renderer, &info) == 0 && info.name != nullptr ? info.name : "unknown";
}

ChosenRenderer softwareInto(SDL_Window& window, const std::string& why) {
    // Set before the window's framebuffer is made: SDL then hands the software renderer the window
    // system's own pixels instead of a texture that another renderer stretches onto the window.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE);
    // The text is filled in even when creation failed, so only the pointer tells success.
    return {renderer, "SDL's software renderer into the window's framebuffer (" + why + ")"};
}

}  // namespace

// Looks for known names anywhere in the string, in any case: "SwiftShader Device" matches
// "swiftshader". An empty string matches none, so a backend other than OpenGL keeps its
// accelerated renderer.
bool isSoftwareRasteriser(std::string_view glRenderer) {
    static constexpr std::array<std::string_view, 5> kProcessorOnes = {"llvmpipe", "softpipe", "swrast",
                                                                       "software rasterizer", "swiftshader"};
    const std::string name = lowered(glRenderer);
    return std::any_of(kProcessorOnes.begin(), kProcessorOnes.end(),
                       [&name](std::string_view one) { return name.find(one) != std::string::npos; });
}

ChosenRenderer createCheapestRenderer(SDL_Window& window) {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // An empty hint counts as none.
    if (asked != nullptr && asked[0] != '\0') {
        SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC);
        if (renderer == nullptr) {
            // Tried again without flags, for a driver that cannot give vsync.
            renderer = SDL_CreateRenderer(&window, -1, 0);
        }
        return {renderer, renderer != nullptr ? nameOf(*renderer) + ", as SDL_RENDER_DRIVER asks" : ""};
    }
    SDL_Renderer* accelerated =
        SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (accelerated == nullptr) {
        return softwareInto(window, "no accelerated renderer");
    }
    const std::string gl = glRendererOf(*accelerated);
    if (!isSoftwareRasteriser(gl)) {
        const std::string name = nameOf(*accelerated);
        return {accelerated, name + (gl.empty() ? "" : " on " + gl) + ", vsynced"};
    }
    // It has to go first: SDL allows a window one renderer at a time, and creating the second
    // would fail.
    SDL_DestroyRenderer(accelerated);
    return softwareInto(window, "OpenGL is " + gl + ", which draws on the processor");
}

}  // namespace frontend
