#pragma once

#include <string>

#include "engine/picture.h"

// The content of one row of the upgrade window, as the rules tables compute it
// and the row widget shows it.
struct UpgradeRow {
    // The shown level of a row bought to its end: it shows "Lv.Max" and sells no more.
    static constexpr int kMaxLevelMarker = 9999;

    int Type = 0;
    int Index = 0;
    // False when the rules know no such row: only its type and index are set,
    // and a widget keeps the texts it had.
    bool Filled = false;
    std::string Title;
    std::string Contents;
    int Price = 0;
    int Level = 0;
    engine::PictureRef Sprite;
};
