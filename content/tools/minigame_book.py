#!/usr/bin/env python3
"""Writes the movie source of the demo book "game-day" (fiction-nonfiction), whose pages hold
the book mini-games: the maze, the number game, the dragon game, five story pages, then the race
(page 9) and the page its winner changes (page 10, where auto-read follows the winner).

  minigame_book.py <content/site/src>   writes tovel/fiction-nonfiction/game-day_v.zms

Each game is a clip on the book clip named "minigame_" + the game's name; its parts carry the
instance names the game's code drives. The book text is content/site/xml/fiction-nonfiction/
game-day_v.xml (ten pages).
"""
import os
import sys

from book_movies import COVER_TAP, Book, clip, closing_page, moving, text
from zms import circle, clip as zclip, pl, rect, rrect, shape, stop_at, track, write

CELL = 35
# The maze the game's code walks (its rows, 0 border, 2 wall, 1 path); only drawn here.
MAZE_ROWS = [
    "000000000000000", "011111111111110", "012222212222210", "012111212111210", "012121212121210",
    "011121112121110", "022222212122220", "011111112111110", "012222122222210", "012111111111210",
    "012122222221210", "011121111121110", "022221222122210", "011111211111210", "012222212221210",
    "011111212111210", "022221212122210", "011111211121110", "011111111211111", "000000000000000",
]


def plate_button(b, id, label, w, h, color, size=28):
    """A pressable clip of two frames: 1 normal, 2 under the pointer."""
    b.add(shape(id + "_plate", [rrect(-w / 2, -h / 2, w, h, color, e=24)]))
    b.add(shape(id + "_glow", [rrect(-w / 2 - 6, -h / 2 - 6, w + 12, h + 12, "#FFF59D", e=28),
                               rrect(-w / 2, -h / 2, w, h, color, e=24)]))
    b.add(text(id + "_label", label, w - 8, h - 8, size, "#FFFFFF"))
    return b.add(clip(id, [{"frame": 1, "place": [pl(id + "_plate"), pl(id + "_label")]},
                           {"frame": 2, "place": [pl(id + "_glow"), pl(id + "_label")]}],
                      frames=2, button=True, actions=stop_at(1)))


def race(b):
    b.add(shape("track", [rect(0, 0, 900, 220, "#BCAAA4"), rect(0, 105, 900, 10, "#FFFFFF")]))
    b.add(shape("girl_art", [circle(0, -60, 24, "#FFCC80"), rrect(-22, -36, 44, 60, "#EC407A", e=20)]))
    b.add(shape("boy_art", [circle(0, -60, 24, "#FFCC80"), rrect(-22, -36, 44, 60, "#42A5F5", e=20)]))
    b.add(shape("apple", [circle(0, 0, 26, "#E53935"), rect(-3, -36, 6, 14, "#5D4037")]))
    b.add(shape("clock_bar", [rect(0, 0, 4, 20, "#FF7043")]))
    # Runners: 1-25 the run (a bob), 26-79 the apple stretch (a jump), 80 back on the ground.
    for who in ("girl", "boy"):
        kfs = []
        for f in range(1, 81):
            y = -8 * ((f - 1) % 6 > 2) if f <= 25 else -round(40 * (1 - abs((f - 52) / 27)), 1)
            kfs.append({"frame": f, "place": [pl(who + "_art", y=y)]})
        b.add(clip("runner_" + who, kfs, frames=80))
    # The race timer: a bar that fills over 10 s.
    b.add(clip("race_timer", [{"frame": f, "place": [pl("clock_bar", scaleX=f)]} for f in range(1, 241)], frames=240))
    b.add(clip("apple_btn", [{"frame": 1, "place": [pl("apple")]}], button=True))
    for id, label, color in (("boy_btn", "Boy!", "#1E88E5"), ("girl_btn", "Girl!", "#D81B60"),
                             ("start_btn", "Start", "#43A047")):
        b.add(shape(id + "_plate", [rrect(-80, -35, 160, 70, color, e=30)]))
        b.add(text(id + "_label", label, 150, 60, 30))
        b.add(clip(id, [{"frame": 1, "place": [pl(id + "_plate"), pl(id + "_label")]}], button=True))
    b.add(clip("race_bg", [{"frame": 1, "place": [pl("track")]}]))
    b.add(clip("race_f1", [{"frame": 1, "place": [
        pl("race_bg", "bg"), pl("runner_girl", "girl", x=450, y=90), pl("runner_boy", "boy", x=450, y=200),
        pl("race_timer", "timer", x=0, y=-40), pl("apple_btn", "btnApple1", x=700, y=60),
        pl("apple_btn", "btnApple2", x=780, y=170), pl("boy_btn", "btnBoy", x=250, y=300),
        pl("girl_btn", "btnGirl", x=650, y=300)]}]))
    for id, words, color in (("race_f2", "The boy wins!", "#1E88E5"), ("race_f3", "The girl wins!", "#D81B60")):
        b.add(text(id + "_txt", words, 600, 100, 64, color))
        b.add(clip(id, [{"frame": f, "place": [pl("track"), pl(id + "_txt", x=450, y=110, scaleX=0.5 + f / 48,
                                                                scaleY=0.5 + f / 48)]} for f in range(1, 25)],
                   frames=24))
    return b.add(zclip("race", [
        track("race", [{"frame": 1, "place": [pl("race_f1", "f1")]}, {"frame": 2, "place": [pl("race_f2", "f2")]},
                       {"frame": 3, "place": [pl("race_f3", "f3")]}]),
        track("start", [{"frame": 1, "place": [pl("start_btn", "btnStart", x=450, y=110)]}, {"frame": 2, "place": []}]),
    ], frames=3, actions=stop_at(1, 2, 3)))


