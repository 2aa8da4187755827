// Fixed labels show their row of the text table in the device's language.
#include <gtest/gtest.h>

#include <utility>

#include "engine/runtime.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_factory.h"
#include "scenes/Labels.h"
#include "scenes/StartSceneFixture.h"
#include "text/LanguaageSettext.h"
#include "text/LanguageMgr.h"

namespace {

using start_test::Game;
using start_test::Stores;

// One widget's name and the exact text expected of it per language. The test below picks a column
// through a pointer to member, so another language needs a field here and an entry in `columns`.
struct Shown {
    const char* label;
    const char* en;
    const char* ko;
    const char* ja;
};

constexpr Shown kStartSceneLabels[] = {
    {"PlayButtonLabel", "Stage", "스테이지", "ステージ"},
    {"SettingButtonLabel", "Setting", "설정", "設定"},
    {"SettingTitle", "Setting", "설정", "設定"},
    {"BGMLabel", "BGM", "배경음", "背景音"},
    {"EffectLabel", "Sound Effect", "이펙트", "効果音"},
    {"ExitText", "Do you want to exit the game?", "게임을 종료 하시겠습니까?", "ゲームを終了しますか？"},
    {"ExitYesButtonLabel", "Yes", "네", "はい"},
    {"ExitNoButtonLabel", "No", "아니오", "いいえ"},
    {"RestartButtonLabel", "Previous", "이전", "前"},
};

TEST(Labels, TheStartScenesLabelsShowTheirRowsInEachLanguage) {
    const std::pair<const char*, const char * Shown::*> columns[] = {
        {"en", &Shown::en}, {"ko", &Shown::ko}, {"ja", &Shown::ja}};
    // The language is handed to the game when it is constructed, so each one gets a new game on
    // empty stores.
    for (const auto& [language, column] : columns) {
        SCOPED_TRACE(language);
        Stores stores;
        Game game(stores, language);
        ASSERT_TRUE(game.open()) << "the start scene is not registered";
        for (const Shown& row : kStartSceneLabels) {
            // Labels are looked up by widget name; one that is missing ends the whole test, later
            // languages included.
            auto* label = game.find<engine::ui::Text>(row.label);
            ASSERT_NE(label, nullptr) << row.label;
            EXPECT_EQ(label->text(), row.*column) << row.label;
        }
    }
}

// A label given its row after the scene is built, as the battle's existing widgets are.
TEST(Labels, ALabelIndexedOutsideASceneBuildShowsItsOwnRow) {
    engine::Runtime runtime;
    runtime.device().setLanguage("en");
    engine::Scene& scene = runtime.scene();
    scene.createObject("LanguageMgr").addComponent<LanguageMgr>();
    auto& canvas = engine::ui::makeCanvas(scene);
    auto& label =
        engine::ui::makeText(scene, canvas.transform(), engine::ui::WidgetDef::stretched("Label"), "");

    // The label was made with empty text and no frame has run yet, so the sentence can only come
    // from this call, at once.
    scenes::SetLabelIndex(label, scenes::rows::kExitQuestion);
    EXPECT_EQ(label.text(), "Do you want to exit the game?");
    // A second index on the same label must replace the first, in the text and in the component's
    // `index` alike.
    scenes::SetLabelIndex(label, scenes::rows::kYes);
    EXPECT_EQ(label.text(), "Yes");
    EXPECT_EQ(label.gameObject().getComponent<LanguaageSettext>()->index, scenes::rows::kYes);
    // Frames now run for a tenth of a second, and nothing in them may bring back the earlier row
    // or clear the text.
    runtime.run(0.1);
    EXPECT_EQ(label.text(), "Yes");
}

}  // namespace
