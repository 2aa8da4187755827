/*
 * Tells each cat its position in the list; an empty slot is skipped but keeps its number, so later
 * cats do not shift.
 */
#include "world/CatShopBase.h"

#include "world/UnitAI.h"

void CatShopBase::start() {
    for (int index = 0; index < static_cast<int>(UnitList.size()); ++index) {
        if (UnitAI* cat = UnitList[static_cast<std::size_t>(index)].get()) {
            cat->DataSetting(index);
        }
    }
}
