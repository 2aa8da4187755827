#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/picture.h"
#include "engine/single_instance.h"

using PictureRef = std::shared_ptr<const engine::Picture>;

// Hands out the game's pictures: balls and items by number, the gold drop,
// equipment by type and value, and the buff upgrades.
class ImageManager : public engine::Component {
  public:
    static inline engine::SingleInstance<ImageManager> current;
    // Indexed by ball level; entries 0 to 9 double as the ten item kinds.
    std::vector<PictureRef> ItemImageArray;
    // Balls merge without a top, so the array always ends somewhere; the scene
    // may give pictures for the levels past its end.
    std::function<PictureRef(int level)> ItemImageForLevel;
    PictureRef GoldImage;
    PictureRef NullImage;
    // Indexed by buff upgrade number 1 to 6.
    std::vector<PictureRef> UpdateBtnSprite;

    void awake() override;

    // An index outside the array gives NullImage rather than reading past its end.
    PictureRef GetItemImage(int index);
    PictureRef GetGoldImage();
    PictureRef GetEquipImage(int type, int index);
    PictureRef GetUpdateBtnSprite(int index);
};
