#!/usr/bin/env python3
"""Writes the UI kit's movie sources of the common library (the nav bars and button faces, the help
hints, and the text engine's load bar and rebus pictures) into the given folder:
python3 content/tools/kit_symbols.py content/package/src/common"""
import sys

from zms import EDGE, WHITE, circle, clip, cross, ellipse, layer, movie, path, pl, rect, rrect, shape, stop_at, track, write


def navbars():
    S = []
    # Button faces: a tintable disc (clr_bg, hidden until a bar is tinted), the face, a gloss.
    S.append(shape("clr_disc", [circle(0, 0, 34, WHITE)]))
    S.append(shape("gloss", [ellipse(-22, -30, 44, 22, WHITE, 0.35)]))
    S.append(shape("close_face", [circle(0, 0, 34, "#E53935", line=EDGE), cross(WHITE)]))
    S.append(shape("close_down", [circle(0, 0, 34, "#8E1B1B", line=EDGE), cross("#DDDDDD")]))
    arrow = [["M", -14, -8], ["L", 2, -8], ["L", 2, -20], ["L", 20, 0], ["L", 2, 20], ["L", 2, 8], ["L", -14, 8], ["Z"]]
    S.append(shape("next_face", [circle(0, 0, 34, "#43A047", line=EDGE), path(arrow, WHITE)]))
    S.append(shape("back_face", [circle(0, 0, 34, "#43A047", line=EDGE),
        path([[c[0], -c[1], c[2]] if len(c) == 3 else c for c in arrow], WHITE)]))
    # The ear lies left of its origin and a little below it: a read button stands at the left of
    # its paragraph's first line (5 px before the text), so the ear sits beside the line, not on it.
    EX, EY, ER = -30, 12, 28
    S.append(shape("ear_face", [circle(EX, EY, ER, "#FB8C00", line=EDGE),
        ellipse(EX - 10, EY - 17, 20, 30, "#FFE0BD", line={"thickness": 3, "color": "#8D6E63"}),
        ellipse(EX - 4, EY - 8, 8, 13, "#D7A27A")]))
    S.append(shape("ear_disc", [circle(EX, EY, ER, WHITE)]))
    S.append(shape("ear_gloss", [ellipse(EX - 18, EY - 25, 36, 18, WHITE, 0.35)]))
    S.append(shape("menu_face", [circle(0, 0, 34, "#5E35B1", line=EDGE), rect(-16, -13, 32, 5, WHITE), rect(-16, -2, 32, 5, WHITE), rect(-16, 9, 32, 5, WHITE)]))
    S.append(shape("num_face", [circle(0, 0, 34, "#00897B", line=EDGE),
        path([["M", -4, -18], ["L", 6, -18], ["L", 6, 18], ["L", -4, 18], ["L", -4, -8], ["L", -10, -4], ["L", -10, -12], ["Z"]], WHITE)]))

    def button(id, face, cls=None, down=None, disc="clr_disc", gloss="gloss"):
        # frame 1 the look, frame 2 the pressed look; clr_bg is the bar tint behind the face
        layers = [
            track("tint", [{"frame": 1, "place": [pl(disc, "clr_bg", visible=False)]}]),
            track("face", [{"frame": 1, "place": [pl(face)]},
                                           {"frame": 2, "place": [pl(down or face, alpha=1 if down else 0.6)]}]),
            layer("gloss", [pl(gloss)]),
        ]
        return clip(id, layers, cls=cls, frames=2, button=True, actions=stop_at(1))

    S.append(button("close_btn_clip", "close_face", down="close_down"))
    S.append(button("next_plain", "next_face"))
    S.append(button("back_plain", "back_face"))
    S.append(button("next_typed", "next_face", cls="NextBtn"))
    S.append(button("back_typed", "back_face", cls="BackBtn"))
    S.append(button("ear_typed", "ear_face", cls="EarBtn", disc="ear_disc", gloss="ear_gloss"))
    S.append(button("menu_plain", "menu_face"))
    S.append(button("num_anime", "num_face", cls="btn_anime_num"))

    # The read-aloud control panel.
    S.append(shape("panel_bg", [rrect(-190, -38, 380, 76, "#FFFFFF", 0.9, e=38, line={"thickness": 2, "color": "#90A4AE"})]))
    S.append(shape("panel_tint", [rrect(-190, -38, 380, 76, WHITE, e=38)]))
    S.append(shape("play_face", [circle(0, 0, 26, "#1E88E5"), path([["M", -8, -13], ["L", 14, 0], ["L", -8, 13], ["Z"]], WHITE)]))
    speaker = [["M", -14, -6], ["L", -6, -6], ["L", 4, -15], ["L", 4, 15], ["L", -6, 6], ["L", -14, 6], ["Z"]]
    S.append(shape("spk_on_face", [circle(0, 0, 26, "#43A047"), path(speaker, WHITE),
        {"type": "path", "commands": [["M", 9, -8], ["Q", 16, 0, 9, 8]], "line": {"thickness": 3, "color": WHITE}}]))
    S.append(shape("spk_off_face", [circle(0, 0, 26, "#9E9E9E"), path(speaker, WHITE),
        {"type": "path", "commands": [["M", 8, -8], ["L", 18, 8]], "line": {"thickness": 3, "color": "#E53935"}}]))
    # The knob is dragged from x 0 (silent) to 100 (full volume): the track spans just that.
    S.append(shape("track", [rrect(0, -5, 100, 10, "#CFD8DC", e=10)]))
    S.append(shape("knob", [circle(0, 0, 13, "#1E88E5", line={"thickness": 2, "color": WHITE})]))
    S.append(shape("knob_tint", [circle(0, 0, 13, WHITE)]))
    # The auto-read play button shows its face in pp_mc: frame 1 play, frame 2 pause.
    S.append(shape("pause_face", [circle(0, 0, 26, "#1E88E5"), rect(-10, -12, 7, 24, WHITE), rect(3, -12, 7, 24, WHITE)]))
    S.append(clip("pp_clip", [track("face", [{"frame": 1, "place": [pl("play_face")]},
                                                          {"frame": 2, "place": [pl("pause_face")]}])], frames=2,
                  actions=stop_at(1)))
    S.append(clip("play_btn_clip", [layer("face", [pl("pp_clip", "pp_mc")])], frames=2, button=True, actions=stop_at(1)))
    # The talking book's narration button (its read button's look), placed into the panel by code.
    S.append(clip("play_vc_clip", [layer("face", [pl("pp_clip", "pp_mc")])], cls="PlayBtnVC", button=True))
    S.append(clip("spk_on_clip", [layer("face", [pl("spk_on_face")])], button=True))
    S.append(clip("spk_off_clip", [layer("face", [pl("spk_off_face")])], button=True))
    S.append(clip("slider_clip", [layer("tint", [pl("knob_tint", "clr_bg", visible=False)]), layer("face", [pl("knob")])], button=True))
    S.append(clip("vol_clip", [layer("track", [pl("track")]), layer("slider", [pl("slider_clip", "slider_mc", x=40)])]))
    # Both speakers show: silent and full volume, then the slider for what lies between.
    def ctrl(id, play_shown):
        # The talking book puts its own narration button where play_btn stands: there it is hidden.
        S.append(clip(id, [
            layer("tint", [pl("panel_tint", "clr_bg", visible=False)]),
            layer("bg", [pl("panel_bg")]),
            layer("buttons", [pl("play_btn_clip", "play_btn", x=-140, **({} if play_shown else {"visible": False})),
                              pl("spk_off_clip", "speakerOff_btn", x=-78), pl("spk_on_clip", "speakerOn_btn", x=-22),
                              pl("vol_clip", "vol_mc", x=34)]),
        ]))
    ctrl("ctrl_clip", True)
    ctrl("ctrl_vc_clip", False)

    # NavMagic's show parts.
    S.append(shape("band", [rect(0, 0, 1024, 40, "#4A148C", 0.85)]))
    S.append(shape("head", [circle(0, 0, 16, "#3E2723"), ellipse(-26, 12, 52, 36, "#3E2723")]))
    S.append(shape("star", [path([["M", 0, -60], ["L", 14, -18], ["L", 58, -18], ["L", 22, 8], ["L", 36, 50], ["L", 0, 24],
                                  ["L", -36, 50], ["L", -22, 8], ["L", -58, -18], ["L", -14, -18], ["Z"]], "#FFD600", line={"thickness": 3, "color": "#FF6D00"})]))
    S.append(clip("audience_clip", [layer("heads", [pl("head", x=i * 60 - 270) for i in range(10)])]))
    S.append(clip("bar_clip", [track("band", [{"frame": 1, "place": [pl("band")]},
                                                           {"frame": 7, "place": [pl("band", y=-4)]}])], frames=12))
    S.append(clip("burst_clip", [track("stars", [
        {"frame": 1, "place": [pl("star", "star1", scaleX=0.5, scaleY=0.5)]},
        {"frame": 6, "place": [pl("star", "star1", scaleX=1.2, scaleY=1.2, rotation=20)]}])], frames=12))
    S.append(clip("explosion_clip", [layer("burst", [pl("burst_clip", "burst_mc"), pl("star", "spark_mc", x=80, y=-60, scaleX=0.4, scaleY=0.4)])]))

    close = pl("close_btn_clip", "close_btn", x=970, y=54)
    def bar(cls, parts, frames=1, actions=None, tint=None, extra=None):
        ct = {"colorTransform": tint} if tint else {}
        places = []
        for part in parts:
            sym, name, x, y = part[:4]
            more = part[4] if len(part) > 4 else {}
            places.append(pl(sym, name, x=x, y=y, **more, **ct))
        layers = [layer("parts", places + [dict(close, **ct)])]
        if extra:
            layers = extra + layers
        return clip(cls.lower() + "_bar", layers, cls=cls, frames=frames, actions=actions)

    # The ear's art lies left of and below its origin: its bar place makes up for that.
    NEXT = (970, 714); BACK = (54, 714); EAR = (54 - EX * 1.2, 600 - EY * 1.2)
    def p(sym, name, at, **more): return (sym, name, at[0], at[1], more)
    stop = stop_at(1)
    BLK = {"redMultiplier": 0.25, "greenMultiplier": 0.25, "blueMultiplier": 0.25}
    FELT = {"redMultiplier": 0.8, "greenMultiplier": 0.6, "blueMultiplier": 0.45}
    VESK = {"redMultiplier": 0.5, "greenMultiplier": 0.7, "blueMultiplier": 1.0, "blueOffset": 60}
    PLAIN = {"redMultiplier": 0.6, "greenMultiplier": 0.6, "blueMultiplier": 0.6, "redOffset": 90, "greenOffset": 90, "blueOffset": 90}
    S.append(bar("NavCommon", [p("back_plain", "back_btn", BACK), p("ear_typed", "ear_btn", EAR, scaleX=1.2, scaleY=1.2), p("next_typed", "next_btn", NEXT)], actions=stop))
    S.append(bar("NavFelt", [p("back_plain", "back_btn", BACK), p("next_plain", "next_btn", NEXT)], actions=stop, tint=FELT))
    S.append(bar("NavGloss", [p("back_plain", "back_btn", BACK), p("ear_typed", "ear_btn", EAR, scaleX=1.2, scaleY=1.2), p("next_plain", "next_btn", NEXT)], actions=stop))
    S.append(bar("NavGlossBlk", [p("back_plain", "back_btn", BACK), p("next_plain", "next_btn", NEXT)], actions=stop, tint=BLK))
    S.append(bar("NavVeskBooks", [p("back_plain", "back_btn", BACK), p("next_plain", "next_btn", NEXT)], actions=stop, tint=VESK))
    S.append(bar("NavNumbers", [p("back_plain", "back_btn", BACK), p("num_anime", "next_btn", NEXT)], actions=stop))
    S.append(bar("NavPlain", [p("back_plain", "back_btn", BACK), p("next_typed", "next_btn", NEXT)], actions=stop, tint=PLAIN))
    S.append(bar("NavPlain2", [p("next_typed", "back_btn", BACK, scaleX=-1), p("next_typed", "next_btn", NEXT)], actions=stop, tint=PLAIN))
    S.append(bar("NavVC", [p("back_typed", "back_btn", BACK), p("ctrl_vc_clip", "ctrl_mc", (512, 714)), p("next_plain", "next_btn", NEXT)], actions=stop))
    # menu_btn is a part of these bars that nothing uses: it stays hidden.
    MENU = p("menu_plain", "menu_btn", (54, 54), visible=False)
    S.append(bar("NavGlossClr", [p("back_typed", "back_btn", BACK), p("ctrl_clip", "ctrl_mc", (512, 714)), MENU, p("next_plain", "next_btn", NEXT)]))
    S.append(bar("NavTovel", [p("back_typed", "back_btn", BACK), p("ctrl_clip", "ctrl_mc", (512, 714)), MENU, p("next_plain", "next_btn", NEXT)], actions=stop))
    magic_extra = [
        # One keyframe per part: a keyframe entered again would show a part the app hid.
        layer("band", [pl("bar_clip", "bar", y=728)]),
        layer("audience", [pl("audience_clip", "audience", x=512, y=690)]),
        layer("explosion", [pl("explosion_clip", "explosion_mc", x=512, y=384)]),
    ]
    S.append(bar("NavMagic", [p("next_typed", "back_btn", BACK, scaleX=-1), p("ear_typed", "ear_btn", EAR, scaleX=1.2, scaleY=1.2), p("next_typed", "next_btn", NEXT)], frames=24, extra=magic_extra))
    # Button faces: each frame a face; the clip itself picks its frame from the registry.
    def dots(n):
        spots = {1: [(0, 0)], 2: [(-14, -14), (14, 14)], 3: [(-14, -14), (0, 0), (14, 14)],
                 4: [(-14, -14), (14, -14), (-14, 14), (14, 14)], 5: [(-14, -14), (14, -14), (0, 0), (-14, 14), (14, 14)],
                 6: [(-14, -16), (14, -16), (-14, 0), (14, 0), (-14, 16), (14, 16)]}[n]
        return [rrect(-30, -30, 60, 60, "#FFFFFF", e=14, line={"thickness": 3, "color": "#37474F"})] + [circle(x, y, 6, "#37474F") for x, y in spots]
    for n in range(1, 7):
        S.append(shape(f"die{n}", dots(n)))
    S.append(clip("dice_face", [track("face", [{"frame": n, "place": [pl(f"die{n}")]} for n in range(1, 7)])],
                  cls="DiceFaceClip", frames=6))
    S.append(shape("num_plate", [rrect(-30, -30, 60, 60, "#FFF8E1", e=14, line={"thickness": 3, "color": "#FF8F00"})]))
    for n in range(0, 21):
        S.append({"id": f"num{n}", "kind": "text", "text": str(n), "font": "DejaVu Sans", "size": 28, "color": "#E65100",
                  "bold": True, "align": "center", "bounds": {"x": -30, "y": -20, "width": 60, "height": 40}})
    S.append(clip("number_face", [layer("plate", [pl("num_plate")]),
                                  track("digits", [{"frame": n + 1, "place": [pl(f"num{n}")]} for n in range(0, 21)])],
                  cls="NumberFaceClip", frames=21))
    S.append(shape("cube_art", [path([["M", -20, -10], ["L", 0, -22], ["L", 22, -10], ["L", 22, 16], ["L", 0, 28], ["L", -20, 16], ["Z"]], "#42A5F5", line={"thickness": 2, "color": "#0D47A1"})]))
    S.append(shape("sphere_art", [circle(0, 0, 24, "#EF5350", line={"thickness": 2, "color": "#B71C1C"})]))
    S.append(shape("cone_art", [path([["M", 0, -26], ["L", 22, 20], ["L", -22, 20], ["Z"]], "#66BB6A", line={"thickness": 2, "color": "#1B5E20"})]))
    S.append(clip("cube_clip", [layer("art", [pl("cube_art")])]))
    S.append(clip("shape_face", [track("shape", [
        {"frame": 1, "place": [pl("cube_clip", "Cube1_mc")]}, {"frame": 2, "place": [pl("sphere_art")]}, {"frame": 3, "place": [pl("cone_art")]}])],
        cls="ShapeFaceClip", frames=3, labels=[{"frame": 1, "name": "cube"}, {"frame": 2, "name": "sphere"}, {"frame": 3, "name": "cone"}]))
    return S

