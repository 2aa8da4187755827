/*
 * Checks the hit point text and slider of a TopUI, and the text made from plain floats. TopBar
 * builds a runtime with a canvas, a text and a slider, and hands the two widgets to a TopUI, so a
 * test can call OnEnemyHp and read the result back from them. A second TopUI in the same scene
 * must leave TopUI::current on the first.
 */
#include "engine/log.h"
#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "engine/ui/widget_factory.h"
#include "screens/FloatText.h"
#include "screens/TopUI.h"

namespace {

TEST(FloatText, WholeNumbersInFullAndFractionsShortest) {
    struct Case {
        float value;
        const char* text;
    };
    // Minus zero must lose its sign. A float nearest to 123456789 holds 123456792, and the last
    // value is the largest finite float, whose 39 digits must appear without an exponent.
    for (Case test : {Case{0.0f, "0"}, Case{-0.0f, "0"}, Case{50.0f, "50"}, Case{12.5f, "12.5"},
                      Case{10000000.0f, "10000000"}, Case{123456792.0f, "123456792"},
                      Case{3.4028235e38f, "340282346638528859811704183484516925440"}}) {
        EXPECT_EQ(FloatText(test.value), test.text) << test.value;
    }
}

struct TopBar {
    engine::Runtime runtime;
    TopUI* top = nullptr;
    engine::ui::Text* hp = nullptr;
    engine::ui::Slider* bar = nullptr;

    TopBar() {
        auto& scene = runtime.scene();
        auto& canvas = engine::ui::makeCanvas(scene);
        hp = &engine::ui::makeText(scene, canvas.transform(), engine::ui::WidgetDef::stretched("Hp"), "");
        bar = &engine::ui::makeSlider(scene, canvas.transform(), {engine::ui::WidgetDef::stretched("HpBar")});
        top = &canvas.addComponent<TopUI>();
        top->HpText = engine::Handle<engine::ui::Text>(hp);
        top->HpSlider = engine::Handle<engine::ui::Slider>(bar);
    }
};

TEST(TopUI, EnemyHitPointsRoundHalvesToEvenAndNeverShowBelowZero) {
    struct Case {
        float hp;
        float max;
        const char* text;
        float barValue;
    };
    TopBar topBar;
    // 12.5 goes down to 12 and 13.5 up to 14, the even neighbour both times, and -3 becomes 0 in
    // text and bar alike.
    for (Case test :
         {Case{-3.0f, 50.0f, "0/50", 0.0f}, Case{12.5f, 50.0f, "12/50", 12.0f},
          Case{13.5f, 50.0f, "14/50", 14.0f}, Case{20000000.0f, 20000000.0f, "20000000/20000000", 2e7f}}) {
        topBar.top->OnEnemyHp(test.hp, test.max);
        EXPECT_EQ(topBar.hp->text(), test.text);
        EXPECT_FLOAT_EQ(topBar.bar->maxValue(), test.max);
        EXPECT_FLOAT_EQ(topBar.bar->value(), test.barValue);
    }
}

TEST(TopUI, SecondBarLogsAndKeepsTheFirst) {
    // Made before the bars, so an error logged by either one is counted.
    engine::LogCapture capture;
    TopBar topBar;
    auto& second = topBar.runtime.scene().createObject("other").addComponent<TopUI>();
    EXPECT_EQ(TopUI::current.get(), topBar.top);
    EXPECT_NE(TopUI::current.get(), &second);
    EXPECT_EQ(capture.count(spdlog::level::err, "Not Single TopUI"), 1);
}

}  // namespace
