#!/usr/bin/env python3
"""Kills the program at random moments while it writes its stores and its file cache, then
checks what it left: every store still parses, every cached file equals its source on the
site, and the next start is clean (exit 0, no leftovers of cut-short writes, nothing set
aside as corrupt).

    tools/crash_test.py PROGRAM [--runs N] [--seconds S] [--seed K]

The runs share one data folder and one cache folder, as a device's would. The whole test is
bounded by --seconds (about a minute by default)."""
import argparse
import json
import os
import random
import signal
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
# Workloads that open books and sections (cache writes) and flip settings (store writes).
WORKLOADS = [ROOT / "tests/e2e/screens.script", ROOT / "tests/e2e/library.script", ROOT / "tests/e2e/book.script"]
CLEAN_START = "wait 3000\nexpect-not corrupt\n"
# Names the program gives a write under way.
LEFTOVER_MARK = ".tmp-"


def run(program, script, work, timeout, kill_after=None):
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="offscreen")
    # A killed run's own sanitizer report on the way down is not what is tested here.
    env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
    cmd = [str(program), "--headless", "--script", str(script), "--cache", str(work / "cache"),
           "--data", str(work / "data")]
    with open(work / "out.txt", "w") as out:
        p = subprocess.Popen(cmd, cwd=work / "cwd", stdout=out, stderr=subprocess.STDOUT, env=env)
        try:
            if kill_after is not None:
                try:
                    return p.wait(timeout=kill_after)
                except subprocess.TimeoutExpired:
                    p.send_signal(signal.SIGKILL)
                    p.wait()
                    return None
            return p.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()
            raise


def site_root(program):
    return Path(program).resolve().parent / "content" / "site"


def same_content(source, cached):
    a, b = source.read_bytes(), cached.read_bytes()
    if a == b:
        return True
    if source.suffix != ".xml":
        return False
    # The cache keeps a text file as parsed and written back: the same document, but the
    # white space between the declaration, comments and root may differ.
    try:
        return ET.canonicalize(a.decode("utf-8")) == ET.canonicalize(b.decode("utf-8"))
    except (ET.ParseError, UnicodeDecodeError):
        return False


def check(work, site):
    problems = []
    data = work / "data"
    for f in sorted(data.rglob("*")) if data.exists() else []:
        if not f.is_file():
            continue
        if LEFTOVER_MARK in f.name or f.suffix == ".corrupt":
            continue  # reported after the clean start, which must remove or keep them aside
        if f.suffix == ".json":
            try:
                json.loads(f.read_bytes().decode("utf-8"))
            except (ValueError, UnicodeDecodeError) as e:
                problems.append(f"store does not parse: {f.relative_to(work)}: {e}")
    cache = work / "cache"
    for f in sorted(cache.rglob("*")) if cache.exists() else []:
        if not f.is_file() or LEFTOVER_MARK in f.name:
            continue
        key = f.relative_to(cache).parts[1:]  # below the cache's own folder
        source = site.joinpath(*key)
        if source.is_file() and not same_content(source, f):
            problems.append(f"cached file differs from its source: {f.relative_to(work)}")
    return problems


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("program")
    ap.add_argument("--runs", type=int, default=8)
    ap.add_argument("--seconds", type=float, default=60)
    ap.add_argument("--seed", type=int, default=None)
    a = ap.parse_args()
    a.program = str(Path(a.program).resolve())
    seed = a.seed if a.seed is not None else random.randrange(1 << 30)
    rng = random.Random(seed)
    deadline = time.monotonic() + a.seconds
    site = site_root(a.program)
    with tempfile.TemporaryDirectory(prefix="zabrel-crash-") as tmp:
        work = Path(tmp)
        (work / "cwd").mkdir()
        kills = 0
        problems = []
        for i in range(a.runs):
            left = deadline - time.monotonic()
            if left < 15:
                break  # leave time for the clean start
            workload = WORKLOADS[i % len(WORKLOADS)]
            kill_after = rng.uniform(0.5, min(6.0, left - 12))
            if run(a.program, workload, work, timeout=left, kill_after=kill_after) is None:
                kills += 1
            found = check(work, site)
            problems += [f"after kill {i + 1} ({workload.name}, {kill_after:.2f} s): {p}" for p in found]
        script = work / "clean.script"
        script.write_text(CLEAN_START)
        rc = run(a.program, script, work, timeout=max(30, deadline - time.monotonic() + 30))
        out = (work / "out.txt").read_text(errors="replace")
        if rc != 0:
            problems.append(f"the next start exited {rc}:\n{out[-3000:]}")
        leftovers = [str(f.relative_to(work)) for f in (work / "data").rglob("*") if LEFTOVER_MARK in f.name]
        if leftovers:
            problems.append(f"leftovers of cut-short writes after the next start: {leftovers}")
        corrupt = [str(f.relative_to(work)) for f in (work / "data").rglob("*.corrupt")]
        if corrupt:
            problems.append(f"stores set aside as corrupt: {corrupt}")
        problems += check(work, site)
        stores = len(list((work / "data").rglob("*.json")))
        cached = len([f for f in (work / "cache").rglob("*") if f.is_file()])
        if stores == 0:
            problems.append("no store was written: the test checked nothing")
        print(f"crash test: seed {seed}, {kills} kills, {stores} stores and {cached} cached files at the end, "
              f"{len(problems)} problems")
        for p in problems:
            print("  " + p)
        return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
