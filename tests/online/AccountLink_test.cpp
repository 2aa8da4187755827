/*
 * Checks how a device shows its own link code and redeems one typed in from another device.
 * LinkWorld loads a small scene with a ServiceScreen and an AccountLink, and puts FakeLinking in
 * the session as the linking service. Tests press the component's handlers directly, step a frame
 * when an answer is due, and read the result from the screen's rows.
 */
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/ui/text.h"
#include "online/AccountLink.h"
#include "online/OnlineSession.h"
#include "platform/account_linking.h"

namespace {

// Answers in the next frame, as the services do; takes one code.
class FakeLinking : public platform::AccountLinking {
  public:
    // Only a reference is kept, so the runtime must outlive the fake. LinkWorld sees to that by
    // declaring the runtime first.
    explicit FakeLinking(engine::Runtime& runtime) : runtime_(runtime) {}
    void createLinkCode(CodeMade done) override {
        runtime_.postToNextFrame([done] { done(platform::ServiceStatus::Success, "K7QMZ-R4TXA"); });
    }
    void redeemLinkCode(std::string_view code, Linked done) override {
        // The code is a view, so it is copied for the record and compared at once. The posted call
        // carries just the yes or no and does not depend on the caller's buffer.
        redeemed.emplace_back(code);
        const bool known = code == "ABCDEFGHJK";
        runtime_.postToNextFrame([done, known] { done(known); });
    }
    std::vector<std::string> redeemed;

  private:
    engine::Runtime& runtime_;
};

struct LinkWorld {
    LinkWorld() {
        runtime.device().setLanguage("en");
        session.linking = &linking;
        // The scene builder captures this, and the session points at a member, so a LinkWorld must
        // stay where it was constructed.
        runtime.registerScene("Link", [this](engine::Scene& scene) {
            auto& window = scene.createObject("LinkWindow");
            auto& screen = window.addComponent<ServiceScreen>();
            screen.Window = engine::Handle<engine::GameObject>(window);
            for (int row = 0; row < 8; ++row)
                screen.Rows.emplace_back(scene.createObject("Row").addComponent<engine::ui::Text>());
            auto& made = scene.createObject("Link").addComponent<AccountLink>();
            made.Session = &session;
            made.Screen = engine::Handle<ServiceScreen>(screen);
            link = engine::Handle<AccountLink>(made);
            this->screen = engine::Handle<ServiceScreen>(screen);
        });
        runtime.loadScene("Link");
    }
    std::vector<std::string> rows() {
        std::vector<std::string> texts;
        for (auto& row : screen.get()->Rows) texts.push_back(row.get()->text());
        while (!texts.empty() && texts.back().empty()) texts.pop_back();
        return texts;
    }
    void type(const std::string& keys) {
        for (char key : keys) link.get()->OnKey(key);
    }
    void frame() { runtime.stepSeconds(1.0 / 60.0); }

    engine::Runtime runtime{1};
    FakeLinking linking{runtime};
    OnlineSession session;
    engine::Handle<AccountLink> link;
    engine::Handle<ServiceScreen> screen;
};

}  // namespace

TEST(AccountLink, ShowsTheCodeWhenTheServiceAnswers) {
    LinkWorld world;
    world.link.get()->OnShowCode();
    world.frame();
    const std::vector<std::string> expected{"Code for your other device",
                                            "K7QMZ-R4TXA",
                                            "Works once, for 10 minutes",
                                            "Enter it under Link on the other device",
                                            "",
                                            "Code from your other device:",
                                            "_____-_____"};
    EXPECT_EQ(world.rows(), expected);
}

TEST(AccountLink, TypesTenKeysOfTheAlphabetAndLinksOnlyAWholeCode) {
    LinkWorld world;
    world.type("AB0CDE");  // 0 is no key: looks like O
    // The 0 was ignored, so just the five letters A to E are held, and an incomplete code must not
    // reach the service.
    world.link.get()->OnLink();
    EXPECT_TRUE(world.linking.redeemed.empty());
    world.type("FGHJKLM");  // only up to ten
    EXPECT_EQ(world.link.get()->typed(), "ABCDEFGHJK");
    // L and M found no room, so the delete removes K and X takes the tenth place. The code is then
    // whole but unknown to the fake, and goes out without the dash that the screen shows.
    world.link.get()->OnDelete();
    world.type("X");
    world.link.get()->OnLink();
    world.frame();
    EXPECT_EQ(world.linking.redeemed, std::vector<std::string>{"ABCDEFGHJX"});
    EXPECT_EQ(world.rows().back(), "That code is unknown, used or expired");

    // A refused code stays in the field, so one delete and one key turn it into the known code. A
    // successful link empties the field.
    world.link.get()->OnDelete();
    world.type("K");
    world.link.get()->OnLink();
    world.frame();
    EXPECT_EQ(world.rows().back(), "Linked. Restore brings its saved game");
    EXPECT_EQ(world.link.get()->typed(), "");
}

TEST(AccountLink, SaysSoOnALocalAccount) {
    LinkWorld world;
    // The service is taken away after the scene has loaded, so the component has to notice at the
    // time of the call. The message is expected at once, with no frame in between.
    world.session.linking = nullptr;
    world.link.get()->OnShowCode();
    world.type("ABCDEFGHJK");
    world.link.get()->OnLink();
    EXPECT_EQ(world.rows().front(), "Linking needs a services server");
    EXPECT_TRUE(world.linking.redeemed.empty());
}
