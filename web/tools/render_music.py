#!/usr/bin/env python3
"""Renders the battle tune (MIDI) with a General MIDI sound font to a WAV of
exactly the tune's length, so that looping the file loops on its last bar line:
    render_music.py FLUIDSYNTH SOUNDFONT TUNE.mid OUT.wav
"""
import os
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 44100


def tune_seconds(midi: bytes) -> float:
    """The time of the last track's end, from the file's tempo changes."""
    if midi[:4] != b"MThd":
        raise SystemExit("render_music: not a MIDI file")
    _, tracks, division = struct.unpack(">HHH", midi[8:14])
    position, events, end_ticks = 14, [], 0
    for _ in range(tracks):
        if midi[position:position + 4] != b"MTrk":
            raise SystemExit("render_music: damaged MIDI track")
        length = struct.unpack(">I", midi[position + 4:position + 8])[0]
        data, at, tick, status = midi[position + 8:position + 8 + length], 0, 0, 0
        position += 8 + length
        while at < len(data):
            delta = 0
            while True:
                byte = data[at]
                at += 1
                delta = (delta << 7) | (byte & 0x7F)
                if byte < 0x80:
                    break
            tick += delta
            if data[at] >= 0x80:
                status = data[at]
                at += 1
            if status == 0xFF:
                kind, size = data[at], data[at + 1]
                if kind == 0x51:
                    events.append((tick, int.from_bytes(data[at + 2:at + 5], "big")))
                at += 2 + size
            elif status in (0xF0, 0xF7):
                size = data[at]
                at += 1 + size
            else:
                at += 1 if (status & 0xF0) in (0xC0, 0xD0) else 2
        end_ticks = max(end_ticks, tick)
    seconds, last_tick, tempo = 0.0, 0, 500000
    for tick, new_tempo in sorted(events):
        seconds += (tick - last_tick) * tempo / 1e6 / division
        last_tick, tempo = tick, new_tempo
    return seconds + (end_ticks - last_tick) * tempo / 1e6 / division


def main() -> None:
    fluidsynth, font, tune, out = sys.argv[1:5]
    with open(tune, "rb") as file:
        frames = round(tune_seconds(file.read()) * RATE)
    with tempfile.TemporaryDirectory() as scratch:
        rendered = os.path.join(scratch, "rendered.wav")
        subprocess.run([fluidsynth, "-ni", "-q", "-r", str(RATE), "-F", rendered, font, tune], check=True,
                       stdout=subprocess.DEVNULL)
        with wave.open(rendered, "rb") as source:
            params = source.getparams()
            pcm = source.readframes(frames)
    width = params.sampwidth * params.nchannels
    pcm += b"\0" * (frames * width - len(pcm))
    with wave.open(out, "wb") as target:
        target.setparams(params)
        target.writeframes(pcm)


if __name__ == "__main__":
    main()
