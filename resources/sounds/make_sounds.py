#!/usr/bin/env python3
"""Writes the program's two sounds as WAVE files beside this script.

142.wav, the punch sound: a soft rising two-tone chime.
144.wav, the removal sound: two short falling blips; it also carries a LIST
chunk with its name.

Both are RIFF WAVE, PCM, mono, 44,100 Hz, 16 bit, with exactly 81,032 bytes of
sample data (40,516 samples, about 0.92 s). Every note starts and ends on a
smooth envelope and the file ends on silence, so playback never clicks.
The output is the same on every run. Run it after changing a sound and commit
its output:  python3 make_sounds.py
"""

import math
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
RATE = 44100
DATA_BYTES = 81032
SAMPLES = DATA_BYTES // 2


def smooth_step(x):
    """0 to 1 along half a cosine: no corner at either end."""
    if x <= 0:
        return 0.0
    if x >= 1:
        return 1.0
    return 0.5 - 0.5 * math.cos(math.pi * x)


def add_bell(buffer, start, frequency, level, decay):
    """A struck note: a few partials, each fading faster the higher it is."""
    partials = ((1.0, 1.0, 1.0), (2.0, 0.30, 1.8), (3.0, 0.10, 2.6), (4.07, 0.04, 3.5))
    attack = 0.006
    first = int(start * RATE)
    for n in range(first, SAMPLES):
        t = (n - first) / RATE
        env = smooth_step(t / attack)
        value = 0.0
        for ratio, weight, speed in partials:
            value += weight * math.exp(-t * speed / decay) * math.sin(2 * math.pi * frequency * ratio * t)
        buffer[n] += level * env * value


def add_blip(buffer, start, length, f_from, f_to, level):
    """A short tone gliding from one pitch to another, rounded at both ends."""
    first = int(start * RATE)
    count = int(length * RATE)
    phase = 0.0
    for i in range(count):
        n = first + i
        if n >= SAMPLES:
            break
        x = i / count
        frequency = f_from * (f_to / f_from) ** x
        phase += 2 * math.pi * frequency / RATE
        env = smooth_step(i / (0.008 * RATE)) * smooth_step((count - i) / (0.06 * RATE))
        env *= math.exp(-2.2 * x)
        buffer[n] += level * env * (math.sin(phase) + 0.18 * math.sin(2 * phase))


def finish(buffer, peak):
    """Scale to the given peak, fade out the tail and make 16-bit samples."""
    top = max(abs(v) for v in buffer) or 1.0
    fade = int(0.08 * RATE)
    out = bytearray()
    for n, v in enumerate(buffer):
        v = v / top * peak
        if n >= SAMPLES - fade:
            v *= smooth_step((SAMPLES - 1 - n) / fade)
        out += struct.pack("<h", max(-32767, min(32767, round(v * 32767))))
    return bytes(out)


def punch_sound():
    buffer = [0.0] * SAMPLES
    add_bell(buffer, 0.00, 659.26, 0.8, 0.22)  # E5
    add_bell(buffer, 0.13, 880.00, 1.0, 0.32)  # A5
    return finish(buffer, 0.45)


def removal_sound():
    buffer = [0.0] * SAMPLES
    add_blip(buffer, 0.00, 0.11, 587.33, 523.25, 1.0)  # D5 sliding to C5
    add_blip(buffer, 0.12, 0.24, 392.00, 311.13, 1.0)  # G4 sliding to E flat 4
    return finish(buffer, 0.40)


def chunk(tag, payload):
    data = tag + struct.pack("<I", len(payload)) + payload
    return data + (b"\0" if len(payload) % 2 else b"")


def info_text(tag, text):
    return chunk(tag, text.encode("ascii") + b"\0")


def wave_file(samples, extra_chunks=b""):
    assert len(samples) == DATA_BYTES
    channels, bits = 1, 16
    block_align = channels * bits // 8
    fmt = struct.pack("<HHIIHH", 1, channels, RATE, RATE * block_align, block_align, bits)
    body = b"WAVE" + chunk(b"fmt ", fmt) + chunk(b"data", samples) + extra_chunks
    return b"RIFF" + struct.pack("<I", len(body)) + body


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else HERE
    info = chunk(b"LIST", b"INFO" + info_text(b"INAM", "Clockmark entry removed")
                 + info_text(b"ISFT", "make_sounds.py"))
    files = {"142.wav": wave_file(punch_sound()), "144.wav": wave_file(removal_sound(), info)}
    for name, data in files.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
