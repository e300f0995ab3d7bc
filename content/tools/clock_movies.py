"""Writes the demo movies of the match-clocks game (1024 x 768):

  math/measure/match-clocks_v   clocks_bg, clock_stars (star1-3 with pop_mc; frame 1 empty, 2-9 the
                                plain clocks' stars, then one frame per <theme><type> label),
                                smoke_pop_mc, the digital clocks dc1-3 (txt; frames 1-7 the colours),
                                the spoken sound clips and the strips snd_kudos and snd_music
  math/objects/clock-<theme>_v  three frames, one clock<type> each (clocks_v: the eight plain ones):
                                clock (face_mc with the hands minute and hour), bubble_mc, time_txt,
                                a celebration on frames 2 to the last; spring's clock1 has bunnies
                                b1-b12
  math/measure/match-clocks-reward_v   anime_mc with the labels initEnd, replay and replayEnd

Every sound is spoken by the content's voice; a sound clip is as long as its sound, so that it
ends when the words do.

    python3 content/tools/clock_movies.py content/site/src/math
"""
import math
import os
import sys
import tempfile
import wave

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from zms import circle, clip, ellipse, layer, movie, path, pl, rect, rrect, shape, stop_at, text, track, write  # noqa: E402
import speech  # noqa: E402

W, H = 1024, 768
FPS = 24
CLOCK_AT = (512, 330)
FACE_R = 150
CELEBRATION = 30  # frames of a clock's celebration, after its resting frame 1
DC_COLOURS = ["#E74C3C", "#2E86C1", "#F4D03F", "#27AE60", "#8E44AD", "#E67E22", "#EC7FB6"]
INK = "#330000"

# The spoken sounds of the match-clocks movie: clip name -> words.
SOUNDS = {
    "snd_poof": "Poof!",
    "snd_clock": "Tick, tock, tick, tock!",
    "snd_intro_time": "What time is it?",
    "snd_wrong": "Oops! Try again.",
    "snd_cymbal": "Ta-da!",
    "snd_rainbow": "Whoosh!",
}
# Clips whose sound starts on frame 3.
LATE_SOUNDS = {"snd_tickpop": "Pop!", "snd_ticktock": "Tick tock."}
KUDOS = ["Great job!", "You got it!", "That's right!", "Well done!"]
MUSIC = ["La la la, la la la la!", "Hip hip hooray!", "Yippee! Yippee! Yay!"]
REWARD_WORDS = ["Hooray! You can tell the time!", "Three stars for you! Hooray!"]

# Each theme's three clocks: rim colour, face colour and decoration.
THEMES = {
    "pumpkin": [("#F28C28", "#FFF4E0", "pumpkin"), ("#E0661B", "#FFF1DC", "pumpkin"), ("#F5A623", "#FFF8E8", "hat")],
    "winter": [("#5DADE2", "#FFFFFF", "hat"), ("#85C1E9", "#F4FBFF", "snow"), ("#2E86C1", "#FFFFFF", "bells")],
    "valentine": [("#E74C3C", "#FFF0F0", "hearts"), ("#F1948A", "#FFFFFF", "hearts"), ("#C0392B", "#FFF5F5", "bells")],
    "clover": [("#27AE60", "#F2FFF5", "clover"), ("#52BE80", "#FFFFFF", "clover"), ("#1E8449", "#F5FFF7", "hat")],
    "earth": [("#2E86C1", "#F2FAFF", "globe"), ("#3498DB", "#FFFFFF", "leaves"), ("#1ABC9C", "#F2FFFC", "globe")],
    "spring": [("#F7C948", "#FFFDF0", "flowers"), ("#F5B7B1", "#FFFFFF", "flowers"), ("#82E0AA", "#F8FFF9", "ears")],
    "fall": [("#D35400", "#FFF6EE", "leaves"), ("#A04000", "#FFF8F0", "leaves"), ("#E67E22", "#FFFAF2", "pumpkin")],
}
PLAIN = [("#E74C3C", "#FFFFFF", "bells"), ("#3498DB", "#FFFFFF", "square"), ("#2ECC71", "#FFFFFF", "none"),
         ("#9B59B6", "#FFFFFF", "bells"), ("#F1C40F", "#FFFFFF", "square"), ("#E67E22", "#FFFFFF", "none"),
         ("#1ABC9C", "#FFFFFF", "bells"), ("#34495E", "#FFFFFF", "square")]
