#!/usr/bin/env python3
"""Writes the movie sources and text files of the demo reading activities, and speaks their
prompts.

    python3 content/tools/activity_movies.py content          # sources and text files (kept in the tree)
    python3 content/tools/activity_movies.py sounds SITE_OUT   # the prompt sounds, at build time

- the sentence puzzles (/mi/tovel/puzzle-shapes/<name>_v, little-red-hen and lion-and-mouse): three root frames,
  one sentence of four words each; `pieces` (piece1..4 with pSet, pp, img and the word field txt),
  `puzzlebar` (pBar1..4), `puzzleBarAlpha`, `sentence` (word1..4), `curtains` (closed at frame 15),
  `stars` (star1..3), `animation` and the colour clip `pieceColor` (frame labels are the colours);
- the word shapes (/mi/tovel/word-shapes/<name>_v, little-red-hen and big-pig): two sentences; `mcSents`
  (boxes "w_" + word with the number field txt), `sents` (`sent`: frame 1 nothing, k + 1 word k,
  the last the whole sentence), `boxUp`, `boxDown`, `btnSent`, `stars` and the tiles w1..w4;
- the folk-tales intro (/mi/tovel/folk-tales/intro_v): `title` on root frame 1, `mc` and the replay
  button `btn` on root frame 2.
Every root has a full-size ground, so a release anywhere over the movie reaches the movie.
"""
import os
import sys

from zms import EDGE, circle, clip, layer, movie, pl, rect, rrect, shape, speak_mp3s, stop_at, text, track, write

# Each activity: its name and its sentences (a puzzle's of four words each).
PUZZLES = {"little-red-hen": ["The hen found wheat.", "Who will help me?", "I will do it."],
           "lion-and-mouse": ["The lion was asleep.", "A mouse ran by.", "Friends help each other."]}
SHAPES = {"little-red-hen": ["The hen found some wheat.", "Who will help plant it?"],
          "big-pig": ["The big pig can dig.", "Pig has a pink wig."]}
PIECE_COLOURS = ["#E91E63", "#3F51B5", "#009688", "#FF9800"]
PROMPTS = {"puzzles/make_sentence": "Drag the words to make a sentence.",
           "word-shapes/words_begin": "Drag each word to the box with its shape.",
           "word-shapes/words_oops": "Oops! Try another box."}


def words_of(sentence):
    return sentence.rstrip(".!?").split()


def ground(S, colour):
    S.append(shape("ground", [rect(0, 0, 1280, 800, colour)]))
    return pl("ground", "ground_mc")


# ---- the sentence puzzle ----------------------------------------------------------------------

