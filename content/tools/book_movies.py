#!/usr/bin/env python3
"""Writes the demo book movies' sources and speaks their title sounds.

  book_movies.py src <content/site/src>   the movie sources tovel/<section>/<movie>.zms (kept in the tree)
  book_movies.py sounds <out> [--stamp f]  the title sounds <out>/ms/<section>/<sound>.mp3 (build time),
                                           these books' and the story books' (story_books.py)

A book movie (1280 x 800) has two root frames: frame 1 the cover clip `title` with its speaking
title buttons ("BTN" + sound name [+ "_step" + delays]) and an animation button; frame 2 the
clip `book` with one frame per text page and a closing page with the closing animation
`theend`. Each page carries animation buttons `animate_btn_<N>_<params>` beside their clips
`animation_<N>`; between them the three books use every kind of parameter.
"""
import os
import sys

from zms import circle, clip as zclip, ellipse, pl, rect, rrect, shape, speak_mp3s, stop_at, text as ztext, track, write
from zms import movie as zmovie
from story_art import backdrop, bug, dog, flower, grass, house, person, pond, tree

W, H = 1280, 800


# Where a cover's tap target stands: clear of the next button, which a wide screen moves onto the
# movie's bottom right corner.
COVER_TAP = {"x": 1180, "y": 620}


def text(id, t, w, h, size, color="#FFFFFF"):
    """A bold caption centred on its origin. A field's line starts at its top (a 2 px gutter, then
    the face's ascent of about 0.93 em), so the box stands where the middle of the capitals and
    digits (0.36 em above the baseline) falls on the origin, not where the box's own middle would."""
    s = ztext(id, t, w, h, size, color, bold=True, centred=True)
    s["bounds"]["y"] = round(-(2 + 0.57 * size), 1)
    return s


def clip(id, keyframes, **kw):
    """A clip of one layer of art."""
    return zclip(id, [track("art", keyframes)], **kw)


def moving(id, art, frames, dx=0, dy=0, spin=0, labels=None, sounds=None):
    """A clip whose one piece of art moves (and turns) a little every frame."""
    kfs = [{"frame": f, "place": [pl(art, x=round(dx * (f - 1) / max(1, frames - 1), 1),
                                         y=round(dy * (f - 1) / max(1, frames - 1), 1),
                                         rotation=round(spin * (f - 1) / max(1, frames - 1), 1))]}
           for f in range(1, frames + 1)]
    return clip(id, kfs, frames=frames, labels=labels, sounds=sounds)


