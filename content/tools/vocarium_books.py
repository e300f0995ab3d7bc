#!/usr/bin/env python3
"""Writes the demo talking books of the talking-book sample screen: for each book the movie
source (site/src/vocarium/books/<name>_v.zms, 1280 x 800, one root frame per text page) and its
text file (site/xml/vocarium/<name>_v.xml, read by itself, narration /ms/vocarium/<name><k>.mp3
made by the narration build), plus the common library group with the page-turn sound "Ding".

Each page shows a background `bg`, a picture, the picture animation `ani_mc` (played once after
the narration) and, on some pages, a caption clip `<thing>_btn` that rests on frame 1 and says
its word from frame 2 to its end.

  vocarium_books.py content
"""
import os
import sys
from xml.sax.saxutils import escape, quoteattr

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from story_art import PROPS, scenes  # noqa: E402
from story_books import BAND_LIFT, MOTION_FRAMES, motion_keys, thing  # noqa: E402
from zms import clip, movie, pl, rect, rrect, shape, stop_at, text, track, write  # noqa: E402

BOOKS = {
    "pintrow": {
        "rateVal": "m_vocarium_letsEat",
        "colour": "#FFF4D6",
        "pages": [
            "Pintrow the cat is hungry.",
            "He looks for something to eat.",
            "Is there milk? The milk is white.",
            "Pintrow finds a white bowl.",
            "The bowl is empty.",
            "He looks under the table.",
            "He finds a little fish.",
            "The fish is red and yellow.",
            "Pintrow says thank you.",
            "Let's eat, says his friend.",
            "Now Pintrow is happy.",
        ],
        "captions": {1: ("milk", "milk"), 4: ("fish", "fish"), 8: ("friend", "friend")},
        "pictures": [
            ("scene_room", [("bowl_fig", 900, 520)], ("cat_fig", 520, 520, "sway", 1.4)),
            ("scene_room", [("table_fig", 900, 520)], ("cat_fig", 480, 520, "walk", 1.4)),
            ("scene_room", [("cat_fig", 420, 520, 1.4)], ("milk_fig", 820, 520, "sway", 1.3)),
            ("scene_room", [("cat_fig", 440, 520, 1.4)], ("bowl_fig", 820, 520, "grow", 1.4)),
            ("scene_room", [("bowl_fig", 820, 520, 1.4)], ("cat_fig", 440, 520, "shake", 1.4)),
            ("scene_room", [("table_fig", 700, 520, 1.2)], ("cat_fig", 560, 520, "walk", 1.1)),
            ("scene_room", [("table_fig", 700, 520, 1.2), ("cat_fig", 420, 520, 1.3)], ("fish_fig", 760, 500, "hop", 1.2)),
            ("scene_room", [("cat_fig", 400, 520, 1.3)], ("fish_fig", 760, 400, "grow", 2)),
            ("scene_room", [("cat2_fig", 900, 520, 1.3, True)], ("cat_fig", 440, 520, "hop", 1.3)),
            ("scene_room", [("cat_fig", 440, 520, 1.3), ("milk_bowl_fig", 660, 520)], ("cat2_fig", 880, 520, "hop", 1.3)),
            ("scene_day", [("cat2_fig", 880, 520, 1.3, True), ("flower_fig", 200, 530)], ("heart_fig", 640, 300, "grow", 1.5)),
        ],
    },
    "dinosaurs": {
        "rateVal": "m_vocarium_dinosaurs",
        "colour": "#E3F5D8",
        "title": "Dinosaurs",
        "pages": [
            "Long ago there were dinosaurs.",
            "Some dinosaurs were very big.",
            "Some dinosaurs were small.",
            "Some ate plants.",
            "Some ate meat.",
            "Some had long necks.",
            "Some had sharp teeth.",
            "Some could fly in the sky.",
            "Dinosaurs laid eggs.",
            "Baby dinosaurs came out of the eggs.",
            "We find their bones today.",
        ],
        "captions": {0: ("egg", "egg"), 5: ("neck", "long neck"), 8: ("egg", "egg")},
        "pictures": [
            ("scene_day", [("fern_fig", 200, 520), ("egg_fig", 1040, 520)], ("dino_neck_fig", 620, 520, "sway", 1.1)),
            ("scene_day", [("tree_fig", 1080, 520)], ("dino_neck_fig", 600, 520, "walk", 1.5)),
            ("scene_day", [("dino_neck_fig", 900, 520, 1.2, True)], ("dino_small_fig", 400, 520, "hop", 0.8)),
            ("scene_day", [("fern_fig", 860, 520, 1.4), ("fern_fig", 1020, 520)], ("dino_spike_fig", 500, 520, "sway", 1.2)),
            ("scene_day", [("meat_fig", 900, 520, 1.2)], ("dino_teeth_fig", 520, 520, "shake", 1.3)),
            ("scene_day", [("tree_fig", 1000, 520, 1.3)], ("dino_neck_fig", 620, 520, "sway", 1.4)),
            ("scene_day", [("fern_fig", 1000, 520)], ("dino_teeth_fig", 560, 520, "hop", 1.4)),
            ("scene_day", [("dino_small_fig", 400, 520, 0.8)], ("dino_fly_fig", 760, 220, "fly", 1.5)),
            ("scene_day", [("dino_spike_fig", 420, 520, 1.1), ("egg2_fig", 900, 520)], ("egg_fig", 760, 520, "shake", 1.1)),
            ("scene_day", [("egg_fig", 420, 520)], ("hatchling_fig", 760, 520, "hop", 1.4)),
            ("scene_day", [("bone_fig", 420, 500, 1.2), ("bone_fig", 900, 470)], ("bone_fig", 660, 440, "spin", 1.4)),
        ],
    },
}

