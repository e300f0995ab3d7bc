#!/usr/bin/env python3
"""Writes the movie sources of the nine section indexes (one per reading section) and the
content list of the monkey-mash sample.

    python3 content/tools/index_movies.py content

Each section index holds "_ani" decorations that loop, two "Bubble" buttons (labels anim1 to
anim13, each played up to its "stop" label), the info button btnInfo with its hidden panel
info_mc (text field copyright), a button to another section's index and the activity buttons
of the demo books and activities of its section. Button names follow the index's naming:
four characters, then through the first "_", then the section and name with "_" for "-".
"""
import os
import sys

from book_movies import Book
from story_art import PROPS
from zms import EDGE, button, circle, clip, layer, movie, pl, rect, rrect, shape, stop_at, text, track, write

# The picture standing on each activity button: (the art, its scale), by the end of the button's name.
PICTURES = {
    "sam_the_cat": ("cat_fig", 0.5), "big_pig": ("pig_fig", 0.5), "icandoit": ("kid", 0.6),
    "game_day": ("girl_fig", 0.45), "billy_goats": ("goat_mid_fig", 0.5), "lion_and_mouse": ("lion_fig", 0.5),
    "little_red_hen": ("hen", 0.7), "super_frog": ("frog", 0.6), "hare_and_tortoise": ("hare_fig", 0.5),
    "intro": ("tree_fig", 0.45), "monkeys_and_moon": ("monkey_fig", 0.6), "lord_ye_dragon": ("dragon_fig", 0.45),
    "king_midas": ("king_fig", 0.45), "pandora_jar": ("jar_fig", 0.6),
}

# (index name as the app forms it, the name it is stored under, title, colour, activity buttons,
#  the index its cross button leads to). An activity button is (instance name, label).
SECTIONS = [
    ("pfn-index", "pfn-index1.34", "Phonics", "#FF66CC",
     [("bk1_btn_pfn_sam_the_cat", "Sam the Cat"), ("bk1_btn_pfn_big_pig", "Big Pig")], "folk-tales-index"),
    ("fnf-index", "fnf-index", "Fiction & Facts", "#FF9800",
     [("bk1_btn_fiction_nonfiction_icandoit", "I Can Do It"), ("bk1_btn_fiction_nonfiction_game_day", "Game Day")],
     "comics-index"),
    ("plays-index", "plays-index", "Plays", "#8BC34A",
     [("bk1_btn_plays_billy_goats", "Three Goats"), ("bk1_btn_plays_lion_and_mouse", "Lion & Mouse")],
     "folk-tales-index"),
    ("puzzles-index", "puzzles-index", "Puzzles", "#E2AE67",
     [("pz1_btn_puzzles_little_red_hen", "Hen Puzzle"), ("pz1_btn_puzzles_lion_and_mouse", "Lion Puzzle")],
     "word-shapes-index"),
    ("word-shapes-index", "word-shapes-index", "Word Shapes", "#009688",
     [("ws1_btn_word_shapes_little_red_hen", "Hen Shapes"), ("ws1_btn_word_shapes_big_pig", "Pig Shapes")],
     "puzzles-index"),
    ("comics-index", "comics-index", "Comics", "#CC6600",
     [("bk1_btn_comics_super_frog", "Super Frog"), ("bk1_btn_comics_hare_and_tortoise", "Hare & Tortoise")],
     "fnf-index"),
    ("folk-tales-index", "folk-tales-index", "Folk Tales", "#4CAF50",
     [("bk1_btn_folk_tales_little_red_hen", "Little Red Hen"), ("in1_btn_folk_tales_intro", "Intro")],
     "puzzles-index"),
    ("chinese-fables-index", "chinese-fables-index", "Chinese Fables", "#00BCD4",
     [("bk1_btn_chinese_fables_monkeys_and_moon", "Monkeys & Moon"), ("bk1_btn_chinese_fables_lord_ye_dragon", "Lord Ye")],
     "greek-myths-index"),
    ("greek-myths-index", "greek-myths-index", "Greek Myths", "#795548",
     [("bk1_btn_greek_myths_king_midas", "King Midas"), ("bk1_btn_greek_myths_pandora_jar", "Pandora")],
     "chinese-fables-index"),
]

BUBBLE_WORDS = ["Hello!", "Read with me!", "Tap a book!", "What a story!", "Hooray!", "Look!", "Once upon a time",
                "The end?", "Hop hop!", "Yum!", "Let's read!", "Wow!", "Bye!"]


