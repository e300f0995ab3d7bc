#!/usr/bin/env python3
"""Writes the shell's movie sources: the common library groups for the screens, sounds, fonts
and the loading animation (into content/package/src/common), and the main index movie
(content/package/src/ZBL-index.zms).

    python3 content/tools/shell_symbols.py content/package/src

Drawings are plain shapes and text; what matters is every instance name, label and class name
that the code drives.
"""
import math
import os
import sys

from zms import (WHITE, button, circle, clip, cross, ellipse, layer, movie, pl, rect, rrect, shape, stop_at, text,
                 track, write)

STOP1 = stop_at(1)


# ---- common library: screens ----------------------------------------------------------------

def store_badges(S, prefix):
    """btn_apple, btn_google, btn_amazon side by side; the app shows the one of its device."""
    parts = []
    for i, (name, label, color) in enumerate([("btn_apple", "App Store", "#333333"),
                                               ("btn_google", "Google Play", "#1B8E3E"),
                                               ("btn_amazon", "Amazon", "#E47911")]):
        button(S, prefix + name, label, 150, 48, color, size=18)
        parts.append(pl(prefix + name, name, x=0, y=0))
    return parts


def screens():
    S = []
    # MainIndexBtn: back to the main index (a house).
    S.append(shape("home_face", [circle(0, 0, 34, "#0066FF"),
                                 {"type": "path", "commands": [["M", -18, 2], ["L", 0, -18], ["L", 18, 2], ["L", 12, 2],
                                                               ["L", 12, 18], ["L", -12, 18], ["L", -12, 2], ["Z"]],
                                  "fill": {"color": "#FFFFFF"}}]))
    S.append(clip("main_index_btn", [layer("face", [pl("home_face", x=34, y=34)])], cls="MainIndexBtn", button=True))

    # IconGetApp: the store badges.
    S.append(clip("icon_get_app", [layer("badges", store_badges(S, "iga_"))], cls="IconGetApp"))

    # mc_window_offline: a plate asking for a connection, with btn_retry.
    S.append(shape("offline_plate", [rect(-1024, -768, 3072, 2304, "#000000", 0.5),
                                     rrect(212, 234, 600, 300, "#FFFFFF", e=40)]))
    S.append(text("offline_txt", "Please connect to the internet to play the samples.", 520, 80, 24, "#203040",
                  wrap=True))
    button(S, "retry", "Retry", 180, 56, "#43A047")
    S.append(clip("offline", [layer("plate", [pl("offline_plate"), pl("offline_txt", "info_txt", x=252, y=290)]),
                              layer("buttons", [pl("retry", "btn_retry", x=512, y=460)])], cls="mc_window_offline"))

    # ZBL_info: the info screen.
    S.append(shape("info_plate", [rect(0, 0, 1024, 768, "#FFFFFF", 0.0), rrect(112, 84, 800, 600, "#FFFFFF", e=40)]))
    S.append(clip("info_bg", [layer("plate", [pl("info_plate")])]))
    S.append(text("info_version", "version", 300, 30, 20, "#203040", "left"))
    S.append(text("info_date", "2014-2026", 300, 30, 20, "#203040", "left"))
    S.append(text("info_about", "Read-aloud books for young readers.", 600, 60, 22, "#203040", "left"))
    S.append(text("info_auto_label", "Auto-read", 200, 30, 22, "#203040", "left"))
    for which, label in (("on", "On"), ("off", "Off")):
        S.append(shape(f"switch_{which}_up", [rrect(-50, -24, 100, 48, "#BBBBBB")]))
        S.append(shape(f"switch_{which}_down", [rrect(-50, -24, 100, 48, "#43A047")]))
        S.append(text(f"switch_{which}_label", label, 90, 36, 20))
        S.append(clip(f"auto_{which}", [
            track("face", [{"frame": 1, "place": [pl(f"switch_{which}_up")]},
                                           {"frame": 2, "place": [pl(f"switch_{which}_down")]}]),
            layer("label", [pl(f"switch_{which}_label", x=-45, y=-15)])], frames=2, button=True, actions=STOP1))
    button(S, "terms", "Terms", 150, 48, "#666666", size=18)
    button(S, "privacy", "Privacy", 150, 48, "#666666", size=18)
    button(S, "member", "Teachers", 150, 48, "#666666", size=18)
    S.append(clip("info_icon_get_app", [layer("badges", store_badges(S, "info_iga_"))]))
    S.append(clip("app_pp_info", [layer("links", [pl("terms", "terms_btn", x=250, y=600),
                                                  pl("privacy", "privacy_btn", x=420, y=600),
                                                  pl("member", "info_member_btn", x=590, y=600),
                                                  pl("info_icon_get_app", "icon_get_app", x=760, y=600)])],
                      frames=2, actions=STOP1))
    S.append(clip("zbl_info", [
        layer("back", [pl("info_bg", "bg_mc")]),
        layer("texts", [pl("info_version", "version_txt", x=160, y=120), pl("info_date", "date_txt", x=160, y=160),
                        pl("info_about", "info_txt", x=160, y=220), pl("info_auto_label", x=160, y=380)]),
        layer("switch", [pl("auto_on", "autoRead_on", x=400, y=395), pl("auto_off", "autoRead_off", x=520, y=395)]),
        layer("links", [pl("app_pp_info", "app_pp_info")])],
        frames=2, actions=stop_at(1, 2), cls="ZBL_info"))  # the app shows frame 2

    # mc_window_parent_gate: the sum a grown-up answers.
    S.append(shape("gate_plate", [rect(-1024, -768, 3072, 2304, "#000000", 0.6), rrect(162, 60, 700, 660, "#FFFFFF", e=40)]))
    S.append(clip("gate_icon", [track("icon", [
        {"frame": f, "place": [pl("gate_icon_" + str(f))]} for f in range(1, 5)])], frames=4, actions=STOP1))
    # Each frame is one host's close mark; frame 4, this app's, is the nav bars' white X on the red face.
    for f, color in zip(range(1, 4), ["#333333", "#1B8E3E", "#E47911"]):
        S.append(shape("gate_icon_" + str(f), [circle(0, 0, 26, color), cross(WHITE, 0.75)]))
    S.append(shape("gate_icon_4", [cross(WHITE)]))
    S.append(shape("gate_close_face", [circle(0, 0, 34, "#E53935")]))
    S.append(clip("gate_close", [layer("face", [pl("gate_close_face")]), layer("icon", [pl("gate_icon", "icon_mc")])],
                  frames=2, button=True, actions=STOP1))
    S.append(text("gate_title", "the App Store is for grown ups.", 600, 40, 28, "#203040"))
    S.append(text("gate_info", "Please enter the sum of", 600, 36, 24, "#203040"))
    S.append(text("gate_eq", "ten and five.", 600, 36, 24, "#203040"))
    S.append(text("gate_answer", "", 200, 50, 36, "#203040"))
    S.append(text("gate_error", "Incorrect!", 200, 30, 20, "#E53935"))
    button(S, "gate_continue", "Continue to the App Store", 420, 56, "#0066FF", size=20, text_name="txt")
    S.append(shape("pw_bg_normal", [rrect(-110, -30, 220, 60, "#EEEEEE")]))
    S.append(shape("pw_bg_error", [rrect(-110, -30, 220, 60, "#FFCCCC")]))
    S.append(clip("gate_pw_bg", [track("bg", [{"frame": 1, "place": [pl("pw_bg_normal")]},
                                                               {"frame": 2, "place": [pl("pw_bg_error")]}])],
                  frames=2, actions=STOP1))
    S.append(shape("gate_line", [rect(-14, 0, 28, 4, "#203040")]))
    S.append(clip("gate_line_anime", [layer("line", [pl("gate_line")])]))
    # One key clip for every key: frame d + 1 shows digit d, frame 11 the delete key.
    key_frames = []
    for f in range(1, 12):
        label = str(f - 1) if f <= 10 else "X"
        S.append(text("key_label_" + str(f), label, 60, 50, 32, "#203040"))
        key_frames.append({"frame": f, "place": [pl("key_label_" + str(f), x=-30, y=-22)]})
    S.append(shape("key_plate", [rrect(-36, -30, 72, 60, "#DDEEFF")]))
    S.append(clip("gate_key", [layer("plate", [pl("key_plate")]), track("label", key_frames)],
                  frames=11, button=True, actions=STOP1))
    keys = []
    for d in range(10):
        col, row = (d - 1) % 3 if d else 1, (d - 1) // 3 if d else 3
        keys.append(pl("gate_key", "btn" + str(d), x=col * 84, y=row * 70))
    keys.append(pl("gate_key", "btnX", x=168, y=210))
    S.append(clip("gate_keyboard", [track("keys", [
        {"frame": 1, "place": keys},
        {"frame": 2, "place": [dict(k, scaleX=0.8, scaleY=0.8) for k in keys]}])], frames=2, actions=STOP1))
    S.append(clip("parent_gate", [
        layer("plate", [pl("gate_plate")]),
        layer("texts", [pl("gate_title", "title_txt", x=212, y=90), pl("gate_info", "info_txt", x=212, y=150),
                        pl("gate_eq", "eq_txt", x=212, y=190), pl("gate_pw_bg", "pw_bg", x=512, y=270),
                        pl("gate_answer", "answer_txt", x=412, y=245), pl("gate_error", "password_error", x=412, y=302),
                        pl("gate_line_anime", "line_anime", x=512, y=290)]),
        # The keys start below the error line, which shows under the answer after a miss.
        layer("keys", [pl("gate_keyboard", "keyboard_mc", x=428, y=372)]),
        layer("buttons", [pl("gate_continue", "continue_btn", x=512, y=660), pl("gate_close", "close_btn", x=820, y=100)])],
        frames=2, actions=stop_at(1, 2), cls="mc_window_parent_gate"))  # the app shows frame 2

    # mc_window_web_license: the frame around the privacy and terms pages.
    # The bar and the page colours reach past the design stage, to a wide or tall screen's edges.
    S.append(shape("web_bar", [rect(-512, -384, 2048, 454, "#0066FF")]))
    S.append(shape("web_bg_1", [rect(-512, 70, 2048, 1082, "#FFFFFF")]))
    S.append(shape("web_bg_2", [rect(-512, 70, 2048, 1082, "#F4F4F4")]))
    S.append(shape("web_bg_3", [rect(-512, 70, 2048, 1082, "#FFF8F0")]))
    S.append(clip("web_inner_bg", [track("bg", [{"frame": f, "place": [pl("web_bg_" + str(f))]}
                                                                 for f in (1, 2, 3)])], frames=3, actions=STOP1))
    button(S, "web_settings", "Information", 180, 50, "#004FC4", size=18)
    button(S, "web_logo", "Pelloway", 160, 50, "#004FC4", size=18)
    S.append(shape("marker", [rect(-2, 0, 4, 4, "#FF0000", 0)]))
    S.append(clip("web_marker", [layer("mark", [pl("marker")])]))
    S.append(clip("web_license", [
        layer("back", [pl("web_inner_bg", "bg_mc"), pl("web_bar")]),
        layer("buttons", [pl("web_settings", "settings_btn", x=110, y=35), pl("web_logo", "logo_btn", x=900, y=35)]),
        layer("markers", [pl("web_marker", "rectL", x=112, y=70), pl("web_marker", "rectR", x=912, y=70)])],
        frames=3, actions=STOP1, cls="mc_window_web_license"))
    # The local privacy and terms windows of an offline variant (not used by this app).
    for cls, title in (("mc_window_local_pp", "Privacy"), ("mc_window_local_tos", "Terms")):
        S.append(text(cls + "_txt", title, 700, 500, 18, "#203040", "left"))
        S.append(clip(cls + "_pane", [layer("text", [pl(cls + "_txt", "termsTxt")])]))
        S.append(clip(cls, [layer("plate", [pl("web_bg_1")]), layer("pane", [pl(cls + "_pane", "spane", x=100, y=100)])],
                      cls=cls))
    return S


