/*
 * Saves the results of one shard as JSON and joins the shards of a run back into one whole.
 * FormatPart and ParsePart mirror each other through RunsToJson and RunsFromJson, so a change to
 * one side needs the same change to the other. MergeParts reads each folder's part, holds it
 * against the first one, files it under its shard number and joins the runs only when no shard is
 * absent. Faults in the files come back as an empty result with the reason in `why`.
 */
#include "app/balance_shard.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/balance_options.h"

namespace app {

namespace {

// Raise this when the layout changes, so that ParsePart refuses files of the former layout instead
// of misreading them.
constexpr int kPartFormat = 1;

nlohmann::json RunsToJson(const std::vector<SeedRun>& runs) {
    nlohmann::json list = nlohmann::json::array();
    for (const SeedRun& run : runs) {
        nlohmann::json minutes = nlohmann::json::array();
        for (const BalanceSample& s : run.PerMinute) {
            // Samples are stored without names, so RunsFromJson must read the eight values in
            // exactly this order.
            minutes.push_back({s.Stage, s.Gold, s.Gems, s.BossesLost, s.HeroFalls, s.GoldEarned, s.GemsEarned,
                               s.LoadingFrames});
        }
        nlohmann::json entry{{"seed", run.Seed}, {"minutes", minutes}, {"first_boss_win", nullptr}};
        if (run.FirstBossWinMinutes) entry["first_boss_win"] = *run.FirstBossWinMinutes;
        list.push_back(entry);
    }
    return list;
}

// at() throws on a missing key and get() on a value of the wrong kind; ParsePart catches both, so
// nothing is checked here.
std::vector<SeedRun> RunsFromJson(const nlohmann::json& list) {
    std::vector<SeedRun> runs;
    for (const auto& entry : list) {
        SeedRun run;
        run.Seed = entry.at("seed").get<std::uint64_t>();
        for (const auto& m : entry.at("minutes")) {
            run.PerMinute.push_back({m.at(0).get<int>(), m.at(1).get<std::int64_t>(), m.at(2).get<int>(),
                                     m.at(3).get<std::int64_t>(), m.at(4).get<std::int64_t>(),
                                     m.at(5).get<std::int64_t>(), m.at(6).get<std::int64_t>(),
                                     m.at(7).get<std::int64_t>()});
        }
        // Null stands for a seed without a win; the optional then stays empty.
        if (!entry.at("first_boss_win").is_null())
            run.FirstBossWinMinutes = entry.at("first_boss_win").get<double>();
        runs.push_back(std::move(run));
    }
    return runs;
}

// An empty file still gives a string, which ParsePart then refuses as invalid JSON.
std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::string FormatPart(const BalancePart& part) {
    const nlohmann::json document{{"format", kPartFormat},   {"minutes", part.Minutes},
                                  {"seeds", part.Seeds},     {"shard", part.Shard},
                                  {"rules_a", part.RulesA},  {"rules_b", part.RulesB},
                                  {"a", RunsToJson(part.A)}, {"b", RunsToJson(part.B)}};
    return document.dump() + "\n";
}

std::optional<BalancePart> ParsePart(const std::string& text, std::string& why) {
    try {
        const auto document = nlohmann::json::parse(text);
        // Checked before the other fields, so that a file of another layout is reported as such
        // and not as damaged.
        if (document.at("format").get<int>() != kPartFormat) {
            why = "written by another version of the program";
            return std::nullopt;
        }
        BalancePart part;
        part.Minutes = document.at("minutes").get<int>();
        part.Seeds = document.at("seeds").get<std::string>();
        part.Shard = document.at("shard").get<std::string>();
        part.RulesA = document.at("rules_a").get<std::string>();
        part.RulesB = document.at("rules_b").get<std::string>();
        part.A = RunsFromJson(document.at("a"));
        part.B = RunsFromJson(document.at("b"));
        return part;
    } catch (const nlohmann::json::exception&) {
        why = "not a part that balance --shard wrote";
        return std::nullopt;
    }
}

std::optional<BalancePart> MergeParts(const std::vector<std::filesystem::path>& folders, std::string& why) {
    std::vector<std::optional<BalancePart>> byShard;
    std::optional<BalancePart> whole;
    for (const auto& folder : folders) {
        const auto file = folder / kPartFileName;
        const auto text = ReadText(file);
        std::string fault;
        auto part = text ? ParsePart(*text, fault) : std::nullopt;
        if (!part) {
            why = fmt::format("{}: {}", file.string(), text ? fault : "cannot be read");
            return std::nullopt;
        }
        // ShardOf lets through only 1 <= K <= N, so index - 1 is a valid slot once the count is
        // known to match.
        const auto shard = ShardOf(part->Shard);
        if (!shard) {
            why = fmt::format("{}: names no shard", file.string());
            return std::nullopt;
        }
        // The first part sets the terms that the others must meet, and its N sets the number of
        // slots.
        if (!whole) {
            whole = BalancePart{part->Minutes, part->Seeds, "1/1", part->RulesA, part->RulesB, {}, {}};
            byShard.resize(shard->count);
        }
        if (part->Minutes != whole->Minutes || part->Seeds != whole->Seeds || part->RulesA != whole->RulesA ||
            part->RulesB != whole->RulesB || shard->count != byShard.size()) {
            why = fmt::format("{}: played other hours, seeds, shards or rules than {}", file.string(),
                              (folders.front() / kPartFileName).string());
            return std::nullopt;
        }
        if (byShard[shard->index - 1]) {
            why = fmt::format("{}: shard {} is given twice", file.string(), part->Shard);
            return std::nullopt;
        }
        // Filing by shard number makes the order of the folders irrelevant: 3/3, 1/3, 2/3 are
        // still joined as 1, 2, 3.
        byShard[shard->index - 1] = std::move(part);
    }
    if (!whole) {
        why = "no folders to merge";
        return std::nullopt;
    }
    // A slot still empty was named by no folder, for example 3/3 when only 1/3 and 2/3 were given.
    for (std::size_t index = 0; index < byShard.size(); ++index) {
        if (!byShard[index]) {
            why = fmt::format("shard {}/{} is missing", index + 1, byShard.size());
            return std::nullopt;
        }
        auto& part = *byShard[index];
        whole->A.insert(whole->A.end(), part.A.begin(), part.A.end());
        whole->B.insert(whole->B.end(), part.B.begin(), part.B.end());
    }
    // Comparing the lists in order catches a gap, a repeat and a swap alike. Seeds 1-8 in three
    // shards come as 1-3, 4-6 and 7-8, which join to 1 to 8.
    std::vector<std::uint64_t> played;
    for (const SeedRun& run : whole->A) played.push_back(run.Seed);
    if (played != SeedsOf(whole->Seeds)) {
        why = fmt::format("the shards did not play the seeds {} each once", whole->Seeds);
        return std::nullopt;
    }
    return whole;
}

}  // namespace app
