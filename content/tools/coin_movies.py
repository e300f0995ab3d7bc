"""Writes the coin sample's movie source (site/src/math/money/coin-monkey_v.zms): the root's
frames 1-4 hold the stage clips Stage1, Stage2, Stage3 and StageEnd; each stage's labels run its
scenes (Go<k>, the s<k>coin<d> flights, objChoose<k>, tap<k>Stop), the count (CountStart, coinToSlot,
coinOutSlot, rewardText with the words of reward_mc, CountStop) and, on the end stage, the price
(amtSound, the tray's place c0 for the paying coin, EndStop). Items obj1-obj3
show a coin (frames below 165: <Coin>Spin, <Coin>H, <Coin>T) or an object (<Object>,
<Object>_play).

    python3 content/tools/coin_movies.py content/site/src/math/money
"""
import math
import os
import sys

import tune
from zms import circle, clip, layer, movie, pl, rect, rrect, shape, stop_at, text, track, write

COINS = [("Penny", "#B87333", "1"), ("Nickel", "#A8A8A8", "5"), ("Dime", "#C8C8C8", "10"),
         ("Quarter", "#D8D8D8", "25")]
OBJECTS = ["Pants", "Shirt1", "Shirt2", "Shirt3", "Sheet1", "Dish", "RoofVent1", "Flower", "Shoes1", "Shoes2",
           "Pencil", "Book1", "Book2", "Clover", "Snowflake1", "Pumpkin", "Heart"]
SCENES = {"Stage1": 5, "Stage2": 5, "Stage3": 3, "StageEnd": 1}
# The common library's group sources (the coin sounds are a group of their own).
LIBRARY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "package", "src", "common")


# The sample's music: a bouncy tune in eighth notes (120 beats a minute), four bars twice over a
# bass on the beats, the second time ending home on C.
_PHRASE = [("C5", 1), ("E5", 1), ("G5", 1), ("E5", 1), ("F5", 1), ("A5", 1), ("G5", 2),
           ("E5", 1), ("G5", 1), ("C6", 1), ("G5", 1), ("A5", 1), ("G5", 1), ("E5", 2),
           ("D5", 1), ("F5", 1), ("A5", 1), ("F5", 1), ("E5", 1), ("G5", 1), ("C6", 2)]
_MELODY = (_PHRASE + [("B5", 1), ("G5", 1), ("D5", 1), ("F5", 1), ("E5", 2), ("D5", 2)] +
           _PHRASE + [("B5", 1), ("D6", 1), ("B5", 1), ("G5", 1), ("C6", 2), (None, 2)])
_BASS = [(n, 2) for bar in ["C3 G2 C3 G2", "F2 C3 C3 G2", "C3 G2 C3 G2", "D3 A2 G2 B2"] * 2 for n in bar.split()]
# Soft enough that the counting voice stays clear over it.
MUSIC = [(_MELODY, 0.09, (1, 3, 5), 3.0), (_BASS[:-4] + [("C3", 4), (None, 4)], 0.065, (1, 3), 2.0)]
MUSIC_UNIT = 0.25
MUSIC_SECONDS = 16.5


# An object's "_play" animation: the app stops it after 12 frames; the frames after those belong
# to the next object, so a play that ran on would show it.
PLAY_FRAMES = 16
WIGGLE = [0, 8, 14, 8, 0, -8, -14, -8, 0, 8, 0, -8, 0, 0, 0, 0]


