#!/usr/bin/env python3
"""The one voice of the demo content: every spoken sound the content build makes comes from here.

The voice is festival with the HTS voice cmu_us_slt_arctic_hts (Debian: festival,
festvox-us-slt-hts). Each text becomes one clip: 22050 Hz mono 16-bit, with the silence the
synthesiser leaves before and after the words cut off, so that a clip starts on its first sound
and a cue time placed at a clip's start is the moment the word is heard.

Homographs: a word written with a digit after it ("read2") is the word's other reading, as a book
text file marks it; the digit never reaches the synthesiser. Where the voice would say the plain
spelling as the other reading ("read" as "red"), the plain word gets its own reading too.

Clips are kept in a cache folder keyed by this file and the text ($ZB_SPEECH_CACHE, else
~/.cache/zabrel/speech): the voice gives the same sound for the same text every time, so a
rebuild speaks only what is new.

  speech.py "Some words" out.mp3      speak one text into an MP3 (for CMake rules)
"""
import concurrent.futures
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import wave

RATE = 22050
# The other reading of each homograph the books may mark with a digit, in festival's phones.
HOMOGRAPHS = {
    "read": "((r eh d) 1)",
    "lead": "((l eh d) 1)",
    "live": "((l ih v) 1)",
    "wind": "((w ay n d) 1)",
    "tear": "((t eh r) 1)",
    "close": "((k l ow z) 1)",
    "bow": "((b ow) 1)",
    "wound": "((w uw n d) 1)",
    "dove": "((d ow v) 1)",
}
_HOMOGRAPH = re.compile(r"\b([A-Za-z]+)\d\b")
# The plain reading of a homograph whose plain spelling the voice would say as the other one:
# festival reads "read" as the past tense, which is what "read2" stands for.
PLAIN_READINGS = {
    "read": "((r iy d) 1)",
}
_PLAIN = re.compile(r"\b(%s)\b(?!\d)" % "|".join(PLAIN_READINGS), re.IGNORECASE)


class SpeechError(Exception):
    pass


def _homograph_key(word):
    # Letters only: festival would read a digit in the token as a number.
    return "zbhomograph" + word.lower()


def _plain_key(word):
    return "zbplain" + word.lower()


def prepare(text):
    """The text as festival is to read it, and the lexicon entries it needs; raises SpeechError
    for a marked homograph whose other reading is not known."""
    entries = {}

    def swap(m):
        word = m.group(1).lower()
        if word not in HOMOGRAPHS:
            raise SpeechError("no second reading for the homograph \"%s\"" % m.group(0))
        key = _homograph_key(word)
        entries[key] = HOMOGRAPHS[word]
        return key

    def plain(m):
        word = m.group(1).lower()
        entries[_plain_key(word)] = PLAIN_READINGS[word]
        return _plain_key(word)

    said = _PLAIN.sub(plain, _HOMOGRAPH.sub(swap, text))
    return said, entries


