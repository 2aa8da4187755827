/*
 * Builds labels in a real engine runtime, with and without a manager in the scene, and reads their
 * text back. Each label starts with a placeholder, so a changed text shows that it was filled and
 * an unchanged one that it was not. The device language has to be set before the label is filled,
 * because a filled label does not follow later changes. MakeLabel and MakeManager may run in
 * either order.
 */
#include "text/LanguaageSettext.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/runtime.h"
#include "engine/ui/text.h"
#include "text/LanguageMgr.h"

namespace {

class LanguaageSettextTest : public ::testing::Test {
  protected:
    engine::ui::Text& MakeLabel(int index, const std::string& shown = "placeholder") {
        // As the scene builder does: fields are set before the label wakes.
        runtime.scene().beginConstruction();
        auto& object = runtime.scene().createObject("label");
        auto& text = object.addComponent<engine::ui::Text>();
        text.setText(shown);
        object.addComponent<LanguaageSettext>().index = index;
        runtime.scene().endConstruction();
        return text;
    }
    void MakeManager() { runtime.scene().createObject("LanguageMgr").addComponent<LanguageMgr>(); }

    engine::Runtime runtime;
};

TEST_F(LanguaageSettextTest, LabelShowsItsTextInTheDeviceLanguageWhenCreated) {
    // German has no text of its own here and gets the English one.
    const std::pair<const char*, const char*> cases[] = {
        {"en", "Do you want to exit the game?"},
        {"ko", "게임을 종료 하시겠습니까?"},
        {"ja", "ゲームを終了しますか？"},
        {"de", "Do you want to exit the game?"},
    };
    // One manager serves all four labels, so the language is looked up anew for each of them.
    MakeManager();
    for (const auto& [device, shown] : cases) {
        runtime.device().setLanguage(device);
        EXPECT_EQ(MakeLabel(40).text(), shown) << device;
    }
}

TEST_F(LanguaageSettextTest, AFilledLabelKeepsItsTextWhenTheLanguageChanges) {
    runtime.device().setLanguage("en");
    MakeManager();
    engine::ui::Text& label = MakeLabel(12);
    runtime.device().setLanguage("ko");
    // These frames give a late refill the chance to show itself.
    runtime.run(0.1);
    EXPECT_EQ(label.text(), "Victory!");
}

TEST_F(LanguaageSettextTest, ALabelWokenBeforeTheManagerOfItsSceneIsFilledBeforeTheFirstFrame) {
    runtime.device().setLanguage("en");
    // MakeLabel opens its own construction pair inside this one, and the manager is added only
    // after the label.
    runtime.scene().beginConstruction();
    engine::ui::Text& label = MakeLabel(11);
    MakeManager();
    runtime.scene().endConstruction();
    runtime.stepSeconds(1.0 / 60);
    EXPECT_EQ(label.text(), "Stage");
}

TEST_F(LanguaageSettextTest, WithoutAManagerTheLabelKeepsItsText) {
    engine::ui::Text& label = MakeLabel(11);
    runtime.run(0.1);
    EXPECT_EQ(label.text(), "placeholder");
}

TEST_F(LanguaageSettextTest, AnIndexWithoutTextEmptiesTheLabel) {
    MakeManager();
    // The placeholder has to give way to an empty text, not stay.
    EXPECT_EQ(MakeLabel(25).text(), "");
    EXPECT_EQ(MakeLabel(66).text(), "");
}

}  // namespace
