// A new player's first minutes in a real window on an X display (the test runs under Xvfb), every
// tap a real pointer event from xdotool through the X server and SDL: start, Stage, a potion
// bought while "Victory!" covers the arena, a merge by dragging, every window opened and closed
// with its close button and with Escape, a refused purchase and its message, a bought cat and a
// tapped bubble. A picture of each step is kept in $CATBALL_SHOTS.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frontend/assets/asset_catalog.h"
#include "frontend/picture_textures.h"
#include "frontend/screen.h"
#include "frontend/sdl_context.h"
#include "frontend/svg_picture_textures.h"
#include "frontend/window_session.h"
#include "game_data/PlayDataManager.h"
#include "items/ItemInven.h"
#include "scenes/StartScene.h"
#include "scenes/scene_catalog.h"
#include "screens/Toast.h"
#include "support/memory_stores.h"
#include "text/LanguageMgr.h"
#include "text/ScreenPhrases.h"
#include "text/TextTable.h"
#include "world/RewardClicker.h"
#include "world/WorldBuyBtn.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
// The text table's row of "Victory!".
constexpr int kVictoryRow = 12;

// What a command printed, without its last line break.
std::string Output(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
        ::pclose(pipe);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

struct GameWindow {
    MemoryPreferences secure;
    MemoryEnginePreferences plain;
    frontend::SdlContext sdl{SDL_INIT_VIDEO | SDL_INIT_EVENTS};
    engine::Runtime runtime{1};
    scenes::Services services{secure, plain};
    std::unique_ptr<frontend::Screen> screen = frontend::Screen::window("Catball", 540, 960);
    std::unique_ptr<frontend::WindowSession> session;
    // $CATBALL_LANG (ko, ja or en, the default) to look at the other languages' pictures.
    std::string language = std::getenv("CATBALL_LANG") != nullptr ? std::getenv("CATBALL_LANG") : "en";
    std::string id;
    std::filesystem::path shots;
    int shot = 0;

    GameWindow() {
        runtime.device().setLanguage(language);
        scenes::registerScenes(runtime, services);
        session = std::make_unique<frontend::WindowSession>(
            runtime, *screen,
            std::make_unique<frontend::SvgPictureTextures>(
                screen->renderer(), assets::AssetCatalog(CATBALL_ASSETS),
                std::make_unique<frontend::FilePictureTextures>(screen->renderer(), CATBALL_ASSETS)));
        // SDL's own window information would bring X11's macros, which clash with the test framework.
        id = Output("xdotool search --sync --limit 1 --name '^Catball$'");
        const char* folder = std::getenv("CATBALL_SHOTS");
        shots = folder != nullptr ? folder : std::filesystem::temp_directory_path() / "catball-first-minutes";
        shots /= language;
        std::filesystem::create_directories(shots);
        runtime.loadScene(scenes::kStartScene);
        play(0.5);
        xdotool("windowfocus --sync " + id);
    }

    engine::Scene& scene() { return runtime.scene(); }
    void frame(double seconds = kFrame) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            session->handle(event);
        }
        session->frame(seconds);
    }
    void play(double seconds) {
        for (int frames = 0; frames < seconds / kFrame; ++frames) {
            frame();
        }
    }
    // Plays until `done` holds or `seconds` of game time went by; whether it held. Waiting, it
    // draws the longest frames the window allows, so the minutes go by in seconds.
    template <class Done>
    bool playUntil(double seconds, Done done) {
        const double step = frontend::WindowSession::kLongestFrame;
        for (int frames = 0; frames < seconds / step; ++frames) {
            if (done()) {
                return true;
            }
            frame(step);
        }
        return done();
    }

    static void xdotool(const std::string& words) {
        const std::string command = "xdotool " + words;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    std::string at(glm::vec2 canvas) {
        const glm::vec2 pixel = session->painter().view().toPixels(canvas);
        return "mousemove --window " + id + " " + std::to_string(static_cast<int>(pixel.x)) + " " +
               std::to_string(static_cast<int>(pixel.y));
    }
    // A real click: pointer down and up go through the X server, and the frames after read them.
    void click(glm::vec2 canvas) {
        xdotool(at(canvas) + " click 1");
        play(0.1);
    }
    void drag(glm::vec2 from, glm::vec2 to) {
        xdotool(at(from) + " mousedown 1");
        play(0.1);
        xdotool(at((from + to) * 0.5f));
        play(0.1);
        xdotool(at(to));
        play(0.1);
        xdotool("mouseup 1");
        play(0.1);
    }
    void key(const char* name) {
        xdotool("key " + std::string(name));
        play(0.1);
    }
    // Shown or hidden.
    engine::GameObject* widget(const std::string& name) {
        for (auto* rect : scene().findComponents<engine::ui::RectTransform>(true)) {
            if (rect->gameObject().name() == name) return &rect->gameObject();
        }
        return nullptr;
    }
    glm::vec2 centre(const engine::GameObject& object) {
        return object.getComponent<engine::ui::RectTransform>()->rect().center();
    }
    void clickOn(const std::string& name) {
        engine::GameObject* object = widget(name);
        ASSERT_NE(object, nullptr) << name;
        click(centre(*object));
    }
    void picture(const std::string& step) {
        frame();
        char number[8];
        std::snprintf(number, sizeof number, "%02d-", ++shot);
        const auto file = shots / (number + step + ".png");
        const std::string command = "import -window " + id + " " + file.string();
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
    }
    PlayDataManager& data() { return *PlayDataManager::current.get(); }
};