def puzzle_movie(sentences):
    S = []
    places = [ground(S, "#F3D9B1")]
    # Pieces: a coloured plate (img, tinted by the code), four cut shapes (pSet), four state looks (pp).
    S.append(shape("piece_plate", [rrect(-80, -35, 160, 70, "#FFFFFF", e=18)]))
    S.append(clip("piece_img", [layer("plate", [pl("piece_plate")])]))
    S.append(clip("piece_set", [track("cut", [{"frame": f, "place": [pl("cut_%d" % f)]} for f in range(1, 5)])],
                  frames=4))
    for f in range(1, 5):
        S.append(shape("cut_%d" % f, [circle(-80 if f % 2 else 80, 0, 12, "#FFFFFF", 0.8)]))
    looks = ["#9E9E9E", "#FFFFFF", "#FFEB3B", "#4CAF50"]
    for i, c in enumerate(looks, 1):
        S.append(shape("pp_%d" % i, [rrect(-84, -39, 168, 78, c, 0.5, e=20)]))
    S.append(clip("piece_pp", [track("look", [{"frame": f, "place": [pl("pp_%d" % f)]} for f in range(1, 5)])],
                  frames=4))
    S.append(text("piece_txt", "", 150, 40, 28, "#203040", centred=True))
    S.append(clip("piece", [layer("parts", [pl("piece_pp", "pp"), pl("piece_img", "img"), pl("piece_set", "pSet"),
                                            pl("piece_txt", "txt")])], frames=3))
    S.append(clip("pieces", [layer("pieces", [pl("piece", "piece%d" % k, x=220 + 280 * (k - 1), y=640,
                                                  rotation=(-8, 6, -4, 9)[k - 1]) for k in range(1, 5)])],
                  frames=12))
    # The bar: four slots, frame 4 the filled look.
    S.append(shape("slot_empty", [rrect(-85, -40, 170, 80, "#FFFFFF", 0.4, e=18, line=EDGE)]))
    S.append(shape("slot_full", [rrect(-85, -40, 170, 80, "#FFFFFF", e=18, line=EDGE)]))
    S.append(clip("slot", [track("look", [{"frame": 1, "place": [pl("slot_empty")]},
                                          {"frame": 4, "place": [pl("slot_full")]}])], frames=4, actions=stop_at(1)))
    S.append(clip("puzzlebar", [layer("slots", [pl("slot", "pBar%d" % k, x=220 + 280 * (k - 1), y=330)
                                                for k in range(1, 5)])], frames=3))
    S.append(shape("bar_glow", [rrect(60, 270, 1160, 120, "#FFF59D", 0.35, e=40)]))
    S.append(clip("bar_alpha", [track("glow", [{"frame": f, "place": [pl("bar_glow", alpha=f / 12)]}
                                               for f in range(1, 13)])], frames=12, actions=stop_at(12)))
    places += [pl("bar_alpha", "puzzleBarAlpha"), pl("puzzlebar", "puzzlebar"), pl("pieces", "pieces")]
    # One sentence clip per page: word1..4 (frame 1 grey, 2 placed, 3 spoken), fading in over 12 frames.
    sentence_keys, animation_keys = [], []
    for p, sentence in enumerate(sentences, 1):
        parts = []
        for k, w in enumerate(words_of(sentence), 1):
            frames = []
            for f, colour in enumerate(["#B0A090", "#3F51B5", "#2E7D32"], 1):
                S.append(text("w%d_%d_%d" % (p, k, f), w, 200, 50, 34, colour, bold=f == 3, centred=True))
                frames.append({"frame": f, "place": [pl("w%d_%d_%d" % (p, k, f))]})
            S.append(clip("word_%d_%d" % (p, k), [track("look", frames)], frames=3, actions=stop_at(1)))
            parts.append(pl("word_%d_%d" % (p, k), "word%d" % k, x=220 + 280 * (k - 1), y=160))
        S.append(clip("sentence_%d" % p, [layer("words", parts)], frames=12))
        sentence_keys.append({"frame": p, "place": [pl("sentence_%d" % p, "sentence")]})
        # The page's animation: a hen that hops across the stage.
        S.append(shape("hen_%d" % p, [circle(0, 0, 50, ("#FFFFFF", "#FFCC80", "#FFAB91")[p - 1]),
                                      circle(30, -40, 25, "#FFFFFF"), circle(40, -45, 5, "#000000"),
                                      rect(50, -40, 20, 8, "#FF9800")]))
        S.append(clip("anim_%d" % p, [track("hen", [{"frame": f, "place": [pl("hen_%d" % p, x=400 + f * 10,
                                                                               y=470 - 30 * (f % 6 in (2, 3)))]}
                                                    for f in range(1, 49)])], frames=48))
        animation_keys.append({"frame": p, "place": [pl("anim_%d" % p, "animation")]})
    # Curtains: closing over frames 1-15 (the code stops there), opening again over 16-30; open,
    # they lie wholly past the movie's edges, which wide screens show.
    S.append(shape("curtain_l", [rect(-400, 0, 400, 800, "#B71C1C")]))
    S.append(shape("curtain_r", [rect(0, 0, 400, 800, "#B71C1C")]))
    frames = []
    for f in range(1, 31):
        shut = (f - 1) / 14 if f <= 15 else (30 - f) / 15
        frames.append({"frame": f, "place": [pl("curtain_l", x=shut * 330 - 30), pl("curtain_r", x=1310 - shut * 330)]})
    S.append(clip("curtains", [track("cloth", frames)], frames=30))
    # Stars: one per page, each grows once.
    S.append(shape("star_dim", [circle(0, 0, 18, "#FFFFFF", 0.4)]))
    S.append(shape("star_lit", [circle(0, 0, 22, "#FFD600")]))
    S.append(clip("star", [track("shine", [{"frame": 1, "place": [pl("star_dim")]}] +
                                 [{"frame": f, "place": [pl("star_lit", scaleX=0.6 + f * 0.05, scaleY=0.6 + f * 0.05)]}
                                  for f in range(2, 11)])], frames=10, actions=stop_at(1, 10)))
    S.append(clip("stars", [layer("stars", [pl("star", "star%d" % k, x=50 * k, y=50) for k in range(1, 4)])]))
    # The piece colours, one frame each, labelled with the colour.
    S.append(clip("colours", [layer("c", [])], frames=len(PIECE_COLOURS),
                  labels=[{"frame": i, "name": c} for i, c in enumerate(PIECE_COLOURS, 1)]))
    places += [pl("colours", "pieceColor", visible=False)]
    # The stars lie over the curtains: a page's star shines while they are closed.
    layers = [layer("board", places), track("sentence", sentence_keys), track("animation", animation_keys),
              layer("curtains", [pl("curtains", "curtains")]), layer("stars", [pl("stars", "stars", x=20, y=10)])]
    return movie(S, layers, frames=3, actions=stop_at(1, 2, 3), width=1280, height=800)


