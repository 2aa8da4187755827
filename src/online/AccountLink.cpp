/*
 * Keeps the window's two halves apart and draws them together. codeLines_ holds the answer to a
 * request for a code, while typed_ and outcome_ hold the player's entry and what became of it.
 * Each handler or service answer changes its own half and calls Refresh, which sends the whole
 * text to the screen again.
 */
#include "online/AccountLink.h"

#include <string_view>

#include "engine/runtime.h"
#include "online/OnlineSession.h"
#include "platform/account_linking.h"

void AccountLink::OnShowCode() {
    auto* linking = Session != nullptr ? Session->linking : nullptr;
    // Clearing and redrawing before the request takes an earlier code off the screen while the new
    // one is awaited.
    codeLines_.clear();
    if (linking == nullptr)
        codeLines_ = LinkCodeLines(Language(), false, platform::ServiceStatus::Failed, {});
    Refresh();
    if (linking == nullptr) return;
    linking->createLinkCode(
        [self = engine::Handle<AccountLink>(this)](platform::ServiceStatus status, const std::string& code) {
            auto* link = self.get();
            if (link == nullptr) return;
            link->codeLines_ = LinkCodeLines(link->Language(), true, status, code);
            link->Refresh();
        });
}

void AccountLink::OnKey(char key) {
    // Keys beyond the tenth are ignored, and so are characters outside kKeys, such as 0, 1, I, O
    // and lower-case letters.
    if (typed_.size() >= kCodeLength || std::string_view(kKeys).find(key) == std::string_view::npos) return;
    typed_ += key;
    // The last outcome belonged to the text before this edit, so it goes.
    outcome_ = LinkOutcome::None;
    Refresh();
}

void AccountLink::OnDelete() {
    if (typed_.empty()) return;
    typed_.pop_back();
    outcome_ = LinkOutcome::None;
    Refresh();
}

void AccountLink::OnLink() {
    auto* linking = Session != nullptr ? Session->linking : nullptr;
    // Only a full code is sent; with nine characters the button does nothing.
    if (linking == nullptr || typed_.size() != kCodeLength) return;
    linking->redeemLinkCode(typed_, [self = engine::Handle<AccountLink>(this)](bool linked) {
        auto* link = self.get();
        if (link == nullptr) return;
        link->outcome_ = linked ? LinkOutcome::Linked : LinkOutcome::Refused;
        // A refused code stays in place, so the player can correct it.
        if (linked) link->typed_.clear();
        link->Refresh();
    });
}

void AccountLink::Refresh() {
    auto* screen = Screen.get();
    if (screen == nullptr) return;
    // Works on a copy, or the blank line and the entry lines would pile up in codeLines_ with each
    // refresh.
    auto lines = codeLines_;
    lines.emplace_back();
    for (auto& line : LinkEntryLines(Language(), typed_, outcome_)) lines.push_back(std::move(line));
    screen->ShowLines(lines);
}

TextLanguage AccountLink::Language() const { return TextLanguageOf(runtime().device().language()); }
