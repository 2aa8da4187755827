#pragma once

#include <string>
#include <vector>

#include "Svg.h"

namespace artgen {

// Where the pictures go: one SVG file per picture path ("EquipIcon/1/7" -> EquipIcon/1/7.svg).
struct Sink {
    std::vector<std::pair<std::string, std::string>> pictures;

    void put(std::string path, const Svg& svg) { pictures.emplace_back(std::move(path), svg.text()); }
};

// How many ball pictures are drawn; the catalogue repeats them past the last.
inline constexpr int kBallLooks = 70;

void AddItems(Sink& sink);      // balls, gold, gem, missing picture, buffs, tutorial hint
void AddIcons(Sink& sink);      // menu and window button icons
void AddEquipment(Sink& sink);  // EquipIcon/type/value and the empty slots
void AddCats(Sink& sink);       // the hero's skins and the world cats
void AddEnemies(Sink& sink);    // slime, bat, mushroom, golem
void AddScenery(Sink& sink);    // arenas, props, skies, effects
void AddFrames(Sink& sink);     // windows, panels, buttons, tabs, plates, bubbles, grade stars

}  // namespace artgen