STAR_COLOUR = {"pumpkin": "#F28C28", "winter": "#5DADE2", "valentine": "#E74C3C", "clover": "#27AE60",
               "earth": "#2E86C1", "spring": "#F7C948", "fall": "#D35400"}


# ---- sounds -------------------------------------------------------------------------------------

def durations(texts):
    """Seconds of each text as the content's voice says it (the clips are cached for the build)."""
    out = {}
    with tempfile.TemporaryDirectory() as tmp:
        items = [(t, os.path.join(tmp, "%d.wav" % i)) for i, t in enumerate(texts)]
        speech.speak_many(items)
        for t, p in items:
            with wave.open(p, "rb") as w:
                out[t] = w.getnframes() / float(w.getframerate())
    return out


def frames_of(seconds):
    return max(2, int(math.ceil(seconds * FPS)) + 1)


def sound_symbol(S, sid, words):
    S.append({"id": sid, "kind": "sound", "mp3": {"speak": words}})


def sound_clip(S, name, words, secs, first=2):
    """A clip resting silent on frame 1 whose sound runs from `first` to its last frame."""
    sid = name + "_sound"
    sound_symbol(S, sid, words)
    n = frames_of(secs[words])
    S.append(clip(name, [layer("dot", [pl("snd_dot")])], frames=first - 1 + n, actions=stop_at(1),
                  sounds=[{"frame": first, "frames": n, "sound": sid}]))


def strip(S, name, prefix, words_list, secs):
    """One clip of sounds one after the other: <prefix><k> to the label end<prefix><k>."""
    labels, sounds = [], []
    f = 2
    for k, words in enumerate(words_list, 1):
        sid = "%s%d_sound" % (prefix, k)
        sound_symbol(S, sid, words)
        n = frames_of(secs[words])
        labels.append({"frame": f, "name": "%s%d" % (prefix, k)})
        sounds.append({"frame": f, "frames": n, "sound": sid})
        labels.append({"frame": f + n, "name": "end%s%d" % (prefix.capitalize(), k)})
        f += n + 1
    S.append(clip(name, [layer("dot", [pl("snd_dot")])], frames=f - 1, labels=labels, actions=stop_at(1),
                  sounds=sounds))


# ---- shapes -------------------------------------------------------------------------------------

def star_path(r, inner=0.45, cx=0, cy=0):
    cmds = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(-90 + 36 * i)
        cmds.append(["M" if i == 0 else "L", round(cx + rr * math.cos(a), 2), round(cy + rr * math.sin(a), 2)])
    cmds.append(["Z"])
    return cmds


def heart_path(cx, cy, s):
    return [["M", cx, cy + s], ["Q", cx - 2 * s, cy - 0.2 * s, cx - s * 0.9, cy - s], ["Q", cx, cy - 1.5 * s, cx, cy - 0.4 * s],
            ["Q", cx, cy - 1.5 * s, cx + s * 0.9, cy - s], ["Q", cx + 2 * s, cy - 0.2 * s, cx, cy + s], ["Z"]]


def leaf_path(cx, cy, s, angle):
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    tip = (cx + ux * s, cy + uy * s)
    base = (cx - ux * s, cy - uy * s)
    side = (-uy * s * 0.6, ux * s * 0.6)
    r = lambda v: round(v, 2)  # noqa: E731
    return [["M", r(base[0]), r(base[1])], ["Q", r(cx + side[0]), r(cy + side[1]), r(tip[0]), r(tip[1])],
            ["Q", r(cx - side[0]), r(cy - side[1]), r(base[0]), r(base[1])], ["Z"]]