def sounds():
    def snd(cls, speak):
        return {"id": cls.lower(), "kind": "sound", "class": cls, "mp3": {"speak": speak}}
    return [snd("Beep", "beep"), snd("switchToggle", "tick"), snd("goodbye", "goodbye"), snd("byebye", "bye bye")]


def fonts():
    def font(cls, face, bold=False, italic=False):
        f = {"id": cls.lower(), "kind": "font", "class": cls, "face": face}
        if bold:
            f["bold"] = True
        if italic:
            f["italic"] = True
        return f
    # Each family with its bold, italic and bold italic: the book settings check a book's face
    # against these classes, and the markup tags pick the others.
    out = []
    for base, regular, face in (("Georgia", "Georgia", "DejaVu Serif"), ("ComicSansMS", "ComicSansMS", "Comic Neue"),
                                ("VAGzGlim", "VAGzGlimLight", "Quicksand")):
        out += [font(regular, face), font(base + "Bold", face, bold=True), font(base + "Ital", face, italic=True),
                font(base + "BoldItal", face, bold=True, italic=True)]
    return out


def loader():
    """GlimLoader: a ring of dots that turns once in 12 frames."""
    S = []
    dots = []
    for i in range(8):
        a = 2 * math.pi * i / 8
        dots.append(circle(round(30 * math.cos(a), 2), round(30 * math.sin(a), 2), 4 + i, "#FFFFFF", 0.4 + 0.075 * i))
    S.append(shape("glim_ring", dots))
    S.append(clip("glim_loader", [track("ring", [
        {"frame": f, "place": [pl("glim_ring", rotation=30 * (f - 1))]} for f in range(1, 13)])],
        frames=12, cls="GlimLoader"))
    return S


