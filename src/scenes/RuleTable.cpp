/*
 * Keeps one table of named rules, each with a range and a getter into a Rules value, and works
 * from it. The table is built on first use from fixed entries and three more for each enemy kind,
 * then stays unchanged. FindRule searches it and RulesFingerprint prints it, while RulesConflict
 * reads the Rules directly to compare moments with clips. The ranges are only data here:
 * RulesConflict does not test them.
 */
#include "scenes/RuleTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "battle/Playermovement.h"

namespace scenes {

namespace {

std::string Lowered(std::string name) {
    // std::tolower is undefined for a negative char, hence the unsigned parameter.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// An attack clip shorter than 0.1 s would strike many times a frame; longer
// than a minute it would never strike within a boss's clock.
constexpr double kShortestClip = 0.1;
constexpr double kLongestClip = 60.0;

// The order here is the order of the fingerprint's lines, so moving an entry changes that text
// even when no value changes.
std::vector<RuleEntry> MakeEntries() {
    // Every arena's walkable ground ends some 7.75 units ahead of the hero's start.
    std::vector<RuleEntry> entries{
        {"enemy_spawn_distance", "units", 1.0, 7.5, [](Rules& r) -> float& { return r.spawnDistance; }},
        {"hero_speed", "units/s", 0.1, 50.0, [](Rules& r) -> float& { return r.heroSpeed; }},
        {"hero_turn_speed", "degrees/s", 1.0, 3600.0, [](Rules& r) -> float& { return r.heroTurnSpeed; }},
        {"hero_attack_clip", "s", kShortestClip, kLongestClip,
         [](Rules& r) -> float& { return r.heroAttackClipLength; }},
        {"hero_throw_moment", "s", 0.0, kLongestClip, [](Rules& r) -> float& { return r.heroThrowMoment; }},
        {"enemy_speed", "units/s", 0.1, 50.0, [](Rules& r) -> float& { return r.enemySpeed; }},
        {"enemy_turn_speed", "degrees/s", 1.0, 3600.0, [](Rules& r) -> float& { return r.enemyTurnSpeed; }},
    };
    // Only the kinds' names and their count come from the defaults: "Slime" gives
    // slime_attack_clip, slime_strike_moment and slime_damage. Each getter keeps the index, not an
    // address, so it reaches that kind in whichever Rules it is handed.
    const Rules defaults;
    for (std::size_t kind = 0; kind < defaults.enemyKinds.size(); ++kind) {
        const std::string prefix = Lowered(defaults.enemyKinds[kind].name);
        entries.push_back({prefix + "_attack_clip", "s", kShortestClip, kLongestClip,
                           [kind](Rules& r) -> float& { return r.enemyKinds[kind].attackClipLength; }});
        entries.push_back({prefix + "_strike_moment", "s", 0.0, kLongestClip,
                           [kind](Rules& r) -> float& { return r.enemyKinds[kind].strikeMoment; }});
        // The hero has 10 hit points: a strike of more fells it all the same.
        entries.push_back({prefix + "_damage", "hit points", 0.0, 10.0,
                           [kind](Rules& r) -> float& { return r.enemyKinds[kind].damage; }});
    }
    entries.push_back(
        {"world_cat_speed", "units/s", 0.1, 20.0, [](Rules& r) -> float& { return r.worldCatSpeed; }});
    return entries;
}

// The moment of a clip's event must fall inside the clip, or it never comes.
std::optional<std::string> MomentOutsideClip(const std::string& moment, float at, const std::string& clip,
                                             float length) {
    // A moment equal to the length counts as outside: 3.5 s in a 3.5 s clip is reported.
    if (at < length) {
        return std::nullopt;
    }
    return fmt::format("{}: {} s is not before the end of {} ({} s), so it would never come", moment, at,
                       clip, length);
}

}  // namespace

const std::vector<RuleEntry>& RuleEntries() {
    // Built once and never changed, so the pointers FindRule gives out stay good while the program
    // runs.
    static const std::vector<RuleEntry> entries = MakeEntries();
    return entries;
}

const RuleEntry* FindRule(const std::string& name) {
    const auto& entries = RuleEntries();
    // The match is exact, capitals included; an unknown name gives null.
    auto found = std::find_if(entries.begin(), entries.end(),
                              [&name](const RuleEntry& entry) { return entry.name == name; });
    return found == entries.end() ? nullptr : &*found;
}

std::optional<std::string> RulesConflict(const Rules& rules) {
    // The hero is checked first, then the kinds in array order, and the first conflict ends the
    // search, so a second one shows only once the first is mended.
    if (auto late = MomentOutsideClip("hero_throw_moment", rules.heroThrowMoment, "hero_attack_clip",
                                      rules.heroAttackClipLength)) {
        return late;
    }
    for (const EnemyKind& kind : rules.enemyKinds) {
        const std::string prefix = Lowered(kind.name);
        if (auto late = MomentOutsideClip(prefix + "_strike_moment", kind.strikeMoment,
                                          prefix + "_attack_clip", kind.attackClipLength)) {
            return late;
        }
    }
    // The 7.5 repeats the highest value of enemy_spawn_distance in MakeEntries; change the two
    // together.
    static_assert(Playermovement::kReach > 7.5f, "the spawn distance's range stays within the hero's reach");
    return std::nullopt;
}

std::string RulesFingerprint(const Rules& rules) {
    std::string text;
    for (const RuleEntry& entry : RuleEntries()) {
        // One line reads "hero_speed 3.5". fmt prints the shortest text that reads back as the
        // same float, so close but different values still differ. The kinds' colours have no entry
        // and leave no trace here.
        text += fmt::format("{} {}\n", entry.name, entry.Of(rules));
    }
    return text;
}

}  // namespace scenes