def decoration(kind, rim):
    """Figures behind the clock face and in front of its rim."""
    back, front = [], []
    R = FACE_R
    if kind == "bells":
        for sx in (-1, 1):
            back.append(circle(sx * 105, -118, 42, rim, line={"thickness": 4, "color": "#FFFFFF"}))
            back.append(rect(sx * 95 - 6, R - 10, 12, 34, "#555555"))
        back.append(rect(-8, -R - 30, 16, 30, "#555555"))
    elif kind == "pumpkin":
        back += [ellipse(-R - 40, -R + 10, 2 * R - 20, 2 * R - 20, rim), ellipse(-R + 60, -R + 10, 2 * R - 20, 2 * R - 20, rim)]
        back.append(rect(-12, -R - 40, 24, 50, "#6E4B1F"))
        front.append(path(leaf_path(34, -R - 14, 32, -20), "#3C8D2F"))
    elif kind == "hat":
        back.append(path([["M", -95, -R + 28], ["L", 0, -R - 110], ["L", 95, -R + 28], ["Z"]], "#2C3E50"))
        back.append(rrect(-125, -R + 10, 250, 34, "#2C3E50", e=20))
        back.append(circle(0, -R - 110, 20, "#FFFFFF"))
    elif kind == "snow":
        back.append(ellipse(-120, -R - 40, 240, 90, "#FFFFFF", line={"thickness": 3, "color": "#AED6F1"}))
        for i in range(8):
            a = math.radians(i * 45 + 22)
            front.append(path(star_path(14, 0.35, round((R + 18) * math.cos(a), 1), round((R + 18) * math.sin(a), 1)),
                              "#FFFFFF", line={"thickness": 2, "color": "#5DADE2"}))
    elif kind == "hearts":
        for i in range(8):
            a = math.radians(i * 45)
            front.append(path(heart_path(round((R + 6) * math.cos(a), 1), round((R + 6) * math.sin(a), 1), 16),
                              "#FF5C8A", line={"thickness": 2, "color": "#FFFFFF"}))
    elif kind == "clover":
        for cx, cy in ((-70, -R - 20), (0, -R - 60), (70, -R - 20)):
            back.append(circle(cx, cy, 58, "#2ECC71", line={"thickness": 3, "color": "#1E8449"}))
        back.append(rect(-10, R - 20, 20, 80, "#1E8449"))
    elif kind == "globe":
        for cx, cy, w, h in ((-R + 6, -60, 40, 90), (R - 40, -20, 36, 80), (-40, R - 26, 90, 24), (-30, -R + 2, 70, 22)):
            front.append(ellipse(cx, cy, w, h, "#2ECC71"))
    elif kind == "leaves":
        colours = ["#D35400", "#F39C12", "#C0392B", "#27AE60"]
        for i in range(10):
            a = i * 36
            cx = round((R + 14) * math.cos(math.radians(a)), 1)
            cy = round((R + 14) * math.sin(math.radians(a)), 1)
            front.append(path(leaf_path(cx, cy, 24, a + 90), colours[i % 4]))
    elif kind == "flowers":
        for i in range(8):
            a = math.radians(i * 45)
            cx, cy = round((R + 8) * math.cos(a), 1), round((R + 8) * math.sin(a), 1)
            for k in range(5):
                b = math.radians(k * 72)
                front.append(circle(round(cx + 11 * math.cos(b), 1), round(cy + 11 * math.sin(b), 1), 9, "#FF8FB1"))
            front.append(circle(cx, cy, 7, "#FFE066"))
    elif kind == "ears":
        for sx in (-1, 1):
            back.append(ellipse(sx * 70 - 32, -R - 150, 64, 190, rim, line={"thickness": 4, "color": "#FFFFFF"}))
            back.append(ellipse(sx * 70 - 16, -R - 125, 32, 140, "#FADBD8"))
    elif kind == "square":
        back.append(rrect(-R - 18, -R - 18, 2 * R + 36, 2 * R + 36, rim, e=60, line={"thickness": 5, "color": "#FFFFFF"}))
    return back, front


