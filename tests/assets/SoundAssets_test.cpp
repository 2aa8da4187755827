#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>

#include "assets/midi_reader.h"
#include "audio/SOUNDNAME.h"
#include "engine/resources.h"
#include "frontend/assets/asset_catalog.h"
#include "frontend/assets/sound_assets.h"
#include "frontend/assets/wav_clip.h"
#include "scenes/PlaceholderArt.h"

namespace {

assets::AssetCatalog Catalog() { return assets::AssetCatalog(assets::AssetCatalog::sourceFolder()); }

std::vector<std::string_view> SoundNames() {
    std::vector<std::string_view> names;
    for (int value = 1; value < static_cast<int>(SOUNDNAME::END); ++value) {
        names.push_back(SoundClipName(static_cast<SOUNDNAME>(value)));
    }
    return names;
}

// Full scale, a share of 1.0, is 0 dB; half of it is about -6 dB.
double Db(double share) { return 20.0 * std::log10(share); }

// The loudness of a short clip is that of its loudest 50 ms.
double LoudestWindowDb(const std::vector<std::int16_t>& samples, int rate) {
    // A twentieth of a second, 2205 samples at 44100 a second. A clip shorter than that is
    // measured whole, as otherwise no window would fit and it would count as silent.
    const std::size_t window = std::min(samples.size(), static_cast<std::size_t>(rate / 20));
    double loudest = 0;
    // Windows start 5 ms apart and so overlap by nine tenths, which keeps a short burst from being
    // split between two of them.
    for (std::size_t first = 0; first + window <= samples.size();
         first += static_cast<std::size_t>(rate / 200)) {
        double sum = 0;
        // Scales 16-bit samples to the range -1 to 1; the root of their mean square is the
        // window's loudness.
        for (std::size_t i = first; i < first + window; ++i) sum += std::pow(samples[i] / 32768.0, 2);
        loudest = std::max(loudest, std::sqrt(sum / static_cast<double>(window)));
    }
    return Db(loudest);
}

TEST(SoundAssets, EveryClipIsShortAudibleUnclippedAndAsLoudAsTheOthers) {
    const auto catalog = Catalog();
    std::set<std::vector<std::int16_t>> seen;
    for (std::string_view name : SoundNames()) {
        SCOPED_TRACE(std::string(name));
        const auto file = catalog.soundFile("SOUND/" + std::string(name));
        ASSERT_TRUE(file);
        const auto clip = assets::LoadWavClip(*file, std::string(name));
        const auto& samples = clip->samples();
        ASSERT_FALSE(samples.empty());
        EXPECT_GT(clip->length(), 0.05);
        EXPECT_LT(clip->length(), 1.5);
        // Compares by size without sign, so a deep negative swing counts as the peak too. The
        // limit of -1 dB is a sample value of about 29200.
        const auto peak = std::abs(static_cast<int>(*std::max_element(
            samples.begin(), samples.end(), [](auto a, auto b) { return std::abs(a) < std::abs(b); })));
        EXPECT_LT(Db(peak / 32768.0), -1.0) << "clipping or too near full scale";
        const double loudness = LoudestWindowDb(samples, clip->sampleRate());
        EXPECT_GT(loudness, -18.0);
        // With the bound above this leaves a band of 7 dB, which is what keeps one sound from
        // drowning another.
        EXPECT_LT(loudness, -11.0);
        // Both ends at rest, so neither the start nor the cut-off clicks.
        EXPECT_LT(std::abs(samples.front()), 100);
        EXPECT_LT(std::abs(samples.back()), 100);
        // The set compares whole sample lists, so insertion fails only for an exact copy of an
        // earlier clip.
        EXPECT_TRUE(seen.insert(samples).second) << "the same clip as another sound";
    }
}

TEST(SoundAssets, TheWindowReplacesEverySilentStandInWithItsClip) {
    engine::Resources resources;
    scenes::art::AddSounds(resources);
    const auto missing = assets::AddSoundClips(Catalog(), resources, SoundNames());
    EXPECT_TRUE(missing.empty());
    for (std::string_view name : SoundNames()) {
        const auto clip = resources.find<engine::AudioClip>("SOUND/" + std::string(name));
        ASSERT_TRUE(clip);
        EXPECT_TRUE(clip->hasSamples()) << name;
    }
    EXPECT_TRUE(Catalog().musicFile(scenes::art::kMusicPath));
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(BattleMusic, LoopsOnABarLineWithNothingHangingOverTheSeam) {
    const auto file = Catalog().musicFile(scenes::art::kMusicPath);
    ASSERT_TRUE(file);
    const MidiSong song = ReadMidi(ReadFile(*file));
    // Four beats to a bar; the checks on the seam are all made in ticks.
    const int bar = 4 * song.ticksPerBeat;
    ASSERT_GT(bar, 0);
    EXPECT_EQ(song.tracks, 1);
    // One tempo for the whole loop, so the restart keeps the beat.
    EXPECT_EQ(song.tempoEvents, 1);
    EXPECT_EQ(song.endTick % bar, 0);
    EXPECT_TRUE(song.unfinished.empty());
    for (const MidiNote& note : song.notes) {
        EXPECT_LE(note.off, song.endTick) << "a note sounds over the loop point";
    }
    // The melody's last note leads back to its first by a small step, not a leap.
    std::vector<MidiNote> melody;
    std::copy_if(song.notes.begin(), song.notes.end(), std::back_inserter(melody),
                 [](const MidiNote& n) { return n.channel == 0; });
    ASSERT_FALSE(melody.empty());
    // The melody begins on the first tick, so a restart brings no pause.
    EXPECT_EQ(melody.front().on, 0);
    EXPECT_LE(std::abs(melody.back().pitch - melody.front().pitch), 5);
    // A quarter of a bar is one beat: at 480 ticks a beat, the last note must end less than 480
    // ticks before the end.
    EXPECT_GT(melody.back().off, song.endTick - bar / 4) << "a silent gap before the loop point";
}

TEST(BattleMusic, IsLongAndVariedEnoughForTenMinutes) {
    const MidiSong song = ReadMidi(ReadFile(*Catalog().musicFile(scenes::art::kMusicPath)));
    // Ticks become beats and then seconds: 192 beats of 500000 microseconds last 96 s. The cast
    // comes first so that a part of a beat is not lost to whole-number division.
    const double seconds = static_cast<double>(song.endTick) / song.ticksPerBeat * song.microsPerBeat / 1e6;
    EXPECT_GT(seconds, 90.0);
    const int bar = 4 * song.ticksPerBeat;
    std::set<std::vector<int>> bars;
    for (int start = 0; start < song.endTick; start += bar) {
        std::vector<int> tune;
        for (const MidiNote& note : song.notes) {
            if (note.channel == 0 && note.on >= start && note.on < start + bar) {
                // Packs pitch and distance from the bar's start into one number: pitch 60, 480
                // ticks in, gives 600480. Counting from the bar's start makes a tune that returns
                // later compare equal. The two parts stay separate while a bar is shorter than
                // 10000 ticks.
                tune.push_back(note.pitch * 10000 + note.on - start);
            }
        }
        // Bars without melody all give the same empty list and so count as one.
        bars.insert(tune);
    }
    // At least half the bars are heard once only: the tune returns, but it does not drone.
    EXPECT_GE(bars.size() * 2, static_cast<std::size_t>(song.endTick / bar));
}

}  // namespace
