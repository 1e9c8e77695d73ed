#!/usr/bin/env python3
"""Synthesises the game's sound effects and its music loop into content/Sounds.

Every sound is made here from sine, square and noise voices with simple envelopes, so the game owns all of
them. Rerunnable: the same seed writes the same files. The effects are 16-bit mono WAV; the music loop is
written as WAV and encoded to Ogg Vorbis with ffmpeg to keep it small.

    python3 tools/make-sounds.py
"""

import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Sounds")
TAU = 2.0 * math.pi


def note(name):
    """'A4' -> 440 Hz; sharps as 'C#5'."""
    names = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1, "A": 0,
             "A#": 1, "B": 2}
    return 440.0 * 2.0 ** ((names[name[:-1]] + 12 * (int(name[-1]) - 4)) / 12.0)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix_into(buffer, samples, start_seconds, gain=1.0, wrap=False):
    start = int(start_seconds * RATE)
    for i, s in enumerate(samples):
        j = start + i
        if wrap:
            j %= len(buffer)
        elif j >= len(buffer):
            break
        buffer[j] += s * gain


def tone(freq, seconds, attack=0.005, decay=8.0, shape="sine", sweep_to=None, vibrato=0.0):
    """One voice: a frequency (optionally gliding to sweep_to) under an attack and an exponential decay."""
    count = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(count):
        t = i / RATE
        f = freq if sweep_to is None else freq + (sweep_to - freq) * (i / count)
        f *= 1.0 + vibrato * math.sin(TAU * 6.0 * t)
        phase += TAU * f / RATE
        if shape == "sine":
            v = math.sin(phase)
        elif shape == "soft-square":  # a few odd harmonics: bright but not harsh
            v = math.sin(phase) + math.sin(3 * phase) / 3 + math.sin(5 * phase) / 5
            v *= 0.8
        else:  # triangle
            v = 2.0 / math.pi * math.asin(math.sin(phase))
        env = min(1.0, t / attack) * math.exp(-decay * t)
        tail = min(1.0, (count - i) / (0.004 * RATE))  # no click at the cut
        out.append(v * env * tail)
    return out


def noise(seconds, decay=30.0, rng=None, smooth=0.0):
    rng = rng or random.Random(7)
    out = []
    last = 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        last = last * smooth + (rng.uniform(-1, 1)) * (1 - smooth)
        out.append(last * math.exp(-decay * t))
    return out


def normalise(samples, peak=0.85):
    top = max(1e-9, max(abs(s) for s in samples))
    return [s * peak / top for s in samples]


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))


# --- the effects ---------------------------------------------------------------------------------------

def click():
    out = noise(0.035, decay=160.0, rng=random.Random(1))
    mix_into(out, tone(2400, 0.035, attack=0.001, decay=120.0), 0.0, 0.6)
    return normalise(out, 0.6)


def bing():
    out = silence(0.9)
    for mult, gain in ((1.0, 1.0), (2.0, 0.45), (3.01, 0.2), (4.2, 0.1)):
        mix_into(out, tone(note("E6") * mult, 0.9, attack=0.002, decay=5.0 + mult), 0.0, gain)
    return normalise(out, 0.75)


def boost_upgrade():
    out = silence(0.6)
    for k, n in enumerate(("C5", "E5", "G5", "C6", "E6")):
        mix_into(out, tone(note(n), 0.25, decay=12.0, shape="soft-square"), k * 0.07, 0.5)
    mix_into(out, tone(note("C4"), 0.5, decay=5.0, sweep_to=note("C5")), 0.0, 0.4)
    return normalise(out, 0.7)


def crossing(base):
    """The short pluck of a heart passing a flirt spot: played very often, so soft and short."""
    out = tone(base, 0.16, attack=0.002, decay=28.0, shape="triangle")
    mix_into(out, tone(base * 2, 0.08, attack=0.001, decay=50.0), 0.0, 0.3)
    return normalise(out, 0.5)


def foo():
    out = tone(950, 0.14, attack=0.002, decay=18.0, sweep_to=260)
    mix_into(out, noise(0.05, decay=90.0, rng=random.Random(3), smooth=0.6), 0.0, 0.3)
    return normalise(out, 0.7)