def winner_page_art(b):
    b.add(shape("cup", [rrect(-40, -50, 80, 70, "#FFC107", e=30), rect(-8, 20, 16, 30, "#FFA000"),
                        rect(-30, 50, 60, 12, "#FFA000")]))
    b.add(moving("cup_boy", "cup", 35, dy=-60))
    b.add(moving("cup_girl", "cup", 50, spin=30))
    tap = b.tap_button()
    return [pl("sky"), pl("ground"), pl("cup_boy", "animation_10", x=300, y=380),
            pl(tap, "animate_btn_10_s35t32", x=300, y=470), pl("cup_girl", "animation_11", x=980, y=380),
            pl(tap, "animate_btn_11_s50t47", x=980, y=470)]


def maze(b):
    b.add(shape("tile_border", [rect(0, 0, CELL, CELL, "#37474F")]))
    b.add(shape("tile_wall", [rect(0, 0, CELL, CELL, "#8D6E63"), rect(2, 2, CELL - 4, CELL - 4, "#A1887F")]))
    b.add(shape("rope_h", [rect(0, 0, CELL, 6, "#FF9800")]))
    b.add(shape("rope_v", [rect(0, 0, 6, CELL, "#FF9800")]))
    b.add(shape("maze_floor", [rect(0, 0, 15 * CELL, 20 * CELL, "#FFF8E1")]))
    b.add(shape("maze_goal", [rect(6 * CELL, 7 * CELL, CELL, 2 * CELL, "#C5E1A5")]))
    for id, sym in (("tile1_clip", "tile_border"), ("tile2_clip", "tile_wall"), ("ropeH_clip", "rope_h"),
                    ("ropeV_clip", "rope_v")):
        b.add(clip(id, [{"frame": 1, "place": [pl(sym)]}]))
    # The hero, one clip per direction: a walking bob and eyes looking his way.
    eyes = {"left": (-6, 0), "right": (6, 0), "up": (0, -6), "down": (0, 6)}
    for d, (ex, ey) in eyes.items():
        b.add(shape("wob_" + d, [circle(17, 17, 15, "#7E57C2"), circle(12 + ex, 14 + ey, 4, "#FFFFFF"),
                                 circle(22 + ex, 14 + ey, 4, "#FFFFFF")]))
        b.add(clip("wob_clip_" + d, [{"frame": f, "place": [pl("wob_" + d, y=-2 * (f % 2))]} for f in range(1, 9)],
                   frames=8))
    b.add(shape("monster_art", [circle(0, 0, 40, "#2E7D32"), circle(-14, -10, 8, "#FFFFFF"), circle(14, -10, 8, "#FFFFFF")]))
    b.add(shape("fire", [circle(0, 0, 20, "#FF5722", 0.8), circle(0, 0, 10, "#FFEB3B")]))
    b.add(zclip("monster_clip", [
        track("body", [{"frame": 1, "place": [pl("monster_art")]}]),
        track("fire", [{"frame": 1, "place": []}] +
              [{"frame": f, "place": [pl("fire", x=-50 - 6 * (f - 2), scaleX=0.5 + f / 24, scaleY=0.5 + f / 24)]}
               for f in range(2, 25)]),
    ], frames=24))
    # A star of the finale rests unseen on frame 1 until it plays.
    b.add(clip("star_burst", [{"frame": 1, "place": []}] +
               [{"frame": f, "place": [pl("star", y=-10 * (f - 1), rotation=15 * (f - 1))]} for f in range(2, 13)],
               frames=12))
    for id, label in (("maze_left", "<"), ("maze_right", ">"), ("maze_up", "^"), ("maze_down", "v")):
        b.add(shape(id + "_plate", [rrect(-40, -40, 80, 80, "#5C6BC0", e=30)]))
        b.add(text(id + "_label", label, 70, 70, 44))
        b.add(clip(id, [{"frame": 1, "place": [pl(id + "_plate"), pl(id + "_label")]}], button=True))
    b.add(text("maze_done", "You did it!", 500, 90, 60, "#FF7043"))
    places = [pl("maze_floor"), pl("maze_goal"), pl("tile1_clip", "tile1", visible=False),
              pl("tile2_clip", "tile2", visible=False), pl("ropeH_clip", "ropeH", visible=False),
              pl("ropeV_clip", "ropeV", visible=False),
              # The keys stay above the player bar, which covers the page's bottom middle on a wide screen.
              pl("maze_left", "btnLeft", x=620, y=460), pl("maze_right", "btnRight", x=800, y=460),
              pl("maze_up", "btnUp", x=710, y=370), pl("maze_down", "btnBottom", x=710, y=550),
              pl("monster_clip", "monster", x=720, y=200)]
    for d in ("left", "right", "up", "down"):
        places.append(pl("wob_clip_" + d, "wob" + d, x=14 * CELL, y=18 * CELL, visible=(d == "left")))
    for k in range(1, 31):
        places.append(pl("star_burst", "starss%d" % k, x=6 * CELL + 17 + (k % 6) * 12 - 30, y=8 * CELL - (k // 6) * 12,
                         scaleX=0.4, scaleY=0.4))
    # Its own timeline plays the finale: a cheer over the maze for a second and a half.
    return b.add(zclip("maze", [
        track("maze", [{"frame": 1, "place": places}]),
        track("cheer", [{"frame": 1, "place": []}, {"frame": 2, "place": [pl("maze_done", x=262, y=330)]}]),
    ], frames=36))


def number_game(b):
    parts = []
    # The number buttons stand above the page text, which a book sets at y 600 to 700.
    x0, y0 = 280, 540
    for i, (name, label) in enumerate((("_six_btn", "6"), ("_seven_btn", "7"), ("_eight_btn", "8"))):
        parts.append(pl(plate_button(b, "num" + label, label, 110, 90, "#7E57C2", 48), name, x=x0 + i * 160, y=y0))
    for i, (name, label) in enumerate((("_eleven_btn", "11"), ("_twelve_btn", "12"), ("_thirteen_btn", "13"))):
        parts.append(pl(plate_button(b, "num" + label, label, 110, 90, "#26A69A", 48), name, x=x0 + i * 160, y=y0))
        answers = {"6": "No, 6", "7": "Yes, 7!", "8": "No, 8", "11": "Yes, 11!", "12": "No, 12", "13": "No, 13",
               "11_3": "No, 11", "12_3": "Yes, 12!"}
    for key, words in answers.items():
        good = words.startswith("Yes")
        b.add(text("ans_%s_txt" % key, words, 260, 70, 40, "#2E7D32" if good else "#C62828"))
        for way, y in (("up", 200), ("down", 420)):
            id = "%s_%s" % (way, key)
            # A right answer is shown as it stands; a wrong one pops up and is gone at its last frame.
            if good:
                kfs = [{"frame": 1, "place": [pl("ans_%s_txt" % key)]}]
            else:
                kfs = [{"frame": f, "place": [pl("ans_%s_txt" % key, scaleX=0.4 + f * 0.1, scaleY=0.4 + f * 0.1)]}
                       for f in range(1, 8)] + [{"frame": 8, "place": []}]
            b.add(clip("ans_" + id, kfs, frames=8))
            parts.append(pl("ans_" + id, id, x=980, y=y))
    # Monkey groups: each monkey a small looping clip that the game starts.
    b.add(shape("monkey", [circle(0, 0, 22, "#8D6E63"), circle(-20, -16, 9, "#8D6E63"), circle(20, -16, 9, "#8D6E63"),
                           circle(0, 4, 12, "#D7CCC8")]))
    b.add(moving("monkey_hop", "monkey", 12, dy=-20))
    for name, (a, c) in (("_34_monkey", (3, 4)), ("_56_monkey", (5, 6)), ("_48_monkey", (4, 8))):
        places = [pl("monkey_hop", "m%d" % i, x=60 * i, y=0) for i in range(a)]
        places += [pl("monkey_hop", "m%d" % (a + i), x=60 * i, y=220) for i in range(c)]
        b.add(clip("group" + name, [{"frame": 1, "place": places}]))
        parts.append(pl("group" + name, name, x=120, y=200, visible=(name == "_34_monkey")))
    b.add(moving("star_spin", "star", 16, spin=180))
    parts.append(pl("star_spin", "star_monkey", x=640, y=330))
    # Each sum on a pale plate of its own, readable on a day sky and on a night one alike.
    b.add(shape("formula_plate", [rrect(-210, -45, 420, 90, "#FFFFFF", 0.85, e=30)]))
    for i, words in enumerate(("3 + 4 = ?", "5 + 6 = ?", "4 + 8 = ?")):
        b.add(text("formula%d_txt" % (i + 1), words, 400, 80, 56, "#263238"))
        b.add(clip("formula%d_clip" % (i + 1), [{"frame": 1, "place": [pl("formula_plate"), pl("formula%d_txt" % (i + 1))]}]))
        parts.append(pl("formula%d_clip" % (i + 1), "formula%d" % (i + 1), x=560, y=70))
    b.add(shape("cover", [rrect(0, 0, 280, 90, "#FFFFFF", e=24)]))
    b.add(clip("cover_clip", [{"frame": 1, "place": [pl("cover")]}]))
    parts += [pl("cover_clip", "ck1", x=840, y=155), pl("cover_clip", "ck2", x=840, y=375)]
    b.add(shape("mask_art", [rect(0, 0, 1280, 120, "#FFFFFF", 0.01)]))
    b.add(clip("mask_clip", [{"frame": 1, "place": [pl("mask_art")]}]))
    parts.append(pl("mask_clip", "bMask", x=0, y=150))
    b.add(text("level_txt", "Next!", 200, 70, 40))
    b.add(shape("level_plate", [rrect(-110, -45, 220, 90, "#FB8C00", e=40)]))
    b.add(clip("level_clip", [{"frame": 1, "place": [pl("level_plate"), pl("level_txt")]},
                              {"frame": 2, "place": [pl("level_plate", scaleX=1.1), pl("level_txt")]}],
               frames=2, button=True, actions=stop_at(1)))
    parts.append(pl("level_clip", "level", x=640, y=520))
    # Stars earned: one more star at the end of each stage (stops at 11, 21 and 31).
    kfs = [{"frame": 1, "place": []}]
    for s in range(3):
        kfs.append({"frame": 2 + s * 10, "place": [pl("star", x=60 * k, scaleX=0.6, scaleY=0.6) for k in range(s + 1)]})
    b.add(clip("stars_clip", kfs, frames=31, actions=stop_at(11, 21, 31)))
    parts.append(pl("stars_clip", "stars", x=1050, y=60))
    b.add(moving("steal_clip", "monkey", 50, dx=300, dy=-40))
    parts.append(pl("steal_clip", "steal", x=760, y=560))
    b.add(text("winner_txt", "You win!", 500, 110, 80, "#FF7043"))
    b.add(zclip("winner_clip", [
        track("words", [{"frame": f, "place": [pl("winner_txt", scaleX=0.4 + f * 0.022, scaleY=0.4 + f * 0.022)]}
                        for f in range(1, 31)]),
        track("stars", [{"frame": 1, "place": [pl("stars_clip", "stars", x=-90, y=80)]}]),
    ], frames=30, actions=stop_at(27)))
    parts.append(pl("winner_clip", "winner", x=640, y=330))
    b.add({"id": "well_done", "kind": "sound", "mp3": {"speak": "Well done!"}})
    b.add(zclip("winner_snd_clip", [track("none", [{"frame": 1, "place": []}])], frames=22,
                actions=stop_at(22), sounds=[{"frame": 1, "frames": 22, "sound": "well_done"}]))
    parts.append(pl("winner_snd_clip", "winner_snd"))
    return b.add(clip("morning", [{"frame": 1, "place": parts}]))


def dragon_game(b):
    b.add(shape("dragon_art", [ellipse_fig(-90, -30, 180, 60, "#C62828"), circle(90, -10, 30, "#C62828"),
                               circle(100, -18, 6, "#FFEB3B")]))
    b.add(shape("wing", [{"type": "path", "commands": [["M", -20, -20], ["L", 20, -90], ["L", 40, -20], ["Z"]],
                          "fill": {"color": "#EF9A9A"}}]))
    b.add(zclip("dragon_clip", [
        track("body", [{"frame": 1, "place": [pl("dragon_art")]}]),
        track("wing", [{"frame": f, "place": [pl("wing", scaleY=1 - 0.15 * (f % 5))]} for f in range(1, 11)]),
    ], frames=10))
    # Frame f of the game clip puts the dragon f pixels times four further down the sky.
    b.add(clip("yaygung", [{"frame": f, "place": [pl("dragon_clip", "dragon", x=640, y=120 + 4 * f)]}
                           for f in range(1, 101)], frames=100))
    return "yaygung"


def ellipse_fig(x, y, w, h, color):
    return {"type": "ellipse", "x": x, "y": y, "width": w, "height": h, "fill": {"color": color}}


def game_day():
    b = Book("fiction-nonfiction", "game-day", "game-day_v", "Game Day", "#8E24AA", 10)
    b.art()
    tap = b.tap_button()
    b.add(moving("kid_hop", "kid", 16, dy=-60))
    b.title_clip([("BTNfiction_nonfiction", 3, "Fiction")],
                 [pl("kid_hop", "animation_1", x=1080, y=640), pl(tap, "animate_btn_1_s16", **COVER_TAP)])
    r = race(b)
    page2 = winner_page_art(b)
    m = maze(b)
    n = number_game(b)
    d = dragon_game(b)
    # The games first, then the story up to the race; the race's result is page 10, the page
    # the viewer's auto-read reads by the winner.
    story = [
        [pl("sky"), pl("ground"), pl("sun", x=1080, y=130), pl("kid", x=400, y=460)],
        [pl("sky"), pl("ground"), pl("cloud", x=300, y=140), pl("kid", x=300, y=470), pl("kid", x=600, y=480)],
        [pl("sky"), pl("ground"), pl("sun", x=200, y=120), pl("kid", x=640, y=460)],
        [pl("sky"), pl("ground"), pl("cloud", x=900, y=120), pl("kid", x=500, y=470), pl("kid", x=800, y=470)],
        [pl("sky"), pl("ground"), pl("sun", x=640, y=120), pl("cloud", x=1000, y=160)],
    ]
    pages = [
        [pl("sky"), pl(m, "minigame_ZBMaze", x=40, y=40)],
        [pl("sky"), pl(n, "minigame_ZBMorning")],
        [pl("sky"), pl("ground"), pl(d, "minigame_ZBYayGung")],
    ] + story + [
        [pl("sky"), pl("ground"), pl(r, "minigame_ZBRace", x=190, y=230)],
        page2,
    ]
    pages.append(closing_page(b))
    return b, b.build(pages)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    b, movie = game_day()
    write(os.path.join(sys.argv[1], "tovel", b.section, b.stem + ".zms"),
          ["The demo book movie %s/%s (written by content/tools/minigame_book.py)." % (b.section, b.stem)], movie)


if __name__ == "__main__":
    main()
