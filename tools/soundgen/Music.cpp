/*
 * Composes the battle music and encodes it as a one-track MIDI file. BattleMusic walks the
 * sections of kForm, and for each one Melody and Accompaniment put notes into a shared Song at
 * absolute ticks; Song::file then sorts and encodes them. Chance comes only from Dice seeded in
 * kForm, so every run gives the same tune. The first melody note is remembered across sections,
 * because the last bar has to lead back to it.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Sounds.h"

namespace soundgen {

namespace {

constexpr int kTicksPerBeat = 480;
// With 480 ticks to a beat, a bar is 1920 ticks and an eighth 240.
constexpr int kBar = 4 * kTicksPerBeat;
constexpr int kEighth = kTicksPerBeat / 2;
constexpr int kBeatsPerMinute = 116;

// General MIDI programs and channels.
constexpr int kMarimba = 12, kGlockenspiel = 9, kFlute = 73, kVibraphone = 11, kPizzicato = 45, kBass = 32;
// Channels count from 0, so 9 is the General MIDI percussion channel. There the pitch picks the
// instrument, which is why the drums get no program change.
constexpr int kLead = 0, kChords = 1, kBassLine = 2, kDrums = 9;
constexpr int kKick = 36, kSideStick = 37, kHat = 42, kShaker = 70;

// Ticks are absolute, so parts can be added in any order; file() turns them into the gaps MIDI
// stores.
struct Event {
    int tick;
    int order;  // at one tick: program changes first, then note offs, then note ons
    std::vector<std::uint8_t> bytes;
};

struct Chord {
    int root;  // MIDI note of the root near middle C
    bool minor;
};

class Song {
  public:
    void program(int channel, int program, int tick) {
        events_.push_back(
            {tick, 0, {static_cast<std::uint8_t>(0xC0 | channel), static_cast<std::uint8_t>(program)}});
    }
    // Queues both the start and the end of a note. Velocity must be above 0, since MIDI reads a
    // note-on with velocity 0 as a note-off.
    void note(int channel, int pitch, int tick, int length, int velocity) {
        events_.push_back({tick,
                           2,
                           {static_cast<std::uint8_t>(0x90 | channel), static_cast<std::uint8_t>(pitch),
                            static_cast<std::uint8_t>(velocity)}});
        events_.push_back({tick + length,
                           1,
                           {static_cast<std::uint8_t>(0x80 | channel), static_cast<std::uint8_t>(pitch), 0}});
    }
    // `endTick` must not lie before the last event, or the final gap would wrap to a huge unsigned
    // number.
    std::string file(int endTick) const;

  private:
    std::vector<Event> events_;
};

// MIDI's variable-length number: seven bits a byte, highest first, with the top bit set on all but
// the last. The bytes are gathered lowest first and written backwards, so 480 becomes 83 60 in
// hex.
void PutVarLength(std::string& out, std::uint32_t value) {
    std::uint8_t bytes[5];
    int count = 0;
    bytes[count++] = value & 0x7f;
    while ((value >>= 7) != 0) {
        bytes[count++] = static_cast<std::uint8_t>(0x80 | (value & 0x7f));
    }
    while (count > 0) {
        out += static_cast<char>(bytes[--count]);
    }
}

// MIDI stores fixed-size numbers with the high byte first: 480 in two bytes is 01 E0.
void PutBig(std::string& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

std::string Song::file(int endTick) const {
    std::vector<Event> sorted = events_;
    // Note-offs go before note-ons at the same tick, so a pitch struck again just as it ends is
    // not silenced at once.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::string track;
    // Tempo is stored as microseconds per beat: 60000000 / 116 = 517241, which fits the three
    // bytes written.
    const std::uint32_t microsPerBeat = 60000000 / kBeatsPerMinute;
    // The length is given because the text starts with a zero byte, which would otherwise end the
    // string at once.
    track += std::string("\x00\xff\x51\x03", 4);
    PutBig(track, microsPerBeat, 3);
    track += std::string("\x00\xff\x58\x04\x04\x02\x18\x08", 8);
    int last = 0;
    for (const Event& event : sorted) {
        PutVarLength(track, static_cast<std::uint32_t>(event.tick - last));
        track.append(event.bytes.begin(), event.bytes.end());
        last = event.tick;
    }
    // The end lies exactly on the bar line where the song starts again.
    PutVarLength(track, static_cast<std::uint32_t>(endTick - last));
    track += std::string("\xff\x2f\x00", 3);
    std::string out = "MThd";
    PutBig(out, 6, 4);
    PutBig(out, 0, 2);  // one track
    PutBig(out, 1, 2);
    PutBig(out, kTicksPerBeat, 2);
    out += "MTrk";
    // The chunk header carries the track's size, so the track has to be complete before this
    // point.
    PutBig(out, static_cast<std::uint32_t>(track.size()), 4);
    return out + track;
}

// The notes of these chords all belong to C major, the scale InScale tests, so chord tones and
// scale steps fit together.
constexpr Chord C{60, false}, Am{57, true}, F{65, false}, G{67, false}, Dm{62, true}, Em{64, true};

struct Section {
    std::array<Chord, 8> chords;
    int melodySeed;
    int endingSeed;  // the last two bars; a repeat with another ending seed varies the phrase end
    int instrument;
    int octave;   // added to the melody, in semitones
    bool sparse;  // the bridge: long notes and light drums
};

// The order of the loop; its last bar is G, which leads back into the C of the first.
const std::array<Section, 6> kForm{{
    {{C, Am, F, G, C, Am, Dm, G}, 11, 12, kMarimba, 0, false},
    {{F, G, Em, Am, Dm, G, C, G}, 21, 22, kMarimba, 0, false},
    {{C, Am, F, G, C, Am, Dm, G}, 11, 13, kGlockenspiel, 12, false},
    {{Am, F, C, G, Am, F, Dm, G}, 31, 32, kFlute, 0, true},
    {{F, G, Em, Am, Dm, G, C, G}, 21, 23, kVibraphone, 0, false},
    {{C, Am, F, G, C, Am, Dm, G}, 11, 14, kMarimba, 0, false},
}};

// A linear congruential generator. The result is taken from the upper bits because the low bits of
// such a generator repeat quickly. `n` must be above 0.
struct Dice {
    std::uint32_t state;
    int below(int n) {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 16) % static_cast<std::uint32_t>(n));
    }
};

// Rhythms of one bar in eighths.
const std::vector<std::vector<int>> kRhythms = {
    {2, 2, 2, 2}, {1, 1, 2, 2, 2}, {3, 1, 2, 2}, {2, 1, 1, 4}, {1, 1, 1, 1, 2, 2}, {2, 2, 1, 1, 2},
};
// Each rhythm in the three tables must add up to 8 eighths to fill its bar, and the table sizes
// must match the below(6) and below(3) calls in Melody.
const std::vector<std::vector<int>> kPhraseEnds = {{4, 4}, {2, 2, 4}, {6, 2}};
const std::vector<std::vector<int>> kSparse = {{4, 4}, {6, 2}, {8}};

std::vector<int> ChordTones(const Chord& chord) {
    return {chord.root, chord.root + (chord.minor ? 3 : 4), chord.root + 7};
}

bool InScale(int pitch) {
    static constexpr std::array<bool, 12> kMajor = {true,  false, true,  false, true,  true,
                                                    false, true,  false, true,  false, true};
    return kMajor[static_cast<std::size_t>(pitch % 12)];
}

// A melody note near `previous`: a chord tone on strong beats, a step of the scale now and then on weak ones.
int NextPitch(int previous, const Chord& chord, bool strong, Dice& dice) {
    // The strong test comes first, so strong beats use up no roll here. Reordering it would change
    // the whole tune.
    if (!strong && dice.below(3) == 0) {
        int step = previous + (dice.below(2) == 0 ? 1 : -1);
        while (!InScale(step)) step += step > previous ? 1 : -1;
        // The melody stays within 67 to 86; a step outside falls through to the chord tone search.
        if (step >= 67 && step <= 86) return step;
    }
    int best = previous;
    int bestDistance = 1000;
    // Aims up to four semitones either way and takes the nearest chord tone: from 72 over C, a
    // roll of 8 aims at 76 and lands on 76.
    const int wanted = previous + dice.below(9) - 4;
    for (int octave = -12; octave <= 24; octave += 12) {
        for (int tone : ChordTones(chord)) {
            const int pitch = tone + octave;
            if (pitch < 67 || pitch > 86) continue;
            if (std::abs(pitch - wanted) < bestDistance) {
                bestDistance = std::abs(pitch - wanted);
                best = pitch;
            }
        }
    }
    return best;
}

// `steps` notes of the scale up (or down) from a note of the scale.
int ScaleStep(int pitch, int steps) {
    // Pitches outside the scale are passed over without being counted: four steps up from 72 go
    // 74, 76, 77, 79.
    while (steps != 0) {
        const int way = steps > 0 ? 1 : -1;
        pitch += way;
        while (!InScale(pitch)) pitch += way;
        steps -= way;
    }
    return pitch;
}

// The loop's last bar runs down the scale to the note below the tune's first, which it then steps up to.
void RunBackToTheStart(Song& song, const Section& section, int barTick, int firstPitch) {
    // If the tune began on 72, this bar would play 79, 77, 76, 74, 72, 71, 69, 71, and the loop
    // would step up to 72.
    constexpr std::array<int, 8> kSteps = {4, 3, 2, 1, 0, -1, -2, -1};
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        song.note(kLead, ScaleStep(firstPitch, kSteps[i]) + section.octave,
                  barTick + static_cast<int>(i) * kEighth, kEighth * 9 / 10, i % 2 == 0 ? 88 : 74);
    }
}

// Sections with equal melody seeds and chords share their first six bars, apart from instrument
// and octave. The separate ending dice change only the last two. `firstPitch` is 0 until the first
// note sets it.
void Melody(Song& song, const Section& section, int start, bool lastSection, int& firstPitch) {
    Dice dice{static_cast<std::uint32_t>(section.melodySeed)};
    Dice ending{static_cast<std::uint32_t>(section.endingSeed)};
    int pitch = 72;
    for (int bar = 0; bar < 8; ++bar) {
        Dice& roll = bar < 6 ? dice : ending;
        const Chord& chord = section.chords[static_cast<std::size_t>(bar)];
        const bool phraseEnd = bar == 3 || bar == 7;
        if (lastSection && bar == 7) {
            RunBackToTheStart(song, section, start + bar * kBar, firstPitch);
            continue;
        }
        const auto& rhythm = section.sparse ? kSparse[static_cast<std::size_t>(roll.below(3))]
                             : phraseEnd    ? kPhraseEnds[static_cast<std::size_t>(roll.below(3))]
                                            : kRhythms[static_cast<std::size_t>(roll.below(6))];
        int at = 0;
        for (int length : rhythm) {
            // Positions 0 and 4 in the bar, beats one and three, count as strong.
            pitch = NextPitch(pitch, chord, at % 4 == 0, roll);
            if (firstPitch == 0) firstPitch = pitch + section.octave;
            const int tick = start + bar * kBar + at * kEighth;
            // Notes sound for nine tenths of their length, so a quarter lasts 432 of its 480 ticks
            // and repeated pitches stay distinct.
            song.note(kLead, pitch + section.octave, tick, length * kEighth * 9 / 10, at % 4 == 0 ? 92 : 78);
            at += length;
        }
    }
}

void Accompaniment(Song& song, const Section& section, int start) {
    for (int bar = 0; bar < 8; ++bar) {
        const Chord& chord = section.chords[static_cast<std::size_t>(bar)];
        const int barStart = start + bar * kBar;
        const auto tones = ChordTones(chord);
        for (int beat = 0; beat < 4; ++beat) {
            // Chords fall on the off-beat, an eighth after each beat, between the bass notes.
            const int tick = barStart + beat * kTicksPerBeat + kEighth;
            for (int tone : tones) {
                // Tones above 66 drop an octave to stay below the melody's lowest note: G's 67,
                // 71, 74 become 55, 59, 62.
                song.note(kChords, tone - (tone > 66 ? 12 : 0), tick, kEighth * 8 / 10,
                          section.sparse ? 42 : 52);
            }
        }
        // Folds the root into the octave from 36 to 47: A at 57 becomes 45.
        const int root = chord.root % 12 + 36;
        song.note(kBassLine, root, barStart, kTicksPerBeat * 15 / 10, 88);
        song.note(kBassLine, root + 7, barStart + 2 * kTicksPerBeat, kTicksPerBeat * 9 / 10, 76);
        song.note(kBassLine, bar % 2 == 0 ? root + 12 : root + 4, barStart + 3 * kTicksPerBeat,
                  kEighth * 9 / 10, 70);
        for (int eighth = 0; eighth < 8; ++eighth) {
            const int tick = barStart + eighth * kEighth;
            // Hats tick on each eighth, louder on the beat. Side sticks mark beats two and four;
            // kicks mark one and three, or only one in a sparse section.
            song.note(kDrums, kHat, tick, kEighth / 2, eighth % 2 == 0 ? 44 : 30);
            if (!section.sparse && (eighth == 0 || eighth == 4))
                song.note(kDrums, kKick, tick, kEighth / 2, 72);
            if (section.sparse && eighth == 0) song.note(kDrums, kKick, tick, kEighth / 2, 60);
            if (eighth == 2 || eighth == 6) song.note(kDrums, kSideStick, tick, kEighth / 2, 54);
            if (section.instrument == kVibraphone) song.note(kDrums, kShaker, tick, kEighth / 2, 36);
        }
    }
}

}  // namespace

std::string BattleMusic() {
    Song song;
    song.program(kChords, kPizzicato, 0);
    song.program(kBassLine, kBass, 0);
    int start = 0;
    int firstPitch = 0;
    for (std::size_t i = 0; i < kForm.size(); ++i) {
        const Section& section = kForm[i];
        song.program(kLead, section.instrument, start);
        Melody(song, section, start, i + 1 == kForm.size(), firstPitch);
        Accompaniment(song, section, start);
        // Each section is 8 * 1920 = 15360 ticks, so six sections end at 92160, which becomes the
        // loop point.
        start += 8 * kBar;
    }
    return song.file(start);
}

}  // namespace soundgen