def item_symbols(S):
    labels, keys, stops = [], [], []
    f = 10
    S.append(text("face_H", "H", 30, 28, 18, color="#203040", centred=True))
    S.append(text("face_T", "T", 30, 28, 18, color="#203040", centred=True))
    for name, colour, value in COINS:
        S.append(shape("coin_" + name, [circle(0, 0, 34, colour, line={"thickness": 3, "color": "#FFFFFF"})]))
        S.append(text("coin_" + name + "_txt", value, 60, 36, 26, centred=True))
        for face in ("Spin", "H", "T"):
            labels.append({"frame": f, "name": name + face})
            look = [pl("coin_" + name), pl("coin_" + name + "_txt", y=-6)]
            look.append(pl("spin_mc", "spin_mc", y=20) if face == "Spin" else pl("face_" + face, y=20))
            keys.append({"frame": f, "place": look})
            stops.append(f)
            f += 1
    S.append(shape("obj_plate", [rrect(-60, -40, 120, 80, "#6A8F3A", line={"thickness": 3, "color": "#FFFFFF"})]))
    f = 170
    for name in OBJECTS:
        S.append(text("obj_" + name + "_txt", name, 120, 30, 18, centred=True))
        labels.append({"frame": f, "name": name})
        keys.append({"frame": f, "place": [pl("obj_plate"), pl("obj_" + name + "_txt")]})
        stops.append(f)
        labels.append({"frame": f + 1, "name": name + "_play"})
        for k, turn in enumerate(WIGGLE):
            lift = -abs(turn)
            keys.append({"frame": f + 1 + k, "place": [pl("obj_plate", rotation=turn, y=lift),
                                                      pl("obj_" + name + "_txt", rotation=turn, y=lift)]})
        f += 1 + PLAY_FRAMES
    frames = f
    stops.append(frames)
    # The spin shows heads on its frames 11-34 and tails on the others.
    S.append(shape("spin_dot", [circle(0, -50, 5, "#FFFF66")]))
    spin = [{"frame": k, "place": [pl("spin_dot", rotation=k * 9), pl("face_H" if 11 <= k <= 34 else "face_T")]}
            for k in range(1, 41)]
    S.append(clip("spin_mc", [track("spin", spin)], frames=40))
    S.append(clip("coin_item", [track("look", keys)], frames=frames, labels=labels, actions=stop_at(*stops)))


# The words the reward text shows, by label. The app plays one for 20 frames and stops it (the
# valentine's to its end), so each holds a few frames more and stops on its own last frame.
REWARD_WORDS = [("Fantastic", "Fantastic!"), ("YouDidIt", "You did it!"), ("SuperCool", "Super cool!"),
                ("Awesome", "Awesome!"), ("HappyValentinesDay", "Happy Valentine's Day!")]
WORD_FRAMES = 24


def reward_symbols(S):
    labels, keys, stops = [], [{"frame": 1, "place": []}], [1]
    f = 2
    for name, words in REWARD_WORDS:
        S.append(text("reward_" + name, words, 760, 70, 44, color="#FFE066", bold=True, centred=True))
        labels.append({"frame": f, "name": name})
        for k in range(WORD_FRAMES):
            grow = min(1, 0.4 + 0.1 * k)
            keys.append({"frame": f + k, "place": [pl("reward_" + name, scaleX=grow, scaleY=grow)]})
        f += WORD_FRAMES
        stops.append(f - 1)
    S.append(clip("reward_words", [track("words", keys)], frames=f - 1, labels=labels, actions=stop_at(*stops)))
    # The end stage's tray holds a place for the coin that pays; it slides away when paid.
    S.append(shape("price_ring", [circle(0, 0, 30, "#FFFFFF", 0.25, line={"thickness": 3, "color": "#FFE066"})]))
    S.append(text("price_mark", "?", 60, 40, 30, color="#FFE066", bold=True, centred=True))
    S.append(clip("price_coin", [layer("face", [pl("price_ring"), pl("price_mark")])]))


def stage_symbol(S, name, scenes, end):
    labels = []
    f = 1
    if end:
        labels.append({"frame": 2, "name": "amtSound"})
        f = 3
    for k in range(1, scenes + 1):
        if k > 1:
            labels.append({"frame": f, "name": "Go%d" % k})
        # Labels are unique per clip; the app reads "coin" and the last digit, "objChoose", "stop".
        for d in range(1, 4):
            labels.append({"frame": f + d, "name": "s%dcoin%d" % (k, d)})
        labels.append({"frame": f + 4, "name": "objChoose%d" % k})
        labels.append({"frame": f + 5, "name": "tap%dStop" % k})
        f += 10
    labels.append({"frame": f, "name": "CountStart"})
    for d in range(1, 4):
        labels.append({"frame": f + d, "name": "lastcoin%d" % d})
    labels.append({"frame": f + 5, "name": "coinToSlot"})
    labels.append({"frame": f + 10, "name": "coinOutSlot"})
    labels.append({"frame": f + 11, "name": "rewardText"})
    labels.append({"frame": f + 12, "name": "EndStop" if end else "CountStop"})
    frames = f + 14
    S.append(text(name + "_title", name, 300, 40, 28))
    places = [pl("stage_bg", "bg"), pl(name + "_title", x=362, y=20), pl("tray_plate", "tray", x=300, y=600),
              pl("slot_plate", "slot", x=850, y=300), pl("monkey", "monkey", x=850, y=420),
              pl("change_num", "changeNum", x=850, y=150), pl("replay", "replay_btn", x=120, y=650),
              pl("reward_words", "reward_mc", x=470, y=230)]
    if end:
        places.append(pl("price_coin", "c0", x=332.75, y=633.75))
    for i in range(1, 4):
        places.append(pl("coin_item", "obj%d" % i, x=250 + 220 * (i - 1), y=380))
    S.append(clip(name, [layer("parts", places)], frames=frames, labels=labels))