CAPTION_FRAMES = 24


def book_movie(name, book):
    S = [shape("bg", [rect(0, 0, 1280, 800, book["colour"])])]
    S += scenes() + PROPS
    captions = {}
    for page, (cap, word) in book["captions"].items():
        if cap in captions:
            continue
        sid = "say_" + cap
        S.append({"id": sid, "kind": "sound", "mp3": {"speak": word}})
        S.append(shape(cap + "_plate", [rrect(-80, -30, 160, 60, "#336699", line={"thickness": 3, "color": "#FFFFFF"})]))
        S.append(text(cap + "_label", word, 150, 40, 24))
        pulse = [{"frame": f, "place": [pl(cap + "_plate", scaleX=1 + 0.1 * (f > 1), scaleY=1 + 0.1 * (f > 1)),
                                         pl(cap + "_label", x=-75, y=-18)]} for f in (1, 2)]
        S.append(clip(cap + "_caption", [track("face", pulse)], frames=CAPTION_FRAMES, button=True,
                      actions=stop_at(1), sounds=[{"frame": 2, "frames": CAPTION_FRAMES - 1, "sound": sid}]))
        captions[cap] = True
    frames = []
    for i, (scene, things, (prop, x, y, motion, scale)) in enumerate(book["pictures"]):
        # The page's own picture; its one moving thing is the animation played after the words.
        ani = "ani_%d" % (i + 1)
        S.append(clip(ani, [track("thing", motion_keys(prop, motion, scale))], frames=MOTION_FRAMES))
        place = [pl("bg", "bg"), pl(scene)] + [thing(t, BAND_LIFT) for t in things]
        place += [pl(ani, "ani_mc", x=x, y=y + BAND_LIFT), pl("paper")]
        if i in book["captions"]:
            cap = book["captions"][i][0]
            place.append(pl(cap + "_caption", cap + "_btn", x=1100, y=200))
        frames.append({"frame": i + 1, "place": place})
    m = movie(S, layers=[track("page", frames)], frames=len(frames), actions=stop_at(1), width=1280, height=800)
    return m


def book_text(name, book):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<name>",
             '  <pages rateVal=%s fontFace="Georgia" fontSize="34" txtColor="0x000000" HLColor="0xCC0000" '
             'lineSpc="1.2" wordSpc="1" spacing="single" autoRead="true" readBy="sentence">' % quoteattr(book["rateVal"])]
    for k, t in enumerate(book["pages"], start=1):
        lines.append("    <page>")
        lines.append('      <paragraph xPos="140" yPos="560" txtBoxWidth="1000" sndFile="/ms/vocarium/%s%d.mp3">%s</paragraph>'
                     % (name, k, escape(t)))
        if k == 1 and "title" in book:
            # Inside the paper band, its first word indented past the paragraph's own read button.
            lines.append('      <paragraph xPos="140" yPos="620" txtBoxWidth="1000" indent="45" sndFile="/ms/vocarium/%s-title.mp3">%s</paragraph>'
                         % (name, escape(book["title"])))
        lines.append("    </page>")
    lines += ["  </pages>", "</name>", ""]
    return "\n".join(lines)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "content"
    for name, book in BOOKS.items():
        write(os.path.join(root, "site/src/vocarium/books", name + "_v.zms"),
              ["The talking book %s: one root frame per text page (written by tools/vocarium_books.py)." % name],
              book_movie(name, book))
        path = os.path.join(root, "site/xml/vocarium", name + "_v.xml")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path + ".part", "w", encoding="utf-8") as f:
            f.write(book_text(name, book))
        os.replace(path + ".part", path)
    write(os.path.join(root, "package/src/common/talkingbook.zms"),
          ["The talking books' page-turn sound Ding (written by tools/vocarium_books.py)."],
          movie([{"id": "ding", "kind": "sound", "class": "Ding", "mp3": {"speak": "ding"}}]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
