#include <gtest/gtest.h>

#include <string>

#include "SoftwareTarget.h"
#include "engine/ui/text.h"
#include "frontend/font_book.h"
#include "frontend/sdl_context.h"
#include "frontend/text_textures.h"

namespace {

using engine::ui::TextAlignment;

constexpr std::size_t kBound = 64u << 10;

// Floating damage numbers: a new string nearly every hit, each shown for a moment.
TEST(TextTextures, ManyDistinctTextsStayWithinTheBoundAndTheLatestStay) {
    frontend::SdlContext sdl(0);
    SoftwareTarget target(64, 64);
    ASSERT_NE(target.renderer, nullptr) << SDL_GetError();
    frontend::FontBook fonts;
    frontend::TextTextures texts(*target.renderer, fonts, kBound);
    auto number = [&](int hit) {
        return texts.textureFor("en", std::to_string(hit * 7919), 40, 300, 60, TextAlignment::MiddleCenter,
                                0.75f);
    };
    ASSERT_NE(number(1), nullptr) << "fonts-noto-cjk is installed by scripts/install-deps";
    for (int hit = 2; hit <= 400; ++hit) {
        ASSERT_NE(number(hit), nullptr) << hit;
        ASSERT_LE(texts.bytesHeld(), kBound) << hit;
    }
    // What was shown lately is kept: asked again, the same texture, drawn once.
    const SDL_Texture* latest = number(400)->texture;
    ASSERT_NE(number(399), nullptr);
    EXPECT_EQ(number(400)->texture, latest);
    EXPECT_GT(texts.bytesHeld(), kBound / 2) << "the bound is used, not emptied at every new text";
}

}  // namespace
