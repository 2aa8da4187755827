/*
 * Checks the two readings of the meter panel, damage per second and frame rate, by stepping frames
 * and comparing the texts. Damage is added to a window whose clock runs only while fighting, and
 * the text shows the total divided by that clock. The frame rate comes from a smoothed frame time.
 * Both are shown as whole numbers, so the rounding rule and its faster numeric form are tested
 * against each other as well.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "battle/FPSDisplay.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/ui/text.h"

namespace {

struct MeterScene {
    engine::Runtime runtime;
    FPSDisplay* meter = nullptr;

    // Both texts are attached before construction ends, so the meter has them from its first
    // frame.
    MeterScene() {
        engine::Scene& scene = runtime.scene();
        scene.beginConstruction();
        meter = &scene.createObject("FPSDisplay").addComponent<FPSDisplay>();
        meter->DpsText = &scene.createObject("Dps").addComponent<engine::ui::Text>();
        meter->fpsText = &scene.createObject("Fps").addComponent<engine::ui::Text>();
        scene.endConstruction();
    }

    std::string dps() const { return meter->DpsText->text(); }
    std::string fps() const { return meter->fpsText->text(); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) runtime.stepSeconds(1.0 / 60);
    }
};

TEST(FPSDisplay, ReadsDpsZeroOneSecondAfterCreationBeforeAnyHit) {
    MeterScene panel;
    // The text is refreshed once a second, so it stays empty through frame 59 and is first written
    // on frame 60.
    panel.frames(59);
    EXPECT_EQ(panel.dps(), "");
    panel.frames(1);
    EXPECT_EQ(panel.dps(), "DPS 0");
}

TEST(FPSDisplay, DpsIsTheWindowsDamageOverItsFightingTime) {
    MeterScene panel;
    panel.meter->StopDps = false;
    panel.meter->AddDamage(10.0f);
    panel.meter->AddDamage(2.5f);
    panel.frames(60);
    // 12.5 over the starting second plus one second of fighting: 6.25.
    EXPECT_EQ(panel.dps(), "DPS 6");
    EXPECT_NEAR(panel.meter->timer, 2.0f, 1e-4f);
}

TEST(FPSDisplay, StoppedMeterHoldsItsWindowClock) {
    MeterScene panel;
    // The meter starts out stopped. Damage is still added and the text still refreshed, but the
    // clock stays at its starting 1, so the reading is 30 / 1 = 30.
    panel.meter->AddDamage(30.0f);
    panel.frames(120);
    EXPECT_FLOAT_EQ(panel.meter->timer, 1.0f);
    EXPECT_EQ(panel.dps(), "DPS 30");
}

TEST(FPSDisplay, WindowOfThirtySecondsFoldsIntoAOneSecondAverage) {
    MeterScene panel;
    panel.meter->StopDps = false;
    panel.meter->timer = 29.99f;
    panel.meter->totaldamage = 300.0f;
    panel.frames(1);
    // The frame's time is added before the window is folded: 29.99 + 0.0167 = 30.0067. The 300
    // damage becomes about 9.998 and stands for one second, so the reading carries on without a
    // jump.
    const float folded = 29.99f + 1.0f / 60;
    EXPECT_FLOAT_EQ(panel.meter->timer, 1.0f);
    EXPECT_NEAR(panel.meter->totaldamage, 300.0f / folded, 1e-4f);
}

TEST(FPSDisplay, FrameRateIsSmoothedAndShownWhole) {
    MeterScene panel;
    panel.frames(1);
    // A tenth of the way from 0 to 1/60 s: 600 frames a second.
    EXPECT_EQ(panel.fps(), "600 fps");
    // Each frame closes a tenth of the remaining gap, so after 600 frames nothing visible is left
    // of the start from zero.
    panel.frames(600);
    EXPECT_EQ(panel.fps(), "60 fps");
    for (int i = 0; i < 600; ++i) panel.runtime.stepSeconds(1.0 / 30);
    EXPECT_EQ(panel.fps(), "30 fps") << "a new whole number is shown as soon as the rate reaches it";
}

TEST(FPSDisplay, StandingClockChangesNothing) {
    MeterScene panel;
    panel.meter->StopDps = false;
    // One normal frame gives both values something to lose before the clock is stopped.
    panel.frames(1);
    const float smoothed = panel.meter->deltaTime;
    const float timer = panel.meter->timer;
    panel.runtime.clock().setTimeScale(0.0f);
    panel.frames(10);
    EXPECT_FLOAT_EQ(panel.meter->deltaTime, smoothed);
    EXPECT_FLOAT_EQ(panel.meter->timer, timer);
}

struct WholeCase {
    float value;
    const char* text;
};

class FPSDisplayWholeNumber : public testing::TestWithParam<WholeCase> {};

TEST_P(FPSDisplayWholeNumber, HalvesGoAwayFromZeroAfterSevenDigits) {
    EXPECT_EQ(FPSDisplay::WholeNumberText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, FPSDisplayWholeNumber,
                         testing::Values(WholeCase{0.5f, "1"}, WholeCase{1.5f, "2"}, WholeCase{2.5f, "3"},
                                         WholeCase{59.49f, "59"}, WholeCase{59.4999f, "59"},
                                         // 59.49999619 reads 59.50000 in seven digits.
                                         WholeCase{std::nextafter(59.5f, 0.0f), "60"}, WholeCase{60.5f, "61"},
                                         WholeCase{144.2f, "144"}));

// Every float around the halves where the seven-digit cut decides, and a coarse
// sweep of the rest: where the plain number is given, it is the one the text shows.
TEST(FPSDisplay, PlainWholeNumberIsTheNumberTheTextShows) {
    // An empty result means the plain number can't be relied on and the caller has to use the
    // text. Values close under a half, negative ones and very large ones are refused in this way.
    EXPECT_EQ(FPSDisplay::PlainWholeNumber(std::nextafter(59.5f, 0.0f)), std::nullopt)
        << "the cut reads it as 59.50000";
    EXPECT_EQ(FPSDisplay::PlainWholeNumber(-3.2f), std::nullopt);
    EXPECT_EQ(FPSDisplay::PlainWholeNumber(2e6f), std::nullopt);
    // A refused value counts as agreement; only a number that differs from the text fails.
    const auto agrees = [](float value) {
        const auto plain = FPSDisplay::PlainWholeNumber(value);
        return !plain || fmt::format("{:.0f}", *plain) == FPSDisplay::WholeNumberText(value);
    };
    for (float half : {0.5f, 59.5f, 600.5f, 99999.5f, 999998.5f}) {
        float value = half;
        // Walks 2000 floats down from the half, so the 4000 steps up that follow cover both sides
        // of it.
        for (int step = 0; step < 2000; ++step) value = std::nextafter(value, 0.0f);
        for (int step = 0; step < 4000; ++step, value = std::nextafter(value, 2e6f)) {
            ASSERT_TRUE(agrees(value)) << value;
        }
    }
    // The added 0.013 gets the sweep away from zero, which multiplying alone would never leave.
    for (float value = 0.0f; value < 1e6f; value = value * 1.01f + 0.013f)
        ASSERT_TRUE(agrees(value)) << value;
}

TEST(FPSDisplay, SecondPanelLogsButKeepsItsOwnMeter) {
    engine::LogCapture log;
    MeterScene panel;
    engine::Scene& scene = panel.runtime.scene();
    scene.beginConstruction();
    auto& second = scene.createObject("Second").addComponent<FPSDisplay>();
    second.DpsText = &scene.createObject("Dps2").addComponent<engine::ui::Text>();
    scene.endConstruction();
    EXPECT_TRUE(log.contains(spdlog::level::err, "Not Single FPSDisplay"));
    EXPECT_EQ(FPSDisplay::current.get(), panel.meter);
    panel.frames(60);
    // The second panel isn't the registered one, yet it still refreshes its own text.
    EXPECT_EQ(second.DpsText->text(), "DPS 0");
}

}  // namespace
