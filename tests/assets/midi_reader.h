/*
 * Turns the bytes of a MIDI file into a list of notes with absolute start and end ticks, plus the
 * header values and tempo the music checks need. ReadMidi walks the first track once, adding up
 * delta times and pairing note starts with note ends through a table of sounding pitches. Input
 * that ends in the middle of a value, or lacks a chunk tag, throws std::runtime_error.
 */
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// Just enough of a Standard MIDI File reader to check the battle music: one track, its notes and its end.
struct MidiNote {
    int channel;
    int pitch;
    // Start and end are ticks counted from the start of the track.
    int on;
    int off;
};

struct MidiSong {
    int ticksPerBeat = 0;
    // The count the header states; one track is read whatever it says.
    int tracks = 0;
    int tempoEvents = 0;
    // Holds the last tempo read, so it describes the whole song only when tempoEvents is 1.
    int microsPerBeat = 0;
    int endTick = 0;
    std::vector<MidiNote> notes;
    std::vector<int> unfinished;  // pitches still sounding at the end
};

inline MidiSong ReadMidi(const std::string& bytes) {
    MidiSong song;
    std::size_t at = 0;
    auto need = [&](std::size_t count) {
        if (at + count > bytes.size()) throw std::runtime_error("MIDI file ends early");
    };
    // MIDI numbers have the high byte first: 0x01 0xE0 is 480.
    auto big = [&](int count) {
        need(static_cast<std::size_t>(count));
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) value = (value << 8) | static_cast<std::uint8_t>(bytes[at++]);
        return value;
    };
    // Seven bits a byte, with the top bit set on all but the last: 0x83 0x60 is 3 * 128 + 96 =
    // 480.
    auto varLength = [&] {
        std::uint32_t value = 0;
        for (;;) {
            need(1);
            const auto byte = static_cast<std::uint8_t>(bytes[at++]);
            value = (value << 7) | (byte & 0x7f);
            if ((byte & 0x80) == 0) return value;
        }
    };
    if (bytes.substr(0, 4) != "MThd") throw std::runtime_error("no MIDI header");
    // Skips the tag and the four bytes of header length.
    at = 8;
    // The format number is read only to move past it.
    big(2);
    song.tracks = static_cast<int>(big(2));
    song.ticksPerBeat = static_cast<int>(big(2));
    if (bytes.substr(at, 4) != "MTrk") throw std::runtime_error("no track");
    at += 4;
    const std::size_t length = big(4);
    const std::size_t end = at + length;
    int tick = 0;
    // One slot for each channel and pitch holds the start tick; -1 means silent, since 0 is a
    // valid start.
    std::vector<std::vector<int>> sounding(16, std::vector<int>(128, -1));
    std::uint8_t status = 0;
    while (at < end) {
        tick += static_cast<int>(varLength());
        need(1);
        // A byte below 0x80 here is already data: the event reuses the previous status, so the
        // position must not move.
        if (static_cast<std::uint8_t>(bytes[at]) & 0x80) status = static_cast<std::uint8_t>(bytes[at++]);
        if (status == 0xff) {
            const auto type = big(1);
            const auto length = varLength();
            if (type == 0x51) {
                ++song.tempoEvents;
                song.microsPerBeat = static_cast<int>(big(3));
            } else {
                at += length;
            }
            if (type == 0x2f) song.endTick = tick;
            continue;
        }
        const int channel = status & 0x0f;
        switch (status & 0xf0) {
            case 0x90:
            case 0x80: {
                const int pitch = static_cast<int>(big(1));
                const int velocity = static_cast<int>(big(1));
                int& started = sounding[static_cast<std::size_t>(channel)][static_cast<std::size_t>(pitch)];
                // A note-on with velocity 0 counts as a note-off. An end without a start adds no
                // note.
                if ((status & 0xf0) == 0x90 && velocity > 0) {
                    started = tick;
                } else if (started >= 0) {
                    song.notes.push_back({channel, pitch, started, tick});
                    started = -1;
                }
                break;
            }
            // Program change and channel pressure carry one data byte, the other channel messages
            // two.
            case 0xc0:
            case 0xd0:
                big(1);
                break;
            default:
                big(2);
        }
    }
    for (const auto& channel : sounding)
        for (std::size_t pitch = 0; pitch < channel.size(); ++pitch)
            if (channel[pitch] >= 0) song.unfinished.push_back(static_cast<int>(pitch));
    return song;
}
