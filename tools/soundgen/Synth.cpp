/*
 * Mixes voices into a buffer of samples, levels the result and packs it as a WAV file. Clip::add
 * sums each voice into the buffer, so voices may overlap. Clip::finish then works on a copy,
 * fading it, measuring it and turning it into 16-bit samples for WavFile.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

Clip::Clip(double seconds) : samples_(static_cast<std::size_t>(seconds * kRate), 0.0) {}

void Clip::add(const Voice& voice) {
    const auto first = static_cast<std::size_t>(voice.start * kRate);
    const auto count = static_cast<std::size_t>(voice.length * kRate);
    // Phase is counted in cycles and summed sample by sample, so the wave stays unbroken while
    // glide and vibrato change the pitch.
    double phase = 0;
    // The fixed seed gives the same noise on each run.
    std::uint32_t noise = 22222;
    double held = 0;
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The glide covers equal ratios in equal times: 500 to 1500 Hz passes about 866 Hz
        // halfway. Both pitches must be above 0.
        const double glide = voice.fromHz * std::pow(voice.toHz / voice.fromHz, t / voice.length);
        const double hz =
            glide * (1 + voice.vibratoDepth * std::sin(2 * std::numbers::pi * voice.vibratoHz * t));
        phase += hz / kRate;
        phase -= std::floor(phase);
        double value = 0;
        switch (voice.wave) {
            case Wave::Sine:
                value = std::sin(2 * std::numbers::pi * phase);
                break;
            case Wave::Triangle:
                value = 4 * std::abs(phase - 0.5) - 1;
                break;
            case Wave::SoftSquare:
                // tanh rounds the square's corners, and its peak stays just under 0.8.
                value = std::tanh(3 * std::sin(2 * std::numbers::pi * phase)) * 0.8;
                break;
            case Wave::Noise:
                // The top 24 bits are scaled to between -1 and 1. For noise, hz sets how open the
                // filter is: 3000 Hz moves 0.41 of the way to each new value, and from 7350 Hz up
                // nothing is smoothed.
                noise = noise * 1664525u + 1013904223u;
                // A gentle low-pass keeps the noise soft rather than hissing.
                held += (static_cast<double>(noise >> 8) / 8388608.0 - 1.0 - held) *
                        std::min(1.0, hz / kRate * 6);
                value = held;
                break;
        }
        const double envelope =
            t < voice.attack ? t / voice.attack : std::exp(-voice.decay * (t - voice.attack));
        // The last 5 ms of every voice fall to silence, so a voice never ends on a jump.
        const double tail = std::min(1.0, (voice.length - t) / 0.005);
        samples_[first + i] += value * envelope * tail * voice.gain;
    }
}

double LoudestWindowRms(const std::vector<double>& samples) {
    // A clip shorter than 50 ms is measured whole.
    const std::size_t window = std::min(samples.size(), static_cast<std::size_t>(0.05 * kRate));
    const std::size_t hop = static_cast<std::size_t>(0.005 * kRate);
    double loudest = 0;
    for (std::size_t first = 0; first + window <= samples.size(); first += hop) {
        double sum = 0;
        for (std::size_t i = first; i < first + window; ++i) {
            sum += samples[i] * samples[i];
        }
        loudest = std::max(loudest, std::sqrt(sum / static_cast<double>(window)));
    }
    return loudest;
}

std::vector<std::int16_t> Clip::finish(double rmsDb, double peakDb) const {
    std::vector<double> out = samples_;
    // Each fade takes at most half the clip, so the two never overlap.
    const std::size_t fade = std::min(out.size() / 2, static_cast<std::size_t>(0.004 * kRate));
    for (std::size_t i = 0; i < fade; ++i) {
        const double ramp = static_cast<double>(i) / fade;
        out[i] *= ramp;
        out[out.size() - 1 - i] *= ramp;
    }
    double peak = 0;
    for (double v : out) {
        peak = std::max(peak, std::abs(v));
    }
    // Measured after the fades, so the level is that of the sound as written. The clip must not be
    // silent, as both levels are divisors.
    const double rms = LoudestWindowRms(out);
    double scale = std::pow(10.0, rmsDb / 20) / rms;
    // The smaller scale wins. With rms 0.1 and peak 0.5, -14 dB asks for 2.0, but -1.5 dB allows
    // only 1.68.
    scale = std::min(scale, std::pow(10.0, peakDb / 20) / peak);
    std::vector<std::int16_t> pcm;
    pcm.reserve(out.size());
    for (double v : out) {
        pcm.push_back(static_cast<std::int16_t>(std::lround(std::clamp(v * scale, -1.0, 1.0) * 32767)));
    }
    return pcm;
}

namespace {

// WAV numbers are stored low byte first, unlike MIDI's.
void Put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}
void Put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>(v >> 8);
}

}  // namespace

std::string WavFile(const std::vector<std::int16_t>& samples, int rate) {
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    // 36 is the part of the 44-byte header that follows this size field.
    Put32(out, 36 + bytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<std::uint32_t>(rate));
    // Bytes per second: one channel of two-byte samples.
    Put32(out, static_cast<std::uint32_t>(rate * 2));
    Put16(out, 2);
    Put16(out, 16);
    out += "data";
    Put32(out, bytes);
    // The cast keeps the bit pattern, so -1 is written as FF FF.
    for (std::int16_t s : samples) Put16(out, static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace soundgen
