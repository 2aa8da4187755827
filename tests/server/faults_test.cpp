/*
 * Breaks the server or its database in the middle of requests, then checks what clients saw and
 * what stayed stored. In both tests threads send requests in a loop until an atomic flag stops
 * them, while the main thread kills and restarts a process. The results are judged only after the
 * threads are joined, so nothing writes while the checks read.
 */
#include <sodium.h>

#include <atomic>
#include <random>
#include <set>
#include <thread>

#include "server/services_fixture.h"

class Faults : public ServicesTest {};

namespace {

// The buffer starts as long as the text, more than decoding can fill, and shrinks to the size
// sodium reports: 1856 characters give 1392 bytes.
std::vector<unsigned char> bytesOf(const std::string& base64) {
    std::vector<unsigned char> bytes(base64.size());
    std::size_t size = 0;
    sodium_base642bin(bytes.data(), bytes.size(), base64.data(), base64.size(), nullptr, &size, nullptr,
                      sodium_base64_VARIANT_ORIGINAL);
    bytes.resize(size);
    return bytes;
}

// The commit of play `i` writes bytes that all say i, with i seconds of play.
unsigned char markOf(std::int64_t playedTimeMs) {
    // Marks run from 1 to 250 and then repeat: 1000 ms gives 2, 249000 gives 250 and 250000 gives
    // 1.
    return static_cast<unsigned char>(playedTimeMs / 1000 % 250 + 1);
}

}  // namespace

TEST_F(Faults, AServerKilledDuringCommitsLeavesNoTornSlot) {
    std::mt19937 random(7);
    auto server = std::make_unique<ServerProcess>(postgres().url());
    // Each replacement server takes this same port, so the device keeps one address through all
    // crashes. Its token outlives them because every server uses the same database.
    const auto port = server->port();
    const auto token = ApiClient(server->url()).signUp();
    std::atomic<bool> stop = false;
    std::atomic<int> committed = 0;
    std::thread device([&] {
        ApiClient client("http://127.0.0.1:" + std::to_string(port));
        std::int64_t version = 0;
        for (std::int64_t play = 1; !stop; ++play) {
            const auto answer = client.send("PUT", "/v1/saved-games/FileName",
                                            commitBody(version, play * 1000, markOf(play * 1000)), token);
            if (answer.status == 200) {
                version = answer.body["version"];
                ++committed;
            } else if (answer.status == 409) {
                // A commit can be stored while its answer dies with the server, which leaves the
                // version here behind. The slot sent with a 409 brings it up to date, so later
                // commits can succeed again.
                version = answer.body["slot"]["version"];
            }
        }
    });
    for (int crash = 0; crash < 5; ++crash) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(5, 60)(random)));
        server->kill();
        // The new server is built before the old object is destroyed, so the kill above has to
        // come first to free the port.
        server = std::make_unique<ServerProcess>(postgres().url(), std::vector<std::string>{}, port);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    stop = true;
    device.join();
    EXPECT_GT(committed, 0);

    ApiClient check(server->url());
    auto slot = check.send("GET", "/v1/saved-games/FileName", "", token);
    auto data = bytesOf(check.send("GET", "/v1/saved-games/FileName/data", "", token).body["data"]);
    ASSERT_EQ(data.size(), 1392u);
    const auto mark = markOf(slot.body["playedTimeMs"].get<std::int64_t>());
    // A slot mixed from two commits would hold two values, and bytes from another commit than the
    // play time would hold the wrong one. Both fail here.
    EXPECT_EQ(std::set<unsigned char>(data.begin(), data.end()), std::set<unsigned char>{mark});
}

TEST_F(Faults, PostgresRestartedUnderLoadFailsRequestsCleanlyAndTheServerReconnects) {
    const auto token = device().signUp();
    std::atomic<bool> stop = false;
    std::mutex mutex;
    std::set<int> statuses;
    std::vector<std::thread> devices;
    for (int d = 0; d < 4; ++d)
        devices.emplace_back([&, d] {
            auto client = device();
            for (int i = 0; !stop; ++i) {
                const nlohmann::json body{{"score", i},
                                          {"reportId", std::to_string(d) + "-" + std::to_string(i)}};
                const auto status =
                    client.send("POST", "/v1/leaderboards/restart/scores", body, token).status;
                std::lock_guard lock(mutex);
                statuses.insert(status);
            }
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    postgres().stopAbruptly();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    postgres().start();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    stop = true;
    for (auto& thread : devices) thread.join();
    // Answered or told to try again: never a server error, never a hang.
    EXPECT_TRUE(statuses.contains(503));
    // What is left after dropping 200 and 503 is a status no client should have seen; the message
    // prints the lowest one.
    std::erase_if(statuses, [](int status) { return status == 200 || status == 503; });
    EXPECT_TRUE(statuses.empty()) << *statuses.begin();

    // Every thread has its own connection to win back; a few requests do it.
    auto client = device();
    int status = 0;
    for (int attempt = 0; attempt < 10 && status != 200; ++attempt)
        status = client.send("GET", "/v1/leaderboards", "", token).status;
    EXPECT_EQ(status, 200);
}
