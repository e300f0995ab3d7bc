#!/usr/bin/env python3
"""The content check on a damaged copy of the built demo content: each miss fails the check and
is named with its file; the undamaged copy passes.

  content_check_test.py <build>/content <sound-check>
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")
BUILT, SOUND_CHECK = sys.argv[1], sys.argv[2]


class ContentCheckTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        for part in ("package", "site"):
            shutil.copytree(os.path.join(BUILT, part), os.path.join(self.tmp, part))

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def restore(self, rel):
        """Puts one file of the copy back as it was built."""
        src, dest = os.path.join(BUILT, *rel.split("/")), self.path(*rel.split("/"))
        shutil.copyfile(src, dest)

    def check(self, decode=True):
        # Decoding every sound is the slow part: the cases that damage no sound skip it.
        r = subprocess.run([sys.executable, os.path.join(TOOLS, "content_check.py"), "--site",
                            os.path.join(self.tmp, "site"), "--package", os.path.join(self.tmp, "package"),
                            "--sound-check", SOUND_CHECK if decode else "true"], capture_output=True, text=True)
        return r.returncode, r.stderr

    def path(self, *parts):
        return os.path.join(self.tmp, *parts)

    def test_the_built_content_passes(self):
        self.assertEqual(self.check(), (0, ""))

    def test_each_miss_fails_with_its_file_and_name(self):
        cases = [
            # (the file damaged, the damage, the words the report must hold)
            ("package/ms/pfn/big-pig-rd3.mp3", os.remove, ["package/xml/pfn/big-pig_v.xml", "/ms/pfn/big-pig-rd3.mp3",
                                                           "missing"]),
            ("package/ms/folk-tales/folk-tales.mp3", os.remove,
             ["little-red-hen_2.1.82.zmv", "BTNfolk_tales", "/ms/folk-tales/folk-tales.mp3"]),
            ("package/mi/tovel/greek-myths/pandora-jar_v.zmv", os.remove,
             ["greek-myths-index_v.zmv", "bk1_btn_greek_myths_pandora_jar", "pandora-jar_v.zmv"]),
            ("package/xml/word-shapes/big-pig_v.xml", os.remove,
             ["word-shapes-index_v.zmv", "ws1_btn_word_shapes_big_pig", "xml/word-shapes/big-pig_v.xml"]),
            ("package/mi/tovel/chinese-fables/monkeys-and-moon_v.zmv", lambda p: self.rename_instance(p, "ck2", "ck9"),
             ["monkeys-and-moon_v.zmv", "minigame_ZBMorning", "\"ck2\""]),
            # The race is in one book only: without it no book holds that mini-game.
            ("package/mi/tovel/fiction-nonfiction/game-day_v.zmv",
             lambda p: self.rename_instance(p, "minigame_ZBRace", "race_mc"),
             ["mi/tovel/index", "no book", "\"minigame_ZBRace\""]),
            ("package/mi/tovel/puzzle-shapes/lion-and-mouse_v.zmv", lambda p: self.rename_instance(p, "curtains", "x"),
             ["lion-and-mouse_v.zmv", "\"curtains\""]),
            ("site/mi/math2/selected-2nd/monkey-mash-main_v.zmv", lambda p: self.rename_instance(p, "jump21", "x"),
             ["monkey-mash-main_v.zmv", "\"jump21\""]),
            ("site/mi/math2/selected-2nd/robot-place-value-main2_v.zmv",
             lambda p: self.rename_instance(p, "key7_mc", "x"), ["robot-place-value-main2_v.zmv", "\"key7_mc\""]),
            ("site/mi/math2/selected-2nd/robot-place-value-reward-purple_v.zmv",
             lambda p: self.rename_instance(p, "upArrowHolder", "x"),
             ["robot-place-value-reward-purple_v.zmv", "\"upArrowHolder\""]),
            ("site/mi/math/money/coin-monkey_v.zmv", lambda p: self.rename_instance(p, "deposit", "x"),
             ["coin-monkey_v.zmv", "\"monkey\"", "\"deposit\""]),
            ("site/mi/math/money/coin-monkey_v.zmv", lambda p: self.rename_instance(p, "HappyValentinesDay", "x"),
             ["coin-monkey_v.zmv", "\"reward_mc\"", "\"HappyValentinesDay\""]),
            ("site/mi/math/money/coin-monkey_v.zmv", lambda p: self.drop_sounds(p, "music_clip"),
             ["coin-monkey_v.zmv", "\"snd_music\"", "carries no sound"]),
            ("package/mi/common/app-common.zmv", lambda p: self.rename_class(p, "please25", "x"),
             ["common library", "\"please25\""]),
            ("site/ms/words/c/cat.mp3", lambda p: self.write(p, b"not a sound at all"), ["site/ms/words/c/cat.mp3"]),
        ]
        for rel, damage, words in cases:
            with self.subTest(file=rel):
                damage(self.path(*rel.split("/")))
                code, report = self.check(decode=rel.endswith(".mp3") and os.path.exists(self.path(*rel.split("/"))))
                self.restore(rel)
                self.assertEqual(code, 1, report)
                line = next((l for l in report.splitlines() if all(w in l for w in words)), None)
                self.assertIsNotNone(line, report)

    def rename_instance(self, p, old, new):
        with open(p, encoding="utf-8") as f:
            text = f.read()
        self.assertIn('"name":"%s"' % old, text)
        self.write(p, text.replace('"name":"%s"' % old, '"name":"%s"' % new).encode("utf-8"))

    def drop_sounds(self, p, symbol):
        """Takes the timeline sounds off one clip symbol: the clip stays, silent."""
        with open(p, encoding="utf-8") as f:
            m = json.load(f)
        sym = next(s for s in m["symbols"] if s.get("id") == symbol)
        self.assertIn("sounds", sym)
        del sym["sounds"]
        self.write(p, json.dumps(m).encode("utf-8"))

    def rename_class(self, p, old, new):
        with open(p, encoding="utf-8") as f:
            text = f.read()
        self.assertIn('"class":"%s"' % old, text)
        self.write(p, text.replace('"class":"%s"' % old, '"class":"%s"' % new).encode("utf-8"))

    @staticmethod
    def write(p, data):
        with open(p, "wb") as f:
            f.write(data)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
