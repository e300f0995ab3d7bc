"""Writes the pizza fractions activity's demo movie (the site's
mi/math2/multiply-divide/divide-pizza_v): 1024 x 768 at the design stage's origin, not fitted.
The root has seven frames, one scene each (7 labelled "final"), a full-frame background that
catches the pointer, the title button `title`, the sound strip `soundMC` with its 37 spoken
sounds (each from the label of its name to "end_" + name) and, per frame, its own `pizza`:

  1 the eight toppings and `pizzaCircle` with slice1-8 (each slice holds the eight topping clips
    at alpha 0); 2 leftHalf/rightHalf and their cups; 3 quarter1-4 and their cups; 4 half,
    quarter, eighth and the labels label14/label18/label12 (valueMC.denominatorTF, a "select"
    frame); 5 slice1-8 and the cut buttons button2/4/8 ("_up", "_select"); 6 slice1-8, with
    redLine and the bite puffs smoke21/22, smoke41-44, smoke81-88 on the root; 7 a closing
    animation holding rightHalf_mc, tr_mc, slice_mc and the fractions half_mc, quarter_mc,
    eighth_mc.

`pizza` stands unscaled at (370, 400): hint points are a clip's position plus the pizza's.

    python3 content/tools/pizza_movies.py content/site/src/math2/multiply-divide
"""
import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from zms import circle, clip, ellipse, layer, movie, path, pl, rect, rrect, shape, stop_at, text, track, write  # noqa: E402

W, H = 1024, 768
FPS = 24
R = 150                    # pizza radius
CX, CY = 370, 400          # where `pizza` stands on the root
FONT = "VAGzGlimBold"
TOPPINGS = ["tomato1", "tomato2", "mushrooms1", "mushrooms2", "jalapenos1", "jalapenos2", "peppers1", "peppers2"]

# The strip's sounds and what they say.
SOUNDS = [
    ("makeApizza", "Let's make a pizza! Drag the toppings you like onto the pizza."),
    ("click", "click"),
    ("bell", "ding!"),
    ("halves", "Put the two halves of the pizza in their places."),
    ("halves1", "That is one half."),
    ("halves2", "Two halves make one whole pizza!"),
    ("quarters", "Put the four quarters of the pizza in their places."),
    ("quarter1", "One quarter."),
    ("quarter2", "Two quarters."),
    ("quarter3", "Three quarters."),
    ("quarter4", "Four quarters make one whole pizza!"),
    ("labelPizza", "Put each fraction on its piece of pizza. Start with one fourth."),
    ("bloop", "bloop"),
    ("paper", "swish"),
    ("oneFourth", "One fourth."),
    ("oneEighth", "One eighth."),
    ("oneHalf", "One half."),
    ("cutPizza", "Let's cut the pizza! Cut it into two, four or eight equal pieces."),
    ("letsCutPizzaTitle", "Let's cut the pizza."),
    ("scratch", "chop"),
    ("halvesEqual", "Two equal pieces. Each piece is one half."),
    ("fourthsEqual", "Four equal pieces. Each piece is one fourth."),
    ("eighthsEqual", "Eight equal pieces. Each piece is one eighth."),
    ("eatPizza", "Now let's eat the pizza! Tap a piece to eat it."),
    ("remains7-8", "Seven eighths of the pizza are left."),
    ("remains6-8", "Three fourths of the pizza are left."),
    ("remains5-8", "Five eighths of the pizza are left."),
    ("remains4-8", "One half of the pizza is left."),
    ("remains4-82", "Two fourths of the pizza are left."),
    ("remains3-8", "Three eighths of the pizza are left."),
    ("remains2-8", "One fourth of the pizza is left."),
    ("remains1-8", "One eighth of the pizza is left."),
    ("zero", "All gone! We ate the whole pizza."),
    ("pizza", "Here is one half, one fourth and one eighth of a pizza. Tap each piece to hear its name."),
    ("oneHalf7", "One half."),
    ("oneFourth7", "One fourth."),
    ("oneEighth7", "One eighth."),
]

TITLES = ["Make a pizza", "Halves", "Quarters", "Label the pieces", "Cut the pizza", "Eat the pizza",
          "Name the pieces"]


