/*
 * Looks up pictures by number or resource path and answers NullImage where an array index is out
 * of range or an equipment picture is not found.
 */
#include "game_data/ImageManager.h"

#include "engine/runtime.h"

namespace {

PictureRef EntryOr(const std::vector<PictureRef>& pictures, int index, const PictureRef& fallback) {
    // The sign is tested first, because a negative index cast to size_t would become a huge one.
    if (index < 0 || static_cast<std::size_t>(index) >= pictures.size()) {
        return fallback;
    }
    return pictures[static_cast<std::size_t>(index)];
}

}  // namespace

void ImageManager::awake() { current.claim(*this, "Not Single ImageManager"); }

PictureRef ImageManager::GetItemImage(int index) {
    // Only indexes past the array's end reach the supplier, and its answer is returned as it is.
    // Negative ones fall through to NullImage.
    if (index >= static_cast<int>(ItemImageArray.size()) && ItemImageForLevel) {
        return ItemImageForLevel(index);
    }
    return EntryOr(ItemImageArray, index, NullImage);
}

PictureRef ImageManager::GetGoldImage() { return GoldImage; }

PictureRef ImageManager::GetEquipImage(int type, int index) {
    // Type 2 with value 5 looks for "EquipIcon/2/5".
    const std::string path = "EquipIcon/" + std::to_string(type) + "/" + std::to_string(index);
    if (auto picture = runtime().resources().find<engine::Picture>(path)) {
        return picture;
    }
    return NullImage;
}

PictureRef ImageManager::GetUpdateBtnSprite(int index) { return EntryOr(UpdateBtnSprite, index, NullImage); }