def merge():
    out = tone(280, 0.28, attack=0.01, decay=9.0, sweep_to=760, vibrato=0.03)
    mix_into(out, tone(420, 0.28, attack=0.01, decay=9.0, sweep_to=1140), 0.0, 0.5)
    mix_into(out, noise(0.12, decay=30.0, rng=random.Random(4), smooth=0.85), 0.0, 0.5)
    return normalise(out, 0.7)


def level_up():
    out = silence(1.1)
    for k, n in enumerate(("C5", "E5", "G5")):
        mix_into(out, tone(note(n), 0.3, decay=8.0, shape="soft-square"), k * 0.1, 0.45)
    for n in ("C6", "E6", "G5", "C5"):  # the held chord at the end
        mix_into(out, tone(note(n), 0.8, attack=0.01, decay=3.5, vibrato=0.004), 0.3, 0.3)
    mix_into(out, bing(), 0.3, 0.25)
    return normalise(out, 0.75)


def open_menu():
    out = noise(0.45, decay=4.0, rng=random.Random(5), smooth=0.92)
    count = len(out)
    out = [s * math.sin(math.pi * i / count) for i, s in enumerate(out)]  # swell in and out
    mix_into(out, tone(note("G4"), 0.4, attack=0.05, decay=4.0, sweep_to=note("G5")), 0.0, 0.25)
    return normalise(out, 0.6)


# --- the music loop ------------------------------------------------------------------------------------

def music():
    """32 s at 120 beats a minute: sixteen bars of C, G, A minor, F with bass, chords, a hat and a tune."""
    beat = 0.5
    bars = 16
    out = silence(bars * 4 * beat)
    rng = random.Random(11)
    chords = [("C3", ("C4", "E4", "G4")), ("G2", ("B3", "D4", "G4")), ("A2", ("A3", "C4", "E4")),
              ("F2", ("A3", "C4", "F4"))]
    scale = ["C5", "D5", "E5", "G5", "A5", "C6"]
    for bar in range(bars):
        bass, chord = chords[bar % 4]
        start = bar * 4 * beat
        for b in range(4):
            t = start + b * beat
            mix_into(out, tone(note(bass), beat * 0.95, attack=0.01, decay=3.0, shape="triangle"), t, 0.32, True)
            for k, n in enumerate(chord):  # a rolled, soft chord on every beat
                mix_into(out, tone(note(n), beat, attack=0.004, decay=7.0), t + k * 0.02, 0.1, True)
            mix_into(out, noise(0.06, decay=70.0, rng=rng), t + beat / 2, 0.07, True)  # the off-beat hat
            mix_into(out, tone(120, 0.12, attack=0.001, decay=30.0, sweep_to=45), t, 0.35 if b % 2 == 0 else 0.0,
                     True)
        if bar >= 4:  # the tune enters after the first four bars, and the loop comes back to it
            for eighth in range(8):
                if rng.random() < 0.55:
                    n = chord[rng.randrange(3)][:-1] + "5" if rng.random() < 0.4 else rng.choice(scale)
                    mix_into(out, tone(note(n), beat * 0.8, attack=0.01, decay=4.0, shape="soft-square",
                                       vibrato=0.003), start + eighth * beat / 2, 0.12, True)
    return normalise(out, 0.6)


EFFECTS = {
    "Click": click,
    "Bing": bing,
    "BoostUpgrade": boost_upgrade,
    "Button": lambda: crossing(note("A5")),
    "Button - High": lambda: crossing(note("D6")),
    "Button - Low": lambda: crossing(note("E5")),
    "Foo": foo,
    "Merge": merge,
    "LevelUpPopupEffect": level_up,
    "OpenMenu": open_menu,
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, make in EFFECTS.items():
        write_wav(os.path.join(OUT, name + ".wav"), make())
        print("wrote", name + ".wav")
    with tempfile.TemporaryDirectory() as folder:
        raw = os.path.join(folder, "Music.wav")
        write_wav(raw, music())
        encoded = os.path.join(OUT, "Music.ogg")
        subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-i", raw, "-c:a", "libvorbis", "-q:a", "2",
                        "-map_metadata", "-1", "-fflags", "+bitexact", "-flags:a", "+bitexact", encoded],
                       check=True)
        print("wrote Music.ogg")
    return 0


if __name__ == "__main__":
    sys.exit(main())