PAD_FRAMES = 6  # room after each sound, so the strip's end label comes after the last word


def sound_lengths():
    """Each sound's length in frames, as the content's voice speaks it (tools/speech.py), so each
    range of the strip holds its whole sound; an estimate when the voice is not installed."""
    try:
        sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
        import speech
        import tempfile
        import wave
        with tempfile.TemporaryDirectory() as tmp:
            items = [(words, os.path.join(tmp, "%d.wav" % i)) for i, (_, words) in enumerate(SOUNDS)]
            speech.speak_many(items)
            lengths = []
            for _, wav in items:
                with wave.open(wav, "rb") as w:
                    lengths.append(w.getnframes() / w.getframerate())
        return [int(math.ceil(FPS * s)) + PAD_FRAMES for s in lengths]
    except Exception as e:  # noqa: BLE001 - any failure of the voice falls back to the estimate
        print("pizza_movies: the voice is not available (%s): sound lengths are estimated" % e, file=sys.stderr)
        return [int(math.ceil(FPS * (0.45 + 0.07 * len(words)))) + PAD_FRAMES for _, words in SOUNDS]


# ---- geometry -------------------------------------------------------------------------------------

def polar(r, deg):
    """A point at radius r, deg degrees clockwise from twelve o'clock."""
    a = math.radians(deg)
    return (round(r * math.sin(a), 2), round(-r * math.cos(a), 2))


def sector(a0, a1, r=R, dx=0, dy=0):
    """Path commands of a pizza sector from a0 to a1 degrees, its corner at (dx, dy)."""
    cmds = [["M", dx, dy]]
    steps = max(2, int((a1 - a0) / 5))
    for i in range(steps + 1):
        x, y = polar(r, a0 + (a1 - a0) * i / steps)
        cmds.append(["L", round(x + dx, 2), round(y + dy, 2)])
    cmds.append(["Z"])
    return cmds


def centroid(a0, a1, r=R):
    half = math.radians(a1 - a0) / 2
    d = 4 * r * math.sin(half) / (6 * half) if half > 0 else 0
    return polar(d, (a0 + a1) / 2)


def slice_span(n):
    return (n - 1) * 45, n * 45


# ---- symbols --------------------------------------------------------------------------------------

def topping_symbols(S):
    S.append(shape("top_tomato", [circle(0, 0, 9, "#D32F2F", line={"thickness": 1.5, "color": "#8E1B1B"})]))
    S.append(shape("top_mushrooms", [ellipse(-9, -7, 18, 10, "#D7C4A3"), rect(-3, 0, 6, 7, "#C9B28C")]))
    S.append(shape("top_jalapenos", [circle(0, 0, 8, "#2E7D32"), circle(0, 0, 4, "#A5D6A7")]))
    S.append(shape("top_peppers", [rrect(-9, -4, 18, 8, "#FFB300", e=6)]))
    for t in TOPPINGS:
        kind = t.rstrip("12")
        S.append(clip("topping_" + t, [layer("t", [pl("top_" + kind)])]))


# Where the eight topping clips sit inside a slice: (radius, degrees off the slice's middle).
TOPPING_SPOTS = [(48, -6), (72, 12), (78, -14), (100, 2), (112, -16), (118, 16), (128, -4), (92, 18)]


def slice_symbol(S, sid, n, dx=0, dy=0, with_toppings=True):
    """Slice n of the pizza as a clip: crust, cheese and the eight toppings at alpha 0."""
    a0, a1 = slice_span(n)
    S.append(shape(sid + "_art", [path(sector(a0, a1, R, dx, dy), "#E0A040", line={"thickness": 2, "color": "#8D5A1F"}),
                                   path(sector(a0 + 2, a1 - 2, R - 14, dx, dy), "#FFD54F")]))
    places = [pl(sid + "_art")]
    if with_toppings:
        mid = (a0 + a1) / 2
        for t, (r, off) in zip(TOPPINGS, TOPPING_SPOTS):
            x, y = polar(r, mid + off)
            places.append(pl("topping_" + t, t, x=round(x + dx, 2), y=round(y + dy, 2), alpha=0))
    S.append(clip(sid, [layer("slice", places)]))


