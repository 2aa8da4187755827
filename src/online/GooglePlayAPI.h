#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/handle.h"
#include "engine/single_instance.h"
#include "online/OnlineSession.h"
#include "online/ServiceTexts.h"
#include "platform/game_services.h"

namespace platform {
class SecurePreferences;
}
class PlayDataManager;
class ServiceScreen;
struct MilestoneAchievement;

// The game's side of the online services: sign-in, achievements and
// leaderboards, and the one cloud saved game, "FileName". Callers reach it only
// through `current` and skip it when nothing is registered; the progress
// store's reports come through ListenTo.
//
// Every completion comes back in a later frame and holds this component by
// handle: one that arrives after a scene load destroyed the component is dropped.
class GooglePlayAPI : public engine::Component {
  public:
    static inline engine::SingleInstance<GooglePlayAPI> current;
    static constexpr const char* FileName = "FileName";
    static constexpr float kSaveSeconds = 120.0f;
    // Played time is written this often, not every frame: it is one commit each time.
    static constexpr float kPlayTimeWriteSeconds = 5.0f;
    // Long enough for a free cloud many times over; a held one does not keep the player waiting.
    static constexpr std::chrono::milliseconds kLastSaveWait{1000};

    // Set by the scene before the component wakes. Without a session there is
    // no client: nothing is reported or saved, and the timers count for this
    // component alone.
    OnlineSession* Session = nullptr;
    platform::SecurePreferences* Prefs = nullptr;
    engine::Handle<ServiceScreen> AchievementScreen;
    engine::Handle<ServiceScreen> LeaderboardScreen;
    // The local date and time appended to a save's description.
    std::function<std::string()> DateTimeText;
    // After a restore has written the saved game's values. Components that
    // keep progress in memory (the ball strip's levels) would show stale
    // values and write them back over the restored ones, so the battle scene
    // reloads on it.
    engine::Event<> Restored;

    void awake() override;
    void start() override;
    void update() override;
    // The new stage, ball slot writes and potions spent of `data` are reported
    // from now on, for as long as this component lives. Connect it before the
    // store wakes: the first-run set-up already writes the ball slots.
    void ListenTo(PlayDataManager& data);

    // Sign-in, achievements and leaderboards. Virtual so that a scene without
    // the game-services client can stand in a recorder and see what the game reports.
    void SignIn();
    virtual void UnlockRankAchievement(int score);
    virtual void ReportMaxStageScore(int score);
    virtual void ReportMaxBallScore(int score);
    virtual void UnlockPotionAchievement(int score);
    void ShowAchievementUI();
    void ShowLeaderboardUI();

    // Cloud save and restore.
    bool CheckLogin();
    void LoadFromData();
    void LoadFromCloud();
    void SaveToCloud();
    // The last save as the program ends, with the played time up to now,
    // waiting up to `limit` for the account to take it. False when nobody is
    // signed in or it did not arrive in time.
    bool SaveBeforeExit(std::chrono::milliseconds limit);
    void OpenSavedGame(const std::string& filename, bool bSave);
    void OnSavedGameOpenedToSave(platform::ServiceStatus status, const platform::SavedGameMetadata& metadata);
    void SaveGame(const platform::SavedGameMetadata& metadata, std::int64_t totalPlaytimeMs);
    void OnSavedGameWritten(platform::ServiceStatus status, const platform::SavedGameMetadata& metadata);
    void OnSavedGameOpenedToRead(platform::ServiceStatus status, const platform::SavedGameMetadata& metadata);
    void LoadGameData(const platform::SavedGameMetadata& metadata);
    void OnSavedGameDataRead(platform::ServiceStatus status, const std::vector<std::uint8_t>& data,
                             std::int64_t slotPlaytimeMs);

    // Seconds counted towards the next save; kept with the session across scene loads.
    float timerSave() const;
    // Milliseconds of game time played, the part not yet written included.
    std::int64_t PlayedTimeMs();

    void Tell(ServiceOutcome outcome, int stageLevel = 0);

  private:
    platform::GameServices* Client() const { return Session != nullptr ? Session->client : nullptr; }
    OnlineSession& Counters() { return Session != nullptr ? *Session : ownCounters_; }
    void ReportMilestones(float count, std::span<const MilestoneAchievement> achievements);
    void ShowScreen(void (GooglePlayAPI::*open)());
    void OpenAchievementScreen();
    void OpenLeaderboardScreen();
    void TellUnlessSignedOut(platform::ServiceStatus status);
    void SignInThen(void (GooglePlayAPI::*next)());
    void ShowNotice(const std::string& text);
    void CountPlayTime(engine::Ticks elapsed);
    void CountSaveTime(engine::Ticks elapsed);
    std::int64_t StoredPlayTimeMs();

    OnlineSession ownCounters_;
};

// As the program ends, from the window or a headless run: the running game's
// component makes its last save and waits for it. False when there is none,
// nobody is signed in or the save did not arrive in time.
bool SaveToCloudBeforeExit(std::chrono::milliseconds limit = GooglePlayAPI::kLastSaveWait);