template <class T>
T* FirstShown(engine::Scene& scene, bool (*wanted)(const T&)) {
    for (engine::Component* listed : scene.enrolled<T>()) {
        auto* widget = static_cast<T*>(listed);
        if (widget->Body.exists() && widget->Body->activeInHierarchy() && wanted(*widget)) {
            return widget;
        }
    }
    return nullptr;
}

TEST(FirstMinutesInAWindow, ANewPlayersFirstStepsAllAnswer) {
    GameWindow w;
    ASSERT_TRUE(frontend::SdlContext::hasDisplay()) << "no X display: the test runs under xvfb-run";
    ASSERT_FALSE(w.id.empty()) << "an X11 window";
    w.picture("start");

    w.clickOn("PlayButton");
    ASSERT_TRUE(w.playUntil(5.0, [&] { return w.scene().name() == scenes::kBattleScene; }));
    w.play(0.5);
    w.picture("battle-with-tutorial");
    w.key("Escape");
    EXPECT_FALSE(w.widget("TutoWindow")->activeSelf()) << "Escape closes the first run's hint";

    // "Victory!" after a kill: the potion panel beside it still sells.
    w.data().AddGem(200);
    engine::GameObject* overlay = w.widget("OpenAnim");
    auto* headline = w.widget("LoadingText")->getComponent<engine::ui::Text>();
    ASSERT_TRUE(w.playUntil(60.0, [&] {
        return overlay->activeInHierarchy() && headline->text() == LanguageMgr::MsgOf(kVictoryRow);
    }));
    const int packs = w.data().GetPosionCount(0);
    w.clickOn("CriBuy");
    EXPECT_GT(w.data().GetPosionCount(0), packs) << "bought during the victory";
    EXPECT_TRUE(overlay->activeInHierarchy());
    w.picture("potion-bought-during-victory");

    // Two balls of one level merge when one is dragged onto the other.
    w.playUntil(5.0, [&] { return !overlay->activeInHierarchy(); });
    w.data().SetItemBallInven(6, 3);
    w.data().SetItemBallInven(7, 3);
    ItemInven::current->OnRefresh();
    w.play(0.1);
    w.drag(w.centre(*w.widget("AttackSlot6")), w.centre(*w.widget("AttackSlot7")));
    EXPECT_EQ(w.data().GetItemBallInven(7), 4) << "merged by dragging";
    w.picture("merged");

    const std::pair<const char*, const char*> windows[] = {
        {"ItemShopBtn", "ItemWindow"},      {"UpgradeButton", "UpgradeWindow"},
        {"EquipWindowBtn", "EquipWindow"},  {"EquipShopBtn", "EquipShop"},
        {"SkinButton", "SkinShop"},         {"OpenInvenBtn", "InvenSlotList0"},
        {"SettingButton", "SettingWindow"},
    };
    for (const auto& [button, name] : windows) {
        SCOPED_TRACE(name);
        engine::GameObject* window = w.widget(name);
        ASSERT_NE(window, nullptr);
        w.playUntil(5.0, [&] { return !overlay->activeInHierarchy(); });
        w.clickOn(button);
        ASSERT_TRUE(window->activeSelf()) << "its button opens it";
        w.picture(std::string("open-") + name);
        engine::GameObject* close = nullptr;
        for (engine::ui::Button* button : w.scene().findComponents<engine::ui::Button>()) {
            engine::GameObject* candidate = &button->gameObject();
            if (candidate->name() != "CloseBtn") continue;
            const bool inWindow = candidate->transform().isChildOf(window->transform());
            const bool inHeader = std::string(name) == "InvenSlotList0" &&
                                  candidate->transform().isChildOf(w.widget("StorageHeader")->transform());
            if ((inWindow || inHeader) && candidate->activeInHierarchy()) close = candidate;
        }
        ASSERT_NE(close, nullptr);
        w.click(w.centre(*close));
        EXPECT_FALSE(window->activeSelf()) << "its close button closes it";
        w.clickOn(button);
        ASSERT_TRUE(window->activeSelf());
        w.key("Escape");
        EXPECT_FALSE(window->activeSelf()) << "Escape closes it";
    }

    // Without gems the pack is refused, and the player is told why, near the button.
    w.data().AddGem(-w.data().GetGem());
    w.clickOn("CriBuy");
    EXPECT_EQ(Toast::current->Shown(), PhraseOf(TextLanguageOf(w.language), ScreenPhrase::NotEnoughGems));
    w.picture("refused-not-enough-gems");

    // A cat bought by its price plate.
    w.data().AddGold(1000);
    WorldBuyBtn* price = nullptr;
    ASSERT_TRUE(w.playUntil(10.0, [&] {
        price = FirstShown<WorldBuyBtn>(w.scene(), [](const WorldBuyBtn& p) { return p.GetOpenPrice() > 0; });
        return price != nullptr && !overlay->activeInHierarchy();
    }));
    const int cat = price->m_index;
    w.click(w.centre(*price->Body));
    EXPECT_EQ(w.data().GetCatData(cat), 1) << "cat " << cat << " bought";
    w.picture("cat-bought");

    // An owned cat's coin bubble, tapped.
    RewardClicker* bubble = nullptr;
    ASSERT_TRUE(w.playUntil(120.0, [&] {
        bubble = FirstShown<RewardClicker>(w.scene(), [](const RewardClicker& b) { return b.index < 0; });
        return bubble != nullptr && !overlay->activeInHierarchy();
    }));
    w.picture("bubble");
    const std::int64_t gold = w.data().GetGold();
    w.click(w.centre(*bubble->Body));
    EXPECT_EQ(w.data().GetGold(), gold + 1) << "the coin collected";
    w.picture("bubble-tapped");
}

}  // namespace