ONES = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve",
        "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"]


def words(n):
    if n < 20:
        return ONES[n]
    return "twenty" + ("-" + ONES[n - 20] if n > 20 else "")


def coin_sounds():
    """The library sounds the coin sample plays: the taps, the flights, the running count, the
    totals, the replay and the price of the last stage, spoken."""
    def snd(cls, speak):
        return {"id": cls.lower(), "kind": "sound", "class": cls, "mp3": {"speak": speak}}
    S = [snd("ding", "ding!"), snd("flyIn", "whoosh"), snd("swish", "swish")]
    S += [snd("count%d" % n, words(n)) for n in range(1, 26)]
    for n in (5, 10, 25):
        S.append(snd("cents%d" % n, words(n) + " cents!"))
        S.append(snd("worth%d" % n, "That is worth " + words(n) + " cents."))
        S.append(snd("please%d" % n, "Please give me " + words(n) + " cents. Which coin is it?"))
    return S


def main(out):
    # The backdrop reaches past the design stage, to the edges of a wide or tall screen.
    S = [shape("stage_bg", [rect(-512, -384, 2048, 1536, "#2E6DA4")]),
         shape("tray_plate", [rrect(0, 0, 320, 70, "#5B3A1E")]),
         shape("slot_plate", [rect(-40, -6, 80, 12, "#222222")]),
         shape("monkey_body", [circle(0, 0, 60, "#8B5A2B")]),
         shape("replay_plate", [circle(0, 0, 30, "#F0A020")])]
    S.append(clip("monkey", [layer("body", [pl("monkey_body")])], frames=2, labels=[{"frame": 2, "name": "deposit"}],
                  actions=stop_at(1, 2)))
    S.append(clip("replay", [layer("face", [pl("replay_plate")])], button=True))
    nums = []
    for n in range(0, 31):
        S.append(text("num_%d" % n, "%d" % n, 120, 50, 36, centred=True))
        nums.append({"frame": n + 1, "place": [pl("num_%d" % n)]})
    S.append(clip("change_num", [track("digits", nums)], frames=31, actions=stop_at(*range(1, 32))))
    item_symbols(S)
    reward_symbols(S)
    for name, scenes in SCENES.items():
        stage_symbol(S, name, scenes, name == "StageEnd")
    # The music: rests on frame 1, plays the tune from frame 2 to its end (the app starts it once).
    tune.write_mp3(MUSIC, MUSIC_UNIT, MUSIC_SECONDS, os.path.join(out, "snd", "coin-music.mp3"))
    S.append({"id": "coin_music", "kind": "sound", "mp3": {"file": "snd/coin-music.mp3"}})
    music_frames = math.ceil(MUSIC_SECONDS * 24)
    S.append(clip("music_clip", [layer("none", [])], frames=1 + music_frames,
                  sounds=[{"frame": 2, "frames": music_frames, "sound": "coin_music"}]))
    root = [track("stages", [{"frame": k + 1, "place": [pl(n, n)]} for k, n in enumerate(SCENES)]),
            layer("music", [pl("music_clip", "snd_music")])]
    m = movie(S, root, frames=4, actions=stop_at(1, 2, 3, 4))
    write(os.path.join(out, "coin-monkey_v.zms"),
          ["The coin sample: four stage clips, their scene and count labels, three item slots.",
           "Written by content/tools/coin_movies.py."], m)
    write(os.path.join(LIBRARY, "coinsounds.zms"),
          ["The coin sample's library sounds (spoken at build time). Written by content/tools/coin_movies.py."],
          movie(coin_sounds()))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "site", "src",
                                                                  "math", "money"))