# ---- the main index movie ---------------------------------------------------------------------

def backdrop(color, alpha):
    """A screen's backdrop: beyond the design stage, so the room a wide (or tall) screen shows at
    its edges has the same colour as the middle."""
    return rect(-512, -384, 2048, 1536, color, alpha)


def main_index():
    S = []
    S.append(shape("sky", [backdrop("#66CCFF", 0.35)]))
    # Title, a three-frame clip played from frame 2.
    S.append(text("title_label", "Zabrel Reading", 500, 70, 48, "#FFFFFF", bold=True))
    S.append(clip("title", [layer("text", [pl("title_label", x=-250, y=-40)]),
                            track("wiggle", [{"frame": 2, "place": [pl("star", x=260, y=-20)]},
                                                             {"frame": 3, "place": [pl("star", x=270, y=-30)]}])],
                  frames=3, button=True, actions=STOP1))
    S.append(shape("star", [circle(0, 0, 10, "#FFEE55")]))
    # The three ways to the sample screens, the info and the lock buttons.
    button(S, "to_math2", "Math 2", 150, 60, "#9C27B0")
    button(S, "to_vc", "Talking Books", 190, 60, "#E91E63")
    button(S, "to_math", "Math 1", 150, 60, "#3F51B5")
    S.append(shape("alert_dot", [circle(0, 0, 10, "#FF3333")]))
    S.append(clip("alert", [layer("dot", [pl("alert_dot")])]))
    button(S, "info", "i", 60, 60, "#0097A7", size=30, extra=[pl("alert", "alert_mc", x=26, y=-26)])
    # A small padlock in the button's top right corner, clear of its label.
    S.append(shape("lock_shackle", [rrect(-6, -12, 12, 14, "#FFFFFF", 0, e=10, line={"thickness": 3, "color": "#FFFFFF"}),
                                    rrect(-9, -3, 18, 14, "#FFFFFF", e=4)]))
    S.append(clip("lock_icon", [layer("shackle", [pl("lock_shackle")])]))
    button(S, "lock", "rotate", 90, 60, "#607D8B", size=18, extra=[pl("lock_icon", "lock_mc", x=33, y=-17)])
    # Section index buttons: four characters, a tag, "_", then <section>_index.
    sections = [("pfn", "Phonics", "#FF66CC"), ("fnf", "Fiction & Facts", "#FF9800"), ("plays", "Plays", "#8BC34A"),
                ("puzzles", "Puzzles", "#E2AE67"), ("word_shapes", "Word Shapes", "#009688"),
                ("comics", "Comics", "#CC6600"), ("folk_tales", "Folk Tales", "#4CAF50"),
                ("chinese_fables", "Chinese Fables", "#00BCD4"), ("greek_myths", "Greek Myths", "#795548")]
    index_btns = []
    for i, (sec, label, color) in enumerate(sections):
        button(S, "sec_" + sec, label, 200, 70, color, size=20)
        index_btns.append(pl("sec_" + sec, "btn_zbl_" + sec + "_index", x=170 + (i % 3) * 230, y=270 + (i // 3) * 100))
    # The five anime buttons, each with labels fm0.. and a "stop" label after each, and a shadow.
    anime = []
    for i, (key, n) in enumerate([("Titlezabrel", 1), ("Dragon", 2), ("Tinsa", 3), ("Pobb", 3), ("Boy", 1)]):
        labels, keys, f = [{"frame": 1, "name": "rest"}], [], 2
        for k in range(n):
            labels += [{"frame": f, "name": "fm" + str(k)}, {"frame": f + 3, "name": "stop" + str(k)}]
            keys += [{"frame": f + j, "place": [pl("anime_face_" + key, y=-6 * j)]} for j in range(3)]
            keys += [{"frame": f + 3, "place": [pl("anime_face_" + key)]}]
            f += 4
        S.append(shape("anime_face_" + key, [circle(0, 0, 34, "#FFC107"), circle(-10, -6, 5, "#333333"),
                                             circle(10, -6, 5, "#333333")]))
        S.append(clip("anime_" + key, [track("face", [{"frame": 1, "place": [pl("anime_face_" + key)]}] + keys)],
                      frames=f - 1, labels=labels, button=True, actions=STOP1))
        S.append(shape("shadow_" + key, [ellipse(-34, -8, 68, 16, "#000000", 0.25)]))
        x = 120 + i * 190
        anime.append(pl("shadow_" + key, key.lower() + "Shad", x=x, y=652))
        anime.append(pl("anime_" + key, "btnAnime" + key, x=x, y=610))
    S.append(shape("cloud", [circle(0, 0, 30, "#FFFFFF", 0.8), circle(30, 5, 24, "#FFFFFF", 0.8)]))
    S.append(clip("cloud_loop", [track("c", [{"frame": f, "place": [pl("cloud", x=4 * (f - 1))]}
                                                             for f in range(1, 13)])], frames=12))
    frame1 = [pl("sky", "sky_mc"), pl("cloud_loop", "cloud_ani", x=200, y=90), pl("title", "title_btn", x=512, y=130)]
    frame1 += index_btns + anime
    frame1 += [pl("to_math2", "btn_math2", x=860, y=270), pl("to_vc", "btn_VC", x=860, y=370),
               pl("to_math", "btn_math", x=860, y=470), pl("info", "info_btn", x=960, y=50),
               pl("lock", "lock_btn", x=60, y=50)]

    # Sample screens 2-4: the grown-ups' button and the sample buttons.
    screens = []
    for f, (title, color, n) in zip((2, 3, 4), [("Math 2 samples", "#9C27B0", 3), ("Talking Books samples", "#E91E63", 2),
                                               ("Math 1 samples", "#3F51B5", 2)]):
        S.append(text("screen_title_" + str(f), title, 600, 60, 40, "#FFFFFF", bold=True))
        S.append(shape("screen_bg_" + str(f), [backdrop(color, 0.85)]))
        places = [pl("screen_bg_" + str(f), "screen_bg"), pl("screen_title_" + str(f), "title_txt", x=212, y=60)]
        for k in range(1, n + 1):
            button(S, f"sample_{f}_{k}", f"Sample {k}", 220, 160, "#FFFFFF", size=24)
            places.append(pl(f"sample_{f}_{k}", "btn_sample" + str(k), x=512 + (k - (n + 1) / 2) * 300, y=380))
        button(S, f"support_{f}", "Get the app", 220, 60, "#43A047")
        places.append(pl(f"support_{f}", "support_sample_btn", x=512, y=620))
        screens.append({"frame": f, "place": places})
    # Button labels are white: give the sample buttons a dark label.
    for s in S:
        if s["id"].startswith("sample_") and s["id"].endswith("_label"):
            s["color"] = "#203040"

    m = movie(S, [track("screen", [{"frame": 1, "place": frame1}] + screens)], frames=4,
              labels=[{"frame": 1, "name": "main"}, {"frame": 2, "name": "math2"}, {"frame": 3, "name": "vc"},
                      {"frame": 4, "name": "math1"}],
              actions=stop_at(1, 2, 3, 4))
    return m


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    common = os.path.join(out, "common")
    os.makedirs(common, exist_ok=True)
    write(os.path.join(common, "screens.zms"),
          ["The shell's screens in the common library: MainIndexBtn, IconGetApp, the offline window, the info screen,",
           "the parental gate and the web window frame (written by content/tools/shell_symbols.py)."],
          movie(screens()))
    write(os.path.join(common, "sounds.zms"),
          ["The common library's sounds: Beep, switchToggle, goodbye, byebye (spoken at build time)."], movie(sounds()))
    write(os.path.join(common, "fonts.zms"), ["The font classes of the common library and the faces they stand for."],
          movie(fonts()))
    write(os.path.join(common, "loader.zms"), ["GlimLoader, the loading animation of the common library."],
          movie(loader()))
    write(os.path.join(out, "ZBL-index.zms"),
          ["The main index movie: frame 1 the main index, frames 2-4 the sample screens",
           "(written by content/tools/shell_symbols.py)."], main_index())
    return 0


if __name__ == "__main__":
    sys.exit(main())