def _scheme_string(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def _cache_dir():
    d = os.environ.get("ZB_SPEECH_CACHE") or os.path.join(os.path.expanduser("~"), ".cache", "zabrel", "speech")
    try:
        os.makedirs(d, exist_ok=True)
    except OSError:
        return None
    return d


def _voice_id():
    # This file itself is part of the key: a change to the voice, the trimming or the table of
    # readings never reuses a clip made before it.
    with open(os.path.abspath(__file__), "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


_VOICE_ID = _voice_id()


def _key(text):
    return hashlib.sha256((_VOICE_ID + "\n" + text).encode("utf-8")).hexdigest()


def _synthesise(batch, tmp):
    """One festival run for a batch of (text, raw wav path)."""
    lines = ["(voice_cmu_us_slt_arctic_hts)"]
    for text, raw in batch:
        said, entries = prepare(text)
        for key, phones in sorted(entries.items()):
            lines.append("(lex.add.entry '(%s nil (%s)))" % (_scheme_string(key), phones))
        lines.append("(utt.save.wave (utt.synth (Utterance Text %s)) %s 'riff)" % (_scheme_string(said), _scheme_string(raw)))
    script = os.path.join(tmp, "speak.scm")
    with open(script, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    try:
        r = subprocess.run(["festival", "-b", script], capture_output=True, text=True)
    except OSError as e:
        raise SpeechError("festival cannot run: %s (scripts/setup.sh installs it)" % e)
    missing = [raw for _, raw in batch if not os.path.isfile(raw)]
    if r.returncode != 0 or missing:
        raise SpeechError("festival failed: %s" % (r.stderr.strip() or "no sound written"))


def _finish(raw, out):
    """Resamples to the content's format and trims the silence at both ends."""
    trim = ["silence", "1", "0.005", "0.3%", "reverse", "silence", "1", "0.005", "0.3%", "reverse"]
    try:
        subprocess.run(["sox", "-D", raw, "-r", str(RATE), "-c", "1", "-b", "16", out] + trim,
                       check=True, capture_output=True)
    except (OSError, subprocess.CalledProcessError) as e:
        raise SpeechError("sox failed on %s: %s" % (raw, e))


def speak_many(items, jobs=None):
    """Writes one clip per (text, wav path); texts already in the cache are copied from it."""
    cache = _cache_dir()
    todo = []
    for text, wav_path in items:
        if not isinstance(text, str) or not text.strip():
            raise SpeechError("nothing to say for " + wav_path)
        prepare(text)  # fail early on an unknown homograph
        hit = cache and os.path.join(cache, _key(text) + ".wav")
        if hit and os.path.isfile(hit):
            shutil.copyfile(hit, wav_path)
        else:
            todo.append((text, wav_path))
    if not todo:
        return
    jobs = jobs or os.cpu_count() or 4
    size = max(1, -(-len(todo) // jobs))
    batches = [todo[i:i + size] for i in range(0, len(todo), size)]

    def run(batch):
        with tempfile.TemporaryDirectory() as tmp:
            raws = [(text, os.path.join(tmp, "r%d.wav" % i)) for i, (text, _) in enumerate(batch)]
            _synthesise(raws, tmp)
            for (text, raw), (_, wav_path) in zip(raws, batch):
                _finish(raw, wav_path)
                if cache:
                    part = os.path.join(cache, "%s.%d.part" % (_key(text), os.getpid()))
                    shutil.copyfile(wav_path, part)
                    os.replace(part, os.path.join(cache, _key(text) + ".wav"))

    with concurrent.futures.ThreadPoolExecutor(max_workers=len(batches)) as pool:
        for f in [pool.submit(run, b) for b in batches]:
            f.result()


def speak(text, wav_path):
    speak_many([(text, wav_path)])


def pcm_of(wav_path):
    """The samples of a clip made here."""
    with wave.open(wav_path, "rb") as w:
        if w.getframerate() != RATE or w.getnchannels() != 1 or w.getsampwidth() != 2:
            raise SpeechError("unexpected clip format in " + wav_path)
        return w.readframes(w.getnframes())


def write_wav(path, pcm):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm)


def encode(wav_path, mp3_path):
    """MP3 at 64 kbit/s, moved into place only when whole."""
    os.makedirs(os.path.dirname(os.path.abspath(mp3_path)), exist_ok=True)
    tmp = mp3_path + ".part"
    try:
        subprocess.run(["lame", "--quiet", "-b", "64", wav_path, tmp], check=True, capture_output=True)
    except (OSError, subprocess.CalledProcessError) as e:
        raise SpeechError("lame failed on %s: %s" % (wav_path, e))
    os.replace(tmp, mp3_path)


def speak_mp3s(items):
    """Writes one MP3 per (text, mp3 path)."""
    with tempfile.TemporaryDirectory() as tmp:
        wavs = [(text, os.path.join(tmp, "c%d.wav" % i)) for i, (text, _) in enumerate(items)]
        speak_many(wavs)
        for (_, wav), (_, mp3) in zip(wavs, items):
            encode(wav, mp3)


def mp3_bytes(text):
    """One text as MP3 data (sounds embedded in movies)."""
    with tempfile.TemporaryDirectory() as tmp:
        mp3 = os.path.join(tmp, "s.mp3")
        speak_mp3s([(text, mp3)])
        with open(mp3, "rb") as f:
            return f.read()


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    try:
        speak_mp3s([(sys.argv[1], sys.argv[2])])
    except SpeechError as e:
        sys.exit("speech: %s" % e)


if __name__ == "__main__":
    main()
