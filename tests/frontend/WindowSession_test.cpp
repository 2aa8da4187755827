/*
 * Drives a whole game through its window session and judges it from outside: by drawn pixels, by
 * SDL events handed to the session, by the game clock and by the mixer. Most tests first play into
 * the battle, look up widgets with rectOf, then either sample pixels there or send pointer events
 * to their centres. Where input has to work through the game, frames are played between the events
 * and the checks.
 */
#include <gtest/gtest.h>

#include <set>

#include "DummyMixer.h"
#include "FrontendGame.h"
#include "items/ItemInven.h"

namespace {

// The loading screen fades out over the battle's first moments, taking the taps meanwhile.
constexpr double kAfterTheLoadingScreen = 3.0;

// Sum of the three channel differences, from 0 for equal colours to 765 for black against white;
// alpha is left out. (10, 20, 30) against (20, 20, 0) gives 10 + 0 + 30 = 40.
int Distance(SDL_Color a, SDL_Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST(WindowSession, DrawsTheBattleWithItsTopBarAndBallStripWhereTheLayoutPutsThem) {
    FrontendGame game;
    game.playIntoBattle(kAfterTheLoadingScreen);

    // Not blank: the arena, its fighters and the widgets give many colours.
    std::set<std::uint32_t> colours;
    // A coarse grid of 35 rows by 31 columns, 1085 samples, over the 720 by 1280 layout.
    for (float y = 20.0f; y < 1280.0f; y += 37.0f) {
        for (float x = 10.0f; x < 720.0f; x += 23.0f) {
            const SDL_Color c = game.pixelAt({x, y});
            // Packs red, green and blue into one 24-bit number, so the set counts distinct colours
            // whatever their alpha.
            colours.insert(static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 |
                           c.b);
        }
    }
    EXPECT_GT(colours.size(), 12u);

    // The ball strip: every slot's frame is drawn in its place, and between two slots lies something else.
    for (int slot = 0; slot < 8; ++slot) {
        const engine::ui::Rect rect = game.rectOf("AttackSlot" + std::to_string(slot));
        // Two units inside the left edge and two inside the lower edge, so both samples fall on
        // the frame and not on the ball in the middle. Larger y is higher up in these coordinates.
        const SDL_Color frame = game.pixelAt({rect.min.x + 2.0f, rect.center().y});
        const SDL_Color frameBelow = game.pixelAt({rect.center().x, rect.min.y + 2.0f});
        EXPECT_LT(Distance(frame, frameBelow), 30) << "slot " << slot << " has one frame all round";
        const SDL_Color outside = game.pixelAt({rect.center().x, rect.max.y + 12.0f});
        EXPECT_GT(Distance(frame, outside), 30) << "slot " << slot << " stands out from what lies above it";
    }

    // The top bar: the level's label is written (letters on its left, nothing at its far right), and the
    // enemy's health bar is drawn.
    const engine::ui::Rect level = game.rectOf("Level");
    // The label's far right end serves as the background colour; the loop then counts the samples
    // along the left half, at mid height, that differ from it clearly.
    const SDL_Color empty = game.pixelAt({level.max.x - 2.0f, level.center().y});
    int inked = 0;
    for (float x = level.min.x; x < level.center().x; x += 1.0f) {
        inked += Distance(game.pixelAt({x, level.center().y}), empty) > 60 ? 1 : 0;
    }
    EXPECT_GT(inked, 3) << "the level's label shows";
    const engine::ui::Rect hp = game.rectOf("EnemyHp");
    // Near the left end of the bar, compared with a point 25 units above its top.
    const SDL_Color bar = game.pixelAt({hp.min.x + 3.0f, hp.center().y});
    const SDL_Color aboveBar = game.pixelAt({hp.center().x, hp.max.y + 25.0f});
    EXPECT_GT(Distance(bar, aboveBar), 20) << "the health bar stands out";
}

TEST(WindowSession, AQuickDragBetweenTwoSlotsWithinOneFrameMergesTheirBalls) {
    FrontendGame game;
    game.playIntoBattle(kAfterTheLoadingScreen);
    auto inventories = game.runtime.scene().findComponents<ItemInven>();
    ASSERT_EQ(inventories.size(), 1u);
    // A reference to the live component, so the checks after the drag read the list as the game
    // has changed it.
    const ItemInven& inventory = *inventories.front();
    ASSERT_GE(inventory.ItemIndexList.size(), 2u);
    ASSERT_EQ(inventory.ItemIndexList[0], 1);
    ASSERT_EQ(inventory.ItemIndexList[1], 1);

    const glm::vec2 from = game.rectOf("AttackSlot0").center();
    const glm::vec2 to = game.rectOf("AttackSlot1").center();
    // Press, two moves and release all arrive before a frame is played. A session that kept only
    // the last pointer state would see no drag at all.
    game.session->handle(game.mouse(SDL_MOUSEBUTTONDOWN, from));
    game.session->handle(game.mouse(SDL_MOUSEMOTION, (from + to) * 0.5f));
    game.session->handle(game.mouse(SDL_MOUSEMOTION, to));
    game.session->handle(game.mouse(SDL_MOUSEBUTTONUP, to));
    game.play(2.0 / 60.0);

    EXPECT_EQ(inventory.ItemIndexList[0], 0) << "the dragged ball left its slot";
    EXPECT_EQ(inventory.ItemIndexList[1], 2) << "the two balls of level 1 made one of level 2";
}

TEST(WindowSession, GameTimeAndSoundStandStillWhileTheWindowIsMinimisedAndGoOnAfter) {
    FrontendGame game;
    game.playIntoBattle(kAfterTheLoadingScreen);
    // Taken before the minimising, as the value the clock must hold exactly while the window is
    // away.
    const double before = game.runtime.clock().time();
    DummyMixer mixer;
    ASSERT_TRUE(mixer.backend) << SDL_GetError();
    game.session->setAudio(mixer.backend.get());
    engine::SoundParams looping;
    // Looping keeps the sound from ending by itself during the test, so its channel stays the one
    // to ask about.
    looping.loop = true;
    mixer.backend->start(1, DummyMixer::tone(), looping, 0.0);
    const int channel = mixer.backend->channelOf(1);
    ASSERT_GE(channel, 0);

    SDL_Event minimised{};
    minimised.type = SDL_WINDOWEVENT;
    minimised.window.event = SDL_WINDOWEVENT_MINIMIZED;
    game.session->handle(minimised);
    EXPECT_TRUE(game.session->inBackground());
    EXPECT_TRUE(Mix_Paused(channel)) << "the mixer holds the sound";
    // Two seconds of play are offered to the minimised session, and the clock must not move.
    game.play(2.0);
    EXPECT_EQ(game.runtime.clock().time(), before);

    SDL_Event restored = minimised;
    restored.window.event = SDL_WINDOWEVENT_RESTORED;
    game.session->handle(restored);
    EXPECT_FALSE(Mix_Paused(channel)) << "and lets it go on where it was";
    // The frame is offered 5.0 but may advance the clock by kLongestFrame at most, so returning to
    // the window does not throw the battle forward.
    game.session->frame(5.0);
    EXPECT_NEAR(game.runtime.clock().time(), before + frontend::WindowSession::kLongestFrame, 1e-6)
        << "the time away counts as one short frame, not as a giant step";
}

TEST(WindowSession, EndsWhenTheGameAsksToQuitOrTheWindowCloses) {
    {
        // The block ends the first game before the second is built. In both cases running() turns
        // false at once, with no frame played in between.
        FrontendGame game;
        EXPECT_TRUE(game.session->running());
        game.runtime.device().quit();
        EXPECT_FALSE(game.session->running());
    }
    FrontendGame closed;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    closed.session->handle(quit);
    EXPECT_FALSE(closed.session->running());
}

}  // namespace

TEST(WindowSession, TheScreenSaverWaitsWhileTheGameKeepsTheScreenAwake) {
    FrontendGame game;
    // The screen saver belongs to the video subsystem; the dummy driver has one to switch.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // SDL switches the screen saver off by default, so it is switched on first; finding it off
    // later is then the game's doing.
    SDL_EnableScreenSaver();
    game.playIntoBattle(0.5);
    ASSERT_TRUE(game.runtime.device().keepScreenAwake()) << "the battle asks for it";
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());

    // The device only records the wish; frames are played before the screen saver is looked at
    // again.
    game.runtime.device().setKeepScreenAwake(false);
    game.play(0.1);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled()) << "the desktop may sleep again once the game lets it";
    // SDL counts the starts of a subsystem, so this gives back only the one made above.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