class Book:
    def __init__(self, section, name, stem, title, colour, pages):
        self.section, self.name, self.stem, self.title, self.colour, self.pages = section, name, stem, title, colour, pages
        self.S = []
        self.ids = set()

    def add(self, sym):
        if sym["id"] not in self.ids:
            self.ids.add(sym["id"])
            self.S.append(sym)
        return sym["id"]

    def art(self):
        self.add(shape("sky", [backdrop(0, H, "#BBDEFB")]))
        self.add(shape("night", [backdrop(0, H, "#1A237E")]))
        self.add(shape("ground", [backdrop(470, 330, "#A5D6A7")]))
        self.add(shape("sun", [circle(0, 0, 60, "#FFEB3B"), circle(0, 0, 44, "#FFF176")]))
        self.add(shape("cloud", [ellipse(-80, -30, 160, 60, "#FFFFFF"), ellipse(-40, -55, 90, 60, "#FFFFFF")]))
        self.add(shape("hen", [ellipse(-60, -40, 120, 80, "#FFFFFF"), circle(45, -45, 28, "#FFFFFF"),
                               {"type": "path", "commands": [["M", 70, -50], ["L", 92, -42], ["L", 70, -36], ["Z"]],
                                "fill": {"color": "#FF9800"}}, circle(40, -78, 12, "#E53935"), circle(52, -50, 4, "#000000")]))
        self.add(shape("chick", [circle(0, 0, 22, "#FFEE58"), circle(8, -4, 3, "#000000")]))
        self.add(shape("wheat", [rect(-4, -80, 8, 80, "#8D6E63"), ellipse(-14, -120, 28, 50, "#FBC02D")]))
        self.add(shape("bread", [rrect(-70, -35, 140, 70, "#D7A86E", e=50), rect(-40, -20, 6, 30, "#A1887F"),
                                 rect(0, -20, 6, 30, "#A1887F")]))
        self.add(shape("frog", [ellipse(-70, -50, 140, 100, "#43A047"), circle(-35, -55, 22, "#66BB6A"),
                                circle(35, -55, 22, "#66BB6A"), circle(-35, -58, 9, "#000000"), circle(35, -58, 9, "#000000")]))
        self.add(shape("cape", [{"type": "path", "commands": [["M", -50, -40], ["L", 50, -40], ["L", 80, 60], ["L", -80, 60], ["Z"]],
                                 "fill": {"color": "#E53935"}}]))
        self.add(shape("kid", [circle(0, -90, 36, "#FFCC80"), rrect(-40, -52, 80, 110, "#42A5F5", e=30),
                               rect(-36, 58, 24, 60, "#5D4037"), rect(12, 58, 24, 60, "#5D4037")]))
        self.add(shape("ball", [circle(0, 0, 34, "#E53935"), rect(-34, -4, 68, 8, "#FFFFFF")]))
        self.add(shape("star", [{"type": "path", "commands": [["M", 0, -40], ["L", 12, -12], ["L", 40, -12], ["L", 18, 6],
                                                              ["L", 26, 36], ["L", 0, 18], ["L", -26, 36], ["L", -18, 6],
                                                              ["L", -40, -12], ["L", -12, -12], ["Z"]],
                                 "fill": {"color": "#FFD54F"}}]))
        self.add(shape("tap", [circle(0, 0, 30, "#FF7043", 0.9), circle(0, 0, 18, "#FFFFFF", 0.9), circle(0, 0, 8, "#FF7043")]))
        self.add(shape("number_plate", [rrect(-60, -40, 120, 80, "#7E57C2", e=30)]))

    def tap_button(self):
        return self.add(clip("tap_btn", [{"frame": 1, "place": [pl("tap")]}], button=True))

    def title_clip(self, buttons, extra_places):
        """buttons: list of (instance name, frames, label)."""
        self.add(text("cover_title", self.title, 900, 120, 72, "#FFFFFF"))
        self.add(shape("cover_band", [rrect(-480, -80, 960, 160, self.colour, e=60)]))
        places = [pl("sky"), pl("ground"), pl("cover_band", x=640, y=180), pl("cover_title", x=640, y=180)]
        for i, (inst, frames, label) in enumerate(buttons):
            bid = "titlebtn_%d" % i
            self.add(text(bid + "_label", label, 220, 50, 26, "#263238"))
            self.add(shape(bid + "_plate", [rrect(-120, -40, 240, 80, "#FFFFFF", 0.9, e=40)]))
            for f in range(3, frames + 1):
                self.add(shape(bid + "_glow%d" % f, [rrect(-120 - 6 * (f - 3), -40 - 4 * (f - 3), 240 + 12 * (f - 3),
                                                          80 + 8 * (f - 3), "#FFF59D", e=40),
                                                    rrect(-120, -40, 240, 80, "#FFFFFF", e=40)]))
            kfs = [{"frame": 1, "place": [pl(bid + "_plate"), pl(bid + "_label")]}]
            for f in range(3, frames + 1):
                kfs.append({"frame": f, "place": [pl(bid + "_glow%d" % f), pl(bid + "_label")]})
            self.add(clip(bid, kfs, frames=frames, button=True, actions=stop_at(1)))
            places.append(pl(bid, inst, x=360 + 560 * i, y=330))
        places += extra_places
        return self.add(clip("title", [{"frame": 1, "place": places}]))

    def build(self, book_frames):
        """book_frames: list of place lists, one per frame of `book` (text pages, then the closing page)."""
        book = self.add(clip("book", [{"frame": i + 1, "place": p} for i, p in enumerate(book_frames)],
                             frames=len(book_frames)))
        art = track("art", [{"frame": 1, "place": [pl("title", "title")]}, {"frame": 2, "place": [pl(book, "book")]}])
        return zmovie(self.S, [art], frames=2, width=W, height=H)


