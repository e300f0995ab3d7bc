#!/usr/bin/env python3
"""Makes the demo site's narration and word sounds, and the book text files that go with them.

For every book text file under the source site's xml/ folder, the text engine's own segmenter
(narration-plan) says what each narrated paragraph's highlight segments are. Each segment is
spoken by espeak-ng into its own clip; the clips are joined (with a short pause between them)
into the paragraph's sound, encoded with lame -b 64 at the paragraph's sndFile under ms/, and the
book text file is written to xml/ with sndTime set to the exact start of every segment. Every
word button's sound is made the same way under ms/words/.

  make_narration.py --plan <narration-plan> --src content/site --out <build>/content/site
"""
import argparse
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile
import wave

RATE = 22050
GAP_S = 0.25  # pause between two segments


def safe_join(root, content_path):
    """The file of a content path inside root; refuses any path that could leave it."""
    parts = content_path.split("/")
    if parts[0] != "" or any(p in ("", ".", "..") or "\\" in p or ":" in p for p in parts[1:]):
        raise ValueError("unsafe content path: " + content_path)
    return os.path.join(root, *parts[1:])


def speak(text, wav_path):
    subprocess.run(["espeak-ng", "-v", "en-us", "-s", "150", "-w", wav_path, text], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def frames_of(wav_path):
    with wave.open(wav_path, "rb") as w:
        if w.getframerate() != RATE or w.getnchannels() != 1 or w.getsampwidth() != 2:
            raise RuntimeError("unexpected espeak-ng output format in " + wav_path)
        return w.readframes(w.getnframes())


def encode(wav_path, mp3_path):
    os.makedirs(os.path.dirname(mp3_path), exist_ok=True)
    tmp = mp3_path + ".part"
    subprocess.run(["lame", "--quiet", "-b", "64", wav_path, tmp], check=True)
    os.replace(tmp, mp3_path)  # never a half-written file in place


def write_wav(path, pcm):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm)


def paragraph_sound(segments, trailing, mp3_path, tmpdir):
    """Joins one clip per segment; returns the start of every segment in seconds."""
    pcm = bytearray()
    starts = []
    gap = b"\x00\x00" * int(GAP_S * RATE)
    texts = segments + ([trailing] if trailing else [])
    for i, text in enumerate(texts):
        if i > 0:
            pcm += gap
        if i < len(segments):
            starts.append(len(pcm) // 2 / RATE)
        clip = os.path.join(tmpdir, "seg%d.wav" % i)
        speak(text or "...", clip)
        pcm += frames_of(clip)
    joined = os.path.join(tmpdir, "para.wav")
    write_wav(joined, bytes(pcm))
    encode(joined, mp3_path)
    return starts


def word_sound(text, mp3_path):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "w.wav")
        speak(text, wav)
        encode(wav, mp3_path)


def plan_of(plan_tool, xml_path):
    out = subprocess.run([plan_tool, xml_path], check=True, capture_output=True, text=True).stdout
    paragraphs, words = [], []
    for line in out.splitlines():
        kind, rest = line[:1], line[2:]
        if kind == "P":
            index, snd, *segs = rest.split(" ", 2)
            paragraphs.append({"index": int(index), "snd": snd, "segments": (segs[0].split("\t") if segs else []),
                               "trailing": ""})
        elif kind == "T":
            paragraphs[-1]["trailing"] = rest
        elif kind == "W":
            path, text = rest.split("\t", 1)
            words.append((path, text))
    return paragraphs, words


def cue_text(starts):
    return ",".join(("%.3f" % s).rstrip("0").rstrip(".") for s in starts)


def rewrite_cues(xml, cues):
    """Sets sndTime of the n-th paragraph element for every n in cues."""
    count = [-1]

    def fix(m):
        count[0] += 1
        tag = m.group(0)
        if count[0] not in cues:
            return tag
        value = 'sndTime="%s"' % cues[count[0]]
        if "sndTime=" in tag:
            return re.sub(r'sndTime="[^"]*"', value, tag)
        return tag.replace("<paragraph", "<paragraph " + value, 1)

    return re.sub(r"<paragraph\b[^>]*>", fix, xml)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--plan", required=True)
    ap.add_argument("--src", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--stamp")
    args = ap.parse_args()

    books = []
    for root, _, files in os.walk(os.path.join(args.src, "xml")):
        # xml/content/ holds the activities' content lists, which are not books.
        if os.path.relpath(root, os.path.join(args.src, "xml")).split(os.sep)[0] == "content":
            continue
        books += [os.path.join(root, f) for f in sorted(files) if f.endswith(".xml")]
    all_words = {}
    jobs = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        for xml_path in sorted(books):
            paragraphs, words = plan_of(args.plan, xml_path)
            for path, text in words:
                all_words.setdefault(path, text)

            def narrate(p):
                with tempfile.TemporaryDirectory() as tmp:
                    return p["index"], cue_text(paragraph_sound(p["segments"], p["trailing"],
                                                                safe_join(args.out, p["snd"]), tmp))

            cues = dict(pool.map(narrate, paragraphs))
            with open(xml_path, encoding="utf-8") as f:
                xml = f.read()
            rel = os.path.relpath(xml_path, args.src)
            dest = os.path.join(args.out, rel)
            os.makedirs(os.path.dirname(dest), exist_ok=True)
            with open(dest + ".part", "w", encoding="utf-8") as f:
                f.write(rewrite_cues(xml, cues))
            os.replace(dest + ".part", dest)
            print("narration: %s: %d paragraphs" % (rel, len(paragraphs)))
        for path, text in sorted(all_words.items()):
            jobs.append(pool.submit(word_sound, text, safe_join(args.out, path)))
        for j in jobs:
            j.result()
    print("narration: %d word sounds" % len(all_words))
    if args.stamp:
        with open(args.stamp, "w") as f:
            f.write("ok\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