def clock_symbols(S, key, rim, face, kind, bunnies):
    """Symbols of one clock<type> clip; returns its id."""
    R = FACE_R
    back, front = decoration(kind, rim)
    face_figs = [circle(0, 0, R, rim, line={"thickness": 5, "color": "#FFFFFF"}), circle(0, 0, R - 18, face)]
    for m in range(60):
        a = math.radians(m * 6)
        r1, r2 = (R - 22, R - 34) if m % 5 == 0 else (R - 22, R - 28)
        w = 2.6 if m % 5 == 0 else 1.2
        nx, ny = -math.sin(a) * w, math.cos(a) * w
        x1, y1, x2, y2 = r1 * math.cos(a), r1 * math.sin(a), r2 * math.cos(a), r2 * math.sin(a)
        face_figs.append(path([["M", round(x1 + nx, 2), round(y1 + ny, 2)], ["L", round(x2 + nx, 2), round(y2 + ny, 2)],
                               ["L", round(x2 - nx, 2), round(y2 - ny, 2)], ["L", round(x1 - nx, 2), round(y1 - ny, 2)],
                               ["Z"]], INK))
    S.append(shape(key + "_back", back or [rect(0, 0, 1, 1, rim, 0)]))
    S.append(shape(key + "_dial", face_figs))
    S.append(shape(key + "_front", front or [rect(0, 0, 1, 1, rim, 0)]))
    numbers = []
    for n in range(1, 13):
        a = math.radians(n * 30 - 90)
        numbers.append(pl("num%d" % n, x=round((R - 55) * math.cos(a), 1), y=round((R - 55) * math.sin(a), 1) + 1))
    S.append(clip(key + "_face", [layer("dial", [pl(key + "_dial")]), layer("numbers", numbers),
                                  layer("hands", [pl("hour_hand", "hour"), pl("minute_hand", "minute"), pl("hand_cap")])]))
    S.append(clip(key + "_body", [layer("back", [pl(key + "_back")]), layer("face", [pl(key + "_face", "face_mc")]),
                                  layer("front", [pl(key + "_front")])]))
    # The celebration: the clock rocks and confetti falls from above it.
    rock = [{"frame": 1, "place": [pl(key + "_body", "clock")]}]
    for f in range(2, CELEBRATION + 2):
        t = (f - 2) / float(CELEBRATION)
        rock.append({"frame": f, "place": [pl(key + "_body", "clock", rotation=round(8 * math.sin(t * 6 * math.pi), 2),
                                             scaleX=round(1 + 0.06 * math.sin(t * math.pi), 3),
                                             scaleY=round(1 + 0.06 * math.sin(t * math.pi), 3))]})
    party = [{"frame": 1, "place": []}]
    for f in range(2, CELEBRATION + 1):
        t = (f - 2) / float(CELEBRATION - 2)
        party.append({"frame": f, "place": [pl("confetti", y=round(-260 + 300 * t, 1), alpha=round(1 - 0.7 * t, 2))]})
    party.append({"frame": CELEBRATION + 1, "place": []})  # the clock rests clean when it stops
    layers = [track("body", rock), track("party", party),
              layer("bubble", [pl("bubble", "bubble_mc", x=150, y=-230), pl("time_field", "time_txt", x=172, y=-216)])]
    if bunnies:
        places = [pl("bunny", "b%d" % n, x=-302 + 55 * (n - 1), y=FACE_R + 62) for n in range(1, 13)]
        layers.insert(0, layer("bunnies", places))
    S.append(clip(key, layers, frames=CELEBRATION + 1, actions=stop_at(1, CELEBRATION + 1)))
    return key