def closing_page(b, extra=None):
    b.add(text("theend_txt", "The End", 600, 140, 96, "#FF7043"))
    kfs = []
    for f in range(1, 25):
        # Frame 1 rests; 2..24 bounce the words and spin a star.
        y = 0 if f == 1 else round(-60 * abs(((f - 2) % 12) - 6) / 6 + 60, 1) - 60
        kfs.append({"frame": f, "place": [pl("theend_txt", y=y), pl("star", x=260, y=-40, rotation=15 * (f - 1))]})
    b.add(clip("theend_clip", kfs, frames=24, button=True))
    places = [pl("sky"), pl("ground"), pl("theend_clip", "theend", x=640, y=330)]
    return places + (extra or [])


def little_red_hen():
    b = Book("folk-tales", "little-red-hen", "little-red-hen_2.1.82", "The Little Red Hen", "#E53935", 6)
    b.art()
    tap = b.tap_button()
    b.add(moving("sun_rise", "sun", 12, dy=-120))
    b.add(moving("cloud_drift", "cloud", 48, dx=240))
    b.add(moving("hen_walk", "hen", 20, dx=300))
    b.add(moving("hen_peck", "hen", 16, spin=20))
    b.add(moving("chick_hop", "chick", 8, dy=-60))
    b.add({"id": "cluck", "kind": "sound", "mp3": {"speak": "cluck cluck cluck"}})
    b.add(moving("hen_cluck", "hen", 24, spin=-15, sounds=[{"frame": 1, "frames": 24, "sound": "cluck"}]))
    b.add(moving("wheat_grow", "wheat", 10, dy=-40))
    b.add(moving("wheat_sway", "wheat", 8, spin=12))
    b.add(moving("bread_rise", "bread", 12, dy=-30))
    b.add(moving("star_spin", "star", 30, spin=360))
    b.add(moving("chick_run", "chick", 12, dx=200))
    # The cover: the farm of the story, the hen with her chicks between her red barn and the wheat
    # she plants, the loaf she bakes, and the sun that rises over it all when tapped.
    b.add(house("barn_fig", wall="#C62828", roof="#6D4C41"))
    b.add(clip("cover_pic", [{"frame": 1, "place": [
        pl("barn_fig", x=230, y=640, scaleX=0.9, scaleY=0.9),
        *[pl("wheat", x=860 + 42 * i, y=700 + 14 * (i % 2), scaleX=1.1, scaleY=1.1) for i in range(5)],
        pl("hen", x=560, y=690, scaleX=1.6, scaleY=1.6),
        pl("chick", x=720, y=740), pl("chick", x=770, y=752), pl("chick", x=660, y=755, scaleX=-1),
        pl("bread", x=420, y=740, scaleX=0.7, scaleY=0.7)]}]))
    b.title_clip([("BTNlittle_red_hen_step300_200", 6, "Read the title"), ("BTNfolk_tales", 3, "Folk tales")],
                 [pl("sun_rise", "animation_1", x=1190, y=420), pl("cover_pic"),
                  pl(tap, "animate_btn_1_s12", **COVER_TAP)])
    pages = [
        # 1: two stop frames, and a looping cloud that the idle timer rewinds.
        [pl("sky"), pl("ground"), pl("cloud_drift", "cloud_loop", x=200, y=110),
         pl("hen_walk", "animation_2", x=300, y=380), pl(tap, "animate_btn_2_s10s20", x=240, y=300)],
        # 2: a restart frame, and a loop that plays by itself.
        [pl("sky"), pl("ground"), pl("hen_peck", "animation_3", x=500, y=380), pl(tap, "animate_btn_3_s16t8", x=420, y=280),
         pl(tap, "animate_btn_14_l", x=-100, y=-100, visible=False),
         pl("wheat_sway", "animation_14", x=1000, y=440)],
        # 3: a sound-carrying animation (it blocks the words while it clucks).
        [pl("sky"), pl("ground"), pl("hen_cluck", "animation_5", x=640, y=380), pl(tap, "animate_btn_5_ms24", x=560, y=270)],
        # 4: a one-play that chains to a second animation.
        [pl("sky"), pl("ground"), pl("wheat_grow", "animation_6", x=400, y=460), pl(tap, "animate_btn_6_s10o7", x=330, y=300),
         pl("bread_rise", "animation_7", x=800, y=400), pl(tap, "animate_btn_7_s12", x=900, y=300)],
        # 5: lifted out of the page clip, a play-range at the start, a frame link and a toggle.
        [pl("sky"), pl("ground"), pl("star_spin", "animation_8", x=1100, y=120), pl(tap, "animate_btn_8_ups30", x=1180, y=200),
         pl("hen_walk", "animation_11", x=200, y=380), pl(tap, "animate_btn_11_g1_20", x=-100, y=-100, visible=False),
         pl("chick_hop", "animation_10", x=700, y=420), pl(tap, "animate_btn_10_s8f4a9", x=700, y=300),
         pl("chick_run", "animation_9", x=850, y=440), pl(tap, "animate_btn_9_s12b2", x=950, y=300)],
        # 6: hands parameters to the closing page's animation 13.
        [pl("sky"), pl("ground"), pl("bread_rise", "animation_12", x=640, y=380), pl(tap, "animate_btn_12_s12n6a13s24", x=560, y=280)],
    ]
    pages.append(closing_page(b, [pl("star_spin", "animation_13", x=1100, y=150), pl(tap, "animate_btn_13", x=1180, y=230)]))
    return b, b.build(pages)


