#include "online/GooglePlayAPI.h"

#include <cmath>
#include <limits>

#include "engine/game_object.h"
#include "engine/runtime.h"
#include "game_data/PlayDataManager.h"
#include "game_data/ProgressKeys.h"
#include "online/GPGSIds.h"
#include "online/SavedGameBlob.h"
#include "online/ServiceScreen.h"
#include "platform/secure_preferences.h"
#include "platform/wall_clock_text.h"
#include "screens/Toast.h"

namespace {

constexpr int kMarkerFirstStartDone = 1;
constexpr int kMarkerRestoreOpened = 2;
constexpr int kStageLevelsPerStage = 10;
constexpr float kPercent = 100.0f;
constexpr std::int64_t kMillisecondsPerSecond = 1000;

// Both periods are whole seconds, so their ticks are exact and known here, not
// worked out again in every frame.
constexpr engine::Ticks WholeSecondsToTicks(float seconds) {
    return static_cast<engine::Ticks>(seconds) * engine::kTicksPerSecond;
}
constexpr engine::Ticks kSaveTicks = WholeSecondsToTicks(GooglePlayAPI::kSaveSeconds);
constexpr engine::Ticks kPlayTimeWriteTicks = WholeSecondsToTicks(GooglePlayAPI::kPlayTimeWriteSeconds);
static_assert(static_cast<float>(kSaveTicks / engine::kTicksPerSecond) == GooglePlayAPI::kSaveSeconds);
static_assert(static_cast<float>(kPlayTimeWriteTicks / engine::kTicksPerSecond) ==
              GooglePlayAPI::kPlayTimeWriteSeconds);

std::int64_t AddStuck(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) {
        return sum;
    }
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

// Progress as the service takes it: divide first, then multiply, in floats,
// and round halves to the even neighbour (the default rounding mode).
float ProgressPercent(float count, int divisor) {
    return std::nearbyint(count / static_cast<float>(divisor) * kPercent);
}

}  // namespace

void GooglePlayAPI::awake() { current.claim(*this, "Not single GooglePlayAPI"); }

void GooglePlayAPI::ListenTo(PlayDataManager& data) {
    data.StageAdded.add(*this, [this](int stage) {
        UnlockRankAchievement(stage);
        ReportMaxStageScore(stage);
    });
    data.BallSlotWritten.add(*this, [this](int level) { ReportMaxBallScore(level); });
    data.PotionSpent.add(*this, [this](int total) { UnlockPotionAchievement(total); });
}

void GooglePlayAPI::start() {
    OnlineSession& counters = Counters();
    if (!counters.noticeAfterReload.empty()) {
        ShowNotice(counters.noticeAfterReload);
        counters.noticeAfterReload.clear();
    }
    auto* client = Client();
    if (client == nullptr) {
        return;
    }
    client->initialise({.savedGames = true, .debugLog = true});
    SignIn();
}

// The success of the sign-in is not waited for: everything that needs it asks CheckLogin.
void GooglePlayAPI::SignIn() {
    auto* client = Client();
    if (client == nullptr || client->isSignedIn()) {
        return;
    }
    client->signIn(platform::SignInKind::Automatic, {});
}

// Achievements and leaderboards

void GooglePlayAPI::ReportMilestones(float count, std::span<const MilestoneAchievement> achievements) {
    auto* client = Client();
    if (client == nullptr) {
        return;
    }
    for (const MilestoneAchievement& achievement : achievements) {
        client->reportProgress(achievement.id, ProgressPercent(count, achievement.divisor));
    }
}

// The stage the player sees: ten stage levels to a stage.
void GooglePlayAPI::UnlockRankAchievement(int score) {
    ReportMilestones(static_cast<float>(score / kStageLevelsPerStage), kStageAchievements);
}

void GooglePlayAPI::UnlockPotionAchievement(int score) {
    ReportMilestones(static_cast<float>(score), kPotionAchievements);
}

void GooglePlayAPI::ReportMaxStageScore(int score) {
    if (auto* client = Client()) {
        client->reportScore(GPGSIds::leaderboard_max_stage, score, {});
    }
}

void GooglePlayAPI::ReportMaxBallScore(int score) {
    if (auto* client = Client()) {
        client->reportScore(GPGSIds::leaderboard_max_ball, score, {});
    }
}

void GooglePlayAPI::ShowAchievementUI() { ShowScreen(&GooglePlayAPI::OpenAchievementScreen); }
void GooglePlayAPI::ShowLeaderboardUI() { ShowScreen(&GooglePlayAPI::OpenLeaderboardScreen); }

// Signed out, the button signs in first and opens the screen once that
// succeeds; the request made at once fails quietly meanwhile.
void GooglePlayAPI::ShowScreen(void (GooglePlayAPI::*open)()) {
    auto* client = Client();
    if (client == nullptr) {
        return;
    }
    if (!client->isSignedIn()) {
        SignInThen(open);
    }
    (this->*open)();
}

