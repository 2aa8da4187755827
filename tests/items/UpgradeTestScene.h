/*
 * Sets up a runnable scene with the upgrade window and the potion panel, and drives it the way a
 * player would. A test seeds `prefs`, calls build() once, acts through tap, showRow or tapRow, and
 * then reads the store, the widgets in `built` or the sound source. The pointers are null until
 * build() has run, so the accessors and actions that use them must come after it. Taps step the
 * runtime, so game time moves on with each of them.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "audio/ObjSoundPlayer.h"
#include "audio/SOUNDNAME.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_factory.h"
#include "game_data/GameDataManager.h"
#include "game_data/ImageManager.h"
#include "game_data/PlayDataManager.h"
#include "items/PositonBtn.h"
#include "items/UpGradeItem.h"
#include "items/UpgradeWindow.h"
#include "scenes/UpgradeAndPotions.h"
#include "scenes/WidgetPlacing.h"
#include "screens/TopUI.h"
#include "support/memory_stores.h"
#include "text/LanguageMgr.h"

namespace upgrade_test {

constexpr double kFrame = 1.0 / 60.0;

// The battle screen's managers (progress store past its first run, rules,
// English texts, pictures, one sound source, the top bar) with the upgrade
// window and the potion panel built on them. Seed the stored progress in
// `prefs` first, then build(): the rows are filled when the window wakes.
struct UpgradeScene {
    engine::Runtime runtime;
    MemoryPreferences prefs;
    PlayDataManager* store = nullptr;
    GameDataManager* rules_ = nullptr;
    ObjSoundPlayer* sound = nullptr;
    // Both stay null after build(false), which leaves out the top bar.
    engine::ui::Text* goldText = nullptr;
    engine::ui::Text* gemText = nullptr;
    scenes::UpgradeAndPotionWidgets built;

    UpgradeScene() { prefs.setInt("FirstCheck", 1); }

    engine::Scene& scene() { return runtime.scene(); }

    UpgradeScene& build(bool withTopBar = true) {
        AddSounds();
        engine::Scene& s = scene();
        // Objects are created and wired between beginConstruction and endConstruction, so fields
        // such as store->Prefs can be set after addComponent and are in place when the
        // construction ends.
        s.beginConstruction();
        runtime.device().setLanguage("en");
        s.createObject("LanguageMgr").addComponent<LanguageMgr>();
        store = &s.createObject("PlayDataManager").addComponent<PlayDataManager>();
        store->Prefs = &prefs;
        rules_ = &s.createObject("GameDataManager").addComponent<GameDataManager>();
        AddImages();
        engine::GameObject& player = s.createObject("ObjSoundPlayer");
        s.createObject("Source", &player.transform()).addComponent<engine::AudioSource>();
        sound = &player.addComponent<ObjSoundPlayer>();
        engine::GameObject& canvas = engine::ui::makeCanvas(s);
        if (withTopBar) {
            auto& top = s.createObject("TopUI", &canvas.transform()).addComponent<TopUI>();
            goldText =
                &engine::ui::makeText(s, canvas.transform(), engine::ui::WidgetDef::stretched("Gold"), "");
            gemText =
                &engine::ui::makeText(s, canvas.transform(), engine::ui::WidgetDef::stretched("Gem"), "");
            // The two texts are stretched over the canvas. As raycast targets they could catch
            // taps meant for the widgets, so they are taken out of the pointer routing.
            goldText->setRaycastTarget(false);
            gemText->setRaycastTarget(false);
            top.GoldText = engine::Handle<engine::ui::Text>(goldText);
            top.GemText = engine::Handle<engine::ui::Text>(gemText);
        }
        built = scenes::BuildUpgradeAndPotions(s, {canvas.transform(), canvas.transform()});
        s.endConstruction();
        runtime.stepSeconds(kFrame);
        return *this;
    }

    GameDataManager& rules() { return *rules_; }
    PositonBtn& potions() { return *built.potions; }
    UpgradeWindow& window() { return *built.upgrades; }

    // Writes the stored key directly: type 0, index 3 becomes "Upgrades0_3". Rows that are already
    // built keep their old texts until the window is refreshed.
    void setUpgradeLevel(int type, int index, int level) {
        prefs.setInt("Upgrades" + std::to_string(type) + "_" + std::to_string(index), level);
    }
    int upgradeLevel(int type, int index) { return store->GetUpgradeLevel(type, index); }

    // Plays of any sound so far, and the clip of the last one.
    std::uint64_t soundsPlayed() const { return sound->GamePlaySound.front()->playCount(); }
    std::string lastSound() const {
        const engine::AudioSource* source = sound->GamePlaySound.front().get();
        // Before the first play the result is an empty string, and the source's clip is not
        // touched.
        return source->playCount() > 0 ? source->clip()->name() : std::string();
    }

    // A press and a release over the middle of a widget, one frame each, through the pointer routing.
    void tap(const engine::Component& widget) {
        // The centre is taken once, so press and release land on the same point even if the widget
        // moves in the frame between. Whatever lies on top at that point gets the tap, which need
        // not be the widget passed in.
        const glm::vec2 at = widget.getComponent<engine::ui::RectTransform>()->rect().center();
        runtime.input().pressPointer(at);
        runtime.stepSeconds(kFrame);
        runtime.input().releasePointer(at);
        runtime.stepSeconds(kFrame);
    }

    // Row `number` (1-based) of list `type` (0 balls, 1 buffs), as the window built it.
    UpGradeItem& row(int type, int number) {
        auto* container = window().ContensTrans.at(static_cast<std::size_t>(type)).get();
        for (engine::Transform* child : container->transform().children()) {
            auto* item = child->gameObject().getComponent<UpGradeItem>();
            // After a refresh the replaced rows can still hang in the container, marked for
            // destruction. Skipping them makes a lookup in the same frame find the new row with
            // that number, not the old one.
            if (item != nullptr && !child->gameObject().isDestroyRequested() && item->m_index == number) {
                return *item;
            }
        }
        throw std::logic_error("no such row");
    }

    // Opens the window on the row's tab and scrolls the row into view.
    UpGradeItem& showRow(int type, int number) {
        // Both taps are made only when needed. A second call for the same tab taps nothing, so it
        // adds no button sound to the count a test may be watching.
        if (!built.upgradeWindow->activeSelf()) {
            tap(*built.openUpgrade);
        }
        if (!window().BuyWindow.at(static_cast<std::size_t>(type))->activeSelf()) {
            tap(*built.tabs.at(static_cast<std::size_t>(type)));
        }
        UpGradeItem& item = row(type, number);
        ScrollIntoView(item);
        return item;
    }
    void tapRow(int type, int number) { tap(showRow(type, number)); }

    // Seeds the generator so that its next 0..99 draw is `roll`.
    void nextRollIs(int roll) {
        // Tries seeds in order on a throwaway generator. The match is then used to build a fresh
        // one, because the probe has already spent the wanted draw. The promise holds for the very
        // next draw from runtime.random() only, and for the range 0..99; another draw in between
        // uses it up.
        for (std::uint64_t seed = 1; seed < 100000; ++seed) {
            engine::Random probe(seed);
            if (probe.rangeInclusive(0, 99) == roll) {
                runtime.random() = engine::Random(seed);
                return;
            }
        }
        throw std::logic_error("no seed gives the roll");
    }

  private:
    void ScrollIntoView(UpGradeItem& item) {
        auto* scroll = item.gameObject().getComponentInParent<engine::ui::ScrollView>();
        const engine::ui::Rect view = scroll->viewport()->rect();
        const engine::ui::Rect place = item.getComponent<engine::ui::RectTransform>()->rect();
        // Scrolls by just the part that sticks out. A row starting at 80 in a view starting at 100
        // gives +20; a row ending at 260 in a view ending at 240 gives -20. A row wholly in view
        // is left where it is.
        if (place.min.y < view.min.y) {
            scroll->scrollBy({0.0f, view.min.y - place.min.y});
        } else if (place.max.y > view.max.y) {
            scroll->scrollBy({0.0f, view.max.y - place.max.y});
        }
    }

    void AddSounds() {
        // Value 0 and END get no clip. The resource key has the "SOUND/" prefix, but the clip
        // itself carries the bare name, which is what lastSound() returns.
        for (int type = 1; type < static_cast<int>(SOUNDNAME::END); ++type) {
            const std::string name(SoundClipName(static_cast<SOUNDNAME>(type)));
            runtime.resources().add<engine::AudioClip>("SOUND/" + name, engine::AudioClip::silent(name, 0.5));
        }
    }

    void AddImages() {
        auto& images = scene().createObject("ImageManager").addComponent<ImageManager>();
        // Index 0 is filled too, so a 1-based row number works directly as the index: ball row 1
        // shows "ball1" and buff row 4 shows "buff4".
        for (int level = 0; level <= 50; ++level) {
            images.ItemImageArray.push_back(engine::Picture::sized("ball" + std::to_string(level), 8, 8));
        }
        for (int buff = 0; buff <= 6; ++buff) {
            images.UpdateBtnSprite.push_back(engine::Picture::sized("buff" + std::to_string(buff), 8, 8));
        }
    }
};

}  // namespace upgrade_test
