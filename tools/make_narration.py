#!/usr/bin/env python3
"""Makes the demo site's narration and word sounds, and the book text files that go with them.

For every book text file under the source site's xml/ folder, the text engine's own segmenter
(narration-plan) says what each narrated paragraph's highlight segments are. Each segment is
spoken into its own clip by the content's one voice (tools/speech.py); the clips are joined (with
a short pause between them) into the paragraph's sound, encoded as MP3 at the paragraph's sndFile
under ms/, and the book text file is written to xml/ with sndTime set to the exact start of every segment. Every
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

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from speech import RATE, SpeechError, encode, pcm_of, speak_many, write_wav  # noqa: E402

GAP_S = 0.25  # pause between two segments


def safe_join(root, content_path):
    """The file of a content path inside root; refuses any path that could leave it."""
    parts = content_path.split("/")
    if parts[0] != "" or any(p in ("", ".", "..") or "\\" in p or ":" in p for p in parts[1:]):
        raise ValueError("unsafe content path: " + content_path)
    return os.path.join(root, *parts[1:])


def paragraph_sound(clips, segment_count, mp3_path, tmpdir):
    """Joins the clips of one paragraph (its segments, then any trailing words) with a short
    pause between them; returns the start of every segment in seconds."""
    pcm = bytearray()
    starts = []
    gap = b"\x00\x00" * int(GAP_S * RATE)
    for i, clip in enumerate(clips):
        if i > 0:
            pcm += gap
        if i < segment_count:
            starts.append(len(pcm) // 2 / RATE)
        pcm += pcm_of(clip)
    fd, joined = tempfile.mkstemp(suffix=".wav", dir=tmpdir)
    os.close(fd)
    write_wav(joined, bytes(pcm))
    encode(joined, mp3_path)
    return starts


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
    plans = []
    for xml_path in sorted(books):
        paragraphs, words = plan_of(args.plan, xml_path)
        for path, text in words:
            all_words.setdefault(path, text)
        plans.append((xml_path, paragraphs))

    with tempfile.TemporaryDirectory() as tmp:
        # Every clip of every book in one go, so the voice runs in a few large batches.
        clips = []

        def clip_of(text):
            clips.append((text or "...", os.path.join(tmp, "c%d.wav" % len(clips))))
            return clips[-1][1]

        jobs = []
        for xml_path, paragraphs in plans:
            for p in paragraphs:
                texts = p["segments"] + ([p["trailing"]] if p["trailing"] else [])
                jobs.append((xml_path, p, [clip_of(t) for t in texts]))
        word_clips = [(safe_join(args.out, path), clip_of(text)) for path, text in sorted(all_words.items())]
        try:
            speak_many(clips)
        except SpeechError as e:
            sys.exit("make_narration: %s" % e)

        cues = {}
        with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
            joined = [(xml_path, p, pool.submit(paragraph_sound, paths, len(p["segments"]),
                                                safe_join(args.out, p["snd"]), tmp))
                      for xml_path, p, paths in jobs]
            encoded = [pool.submit(encode, clip, mp3) for mp3, clip in word_clips]
            for xml_path, p, f in joined:
                cues.setdefault(xml_path, {})[p["index"]] = cue_text(f.result())
            for f in encoded:
                f.result()

    for xml_path, paragraphs in plans:
        with open(xml_path, encoding="utf-8") as f:
            xml = f.read()
        rel = os.path.relpath(xml_path, args.src)
        dest = os.path.join(args.out, rel)
        os.makedirs(os.path.dirname(dest), exist_ok=True)
        with open(dest + ".part", "w", encoding="utf-8") as f:
            f.write(rewrite_cues(xml, cues.get(xml_path, {})))
        os.replace(dest + ".part", dest)
        print("narration: %s: %d paragraphs" % (rel, len(paragraphs)))
    print("narration: %d word sounds" % len(all_words))
    if args.stamp:
        with open(args.stamp, "w") as f:
            f.write("ok\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