def shared_clock_parts(S):
    S.append(shape("hour_hand_shape", [path([["M", -9, 14], ["L", -5, -70], ["L", 0, -82], ["L", 5, -70], ["L", 9, 14],
                                             ["Z"]], "#1B2631")]))
    S.append(shape("minute_hand_shape", [path([["M", -6, 18], ["L", -3, -108], ["L", 0, -120], ["L", 3, -108],
                                               ["L", 6, 18], ["Z"]], "#C0392B")]))
    S.append(clip("hour_hand", [layer("h", [pl("hour_hand_shape")])]))
    S.append(clip("minute_hand", [layer("m", [pl("minute_hand_shape")])]))
    S.append(shape("hand_cap", [circle(0, 0, 11, "#1B2631"), circle(0, 0, 4, "#F4D03F")]))
    for n in range(1, 13):
        S.append(text("num%d" % n, str(n), 56, 38, size=28, color=INK, bold=True, centred=True))
    S.append(shape("bubble_shape", [rrect(0, 0, 330, 130, "#FFFFFF", e=50, line={"thickness": 4, "color": INK}),
                                    path([["M", 40, 120], ["L", 10, 175], ["L", 90, 126], ["Z"]], "#FFFFFF",
                                         line={"thickness": 4, "color": INK})]))
    # A clip, so that the game can show and hide the bubble with its text.
    S.append(clip("bubble", [layer("b", [pl("bubble_shape")])]))
    field = text("time_field", "What time is it?", 286, 104, size=32, color=INK, bold=True)
    field.update(multiline=True, wordWrap=True)
    S.append(field)
    confetti = []
    colours = ["#E74C3C", "#F4D03F", "#2E86C1", "#27AE60", "#8E44AD", "#E67E22"]
    for i in range(24):
        x = -230 + (i * 97) % 460
        y = (i * 53) % 120
        confetti.append(rect(x, y, 12, 18, colours[i % 6]))
    S.append(shape("confetti", confetti))
    S.append(shape("bunny_shape", [ellipse(-8, -44, 8, 26, "#FFFFFF", line={"thickness": 2, "color": "#B3B6B7"}),
                                   ellipse(2, -44, 8, 26, "#FFFFFF", line={"thickness": 2, "color": "#B3B6B7"}),
                                   ellipse(-18, -20, 36, 40, "#FFFFFF", line={"thickness": 2, "color": "#B3B6B7"}),
                                   circle(-6, -8, 3, INK), circle(6, -8, 3, INK), circle(0, -2, 3, "#FF8FB1")]))
    hop = [{"frame": f, "place": [pl("bunny_shape", y=-[0, 8, 16, 20, 16, 8, 0][f - 1])]} for f in range(1, 8)]
    S.append(clip("bunny", [track("hop", hop)], frames=8,
                  actions=[{"frame": 1, "do": "stop"}, {"frame": 8, "do": "gotoAndStop", "to": 1}]))


def clock_movie(styles, bunnies_on=None):
    S = [shape("snd_dot", [rect(0, 0, 1, 1, "#000000", 0)])]
    shared_clock_parts(S)
    keys = []
    for t, (rim, face, kind) in enumerate(styles, 1):
        keys.append(clock_symbols(S, "clock%d_art" % t, rim, face, kind, bunnies_on == t))
    frames = [{"frame": t, "place": [pl(k, "clock%d" % t, x=CLOCK_AT[0], y=CLOCK_AT[1])]} for t, k in enumerate(keys, 1)]
    return movie(S, [track("clocks", frames)], frames=len(keys), actions=stop_at(*range(1, len(keys) + 1)),
                 width=W, height=H)


# ---- the match-clocks movie ---------------------------------------------------------------------

