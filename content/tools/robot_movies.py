"""Writes the demo movies of the robot place-value activity (the site's
mi/math2/selected-2nd/robot-place-value-*_v): the intro, the three main movies and the two maze
rewards, 1400 x 950, with the instance names and timeline lengths the activity drives.

Every sound clip speaks (in the content's one voice, tools/speech.py): a resting frame 1, then
the words, as long as they last. The main movies show and speak each question: the tube of the
column asked about pops up with its blocks, and the robot asks how many there are; the last round
asks for the digits of a number. The maze rewards draw their links, and the dots and the robot
share the movie's own coordinates, which are the coordinates of the maze's links.

python3 content/tools/robot_movies.py content/site/src
"""
import math
import os
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import zms  # noqa: E402
from zms import circle, clip, layer, path, pl, rect, rrect, shape, stop_at, text, track  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import speech  # noqa: E402

W, H = 1400, 950
FPS = 24
# The links of each maze, in the movie's coordinates: the first link's first point is the start,
# the last link's second point the goal.
BLUE = [((155, 346), (286, 346)), ((286, 346), (355, 346)), ((355, 346), (436, 346)),
        ((436, 346), (466, 234)), ((466, 234), (487, 154)), ((487, 154), (555, 154)),
        ((555, 154), (555, 221)), ((555, 221), (466, 234)), ((466, 234), (384, 235)),
        ((384, 235), (320, 235)), ((320, 235), (346, 153)), ((346, 153), (423, 19)),
        ((423, 19), (550, 19)), ((550, 19), (670, 19)), ((670, 19), (816, 19)), ((816, 19), (898, 139)),
        ((898, 139), (956, 247)), ((956, 247), (1004, 341)), ((1004, 341), (908, 341)),
        ((908, 341), (926, 455)), ((908, 341), (850, 259)), ((850, 259), (784, 137)),
        ((784, 137), (687, 137)), ((687, 137), (687, 221)), ((687, 221), (750, 301)),
        ((750, 301), (796, 403)), ((796, 403), (764, 499)), ((764, 499), (686, 583)),
        ((686, 583), (686, 657)), ((686, 657), (772, 657)), ((772, 657), (834, 567)),
        ((834, 567), (926, 455)), ((926, 455), (1008, 455)), ((1008, 455), (950, 575)),
        ((950, 575), (882, 693)), ((882, 693), (824, 773)), ((824, 773), (692, 773)),
        ((692, 773), (576, 773)), ((576, 773), (416, 773)), ((416, 773), (352, 693)),
        ((352, 693), (292, 593)), ((292, 593), (242, 483)), ((242, 483), (362, 483)),
        ((362, 483), (436, 603)), ((436, 603), (470, 657)), ((470, 657), (550, 657)),
        ((550, 657), (530, 581)), ((530, 581), (510, 491))]
PURPLE = [((57, 145), (260, 146)), ((260, 146), (260, 282)), ((260, 282), (260, 409)),
          ((260, 409), (442, 409)), ((442, 409), (442, 504)), ((442, 504), (265, 512)),
          ((265, 512), (265, 659)), ((265, 659), (446, 659)), ((446, 659), (621, 659)),
          ((621, 659), (798, 659)), ((798, 659), (971, 659)), ((971, 659), (971, 517)),
          ((971, 517), (971, 395)), ((971, 517), (800, 517)), ((971, 395), (800, 390)),
          ((800, 390), (800, 291)), ((442, 504), (623, 504)), ((623, 504), (623, 409)),
          ((623, 409), (623, 277)), ((623, 277), (446, 277)), ((446, 277), (446, 156)),
          ((446, 156), (446, 2)), ((446, 2), (270, 2)), ((446, 2), (621, 2)), ((621, 2), (800, -1)),
          ((800, -1), (978, -5)), ((800, -1), (800, 134)), ((800, 134), (623, 134)),
          ((800, 134), (974, 134)), ((974, 134), (974, 256))]


# The frames the activity acts on (keys shown, answer stops, Next stops, the bins).
KEY_FRAMES = [11, 320, 530, 730]
ANSWER_FRAMES = [17, 45, 87, 325, 347, 366, 535, 551, 567, 732, 777, 822]
NEXT_FRAMES = [307, 520, 702]
BINS_FRAME = 967
# The expected digits, three per round: hundreds, tens, ones.
ANSWERS = {1: [3, 2, 1, 6, 0, 3, 0, 0, 1, 9, 2, 5], 2: [6, 2, 1, 0, 2, 2, 0, 0, 2, 6, 4, 5],
           3: [3, 3, 2, 3, 0, 3, 0, 0, 3, 6, 3, 8]}
