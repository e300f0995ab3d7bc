"""A short tune made from notes, for content music: plucked notes over a soft bass, synthesised
here (22050 Hz mono) and encoded by lame. The same notes give the same file."""
import math
import os
import struct
import subprocess
import tempfile
import wave

RATE = 22050
NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def frequency(note):
    """"A4" is 440 Hz; a name, an optional "#", an octave."""
    semis = NAMES[note[0]] + (1 if note[1] == "#" else 0)
    octave = int(note[-1])
    return 440.0 * 2 ** ((semis + 12 * (octave + 1) - 69) / 12)


def render(voices, unit, total):
    """Mixes voices, each (notes, loudness, harmonics, decay): notes are (name or None for a rest,
    length in units of `unit` seconds); a note sounds at its pitch with the given odd harmonics and
    fades by `decay` per second. Returns `total` seconds of samples in -1..1."""
    out = [0.0] * int(total * RATE)
    for notes, loud, harmonics, decay in voices:
        at = 0.0
        for note, length in notes:
            secs = length * unit
            if note:
                f, start, n = frequency(note), int(at * RATE), int(secs * RATE)
                for i in range(min(n, len(out) - start)):
                    t = i / RATE
                    # A quick rise, then the pluck's fade; the note ends softly before the next.
                    env = min(1.0, t / 0.01) * math.exp(-decay * t) * min(1.0, (n - i) / (0.02 * RATE))
                    v = sum(math.sin(2 * math.pi * f * h * t) / (h * h) for h in harmonics)
                    out[start + i] += loud * env * v
            at += secs
    return out


def write_mp3(voices, unit, total, path):
    samples = render(voices, unit, total)
    peak = max(1.0, max(abs(s) for s in samples))
    with tempfile.TemporaryDirectory() as tmp:
        wav_path = os.path.join(tmp, "tune.wav")
        with wave.open(wav_path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(b"".join(struct.pack("<h", int(32000 * s / peak)) for s in samples))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        subprocess.run(["lame", "--quiet", "-m", "m", "-b", "48", wav_path, path], check=True, capture_output=True)
