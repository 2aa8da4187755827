#include "engine/log.h"
#include "engine/single_instance.h"

#include <gtest/gtest.h>

#include "engine/runtime.h"

namespace {

struct Manager : engine::Component {
    static inline engine::SingleInstance<Manager> current;
    void awake() override { current.claim(*this, "Not Single Manager"); }
};

TEST(SingleInstance, DuplicateLogsTheMessageAndKeepsTheFirst) {
    engine::LogCapture capture;
    engine::Runtime runtime;
    auto& first = runtime.scene().createObject("first").addComponent<Manager>();
    auto& second = runtime.scene().createObject("second").addComponent<Manager>();
    EXPECT_EQ(Manager::current.get(), &first);
    EXPECT_NE(Manager::current.get(), &second);
    EXPECT_EQ(capture.count(spdlog::level::err, "Not Single Manager"), 1);
}

TEST(SingleInstance, RegistrationEndsWithTheScene) {
    engine::LogCapture capture;
    engine::Runtime runtime;
    runtime.registerScene("battle",
                          [](engine::Scene& scene) { scene.createObject("m").addComponent<Manager>(); });
    runtime.loadScene("battle");
    auto* first = Manager::current.get();
    ASSERT_NE(first, nullptr);
    runtime.loadScene("battle");
    EXPECT_NE(Manager::current.get(), nullptr);
    EXPECT_EQ(capture.count(spdlog::level::err, "Not Single Manager"), 0);

    runtime.registerScene("empty", [](engine::Scene&) {});
    runtime.loadScene("empty");
    EXPECT_FALSE(Manager::current);
}

}  // namespace
