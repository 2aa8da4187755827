/*
 * Turns a reward into a few pictures flying from a screen point to a counter. FlyFrom projects the
 * world point and calls Send once for gold and once for gems; Send takes resting pieces from the
 * pool and starts one Fly routine for each. A piece's active flag is the pool's only record:
 * active means in flight, hidden means free.
 */
#include "screens/CoinFlight.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/game_clock.h"
#include "engine/scene.h"
#include "engine/ui/rect_transform.h"

namespace {

// The pieces of one kind leave one after another, so a reward reads as a little stream.
constexpr float kStagger = 0.08f;
// And from a little apart, so they do not fly as one.
constexpr float kSpread = 18.0f;

}  // namespace

void CoinFlight::awake() { current.claim(*this, "Not Single CoinFlight"); }

void CoinFlight::FlyOnCurrent(glm::vec3 world, int gold, int gems) {
    if (auto* flight = current.get()) {
        flight->FlyFrom(world, gold, gems);
    }
}

void CoinFlight::FlyFrom(glm::vec3 world, int gold, int gems) {
    const engine::Camera* camera = engine::Camera::main(scene());
    if (camera == nullptr || !gameObject().activeInHierarchy()) {
        return;
    }
    const glm::vec3 screen = camera->worldToScreenPoint(world);
    // A point level with the camera or behind it has no usable place on screen.
    if (screen.z <= 0.0f) {
        return;
    }
    const glm::vec2 from{screen.x, screen.y};
    Send(GoldPieces, gold, from, GoldCounter, GoldPop);
    Send(GemPieces, gems, from, GemCounter, GemPop);
}

void CoinFlight::Send(std::vector<engine::Handle<engine::ui::Image>>& pieces, int amount, glm::vec2 from,
                      glm::vec2 to, engine::Handle<Pop> landing) {
    int sent = 0;
    // An amount of 2 sends 2 pieces, 500 sends 4, and zero or less sends none.
    const int wanted = std::min(amount, kMostPieces);
    for (auto& piece : pieces) {
        if (sent >= wanted) {
            return;
        }
        engine::ui::Image* image = piece.get();
        // Pieces still flying for an earlier reward are passed over, so a quick second reward may
        // send fewer, or none.
        if (image == nullptr || image->gameObject().activeSelf()) {
            continue;
        }
        // Pieces 0 to 3 start at offsets 0, -18, 36 and -54, with delays of 0, 0.08, 0.16 and 0.24
        // seconds.
        const glm::vec2 offset{kSpread * static_cast<float>(sent % 2 == 0 ? sent : -sent), 0.0f};
        startRoutine(Fly(piece, from + offset, to, kStagger * static_cast<float>(sent), landing));
        ++sent;
    }
}

engine::Routine CoinFlight::Fly(engine::Handle<engine::ui::Image> piece, glm::vec2 from, glm::vec2 to,
                                float delay, engine::Handle<Pop> landing) {
    engine::ui::Image* image = piece.get();
    if (image == nullptr) {
        co_return;
    }
    // Shown before the delay, which also marks the piece as taken while it waits.
    image->gameObject().show();
    auto* rect = image->rectTransform();
    rect->setCanvasPosition(from);
    for (float waited = 0.0f; waited < delay; waited += clock().deltaTime()) {
        co_await engine::NextFrame{};
    }
    for (float age = 0.0f; age < kSeconds; age += clock().deltaTime()) {
        // Quick at first, easing in as it lands, the way a thrown coin would.
        const float t = age / kSeconds;
        // Halfway through the time, t = 0.5 gives 0.75 of the path.
        const float eased = 1.0f - (1.0f - t) * (1.0f - t);
        // The handle is resolved anew after each wait, since the picture may be gone by then.
        if (auto* shown = piece.get()) {
            shown->rectTransform()->setCanvasPosition(from + (to - from) * eased);
        }
        co_await engine::NextFrame{};
    }
    // Hiding the piece returns it to the pool.
    if (auto* shown = piece.get()) {
        shown->gameObject().hide();
    }
    if (Pop* pop = landing.get()) {
        pop->Play();
    }
}