def common_symbols(S):
    # The looping decoration: a sun that pulses.
    S.append(shape("sun_disc", [circle(0, 0, 40, "#FFEB3B"), circle(0, 0, 28, "#FFC107")]))
    S.append(clip("sun", [track("face", [{"frame": f, "place": [pl("sun_disc", scaleX=1 + 0.04 * (f % 6),
                                                                  scaleY=1 + 0.04 * (f % 6))]}
                                         for f in range(1, 13)])], frames=12))
    # A bubble: closed on frame 1; each anim<k> grows a balloon over three frames and rests on stop<k>.
    S.append(shape("bubble_dot", [circle(0, 0, 22, "#FFFFFF"), circle(0, 0, 16, "#90CAF9")]))
    S.append(shape("balloon", [rrect(-110, -120, 220, 90, "#FFFFFF", e=40, line=EDGE)]))
    keys, labels = [{"frame": 1, "place": [pl("bubble_dot")]}], []
    f = 2
    for k, word in enumerate(BUBBLE_WORDS, start=1):
        S.append(text("bubble_word_%d" % k, word, 200, 60, 22, "#203040"))
        labels += [{"frame": f, "name": "anim%d" % k}, {"frame": f + 3, "name": "stop%d" % k}]
        for j in range(3):
            s = 0.4 + 0.2 * j
            keys.append({"frame": f + j, "place": [pl("bubble_dot"), pl("balloon", scaleX=s, scaleY=s)]})
        keys.append({"frame": f + 3, "place": [pl("bubble_dot"), pl("balloon"),
                                               pl("bubble_word_%d" % k, x=-100, y=-100)]})
        f += 4
    S.append(clip("bubble", [track("face", keys)], frames=f - 1, button=True, labels=labels, actions=stop_at(1)))
    # The info button and its panel, with the copyright field the notice takes its format from.
    button(S, "info", "i", 60, 60, "#0097A7", size=30)
    S.append(shape("panel", [rrect(0, 0, 700, 420, "#263238", e=40, line=EDGE)]))
    S.append(text("panel_title", "About these books", 640, 50, 30, "#FFFFFF", bold=True))
    S.append(text("copyright_txt", "Copyright Pelloway Learning", 640, 80, 18, "#ECEFF1", align="left"))
    S.append(clip("info_panel", [layer("face", [pl("panel"), pl("panel_title", x=30, y=30),
                                                pl("copyright_txt", "copyright", x=40, y=160)])]))


def section_movie(index, title, color, acts, cross):
    book = Book("", "", "", "", "", 0)
    book.art()
    art = {sym["id"]: sym for sym in book.S + PROPS}
    S = []
    used = {next(v for k, v in PICTURES.items() if name.endswith(k))[0] for name, _ in acts}
    S += [art[a] for a in sorted(used)]
    # Past the design stage on every side, so a wide (or tall) screen shows the section's colour to its edges.
    S.append(shape("ground", [rect(-512, -384, 2048, 1536, color, 0.3)]))
    S.append(text("title_txt", title, 600, 70, 44, "#FFFFFF", bold=True))
    common_symbols(S)
    places = [pl("ground", "ground_mc"), pl("title_txt", "heading_txt", x=212, y=40),
              pl("sun", "sun_ani", x=900, y=130)]
    for i, (name, label) in enumerate(acts):
        bid = "act_%d" % i
        art, scale = next(v for k, v in PICTURES.items() if name.endswith(k))
        # The picture stands on the top edge of the card.
        button(S, bid, label, 260, 160, "#FFFFFF", size=26,
               extra=[pl(art, y=-80 - (40 if art in ("hen", "frog") else 0) * scale, scaleX=scale, scaleY=scale)])
        for s in S:
            if s["id"] == bid + "_label":
                s["color"] = "#203040"
        # One row, centred on the 1024-wide index.
        places.append(pl(bid, name, x=512 + (i - (len(acts) - 1) / 2) * 300, y=360))
    other = next(t for i, _, t, _, _, _ in SECTIONS if i == cross)
    button(S, "cross", "To " + other, 260, 70, "#5C6BC0", size=20)
    places.append(pl("cross", "idx_btn_" + cross.replace("-", "_"), x=512, y=620))
    places += [pl("bubble", "btnBubble1", x=140, y=560), pl("bubble", "btnBubble2", x=880, y=560),
               pl("info", "btnInfo", x=960, y=700)]
    places.append(pl("info_panel", "info_mc", x=162, y=170, visible=False))
    m = movie(S, [layer("index", places)], actions=stop_at(1))
    if index == "fnf-index":
        # Frame 2: the small-screen layout, the same parts a little larger.
        small = [dict(p, scaleX=1.15, scaleY=1.15) if p.get("name", "").startswith(("bk", "btn", "idx")) else p
                 for p in places]
        m["root"]["frames"] = 2
        m["root"]["layers"][0]["keyframes"].append({"frame": 2, "place": small})
        m["root"]["actions"].append({"frame": 2, "do": "stop"})
    return m


CONTENT_LIST = """<?xml version="1.0" encoding="utf-8"?>
<!-- The content list of the second-grade math samples: one entry per activity. -->
<selected2nd>
  <monkeymash>
    <navType>Gloss</navType>
    <rateVal>math_selected2nd_monkeymash</rateVal>
    <rateRmvM>false</rateRmvM>
  </monkeymash>
</selected2nd>
"""


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else "content"
    out = os.path.join(content, "site", "src", "tovel", "index")
    os.makedirs(out, exist_ok=True)
    for index, stored, title, color, acts, cross in SECTIONS:
        write(os.path.join(out, stored + "_v.zms"), ["The section index %s (written by content/tools/index_movies.py)." % index],
              section_movie(index, title, color, acts, cross))
    lists = os.path.join(content, "site", "xml", "content")
    os.makedirs(lists, exist_ok=True)
    with open(os.path.join(lists, "selected2nd.xml"), "w", encoding="utf-8") as f:
        f.write(CONTENT_LIST)


if __name__ == "__main__":
    main()
