/*
 * Feeds hand-made SDL events through a translator and reads back what the game's input recorded,
 * then checks how the canvas view turns canvas units into output pixels. The fixture ties view,
 * translator and input together, and they keep their state from one event to the next, so the
 * order in which a test feeds events matters. The canvas is 720 x 1280 units with y up, while SDL
 * counts y down from the top, and the expected numbers rest on that flip.
 */
#include <gtest/gtest.h>

#include "engine/input.h"
#include "frontend/canvas_view.h"
#include "frontend/input_translator.h"

namespace {

using Action = engine::Input::PointerAction;

struct TranslatorTest : ::testing::Test {
    // 540 x 960 shows the canvas at 0.75 pixels a unit with no bars, so pixel (270, 480) is canvas
    // (360, 640).
    TranslatorTest() { view.setOutputSize(540, 960); }

    void feed(const SDL_Event& event) {
        translator.handle(event, input, view, glm::vec2(1.0f), {540.0f, 960.0f});
    }
    // SDL gives finger positions as fractions of the window, from 0 to 1 with y down, so 0.25 of
    // 960 is pixel row 240.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }
    // The id in which tells a real mouse from the one SDL makes up for touches, SDL_TOUCH_MOUSEID.
    static SDL_Event mouseButton(Uint32 type, Uint32 which, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.which = which;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        return event;
    }
    std::vector<Action> actions() const {
        std::vector<Action> seen;
        for (const auto& step : input.pointerStepsThisFrame()) {
            seen.push_back(step.action);
        }
        return seen;
    }

    frontend::CanvasView view;
    frontend::InputTranslator translator;
    engine::Input input;
};

TEST_F(TranslatorTest, ATouchIsOnePressAndReleaseOfTheFirstFingerOnly) {
    feed(finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    // What SDL makes up from the touch, and a second finger, are left out.
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 270, 480));
    // Finger 8 goes down, moves and lifts while finger 7 is still held, so a translator that
    // forgot which finger came first would record extra steps here.
    feed(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));
    feed(finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f));
    feed(finger(SDL_FINGERUP, 8, 0.2f, 0.2f));
    feed(finger(SDL_FINGERUP, 7, 0.5f, 0.25f));
    feed(mouseButton(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, 270, 240));
    EXPECT_EQ(actions(), (std::vector<Action>{Action::Press, Action::Release}));
    EXPECT_EQ(input.pointerStepsThisFrame().front().position, glm::vec2(360.0f, 640.0f))
        << "the canvas's centre";
    // The release at row 240 is 240 / 0.75 = 320 units below the top, and 1280 - 320 = 960.
    EXPECT_EQ(input.pointerPosition(), glm::vec2(360.0f, 960.0f)) << "a quarter down the window, y up";
}

TEST_F(TranslatorTest, TheWheelScrollsAndEscapeAndSpaceAreTheGamesKeys) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.0f;
    feed(wheel);
    EXPECT_EQ(input.scrollThisFrame(), glm::vec2(0.0f, -frontend::InputTranslator::kWheelStep))
        << "turning the wheel up brings what lies above into view";
    for (auto [code, key] :
         {std::pair{SDLK_ESCAPE, engine::Key::Escape}, std::pair{SDLK_AC_BACK, engine::Key::Escape},
          std::pair{SDLK_SPACE, engine::Key::Space}}) {
        // Ends the previous step's frame, so a key press found below comes from this row's event.
        // Two rows give the same Escape key, and a leftover press would hide a missing one.
        input.endFrame();
        SDL_Event press{};
        press.type = SDL_KEYDOWN;
        press.key.keysym.sym = code;
        feed(press);
        EXPECT_TRUE(input.keyPressedThisFrame(key)) << SDL_GetKeyName(code);
        // Held down, the key repeats on its own: the game hears one press, not a stream of them.
        input.endFrame();
        press.key.repeat = 1;
        feed(press);
        EXPECT_FALSE(input.keyPressedThisFrame(key)) << SDL_GetKeyName(code) << " held";
        // Lets the key go before the next row, which may press the same game key again.
        press.type = SDL_KEYUP;
        press.key.repeat = 0;
        feed(press);
    }
}

// A clip with fractional edges takes every pixel it touches, so nothing at its edges is cut off.
TEST(CanvasView, AClipRectangleWithFractionalEdgesCoversThemWhole) {
    struct Case {
        const char* name;
        int outputWidth;
        int outputHeight;
        // The two pairs are opposite corners, lowest and highest, not a corner and a size: (2, 2)
        // to (6, 6) is 4 units wide, 2 pixels at half size.
        engine::ui::Rect canvas;
        SDL_Rect pixels;
    };
    // At half size the canvas's y = 1280 is the output's top row.
    const std::vector<Case> cases = {
        {"whole pixels", 360, 640, {{2.0f, 2.0f}, {6.0f, 6.0f}}, {1, 637, 2, 2}},
        {"half pixels on every side", 360, 640, {{1.0f, 3.0f}, {5.0f, 7.0f}}, {0, 636, 3, 3}},
        {"a sliver inside one pixel", 360, 640, {{2.2f, 2.2f}, {2.6f, 2.6f}}, {1, 638, 1, 1}},
        {"beside a bar", 1000, 640, {{0.6f, 0.0f}, {10.0f, 1280.0f}}, {320, 0, 5, 640}},
    };
    for (const Case& c : cases) {
        frontend::CanvasView view;
        view.setOutputSize(c.outputWidth, c.outputHeight);
        const SDL_Rect got = view.toPixelRect(c.canvas);
        EXPECT_TRUE(SDL_RectEquals(&got, &c.pixels))
            << c.name << ": " << got.x << "," << got.y << " " << got.w << "x" << got.h;
    }
}

TEST(CanvasView, TheCanvasFitsWholeAndCentredWithBarsOnTheSpareSides) {
    frontend::CanvasView wide;
    wide.setOutputSize(1000, 640);  // half the canvas's height: 360 wide, bars of 320 each side
    EXPECT_FLOAT_EQ(wide.scale(), 0.5f);
    // The canvas's top left corner has y = 1280 and lands on row 0, just right of the left bar.
    EXPECT_EQ(wide.toPixels({0.0f, 1280.0f}), glm::vec2(320.0f, 0.0f));
    EXPECT_EQ(wide.toPixels({720.0f, 0.0f}), glm::vec2(680.0f, 640.0f));
    EXPECT_EQ(wide.toCanvas({500.0f, 320.0f}), glm::vec2(360.0f, 640.0f));
    const SDL_Rect shown = wide.canvasRect();
    EXPECT_EQ(shown.x, 320);
    EXPECT_EQ(shown.w, 360);
    EXPECT_EQ(shown.h, 640);
}

}  // namespace
