#include "autoplay/WorldMoves.h"

#include "autoplay/AutoplayPolicy.h"
#include "autoplay/AutoplayTally.h"
#include "autoplay/TopBar.h"
#include "autoplay/WindowMoves.h"
#include "engine/scene.h"
#include "game_data/PlayDataManager.h"
#include "world/RewardClicker.h"
#include "world/WorldBuyBtn.h"

namespace autoplay {

namespace {

// What the bubble shows: a coin, or the item it asks for beside the stock the item shop counts.
bool Wanted(const RewardClicker& bubble) {
    if (bubble.index < 0) {
        return WorthCollecting(bubble.index, 0);
    }
    PlayDataManager* data = PlayDataManager::current.get();
    return data != nullptr && WorthCollecting(bubble.index, data->GetItemCount(bubble.index));
}

// The widget of a floating button a finger would press: its body, while its cat is in front of the camera.
const engine::GameObject* Reachable(const engine::Handle<engine::GameObject>& body) {
    const engine::GameObject* shown = body.get();
    return shown != nullptr && shown->activeInHierarchy() ? shown : nullptr;
}

// A tap on the first floating widget of type T whose body a finger can reach
// and that `wanted` picks; once the widget is gone, the tap counts in `counter`.
template <class T, class Wanted>
std::optional<Move> TapFirst(engine::Scene& scene, ScreenLook& look, Wanted wanted,
                             std::int64_t AutoplayTally::*counter) {
    for (engine::Component* listed : scene.template enrolled<T>()) {
        auto* widget = static_cast<T*>(listed);
        const engine::GameObject* body = Reachable(widget->Body);
        if (body == nullptr || widget->isDestroyRequested() || !wanted(*widget)) {
            continue;
        }
        if (std::optional<Move> move = TapWidget(look, *body)) {
            move->afterwards = [handle = engine::Handle<T>(widget), counter](AutoplayTally& tally) {
                if (!handle.exists() || handle->isDestroyRequested()) {
                    ++(tally.*counter);
                }
            };
            return move;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Move> NextBubbleMove(engine::Scene& scene, ScreenLook& look) {
    return TapFirst<RewardClicker>(scene, look, Wanted, &AutoplayTally::BubblesCollected);
}

std::optional<Move> NextCatMove(engine::Scene& scene, ScreenLook& look) {
    const std::int64_t gold = ShownGold();
    return TapFirst<WorldBuyBtn>(
        scene, look, [gold](const WorldBuyBtn& price) { return WorthBuyingCat(price.GetOpenPrice(), gold); },
        &AutoplayTally::CatsBought);
}

}  // namespace autoplay
