/*
 * Builds the windows and buttons that lead to the online services and wires them to one
 * GooglePlayAPI component. AddGooglePlayAPI must run first, since BuildOnlineScreens takes that
 * component and copies its session into the link component. Three buttons on the settings dialog
 * call the api, which is handed two of the windows; a fourth carries an AccountLink, which is
 * handed the third window and fed by the keys drawn in it. The windows share one helper, start
 * hidden, and go back to the caller in OnlineScreens.
 */
#include "scenes/OnlineServices.h"

#include <string>

#include "engine/game_object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_factory.h"
#include "online/AccountLink.h"
#include "online/GooglePlayAPI.h"
#include "online/ServiceScreen.h"
#include "online/ServiceTexts.h"
#include "scenes/Frames.h"
#include "scenes/Labels.h"
#include "scenes/Palette.h"
#include "scenes/PlaceholderArt.h"
#include "scenes/SceneNames.h"
#include "scenes/Services.h"
#include "scenes/WidgetPlacing.h"

namespace scenes {

namespace {

using engine::ui::WidgetDef;
namespace ui = engine::ui;

// Each of these two numbers picks both a button's caption and the title of the window built for
// it, so the pair reads alike.
constexpr int kRankingText = 9;
constexpr int kAchievementsText = 10;
constexpr glm::vec4 kBackdrop{0.0f, 0.0f, 0.0f, 0.6f};
constexpr glm::vec4 kButtonColour{0.35f, 0.55f, 0.8f, 1.0f};
constexpr glm::vec4 kCloseColour{0.8f, 0.3f, 0.3f, 1.0f};
constexpr glm::vec2 kPanelSize{640.0f, 960.0f};
// Wide enough that "Achievements" beside its icon keeps the smallest readable size.
constexpr glm::vec2 kButtonSize{180.0f, 64.0f};
// A row under the settings' sound switch.
constexpr float kButtonRowY = -270.0f;
// 8 more than a button's width, which is the gap between neighbours: three buttons take 2 * 188 +
// 180 = 556 across, inside the settings panel's 600.
constexpr float kButtonStep = 188.0f;
constexpr float kRowHeight = 56.0f;
// The lower edge of the first row. The fourteenth lies at 840 - 13 * 56 = 112, so the rows end
// inside the panel; more rows or taller ones must be checked against that.
constexpr float kRowsTop = 840.0f;

// The language is read while the scene is built and the caption is set once, so a later change of
// language shows only after the scene is built again.
std::string ServiceCaption(engine::Scene& scene, ServiceText text) {
    return std::string(ServiceTextOf(TextLanguageOf(scene.runtime().device().language()), text));
}

// For captions given as text, where MakeLabelledButton takes a row number. The button's Image is
// used without a null check, so makeButton has to put one on the same object.
ui::Button& PlainButton(engine::Scene& scene, engine::Transform& parent, const WidgetDef& def,
                        const std::string& caption, int fontSize, glm::vec4 colour,
                        engine::PictureRef icon = nullptr) {
    auto& button = ui::makeButton(scene, parent, def, colour);
    frames::Dress(*button.gameObject().getComponent<ui::Image>(), frames::kButton);
    MakeButtonCaption(scene, button, def, fontSize, std::move(icon)).setText(caption);
    return button;
}

// The returned screen sits on the window object itself. A caller that adds its own widgets passes
// `panelOut` and gets the panel's transform, the parent of the title, rows and close button.
ServiceScreen& ServiceWindow(engine::Scene& scene, engine::GameObject& canvas, const std::string& name,
                             int titleRow, engine::Transform** panelOut = nullptr) {
    // A canvas of its own, so it covers whatever the scene builds after it; the
    // backdrop keeps taps from reaching the screen beneath.
    auto& window = ui::makeWidget(scene, canvas.transform(), WidgetDef::stretched(name));
    window.addComponent<ui::Canvas>().setSortOrder(kServiceWindowSortOrder);
    ui::makeImage(scene, window.transform(), WidgetDef::stretched(name + "Backdrop"), nullptr, kBackdrop);
    auto& panel = ui::makeImage(scene, window.transform(), WidgetDef::centred(name + "Panel", kPanelSize),
                                nullptr, palette::kWindow);
    frames::Dress(panel, frames::kWindow);
    auto& root = panel.transform();
    if (panelOut != nullptr) *panelOut = &root;
    MakeLabel(scene, root, Box("Title", {20.0f, 890.0f}, {460.0f, 56.0f}), titleRow, 36);

    auto& screen = window.addComponent<ServiceScreen>();
    // BuildOnlineScreens reads this handle back for its list of windows, so it has to be set
    // before the screen is returned.
    screen.Window = engine::Handle<engine::GameObject>(window);
    for (int row = 0; row < kServiceScreenRows; ++row) {
        // Rows run downwards: row 0 at 840, row 1 at 784. They are pushed in that order, so an
        // index in Rows is the line counted from the top.
        const float bottom = kRowsTop - kRowHeight * static_cast<float>(row);
        screen.Rows.push_back(HandleTo(
            Label(scene, root, Box("Row" + std::to_string(row), {30.0f, bottom}, {580.0f, kRowHeight}), 24,
                  ui::TextAlignment::MiddleLeft)));
    }
    auto& close = PlainButton(scene, root, Box("CloseBtn", {490.0f, 890.0f}, {130.0f, 56.0f}),
                              ServiceCaption(scene, ServiceText::Close), 24, kCloseColour);
    // The plain reference holds because the button stands inside the very window that carries the
    // screen.
    close.onClick.add(screen, [&screen] { screen.OnClose(); });
    window.hide();
    return screen;
}

// The keys a code from the other device is typed on, under the window's first lines.
void BuildLinkKeys(engine::Scene& scene, engine::Transform& panel, AccountLink& link) {
    // Eight keys end at 25 + 7 * 74 + 68 = 611 of the panel's 640. Four rows fit, at 330, 256, 182
    // and 108; a fifth, at 34, would run into the two buttons below, which reach up to 84. So
    // kKeys can hold 32 characters at most. The window's first eight text rows end at 448, clear
    // of the keys' top edge at 398.
    constexpr int kColumns = 8;
    constexpr float kKey = 68.0f;
    constexpr float kKeyStep = 74.0f;
    constexpr float kKeysTop = 330.0f;
    const std::string_view keys = AccountLink::kKeys;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Key 9, for example, is column 1 of row 1: x = 25 + 74 = 99, y = 330 - 74 = 256.
        const float x = 25.0f + kKeyStep * static_cast<float>(i % kColumns);
        const float y = kKeysTop - kKeyStep * static_cast<float>(i / kColumns);
        const char key = keys[i];
        auto& button = PlainButton(scene, panel, Box(std::string("LinkKey") + key, {x, y}, {kKey, kKey}),
                                   std::string(1, key), 28, kButtonColour);
        // The character is captured by value, so each button keeps its own after the loop has
        // moved on.
        button.onClick.add(link, [&link, key] { link.OnKey(key); });
    }
    auto& erase = PlainButton(scene, panel, Box("LinkDelete", {25.0f, 20.0f}, {280.0f, 64.0f}),
                              ServiceCaption(scene, ServiceText::LinkDelete), 24, kCloseColour);
    erase.onClick.add(link, [&link] { link.OnDelete(); });
    auto& accept = PlainButton(scene, panel, Box("LinkAccept", {335.0f, 20.0f}, {280.0f, 64.0f}),
                               ServiceCaption(scene, ServiceText::LinkAccept), 24, kButtonColour);
    accept.onClick.add(link, [&link] { link.OnLink(); });
}

// Places count from the left and place 1 is the middle: 0, 1 and 2 give x = -188, 0 and 188. A
// fourth button would need new centring.
WidgetDef RowButton(std::string name, int place) {
    return WidgetDef::centred(std::move(name), kButtonSize,
                              {kButtonStep * static_cast<float>(place - 1), kButtonRowY});
}

}  // namespace