EMPTY_COLUMN = {1: 5, 2: 4, 3: 5}
COLUMNS = ["hundreds", "tens", "ones"]
ONE_OF = {"hundreds": "hundred", "tens": "ten", "ones": "one"}

SPOKEN = {
    # intro
    "snd_intro": "Hi! I am Robo. Let's build numbers!",
    "snd_transition": "Look at these blocks.",
    "snd_10ones": "Ten ones make one ten.",
    "snd_10rows": "Ten tens make one hundred.",
    # main
    "snd_tubeappear": "Pop!",
    "snd_ding": "Ding!",
    "snd_bloop": "Bloop! Try again.",
    "snd_nothing": "Oh! This tube is empty.",
    "snd_c1tempo": "Here we go!",
    "snd_swish": "Swish!",
    # rewards
    "snd_correctmove": "Zip!",
    "snd_wrongmove": "Bonk!",
    "snd_waltz": "La la la, la la la.",
    "snd_istock": "Ba da da, ba da dum!",
    "snd_techno": "Boom tss, boom tss!",
    "snd_fireworks": "Boom! Wow, fireworks!",
    "snd_cheers": "Hooray! You did it!",
    "snd_kangaros": "Boing, boing! Hop like a kangaroo!",
    "snd_acrobat": "Whee! What a flip!",
    "snd_applause": "Yay! Great job!",
}

