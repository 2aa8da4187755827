/*
 * Checks how battle components get the managers they depend on from a BattleContext. One
 * parameterised test takes a single piece out of a context and expects the component to refuse to
 * be built, with an error that names the piece. The other tests cover a manager destroyed after
 * the context was taken, a template copied into a scene with no context, and two games alive at
 * once, where a copied enemy must belong to the scene it was copied into.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "battle/BattleContext.h"
#include "battle/HealthObject.h"
#include "battle/ObjectSpawner.h"
#include "battle/Playermovement.h"
#include "battle/StageLoopTestScene.h"
#include "battle/StageUIInfo.h"
#include "engine/runtime.h"

namespace {

// The message of the logic error `attempt` throws; empty when it throws none.
std::string LogicErrorOf(const std::function<void()>& attempt) {
    // Other kinds of exception pass through and fail the test. When nothing is thrown the empty
    // result contains none of the expected texts, so the callers' searches fail as they should.
    try {
        attempt();
    } catch (const std::logic_error& error) {
        return error.what();
    }
    return {};
}

// The component type is hidden behind functions, so one test body can serve different components.
// `takeAway` edits the context, `make` tries the build and `holds` looks for what was left behind.
struct MissingCase {
    const char* name;
    std::function<void(BattleContext&)> takeAway;
    std::function<void(engine::GameObject&, const BattleContext&)> make;
    std::function<bool(const engine::GameObject&)> holds;
    const char* message;
};

// T cannot be deduced from the arguments and has to be named at the call. The two lambdas carry it
// into the case, where the type itself is no longer visible.
template <class T>
MissingCase Without(const char* name, std::function<void(BattleContext&)> takeAway, const char* message) {
    return {name, std::move(takeAway),
            [](engine::GameObject& object, const BattleContext& context) { object.addComponent<T>(context); },
            [](const engine::GameObject& object) { return object.getComponent<T>() != nullptr; }, message};
}

void NoStore(BattleContext& c) { c.Store.reset(); }
void NoRules(BattleContext& c) { c.Rules.reset(); }
void NoTopBar(BattleContext& c) { c.TopBar.reset(); }
void NoDamageMeter(BattleContext& c) { c.DamageMeter.reset(); }
void NoStagePanel(BattleContext& c) { c.StagePanel.reset(); }

class BattleContextMissing : public testing::TestWithParam<MissingCase> {};

TEST_P(BattleContextMissing, TheComponentIsNotMadeAndTheMessageNamesWhatIsMissing) {
    const MissingCase& c = GetParam();
    StageLoopTestScene battle(11, false);
    // A local copy, so that taking a piece away changes what the component is given and not the
    // battle's own context.
    BattleContext context = battle.context();
    c.takeAway(context);
    engine::GameObject& object = battle.scene().createObject("Made");

    const std::string message = LogicErrorOf([&] { c.make(object, context); });

    // A search rather than a comparison, so the message may say more than the part named in the
    // case.
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    // The throw comes while the component is being added, so the object must not be left with one
    // that other code could find.
    EXPECT_FALSE(c.holds(object)) << "nothing half made is left on the object";
}

// The last argument turns each case's name into the test's name. GoogleTest wants these unique and
// free of spaces and punctuation, which is why component and piece are run together.
INSTANTIATE_TEST_SUITE_P(
    Pieces, BattleContextMissing,
    testing::Values(
        Without<HealthObject>("HealthObjectStore", NoStore,
                              "HealthObject needs the progress store (PlayDataManager)"),
        Without<HealthObject>("HealthObjectRules", NoRules, "HealthObject needs the rules (GameDataManager)"),
        Without<HealthObject>("HealthObjectTopBar", NoTopBar, "HealthObject needs the top bar (TopUI)"),
        Without<HealthObject>("HealthObjectDamageMeter", NoDamageMeter,
                              "HealthObject needs the damage meter (FPSDisplay)"),
        Without<Playermovement>("PlayermovementStore", NoStore,
                                "Playermovement needs the progress store (PlayDataManager)"),
        Without<Playermovement>("PlayermovementRules", NoRules,
                                "Playermovement needs the rules (GameDataManager)"),
        Without<ObjectSpawner>("ObjectSpawnerStore", NoStore,
                               "ObjectSpawner needs the progress store (PlayDataManager)"),
        Without<ObjectSpawner>("ObjectSpawnerStagePanel", NoStagePanel,
                               "ObjectSpawner needs the stage panel (StageUIInfo)"),
        Without<StageUIInfo>("StageUIInfoStore", NoStore,
                             "StageUIInfo needs the progress store (PlayDataManager)")),
    [](const testing::TestParamInfo<MissingCase>& info) { return std::string(info.param.name); });

// Unlike the cases above, nobody clears the context here. It is taken while the damage meter still
// exists, and after the destroy and one frame its handle must read as missing, not lead to the
// removed object.
TEST(BattleContext, AManagerRemovedBeforeTheBuildCountsAsMissing) {
    StageLoopTestScene battle(11, false);
    const BattleContext context = battle.context();
    battle.scene().destroy(context.DamageMeter->gameObject());
    battle.frames(1);
    engine::GameObject& object = battle.scene().createObject("Enemy");

    EXPECT_NE(LogicErrorOf([&] { object.addComponent<HealthObject>(context); }).find("the damage meter"),
              std::string::npos);
}

// A template is given no context by its caller, so it has to find one through the scene. The error
// names both the template and the scene, as either could be the one to correct.
TEST(BattleContext, ATemplateStopsInASceneWithoutOne) {
    engine::Runtime bare;
    const std::string message =
        LogicErrorOf([&] { bare.scene().instantiate(*BattleTestScene::enemyTemplate(), glm::vec3(0.0f)); });
    EXPECT_NE(message.find("The test enemy"), std::string::npos) << message;
    EXPECT_NE(message.find("\"" + bare.scene().name() + "\", which has no battle context"), std::string::npos)
        << message;
}

// The second game is the one running on this thread; the first one's enemy still pays into the first one's
// store.
TEST(BattleContext, ATemplateTakesTheContextOfTheSceneItIsCopiedInto) {
    StageLoopTestScene first(11, false);
    // Made last on purpose: if the enemy took its context from the running game instead of its own
    // scene, the gold would land in this one.
    StageLoopTestScene second(11, false);
    engine::GameObject& enemy = first.scene().instantiate(*BattleTestScene::enemyTemplate(), glm::vec3(0.0f));
    HealthObject& health = *enemy.getComponent<HealthObject>();
    health.InitHp(200);

    // One hit far larger than the enemy can bear, so the gold is due at once. ASSERT ends the test
    // here if the hit fails, since the gold would then say nothing about the context.
    ASSERT_TRUE(health.OnDamage(100000.0f));

    EXPECT_EQ(first.store->GetGold(), 40);
    // The zero matters as much as the 40, because it shows that the reward was not paid to both
    // games.
    EXPECT_EQ(second.store->GetGold(), 0);
}

}  // namespace
