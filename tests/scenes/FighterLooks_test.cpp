#include <gtest/gtest.h>

#include "scenes/FighterLooks.h"

namespace {

using scenes::templates::FighterLooks;

std::vector<std::string> PictureNames(const FighterLooks::Frames& frames) {
    std::vector<std::string> names;
    for (const auto& state : frames) {
        for (const auto& picture : state.frames) {
            names.push_back(state.state + ":" + picture->name());
        }
    }
    return names;
}

// Kept frames must be the fighter's own: a key without the states, or a
// fighter's name cut short, would hand one fighter another's pictures.
TEST(FighterLooks, KeepsEachFightersFramesForItsOwnStates) {
    FighterLooks looks;
    const auto cat = looks.Of("Cat/1", {"Idle", "Run"});
    EXPECT_EQ(cat, looks.Of("Cat/1", {"Idle", "Run"}));
    EXPECT_EQ(PictureNames(*cat), (std::vector<std::string>{"Idle:Cat/1/Idle/0", "Idle:Cat/1/Idle/1",
                                                            "Run:Cat/1/Run/0", "Run:Cat/1/Run/1"}));
    EXPECT_EQ(PictureNames(*looks.Of("Cat/1", {"Hit"})), (std::vector<std::string>{"Hit:Cat/1/Hit/0"}));
    EXPECT_EQ(PictureNames(*looks.Of("Cat/12", {"Idle"})).front(), "Idle:Cat/12/Idle/0");
}

}  // namespace
