/*
 * Plays seeds on several threads, or merges parts played earlier, and turns the runs into a table,
 * CSV files and a plot. RunBalance drives it: it reads the rules, has PlayWithBar run PlaySeeds
 * beside a thread that draws the progress, and collects the runs in a BalancePart. A whole part
 * goes to WriteBalanceReport; a shard's part is saved as it is for a later merge. The exit code is
 * 2 for refused rules or parts that do not merge, 1 for other failures and 0 when everything was
 * written.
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

#include "app/balance_compare.h"
#include "app/balance_plot.h"
#include "app/balance_report.h"
#include "app/program_module.h"
#include "app/rules_file.h"
#include "scenes/RuleTable.h"

namespace app {

namespace {

// Redraws one line on the terminal while the seeds play; nothing when the
// error stream is not a terminal, so logs stay clean.
class ProgressBar {
  public:
    // The total is in seed-minutes, the unit minutePlayed counts: 10 seeds of 60 minutes make 600.
    ProgressBar(std::size_t seeds, int minutes) : total_(static_cast<double>(seeds) * minutes) {}
    // Called from the playing threads at once. Relaxed order is enough because the count publishes
    // no other data.
    void minutePlayed() { played_.fetch_add(1, std::memory_order_relaxed); }

    // The mutex guards no data; the condition variable needs it to wait. A notification that comes
    // between the check of `finished` and the wait is missed, and the time limit then ends the
    // wait within 200 ms.
    void showUntil(const std::atomic<bool>& finished) {
        if (!::isatty(STDERR_FILENO)) {
            return;
        }
        std::unique_lock lock(mutex_);
        while (!finished.load()) {
            draw();
            wake_.wait_for(lock, std::chrono::milliseconds(200));
        }
        // Drawn once more after the end, so the line left on the terminal shows the final count
        // and not one up to 200 ms old.
        draw();
        std::fputc('\n', stderr);
    }
    void stop() { wake_.notify_all(); }

  private:
    void draw() const {
        constexpr int kWidth = 40;
        // A total of zero counts as done, which avoids dividing by zero.
        const double done = total_ > 0 ? static_cast<double>(played_.load()) / total_ : 1.0;
        // With 150 of 600 seed-minutes played, done is 0.25 and filled is 10: ten marks, thirty
        // spaces and "25%". The carriage return puts the next drawing over this one.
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

bool MakeFolder(const std::filesystem::path& out) {
    std::error_code error;
    // A folder that already exists is no error here, so a report can be written again into the
    // same place.
    std::filesystem::create_directories(out, error);
    if (error) {
        std::fprintf(stderr, "catball: cannot make the folder %s: %s\n", out.c_str(),
                     error.message().c_str());
        return false;
    }
    return true;
}

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    // Closed before the check, because buffered text may reach the disk only now and a full disk
    // would otherwise go unnoticed.
    file.close();
    if (!file) {
        std::fprintf(stderr, "catball: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

std::vector<SeedRun> PlaySeeds(const std::vector<std::uint64_t>& seeds, int minutes, unsigned threads,
                               const std::filesystem::path& scratch, const std::function<void()>& played,
                               const scenes::Rules& rules) {
    // Sized before the threads start and never resized, so each worker can write its own element
    // without a lock.
    std::vector<SeedRun> runs(seeds.size());
    std::atomic<std::size_t> next{0};
    std::mutex failureMutex;
    std::exception_ptr failure;
    auto worker = [&] {
        // The atomic increment hands each index to one worker only. A worker that finishes early
        // takes the next seed, so long and short games balance out.
        for (std::size_t index = next++; index < seeds.size(); index = next++) {
            try {
                runs[index] = PlaySeed(seeds[index], minutes,
                                       scratch / ("seed-" + std::to_string(seeds[index])), played, rules);
            } catch (...) {
                std::lock_guard lock(failureMutex);
                // Only the first failure is kept. Moving `next` to the end lets the other workers
                // finish the seed they are on and take no more.
                failure = failure ? failure : std::current_exception();
                next = seeds.size();
            }
        }
    };
    std::vector<std::jthread> pool;
    // At least one worker, even for zero threads or no seeds; with no seeds it finds no index and
    // ends at once.
    const unsigned count = std::max(1u, std::min<unsigned>(threads, static_cast<unsigned>(seeds.size())));
    for (unsigned i = 0; i < count; ++i) {
        pool.emplace_back(worker);
    }
    // Destroying the jthreads joins them. Only after this may `failure` and `runs` be read without
    // the lock.
    pool.clear();
    if (failure) {
        std::rethrow_exception(failure);
    }
    return runs;
}

namespace {

// No file name means the default rules. An empty result means the file was refused, and the reason
// has been printed with the option it came from.
std::optional<scenes::Rules> RulesOf(const std::string& file, const char* option) {
    if (file.empty()) {
        return scenes::Rules{};
    }
    RulesRead read = ReadRulesFile(file);
    if (!read.rules) {
        std::fprintf(stderr, "catball: %s %s\n", option, read.refusal.c_str());
    }
    return read.rules;
}

// Plays the seeds under one rule set with the progress bar; throws what a seed threw.
std::vector<SeedRun> PlayWithBar(const std::vector<std::uint64_t>& seeds, int minutes, unsigned threads,
                                 const std::filesystem::path& scratch, const scenes::Rules& rules) {
    ProgressBar bar(seeds.size(), minutes);
    std::atomic<bool> finished{false};
    std::thread shower([&] { bar.showUntil(finished); });
    // Joins the drawing thread on return and on an exception alike; destroying a joinable
    // std::thread would end the program. It is declared last so that it is destroyed first, while
    // the bar and the flag still exist.
    struct StopShowing {
        ProgressBar& bar;
        std::atomic<bool>& finished;
        std::thread& shower;
        ~StopShowing() {
            // The flag is set before the wake-up, so the woken thread sees it and leaves its loop.
            finished = true;
            bar.stop();
            shower.join();
        }
    } stop{bar, finished, shower};
    return PlaySeeds(
        seeds, minutes, threads, scratch, [&bar] { bar.minutePlayed(); }, rules);
}

// A curve needs two points: a run of one minute gets its tables and no plot.
bool PlotIfLongEnough(const StagePlotter& plotter, const BalancePart& part,
                      const std::filesystem::path& out) {
    if (part.Minutes < 2) {
        std::fprintf(stderr, "catball: one minute of game time is too short for a curve; no plot is drawn\n");
        return true;
    }
    return part.B.empty() ? plotter.plot(part.A, out / "stage") : plotter.plot(part.A, part.B, out / "stage");
}

}  // namespace

bool WriteBalanceReport(const BalancePart& part, const StagePlotter& plotter,
                        const std::filesystem::path& out, std::FILE* table) {
    std::string seedsCsv = FormatSeedsCsv(part.A, part.Minutes, "A");
    bool written = false;
    if (part.B.empty()) {
        const auto rows = BuildReport(part.A, part.Minutes);
        std::fputs(FormatTable(rows).c_str(), table);
        written = WriteFile(out / "balance.csv", FormatCsv(rows));
    } else {
        const auto rows = BuildComparison(part.A, part.B, part.Minutes);
        std::fputs(FormatComparisonTable(rows).c_str(), table);
        const std::string seedsB = FormatSeedsCsv(part.B, part.Minutes, "B");
        // Skips B's header line, so seeds.csv has one header followed by the rows of A and then of
        // B.
        seedsCsv += seedsB.substr(seedsB.find('\n') + 1);
        written = WriteFile(out / "balance.csv", FormatComparisonCsv(rows));
    }
    std::fflush(table);
    written = written && WriteFile(out / "seeds.csv", seedsCsv);
    // The plot comes first in the condition, so it is tried even when a CSV file could not be
    // written.
    return PlotIfLongEnough(plotter, part, out) && written;
}

int RunBalance(const BalanceOptions& options) {
    const std::filesystem::path out(options.out);
    // Dereferenced without a check: the text must already have passed ShardOf, as the check on
    // --shard ensures.
    const auto shard = options.shard.empty() ? Shard{} : *ShardOf(options.shard);
    const bool partial = !options.shard.empty();
    std::optional<StagePlotter> plotter;
    // A shard draws no plot and needs no plotter. For the other runs it is opened before any seed
    // is played, so a missing module is told at once and not after a long run.
    if (!partial) {
        try {
            plotter = StagePlotter::open();
        } catch (const ModuleError& missing) {
            std::fprintf(stderr, "catball: %s\n", missing.what());
            return 1;
        }
    }
    if (options.merge) {
        std::string why;
        const auto whole = MergeParts({options.mergeFolders.begin(), options.mergeFolders.end()}, why);
        if (!whole) {
            std::fprintf(stderr, "catball: balance merge: %s\n", why.c_str());
            return 2;
        }
        if (!MakeFolder(out)) return 1;
        // The plotter is set here, since merge refuses --shard and so `partial` is false.
        return WriteBalanceReport(*whole, *plotter, out, stdout) ? 0 : 1;
    }
    const auto rulesA = RulesOf(options.rules, "--rules");
    const auto rulesB = RulesOf(options.against, "--against");
    // Tested after both files are read, so one run tells the refusals of both.
    if (!rulesA || !rulesB) {
        return 2;
    }
    const std::vector<std::uint64_t> seeds = SeedsOfShard(SeedsOf(options.seeds), shard);
    // Rounded to whole minutes: 0.017 hours is 1.02 minutes and plays 1; 1.5 hours plays 90.
    BalancePart part{static_cast<int>(std::lround(options.hours * 60)),
                     options.seeds,
                     options.shard.empty() ? "1/1" : options.shard,
                     scenes::RulesFingerprint(*rulesA),
                     options.against.empty() ? "" : scenes::RulesFingerprint(*rulesB),
                     {},
                     {}};
    // As many as play: more threads than seeds would wait idle.
    const unsigned threads = std::min<std::size_t>(
        std::max<std::size_t>(seeds.size(), 1),
        options.threads != 0 ? options.threads : std::max(1u, std::thread::hardware_concurrency()));
    if (!MakeFolder(out)) return 1;
    // The process id keeps the seed folders of runs going on at the same time apart.
    const auto scratch =
        std::filesystem::temp_directory_path() / ("catball-balance-" + std::to_string(::getpid()));

    std::fprintf(stderr, "catball: %zu seeds%s, %d minutes of game time each, %u at a time\n", seeds.size(),
                 options.against.empty() ? "" : " under two rule sets", part.Minutes, threads);
    const auto started = std::chrono::steady_clock::now();
    std::error_code error;
    try {
        part.A = PlayWithBar(seeds, part.Minutes, threads, scratch, *rulesA);
        if (!options.against.empty()) {
            // The second pass uses the same scratch folder; PlaySeed empties each seed's folder
            // before and after its game, so nothing of A carries over into B.
            part.B = PlayWithBar(seeds, part.Minutes, threads, scratch, *rulesB);
        }
    } catch (const std::exception& failure) {
        // The form with an error code does not throw, so a failed clean-up cannot hide the reason
        // printed next.
        std::filesystem::remove_all(scratch, error);
        std::fprintf(stderr, "catball: a seed could not be played: %s\n", failure.what());
        return 1;
    }
    std::filesystem::remove_all(scratch, error);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (partial) {
        const bool written = WriteFile(out / kPartFileName, FormatPart(part));
        std::fprintf(stderr, "catball: shard %s played in %.1f s of wall time; its part is in %s\n",
                     part.Shard.c_str(), wall, (out / kPartFileName).c_str());
        return written ? 0 : 1;
    }
    const bool written = WriteBalanceReport(part, *plotter, out, stdout);
    std::fprintf(stderr, "catball: played in %.1f s of wall time; tables and plots in %s\n", wall,
                 out.c_str());
    return written ? 0 : 1;
}

}  // namespace app
