/*
 * Plays a range of seeds in parallel and turns the finished runs into a table on standard output,
 * a CSV file and plots. RunBalance settles the options, starts one thread that draws progress and
 * calls PlaySeeds, whose workers each take the next unplayed seed until none is left. Workers and
 * the drawing thread share only atomic counters and flags. The drawing thread has to be stopped
 * and joined on success and on failure alike before RunBalance goes on.
 */
#include "app/balance_command.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <fstream>
#include <mutex>
#include <thread>

#include "app/balance_plot.h"
#include "app/balance_report.h"
#include "app/program_module.h"

namespace app {

namespace {

// Redraws one line on the terminal while the seeds play; nothing when the
// error stream is not a terminal, so logs stay clean.
class ProgressBar {
  public:
    // The product is taken in double because it can outgrow 32 bits: 100000 seeds of 525600
    // minutes are about 5.3e10.
    ProgressBar(std::size_t seeds, int minutes) : total_(static_cast<double>(seeds) * minutes) {}
    // Called from several playing threads at once. Relaxed order is enough, since the count guards
    // no other data.
    void minutePlayed() { played_.fetch_add(1, std::memory_order_relaxed); }

    void showUntil(const std::atomic<bool>& finished) {
        if (!::isatty(STDERR_FILENO)) {
            return;
        }
        std::unique_lock lock(mutex_);
        while (!finished.load()) {
            draw();
            // The wait sets the redraw pace and lets stop() cut it short. A notice that arrives
            // just before the wait begins is missed, which delays the end by 200 ms at most.
            wake_.wait_for(lock, std::chrono::milliseconds(200));
        }
        // One more drawing, so the line left on the terminal shows the final count.
        draw();
        std::fputc('\n', stderr);
    }
    void stop() { wake_.notify_all(); }

  private:
    void draw() const {
        constexpr int kWidth = 40;
        const double done = total_ > 0 ? static_cast<double>(played_.load()) / total_ : 1.0;
        // With 3 of 12 minutes played, done is 0.25: 10 marks, 30 blanks and 25%.
        const int filled = static_cast<int>(done * kWidth);
        std::fprintf(stderr, "\r[%.*s%*s] %3.0f%%", filled, "########################################",
                     kWidth - filled, "", done * 100);
        std::fflush(stderr);
    }

    double total_;
    std::atomic<std::int64_t> played_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
};

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    // Closing flushes the buffer, so a full disk shows in the stream's state before it is tested.
    file.close();
    if (!file) {
        std::fprintf(stderr, "catball: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

std::vector<SeedRun> PlaySeeds(const std::vector<std::uint64_t>& seeds, int minutes, unsigned threads,
                               const std::filesystem::path& scratch, const std::function<void()>& played) {
    std::vector<SeedRun> runs(seeds.size());
    std::atomic<std::size_t> next{0};
    std::mutex failureMutex;
    std::exception_ptr failure;
    auto worker = [&] {
        // Each index is handed out once, so every slot of runs has a single writer and needs no
        // lock.
        for (std::size_t index = next++; index < seeds.size(); index = next++) {
            try {
                runs[index] = PlaySeed(seeds[index], minutes,
                                       scratch / ("seed-" + std::to_string(seeds[index])), played);
            } catch (...) {
                std::lock_guard lock(failureMutex);
                // The first failure is kept. Moving next to the end stops new seeds from starting,
                // while those already being played run on.
                failure = failure ? failure : std::current_exception();
                next = seeds.size();
            }
        }
    };
    std::vector<std::jthread> pool;
    // No more threads than seeds: 8 threads for 3 seeds become 3. An empty list still gets one
    // worker, which finds nothing to do.
    const unsigned count = std::max(1u, std::min<unsigned>(threads, static_cast<unsigned>(seeds.size())));
    for (unsigned i = 0; i < count; ++i) {
        pool.emplace_back(worker);
    }
    // Destroying the jthreads joins them, so failure and runs can then be read without the lock.
    pool.clear();
    if (failure) {
        std::rethrow_exception(failure);
    }
    return runs;
}

int RunBalance(const BalanceOptions& options) {
    const std::vector<std::uint64_t> seeds = SeedsOf(options.seeds);
    const int minutes = static_cast<int>(std::lround(options.hours * 60));
    const unsigned threads =
        options.threads != 0 ? options.threads : std::max(1u, std::thread::hardware_concurrency());
    const std::filesystem::path out(options.out);
    std::optional<StagePlotter> plotter;
    try {
        // Opened before any seed is played, so a module that cannot be loaded ends the command at
        // once and not after a long run.
        plotter = StagePlotter::open();
    } catch (const ModuleError& missing) {
        std::fprintf(stderr, "catball: %s\n", missing.what());
        return 1;
    }
    std::error_code error;
    std::filesystem::create_directories(out, error);
    if (error) {
        std::fprintf(stderr, "catball: cannot make the folder %s: %s\n", out.c_str(),
                     error.message().c_str());
        return 1;
    }
    const auto scratch =
        std::filesystem::temp_directory_path() / ("catball-balance-" + std::to_string(::getpid()));

    std::fprintf(stderr, "catball: %zu seeds, %d minutes of game time each, %u at a time\n", seeds.size(),
                 minutes, threads);
    const auto started = std::chrono::steady_clock::now();
    ProgressBar bar(seeds.size(), minutes);
    std::atomic<bool> finished{false};
    std::thread shower([&] { bar.showUntil(finished); });
    std::vector<SeedRun> runs;
    try {
        runs = PlaySeeds(seeds, minutes, threads, scratch, [&bar] { bar.minutePlayed(); });
    } catch (const std::exception& failure) {
        // The flag is set before the notice, or the woken thread would see it unset and wait
        // again. The join must come before the return, because destroying a joinable std::thread
        // ends the process.
        finished = true;
        bar.stop();
        shower.join();
        std::filesystem::remove_all(scratch, error);
        std::fprintf(stderr, "catball: a seed could not be played: %s\n", failure.what());
        return 1;
    }
    finished = true;
    bar.stop();
    shower.join();
    std::filesystem::remove_all(scratch, error);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    const auto rows = BuildReport(runs, minutes);
    std::fputs(FormatTable(rows).c_str(), stdout);
    std::fflush(stdout);
    // The plots are drawn only once the CSV has been written; either one failing makes the exit
    // code 1.
    const bool written =
        WriteFile(out / "balance.csv", FormatCsv(rows)) && plotter->plot(runs, out / "stage");
    std::fprintf(stderr, "catball: played in %.1f s of wall time; table and plots in %s\n", wall,
                 out.c_str());
    return written ? 0 : 1;
}

}  // namespace app
