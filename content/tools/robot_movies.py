"""Writes the demo movies of the robot place-value activity (the site's
mi/math2/selected-2nd/robot-place-value-*_v): the intro, the three main movies and the two maze
rewards, 1400 x 950, with the instance names and timeline lengths the activity drives. The sound
clips are silent: each is a resting frame 1 and a short run of frames.

python3 content/tools/robot_movies.py content/site/src
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import zms  # noqa: E402
from zms import circle, clip, layer, pl, rect, rrect, shape, text  # noqa: E402

W, H = 1400, 950
SOUND_FRAMES = 24
BLUE = [(155, 346), (286, 346), (355, 346), (436, 346), (466, 234), (487, 154), (555, 154), (555, 221),
        (384, 235), (320, 235), (346, 153), (423, 19), (550, 19), (670, 19), (816, 19), (898, 139),
        (956, 247), (1004, 341), (908, 341), (926, 455), (850, 259), (784, 137), (687, 137), (687, 221),
        (750, 301), (796, 403), (764, 499), (686, 583), (686, 657), (772, 657), (834, 567), (1008, 455),
        (950, 575), (882, 693), (824, 773), (692, 773), (576, 773), (416, 773), (352, 693), (292, 593),
        (242, 483), (362, 483), (436, 603), (470, 657), (550, 657), (530, 581), (510, 491)]
PURPLE = [(57, 145), (260, 146), (260, 282), (260, 409), (442, 409), (442, 504), (265, 512), (265, 659),
          (446, 659), (621, 659), (798, 659), (971, 659), (971, 517), (971, 395), (800, 517), (800, 390),
          (800, 291), (623, 504), (623, 409), (623, 277), (446, 277), (446, 156), (446, 2), (270, 2),
          (621, 2), (800, -1), (978, -5), (800, 134), (623, 134), (974, 134), (974, 256)]


def sounds(S, names):
    """Silent sound clips, placed off to the side."""
    if not any(s["id"] == "snd_dot" for s in S):
        S.append(shape("snd_dot", [rect(0, 0, 1, 1, "#000000", 0)]))
    places = []
    for n in names:
        S.append(clip(n, [layer("s", [pl("snd_dot")])], frames=SOUND_FRAMES))
        places.append(pl(n, n, x=-10, y=-10))
    return places


def background(S, color, title):
    S.append(shape("bg", [rect(0, 0, W, H, color)]))
    S.append(text("title", title, 1000, 80, size=48))
    return [pl("bg"), pl("title", x=200, y=40)]


def intro():
    S = []
    places = background(S, "#2E4A7A", "Tens and ones")
    places += sounds(S, ["snd_intro", "snd_transition", "snd_10ones", "snd_10rows"])
    return zms.movie(S, [layer("all", places)], frames=220, width=W, height=H)


def main(n):
    S = []
    places = background(S, "#35506E", "Place value " + str(n))
    keys = []
    for d in range(10):
        S.append(shape("key%d_up" % d, [rrect(0, 0, 90, 90, "#3A7BD5", line=zms.EDGE)]))
        S.append(shape("key%d_down" % d, [rrect(0, 0, 90, 90, "#F2B705", line=zms.EDGE)]))
        S.append(text("key%d_label" % d, str(d), 80, 70, size=48))
        S.append(clip("key%d" % d, [zms.track("face", [{"frame": 1, "place": [pl("key%d_up" % d)]},
                                                      {"frame": 3, "place": [pl("key%d_down" % d)]}]),
                                   layer("label", [pl("key%d_label" % d, x=5, y=10)])],
                      frames=3, button=True))
        keys.append(pl("key%d" % d, "key%d_mc" % d, x=100 * (d % 5), y=100 * (d // 5)))
    S.append(clip("numberKeys", [layer("keys", keys)]))
    S.append(text("pressed", "", 120, 100, size=72))
    S.append(shape("blink", [rect(0, 0, 120, 8, "#FFFFFF")]))
    S.append(clip("blinkCue", [layer("b", [pl("blink")])], frames=2))
    for b, c in (("blueBin", "#1E63C4"), ("purpleBin", "#7A2CB8")):
        S.append(shape(b + "_shape", [rrect(0, 0, 220, 260, c, line=zms.EDGE)]))
        S.append(clip(b, [layer("b", [pl(b + "_shape")])], button=True))
    places += [pl("numberKeys", "numberKeys_mc", x=420, y=700), pl("pressed", "txtPressedKey", x=640, y=400),
               pl("blinkCue", "blink_mc", x=640, y=505), pl("blueBin", "mcBlueBin", x=300, y=300),
               pl("purpleBin", "mcPurpleBin", x=880, y=300)]
    places += sounds(S, ["snd_tubeappear", "snd_ding", "snd_bloop", "snd_nothing", "snd_c1tempo", "snd_swish"])
    return zms.movie(S, [layer("all", places)], frames=990, width=W, height=H)


def reward(kind, points, frames, sound_names):
    S = []
    places = background(S, "#203040" if kind == "blue" else "#3A2050", "Walk the robot to the goal")
    S.append(shape("dot", [circle(0, 0, 14, "#FFFFFF", 0.8)]))
    S.append(shape("goal", [circle(0, 0, 22, "#F2B705")]))
    maze = [pl("dot", x=x, y=y) for x, y in points[:-1]] + [pl("goal", x=points[-1][0], y=points[-1][1])]
    S.append(clip("maze", [layer("m", maze)]))
    arrows = []
    for i, a in enumerate(("right", "down", "left", "up")):
        S.append(shape(a + "_shape", [rrect(0, 0, 90, 90, "#3A7BD5", line=zms.EDGE)]))
        S.append(text(a + "_label", a, 86, 40, size=22))
        S.append(clip(a + "Arrow", [layer("a", [pl(a + "_shape"), pl(a + "_label", x=2, y=25)])], button=True))
        arrows.append(pl(a + "Arrow", a + "ArrowHolder", x=100 * i, y=0))
    S.append(clip("board", [layer("arrows", arrows)], frames=5,
                  labels=[{"name": "None", "frame": 1}, {"name": "RightDown", "frame": 2},
                          {"name": "BottomDown", "frame": 3}, {"name": "LeftDown", "frame": 4},
                          {"name": "UpDown", "frame": 5}]))
    S.append(shape("robot_body", [rrect(-20, -20, 40, 40, "#C0C0C0", line=zms.EDGE)]))
    S.append(clip("robotWalk", [layer("r", [pl("robot_body")])], frames=4))
    S.append(shape("replay_shape", [rrect(0, 0, 160, 70, "#2E8B57", line=zms.EDGE)]))
    S.append(clip("replay", [layer("r", [pl("replay_shape")])], button=True))
    sx, sy = points[0]
    places += [pl("maze", x=150, y=100), pl("board", "mazeCtrlBoard", x=1000, y=820),
               pl("robotWalk", "robot", x=sx, y=sy), pl("replay", "buttonHolder", x=620, y=820)]
    places += sounds(S, ["snd_correctmove", "snd_wrongmove"] + sound_names)
    return zms.movie(S, [layer("all", places)], frames=frames, width=W, height=H)


def main_cli(out):
    folder = os.path.join(out, "math2", "selected-2nd")
    note = ["Written by content/tools/robot_movies.py: the robot place-value demo movie."]
    zms.write(os.path.join(folder, "robot-place-value-intro_v.zms"), note, intro())
    for n in (1, 2, 3):
        zms.write(os.path.join(folder, "robot-place-value-main%d_v.zms" % n), note, main(n))
    zms.write(os.path.join(folder, "robot-place-value-reward-blue_v.zms"), note,
              reward("blue", BLUE, 470, ["snd_waltz", "snd_istock", "snd_techno", "snd_fireworks", "snd_cheers"]))
    zms.write(os.path.join(folder, "robot-place-value-reward-purple_v.zms"), note,
              reward("purple", PURPLE, 505, ["snd_kangaros", "snd_acrobat", "snd_applause"]))


if __name__ == "__main__":
    main_cli(sys.argv[1] if len(sys.argv) > 1 else "content/site/src")
