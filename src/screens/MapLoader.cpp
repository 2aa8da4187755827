/*
 * Runs a stage change as one timed routine: OnRefresh puts up the overlay and starts it, sky and
 * map are replaced one second in, and the overlay comes down 1.5 seconds later. The start and end
 * events bracket that span. The two SetLoadingText overloads only write texts and do not depend on
 * the routine.
 */
#include "screens/MapLoader.h"

#include "engine/resources.h"
#include "engine/runtime.h"

void MapLoader::OnRefresh() {
    if (auto* overlay = OpenAnim.get()) {
        overlay->show();
    }
    startRoutine(Transition());
}

engine::Routine MapLoader::Transition() {
    TransitionStarted.invoke();
    co_await engine::WaitSeconds{1.0f};
    SwapSky();
    SwapMap();
    co_await engine::WaitSeconds{1.5f};
    if (auto* overlay = OpenAnim.get()) {
        overlay->hide();
    }
    TransitionEnded.invoke();
}

void MapLoader::SwapSky() {
    // An empty list leaves no index to draw; the sky then stays as it is.
    if (SkyBoxList.empty()) {
        return;
    }
    int pick = random().rangeExclusive(0, static_cast<int>(SkyBoxList.size()));
    if (auto* sky = m_skyBox.get()) {
        sky->material = SkyBoxList[static_cast<std::size_t>(pick)];
    }
}

void MapLoader::SwapMap() {
    if (auto* old = Mapobj.get()) {
        old->destroy();
    }
    // Emptied before the lookup: the early return below would otherwise leave the handle on the
    // object just destroyed.
    Mapobj.reset();
    // Both ends count here, so 17 maps give the names Map/0 to Map/16.
    int k = random().rangeInclusive(0, kMapCount - 1);
    auto map = runtime().resources().find<engine::ObjectTemplate>("Map/" + std::to_string(k));
    if (!map) {
        return;
    }
    Mapobj = engine::Handle<engine::GameObject>(scene().instantiate(*map, glm::vec3(0.0f)));
}

void MapLoader::SetLoadingText(const std::string& msg) {
    if (auto* text = LoadingText.get()) {
        text->setText(msg);
    }
}

void MapLoader::SetLoadingText(int Gem, int gold, int Addgold) {
    if (auto* text = GoldText.get()) {
        text->gameObject().setActive(gold != 0);
        // Gold 100 with Addgold 20 reads 100(+20); without an addition the bracket is left out.
        text->setText(Addgold != 0 ? std::to_string(gold) + "(+" + std::to_string(Addgold) + ")"
                                   : std::to_string(gold));
    }
    if (auto* text = GemText.get()) {
        text->gameObject().setActive(Gem != 0);
        // Gem is split into two equal parts for display: 10 reads 5(+5).
        const int half = Gem / 2;
        text->setText(std::to_string(half) + "(+" + std::to_string(half) + ")");
    }
}