def piece_symbol(S, sid, slices, inner_names=True):
    """A piece made of whole slices, its origin at its middle; returns the middle in pizza space."""
    a0, a1 = slice_span(slices[0])[0], slice_span(slices[-1])[1]
    cx, cy = centroid(a0, a1)
    # One crust under the slices, so the seams between them take a finger too.
    S.append(shape(sid + "_back", [path(sector(a0, a1, R, -cx, -cy), "#E0A040")]))
    places = [pl(sid + "_back")]
    for k, n in enumerate(slices, 1):
        inner = "%s_s%d" % (sid, n)
        slice_symbol(S, inner, n, -cx, -cy)
        places.append(pl(inner, "slice%d" % k if inner_names else None))
    S.append(clip(sid, [layer("slices", places)]))
    return cx, cy


def eighth_symbol(S, sid, n):
    """An eighth that holds its topping clips directly, its origin at its middle."""
    a0, a1 = slice_span(n)
    cx, cy = centroid(a0, a1)
    S.append(shape(sid + "_art", [path(sector(a0, a1, R, -cx, -cy), "#E0A040", line={"thickness": 2, "color": "#8D5A1F"}),
                                   path(sector(a0 + 2, a1 - 2, R - 14, -cx, -cy), "#FFD54F")]))
    places = [pl(sid + "_art")]
    mid = (a0 + a1) / 2
    for t, (r, off) in zip(TOPPINGS, TOPPING_SPOTS):
        x, y = polar(r, mid + off)
        places.append(pl("topping_" + t, t, x=round(x - cx, 2), y=round(y - cy, 2), alpha=0))
    S.append(clip(sid, [layer("slice", places)]))
    return cx, cy


def cup_symbol(S, sid, a0, a1, cx, cy):
    """The place a piece goes: a dark plate of its shape, origin at the piece's middle."""
    S.append(shape(sid + "_art", [path(sector(a0, a1, R + 6, -cx, -cy), "#1B4D12", 0.55,
                                       line={"thickness": 3, "color": "#FFFFFF"})]))
    S.append(clip(sid, [layer("cup", [pl(sid + "_art")])]))


def fraction_text(S, sid, num, den, size=40, colour="#FFFFFF"):
    """A fraction drawn as numerator, bar and denominator, centred on the origin."""
    S.append(text(sid + "_n", num, 70, size * 1.4, size, colour, cls=None))
    S.append(text(sid + "_d", den, 70, size * 1.4, size, colour, cls=None))
    for s in S[-2:]:
        s["font"] = FONT
        s["bold"] = True
    S.append(shape(sid + "_bar", [rect(-24, -3, 48, 6, colour)]))
    S.append(clip(sid, [layer("f", [pl(sid + "_n", x=-35, y=-size * 1.4), pl(sid + "_bar"), pl(sid + "_d", x=-35, y=4)])]))


# ---- the seven pizzas -----------------------------------------------------------------------------

def pizza1(S):
    places = []
    circle_places = []
    for n in range(1, 9):
        slice_symbol(S, "p1_slice%d" % n, n)
        circle_places.append(pl("p1_slice%d" % n, "slice%d" % n))
    S.append(clip("p1_circle", [layer("slices", circle_places)]))
    S.append(shape("topping_plate", [circle(0, 0, 30, "#FFFFFF", 0.9, line={"thickness": 2, "color": "#1B4D12"})]))
    for i, t in enumerate(TOPPINGS):
        kind = t.rstrip("12")
        sid = "drag_" + t
        S.append(clip(sid, [layer("t", [pl("topping_plate"), pl("top_" + kind, scaleX=2, scaleY=2)])], button=True))
        col, row = i % 2, i // 2
        places.append(pl(sid, t, x=270 + 80 * col, y=-150 + 90 * row))
    # The toppings come first among the pizza's children, so a path by name finds them before
    # the clips of the same names inside the slices.
    places.append(pl("p1_circle", "pizzaCircle"))
    S.append(clip("pizza1", [layer("parts", places)]))


