#pragma once

#include <cstdint>

namespace frontend {

// SDL and its font and picture libraries for as long as this lives. Only a
// window or a screenshot makes one; a headless run never starts SDL.
class SdlContext {
  public:
    // `subsystems`: SDL_INIT_* flags. Throws std::runtime_error with SDL's reason on failure.
    explicit SdlContext(std::uint32_t subsystems);
    SdlContext(const SdlContext&) = delete;
    SdlContext& operator=(const SdlContext&) = delete;
    ~SdlContext();

    // The video driver SDL chose; "offscreen" or "dummy" when it found no display.
    static const char* videoDriver();
    static bool hasDisplay();
};

}  // namespace frontend