// An interactive sign-in that goes on with `next` once it succeeds, and says so when it fails.
void GooglePlayAPI::SignInThen(void (GooglePlayAPI::*next)()) {
    Client()->signIn(platform::SignInKind::Interactive,
                     [self = engine::Handle<GooglePlayAPI>(this), next](bool ok) {
                         auto* api = self.get();
                         if (api == nullptr) return;
                         if (!ok) {
                             api->Tell(ServiceOutcome::CouldNotReach);
                             return;
                         }
                         (api->*next)();
                     });
}

void GooglePlayAPI::OpenAchievementScreen() {
    if (auto* client = Client()) {
        client->loadAchievements([self = engine::Handle<GooglePlayAPI>(this), screen = AchievementScreen](
                                     auto status, const auto& states) {
            if (auto* api = self.get()) api->TellUnlessSignedOut(status);
            if (auto* shown = screen.get()) shown->ShowAchievements(status, states);
        });
    }
}

void GooglePlayAPI::OpenLeaderboardScreen() {
    if (auto* client = Client()) {
        client->loadLeaderboards([self = engine::Handle<GooglePlayAPI>(this), screen = LeaderboardScreen](
                                     auto status, const auto& boards) {
            if (auto* api = self.get()) api->TellUnlessSignedOut(status);
            if (auto* shown = screen.get()) shown->ShowLeaderboards(status, boards);
        });
    }
}

// Signed out, the screen's own sign-in follows and speaks for itself.
void GooglePlayAPI::TellUnlessSignedOut(platform::ServiceStatus status) {
    if (status == platform::ServiceStatus::Failed) Tell(ServiceOutcome::CouldNotReach);
}

void GooglePlayAPI::Tell(ServiceOutcome outcome, int stageLevel) {
    const std::string text =
        ServiceOutcomeText(TextLanguageOf(runtime().device().language()), outcome, stageLevel);
    if (outcome == ServiceOutcome::Restored) Counters().noticeAfterReload = text;
    ShowNotice(text);
}

// The same short message the shops' refusals use, so every button of the game answers alike.
void GooglePlayAPI::ShowNotice(const std::string& text) { Toast::ShowOnCurrent(text); }

// Cloud save and restore

bool GooglePlayAPI::CheckLogin() {
    auto* client = Client();
    return client != nullptr && client->isSignedIn();
}

// Once per installation: only while the first start is done and no restore
// has read the slot. Signed out, the button signs in first, as the ranking
// and achievements buttons do.
void GooglePlayAPI::LoadFromData() {
    if (Prefs == nullptr) {
        return;
    }
    const int marker = Prefs->getInt(ProgressKeys::FirstCheck, 0);
    if (marker > kMarkerFirstStartDone) {
        Tell(ServiceOutcome::AlreadyRestored);
        return;
    }
    if (marker != kMarkerFirstStartDone) {
        return;
    }
    if (Client() == nullptr) {
        Tell(ServiceOutcome::CouldNotReach);
        return;
    }
    if (!CheckLogin()) {
        SignInThen(&GooglePlayAPI::LoadFromCloud);
        return;
    }
    LoadFromCloud();
}

void GooglePlayAPI::LoadFromCloud() {
    if (!CheckLogin()) {
        return;
    }
    OpenSavedGame(FileName, false);
}

void GooglePlayAPI::SaveToCloud() {
    if (!CheckLogin()) {
        return;
    }
    OpenSavedGame(FileName, true);
}

// The last up to 120 s of play would otherwise never reach the cloud: the
// answer to a save asked for in the last frame comes in a frame that never
// comes. So it commits at once on the slot as this session last saw it (the
// slot rule goes by played time, so an older version costs nothing) and waits
// a little for the account to take it.
bool GooglePlayAPI::SaveBeforeExit(std::chrono::milliseconds limit) {
    if (!CheckLogin() || Prefs == nullptr) {
        return false;
    }
    platform::SavedGameMetadata slot = Counters().lastSlot;
    slot.name = FileName;
    SaveGame(slot, PlayedTimeMs());
    return Client()->waitForPendingWork(limit);
}

void GooglePlayAPI::OpenSavedGame(const std::string& filename, bool bSave) {
    auto* client = Client();
    if (client == nullptr) {
        return;
    }
    client->openSavedGame(
        filename, [self = engine::Handle<GooglePlayAPI>(this), bSave](auto status, const auto& metadata) {
            auto* api = self.get();
            if (api == nullptr) {
                return;
            }
            if (bSave) {
                api->OnSavedGameOpenedToSave(status, metadata);
            } else {
                api->OnSavedGameOpenedToRead(status, metadata);
            }
        });
}

bool SaveToCloudBeforeExit(std::chrono::milliseconds limit) {
    GooglePlayAPI* api = GooglePlayAPI::current.get();
    return api != nullptr && api->SaveBeforeExit(limit);
}

// The played time of the save is the time really played, so that of two
// conflicting saves the one with more progress behind it wins.
void GooglePlayAPI::OnSavedGameOpenedToSave(platform::ServiceStatus status,
                                            const platform::SavedGameMetadata& metadata) {
    if (status != platform::ServiceStatus::Success) {
        return;
    }
    Counters().lastSlot = metadata;
    SaveGame(metadata, PlayedTimeMs());
}

