#pragma once

#include <SDL.h>

#include <glm/vec2.hpp>
#include <memory>
#include <string>

namespace frontend {

// Where frames go: a resizable window with a renderer, or an offscreen
// picture drawn by the software renderer (screenshots and tests, no display needed).
class Screen {
  public:
    // Throws std::runtime_error with SDL's reason when the window or its renderer cannot be made.
    static std::unique_ptr<Screen> window(const std::string& title, int width, int height);
    static std::unique_ptr<Screen> offscreen(int width, int height);
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    ~Screen();

    SDL_Renderer& renderer() const { return *renderer_; }
    SDL_Window* sdlWindow() const { return window_; }
    // The window's own size in window coordinates; the picture's size when offscreen.
    glm::vec2 windowSize() const;
    // Output pixels per window coordinate.
    glm::vec2 windowToOutput() const;
    // Whether presenting waits for the display, so the loop need not pace itself.
    bool vsyncPaces() const;
    void present();
    // Throws std::runtime_error when the picture cannot be read or written.
    void savePng(const std::string& path) const;
    // The drawn picture: offscreen only, null for a window.
    SDL_Surface* surface() const { return surface_; }

  private:
    Screen() = default;

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace frontend