def act_movie(secs):
    S = [shape("snd_dot", [rect(0, 0, 1, 1, "#000000", 0)])]
    # The wall reaches past the design stage, to the edges of a wide or tall screen.
    S.append(shape("wall", [rect(-W / 2, -H / 2, 2 * W, 2 * H, "#E8EAF6"), circle(CLOCK_AT[0], CLOCK_AT[1], 215, "#FFFFFF", 0.6),
                            rrect(24, 590, W - 48, 160, "#C5CAE9", e=40)]))
    S.append(clip("clocks_bg_clip", [layer("wall", [pl("wall")])]))
    # Stars: frame 1 an empty place, 2-9 the plain clocks' stars, then one per theme and type.
    S.append(shape("star_empty", [path(star_path(34), "#D5D8DC", line={"thickness": 3, "color": "#FFFFFF"})]))
    star_keys = [{"frame": 1, "place": [pl("star_empty")]}]
    labels = []
    for t, (rim, _, _) in enumerate(PLAIN, 1):
        S.append(shape("star_plain%d" % t, [path(star_path(38), "#F4D03F", line={"thickness": 3, "color": "#FFFFFF"}),
                                            circle(0, 2, 9, rim)]))
        star_keys.append({"frame": t + 1, "place": [pl("star_plain%d" % t)]})
    f = len(PLAIN) + 2
    for theme in THEMES:
        S.append(shape("star_" + theme, [path(star_path(38), "#F4D03F", line={"thickness": 3, "color": "#FFFFFF"}),
                                         circle(0, 2, 10, STAR_COLOUR[theme])]))
        for t in range(1, 4):
            labels.append({"frame": f, "name": "%s%d" % (theme, t)})
            star_keys.append({"frame": f, "place": [pl("star_" + theme)]})
            f += 1
    S.append(shape("pop_ring", [circle(round(40 * math.cos(math.radians(a)), 1), round(40 * math.sin(math.radians(a)), 1),
                                       6, "#FFF176") for a in range(0, 360, 30)]))
    pop = [{"frame": 1, "place": []}] + [{"frame": k, "place": [pl("pop_ring", scaleX=0.4 + 0.25 * k, scaleY=0.4 + 0.25 * k,
                                                                   alpha=round(1 - k / 12.0, 2))]} for k in range(2, 11)]
    S.append(clip("pop", [track("ring", pop)], frames=10, actions=stop_at(1)))
    S.append(clip("star", [track("look", star_keys), layer("pop", [pl("pop", "pop_mc")])], frames=f - 1,
                  labels=labels, actions=stop_at(*range(1, f))))
    S.append(clip("stars", [layer("stars", [pl("star", "star%d" % i, x=70 + 92 * (i - 1), y=66) for i in range(1, 4)])]))
    # The smoke of a clock coming and going.
    puffs = [{"frame": 1, "place": []}]
    for k in range(2, 13):
        s = 0.3 + 0.09 * k
        puffs.append({"frame": k, "place": [pl("puff", scaleX=round(s, 2), scaleY=round(s, 2), alpha=round(1.1 - k / 12.0, 2))]})
    S.append(shape("puff", [circle(-22, 4, 22, "#ECF0F1"), circle(20, 6, 20, "#D5DBDB"), circle(0, -14, 24, "#F8F9F9"),
                            circle(2, 14, 18, "#E5E8E8")]))
    S.append(clip("smoke", [track("puffs", puffs)], frames=12, actions=stop_at(1)))
    # The digital clocks: a coloured plate per frame and a dark screen with the time.
    plates = []
    for c, colour in enumerate(DC_COLOURS, 1):
        S.append(shape("dc_plate%d" % c, [rrect(-82, -42, 164, 84, colour, e=26, line={"thickness": 4, "color": "#FFFFFF"})]))
        plates.append({"frame": c, "place": [pl("dc_plate%d" % c)]})
    S.append(shape("dc_screen", [rrect(-70, -31, 140, 62, "#17202A", e=12)]))
    S.append(text("dc_digits", "12:00", 140, 56, size=35, color="#B8FF6A", bold=True, centred=True))
    S.append(clip("digital", [track("plate", plates), layer("screen", [pl("dc_screen")]),
                              layer("time", [pl("dc_digits", "txt", y=4)])], frames=7, button=True,
                  actions=stop_at(*range(1, 8))))
    places = [pl("clocks_bg_clip", "clocks_bg"), pl("stars", "clock_stars"), pl("smoke", "smoke_pop_mc", x=CLOCK_AT[0], y=CLOCK_AT[1])]
    for i in range(1, 4):
        places.append(pl("digital", "dc%d" % i, x=175 + 325 * (i - 1), y=665, visible=False))
    for name, words in SOUNDS.items():
        sound_clip(S, name, words, secs)
        places.append(pl(name, name, x=-10, y=-10))
    for name, words in LATE_SOUNDS.items():
        sound_clip(S, name, words, secs, first=3)
        places.append(pl(name, name, x=-10, y=-10))
    strip(S, "snd_kudos", "kudos", KUDOS, secs)
    strip(S, "snd_music", "music", MUSIC, secs)
    places += [pl("snd_kudos", "snd_kudos", x=-10, y=-10), pl("snd_music", "snd_music", x=-10, y=-10)]
    return movie(S, [layer("all", places)], frames=1, actions=stop_at(1), width=W, height=H)