void GooglePlayAPI::SaveGame(const platform::SavedGameMetadata& metadata, std::int64_t totalPlaytimeMs) {
    auto* client = Client();
    if (client == nullptr || Prefs == nullptr) {
        return;
    }
    const CPacket::Buffer blob = WriteSavedGameBlob(*Prefs);
    platform::SavedGameUpdate update;
    update.playedTimeMs = totalPlaytimeMs;
    update.description = "Saved game at " + (DateTimeText ? DateTimeText() : platform::LocalDateTimeText());
    client->commitSavedGame(metadata, update, blob,
                            [self = engine::Handle<GooglePlayAPI>(this)](auto status, const auto& stored) {
                                if (auto* api = self.get()) api->OnSavedGameWritten(status, stored);
                            });
}

void GooglePlayAPI::OnSavedGameWritten(platform::ServiceStatus status,
                                       const platform::SavedGameMetadata& metadata) {
    if (status == platform::ServiceStatus::Success) Counters().lastSlot = metadata;
}

// The marker waits for the bytes: a failed read must leave the restore on offer.
void GooglePlayAPI::OnSavedGameOpenedToRead(platform::ServiceStatus status,
                                            const platform::SavedGameMetadata& metadata) {
    if (status != platform::ServiceStatus::Success) {
        Tell(ServiceOutcome::CouldNotReach);
        return;
    }
    LoadGameData(metadata);
}

void GooglePlayAPI::LoadGameData(const platform::SavedGameMetadata& metadata) {
    auto* client = Client();
    if (client == nullptr) {
        return;
    }
    client->readSavedGame(metadata, [self = engine::Handle<GooglePlayAPI>(this),
                                     slotPlaytime = metadata.playedTimeMs](auto status, const auto& data) {
        if (auto* api = self.get()) api->OnSavedGameDataRead(status, data, slotPlaytime);
    });
}

// One change: the marker, the blob's values and the played time are written in
// one frame, and the frame's changes commit together.
void GooglePlayAPI::OnSavedGameDataRead(platform::ServiceStatus status, const std::vector<std::uint8_t>& data,
                                        std::int64_t slotPlaytimeMs) {
    if (Prefs == nullptr) {
        return;
    }
    if (status != platform::ServiceStatus::Success) {
        Tell(ServiceOutcome::CouldNotReach);
        return;
    }
    const DecodedBlob blob = DecodeSavedGameBlob(data);
    Prefs->setInt(ProgressKeys::FirstCheck, kMarkerRestoreOpened);
    if (blob.verdict != BlobVerdict::Restorable) {
        Tell(ServiceOutcome::NothingToRestore);
        return;
    }
    WriteBlobValues(*Prefs, blob.values);
    if (slotPlaytimeMs > StoredPlayTimeMs()) {
        Prefs->setLong(ProgressKeys::TotalPlayTime, slotPlaytimeMs);
    }
    Tell(ServiceOutcome::Restored, Prefs->getInt(ProgressKeys::StageLevel, 0));
    Restored.invoke();
}

// Timers, on game time

float GooglePlayAPI::timerSave() const {
    const OnlineSession& counters = Session != nullptr ? *Session : ownCounters_;
    return static_cast<float>(engine::ticksToSeconds(counters.timerSave));
}

void GooglePlayAPI::update() {
    const engine::Ticks elapsed = clock().deltaTicks();
    CountPlayTime(elapsed);
    CountSaveTime(elapsed);
}

// The excess over 120 seconds is dropped, not carried over.
void GooglePlayAPI::CountSaveTime(engine::Ticks elapsed) {
    OnlineSession& counters = Counters();
    counters.timerSave += elapsed;
    if (counters.timerSave < kSaveTicks) {
        return;
    }
    counters.timerSave = 0;
    SaveToCloud();
}

void GooglePlayAPI::CountPlayTime(engine::Ticks elapsed) {
    OnlineSession& counters = Counters();
    counters.unwrittenPlayTime += elapsed;
    if (Prefs == nullptr || counters.unwrittenPlayTime < kPlayTimeWriteTicks) {
        return;
    }
    const std::int64_t milliseconds =
        counters.unwrittenPlayTime * kMillisecondsPerSecond / engine::kTicksPerSecond;
    counters.unwrittenPlayTime -= milliseconds * engine::kTicksPerSecond / kMillisecondsPerSecond;
    Prefs->setLong(ProgressKeys::TotalPlayTime, AddStuck(StoredPlayTimeMs(), milliseconds));
}

std::int64_t GooglePlayAPI::StoredPlayTimeMs() {
    return Prefs != nullptr ? Prefs->getLong(ProgressKeys::TotalPlayTime, 0) : 0;
}

std::int64_t GooglePlayAPI::PlayedTimeMs() {
    const std::int64_t unwritten =
        Counters().unwrittenPlayTime * kMillisecondsPerSecond / engine::kTicksPerSecond;
    return AddStuck(StoredPlayTimeMs(), unwritten);
}