def puzzle_text(name, sentences):
    pages = "".join('  <page>\n    <paragraph xPos="140" yPos="560" sndFile="/ms/puzzle-shapes/%s-rd%d.mp3">'
                    '%s</paragraph>\n  </page>\n' % (name, p, s) for p, s in enumerate(sentences, 1))
    return ('<?xml version="1.0" encoding="utf-8"?>\n<!-- The demo sentence puzzle: one sentence a page. -->\n'
            '<name>\n<pages rateVal="ZBL_puzzles_%s" fontFace="Georgia" fontSize="30">\n' % name + pages +
            '</pages>\n</name>\n')


# ---- word shapes ------------------------------------------------------------------------------

def shape_of(word):
    """A box drawn to the word's outline: one cell per letter, tall letters taller."""
    figs = []
    w = 34
    x0 = -len(word) * w / 2
    for i, ch in enumerate(word):
        tall = ch in "bdfhklt" or ch.isupper()
        low = ch in "gjpqy"
        figs.append(rect(x0 + i * w, -30 if tall else -10, w - 3, (60 if tall else 40) + (20 if low else 0), "#FFFFFF",
                         0.9))
    return figs


def shapes_movie(sentences):
    S = []
    places = [ground(S, "#FFF8E1")]
    for i, c in enumerate(["#80DEEA", "#A5D6A7", "#FFCC80", "#CE93D8"], 1):
        S.append(shape("board_up_%d" % i, [rrect(40, 60, 1200, 440, c, 0.6, e=40)]))
        S.append(shape("board_down_%d" % i, [rrect(40, 520, 1200, 100, c, 0.6, e=30)]))
    S.append(clip("boxUp", [track("look", [{"frame": i, "place": [pl("board_up_%d" % i)]} for i in range(1, 5)])],
                  frames=4))
    S.append(clip("boxDown", [track("look", [{"frame": i, "place": [pl("board_down_%d" % i)]} for i in range(1, 5)])],
                  frames=4))
    S.append(text("box_num", "", 50, 36, 26, "#37474F", centred=True))
    box_keys, sent_keys = [], []
    for p, sentence in enumerate(sentences, 1):
        boxes = []
        words = words_of(sentence)
        for w in words:
            S.append(shape("outline_%s" % w, shape_of(w)))
            S.append(shape("outline_%s_say" % w, [dict(f, fill={"color": "#FFF176", "alpha": 1}) for f in shape_of(w)]))
            S.append(shape("outline_%s_done" % w, [dict(f, fill={"color": "#AED581", "alpha": 1}) for f in shape_of(w)]))
            S.append(text("box_word_%s" % w, w, 34 * len(w) + 20, 44, 30, "#33691E", centred=True))
            S.append(clip("box_%s" % w, [track("look", [{"frame": 1, "place": [pl("outline_%s" % w)]},
                                                        {"frame": 2, "place": [pl("outline_%s_say" % w)]},
                                                        {"frame": 3, "place": [pl("outline_%s_done" % w),
                                                                               pl("box_word_%s" % w)]}]),
                                         layer("number", [pl("box_num", "txt", x=-34 * len(w) / 2 - 40)])],
                          frames=3, actions=stop_at(1)))
            boxes.append(pl("box_%s" % w, "w_" + w, x=640, y=280))
        box_keys.append({"frame": p, "place": boxes})
        # sent: frame 1 nothing, frame k + 1 word k lit, the last frame the whole sentence.
        frames = [{"frame": 1, "place": []}]
        for k in range(1, len(words) + 1):
            S.append(text("sent_%d_%d" % (p, k), " ".join(words[:k]), 1100, 56, 40, "#1565C0"))
            frames.append({"frame": k + 1, "place": [pl("sent_%d_%d" % (p, k), x=90, y=540)]})
        S.append(text("sent_%d_all" % p, sentence, 1100, 56, 40, "#D84315", bold=True))
        frames.append({"frame": len(words) + 2, "place": [pl("sent_%d_all" % p, x=90, y=540)]})
        S.append(clip("sent_%d" % p, [track("words", frames)], frames=len(words) + 2))
        sent_keys.append({"frame": p, "place": [pl("sent_%d" % p, "sent")]})
    # Page p (from 1) on frame p of both.
    S.append(clip("mcSents", [track("boxes", box_keys)], frames=len(sentences)))
    S.append(clip("sents", [track("sentence", sent_keys)], frames=len(sentences)))
    # Tiles: frame 1 the whole word in txt1, frame n + 1 one letter in each of txt1..txtn.
    # The code stretches the button to the word's length / 7: the plate is seven letters wide.
    S.append(shape("tile_plate", [rrect(-119, -30, 238, 60, "#FF7043", e=16, line=EDGE)]))
    S.append(clip("tile_btn", [layer("plate", [pl("tile_plate")])], button=True))
    S.append(text("tile_word", "", 180, 44, 30, "#FFFFFF", centred=True))
    S.append(text("tile_letter", "", 34, 44, 30, "#FFFFFF", centred=True))
    longest = max(len(w) for s in sentences for w in words_of(s))
    frames = [{"frame": 1, "place": [pl("tile_btn", "btn"), pl("tile_word", "txt1")]}]
    for n in range(1, longest + 1):
        frames.append({"frame": n + 1, "place": [pl("tile_btn", "btn")] +
                       [pl("tile_letter", "txt%d" % i, x=(i - (n + 1) / 2) * 34) for i in range(1, n + 1)]})
    S.append(clip("tile", [track("word", frames)], frames=longest + 1))
    S.append(shape("sent_plate", [circle(0, 0, 40, "#42A5F5", line=EDGE), rect(-12, -18, 24, 36, "#FFFFFF")]))
    S.append(clip("sent_btn", [layer("plate", [pl("sent_plate")])], button=True))
    S.append(shape("star_lit", [circle(0, 0, 26, "#FFD600")]))
    S.append(clip("stars", [track("shine", [{"frame": 1, "place": []}] +
                                  [{"frame": f, "place": [pl("star_lit", x=40 * k, scaleX=f / 12, scaleY=f / 12)
                                                          for k in range(1, 4)]} for f in range(2, 13)])],
                  frames=12))
    places += [pl("boxUp", "boxUp"), pl("mcSents", "mcSents"), pl("boxDown", "boxDown"), pl("sents", "sents")]
    places += [pl("tile", "w%d" % k, x=260 + 250 * (k - 1), y=710) for k in range(1, 5)]
    places += [pl("sent_btn", "btnSent", x=1190, y=570), pl("stars", "stars", x=560, y=30)]
    return movie(S, [layer("board", places)], actions=stop_at(1), width=1280, height=800)


