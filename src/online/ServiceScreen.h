#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "platform/game_services.h"
#include "text/TextTable.h"

namespace engine::ui {
class Text;
}

// The lines of the achievements screen: the fourteen achievements in their
// order, each with its progress as the service reports it. `stageWord` is the
// text table's "Stage".
std::vector<std::string> AchievementLines(TextLanguage language, const std::string& stageWord,
                                          const std::vector<platform::AchievementState>& states);
// The lines of the leaderboards screen: the two boards with their best scores.
std::vector<std::string> LeaderboardLines(TextLanguage language,
                                          const std::vector<platform::LeaderboardBest>& boards);

// The lines of the link-code screen: the code with how to use it, or why there is none.
// `linking` is false on a local account, which links nothing.
std::vector<std::string> LinkCodeLines(TextLanguage language, bool linking, platform::ServiceStatus status,
                                       const std::string& code);

enum class LinkOutcome { None, Linked, Refused };

// The lines under the code, where a code from the other device is typed on
// the window's keys: "ABCDE-FG___" and what became of it.
std::vector<std::string> LinkEntryLines(TextLanguage language, const std::string& typed, LinkOutcome outcome);

// One in-game screen of the game services, the achievements or the
// leaderboards: a window with a line per entry. It opens only with what the
// service delivered; a failed request leaves it closed.
class ServiceScreen : public engine::Component {
  public:
    engine::Handle<engine::GameObject> Window;
    std::vector<engine::Handle<engine::ui::Text>> Rows;

    void ShowAchievements(platform::ServiceStatus status,
                          const std::vector<platform::AchievementState>& states);
    void ShowLeaderboards(platform::ServiceStatus status,
                          const std::vector<platform::LeaderboardBest>& boards);
    // Opens the window with these lines, whatever they say.
    void ShowLines(const std::vector<std::string>& lines) { Show(lines); }
    void OnClose();

  private:
    void Show(const std::vector<std::string>& lines);
    TextLanguage Language() const;
};