def icandoit():
    b = Book("fiction-nonfiction", "icandoit", "icandoit_v", "I Can Do It!", "#1E88E5", 6)
    b.art()
    tap = b.tap_button()
    b.add(moving("kid_jump", "kid", 16, dy=-80))
    b.add(moving("ball_roll", "ball", 24, dx=400, spin=720))
    b.add(moving("star_twinkle", "star", 12, spin=72))
    b.add(moving("sun_bob", "sun", 20, dy=-30))
    for n in (1, 2, 3):
        b.add(text("count_%d" % n, str(n), 100, 70, 56))
    # The counting clip: frame 1 rests, then it counts 1, 2, 3. Each number ends on a "stop"
    # label and the next number starts with a label of its own, so each press counts one more;
    # after 3 a press wraps round and counts from 1 again.
    kfs = [{"frame": 1, "place": [pl("number_plate")]}]
    labels = [{"frame": 1, "name": "rest"}]
    for n in (1, 2, 3):
        start = 2 + (n - 1) * 6
        kfs.append({"frame": start, "place": [pl("number_plate"), pl("count_%d" % n)]})
        labels += [{"frame": start, "name": "n%d" % n}, {"frame": start + 5, "name": "stop%d" % n}]
    b.add(clip("counter", kfs, frames=19, labels=labels))
    # The cover: a day out of the story, a friend with the ball and her dog under a tree, the sun and a wishing
    # star up in the sky, and the child who jumps when tapped.
    b.add(tree("tree_fig"))
    b.add(person("friend_fig", "#EC407A", hair="#4E342E", dress=True))
    b.add(dog("dog_fig"))
    b.add(flower("flower_fig"))
    b.add(flower("flower2_fig", petal="#FFB74D"))
    b.add(clip("cover_pic", [{"frame": 1, "place": [
        pl("sun", x=90, y=90, scaleX=0.8, scaleY=0.8),
        pl("star", x=1190, y=420, scaleX=0.8, scaleY=0.8, rotation=10),
        pl("tree_fig", x=200, y=720, scaleX=1.2, scaleY=1.2),
        pl("friend_fig", x=560, y=750, scaleX=-1),
        pl("ball", x=720, y=730),
        pl("dog_fig", x=880, y=740, scaleX=-0.9, scaleY=0.9),
        pl("flower_fig", x=380, y=760), pl("flower2_fig", x=420, y=770, scaleX=0.8, scaleY=0.8),
        pl("flower_fig", x=960, y=770, scaleX=0.9, scaleY=0.9)]}]))
    b.title_clip([("BTNi_can_do_it_step250", 5, "Read the title"), ("BTNfiction_nonfiction", 3, "Fiction")],
                 [pl("cover_pic"), pl("kid_jump", "animation_1", x=1080, y=640), pl(tap, "animate_btn_1_s16", **COVER_TAP)])
    pages = [
        [pl("sky"), pl("ground"), pl("kid_jump", "animation_2", x=640, y=420), pl(tap, "animate_btn_2_s16", x=560, y=300)],
        [pl("sky"), pl("ground"), pl("ball_roll", "animation_3", x=200, y=420), pl(tap, "animate_btn_3_s12s24t1", x=200, y=320)],
        [pl("night"), pl("star_twinkle", "star_loop", x=1000, y=600), pl("star_twinkle", "animation_5", x=300, y=600),
         pl(tap, "animate_btn_5_l", x=-100, y=-100, visible=False)],
        [pl("sky"), pl("ground"), pl("counter", "animation_4", x=900, y=300), pl(tap, "counting_btn", x=1000, y=380),
         pl("kid", x=400, y=400)],
        [pl("sky"), pl("ground"), pl("sun_bob", "animation_6", x=1080, y=140), pl(tap, "animate_btn_6_ups20", x=1180, y=220),
         pl("kid", x=640, y=400)],
        [pl("sky"), pl("ground"), pl("kid_jump", "animation_7", x=640, y=420), pl(tap, "animate_btn_7_s16o", x=560, y=300)],
    ]
    pages.append(closing_page(b))
    return b, b.build(pages)


