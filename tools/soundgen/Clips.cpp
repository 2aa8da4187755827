/*
 * Builds the short sound effects by layering a few synthesised voices in a Clip. Each builder
 * fixes the clip's length in seconds and then adds voices, whose unset fields take the defaults in
 * Voice. Sounds() runs the builders and pairs each result with its name. Loudness is settled later
 * by Clip::finish, so the gains here only balance the voices within one clip.
 */
#include <cmath>

#include "Sounds.h"

namespace soundgen {

namespace {

// Equal temperament: note 69 is 440 Hz and 12 notes double the pitch, so Note(81) is 880 Hz.
double Note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Every clip is built of soft sines and triangles with quick attacks and smooth tails: cute, never harsh.
Clip Shoot() {
    // The clip is a little longer than its longest voice; Clip::add would cut off whatever ran
    // past the end.
    Clip clip(0.22);
    clip.add({.wave = Wave::Sine, .length = 0.2, .fromHz = 380, .toHz = 980, .decay = 14});
    clip.add({.wave = Wave::Noise, .length = 0.12, .fromHz = 3000, .toHz = 1200, .gain = 0.35, .decay = 25});
    return clip;
}

// A falling thump and a noise burst, then two high notes seven semitones apart that enter 50 and
// 100 ms later and ring on. The later of them to stop ends at 0.05 + 0.36 = 0.41 s, inside the
// 0.42 s clip.
Clip CriticalHit() {
    Clip clip(0.42);
    clip.add({.wave = Wave::Triangle, .length = 0.25, .fromHz = 520, .toHz = 180, .decay = 12});
    clip.add({.wave = Wave::Noise, .length = 0.1, .fromHz = 5000, .toHz = 2000, .gain = 0.5, .decay = 30});
    clip.add({.wave = Wave::Sine,
              .start = 0.05,
              .length = 0.36,
              .fromHz = Note(88),
              .toHz = Note(88),
              .gain = 0.35,
              .decay = 9});
    clip.add({.wave = Wave::Sine,
              .start = 0.1,
              .length = 0.3,
              .fromHz = Note(95),
              .toHz = Note(95),
              .gain = 0.25,
              .decay = 10});
    return clip;
}

Clip NormalHit() {
    Clip clip(0.16);
    clip.add({.wave = Wave::Sine, .length = 0.15, .fromHz = 320, .toHz = 140, .decay = 22});
    clip.add({.wave = Wave::Noise, .length = 0.05, .fromHz = 2500, .toHz = 1500, .gain = 0.4, .decay = 60});
    return clip;
}

// A `second` of 0 gives a single note. With a gap of 0.07 the second note runs from 0.07 to 0.18 s
// in a 0.19 s clip, overlapping the first, which lasts 0.09 s.
Clip Blip(int first, int second, double gap) {
    Clip clip(gap + 0.12);
    clip.add(
        {.wave = Wave::Triangle, .length = 0.09, .fromHz = Note(first), .toHz = Note(first), .decay = 30});
    if (second > 0) {
        clip.add({.wave = Wave::Triangle,
                  .start = gap,
                  .length = 0.11,
                  .fromHz = Note(second),
                  .toHz = Note(second),
                  .decay = 25});
    }
    return clip;
}

Clip Potion() {
    Clip clip(0.62);
    // Five rising bubbles, each starting before the last has ended: the first glides from 300 to
    // 600 Hz, the fifth from 660 to 1080 Hz.
    for (int i = 0; i < 5; ++i) {
        clip.add({.wave = Wave::Sine,
                  .start = i * 0.07,
                  .length = 0.12,
                  .fromHz = 300.0 + i * 90,
                  .toHz = 600.0 + i * 120,
                  .gain = 0.8,
                  .decay = 20});
    }
    clip.add({.wave = Wave::Sine,
              .start = 0.34,
              .length = 0.28,
              .fromHz = Note(84),
              .toHz = Note(84),
              .gain = 0.5,
              .decay = 10,
              .vibratoHz = 7,
              .vibratoDepth = 0.01});
    clip.add({.wave = Wave::Sine,
              .start = 0.4,
              .length = 0.22,
              .fromHz = Note(91),
              .toHz = Note(91),
              .gain = 0.35,
              .decay = 12});
    return clip;
}

Clip Pop() {
    Clip clip(0.1);
    clip.add({.wave = Wave::Sine, .length = 0.09, .fromHz = 500, .toHz = 1500, .decay = 30});
    return clip;
}

// `notes` must not be empty, because size() - 1 is unsigned and would wrap. Four notes with step
// 0.22 and hold 0.7 take 3 * 0.22 + 0.7 + 0.02 = 1.38 s.
Clip Tune(const std::vector<int>& notes, double step, double hold, Wave wave, double vibrato) {
    Clip clip(step * static_cast<double>(notes.size() - 1) + hold + 0.02);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const bool last = i + 1 == notes.size();
        // Notes before the last run 10% into the next one, so the tune has no gaps; the last is
        // held and fades more slowly.
        clip.add({.wave = wave,
                  .start = step * static_cast<double>(i),
                  .length = last ? hold : step * 1.1,
                  .fromHz = Note(notes[i]),
                  .toHz = Note(notes[i]),
                  .attack = 0.01,
                  .decay = last ? 3.0 : 6.0,
                  .vibratoHz = 5.5,
                  .vibratoDepth = last ? vibrato : 0});
        // A quiet sine an octave higher brightens each note.
        clip.add({.wave = Wave::Sine,
                  .start = step * static_cast<double>(i),
                  .length = last ? hold : step * 1.1,
                  .fromHz = Note(notes[i] + 12),
                  .toHz = Note(notes[i] + 12),
                  .gain = 0.25,
                  .attack = 0.01,
                  .decay = 8});
    }
    return clip;
}

}  // namespace

// The names become the WAV file names, so they must differ or one clip would overwrite another.
std::vector<Sound> Sounds() {
    return {
        {"SHOOT", Shoot()},
        {"HIT1", CriticalHit()},
        {"HIT2", NormalHit()},
        {"BUTTON1", Blip(84, 0, 0)},
        {"BUTTON2", Blip(79, 86, 0.07)},
        {"BUTTON3", Blip(88, 81, 0.07)},
        {"POTION", Potion()},
        {"POP", Pop()},
        {"GAMEOVER", Tune({67, 64, 60, 55}, 0.22, 0.7, Wave::Triangle, 0.012)},
        {"VICTORY", Tune({72, 76, 79, 84}, 0.1, 0.45, Wave::SoftSquare, 0.0)},
    };
}

}  // namespace soundgen