NUM_WORDS = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"]
TEENS = ["ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"]
TENS = ["", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"]


def words(n):
    parts = []
    h, rest = divmod(n, 100)
    if h:
        parts.append(NUM_WORDS[h] + " hundred")
    if rest >= 20:
        parts.append(TENS[rest // 10] + ("-" + NUM_WORDS[rest % 10] if rest % 10 else ""))
    elif rest >= 10:
        parts.append(TEENS[rest - 10])
    elif rest or not parts:
        parts.append(NUM_WORDS[rest])
    return " ".join(parts)


def spoken_seconds(texts):
    """How long the content's voice takes for each text (clips are cached, so this is quick)."""
    texts = sorted(set(texts))
    with tempfile.TemporaryDirectory() as tmp:
        items = [(t, os.path.join(tmp, "d%d.wav" % i)) for i, t in enumerate(texts)]
        speech.speak_many(items)
        return {t: len(speech.pcm_of(w)) / 2 / speech.RATE for t, w in items}


class Voice:
    """The spoken sounds of one movie: sound symbols, and clips that carry them."""

    def __init__(self, S, seconds):
        self.S = S
        self.seconds = seconds
        self.n = 0
        S.append(shape("snd_dot", [rect(0, 0, 1, 1, "#000000", 0)]))

    def frames(self, words_):
        return int(math.ceil(self.seconds[words_] * FPS)) + 2

    def sound(self, words_):
        self.n += 1
        sid = "voice%d" % self.n
        self.S.append({"id": sid, "kind": "sound", "mp3": {"speak": words_}})
        return sid

    def clip_of(self, name):
        """A sound clip the activity plays: rests on frame 1, speaks from frame 2 to its end."""
        words_ = SPOKEN[name]
        n = self.frames(words_)
        sid = self.sound(words_)
        self.S.append(clip(name, [layer("s", [pl("snd_dot")])], frames=n + 1,
                           sounds=[{"frame": 2, "frames": n, "sound": sid}]))
        return pl(name, name, x=-10, y=-10)

    def saying(self, id, words_, lead=1):
        """A clip that speaks by itself when it appears, after `lead` frames, and then stops."""
        n = self.frames(words_)
        sid = self.sound(words_)
        total = lead + n
        self.S.append(clip(id, [layer("s", [pl("snd_dot")])], frames=total,
                           sounds=[{"frame": lead, "frames": n, "sound": sid}], actions=stop_at(total)))
        return pl(id, x=-10, y=-10)


def box(x, y, w, h, color, edge):
    """A rectangle with an edge line."""
    f = rect(x, y, w, h, color)
    f["line"] = {"thickness": 2, "color": edge}
    return f


def robot_art(S):
    """Robo, the big robot of the intro and the main movies, about 200 x 330 from its top left."""
    S.append(shape("robo", [
        rect(96, 0, 8, 30, "#C0C8D0"), circle(100, 0, 10, "#F25C54"),
        rrect(30, 30, 140, 110, "#9FB3C8", e=30, line=zms.EDGE),
        circle(72, 80, 16, "#FFFFFF"), circle(128, 80, 16, "#FFFFFF"), circle(76, 82, 8, "#203040"),
        circle(132, 82, 8, "#203040"), rrect(70, 112, 60, 12, "#203040", e=8),
        rrect(20, 150, 160, 130, "#7E96AE", e=24, line=zms.EDGE), circle(100, 200, 22, "#F2B705"),
        rect(45, 280, 30, 50, "#5C6F82"), rect(125, 280, 30, 50, "#5C6F82"),
        rrect(-10, 160, 30, 90, "#9FB3C8", e=14), rrect(180, 160, 30, 90, "#9FB3C8", e=14)]))
    return pl("robo", x=60, y=330)


def title(S, id, t, w=1000, size=46, color=zms.WHITE):
    S.append(text(id, t, w, size + 20, size=size, color=color, bold=True))


# ---- intro --------------------------------------------------------------------------------------

def blocks(S):
    S.append(shape("cube", [box(0, 0, 30, 30, "#F2B705", "#8A6A00")]))
    S.append(shape("rod", [box(0, 0, 300, 30, "#4CAF50", "#1B5E20")] +
                   [rect(30 * k, 0, 1, 30, "#1B5E20") for k in range(1, 10)]))
    S.append(shape("flat", [box(0, 0, 150, 150, "#42A5F5", "#0D47A1")] +
                   [rect(15 * k, 0, 1, 150, "#0D47A1") for k in range(1, 10)] +
                   [rect(0, 15 * k, 150, 1, "#0D47A1") for k in range(1, 10)]))


def intro(seconds):
    S = []
    v = Voice(S, seconds)
    blocks(S)
    S.append(shape("bg_intro", [rect(-W / 2, -H / 2, 2 * W, 2 * H, "#2E4A7A")]))
    title(S, "t_intro", "Hundreds, tens and ones")
    title(S, "t_ones", "10 ones")
    title(S, "t_ten", "10 ones = 1 ten")
    title(S, "t_hundred", "10 tens = 1 hundred")
    title(S, "t_go", "Press Next to play!")
    cubes = [pl("cube", x=400 + 40 * k, y=420) for k in range(10)]
    rods = [pl("rod", x=420, y=300 + 40 * k) for k in range(10)]
    scene = track("scene", [
        {"frame": 1, "place": [pl("t_intro", x=300, y=120)]},
        {"frame": 74, "place": [pl("t_ones", x=300, y=120)] + cubes},
        {"frame": 103, "place": [pl("t_ten", x=300, y=120), pl("rod", x=400, y=420)]},
        {"frame": 146, "place": [pl("t_hundred", x=300, y=120)] + rods + [pl("flat", x=900, y=380)]},
        {"frame": 208, "place": [pl("t_go", x=300, y=120), pl("flat", x=500, y=380), pl("rod", x=700, y=440),
                                 pl("cube", x=1050, y=440)]},
    ])
    places = [pl("bg_intro"), robot_art(S)]
    places += [v.clip_of(n) for n in ("snd_intro", "snd_transition", "snd_10ones", "snd_10rows")]
    return zms.movie(S, [layer("all", places), scene], frames=220, width=W, height=H)


# ---- main ---------------------------------------------------------------------------------------

TUBE_X = [340, 560, 780]
TUBE_Y, TUBE_H, TUBE_W = 170, 420, 180
# The digits of the last round's number, each in a box of its own, so the ring finds its place.
DIGIT_X = [480, 640, 800]


def tube(S, col, count):
    """A tube of one column holding `count` blocks of it; it pops up when it appears."""
    id = "tube_%s_%d" % (col, count)
    if any(s["id"] == id for s in S):
        return id
    inside = [pl("tube_glass")]
    for k in range(count):
        if col == 0:
            inside.append(pl("flat_small", x=20, y=TUBE_H - 70 - 62 * k))
        elif col == 1:
            inside.append(pl("rod_small", x=15, y=TUBE_H - 40 - 34 * k))
        else:
            inside.append(pl("cube_small", x=20 + 50 * (k % 3), y=TUBE_H - 55 - 50 * (k // 3)))
    pop = [{"frame": f + 1, "place": [pl(id + "_in", scaleX=s, scaleY=s, x=TUBE_W / 2 * (1 - s), y=TUBE_H * (1 - s))]}
           for f, s in enumerate([0.3, 0.6, 0.9, 1.08, 1.0])]
    S.append(clip(id + "_in", [layer("blocks", inside)]))
    S.append(clip(id, [track("pop", pop)], frames=5, actions=stop_at(5)))
    return id


def main(n, seconds):
    S = []
    v = Voice(S, seconds)
    S.append(shape("bg_main", [rect(-W / 2, -H / 2, 2 * W, 2 * H, "#35506E")]))
    S.append(shape("tube_glass", [rrect(0, 0, TUBE_W, TUBE_H, "#FFFFFF", alpha=0.18, e=40, line=zms.EDGE)]))
    S.append(shape("flat_small", [box(0, 0, 140, 56, "#42A5F5", "#0D47A1")] +
                   [rect(14 * k, 0, 1, 56, "#0D47A1") for k in range(1, 10)]))
    S.append(shape("rod_small", [box(0, 0, 150, 26, "#4CAF50", "#1B5E20")] +
                   [rect(15 * k, 0, 1, 26, "#1B5E20") for k in range(1, 10)]))
    S.append(shape("cube_small", [box(0, 0, 40, 40, "#F2B705", "#8A6A00")]))
    S.append(shape("answer_plate", [rrect(0, 0, 220, 200, "#203040", e=30, line=zms.EDGE)]))
    for c, name in enumerate(COLUMNS):
        S.append(text("col_" + name, name, TUBE_W, 40, size=30, bold=True))
    # The key pad: ten keys, up on frame 1, down on frame 3.
    keys = []
    for d in range(10):
        S.append(shape("key%d_up" % d, [rrect(0, 0, 90, 90, "#3A7BD5", line=zms.EDGE)]))
        S.append(shape("key%d_down" % d, [rrect(0, 0, 90, 90, "#F2B705", line=zms.EDGE)]))
        S.append(text("key%d_label" % d, str(d), 80, 70, size=48, bold=True))
        S.append(clip("key%d" % d, [zms.track("face", [{"frame": 1, "place": [pl("key%d_up" % d)]},
                                                      {"frame": 3, "place": [pl("key%d_down" % d)]}]),
                                   layer("label", [pl("key%d_label" % d, x=5, y=10)])],
                      frames=3, button=True))
        keys.append(pl("key%d" % d, "key%d_mc" % d, x=100 * (d % 5), y=100 * (d // 5)))
    S.append(clip("numberKeys", [layer("keys", keys)]))
    S.append(text("pressed", "", 120, 100, size=80, bold=True, color="#F2B705"))
    S.append(shape("blink", [rect(0, 0, 120, 8, "#FFFFFF")]))
    S.append(clip("blinkCue", [track("b", [{"frame": 1, "place": [pl("blink")]}, {"frame": 13, "place": []}])],
                  frames=24))
    for b, c, label in (("blueBin", "#1E63C4", "Blue"), ("purpleBin", "#7A2CB8", "Purple")):
        S.append(shape(b + "_shape", [rrect(0, 0, 220, 260, c, line=zms.EDGE)]))
        S.append(text(b + "_label", label, 200, 50, size=36, bold=True))
        S.append(clip(b, [layer("b", [pl(b + "_shape"), pl(b + "_label", x=10, y=100)])], button=True))

    digits = ANSWERS[n]
    rounds = [digits[3 * r:3 * r + 3] for r in range(4)]
    round_starts = [1, 308, 521, 703]
    scene, voice = [], []
    for r in range(4):
        number = 100 * rounds[r][0] + 10 * rounds[r][1] + rounds[r][2]
        title(S, "t_round%d" % r, "Round %d" % (r + 1), w=300, size=34)
        head = [pl("t_round%d" % r, x=40, y=30)]
        scene.append({"frame": round_starts[r], "place": head})
        stops = ANSWER_FRAMES[3 * r:3 * r + 3]
        if r < 3:
            shown = []
            for c in range(3):
                answer = 3 * r + c + 1
                q = "How many %s?" % COLUMNS[c]
                title(S, "q%d" % answer, q)
                shown.append(pl(tube(S, c, rounds[r][c]), "tube%d" % (c + 1), x=TUBE_X[c], y=TUBE_Y))
                labels = [pl("col_" + COLUMNS[k], x=TUBE_X[k], y=TUBE_Y + TUBE_H + 10) for k in range(c + 1)]
                scene.append({"frame": stops[c], "place": head + [pl("q%d" % answer, x=300, y=60)] + shown + labels})
                lead = v.frames(SPOKEN["snd_tubeappear"]) + 4
                if answer == EMPTY_COLUMN[n]:
                    lead += v.frames(SPOKEN["snd_nothing"]) + 4
                voice.append({"frame": stops[c], "place": [v.saying("ask%d" % answer, q, lead)]})
            made = "%s make %d!" % (", ".join("%d %s" % (rounds[r][c], COLUMNS[c] if rounds[r][c] != 1 else
                                                          ONE_OF[COLUMNS[c]]) for c in range(3)), number)
            said = "%s. That makes %s!" % (", ".join("%s %s" % (NUM_WORDS[rounds[r][c]], COLUMNS[c] if rounds[r][c] != 1
                                                                 else ONE_OF[COLUMNS[c]]) for c in range(3)),
                                             words(number))
            title(S, "made%d" % r, made, size=40, color="#F2B705")
            labels = [pl("col_" + COLUMNS[k], x=TUBE_X[k], y=TUBE_Y + TUBE_H + 10) for k in range(3)]
            scene.append({"frame": stops[2] + 1, "place": head + [pl("made%d" % r, x=300, y=60)] + shown + labels})
            voice.append({"frame": stops[2] + 1, "place": [v.saying("made_voice%d" % r, said, 10)]})
        else:
            for c in range(3):
                S.append(text("digit%d" % c, str(rounds[r][c]), 150, 240, size=200, bold=True))
            number_places = [pl("digit%d" % c, x=DIGIT_X[c] - 5, y=220) for c in range(3)]
            S.append(shape("place_ring", [rrect(0, 0, 150, 200, "#F2B705", alpha=0.25, e=30,
                                                line={"thickness": 6, "color": "#F2B705"})]))
            for c in range(3):
                answer = 10 + c
                q = "Which digit is in the %s place?" % COLUMNS[c]
                title(S, "q%d" % answer, q)
                ring = pl("place_ring", x=DIGIT_X[c] - 5, y=230)
                scene.append({"frame": stops[c], "place": head + [pl("q%d" % answer, x=300, y=60), ring] +
                              number_places})
                said = ("Look at %s. " % words(number) if c == 0 else "") + q
                voice.append({"frame": stops[c], "place": [v.saying("ask%d" % answer, said, 2)]})
            title(S, "t_done", "Great job! Now pick a bin.", size=44, color="#F2B705")
            scene.append({"frame": stops[2] + 1, "place": head + [pl("t_done", x=300, y=60)] + number_places})
            voice.append({"frame": stops[2] + 1, "place": [v.saying("done_voice", "Great job! You know your "
                                                                    "hundreds, tens and ones.", 10)]})
    title(S, "t_bins", "Pick a bin: blue or purple?", size=44)
    scene.append({"frame": BINS_FRAME - 20, "place": [pl("t_bins", x=300, y=60)]})
    voice.append({"frame": BINS_FRAME - 20, "place": [v.saying("bins_voice", "Pick a bin! Blue or purple?", 2)]})
    # Between rounds: a Next to press.
    for r, f in enumerate(NEXT_FRAMES):
        title(S, "t_next%d" % r, "Press Next for round %d!" % (r + 2), size=32, color="#BFD7EA")
    scene_sorted = []
    for k in sorted(scene, key=lambda k: k["frame"]):
        scene_sorted.append(k)
    for r, f in enumerate(NEXT_FRAMES):
        last = [k for k in scene_sorted if k["frame"] < f][-1]
        # The round's tubes stay where they are (the same place in the list): they do not pop again.
        scene_sorted.append({"frame": f, "place": last["place"] + [pl("t_next%d" % r, x=300, y=120)]})
    scene_sorted.sort(key=lambda k: k["frame"])
    voice.sort(key=lambda k: k["frame"])
    bins = track("bins", [{"frame": 1, "place": []},
                          {"frame": BINS_FRAME - 20, "place": [pl("blueBin", "mcBlueBin", x=360, y=300),
                                                               pl("purpleBin", "mcPurpleBin", x=780, y=300)]}])
    places = [pl("bg_main"), robot_art(S), pl("answer_plate", x=1120, y=250),
              pl("numberKeys", "numberKeys_mc", x=420, y=700),
              pl("pressed", "txtPressedKey", x=1170, y=280), pl("blinkCue", "blink_mc", x=1170, y=400)]
    places += [v.clip_of(s) for s in ("snd_tubeappear", "snd_ding", "snd_bloop", "snd_nothing", "snd_c1tempo",
                                      "snd_swish")]
    return zms.movie(S, [layer("all", places), track("scene", scene_sorted), bins, track("voice", voice)],
                     frames=990, width=W, height=H)


# ---- rewards ------------------------------------------------------------------------------------

def reward(kind, links, frames, sound_names, start_frame, seconds):
    S = []
    points = []
    for a, b in links:
        for p in (a, b):
            if p not in points and p != links[-1][1]:
                points.append(p)
    points.append(links[-1][1])
    v = Voice(S, seconds)
    blue = kind == "blue"
    S.append(shape("bg_reward", [rect(-W / 2, -H / 2, 2 * W, 2 * H, "#203040" if blue else "#3A2050")]))
    # The maze: its links, its dots and the goal's star, in the movie's own coordinates.
    cmds = []
    for a, b in links:
        cmds += [["M", a[0], a[1]], ["L", b[0], b[1]]]
    S.append(shape("maze_links", [path(cmds, "#000000", 0, line={"thickness": 10, "color": "#8FB8DE"})]))
    S.append(shape("dot", [circle(0, 0, 12, "#FFFFFF", 0.9)]))
    gx, gy = points[-1]
    star = []
    for k in range(10):
        r = 30 if k % 2 == 0 else 13
        a = math.radians(-90 + 36 * k)
        star.append(["M" if k == 0 else "L", round(gx + r * math.cos(a), 1), round(gy + r * math.sin(a), 1)])
    S.append(shape("goal", [path(star + [["Z"]], "#F2B705", line={"thickness": 2, "color": "#FFFFFF"})]))
    maze = [pl("maze_links")] + [pl("dot", x=x, y=y) for x, y in points[:-1]] + [pl("goal")]
    # The board: four arrows; its frames light the one held.
    arrows = []
    spots = {"right": (180, 90), "down": (90, 180), "left": (0, 90), "up": (90, 0)}
    tips = {"right": [["M", 20, 20], ["L", 60, 40], ["L", 20, 60], ["Z"]],
            "down": [["M", 20, 20], ["L", 60, 20], ["L", 40, 60], ["Z"]],
            "left": [["M", 60, 20], ["L", 20, 40], ["L", 60, 60], ["Z"]],
            "up": [["M", 20, 60], ["L", 40, 20], ["L", 60, 60], ["Z"]]}
    for a in ("right", "down", "left", "up"):
        S.append(shape(a + "_shape", [rrect(0, 0, 80, 80, "#3A7BD5", line=zms.EDGE), path(tips[a], zms.WHITE)]))
        S.append(clip(a + "Arrow", [layer("a", [pl(a + "_shape")])], button=True))
        arrows.append(pl(a + "Arrow", a + "ArrowHolder", x=spots[a][0], y=spots[a][1]))
    S.append(shape("lit", [rrect(-6, -6, 92, 92, "#F2B705", alpha=0.9, e=28)]))
    lit = [{"frame": 1, "place": []}] + [{"frame": f, "place": [pl("lit", x=spots[a][0], y=spots[a][1])]}
                                         for f, a in ((2, "right"), (3, "down"), (4, "left"), (5, "up"))]
    S.append(clip("board", [track("lit", lit), layer("arrows", arrows)], frames=5,
                  labels=[{"name": "None", "frame": 1}, {"name": "RightDown", "frame": 2},
                          {"name": "BottomDown", "frame": 3}, {"name": "LeftDown", "frame": 4},
                          {"name": "UpDown", "frame": 5}]))
    # The walking robot: frames 1-2 facing right, 3-4 facing left (eye and antenna on its front).
    poses = []
    for f in range(4):
        face = 1 if f < 2 else -1
        step = 6 if f % 2 == 0 else -6
        S.append(shape("walker%d" % f, [
            rect(-4 * face - 2, -46, 4, 12, "#C0C8D0"), circle(-4 * face, -46, 5, "#F25C54"),
            rrect(-20, -36, 40, 30, "#9FB3C8", e=10, line={"thickness": 2, "color": zms.WHITE}),
            circle(8 * face, -22, 6, zms.WHITE), circle(10 * face, -22, 3, "#203040"),
            rrect(-16, -6, 32, 26, "#7E96AE", e=8, line={"thickness": 2, "color": zms.WHITE}),
            rect(-12 + step, 20, 8, 14, "#5C6F82"), rect(4 - step, 20, 8, 14, "#5C6F82")]))
        poses.append({"frame": f + 1, "place": [pl("walker%d" % f)]})
    S.append(clip("robotWalk", [track("r", poses)], frames=4))
    S.append(shape("replay_shape", [rrect(0, 0, 160, 70, "#2E8B57", line=zms.EDGE)]))
    S.append(text("replay_label", "Again", 150, 44, size=32, bold=True))
    S.append(clip("replay", [layer("r", [pl("replay_shape"), pl("replay_label", x=5, y=14)])], button=True))
    title(S, "t_walk", "Help Robo reach the star!", w=900, size=40)
    title(S, "t_win", "You did it!", w=900, size=60, color="#F2B705")
    # The celebration after the goal: confetti bursts that take turns.
    colours = ["#F25C54", "#F2B705", "#4CAF50", "#42A5F5", "#BA68C8"]
    for k in range(3):
        S.append(shape("burst%d" % k, [circle(60 * math.cos(a / 8 * 2 * math.pi), 60 * math.sin(a / 8 * 2 * math.pi),
                                              10, colours[(a + k) % 5]) for a in range(8)]))
    party = [{"frame": 1, "place": [pl("t_walk", x=60, y=860)]}]
    for i, f in enumerate(range(start_frame + 1, frames + 1, 12)):
        party.append({"frame": f, "place": [pl("t_win", x=60, y=850),
                                            pl("burst%d" % (i % 3), x=1180, y=180 + 40 * (i % 3)),
                                            pl("burst%d" % ((i + 1) % 3), x=1300, y=260, scaleX=0.7, scaleY=0.7)]})
    sx, sy = points[0]
    places = [pl("bg_reward")] + maze + [pl("board", "mazeCtrlBoard", x=1100, y=560),
                                         pl("replay", "buttonHolder", x=1150, y=420)]
    places += [v.clip_of(s) for s in ["snd_correctmove", "snd_wrongmove"] + sound_names]
    voice = [{"frame": 1, "place": []},
             {"frame": start_frame, "place": [v.saying("walk_voice", "Help Robo reach the star! Press the arrows.",
                                                       2)]},
             {"frame": start_frame + 1, "place": []}]
    # The robot on a layer of its own with one keyframe: nothing on the timeline moves it, the
    # activity walks it from the start.
    walker = layer("robot", [pl("robotWalk", "robot", x=sx, y=sy)])
    return zms.movie(S, [layer("all", places), track("party", party), walker, track("voice", voice)],
                     frames=frames, width=W, height=H)


def main_cli(out):
    folder = os.path.join(out, "math2", "selected-2nd")
    note = ["Written by content/tools/robot_movies.py: the robot place-value demo movie."]
    movies = {}
    # Two passes: the first collects every text, so the voice speaks them all in one batch.
    texts = set(SPOKEN.values())

    class Collect(dict):
        def __missing__(self, key):
            texts.add(key)
            return 1.0

    for _ in range(2):
        seconds = Collect() if not movies else spoken_seconds(texts)
        movies["intro"] = intro(seconds)
        for n in (1, 2, 3):
            movies["main%d" % n] = main(n, seconds)
        movies["reward-blue"] = reward("blue", BLUE, 470,
                                       ["snd_waltz", "snd_istock", "snd_techno", "snd_fireworks", "snd_cheers"], 113,
                                       seconds)
        movies["reward-purple"] = reward("purple", PURPLE, 505,
                                         ["snd_kangaros", "snd_acrobat", "snd_applause"], 302, seconds)
    for name, m in movies.items():
        zms.write(os.path.join(folder, "robot-place-value-%s_v.zms" % name), note, m)


if __name__ == "__main__":
    main_cli(sys.argv[1] if len(sys.argv) > 1 else "content/site/src")
