#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

class UnitAI;

// The world's cats, in the order that gives each its index.
class CatShopBase : public engine::Component {
  public:
    std::vector<engine::Handle<UnitAI>> UnitList;

    // At start rather than at creation: the progress store and the canvas
    // manager of the same scene are surely registered by then.
    void start() override;
};
