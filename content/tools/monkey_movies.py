"""Writes the demo movies of the monkey-mash subtraction game (the site's
mi/math2/selected-2nd/monkey-mash-*_v): the intro, the main game and the two rides, 1280 x 800,
with every instance name, frame label and sound clip the game drives. Every voice is a
{"speak": ...} sound, spoken when the content is built.

  - intro (60 frames): the title and the welcome; the game shows Next at frame 4, stops at 54.
  - main: the opening (the instructions, up to "END_INTRO"), then one ending per puzzle type
    ("TYPE_<t>" .. "END_TYPE_<t>") and "END", where the two ride signs `bumper` and `cyclone`
    stand on the last frame. The board's cells, the tiles `number1`..`number10`, the banana pack
    (`numberA`, `minusB`), the `pegboard` and the sound clips `snd_*` (frame 1 silent, the voice
    from frame 2 to the last frame).
  - bumper and roller-coaster: a ride that runs from the first frame to the last.

python3 content/tools/monkey_movies.py content/site/src
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import zms  # noqa: E402
from zms import circle, clip, ellipse, layer, pl, rect, rrect, shape, text, track  # noqa: E402

W, H = 1280, 800
WORDS = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve",
         "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen"]
# The home positions of the tiles, row by row (the game puts them there).
HOME = [[(381.35, 356.5), (611.95, 356.5), (843.5, 356.5)],
        [(368.15, 476.7), (612.85, 476.7), (857.3, 476.7)],
        [(356.1, 605.7), (612.85, 605.7), (872.25, 605.7)]]
TYPES = ["TYPE_IA", "TYPE_IB", "TYPE_IIA", "TYPE_IIB"]
OPENING = 100     # frames of the opening; "END_INTRO" on the next frame
ENDING = 48       # frames of each type's ending
CLOSE = 48        # frames from "END" to the last frame
NUMBER_FRAMES = 25  # a number's clip: one resting frame and just over a second of voice
MAROON = "#7A1D38"
LEAF = "#2E7D32"


def voice(S, id, words):
    S.append({"id": id, "kind": "sound", "mp3": {"speak": words}})


def sound_clips(S, clips):
    """Sound clips (name, words, frames): frame 1 silent, the voice from frame 2 to the last frame."""
    S.append(shape("snd_dot", [rect(0, 0, 1, 1, "#000000", 0)]))
    places = []
    for name, words, frames in clips:
        voice(S, "v_" + name, words)
        S.append(clip(name, [layer("s", [pl("snd_dot")])], frames=frames,
                      sounds=[{"frame": 2, "frames": frames - 1, "sound": "v_" + name}]))
        places.append(pl(name, name, x=-20, y=-20))
    return places


def monkey(S, id, scale=1.0):
    """A monkey's face: ears, head, muzzle and eyes, centred on the origin."""
    s = scale
    S.append(shape(id, [
        circle(-46 * s, -6 * s, 20 * s, "#6D4C41"), circle(46 * s, -6 * s, 20 * s, "#6D4C41"),
        circle(-46 * s, -6 * s, 11 * s, "#D7B899"), circle(46 * s, -6 * s, 11 * s, "#D7B899"),
        circle(0, 0, 44 * s, "#795548"),
        ellipse(-30 * s, -4 * s, 60 * s, 44 * s, "#D7B899"),
        circle(-14 * s, -14 * s, 7 * s, "#FFFFFF"), circle(14 * s, -14 * s, 7 * s, "#FFFFFF"),
        circle(-14 * s, -13 * s, 3.5 * s, "#212121"), circle(14 * s, -13 * s, 3.5 * s, "#212121"),
        ellipse(-12 * s, 10 * s, 24 * s, 10 * s, "#4E342E"),
    ]))


def jungle(S):
    # Sky and ground reach past the movie's edges, into the room the fitted movie leaves on a screen.
    S.append(shape("jungle", [rect(-W / 2, -H / 2, 2 * W, H / 2 + 560, "#7CC576"), rect(-W / 2, 560, 2 * W, H + 240, "#5BA157"),
                              ellipse(0, 0, 260, 170, LEAF), ellipse(1010, 0, 270, 190, LEAF),
                              ellipse(520, 0, 240, 60, LEAF)]))
    return [pl("jungle")]


