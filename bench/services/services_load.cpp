// Simulated players against catball-server on loopback: a throwaway PostgreSQL,
// one server, and client threads that sign players in, then report, read the
// boards and save, as fast as the server answers or at a steady rate. Bounded
// in requests and in time. Prints one JSON object, for bench/run.
//   services_load <players> <requests after sign-in> <client threads> [requests per second]
//   services_load <players> <requests after sign-in> <client threads> --reports-per-request=N
// The second form sends reports alone, N to a request: one at a time to their
// own routes for 1, in batches otherwise, so the two ways compare directly.
// At a steady rate each request has its due time, and its latency counts from
// then: a server that falls behind shows it, rather than slowing the senders.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "server/api_client.h"
#include "server/saved_game_body.h"
#include "server/server_process.h"
#include "server/throwaway_postgres.h"

namespace {

using Clock = std::chrono::steady_clock;
// Whatever the machine, a run ends by then.
constexpr auto kLongestRun = std::chrono::seconds(60);

enum Kind { SignIn, Report, BoardRead, Save, kKinds };
constexpr const char* kKindNames[kKinds] = {"sign-in", "report", "leaderboard read", "save"};

struct Tally {
    std::vector<double> latencyMs[kKinds];
    long lost = 0;

    void add(const Tally& other) {
        for (int k = 0; k < kKinds; ++k)
            latencyMs[k].insert(latencyMs[k].end(), other.latencyMs[k].begin(), other.latencyMs[k].end());
        lost += other.lost;
    }
};

double percentile(std::vector<double>& values, double share) {
    if (values.empty()) return 0;
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<long>(at), values.end());
    return values[at];
}

// The game's mix: most requests are reports (a stage reports ten achievements and a
// score, every ball written a score), a board read now and then, a save every two minutes.
Kind kindOf(long request, int reportsPerRequest) {
    if (reportsPerRequest > 0) return Report;
    const long slot = request % 20;
    if (slot < 16) return Report;
    if (slot < 19) return BoardRead;
    return Save;
}