# ---- the reward ---------------------------------------------------------------------------------

def reward_movie(secs):
    S = [shape("veil", [rect(0, 0, W, H, "#1A237E", 0.55)]),
         shape("trophy", [path(star_path(120), "#F4D03F", line={"thickness": 6, "color": "#FFFFFF"}),
                          circle(0, 4, 36, "#FFFFFF", 0.85)]),
         text("cheer", "You can tell the time!", 800, 70, size=56, color="#FFFFFF", bold=True, centred=True)]
    S.append(shape("small_star", [path(star_path(30), "#FFF176")]))
    # Two runs, each as long as its cheer: frames 2 to initEnd, then replay to replayEnd.
    runs = [max(48, frames_of(secs[w]) + 2) for w in REWARD_WORDS]
    init_end = 1 + runs[0]
    replay = init_end + 2
    replay_end = replay + runs[1] - 1
    frames = replay_end
    veil, big, words, sparks = [{"frame": 1, "place": []}], [{"frame": 1, "place": []}], [{"frame": 1, "place": []}], \
        [{"frame": 1, "place": []}]
    for f in range(2, frames + 1):
        local = f - 2 if f < replay else f - replay
        grow = min(1.0, local / 12.0)
        bounce = abs(math.sin(local / 48.0 * 4 * math.pi)) * 30
        veil.append({"frame": f, "place": [pl("veil")]})
        big.append({"frame": f, "place": [pl("trophy", x=512, y=round(330 - bounce, 1), scaleX=round(grow, 3),
                                             scaleY=round(grow, 3), rotation=round(10 * math.sin(local / 6.0), 2))]})
        words.append({"frame": f, "place": [pl("cheer", x=512, y=560, alpha=round(min(1.0, local / 10.0), 2))]})
        ring = []
        for i in range(10):
            a = math.radians(i * 36 + local * 6)
            r = 170 + 40 * math.sin(local / 8.0 + i)
            ring.append(pl("small_star", x=round(512 + r * math.cos(a), 1), y=round(330 + r * math.sin(a), 1)))
        sparks.append({"frame": f, "place": ring})
    sounds = []
    for k, (words_, start) in enumerate(zip(REWARD_WORDS, (2, replay)), 1):
        sound_symbol(S, "cheer%d" % k, words_)
        sounds.append({"frame": start, "frames": frames_of(secs[words_]), "sound": "cheer%d" % k})
    labels = [{"frame": init_end, "name": "initEnd"}, {"frame": replay, "name": "replay"},
              {"frame": replay_end, "name": "replayEnd"}]
    S.append(clip("anime", [track("veil", veil), track("sparks", sparks), track("trophy", big), track("words", words)],
                  frames=frames, labels=labels, actions=stop_at(1, init_end, replay_end), sounds=sounds))
    return movie(S, [layer("anime", [pl("anime", "anime_mc")])], frames=1, actions=stop_at(1), width=W, height=H)


def main(out):
    secs = durations(list(SOUNDS.values()) + list(LATE_SOUNDS.values()) + KUDOS + MUSIC + REWARD_WORDS)
    note = "Written by content/tools/clock_movies.py."
    write(os.path.join(out, "measure", "match-clocks_v.zms"),
          ["The match-clocks game: its clocks_bg, stars, smoke, digital clocks and spoken sounds.", note],
          act_movie(secs))
    write(os.path.join(out, "measure", "match-clocks-reward_v.zms"),
          ["The match-clocks reward: anime_mc runs to initEnd, and again from replay to replayEnd.", note],
          reward_movie(secs))
    for theme, styles in THEMES.items():
        write(os.path.join(out, "objects", "clock-%s_v.zms" % theme),
              ["The %s clocks of the match-clocks game, one clock<type> a frame." % theme, note],
              clock_movie(styles, bunnies_on=1 if theme == "spring" else None))
    write(os.path.join(out, "objects", "clocks_v.zms"),
          ["The eight plain clocks of the match-clocks game, one clock<type> a frame.", note], clock_movie(PLAIN))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "site", "src", "math"))
