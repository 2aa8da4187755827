/*
 * Creates the place frames are drawn to and hands them on, either to the display or to a PNG. A
 * screen holds either a window or an in-memory surface, and the renderer made last draws into
 * whichever it is. The size query and the vsync test tell the two cases apart by whether the
 * window pointer is null. Saving reads the renderer's current pixels, so it belongs after drawing
 * and before presenting, which leaves the back buffer undefined.
 */
#include "frontend/screen.h"

#include <SDL_image.h>

#include <stdexcept>

#include "engine/log.h"
#include "frontend/renderer_choice.h"

namespace frontend {

std::unique_ptr<Screen> Screen::window(const std::string& title, int width, int height) {
    // Each SDL handle is stored in the object as soon as it exists, so a throw further down lets
    // the destructor release what was already made.
    std::unique_ptr<Screen> screen(new Screen());
    screen->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                       height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (screen->window_ == nullptr) {
        throw std::runtime_error(std::string("the window could not be opened: ") + SDL_GetError());
    }
    ChosenRenderer chosen = createCheapestRenderer(*screen->window_);
    if (chosen.renderer == nullptr) {
        throw std::runtime_error(std::string("the window has no renderer: ") + SDL_GetError());
    }
    screen->renderer_ = chosen.renderer;
    engine::log().info("Drawing with {}", chosen.description);
    return screen;
}

std::unique_ptr<Screen> Screen::offscreen(int width, int height) {
    std::unique_ptr<Screen> screen(new Screen());
    screen->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (screen->surface_ == nullptr) {
        throw std::runtime_error(std::string("the offscreen picture could not be made: ") + SDL_GetError());
    }
    // The renderer draws straight into the surface's pixels, so the surface has to outlive it.
    screen->renderer_ = SDL_CreateSoftwareRenderer(screen->surface_);
    if (screen->renderer_ == nullptr) {
        throw std::runtime_error(std::string("the software renderer could not be made: ") + SDL_GetError());
    }
    return screen;
}

Screen::~Screen() {
    // The renderer goes first because it draws into the surface or window freed after it. The null
    // checks also cover a screen whose making failed halfway.
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    if (surface_ != nullptr) {
        SDL_FreeSurface(surface_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
}

glm::vec2 Screen::windowSize() const {
    int width = 0;
    int height = 0;
    if (window_ != nullptr) {
        SDL_GetWindowSize(window_, &width, &height);
    } else {
        width = surface_->w;
        height = surface_->h;
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

// On a high-density display an 800-wide window may have a 1600-pixel output, which gives 2.
glm::vec2 Screen::windowToOutput() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const glm::vec2 size = windowSize();
    // A size of zero would divide by zero, so the scale falls back to 1.
    if (size.x <= 0.0f || size.y <= 0.0f) {
        return glm::vec2(1.0f);
    }
    return {static_cast<float>(width) / size.x, static_cast<float>(height) / size.y};
}

bool Screen::vsyncPaces() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    // A software renderer counts as unpaced even when it carries the vsync flag, and so does an
    // offscreen screen. If the query fails, the zeroed flags also give false.
    return window_ != nullptr && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 &&
           (info.flags & SDL_RENDERER_SOFTWARE) == 0;
}

void Screen::present() { SDL_RenderPresent(renderer_); }

void Screen::savePng(const std::string& path) const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (copy == nullptr) {
        throw std::runtime_error(std::string("no room for the screenshot: ") + SDL_GetError());
    }
    const bool read =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, copy->pixels, copy->pitch) == 0;
    // Nothing is written when the read failed, and the copy is freed before the throw so that
    // neither outcome leaks it.
    const bool written = read && IMG_SavePNG(copy, path.c_str()) == 0;
    SDL_FreeSurface(copy);
    if (!written) {
        throw std::runtime_error("the screenshot could not be written to " + path + ": " + SDL_GetError());
    }
}

}  // namespace frontend