GooglePlayAPI& AddGooglePlayAPI(engine::Scene& scene, Services& services) {
    auto& api = scene.createObject("GooglePlayAPI").addComponent<GooglePlayAPI>();
    // Both are plain pointers, so the session and the store must outlive the component. The
    // session is null when the game runs offline.
    api.Session = services.online;
    api.Prefs = &services.secure;
    return api;
}

// The buttons go on `dialog` and the windows on `canvas`, so a window does not hang on the
// settings being shown. Their sort order of 12 puts them over the settings window's 10.
OnlineScreens BuildOnlineScreens(engine::Scene& scene, engine::GameObject& canvas, GooglePlayAPI& api,
                                 engine::GameObject& dialog) {
    OnlineScreens built;
    built.api = HandleTo(api);

    auto& root = dialog.transform();
    auto& ranking = MakeLabelledButton(scene, root, RowButton("RankingButton", 0), kRankingText, 22,
                                       kButtonColour, art::IconPicture("Leaderboard"));
    auto& achievements =
        MakeLabelledButton(scene, root, RowButton("AchievementsButton", 1), kAchievementsText, 22,
                           kButtonColour, art::IconPicture("Achievements"));
    auto& restore =
        PlainButton(scene, root, RowButton("RestoreButton", 2), ServiceCaption(scene, ServiceText::Restore),
                    22, kButtonColour, art::IconPicture("Cloud"));
    ranking.onClick.add(api, [&api] { api.ShowLeaderboardUI(); });
    achievements.onClick.add(api, [&api] { api.ShowAchievementUI(); });
    // The call's outcome is not looked at here: the reload hangs on Restored alone.
    restore.onClick.add(api, [&api] { api.LoadFromData(); });
    // Everything the battle holds in memory is read again from the restored progress.
    api.Restored.add(api, [&scene] { scene.runtime().loadScene(kBattleScene); });
    built.rankingButton = HandleTo(ranking);
    built.achievementsButton = HandleTo(achievements);
    built.restoreButton = HandleTo(restore);

    auto& board = ServiceWindow(scene, canvas, "LeaderboardWindow", kRankingText);
    auto& list = ServiceWindow(scene, canvas, "AchievementWindow", kAchievementsText);
    // Left of the settings' title, where the row of service buttons has no room.
    engine::Transform* linkPanel = nullptr;
    // Only this window needs its panel back, for the keys. ServiceWindow fills the pointer
    // whenever it is given one, so it is set by the time BuildLinkKeys uses it.
    auto& linkWindow = ServiceWindow(scene, canvas, "LinkWindow", rows::kSetting, &linkPanel);
    auto& link = PlainButton(scene, root, WidgetDef::centred("LinkButton", {90.0f, 60.0f}, {-245.0f, 262.0f}),
                             ServiceCaption(scene, ServiceText::Link), 22, kButtonColour);
    // The component sits on the link button while the keys that call it sit in the window, and
    // they hold a plain reference to it. Neither object may be destroyed without the other.
    auto& linker = link.gameObject().addComponent<AccountLink>();
    linker.Session = api.Session;
    linker.Screen = HandleTo(linkWindow);
    BuildLinkKeys(scene, *linkPanel, linker);
    link.onClick.add(linker, [&linker] { linker.OnShowCode(); });
    built.linkButton = HandleTo(link);
    api.LeaderboardScreen = HandleTo(board);
    api.AchievementScreen = HandleTo(list);
    built.leaderboards = HandleTo(board);
    built.achievements = HandleTo(list);
    // OnlineScreens has no field for the link window's screen, so this list is the caller's only
    // way to that window.
    built.windows = {board.Window, list.Window, linkWindow.Window};
    return built;
}

}  // namespace scenes