def hints():
    S = []
    star4 = [["M", 0, -40], ["Q", 6, -6, 40, 0], ["Q", 6, 6, 0, 40], ["Q", -6, 6, -40, 0], ["Q", -6, -6, 0, -40], ["Z"]]
    S.append(shape("spark_star", [path(star4, "#FFFFFF", line={"thickness": 2, "color": "#FFF59D"}), circle(0, 0, 8, "#FFFDE7")]))
    S.append(shape("spark_dot", [circle(0, 0, 22, "#FFFFFF", line={"thickness": 3, "color": "#FFF59D"})]))
    S.append(shape("spark_diamond", [path([["M", 0, -36], ["L", 22, 0], ["L", 0, 36], ["L", -22, 0], ["Z"]], "#FFFFFF")]))
    S.append(clip("spark", [track("look", [
        {"frame": 1, "place": [pl("spark_star")]}, {"frame": 2, "place": [pl("spark_dot")]}, {"frame": 3, "place": [pl("spark_diamond")]}])],
        cls="Spark", frames=3, actions=stop_at(1)))
    S.append(shape("orb_glow", [circle(0, 0, 60, "#FFF9C4", 0.45), circle(0, 0, 42, "#FFF59D", 0.6), circle(0, 0, 26, "#FFFFFF", 0.9)]))
    S.append(clip("orb", [track("glow", [
        {"frame": 1, "place": [pl("orb_glow", "glow_mc", scaleX=0.85, scaleY=0.85, alpha=0.7)]},
        {"frame": 7, "place": [pl("orb_glow", "glow_mc", scaleX=1.1, scaleY=1.1, alpha=1)]},
        {"frame": 13, "place": [pl("orb_glow", "glow_mc", scaleX=0.85, scaleY=0.85, alpha=0.7)]}]),
        layer("sparkle", [pl("spark", "spark_mc", x=30, y=-30, scaleX=0.3, scaleY=0.3)])], cls="SparklesOrb", frames=18))
    SKIN = "#FFE0BD"; LINE = {"thickness": 3, "color": "#8D6E63"}
    # Drawn pointing up at rotation 0, the fingertip at the origin.
    S.append(shape("hand_art", [
        rrect(-30, 34, 60, 62, SKIN, e=26, line=LINE),
        rrect(-30, 26, 16, 30, SKIN, e=14, line=LINE),
        rrect(-14, 28, 16, 28, SKIN, e=14, line=LINE),
        rrect(-48, 46, 26, 16, SKIN, e=14, line=LINE),
        rrect(0, 0, 16, 64, SKIN, e=16, line=LINE),
        rrect(-28, 92, 56, 22, "#42A5F5", e=8, line={"thickness": 2, "color": "#1565C0"})]))
    S.append(clip("hand", [layer("art", [pl("hand_art", x=-8)])], cls="Hand"))
    return S

