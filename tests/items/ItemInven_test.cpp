/*
 * Drives the ball strip with simulated presses, moves and releases, and checks that the store, the
 * strip's own list, the slot widgets, the sounds and the hero's attack timers all agree
 * afterwards. A scene is seeded with pairs of slot and level, and a level of 0 means an empty
 * slot. A drag runs from press through moves to release, and Firstselect holds the source slot in
 * between, going back to -1 when the drag ends. Storage slots sit in panels that start closed, so
 * tests open those panels before dragging there. Other tests call AddItem, DeleteItem and
 * OnRefresh directly, some of them in the middle of a drag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "game_data/recording_play_api.h"
#include "items/BallStripTestScene.h"

namespace {

using items_test::BallStripScene;

// The levels are pairs of slot and level, and slots not listed start empty. The last three fields
// are the levels expected in the two slots and the sound expected after the drop.
struct DragCase {
    const char* name;
    std::vector<std::pair<int, int>> levels;
    int panels;
    int from;
    int to;
    int fromAfter;
    int toAfter;
    const char* sound;
};

// Equal levels merge: the target goes up by one and the source becomes 0, so 3 onto 3 gives 4.
// Unequal levels trade places, so 3 onto 5 leaves 5 in the source and 3 in the target. A move onto
// an empty slot is the same swap with a 0.
TEST(ItemInven, DragMergesEqualLevelsAndSwapsTheRest) {
    // The last row shows that a merge has no ceiling at 99: two balls of level 99 become one of
    // level 100.
    const DragCase cases[] = {
        {"merge", {{0, 3}, {1, 3}}, 0, 0, 1, 0, 4, "BUTTON2"},
        {"swap", {{0, 3}, {1, 5}}, 0, 0, 1, 5, 3, "BUTTON3"},
        {"move onto empty", {{2, 3}}, 0, 2, 6, 0, 3, "BUTTON3"},
        {"merge into panel 0", {{3, 2}, {20, 2}}, 1, 3, 20, 0, 3, "BUTTON2"},
        {"swap from panel 1", {{30, 7}, {4, 1}}, 2, 30, 4, 1, 7, "BUTTON3"},
        {"merge without a top level", {{5, 99}, {7, 99}}, 0, 5, 7, 0, 100, "BUTTON2"},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        BallStripScene world(c.levels);
        // Slots such as 20 and 30 lie in storage panels, which have to be open before the pointer
        // can reach them.
        world.openPanels(c.panels);
        world.drag(c.from, c.to);
        EXPECT_EQ(world.level(c.from), c.fromAfter);
        EXPECT_EQ(world.level(c.to), c.toAfter);
        EXPECT_EQ(world.lastSound(), c.sound);
        EXPECT_FLOAT_EQ(world.lastSoundVolume(), 1.0f);
        // The strip keeps its own copy of the levels beside the store's, so the copy is checked
        // along with the text and picture drawn from it.
        EXPECT_EQ(world.inven().ItemIndexList[static_cast<std::size_t>(c.to)], c.toAfter);
        EXPECT_EQ(world.slotText(c.to), "LV." + std::to_string(c.toAfter));
        EXPECT_EQ(world.strip.slots[static_cast<std::size_t>(c.to)]->ItemImage->picture()->name(),
                  "Ball" + std::to_string(c.toAfter));
        // A source emptied by a merge or move hides its ball, while a swapped one shows its new
        // ball. The alpha must return to 1 in both cases, undoing the dimming that the press
        // applied.
        EXPECT_EQ(world.ballShown(c.from), c.fromAfter != 0);
        EXPECT_FLOAT_EQ(world.slotAlpha(c.from), 1.0f);
        EXPECT_FALSE(world.mouseShown());
        // With both indices back at -1 no drag is left over for a later press or release to act
        // on.
        EXPECT_EQ(world.inven().Firstselect, -1);
        EXPECT_EQ(world.inven().m_SelectSlot, -1);
    }
}

// The best-ball leaderboard hears every slot written, but a merge only raises
// its target, so the merged level is not posted; the emptied source is.
TEST(ItemInven, MergePostsNoNewLevelToTheBestBallBoard) {
    using Report = RecordingPlayAPI::Report;
    // The reports are compared as a whole list, so an extra report or a changed order fails the
    // test too.
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> levels;
        std::vector<Report> reports;
    };
    // In the swap row the 3 is reported before the 5: the target slot 1 receives its new level
    // first and the source slot 0 second.
    const Case cases[] = {
        {"merge", {{0, 3}, {1, 3}}, {{"ReportMaxBallScore", 0}}},
        {"swap", {{0, 3}, {1, 5}}, {{"ReportMaxBallScore", 3}, {"ReportMaxBallScore", 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BallStripScene world(c.levels);
        auto& online = world.scene().createObject("GooglePlayAPI").addComponent<RecordingPlayAPI>();
        // Listening starts after the scene has been seeded, so the starting levels are not among
        // the reports.
        online.ListenTo(*world.store);
        world.drag(0, 1);
        EXPECT_EQ(online.reports, c.reports);
    }
}

TEST(ItemInven, SwappedAttackSlotsTakeTheirTimersAlong) {
    BallStripScene world({{0, 3}, {1, 5}});
    world.hero->ArrayAttackTimer[0] = 1.0f;
    world.hero->ArrayAttackTimer[1] = 4.5f;
    world.drag(0, 1);
    // The difference is compared because it cancels whatever both timers gain while the drag runs.
    // It starts at 1.0 - 4.5 = -3.5 and must come out as +3.5 once the timers have changed places.
    EXPECT_NEAR(world.hero->ArrayAttackTimer[0] - world.hero->ArrayAttackTimer[1], 3.5f, 1e-4f);
    // The gauge runs against the timer: slot 0 now has the larger timer and therefore the lower
    // fill.
    EXPECT_LT(world.strip.attackGauges[0]->fillAmount(), world.strip.attackGauges[1]->fillAmount());
}

// The difference keeps its sign here, 4.5 - 1.0 = 3.5, although slot 0 has lost its ball to slot
// 1.
TEST(ItemInven, MergeLeavesTheTimersAlone) {
    BallStripScene world({{0, 3}, {1, 3}});
    world.hero->ArrayAttackTimer[0] = 1.0f;
    world.hero->ArrayAttackTimer[1] = 4.5f;
    world.drag(0, 1);
    EXPECT_NEAR(world.hero->ArrayAttackTimer[1] - world.hero->ArrayAttackTimer[0], 3.5f, 1e-4f);
}

// The hero is told source first: a ball leaving attack slot 2 for storage
// slot 9 restarts slot 2's timer, which the other order would not.
TEST(ItemInven, SwapTellsTheHeroSourceThenTarget) {
    BallStripScene world({{2, 3}, {9, 5}});
    world.openPanels(1);
    world.hero->ArrayAttackTimer[2] = 4.5f;
    world.drag(2, 9);
    EXPECT_EQ(world.level(2), 5);
    // The limit is a little above zero because the restarted timer may already have run for a few
    // frames. A timer left alone would still be at 4.5 or more.
    EXPECT_LT(world.hero->ArrayAttackTimer[2], 0.1f);
}

TEST(ItemInven, PressShowsTheDraggedBallAndReleaseOnTheSameSlotChangesNothing) {
    BallStripScene world({{0, 3}, {1, 3}});
    // The press alone starts the drag. It records the source slot, dims it to half and shows the
    // ball under the pointer, before any movement.
    world.press(world.slotPoint(0));
    EXPECT_EQ(world.inven().Firstselect, 0);
    EXPECT_FLOAT_EQ(world.slotAlpha(0), 0.5f);
    EXPECT_TRUE(world.mouseShown());
    EXPECT_EQ(world.strip.mouseSprite->picture()->name(), "Ball3");
    EXPECT_EQ(world.lastSound(), "BUTTON1");
    // The dragged ball follows the pointer even where there is no slot under it.
    world.moveTo(items_test::kNoSlot);
    EXPECT_EQ(world.strip.mouseSprite->rectTransform()->canvasPosition(), items_test::kNoSlot);

    // Source and target are now the same slot, so their levels are trivially equal. Treating that
    // as a merge would turn the 3 into a 4 or wipe it, and the last sound must stay the press's
    // own.
    world.moveTo(world.slotPoint(0));
    world.release(world.slotPoint(0));
    EXPECT_EQ(world.level(0), 3);
    EXPECT_EQ(world.level(1), 3);
    EXPECT_FLOAT_EQ(world.slotAlpha(0), 1.0f);
    EXPECT_FALSE(world.mouseShown());
    EXPECT_EQ(world.lastSound(), "BUTTON1");
}

TEST(ItemInven, ReleaseOffEverySlotDropsOnTheLastSlotEntered) {
    BallStripScene world({{0, 3}, {6, 5}});
    world.press(world.slotPoint(0));
    world.moveTo(world.slotPoint(6));
    // Leaving slot 6 does not clear it as the target, so the release over empty space still swaps
    // the 3 and the 5.
    world.moveTo(items_test::kNoSlot);
    world.release(items_test::kNoSlot);
    EXPECT_EQ(world.level(0), 5);
    EXPECT_EQ(world.level(6), 3);
    EXPECT_EQ(world.lastSound(), "BUTTON3");
}

TEST(ItemInven, PressesThatStartNoDragAreIgnored) {
    BallStripScene world({{0, 3}});
    // Slot 4 is empty, so there is nothing to pick up. Moving on to slot 0 and releasing there
    // must not turn into a drag either.
    world.press(world.slotPoint(4));
    // The press still sounds; it only starts no drag.
    EXPECT_EQ(world.lastSound(), "BUTTON1");
    EXPECT_EQ(world.inven().Firstselect, -1);
    EXPECT_FALSE(world.mouseShown());
    world.moveTo(world.slotPoint(0));
    world.release(world.slotPoint(0));
    EXPECT_EQ(world.level(0), 3);
    EXPECT_EQ(world.level(4), 0);

    // Off the slot it started on, with no other slot entered.
    world.press(world.slotPoint(0));
    // No slot but the source has been entered, so there is no remembered target and the ball stays
    // where it was.
    world.moveTo(items_test::kNoSlot);
    world.release(items_test::kNoSlot);
    EXPECT_EQ(world.level(0), 3);
    EXPECT_FLOAT_EQ(world.slotAlpha(0), 1.0f);
}

// The release of a drag arrives through the slot the press began on; when
// that slot goes out of sight first, the drag ends there, dropping nothing,
// and the next press starts a drag of its own.
TEST(ItemInven, DragFromASlotThatGoesOutOfSightEndsWithoutADrop) {
    // The two levels are equal on purpose: a drop that still went through would merge them and
    // leave a 4 in slot 1.
    BallStripScene world({{20, 3}, {1, 3}});
    world.openPanels(1);
    world.press(world.slotPoint(20));
    world.moveTo(world.slotPoint(1));
    world.inven().InvenSlotList[0]->setActive(false);
    // The drag has to end in this step, before the release, so that the release over slot 1 finds
    // nothing left to finish.
    world.step();
    EXPECT_EQ(world.inven().Firstselect, -1);
    EXPECT_FALSE(world.mouseShown());
    EXPECT_FLOAT_EQ(world.slotAlpha(20), 1.0f);
    world.release(world.slotPoint(1));
    EXPECT_EQ(world.level(20), 3);
    EXPECT_EQ(world.level(1), 3);

    world.press(world.slotPoint(1));
    EXPECT_EQ(world.inven().Firstselect, 1);
}

// A stage-loop clear of level 1 in the middle of a drag empties the dragged
// slot; dropping it on an empty slot must not merge two nothings into a ball.
TEST(ItemInven, DraggedBallDeletedMidDragDropsNothing) {
    BallStripScene world({{0, 1}, {1, 2}});
    world.press(world.slotPoint(0));
    // The argument is a level, not a slot: slot 0, holding level 1, is emptied, while slot 1 keeps
    // its level 2.
    world.inven().DeleteItem(1);
    world.moveTo(world.slotPoint(5));
    world.release(world.slotPoint(5));
    // Source and target both hold 0 by now, and the rule for equal levels would otherwise put a
    // ball of level 1 into slot 5.
    EXPECT_EQ(world.level(0), 0);
    EXPECT_EQ(world.level(5), 0);
    EXPECT_EQ(world.level(1), 2);
}

TEST(ItemInven, BallArrivingMidDragKeepsTheDraggedSlotDimmed) {
    BallStripScene world({{1, 2}});
    world.press(world.slotPoint(1));
    // The new ball goes to slot 0, the first empty one. The redraw it causes must leave the source
    // slot at half alpha, and the drag then ends in an ordinary swap of 2 and 4.
    world.inven().AddItem(4);
    EXPECT_EQ(world.level(0), 4);
    EXPECT_FLOAT_EQ(world.slotAlpha(1), 0.5f);
    world.moveTo(world.slotPoint(0));
    world.release(world.slotPoint(0));
    EXPECT_EQ(world.level(0), 2);
    EXPECT_EQ(world.level(1), 4);
}

TEST(ItemInven, AddItemFillsTheFirstEmptySlotAndAFullStripLosesTheBall) {
    std::vector<std::pair<int, int>> full;
    for (int slot = 0; slot < items_test::kSlots; ++slot) {
        // The levels run 1, 2, 3 and repeat, so a 7 found in any slot afterwards could only be the
        // added ball.
        full.emplace_back(slot, 1 + slot % 3);
    }
    BallStripScene world(full);
    world.inven().AddItem(7);
    // The answer is -1 when no slot is empty, and in that state AddItem overwrites nothing.
    EXPECT_EQ(world.inven().InvenMaxCheck(), -1);
    for (int slot = 0; slot < items_test::kSlots; ++slot) {
        EXPECT_EQ(world.level(slot), 1 + slot % 3) << slot;
    }

    world.store->SetItemBallInven(2, 0);
    world.store->SetItemBallInven(5, 0);
    // The two slots were emptied in the store behind the strip's back, so a refresh brings the
    // strip's own list in line before the next ball arrives.
    world.inven().OnRefresh();
    world.inven().AddItem(7);
    EXPECT_EQ(world.level(2), 7);
    // One call fills one slot: the lower of the two gaps takes the ball and slot 5 stays empty.
    EXPECT_EQ(world.level(5), 0);
    EXPECT_EQ(world.slotText(2), "LV.7");
    EXPECT_TRUE(world.ballShown(2));
}

TEST(ItemInven, DeleteItemEmptiesEverySlotOfTheLevel) {
    BallStripScene world({{0, 1}, {1, 2}, {7, 1}, {8, 1}, {39, 1}, {20, 3}});
    // No panel has been opened, so emptying the slots does not depend on their being on show.
    world.inven().DeleteItem(1);
    for (int slot : {0, 7, 8, 39}) {
        EXPECT_EQ(world.level(slot), 0) << slot;
        EXPECT_EQ(world.slotText(slot), "") << slot;
        EXPECT_FALSE(world.ballShown(slot)) << slot;
    }
    EXPECT_EQ(world.level(1), 2);
    EXPECT_EQ(world.level(20), 3);
}

TEST(ItemInven, OpenButtonOpensPanelZeroThenOneThenClosesBoth) {
    struct Press {
        bool panel0;
        bool panel1;
        int openStep;
        const char* sound;
    };
    const Press presses[] = {
        {true, false, 1, "BUTTON1"}, {true, true, 2, "BUTTON1"}, {false, false, 0, "BUTTON3"}};
    BallStripScene world;
    EXPECT_FALSE(world.strip.storagePanels[0]->activeSelf());
    EXPECT_FALSE(world.strip.storagePanels[1]->activeSelf());
    EXPECT_FALSE(world.strip.openBtnMask->activeSelf());
    // The second round shows that the third click really returns to the start: openStep runs 1, 2,
    // 0 and then 1, 2, 0 again.
    for (int round = 0; round < 2; ++round) {
        for (const Press& p : presses) {
            SCOPED_TRACE(p.openStep);
            world.click(*world.strip.openInvenButton);
            EXPECT_EQ(world.strip.storagePanels[0]->activeSelf(), p.panel0);
            EXPECT_EQ(world.strip.storagePanels[1]->activeSelf(), p.panel1);
            // The mask is up while at least one panel is open, and it goes only when both close.
            EXPECT_EQ(world.strip.openBtnMask->activeSelf(), p.openStep != 0);
            EXPECT_EQ(world.inven().openStep, p.openStep);
            EXPECT_EQ(world.lastSound(), p.sound);
        }
    }
}

TEST(ItemInven, SecondInventoryIsRefusedButShowsItsOwnSlots) {
    BallStripScene world({{0, 6}});
    engine::LogCapture log;
    auto& slot = world.scene().createObject("OtherSlot").addComponent<InvenSlot>();
    // The slot list is filled before construction ends, so the second inventory already has its
    // slot when it starts.
    world.scene().beginConstruction();
    auto& other = world.scene().createObject("OtherInven").addComponent<ItemInven>();
    other.slotlist.emplace_back(slot);
    world.scene().endConstruction();
    EXPECT_TRUE(log.contains(spdlog::level::err, "Not single ItemInven"));
    EXPECT_EQ(ItemInven::current.get(), &world.inven());
    // The refused inventory still reads the shared store. It has one slot, so its list holds just
    // the level of slot 0, which is 6.
    EXPECT_EQ(other.ItemIndexList, std::vector<std::int32_t>{6});
}

}  // namespace