def pizza2(S):
    # The halves wait on the right, apart; their cups make up the pizza's place.
    places = []
    for name, slices, off in (("leftHalf", [5, 6, 7, 8], (385, 0)), ("rightHalf", [1, 2, 3, 4], (425, 0))):
        cx, cy = piece_symbol(S, "p2_" + name, slices)
        a0, a1 = slice_span(slices[0])[0], slice_span(slices[-1])[1]
        cup_symbol(S, "p2_" + name + "Cup", a0, a1, cx, cy)
        places.insert(0, pl("p2_" + name + "Cup", name + "Cup", x=round(cx, 2), y=round(cy, 2)))
        places.append(pl("p2_" + name, name, x=round(cx + off[0], 2), y=round(cy + off[1], 2)))
    S.append(clip("pizza2", [layer("parts", places)]))


def pizza3(S):
    places = []
    for q in range(1, 5):
        slices = [2 * q - 1, 2 * q]
        cx, cy = piece_symbol(S, "p3_quarter%d" % q, slices)
        a0, a1 = slice_span(slices[0])[0], slice_span(slices[1])[1]
        cup_symbol(S, "p3_quarter%dCup" % q, a0, a1, cx, cy)
        places.insert(0, pl("p3_quarter%dCup" % q, "quarter%dCup" % q, x=round(cx, 2), y=round(cy, 2)))
        ex, ey = polar(24, (a0 + a1) / 2)
        places.append(pl("p3_quarter%d" % q, "quarter%d" % q, x=round(cx + 405 + ex, 2), y=round(cy + ey, 2)))
    S.append(clip("pizza3", [layer("parts", places)]))


def label_symbol(S, sid, den):
    """A fraction label: a card with `valueMC` (1 over `denominatorTF`); frame 2 is "select"."""
    S.append(text(sid + "_one", "1", 50, 40, 28, "#000000"))
    S.append(text(sid + "_den", den, 50, 40, 28, "#000000"))
    for s in S[-2:]:
        s["font"] = FONT
        s["bold"] = True
    S.append(shape(sid + "_bar", [rect(-16, -2, 32, 4, "#000000")]))
    S.append(clip(sid + "_value", [layer("v", [pl(sid + "_one", x=-25, y=-41), pl(sid + "_bar"),
                                                pl(sid + "_den", "denominatorTF", x=-25, y=2)])]))
    S.append(shape(sid + "_card", [rrect(-30, -44, 60, 88, "#FFFFFF", e=14, line={"thickness": 3, "color": "#1B4D12"})]))
    S.append(shape(sid + "_card_sel", [rrect(-30, -44, 60, 88, "#FFF59D", e=14, line={"thickness": 3, "color": "#F57F17"})]))
    S.append(clip(sid, [track("card", [{"frame": 1, "place": [pl(sid + "_card")]}, {"frame": 2, "place": [pl(sid + "_card_sel")]}]),
                        layer("value", [pl(sid + "_value", "valueMC")])],
                  frames=2, labels=[{"frame": 2, "name": "select"}], actions=stop_at(1, 2)))


def pizza4(S):
    places = []
    hx, hy = piece_symbol(S, "p4_half", [5, 6, 7, 8])
    places.append(pl("p4_half", "half", x=round(hx - 20, 2), y=round(hy, 2)))
    qx, qy = piece_symbol(S, "p4_quarter", [1, 2])
    places.append(pl("p4_quarter", "quarter", x=round(qx + 20, 2), y=round(qy - 10, 2)))
    ex, ey = eighth_symbol(S, "p4_eighth", 3)
    places.append(pl("p4_eighth", "eighth", x=round(ex + 30, 2), y=round(ey + 20, 2)))
    # The labels stand in a row on the right; each flies onto its piece.
    for i, (name, den) in enumerate((("label14", "4"), ("label18", "8"), ("label12", "2"))):
        label_symbol(S, "p4_" + name, den)
        places.append(pl("p4_" + name, name, x=330, y=-150 + 150 * i))
    S.append(clip("pizza4", [layer("parts", places)]))


