/*
 * Gold and gems come from the top bar's text when it parses whole, and from the progress store
 * otherwise.
 */
#include "autoplay/TopBar.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/ui/text.h"
#include "game_data/PlayDataManager.h"
#include "screens/TopUI.h"

namespace autoplay {

namespace {

std::optional<std::int64_t> NumberIn(const engine::Handle<engine::ui::Text>& handle) {
    const engine::ui::Text* text = handle.get();
    if (text == nullptr) {
        return std::nullopt;
    }
    const std::string& shown = text->text();
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), number);
    // The whole text must be digits, with at most a leading minus: "1250" gives 1250, while
    // "1,250" stops at the comma and gives nothing, as does empty text.
    if (error != std::errc() || end != shown.data() + shown.size()) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

std::int64_t ShownGold() {
    const TopUI* bar = TopUI::current.get();
    if (auto shown = bar != nullptr ? NumberIn(bar->GoldText) : std::nullopt) {
        return *shown;
    }
    // Reached when the bar is missing or its text gave no number; with no store either, the answer
    // is 0.
    auto* store = PlayDataManager::current.get();
    return store != nullptr ? store->GetGold() : 0;
}

int ShownGems() {
    const TopUI* bar = TopUI::current.get();
    if (auto shown = bar != nullptr ? NumberIn(bar->GemText) : std::nullopt) {
        return static_cast<int>(*shown);
    }
    auto* store = PlayDataManager::current.get();
    return store != nullptr ? store->GetGem() : 0;
}

}  // namespace autoplay