def textkit():
    """What the text engine creates from the library: the word load bar and the rebus pictures
    the demo book texts name (a text's rebus_<name> is the class rebus_<name>, lower case)."""
    S = []
    S.append(shape("pb_bar", [rrect(0, 0, 100, 10, "#33CCFF", 0.6, e=6)]))
    S.append(clip("pb_clip", [layer("bar", [pl("pb_bar")])], cls="pb"))
    S.append(shape("duck_art", [ellipse(0, 18, 48, 30, "#FFEB3B", line={"thickness": 2, "color": "#F9A825"}),
                                circle(46, 14, 12, "#FFEB3B", line={"thickness": 2, "color": "#F9A825"}),
                                circle(49, 11, 2, "#000000"),
                                path([["M", 56, 13], ["L", 66, 16], ["L", 56, 19], ["Z"]], "#FB8C00"),
                                ellipse(10, 24, 22, 12, "#FDD835")]))
    S.append(clip("rebus_duck_clip", [layer("art", [pl("duck_art")])], cls="rebus_duck"))
    return S


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    write(out + "/navbars.zms", ["The nav bars and button faces of the common library: every bar class with its parts by instance name.",
          "Bars cover the design stage at (0, 0); the app hides and shows the parts and moves them to the screen edges.",
          "The root shows the NavGloss bar, for looking at the drawing."],
          movie(navbars(), [layer("bar", [pl("navgloss_bar", "nav_mc")])]))
    write(out + "/hints.zms", ["The help hints of the common library: Spark (one look per frame), SparklesOrb and Hand.",
          "The root shows each once, for looking at the drawing."],
          movie(hints(), [layer("hints", [pl("spark", "spark_mc", x=200, y=200), pl("orb", "orb_mc", x=500, y=200), pl("hand", "hand_mc", x=800, y=200)])]))
    write(out + "/textkit.zms", ["The text engine's symbols of the common library: the word load bar pb and the rebus pictures.",
          "The root shows each once, for looking at the drawing."],
          movie(textkit(), [layer("text", [pl("pb_clip", "pb_mc", x=100, y=100), pl("rebus_duck_clip", "duck_mc", x=300, y=100)])]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