def cut_button(S, sid, n):
    S.append(text(sid + "_txt", "%d pieces" % n, 150, 40, 28, "#1B4D12"))
    S.append(text(sid + "_txt_sel", "%d pieces" % n, 150, 40, 28, "#FFFFFF"))
    for s in S[-2:]:
        s["font"] = FONT
        s["bold"] = True
    S.append(shape(sid + "_up_art", [rrect(-85, -32, 170, 64, "#FFFFFF", e=24, line={"thickness": 3, "color": "#1B4D12"})]))
    S.append(shape(sid + "_sel_art", [rrect(-85, -32, 170, 64, "#F57F17", e=24, line={"thickness": 3, "color": "#FFFFFF"})]))
    S.append(clip(sid, [track("face", [{"frame": 1, "place": [pl(sid + "_up_art"), pl(sid + "_txt", x=-75, y=-20)]},
                                       {"frame": 2, "place": [pl(sid + "_sel_art"), pl(sid + "_txt_sel", x=-75, y=-20)]}])],
                  frames=2, button=True, labels=[{"frame": 1, "name": "_up"}, {"frame": 2, "name": "_select"}],
                  actions=stop_at(1, 2)))


def pizza5(S):
    places = []
    for n in range(1, 9):
        slice_symbol(S, "p5_slice%d" % n, n)
        places.append(pl("p5_slice%d" % n, "slice%d" % n))
    for i, d in enumerate((2, 4, 8)):
        cut_button(S, "p5_button%d" % d, d)
        places.append(pl("p5_button%d" % d, "button%d" % d, x=360, y=-110 + 110 * i))
    S.append(clip("pizza5", [layer("parts", places)]))


def pizza6(S):
    places = []
    for n in range(1, 9):
        slice_symbol(S, "p6_slice%d" % n, n)
        places.append(pl("p6_slice%d" % n, "slice%d" % n))
    S.append(clip("pizza6", [layer("parts", places)]))


def smoke_symbol(S):
    """A puff: grey rings that grow and fade over 12 frames."""
    keys = []
    for f in range(1, 13):
        r = 12 + 5 * f
        a = max(0.0, 0.9 - 0.07 * f)
        keys.append({"frame": f, "place": [pl("puff_%d" % f)]})
        S.append(shape("puff_%d" % f, [circle(0, 0, r, "#EEEEEE", round(a, 2)),
                                       circle(-r / 2, -r / 3, r / 2, "#FFFFFF", round(a, 2))]))
    S.append(clip("smoke", [track("puff", keys)], frames=12))


def smoke_places():
    """The bite puffs on the root, over the pieces as scene 6 shows them (40 px left)."""
    places = []
    ox, oy = CX - 40, CY

    def at(a0, a1, name):
        x, y = centroid(a0, a1)
        places.append(pl("smoke", name, x=round(ox + x, 2), y=round(oy + y, 2), visible=False))
    at(180, 360, "smoke21")
    at(0, 180, "smoke22")
    for q in range(1, 5):
        at((q - 1) * 90, q * 90, "smoke4%d" % q)
    for n in range(1, 9):
        at(*slice_span(n), name="smoke8%d" % n)
    return places


ANIM_FRAMES = 48


def pizza7(S):
    """The closing animation: the half, a quarter and an eighth slide apart, then their fractions show."""
    hx, hy = piece_symbol(S, "p7_half", [1, 2, 3, 4])
    qx, qy = piece_symbol(S, "p7_quarter", [7, 8])
    ex, ey = eighth_symbol(S, "p7_eighth", 6)
    fraction_text(S, "p7_frac_half", "1", "2")
    fraction_text(S, "p7_frac_quarter", "1", "4")
    fraction_text(S, "p7_frac_eighth", "1", "8")
    ends = {"half": (hx + 90, hy), "quarter": (qx - 70, qy - 30), "eighth": (ex - 70, ey + 40)}
    starts = {"half": (hx, hy), "quarter": (qx, qy), "eighth": (ex, ey)}
    frac_at = {"half": (hx + 90 + 190, hy), "quarter": (qx - 70 - 150, qy - 30), "eighth": (ex - 70 - 150, ey + 60)}
    pieces = [("half", "p7_half", "rightHalf_mc", "p7_frac_half", "half_mc"),
              ("quarter", "p7_quarter", "tr_mc", "p7_frac_quarter", "quarter_mc"),
              ("eighth", "p7_eighth", "slice_mc", "p7_frac_eighth", "eighth_mc")]
    move = 30
    keys = []
    for f in range(1, ANIM_FRAMES + 1):
        t = min(1.0, (f - 1) / (move - 1))
        t = t * t * (3 - 2 * t)
        fa = 0.0 if f < move else min(1.0, (f - move + 1) / (ANIM_FRAMES - move))
        place = []
        for key, sym, name, fsym, fname in pieces:
            (x0, y0), (x1, y1) = starts[key], ends[key]
            place.append(pl(sym, name, x=round(x0 + (x1 - x0) * t, 2), y=round(y0 + (y1 - y0) * t, 2)))
        for key, sym, name, fsym, fname in pieces:
            fx, fy = frac_at[key]
            place.append(pl(fsym, fname, x=round(fx, 2), y=round(fy, 2), alpha=round(fa, 3)))
        keys.append({"frame": f, "place": place})
    S.append(clip("pizza7", [track("anim", keys)], frames=ANIM_FRAMES, actions=stop_at(ANIM_FRAMES)))