def intro():
    S = []
    places = jungle(S)
    monkey(S, "big_monkey", 2.2)
    S.append(text("intro_title", "Monkey Mash", 900, 110, size=84, color="#FFF59D", bold=True))
    S.append(text("intro_line", "Take away, then tap the answer!", 900, 60, size=40, color="#FFFFFF"))
    voice(S, "v_welcome", "Welcome to Monkey Mash!")
    places += [pl("intro_title", x=190, y=90), pl("intro_line", x=190, y=210)]
    bounce = [{"frame": f, "place": [pl("big_monkey", x=640, y=470 - (20 if (f // 6) % 2 else 0))]}
              for f in range(1, 61, 6)]
    m = zms.movie(S, [layer("back", places), track("monkey", bounce)], frames=60, width=W, height=H)
    m["root"]["sounds"] = [{"frame": 2, "frames": 53, "sound": "v_welcome"}]
    return m


def board(S):
    """The cells under the tiles: lit, lit deeper once answered, dark while the monkey jumps in,
    and each cell's jump (empty at rest; the monkey leaps in and stays on the last frame)."""
    S.append(shape("cell_lit", [ellipse(-78, -40, 156, 80, "#FFEB3B", line={"thickness": 3, "color": "#F9A825"})]))
    S.append(shape("cell_deep", [ellipse(-78, -40, 156, 80, "#FBC02D", line={"thickness": 3, "color": "#F57F17"})]))
    S.append(shape("cell_dark", [ellipse(-78, -40, 156, 80, "#3E2723")]))
    for look in ("cell_lit", "cell_deep", "cell_dark"):
        S.append(clip(look + "_clip", [layer("c", [pl(look)])]))
    monkey(S, "jump_monkey", 0.8)
    frames = 30
    keys = [{"frame": 1, "place": []}]
    for f in range(2, frames + 1):
        lift = [0, 90, 150, 180, 190, 180, 150, 110, 60, 20][f - 2] if f - 2 < 10 else 0
        keys.append({"frame": f, "place": [pl("jump_monkey", y=-10 - lift)]})
    S.append(clip("jump", [track("monkey", keys)], frames=frames,
                  labels=[{"frame": 9, "name": "touch"}, {"frame": 20, "name": "landed"}]))
    places = []
    for r in range(3):
        for c in range(3):
            x, y = HOME[r][c]
            rc = "%d%d" % (r, c)
            places += [pl("cell_deep_clip", "yellowInsideDeeper" + rc, x=x, y=y),
                       pl("cell_lit_clip", "yellowInside" + rc, x=x, y=y),
                       pl("cell_dark_clip", "blackInside" + rc, x=x, y=y, visible=False)]
    jumps = [pl("jump", "jump%d%d" % (r, c), x=HOME[r][c][0], y=HOME[r][c][1]) for r in range(3) for c in range(3)]
    return places, jumps


def tiles(S):
    S.append(shape("tile_plate", [rrect(-56, -44, 112, 88, "#FFF176", e=30, line={"thickness": 4, "color": "#8D6E63"})]))
    places = []
    for n in range(1, 11):
        S.append(text("tile_txt%d" % n, str(n), 100, 70, size=56, color=MAROON, bold=True, centred=True))
        S.append(clip("tile%d" % n, [layer("t", [pl("tile_plate"), pl("tile_txt%d" % n, "txt", y=4)])], button=True))
        r, c = divmod(n - 1, 3)
        x, y = HOME[r][c] if n < 10 else (1120, 605.7)
        places.append(pl("tile%d" % n, "number%d" % n, x=x, y=y))
    return places


def pack(S):
    """The banana pack: "a - b = ?" with a and b in text fields the game fills and colours."""
    S.append(shape("pack_plate", [ellipse(-120, -110, 70, 40, "#FBC02D"), ellipse(-40, -118, 70, 40, "#FDD835"),
                                  ellipse(40, -110, 70, 40, "#FBC02D"),
                                  rrect(-250, -70, 500, 140, "#FFD54F", e=60, line={"thickness": 5, "color": "#8D6E63"})]))
    S.append(text("pack_a", "", 130, 90, size=72, color=MAROON, bold=True, centred=True))
    S.append(text("pack_b", "", 110, 90, size=72, color=MAROON, bold=True, centred=True))
    S.append(text("pack_minus", "\u2212", 70, 90, size=72, color=MAROON, bold=True, centred=True))
    S.append(text("pack_equals", "= ?", 150, 90, size=72, color=MAROON, bold=True, centred=True))
    S.append(clip("numberA_clip", [layer("t", [pl("pack_a", "txt")])]))
    S.append(clip("minusB_clip", [layer("t", [pl("pack_minus", "minus", x=-45), pl("pack_b", "txt", x=40)])]))
    S.append(clip("pack", [layer("p", [pl("pack_plate"), pl("numberA_clip", "numberA", x=-165, y=4),
                                       pl("minusB_clip", "minusB", x=0, y=4), pl("pack_equals", x=160, y=4)])]))
    return [pl("pack", "bananaPack", x=640, y=150, visible=False)]


def pegboard(S):
    """Twenty holes in two rows of ten: a green peg in each, and a red ring for the ones taken away."""
    S.append(shape("peg_board", [rrect(-300, -80, 600, 160, "#8D6E63", e=30, line={"thickness": 4, "color": "#5D4037"})]))
    S.append(shape("peg_green", [circle(0, 0, 17, "#43A047", line={"thickness": 2, "color": "#1B5E20"})]))
    S.append(shape("peg_red", [circle(0, 0, 21, "#E53935", 0.85), circle(0, 0, 9, "#FFFFFF", 0.9)]))
    places = [pl("peg_board")]
    reds = []
    for k in range(20):
        x, y = -252 + 56 * (k % 10), -36 + 72 * (k // 10)
        S.append(clip("green%d" % k, [layer("p", [pl("peg_green")])]))
        S.append(clip("red%d" % k, [layer("p", [pl("peg_red")])]))
        places.append(pl("green%d" % k, "greenPeg%d" % k, x=x, y=y))
        reds.append(pl("red%d" % k, "redPeg%d" % k, x=x, y=y, visible=False))
    S.append(clip("pegs", [layer("board", places), layer("taken", reds)]))
    return [pl("pegs", "pegboard", x=640, y=150, visible=False)]


def signs(S):
    out = []
    for name, words, colour, x in (("bumper", ("Bumper", "cars"), "#1E88E5", 150),
                                   ("cyclone", ("Roller", "coaster"), "#E53935", 1130)):
        S.append(shape(name + "_plate", [rrect(-125, -135, 250, 270, colour, e=40,
                                               line={"thickness": 5, "color": "#FFFFFF"})]))
        parts = [pl(name + "_plate")]
        for i, w in enumerate(words):
            S.append(text("%s_label%d" % (name, i), w, 230, 50, size=34, bold=True, centred=True))
            parts.append(pl("%s_label%d" % (name, i), y=-100 + 40 * i))
        S.append(text(name + "_go", "Tap me!", 230, 40, size=26, color="#FFF59D", bold=True, centred=True))
        parts.append(pl(name + "_go", y=100))
        S.append(clip(name + "_sign", [layer("s", parts)], button=True))
        out.append(pl(name + "_sign", name, x=x, y=330))
    return out


def main():
    S = []
    back = jungle(S)
    S.append(text("main_title", "Monkey Mash", 500, 60, size=44, color="#FFF59D", bold=True))
    back.append(pl("main_title", x=20, y=8))
    cells, jumps = board(S)
    tile_places = tiles(S)
    sums = pack(S) + pegboard(S)
    clips = [("snd_Equation", "Here is a take-away sum.", 40), ("snd_Minus", "take away", 25),
             ("snd_Right", "Yes! Great job!", 36), ("snd_Wrong", "Oops! Try again.", 30)]
    clips += [("snd_A%d" % a, WORDS[a], NUMBER_FRAMES) for a in range(7, 19)]
    clips += [("snd_B%d" % b, WORDS[b], NUMBER_FRAMES) for b in (3, 4, 5, 6, 8, 9)]
    clips += [("snd_C%d" % c, WORDS[c], NUMBER_FRAMES) for c in (3, 4, 5, 6)]
    sound_places = sound_clips(S, clips)

    # Frames: the opening, one ending per type, the close with the ride signs.
    labels = [{"frame": OPENING + 1, "name": "END_INTRO"}]
    f = OPENING + 2
    endings = []
    S.append(text("hooray", "Hooray!", 700, 120, size=96, color="#FFF59D", bold=True, centred=True))
    voice(S, "v_hooray", "Hooray! You did it!")
    sounds = [{"frame": 2, "frames": OPENING - 1, "sound": "v_rules"}]
    for t in TYPES:
        labels.append({"frame": f, "name": t})
        labels.append({"frame": f + ENDING, "name": "END_" + t})
        endings.append({"frame": f, "place": [pl("hooray", x=640, y=150)]})
        endings.append({"frame": f + ENDING, "place": []})
        sounds.append({"frame": f, "frames": ENDING, "sound": "v_hooray"})
        f += ENDING + 1
    end = f
    total = end + CLOSE
    labels.append({"frame": end, "name": "END"})
    S.append(text("pick", "Pick a ride!", 700, 90, size=64, color="#FFFFFF", bold=True, centred=True))
    voice(S, "v_pick", "Pick a ride!")
    voice(S, "v_rules", "Take away the numbers. Then tap the answer!")
    sounds.append({"frame": end, "frames": CLOSE, "sound": "v_pick"})
    endings.append({"frame": end, "place": [pl("pick", x=640, y=150)]})
    opening = [{"frame": 1, "place": [pl("rules", x=640, y=150)]}, {"frame": OPENING + 1, "place": []}]
    S.append(text("rules", "Take away, then tap the answer!", 1000, 80, size=48, color="#FFFFFF", bold=True,
                  centred=True))
    sign_keys = [{"frame": 1, "place": []}, {"frame": end, "place": signs(S)}]
    m = zms.movie(S, [layer("back", back), layer("cells", cells), layer("tiles", tile_places), layer("jumps", jumps),
                      layer("sums", sums), track("opening", opening), track("endings", endings),
                      track("signs", sign_keys), layer("sounds", sound_places)],
                  frames=total, labels=labels, width=W, height=H)
    m["root"]["sounds"] = sounds
    return m


def ride(kind):
    S = []
    places = jungle(S)
    frames = 120
    if kind == "bumper":
        title, words = "Bumper cars!", "Bumper cars! Beep beep! Bump!"
        for car, colour in (("car_a", "#1E88E5"), ("car_b", "#FB8C00")):
            S.append(shape(car, [rrect(-70, -40, 140, 80, colour, e=30), circle(-40, 40, 16, "#212121"),
                                 circle(40, 40, 16, "#212121")]))
        monkey(S, "rider", 0.6)
        keys_a, keys_b = [], []
        for f in range(1, frames + 1, 4):
            t = (f - 1) / (frames - 1)
            go = 1 - abs(2 * t - 1)  # out and back
            keys_a.append({"frame": f, "place": [pl("car_a", x=200 + 360 * go, y=540),
                                                 pl("rider", x=200 + 360 * go, y=480)]})
            keys_b.append({"frame": f, "place": [pl("car_b", x=1080 - 360 * go, y=540)]})
        tracks = [track("a", keys_a), track("b", keys_b)]
    else:
        title, words = "Roller coaster!", "Roller coaster! Up, up, and whee!"
        S.append(shape("rails", [zms.path([["M", 0, 640], ["Q", 320, 120, 640, 480], ["Q", 960, 800, 1280, 360],
                                           ["L", 1280, 384], ["Q", 960, 830, 640, 504], ["Q", 320, 150, 0, 664],
                                           ["Z"]], "#6D4C41")]))
        S.append(shape("cart", [rrect(-50, -30, 100, 50, "#E53935", e=20)]))
        monkey(S, "rider", 0.5)
        places.append(pl("rails"))
        pts = []
        for f in range(1, frames + 1, 3):
            t = (f - 1) / (frames - 1)
            # The upper rail: two quadratic arcs, each over half of the ride.
            if t < 0.5:
                u = 2 * t
                x, y = 2 * u * (1 - u) * 320 + u * u * 640, (1 - u) ** 2 * 640 + 2 * u * (1 - u) * 120 + u * u * 480
            else:
                u = 2 * t - 1
                x = (1 - u) ** 2 * 640 + 2 * u * (1 - u) * 960 + u * u * 1280
                y = (1 - u) ** 2 * 480 + 2 * u * (1 - u) * 800 + u * u * 360
            pts.append({"frame": f, "place": [pl("cart", x=x, y=y - 25), pl("rider", x=x, y=y - 70)]})
        tracks = [track("cart", pts)]
    S.append(text("ride_title", title, 900, 100, size=72, color="#FFF59D", bold=True, centred=True))
    voice(S, "v_ride", words)
    places.append(pl("ride_title", x=640, y=140))
    m = zms.movie(S, [layer("back", places)] + tracks, frames=frames, width=W, height=H)
    m["root"]["sounds"] = [{"frame": 2, "frames": frames - 1, "sound": "v_ride"}]
    return m


def main_cli(out):
    folder = os.path.join(out, "math2", "selected-2nd")
    note = ["Written by content/tools/monkey_movies.py: a monkey-mash demo movie."]
    zms.write(os.path.join(folder, "monkey-mash-intro_v.zms"), note, intro())
    zms.write(os.path.join(folder, "monkey-mash-main_v.zms"), note, main())
    zms.write(os.path.join(folder, "monkey-mash-bumper_v.zms"), note, ride("bumper"))
    zms.write(os.path.join(folder, "monkey-mash-roller-coaster_v.zms"), note, ride("roller"))


if __name__ == "__main__":
    main_cli(sys.argv[1] if len(sys.argv) > 1 else "content/site/src")
