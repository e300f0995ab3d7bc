"""Writes the coin sample's movie source (site/src/math/money/coin-monkey_v.zms): the root's
frames 1-4 hold the stage clips Stage1, Stage2, Stage3 and StageEnd; each stage's labels run its
scenes (Go<k>, the s<k>coin<d> flights, objChoose<k>, tap<k>Stop), the count (CountStart, coinToSlot,
coinOutSlot, CountStop) and, on the end stage, the price (amtSound, EndStop). Items obj1-obj3
show a coin (frames below 165: <Coin>Spin, <Coin>H, <Coin>T) or an object (<Object>,
<Object>_play).

    python3 content/tools/coin_movies.py content/site/src/math/money
"""
import os
import sys

from zms import circle, clip, layer, movie, pl, rect, rrect, shape, stop_at, text, track, write

COINS = [("Penny", "#B87333", "1"), ("Nickel", "#A8A8A8", "5"), ("Dime", "#C8C8C8", "10"),
         ("Quarter", "#D8D8D8", "25")]
OBJECTS = ["Pants", "Shirt1", "Shirt2", "Shirt3", "Sheet1", "Dish", "RoofVent1", "Flower", "Shoes1", "Shoes2",
           "Pencil", "Book1", "Book2", "Clover", "Snowflake1", "Pumpkin", "Heart"]
ITEM_FRAMES = 210
SCENES = {"Stage1": 5, "Stage2": 5, "Stage3": 3, "StageEnd": 1}


def item_symbols(S):
    labels, keys = [], []
    f = 10
    for name, colour, value in COINS:
        S.append(shape("coin_" + name, [circle(0, 0, 34, colour, line={"thickness": 3, "color": "#FFFFFF"})]))
        S.append(text("coin_" + name + "_txt", value, 60, 36, 26, centred=True))
        for face in ("Spin", "H", "T"):
            labels.append({"frame": f, "name": name + face})
            keys.append({"frame": f, "place": [pl("coin_" + name), pl("coin_" + name + "_txt", y=2)]})
            f += 1
    f = 170
    for name in OBJECTS:
        S.append(text("obj_" + name + "_txt", name, 120, 30, 18, centred=True))
        for suffix in ("", "_play"):
            labels.append({"frame": f, "name": name + suffix})
            keys.append({"frame": f, "place": [pl("obj_plate"), pl("obj_" + name + "_txt")]})
            f += 1
    S.append(shape("obj_plate", [rrect(-60, -40, 120, 80, "#6A8F3A")]))
    S.append(shape("spin_dot", [circle(0, -30, 5, "#FFFF66")]))
    S.append(clip("spin_mc", [track("spin", [{"frame": k, "place": [pl("spin_dot", rotation=k * 9)]}
                                             for k in range(1, 41)])], frames=40))
    S.append(clip("coin_item", [track("look", keys), layer("spin", [pl("spin_mc", "spin_mc")])],
                  frames=ITEM_FRAMES, labels=labels, actions=stop_at(*range(1, ITEM_FRAMES + 1))))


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
              pl("change_num", "changeNum", x=850, y=150), pl("replay", "replay_btn", x=120, y=650)]
    for i in range(1, 4):
        places.append(pl("coin_item", "obj%d" % i, x=250 + 220 * (i - 1), y=380))
    S.append(clip(name, [layer("parts", places)], frames=frames, labels=labels))


def main(out):
    S = [shape("stage_bg", [rect(0, 0, 1024, 768, "#2E6DA4")]),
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
    for name, scenes in SCENES.items():
        stage_symbol(S, name, scenes, name == "StageEnd")
    S.append(clip("music_clip", [layer("none", [])], frames=2))
    root = [track("stages", [{"frame": k + 1, "place": [pl(n, n)]} for k, n in enumerate(SCENES)]),
            layer("music", [pl("music_clip", "snd_music")])]
    m = movie(S, root, frames=4, actions=stop_at(1, 2, 3, 4))
    write(os.path.join(out, "coin-monkey_v.zms"),
          ["The coin sample: four stage clips, their scene and count labels, three item slots.",
           "Written by content/tools/coin_movies.py."], m)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "site", "src",
                                                                  "math", "money"))
