#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/single_instance.h"
#include "engine/ui/image.h"
#include "screens/Pop.h"

// Gold and gems earned in the battle fly from where they were earned to their counters on the top
// bar, and the counter pops as they land. Only pictures move: the amounts are paid already.
class CoinFlight : public engine::Component {
  public:
    static inline engine::SingleInstance<CoinFlight> current;

    static constexpr float kSeconds = 0.6f;
    // A kill pays up to this many flying pieces of each kind, however much it pays.
    static constexpr int kMostPieces = 4;

    // Pieces that fly, hidden while at rest: kMostPieces of each kind.
    std::vector<engine::Handle<engine::ui::Image>> GoldPieces;
    std::vector<engine::Handle<engine::ui::Image>> GemPieces;
    // Where they land, and what pops when they do.
    glm::vec2 GoldCounter{0.0f};
    glm::vec2 GemCounter{0.0f};
    engine::Handle<Pop> GoldPop;
    engine::Handle<Pop> GemPop;

    void awake() override;

    // Sends the pieces of a reward from a point of the world, as the main camera sees it.
    void FlyFrom(glm::vec3 world, int gold, int gems);
    // Through the registered flight; nothing while none is registered.
    static void FlyOnCurrent(glm::vec3 world, int gold, int gems);

  private:
    void Send(std::vector<engine::Handle<engine::ui::Image>>& pieces, int amount, glm::vec2 from,
              glm::vec2 to, engine::Handle<Pop> landing);
    engine::Routine Fly(engine::Handle<engine::ui::Image> piece, glm::vec2 from, glm::vec2 to, float delay,
                        engine::Handle<Pop> landing);
};
