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
from zms import circle, clip, layer, movie, pl, rect, rrect, shape, stop_at, text, track, write  # noqa: E402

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
    },
}

ANI_FRAMES = 24
CAPTION_FRAMES = 24


def book_movie(name, book):
    S = [
        shape("bg", [rect(0, 0, 1280, 800, book["colour"])]),
        shape("picture", [rrect(340, 80, 600, 380, "#FFFFFF", line={"thickness": 4, "color": "#336699"})]),
        shape("dot", [circle(0, 0, 30, "#FF9900")]),
    ]
    # The picture animation: a ball that crosses the picture once and rests at the end.
    keys = [{"frame": f, "place": [pl("dot", x=400 + (f - 1) * 20, y=300 - (f % 6) * 10)]} for f in range(1, ANI_FRAMES + 1)]
    S.append(clip("ani", [track("ball", keys)], frames=ANI_FRAMES))
    captions = {}
    for page, (thing, word) in book["captions"].items():
        if thing in captions:
            continue
        sid = "say_" + thing
        S.append({"id": sid, "kind": "sound", "mp3": {"speak": word}})
        S.append(shape(thing + "_plate", [rrect(-80, -30, 160, 60, "#336699", line={"thickness": 3, "color": "#FFFFFF"})]))
        S.append(text(thing + "_label", word, 150, 40, 24))
        pulse = [{"frame": f, "place": [pl(thing + "_plate", scaleX=1 + 0.1 * (f > 1), scaleY=1 + 0.1 * (f > 1)),
                                         pl(thing + "_label", x=-75, y=-18)]} for f in (1, 2)]
        S.append(clip(thing + "_caption", [track("face", pulse)], frames=CAPTION_FRAMES, button=True,
                      actions=stop_at(1), sounds=[{"frame": 2, "frames": CAPTION_FRAMES - 1, "sound": sid}]))
        captions[thing] = True
    frames = []
    for i in range(len(book["pages"])):
        place = [pl("bg", "bg"), pl("picture"), pl("ani", "ani_mc")]
        if i in book["captions"]:
            thing = book["captions"][i][0]
            place.append(pl(thing + "_caption", thing + "_btn", x=1100, y=200))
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
            lines.append('      <paragraph xPos="140" yPos="660" txtBoxWidth="1000" sndFile="/ms/vocarium/%s-title.mp3">%s</paragraph>'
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
