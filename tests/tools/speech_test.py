#!/usr/bin/env python3
"""The content's voice: a marked homograph gets its other reading, an unknown one is refused, and
a clip starts on its first sound and comes out the same every time."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import speech  # noqa: E402


class SpeechTest(unittest.TestCase):
    def test_homographs(self):
        cases = [
            # (text, what festival reads, lexicon entries)
            ("She read2 a book.", "She zbhomographread a book.", {"zbhomographread": "((r eh d) 1)"}),
            # The voice says a plain "read" as "red": the plain word gets its own reading.
            ("I read it.", "I zbplainread it.", {"zbplainread": "((r iy d) 1)"}),
            ("Wind2 the clock, then close2 the door.", "zbhomographwind the clock, then zbhomographclose the door.",
             {"zbhomographwind": "((w ay n d) 1)", "zbhomographclose": "((k l ow z) 1)"}),
            ("Count 3 and 4.", "Count 3 and 4.", {}),
        ]
        for text, said, entries in cases:
            with self.subTest(text=text):
                self.assertEqual(speech.prepare(text), (said, entries))
        with self.assertRaises(speech.SpeechError):
            speech.prepare("A cat2 sat.")

    def test_a_clip_starts_on_its_sound_and_is_the_same_every_time(self):
        with tempfile.TemporaryDirectory() as tmp:
            os.environ["ZB_SPEECH_CACHE"] = os.path.join(tmp, "cache")
            a, b = os.path.join(tmp, "a.wav"), os.path.join(tmp, "b.wav")
            speech.speak("Hello there.", a)
            os.environ["ZB_SPEECH_CACHE"] = os.path.join(tmp, "other-cache")
            speech.speak("Hello there.", b)
            pcm = speech.pcm_of(a)
            self.assertEqual(pcm, speech.pcm_of(b))
            first = [abs(int.from_bytes(pcm[i:i + 2], "little", signed=True)) for i in range(0, 400, 2)]
            # The synthesiser's leading silence is cut: the first milliseconds already sound.
            self.assertGreater(max(first), 50)
            self.assertGreater(len(pcm) // 2 / speech.RATE, 0.3)


if __name__ == "__main__":
    unittest.main()