# ---- the root -------------------------------------------------------------------------------------

def strip(S):
    """`soundMC`: frame 1 silent; each sound from its name's label to "end_" + its name."""
    labels, sounds = [], []
    f = 2
    for (name, words), n in zip(SOUNDS, sound_lengths()):
        sid = "snd_" + name.replace("-", "_")
        S.append({"id": sid, "kind": "sound", "mp3": {"speak": words}})
        labels.append({"frame": f, "name": name})
        labels.append({"frame": f + n, "name": "end_" + name})
        sounds.append({"frame": f, "frames": n + 1, "sound": sid})
        f += n + 2
    S.append(shape("strip_dot", [rect(0, 0, 1, 1, "#000000", 0)]))
    S.append(clip("sound_strip", [layer("s", [pl("strip_dot")])], frames=f, labels=labels, actions=stop_at(1),
                  sounds=sounds))


def title_button(S):
    speaker = [["M", -14, -6], ["L", -6, -6], ["L", 4, -15], ["L", 4, 15], ["L", -6, 6], ["L", -14, 6], ["Z"]]
    S.append(shape("title_face", [circle(0, 0, 30, "#F57F17", line={"thickness": 3, "color": "#FFFFFF"}),
                                  path(speaker, "#FFFFFF")]))
    S.append(clip("title_btn", [layer("face", [pl("title_face")])], button=True))


def main(out):
    S = [shape("backdrop", [rect(0, 0, W, H, "#3D7B27", 0)])]
    topping_symbols(S)
    strip(S)
    title_button(S)
    for i, t in enumerate(TITLES, 1):
        S.append(text("headline%d" % i, t, 560, 60, 44, "#FFFFFF"))
        S[-1]["font"] = FONT
        S[-1]["bold"] = True
    pizza1(S)
    pizza2(S)
    pizza3(S)
    pizza4(S)
    pizza5(S)
    pizza6(S)
    pizza7(S)
    smoke_symbol(S)
    S.append(shape("red_line_art", [rect(-42, -4, 84, 8, "#000000")]))
    S.append(clip("red_line", [layer("bar", [pl("red_line_art")])]))
    root = [
        layer("backdrop", [pl("backdrop")]),
        track("pizza", [{"frame": k, "place": [pl("pizza%d" % k, "pizza", x=CX, y=CY)]} for k in range(1, 8)]),
        track("headline", [{"frame": k, "place": [pl("headline%d" % k, x=250, y=40)]} for k in range(1, 8)]),
        layer("title", [pl("title_btn", "title", x=210, y=70)]),
        track("fraction", [{"frame": 6, "place": [pl("red_line", "redLine", x=CX + 312, y=CY + 12)] + smoke_places()},
                           {"frame": 7, "place": []}]),
        layer("sound", [pl("sound_strip", "soundMC", x=-20, y=-20)]),
    ]
    m = movie(S, root, frames=7, labels=[{"frame": 7, "name": "final"}], actions=stop_at(*range(1, 8)), width=W, height=H)
    write(os.path.join(out, "divide-pizza_v.zms"),
          ["The pizza fractions activity: seven scenes, one per root frame; `soundMC` speaks its 37 sounds.",
           "Written by content/tools/pizza_movies.py."], m)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "site", "src",
                                                                  "math2", "multiply-divide"))