def shapes_text(name, sentences):
    pages = "".join('  <page>\n    <paragraph xPos="140" yPos="560" sndFile="/ms/word-shapes/%s-rd%d.mp3">'
                    '%s</paragraph>\n  </page>\n' % (name, p, s) for p, s in enumerate(sentences, 1))
    return ('<?xml version="1.0" encoding="utf-8"?>\n<!-- The demo word shapes: one sentence a page, '
            'distinct words, no punctuation inside. -->\n'
            '<name>\n<pages rateVal="ZBL_word-shapes_%s" fontFace="Georgia" fontSize="30">\n' % name + pages +
            '</pages>\n</name>\n')


# ---- the section intro ------------------------------------------------------------------------

def intro_movie():
    S = []
    g = ground(S, "#FFF3E0")
    S.append(text("intro_title", "Folk Tales", 800, 100, 72, "#E65100", bold=True))
    S.append(clip("title", [track("t", [{"frame": f, "place": [pl("intro_title", x=240, y=300, alpha=min(1, f / 12))]}
                                        for f in range(1, 37)])], frames=36))
    S.append(shape("hen", [circle(0, 0, 60, "#FFFFFF"), circle(40, -50, 30, "#FFFFFF"), circle(50, -55, 6, "#000000"),
                           rect(65, -50, 24, 10, "#FF9800")]))
    S.append(text("intro_line", "Stories told for a very long time.", 900, 60, 40, "#5D4037"))
    S.append(clip("mc", [track("hen", [{"frame": f, "place": [pl("hen", x=100 + f * 14, y=450 - 40 * (f % 8 in (3, 4))),
                                                              pl("intro_line", x=190, y=150)]}
                                       for f in range(1, 73)])], frames=72))
    S.append(shape("replay_up", [circle(0, 0, 50, "#66BB6A", line=EDGE), circle(0, 0, 20, "#FFFFFF")]))
    S.append(shape("replay_down", [circle(0, 0, 46, "#388E3C", line=EDGE), circle(0, 0, 18, "#FFFFFF")]))
    S.append(clip("replay", [track("look", [{"frame": 1, "place": [pl("replay_up")]},
                                            {"frame": 2, "place": [pl("replay_down")]}])], frames=2, button=True,
                  actions=stop_at(1)))
    layers = [layer("ground", [g]),
              track("parts", [{"frame": 1, "place": [pl("title", "title")]},
                              {"frame": 2, "place": [pl("mc", "mc"), pl("replay", "btn", x=640, y=650)]}])]
    return movie(S, layers, frames=2, actions=stop_at(1, 2), width=1280, height=800)