// What a felled enemy makes: ten stage achievements, then the best stage.
nlohmann::json batchOfReports(long request, int count) {
    auto reports = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        const auto reportId = std::to_string(request) + "-" + std::to_string(i);
        reports.push_back(
            i % 11 < 10 ? nlohmann::json{{"path", "/v1/achievements/achievement_stage_" +
                                                      std::to_string(10 * (i % 11 + 1))},
                                         {"body", {{"percent", request % 100}, {"reportId", reportId}}}}
                        : nlohmann::json{{"path", "/v1/leaderboards/leaderboard_max_stage/scores"},
                                         {"body", {{"score", request % 1000}, {"reportId", reportId}}}});
    }
    return {{"reports", reports}};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr,
                     "usage: services_load <players> <requests after sign-in> <client threads> [requests per "
                     "second]\n");
        return 2;
    }
    const long players = std::atol(argv[1]);
    const long requests = std::atol(argv[2]);
    const int threads = std::atoi(argv[3]);
    const std::string last = argc == 5 ? argv[4] : "";
    constexpr std::string_view kReportsOption = "--reports-per-request=";
    const int reportsPerRequest =
        last.starts_with(kReportsOption) ? std::atoi(last.c_str() + kReportsOption.size()) : 0;
    const double rate = argc == 5 && reportsPerRequest == 0 ? std::atof(argv[4]) : 0.0;

    ThrowawayPostgres postgres;
    ServerProcess server(postgres.url(), {"--threads", "8", "--limit-per-account", "1000000000",
                                          "--limit-per-address", "1000000000"});
    std::vector<std::string> tokens(static_cast<std::size_t>(players));
    std::atomic<long> nextPlayer = 0, nextRequest = 0;
    std::mutex mutex;
    Tally total;
    const auto deadline = Clock::now() + kLongestRun;

    const auto timed = [](Tally& tally, Kind kind, auto send, Clock::time_point start = Clock::now()) {
        const int status = send();
        tally.latencyMs[kind].push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (status != 200 && status != 201 && status != 409) ++tally.lost;
    };
    const auto phase = [&](auto work) {
        std::vector<std::thread> running;
        for (int t = 0; t < threads; ++t)
            running.emplace_back([&] {
                ApiClient client(server.url());
                Tally tally;
                work(client, tally);
                std::lock_guard lock(mutex);
                total.add(tally);
            });
        for (auto& thread : running) thread.join();
    };

    const auto begin = Clock::now();
    phase([&](ApiClient& client, Tally& tally) {
        for (long p; (p = nextPlayer++) < players && Clock::now() < deadline;)
            timed(tally, SignIn, [&] {
                auto answer = client.send("POST", "/v1/accounts", "{}");
                tokens[static_cast<std::size_t>(p)] = answer.body.value("token", "");
                return answer.status;
            });
    });
    const auto requestsBegin = Clock::now();
    phase([&](ApiClient& client, Tally& tally) {
        for (long r; (r = nextRequest++) < requests && Clock::now() < deadline;) {
            const auto& token = tokens[static_cast<std::size_t>((r * 7919) % players)];
            const auto kind = kindOf(r, reportsPerRequest);
            auto due = Clock::now();
            if (rate > 0) {
                due = requestsBegin + std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<double>(static_cast<double>(r) / rate));
                std::this_thread::sleep_until(due);
            }
            timed(
                tally, kind,
                [&] {
                    if (kind == Report && reportsPerRequest > 1)
                        return client.send("POST", "/v1/reports", batchOfReports(r, reportsPerRequest), token)
                            .status;
                    if (kind == Report)
                        return client
                            .send("POST", "/v1/leaderboards/leaderboard_max_stage/scores",
                                  nlohmann::json{{"score", r % 1000}, {"reportId", std::to_string(r)}}, token)
                            .status;
                    if (kind == BoardRead)
                        return client.send("GET", "/v1/leaderboards/leaderboard_max_stage/top", "", token)
                            .status;
                    // Saved on top of whatever the slot holds: an answer of 409 is the longer play kept, not
                    // a loss.
                    auto slot = client.send("GET", "/v1/saved-games/FileName", "", token);
                    return client
                        .send("PUT", "/v1/saved-games/FileName",
                              commitBody(slot.body.value("version", 0), r, 5), token)
                        .status;
                },
                due);
        }
    });
    const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    const double requestSeconds = std::chrono::duration<double>(Clock::now() - requestsBegin).count();

    long count = 0;
    nlohmann::json kinds = nlohmann::json::object();
    for (int k = 0; k < kKinds; ++k) {
        count += static_cast<long>(total.latencyMs[k].size());
        kinds[kKindNames[k]] = {{"count", total.latencyMs[k].size()},
                                {"p50_ms", percentile(total.latencyMs[k], 0.50)},
                                {"p99_ms", percentile(total.latencyMs[k], 0.99)}};
    }
    std::vector<double> all;
    for (auto& latencies : total.latencyMs) all.insert(all.end(), latencies.begin(), latencies.end());
    const nlohmann::json result{{"players", players},
                                {"requests", count},
                                {"expected", players + requests},
                                {"lost", total.lost},
                                {"seconds", seconds},
                                {"per_second", static_cast<double>(count) / seconds},
                                {"asked_per_second", rate},
                                {"requests_per_second", static_cast<double>(requests) / requestSeconds},
                                {"reports_per_second", static_cast<double>(total.latencyMs[Report].size()) *
                                                           std::max(reportsPerRequest, 1) / requestSeconds},
                                {"p50_ms", percentile(all, 0.50)},
                                {"p99_ms", percentile(all, 0.99)},
                                {"kinds", kinds}};
    std::printf("%s\n", result.dump().c_str());
    return 0;
}