def super_frog():
    b = Book("comics", "super-frog", "super-frog_v", "Super Frog", "#43A047", 4)
    b.art()
    tap = b.tap_button()
    b.add(moving("frog_fly", "frog", 20, dx=500, dy=-200))
    b.add(moving("frog_bounce", "frog", 12, dy=-100))
    b.add(moving("cape_flap", "cape", 8, spin=10))
    b.add({"id": "zoom", "kind": "sound", "mp3": {"speak": "zoom zoom"}})
    b.add(moving("frog_zoom", "frog", 20, dx=500, dy=-200, sounds=[{"frame": 1, "frames": 20, "sound": "zoom"}]))
    b.add(text("boom_txt", "BOOM!", 300, 100, 64, "#E53935"))
    b.add(clip("caption", [{"frame": 1, "place": []}, {"frame": 2, "place": [pl("boom_txt")]}], frames=2,
               actions=stop_at(1)))
    # The cover: Super Frog in his red cape flying over his pond after the fly, with a friend on a
    # lily pad below, and the frog at the side who bounces when tapped.
    b.add(pond("pond_fig"))
    b.add(grass("grass_fig"))
    b.add(bug("bug_fig"))
    b.add(shape("lily_pad", [ellipse(-50, -16, 100, 32, "#2E7D32"), ellipse(-40, -12, 80, 22, "#388E3C")]))
    b.add(clip("cover_pic", [{"frame": 1, "place": [
        pl("pond_fig", x=420, y=710, scaleX=1.2, scaleY=1.2),
        pl("lily_pad", x=300, y=712), pl("frog", x=300, y=700, scaleX=0.5, scaleY=0.5),
        pl("lily_pad", x=560, y=730, scaleX=0.8, scaleY=0.8),
        *[pl("grass_fig", x=x, y=y) for x, y in ((80, 720), (130, 760), (760, 700), (820, 740), (960, 770))],
        pl("cape", x=575, y=535, scaleX=0.8, scaleY=0.8, rotation=100), pl("frog", x=640, y=520, scaleX=0.9, scaleY=0.9, rotation=-15),
        pl("bug_fig", x=900, y=480, scaleX=1.6, scaleY=1.6),
        pl("star", x=820, y=440, scaleX=0.5, scaleY=0.5), pl("star", x=960, y=560, scaleX=0.4, scaleY=0.4)]}]))
    b.title_clip([("BTNsuper_frog_step200_150_100", 7, "Read the title"), ("BTNtheend_vq", 3, "Yay!")],
                 [pl("cover_pic"), pl("frog_bounce", "animation_1", x=1080, y=620), pl(tap, "animate_btn_1_s12", **COVER_TAP)])
    pages = [
        [pl("sky"), pl("ground"), pl("frog_fly", "animation_2", x=200, y=600), pl(tap, "animate_btn_2_s20t1", x=200, y=700)],
        # 2: the picture caption that the narration's picture cues step (mc_sound1).
        [pl("sky"), pl("ground"), pl("caption", "mc_sound1", x=900, y=500),
         pl("frog_bounce", "animation_3", x=640, y=600), pl(tap, "animate_btn_3_s12", x=760, y=560)],
        [pl("sky"), pl("ground"), pl("cape_flap", "cape_loop", x=300, y=420), pl("frog", x=300, y=420),
         pl("frog_bounce", "animation_4", x=900, y=600), pl(tap, "animate_btn_4_g6_12", x=-100, y=-100, visible=False)],
        [pl("sky"), pl("ground"), pl("frog_zoom", "animation_5", x=100, y=700), pl(tap, "animate_btn_5_ms20", x=900, y=300)],
    ]
    pages.append(closing_page(b))
    return b, b.build(pages)


