/*
 * Turns what the game services report into lines of text and puts them on an in-game window. The
 * free functions build the lines from their arguments and constant tables and touch no window. The
 * component's two request handlers drop a failed status, build lines in the device's language and
 * pass them to Show, which fills the rows before it opens the window.
 */
#include "online/ServiceScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/runtime.h"
#include "engine/ui/text.h"
#include "online/GPGSIds.h"
#include "online/ServiceTexts.h"
#include "text/LanguageMgr.h"

namespace {

constexpr int kStageTextRow = 11;

// The result points into `entries`, so it is good only while that vector lives unchanged. Null
// means the service sent no entry with this id.
template <class Entry>
const Entry* FindEntry(const std::vector<Entry>& entries, const char* id) {
    auto found =
        std::find_if(entries.begin(), entries.end(), [id](const Entry& entry) { return entry.id == id; });
    return found == entries.end() ? nullptr : &*found;
}

std::string ProgressText(TextLanguage language, const platform::AchievementState* state) {
    // An entry the service left out reads as hidden, the same as one not yet revealed. This test
    // comes first, so an unrevealed achievement shows neither its progress nor that it is
    // unlocked.
    if (state == nullptr || !state->revealed) {
        return std::string(ServiceTextOf(language, ServiceText::Hidden));
    }
    if (state->unlocked) {
        return std::string(ServiceTextOf(language, ServiceText::Unlocked));
    }
    // Rounding down keeps 99.6 at "99%", so progress just short of the end is not shown as
    // complete.
    return std::to_string(static_cast<long long>(std::floor(state->percent))) + "%";
}

// Only a service of many players ranks: "Your rank 412  ·  Top 990 / 870 / 500".
std::string StandingLine(TextLanguage language, const platform::LeaderboardBest& best) {
    constexpr std::size_t kTopShown = 3;
    // The caller has to check that `rank` holds a value, as it is dereferenced here untested.
    std::string line =
        "  " + std::string(ServiceTextOf(language, ServiceText::YourRank)) + " " + std::to_string(*best.rank);
    if (best.topScores.empty()) return line;
    line += "  ·  " + std::string(ServiceTextOf(language, ServiceText::Top)) + " ";
    for (std::size_t i = 0; i < std::min(kTopShown, best.topScores.size()); ++i)
        line += (i == 0 ? "" : " / ") + std::to_string(best.topScores[i]);
    return line;
}

}  // namespace

std::vector<std::string> AchievementLines(TextLanguage language, const std::string& stageWord,
                                          const std::vector<platform::AchievementState>& states) {
    std::vector<std::string> lines;
    // Walking the constant table, not `states`, fixes the order and number of lines; a state with
    // an unknown id is ignored. A divisor of 10 at 40.7 percent gives "Stage 10  40%".
    for (const auto& achievement : kStageAchievements) {
        lines.push_back(stageWord + " " + std::to_string(achievement.divisor) + "  " +
                        ProgressText(language, FindEntry(states, achievement.id)));
    }
    const std::string potions(ServiceTextOf(language, ServiceText::PotionsUsed));
    for (const auto& achievement : kPotionAchievements) {
        lines.push_back(potions + " " + std::to_string(achievement.divisor) + "  " +
                        ProgressText(language, FindEntry(states, achievement.id)));
    }
    return lines;
}

std::vector<std::string> LeaderboardLines(TextLanguage language,
                                          const std::vector<platform::LeaderboardBest>& boards) {
    std::vector<std::string> lines;
    for (const char* board : kLeaderboards) {
        const bool stage = std::string_view(board) == GPGSIds::leaderboard_max_stage;
        std::string line(ServiceTextOf(language, stage ? ServiceText::BestStage : ServiceText::BestBall));
        const auto* best = FindEntry(boards, board);
        if (best == nullptr || !best->score) {
            line += "  " + std::string(ServiceTextOf(language, ServiceText::NoScore));
        } else {
            line += "  " + std::to_string(*best->score) + "  (" + best->postedAt + ")";
        }
        lines.push_back(std::move(line));
        // Rank is tested apart from score, so a board takes one line or two and the next board has
        // no fixed row.
        if (best != nullptr && best->rank) lines.push_back(StandingLine(language, *best));
    }
    return lines;
}

std::vector<std::string> LinkCodeLines(TextLanguage language, bool linking, platform::ServiceStatus status,
                                       const std::string& code) {
    const auto text = [language](ServiceText which) { return std::string(ServiceTextOf(language, which)); };
    if (!linking) return {text(ServiceText::LinkNeedsServer)};
    // A success without a code counts as unreachable too, otherwise the heading would stand over a
    // blank line.
    if (status != platform::ServiceStatus::Success || code.empty())
        return {text(ServiceText::LinkUnreachable)};
    return {text(ServiceText::LinkCodeHeading), code, text(ServiceText::LinkCodeValid),
            text(ServiceText::LinkCodeUse)};
}

std::vector<std::string> LinkEntryLines(TextLanguage language, const std::string& typed,
                                        LinkOutcome outcome) {
    constexpr std::size_t kCodeLength = 10;
    std::string shown;
    for (std::size_t i = 0; i < kCodeLength; ++i) {
        // The dash goes in before the sixth place and is display only: a typed "ABCDEFG" shows as
        // "ABCDE-FG___". Characters past the tenth are not shown.
        if (i == kCodeLength / 2) shown += '-';
        shown += i < typed.size() ? typed[i] : '_';
    }
    std::vector<std::string> lines{std::string(ServiceTextOf(language, ServiceText::LinkEnter)), shown};
    if (outcome == LinkOutcome::Linked) lines.emplace_back(ServiceTextOf(language, ServiceText::LinkDone));
    if (outcome == LinkOutcome::Refused)
        lines.emplace_back(ServiceTextOf(language, ServiceText::LinkRefused));
    return lines;
}

void ServiceScreen::ShowAchievements(platform::ServiceStatus status,
                                     const std::vector<platform::AchievementState>& states) {
    if (status != platform::ServiceStatus::Success) {
        return;
    }
    Show(AchievementLines(Language(), LanguageMgr::MsgOf(kStageTextRow), states));
}

void ServiceScreen::ShowLeaderboards(platform::ServiceStatus status,
                                     const std::vector<platform::LeaderboardBest>& boards) {
    if (status != platform::ServiceStatus::Success) {
        return;
    }
    Show(LeaderboardLines(Language(), boards));
}

void ServiceScreen::Show(const std::vector<std::string>& lines) {
    // Goes over the rows rather than the lines, so text left from an earlier, longer list is
    // blanked. Lines beyond the last row are not shown, and a row whose handle gives null is
    // skipped.
    for (std::size_t row = 0; row < Rows.size(); ++row) {
        if (auto* text = Rows[row].get()) {
            text->setText(row < lines.size() ? lines[row] : std::string());
        }
    }
    if (auto* window = Window.get()) {
        window->show();
    }
}

void ServiceScreen::OnClose() {
    if (auto* window = Window.get()) {
        window->hide();
    }
}

TextLanguage ServiceScreen::Language() const { return TextLanguageOf(runtime().device().language()); }
