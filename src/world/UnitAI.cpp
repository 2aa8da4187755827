#include "world/UnitAI.h"

#include <variant>

#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/transform.h"
#include "game_data/PlayDataManager.h"
#include "world/CanvasManager.h"
#include "world/RewardClicker.h"
#include "world/WorldBuyBtn.h"

void UnitAI::awake() {
    SpawnPos = transform().position();
    m_nav = engine::Handle<engine::NavAgent>(getComponent<engine::NavAgent>());
    registerMessage("ActiveUnit", [this] { ActiveUnit(); });
    registerMessage("SetEvent", [this](const engine::MessageArg& trigger) {
        if (const auto* name = std::get_if<std::string>(&trigger)) {
            SetEvent(*name);
        }
    });
}

void UnitAI::update() {
    if (!bActiveUnit) {
        return;
    }
    const engine::NavAgent* nav = m_nav.get();
    // A cat without a path has nothing left to run: most frames it sits where it got to.
    const bool running = nav != nullptr && nav->hasPath() && nav->remainingDistance() >= kRunningDistance;
    // Set on a change only: a parameter is found by its name.
    if (engine::Animator* animator = anim.get(); animator != nullptr && running != running_) {
        animator->setBool("Run", running);
        running_ = running;
    }
}

void UnitAI::DataSetting(int index) {
    m_CatIndex = index;
    if (CanvasManager* canvas = CanvasManager::current.get()) {
        if (WorldBuyBtn* button = canvas->CreateWorldClick(gameObject())) {
            button->OnSetting(type, index, *this);
            BuyUi = engine::Handle<WorldBuyBtn>(button);
        }
    }
    anim = engine::Handle<engine::Animator>(gameObject().getComponentInChildren<engine::Animator>(true));
    SetState(0);
    ActiveUnit();
}

void UnitAI::ActiveUnit() {
    PlayDataManager* data = PlayDataManager::current.get();
    if (data == nullptr || data->GetCatData(m_CatIndex) != 1) {
        SetState(0);
        return;
    }
    // Asked again of a cat already going (a second buy tap): one wandering and one reward routine stay.
    if (!bActiveUnit) {
        bActiveUnit = true;
        SetState(1);
        const int period = runtime().ambientRandom().rangeInclusive(kMinWanderPeriod, kMaxWanderPeriod);
        invokeRepeating([this] { RandLoop(); }, kFirstWander, static_cast<float>(period));
        startRoutine(RewardLoop());
    }
    if (WorldBuyBtn* button = BuyUi.get()) {
        button->MyDest();
    }
    BuyUi.reset();
}

void UnitAI::RandLoop() {
    engine::Random& dice = runtime().ambientRandom();
    const int dx = dice.rangeInclusive(kWanderLow, kWanderHigh);
    const int dz = dice.rangeInclusive(kWanderLow, kWanderHigh);
    if (engine::NavAgent* nav = m_nav.get()) {
        nav->setDestination(SpawnPos + glm::vec3(static_cast<float>(dx), 0.0f, static_cast<float>(dz)));
    }
}

engine::Routine UnitAI::RewardLoop() {
    while (true) {
        const int wait = runtime().ambientRandom().rangeInclusive(kMinRewardWait, kMaxRewardWait);
        co_await engine::WaitSeconds{static_cast<float>(wait)};
        if (const RewardClicker* shown = RewardObj.get(); shown != nullptr && !shown->isDestroyRequested()) {
            continue;
        }
        if (CanvasManager* canvas = CanvasManager::current.get()) {
            RewardObj = engine::Handle<RewardClicker>(canvas->CreateReward(gameObject()));
        }
    }
}

void UnitAI::SetEvent(const std::string& Triger) {
    if (engine::Animator* animator = anim.get()) {
        animator->setTrigger(Triger);
    }
}

// A cat waiting to be bought sits still, so its animator rests until the cat
// starts: nine of them would otherwise cost the headless battle a third of its speed.
void UnitAI::SetState(int state) {
    if (engine::Animator* animator = anim.get()) {
        animator->setInteger("State", state);
        animator->setEnabled(state != 0);
    }
}
