#!/usr/bin/env python3
"""Builds a movie file from a readable movie source and checks it with movie-check.

A source is a movie in the JSON movie format (docs/movie-format.md) with three conveniences:
  * whole lines starting with // are comments;
  * a bitmap's "png" may be {"file": "art/pic.png"} and a sound's "mp3" may be
    {"file": "snd/beep.mp3"}: the file is read and embedded;
  * a sound's "mp3" may be {"speak": "Hello!"}: the text is spoken at build time by the
    content's one voice (tools/speech.py); an old "voice" field is accepted and has no effect.
Files are named relative to the source's folder and must stay inside it.

The movie is written next to its final name, checked, and only then moved into place, so a
failed build never leaves a half-written or unchecked movie behind.
"""
import argparse
import base64
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import speech  # noqa: E402


class SourceError(Exception):
    pass


def read_source(path):
    with open(path, encoding="utf-8") as f:
        lines = [("" if line.lstrip().startswith("//") else line) for line in f]
    try:
        return json.loads("".join(lines))
    except json.JSONDecodeError as e:
        raise SourceError(f"{path}:{e.lineno}:{e.colno}: {e.msg}")


def inside(folder, name, where):
    if not isinstance(name, str) or not name or os.path.isabs(name):
        raise SourceError(f"{where}: a file must be named relative to the source folder")
    full = os.path.realpath(os.path.join(folder, name))
    root = os.path.realpath(folder)
    if os.path.commonpath([full, root]) != root:
        raise SourceError(f"{where}: \"{name}\" lies outside the source folder")
    if not os.path.isfile(full):
        raise SourceError(f"{where}: file \"{name}\" not found")
    return full


def speak(text, voice, where):
    """MP3 data of one text in the content's voice; `voice` is kept for old callers only."""
    return speak_all([(text, where)])[0]


def speak_all(items):
    """MP3 data of every (text, where), spoken in one batch."""
    for text, where in items:
        if not isinstance(text, str) or not text.strip():
            raise SourceError(f"{where}: \"speak\" needs some text")
    if not items:
        return []
    with tempfile.TemporaryDirectory() as tmp:
        mp3s = [(text, os.path.join(tmp, "s%d.mp3" % i)) for i, (text, _) in enumerate(items)]
        try:
            speech.speak_mp3s(mp3s)
        except speech.SpeechError as e:
            raise SourceError(f"{items[0][1]}: speaking failed: {e}")
        out = []
        for _, mp3 in mp3s:
            with open(mp3, "rb") as f:
                out.append(f.read())
        return out


def embed(movie, source, deps):
    folder = os.path.dirname(os.path.abspath(source))
    spoken = []
    for i, sym in enumerate(movie.get("symbols", [])):
        if not isinstance(sym, dict):
            continue
        for key in ("png", "mp3"):
            ref = sym.get(key)
            if not isinstance(ref, dict):
                continue
            where = f"{source}: symbols[{i}].{key} (symbol \"{sym.get('id', '')}\")"
            extra = set(ref) - {"file", "speak", "voice"}
            if extra:
                raise SourceError(f"{where}: unknown field \"{sorted(extra)[0]}\"")
            if "file" in ref:
                full = inside(folder, ref["file"], where)
                deps.append(full)
                with open(full, "rb") as f:
                    sym[key] = base64.b64encode(f.read()).decode("ascii")
            elif "speak" in ref and key == "mp3":
                spoken.append((sym, ref["speak"], where))
            else:
                raise SourceError(f"{where}: expected {{\"file\": ...}}" + (" or {\"speak\": ...}" if key == "mp3" else ""))
    for (sym, _, _), data in zip(spoken, speak_all([(text, where) for _, text, where in spoken])):
        sym["mp3"] = base64.b64encode(data).decode("ascii")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("source")
    ap.add_argument("-o", "--output", required=True)
    ap.add_argument("--check", help="the movie-check program; the movie is kept only if it passes")
    ap.add_argument("--depfile", help="write the files the movie embeds, for the build system")
    args = ap.parse_args()

    try:
        movie = read_source(args.source)
        if not isinstance(movie, dict):
            raise SourceError(f"{args.source}: a movie source is a JSON object")
        deps = []
        embed(movie, args.source, deps)
    except (SourceError, OSError) as e:
        print(f"movie_build: {e}", file=sys.stderr)
        return 1

    out_dir = os.path.dirname(os.path.abspath(args.output))
    os.makedirs(out_dir, exist_ok=True)
    fd, tmp = tempfile.mkstemp(prefix=".movie-", dir=out_dir)
    try:
        with os.fdopen(fd, "w", encoding="utf-8") as f:
            json.dump(movie, f, ensure_ascii=False, separators=(",", ":"))
        if args.check:
            r = subprocess.run([args.check, tmp], capture_output=True, text=True)
            if r.returncode != 0:
                msg = r.stderr.strip().replace(tmp, args.output)
                print(f"movie_build: {args.source}: {msg}", file=sys.stderr)
                return 1
        os.chmod(tmp, 0o644)
        os.replace(tmp, args.output)
        tmp = None
    finally:
        if tmp and os.path.exists(tmp):
            os.unlink(tmp)
    if args.depfile:
        with open(args.depfile, "w", encoding="utf-8") as f:
            f.write(args.output.replace(" ", "\\ ") + ": " + " ".join(d.replace(" ", "\\ ") for d in deps) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
