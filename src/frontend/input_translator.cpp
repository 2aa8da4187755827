/*
 * Feeds one SDL event per call into the engine's single pointer, its scroll or its keys. Mouse and
 * touch share that pointer through finger_ and mouseHeld_: whichever presses first owns it, and
 * the other's presses are dropped until it lets go, so the two are never set together. Positions
 * go from window coordinates to output pixels to canvas units.
 */
#include "frontend/input_translator.h"

namespace frontend {

namespace {

std::optional<engine::Key> keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return engine::Key::Escape;
        case SDLK_SPACE:
            return engine::Key::Space;
        default:
            return std::nullopt;
    }
}

}  // namespace

void InputTranslator::handle(const SDL_Event& event, engine::Input& input, const CanvasView& view,
                             glm::vec2 windowToOutput, glm::vec2 windowSize) {
    // With windowToOutput (2, 2), a mouse at (400, 300) is output pixel (800, 600), which the view
    // then maps to the canvas.
    auto canvasAt = [&](float x, float y) { return view.toCanvas(glm::vec2(x, y) * windowToOutput); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                !finger_) {
                mouseHeld_ = true;
                input.pressPointer(
                    canvasAt(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            // No button need be held, so hovering moves the pointer too, unless a finger owns it.
            if (event.motion.which != SDL_TOUCH_MOUSEID && !finger_) {
                input.movePointer(
                    canvasAt(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            // A release counts only if its press was passed on, so the engine gets them in pairs.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                mouseHeld_) {
                mouseHeld_ = false;
                input.releasePointer(
                    canvasAt(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            }
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                // One notch up, preciseY 1, scrolls by -60; a flipped wheel reports -1 for it and
                // still gives -60.
                const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                // Turning the wheel up shows what lies above: the content moves down.
                input.scroll(glm::vec2(event.wheel.preciseX, -event.wheel.preciseY) * flip * kWheelStep);
            }
            break;
        case SDL_FINGERDOWN:
            if (!finger_ && !mouseHeld_) {
                finger_ = event.tfinger.fingerId;
                // SDL gives touches as fractions of the window: 0.5 across 800 is 400.
                input.pressPointer(canvasAt(event.tfinger.x * windowSize.x, event.tfinger.y * windowSize.y));
            }
            break;
        case SDL_FINGERMOTION:
            // An empty finger_ equals no id, so fingers that are not followed fall out here.
            if (finger_ == event.tfinger.fingerId) {
                input.movePointer(canvasAt(event.tfinger.x * windowSize.x, event.tfinger.y * windowSize.y));
            }
            break;
        case SDL_FINGERUP:
            if (finger_ == event.tfinger.fingerId) {
                finger_.reset();
                input.releasePointer(
                    canvasAt(event.tfinger.x * windowSize.x, event.tfinger.y * windowSize.y));
            }
            break;
        case SDL_KEYDOWN:
            // Held keys repeat their down event; only the first counts as a press.
            if (auto key = keyOf(event.key.keysym.sym); key && event.key.repeat == 0) {
                input.pressKey(*key);
            }
            break;
        case SDL_KEYUP:
            if (auto key = keyOf(event.key.keysym.sym)) {
                input.releaseKey(*key);
            }
            break;
        default:
            break;
    }
}

}  // namespace frontend