BOOKS = [little_red_hen, icandoit, super_frog]

# The title sounds the covers' buttons speak: content path -> words.
TITLE_SOUNDS = {
    "ms/folk-tales/little-red-hen.mp3": "The Little Red Hen",
    "ms/folk-tales/folk-tales.mp3": "Folk tales",
    "ms/fiction-nonfiction/i-can-do-it.mp3": "I can do it!",
    "ms/fiction-nonfiction/fiction-nonfiction.mp3": "Fiction and nonfiction",
    "ms/comics/super-frog.mp3": "Super Frog!",
    "ms/kuddos/theend-vq.mp3": "The end. Yay!",
}


def text_pages(src, b):
    """The page count of the book's text file (content/site/xml), or None when it is missing."""
    path = os.path.join(os.path.dirname(os.path.abspath(src)), "xml", b.section, b.name + "_v.xml")
    if not os.path.isfile(path):
        return None
    import xml.etree.ElementTree as ET
    pages = ET.parse(path).getroot().find("pages")
    return len(pages.findall("page")) if pages is not None else 0


def write_sources(src):
    for make in BOOKS:
        b, movie = make()
        book = next(s for s in movie["symbols"] if s["id"] == "book")
        n = text_pages(src, b)
        # One book frame per text page and the closing page after them.
        if n is not None and book.get("frames", 1) != n + 1:
            sys.exit("%s/%s: the text has %d pages but the book clip %d frames" % (b.section, b.name, n, book["frames"]))
        write(os.path.join(src, "tovel", b.section, b.stem + ".zms"),
              ["The demo book movie %s/%s (written by content/tools/book_movies.py)." % (b.section, b.stem)], movie)


def speak_sounds(out):
    from story_books import title_sounds
    sounds = dict(TITLE_SOUNDS, **title_sounds())
    speak_mp3s([(words, os.path.join(out, rel)) for rel, words in sorted(sounds.items())])


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in ("src", "sounds"):
        sys.exit(__doc__)
    if sys.argv[1] == "src":
        write_sources(sys.argv[2])
    else:
        speak_sounds(sys.argv[2])
        if "--stamp" in sys.argv:
            with open(sys.argv[sys.argv.index("--stamp") + 1], "w") as f:
                f.write("ok\n")


if __name__ == "__main__":
    main()
