#!/usr/bin/env python3
"""A movie source that names a picture, a sound or a symbol that is not there fails its build with
the source file and the missing name, and leaves the movie that was there before as it was, with
no half-written file beside it.

  movie_build_test.py <movie-check>
"""
import json
import os
import subprocess
import sys
import tempfile
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")
MOVIE_CHECK = sys.argv[1]


def movie(symbols, place):
    return {"format": "zmovie", "version": 1, "width": 640, "height": 480, "frameRate": 30, "symbols": symbols,
            "root": {"layers": [{"keyframes": [{"frame": 1, "place": place}]}]}}


PAGE = {"id": "page", "kind": "shape", "figures": [{"type": "rect", "x": 0, "y": 0, "width": 10, "height": 10}]}


class MovieBuildTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name
        os.makedirs(os.path.join(self.dir, "art"))
        os.makedirs(os.path.join(self.dir, "out"))
        self.out = os.path.join(self.dir, "out", "book_v.zmv")

    def tearDown(self):
        self.tmp.cleanup()

    def build(self, source):
        src = os.path.join(self.dir, "book_v.zms")
        with open(src, "w", encoding="utf-8") as f:
            json.dump(source, f)
        r = subprocess.run([sys.executable, os.path.join(TOOLS, "movie_build.py"), src, "-o", self.out, "--check",
                            MOVIE_CHECK], capture_output=True, text=True)
        return r.returncode, r.stderr, src

    def test_a_good_source_builds(self):
        code, err, _ = self.build(movie([PAGE], [{"symbol": "page", "name": "page1"}]))
        self.assertEqual((code, err), (0, ""))
        with open(self.out, encoding="utf-8") as f:
            self.assertEqual(json.load(f)["root"]["layers"][0]["keyframes"][0]["place"][0]["name"], "page1")

    def test_a_missing_picture_sound_or_symbol_fails_naming_the_file_and_the_name(self):
        cases = [
            # (what is missing, the source, the name the message must hold)
            ("picture", movie([PAGE, {"id": "cover_pic", "kind": "bitmap", "png": {"file": "art/cover.png"}}],
                              [{"symbol": "cover_pic"}]), "art/cover.png"),
            ("sound", movie([PAGE, {"id": "hen_snd", "kind": "sound", "mp3": {"file": "art/hen.mp3"}}],
                            [{"symbol": "page"}]), "art/hen.mp3"),
            ("placed symbol", movie([PAGE], [{"symbol": "page"}, {"symbol": "dragon_mc"}]), "dragon_mc"),
            ("timeline sound", dict(movie([PAGE], [{"symbol": "page"}]),
                                    root={"layers": [{"keyframes": [{"frame": 1, "place": [{"symbol": "page"}]}]}],
                                          "sounds": [{"frame": 1, "frames": 1, "sound": "theend_snd"}]}),
             "theend_snd"),
        ]
        for what, source, name in cases:
            with self.subTest(missing=what):
                with open(self.out, "w", encoding="utf-8") as f:
                    f.write("the movie built before")
                code, err, src = self.build(source)
                self.assertEqual(code, 1, err)
                self.assertIn(src, err)
                self.assertIn('"%s"' % name, err)
                with open(self.out, encoding="utf-8") as f:
                    self.assertEqual(f.read(), "the movie built before")
                self.assertEqual(os.listdir(os.path.dirname(self.out)), ["book_v.zmv"])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