def write_text(path, body):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".part"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(body)
    os.replace(tmp, path)


def sounds(site, stamp=None):
    speak_mp3s([(line, os.path.join(site, "ms", *name.split("/")) + ".mp3") for name, line in PROMPTS.items()])
    if stamp:
        write_text(stamp, "prompts\n")


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "sounds":
        sounds(sys.argv[2], sys.argv[4] if len(sys.argv) > 4 and sys.argv[3] == "--stamp" else None)
        return
    content = sys.argv[1] if len(sys.argv) > 1 else "content"
    src = os.path.join(content, "site", "src", "tovel")
    note = "(written by content/tools/activity_movies.py)"
    for name, sentences in PUZZLES.items():
        write(os.path.join(src, "puzzle-shapes", name + "_v.zms"), ["The demo sentence puzzle " + note + "."],
              puzzle_movie(sentences))
    for name, sentences in SHAPES.items():
        write(os.path.join(src, "word-shapes", name + "_v.zms"), ["The demo word shapes " + note + "."],
              shapes_movie(sentences))
    write(os.path.join(src, "folk-tales", "intro_v.zms"), ["The folk-tales section intro " + note + "."],
          intro_movie())
    xml = os.path.join(content, "site", "xml")
    for name, sentences in PUZZLES.items():
        write_text(os.path.join(xml, "puzzle-shapes", name + "_v.xml"), puzzle_text(name, sentences))
    for name, sentences in SHAPES.items():
        write_text(os.path.join(xml, "word-shapes", name + "_v.xml"), shapes_text(name, sentences))


if __name__ == "__main__":
    main()
