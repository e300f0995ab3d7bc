#!/usr/bin/env python3
"""Writes the demo story books: for each, its movie source and its book text file.

  story_books.py <content> [--plan <narration-plan>]

writes <content>/site/src/tovel/<section>/<name>_v.zms and <content>/site/xml/<section>/<name>_v.xml
(both kept in the tree). With --plan (the narration-plan program of the build) every paragraph's
sndTime gets one cue per highlight segment as the text engine cuts them; the narration build
replaces the numbers by the real starts.

A story is a table: its cover, then per page the scene, the things drawn on it, the one thing that
a tap animates, and the text. Each page is a picture of its own (story_art.py draws the kit); the
text stands on a paper band below the picture, or in speech bubbles in the comics. The fable
books carry the fable games on a page of their own.
"""
import math
import os
import re
import subprocess
import sys

from book_movies import COVER_TAP, Book, clip, closing_page, text
from minigame_book import dragon_game, number_game
from story_art import PROPS, bubble, scenes
from zms import pl, write

# The sounds of the covers' second buttons: the section's name.
SECTION_SOUNDS = {
    "pfn": ("phonics", "Phonics"),
    "plays": ("plays", "Plays"),
    "chinese-fables": ("chinese_fable", "Fables"),
    "greek-myths": ("greek_myths", "Greek myths"),
    "comics": ("comics", "Comics"),
}


# What a cover's section button says where its label is short.
SPOKEN = {"Fables": "A Chinese fable"}


def P(scene, things, anim, *paragraphs, game=None):
    """One page: its scene, the things on it ((prop, x, y[, scale[, face left]])), the animated
    thing (prop, x, y, motion[, scale]) or None, and its paragraphs."""
    return {"scene": scene, "things": things, "anim": anim, "text": list(paragraphs), "game": game}


def C(scene, things, anim, *bubbles):
    """One comic page: bubbles are (x, y, w, h, tail x, tail y, words)."""
    return {"scene": scene, "things": things, "anim": anim, "bubbles": list(bubbles), "text": [], "game": None}


STORIES = [
    {
        "section": "pfn", "name": "sam-the-cat", "title": "Sam the Cat", "colour": "#EC407A", "rate": "PFsamTheCat",
        "cover": [("cat_fig", 520, 700, 1.4), ("mat_fig", 520, 710, 1.4), ("hat_fig", 596, 500, 1)],
        "pages": [
            P("scene_room", [("mat_fig", 640, 520, 1.5)], ("cat_fig", 640, 510, "hop", 1.3),
              "Sam is a cat. Sam sat on a mat."),
            P("scene_room", [("cat_fig", 500, 520, 1.3), ("hat_fig", 570, 388, 1)], ("hat_fig", 800, 520, "spin"),
              "Sam has a hat. The hat is tan."),
            P("scene_room", [("cat_fig", 360, 520, 1.3, True)], ("rat_fig", 840, 520, "walk", 1.4),
              "A rat ran at Sam. The rat had a plan!"),
            P("scene_room", [("cat_fig", 380, 520, 1.3, True), ("mat_fig", 640, 530)], ("rat_fig", 760, 520, "hop", 1.4),
              "The rat ran and ran. It had the hat!"),
            P("scene_room", [("rat_fig", 820, 520, 1.4), ("hat_fig", 860, 460, 0.8)], ("cat_fig", 400, 520, "sway", 1.3),
              "Sam is sad. Sam can not nap."),
            P("scene_room", [("cat_fig", 420, 520, 1.3), ("hat_fig", 490, 388, 1), ("mat_fig", 640, 530, 1.5)],
              ("rat_fig", 820, 520, "hop", 1.4), "The rat is back. Sam has the hat, and the rat has a pal."),
        ],
    },
    {
        "section": "pfn", "name": "big-pig", "title": "Big Pig Can Dig", "colour": "#F06292", "rate": "PFbigPig",
        "cover": [("pig_fig", 560, 700, 1.5), ("dirt_fig", 760, 700, 1.2)],
        "pages": [
            P("scene_day", [("tree_fig", 1050, 520)], ("pig_fig", 560, 520, "hop", 1.4),
              "Pig is big. Pig is pink."),
            P("scene_day", [("dirt_fig", 820, 520, 1.2)], ("pig_fig", 560, 520, "sway", 1.4),
              "Pig can dig. Dig, Pig, dig!"),
            P("scene_day", [("hole_fig", 700, 500, 1.6), ("dirt_fig", 980, 520)], ("pig_fig", 420, 520, "hop", 1.4),
              "Pig digs a pit. It is a big pit."),
            P("scene_day", [("hole_fig", 700, 500, 1.6), ("pig_fig", 420, 520, 1.4)], ("wig_fig", 700, 430, "spin"),
              "In the pit is a wig. Is it a pink wig?"),
            P("scene_day", [("tree_fig", 1050, 520), ("wig_fig", 640, 332, 0.7)], ("pig_fig", 600, 520, "hop", 1.4),
              "It is! Pig has a big pink wig."),
            P("scene_day", [("wig_fig", 600, 332, 0.7), ("flower_fig", 300, 530), ("flower_fig", 980, 530)],
              ("pig_fig", 560, 520, "walk", 1.4), "Pig did a jig in the big wig. Win, Pig, win!"),
        ],
    },
    {
        "section": "plays", "name": "billy-goats", "title": "Three Goats and a Troll", "colour": "#8BC34A",
        "rate": "PLbillyGoats",
        "cover": [("bridge_fig", 640, 700), ("goat_small_fig", 340, 700), ("troll_fig", 900, 760, 0.8)],
        "pages": [
            P("scene_day", [("river_fig", 0, 450), ("bridge_fig", 640, 470), ("troll_fig", 660, 560, 0.7)],
              ("goat_small_fig", 220, 470, "hop"),
              "_b Little Goat: /_b The grass is green on the hill. I will cross the bridge."),
            P("scene_day", [("river_fig", 0, 450), ("bridge_fig", 640, 470), ("goat_small_fig", 520, 410)],
              ("troll_fig", 820, 560, "sway", 0.8),
              "_b Troll: /_b Who is that on my bridge? I will eat you up!",
              "_b Little Goat: /_b Not me! I am too small. Wait for my big sister."),
            P("scene_day", [("river_fig", 0, 450), ("bridge_fig", 640, 470), ("troll_fig", 880, 560, 0.8)],
              ("goat_mid_fig", 560, 410, "walk", 1.15),
              "_b Middle Goat: /_b Trip, trap, trip, trap.",
              "_b Troll: /_b Who is that? I will eat you up!",
              "_b Middle Goat: /_b Wait for my big brother. He is much bigger."),
            P("scene_day", [("river_fig", 0, 450), ("bridge_fig", 640, 470), ("troll_fig", 880, 560, 0.8)],
              ("goat_big_fig", 560, 410, "hop", 1.4),
              "_b Big Goat: /_b TRIP, TRAP! I am big and I am not afraid of you.",
              "_b Troll: /_b Oh no! This goat is too big for me!"),
            P("scene_day", [("river_fig", 0, 450), ("bridge_fig", 640, 470)], ("troll_fig", 640, 640, "splash", 0.6),
              "_b Narrator: /_b With one big push, the troll fell in the river. Splash! He swam far away."),
            P("scene_day", [("goat_small_fig", 300, 520), ("goat_mid_fig", 560, 520, 1.15), ("flower_fig", 980, 540)],
              ("goat_big_fig", 820, 520, "hop", 1.4),
              "_b All the Goats: /_b Now we can eat the green grass on the hill. Yum!"),
        ],
    },
    {
        "section": "plays", "name": "lion-and-mouse", "title": "The Lion and the Mouse", "colour": "#FFB300",
        "rate": "PLlionMouse",
        "cover": [("lion_fig", 520, 720, 1.4), ("mouse_fig", 820, 720, 1.6)],
        "pages": [
            P("scene_day", [("tree_fig", 220, 520), ("lion_fig", 640, 520, 1.4)], ("mouse_fig", 920, 520, "walk", 1.6),
              "_b Narrator: /_b A big lion was asleep under a tree. A little mouse ran over his nose."),
            P("scene_day", [("tree_fig", 220, 520), ("mouse_fig", 860, 420, 1.6)], ("lion_fig", 600, 520, "sway", 1.4),
              "_b Lion: /_b Who woke me up? I will eat you!",
              "_b Mouse: /_b Please let me go. One day I will help you."),
            P("scene_day", [("tree_fig", 220, 520), ("lion_fig", 560, 520, 1.4, True)], ("mouse_fig", 900, 520, "hop", 1.6),
              "_b Lion: /_b Ha! How can a little mouse help a big lion? Go home, little one."),
            P("scene_day", [("tree_fig", 220, 520), ("lion_fig", 640, 520, 1.4)], ("net_fig", 640, 525, "shake", 2.2),
              "_b Narrator: /_b The next day, the lion was caught in a net.",
              "_b Lion: /_b Help! Help! I can not get out!"),
            P("scene_day", [("tree_fig", 220, 520), ("lion_fig", 640, 520, 1.4), ("net_fig", 640, 525, 2.2)],
              ("mouse_fig", 860, 520, "sway", 1.6),
              "_b Mouse: /_b I will help you. Nibble, nibble, nibble. The net is open!"),
            P("scene_day", [("tree_fig", 220, 520), ("mouse_fig", 830, 520, 1.6, True)], ("lion_fig", 560, 520, "hop", 1.4),
              "_b Lion: /_b Thank you, little friend. Now I know that small friends can be big helpers."),
        ],
    },
    {
        "section": "chinese-fables", "name": "monkeys-and-moon", "title": "The Monkeys and the Moon", "colour": "#00ACC1",
        "rate": "CFmonkeysMoon",
        "cover": [("tree_fig", 360, 720), ("monkey_fig", 560, 720, 1.3), ("moon_fig", 1120, 450, 0.9)],
        "pages": [
            P("scene_night", [("moon_fig", 960, 180), ("tree_fig", 300, 520, 1.3), ("pond_fig", 820, 500)],
              ("monkey_fig", 480, 520, "hop", 1.2),
              "One night, a little monkey went to drink at the pond."),
            P("scene_night", [("moon_fig", 960, 180), ("pond_fig", 680, 500), ("moon_water_fig", 680, 495),
                              ("monkey_fig", 380, 520, 1.2)], ("monkey_fig", 1000, 520, "hop", 1.1),
              "\"Oh no!\" he cried. \"The moon fell into the water! We must get it out!\""),
            P("scene_night", [("moon_fig", 960, 180), ("pond_fig", 900, 500), ("tree_fig", 640, 520, 1.6),
                              ("moon_water_fig", 900, 495), ("monkey_fig", 560, 300, 1), ("monkey_fig", 620, 390, 1)],
              ("monkey_fig", 680, 480, "sway", 1),
              "All the monkeys came. They made a long chain from the tree, hand in hand, down to the water."),
            P("scene_night", [], None,
              "Help the monkeys count. Which number makes the two groups the same?", game="ZBMorning"),
            P("scene_night", [("pond_fig", 640, 500), ("monkey_fig", 520, 520, 1.2), ("monkey_fig", 760, 520, 1.2, True)],
              ("moon_fig", 960, 180, "spin"),
              "The water rippled and the moon was gone. Then an old monkey looked up. The moon was in the sky, safe and round."),
            P("scene_night", [("moon_fig", 960, 180), ("tree_fig", 300, 520, 1.3)], ("monkey_fig", 640, 520, "hop", 1.3),
              "\"Look up before you jump in,\" said the old monkey. And all the monkeys laughed."),
        ],
    },
    {
        "section": "chinese-fables", "name": "lord-ye-dragon", "title": "Lord Ye Loves Dragons", "colour": "#43A047",
        "rate": "CFlordYe",
        "cover": [("lord_fig", 420, 720, 1.2), ("dragon_fig", 820, 640, 0.9)],
        "pages": [
            P("scene_hall", [("scroll_fig", 300, 460), ("scroll_fig", 980, 460)], ("lord_fig", 640, 560, "hop", 1.3),
              "Lord Ye said, \"I love dragons more than anything!\""),
            P("scene_hall", [("lord_fig", 380, 560, 1.3)], ("scroll_fig", 840, 480, "sway", 1.4),
              "He had dragons on his walls, dragons on his cups and dragons on his coat."),
            P("scene_night", [("house_fig", 420, 540, 1.4), ("moon_fig", 960, 180)], ("dragon_fig", 920, 260, "fly"),
              "A real dragon heard about him. \"He loves me! I will go and say hello.\""),
            P("scene_night", [("house_fig", 380, 560, 1.4)], None,
              "The dragon flew down from the sky. Drag the dragon up and down!", game="ZBYayGung"),
            P("scene_hall", [("dragon_fig", 860, 300, 1.2)], ("lord_fig", 360, 560, "shake", 1.3),
              "The dragon put his big head in the window. Lord Ye shook with fear and ran away!"),
            P("scene_hall", [("scroll_fig", 300, 460), ("lord_fig", 640, 560, 1.3)], ("dragon_fig", 980, 230, "fly", 0.8),
              "The dragon flew home. Lord Ye loved dragons on his walls, but not a real one."),
        ],
    },
    {
        "section": "greek-myths", "name": "king-midas", "title": "King Midas and the Gold", "colour": "#F9A825",
        "rate": "GMkingMidas",
        "cover": [("castle_fig", 640, 720, 0.75), ("king_fig", 440, 740, 1.2), ("gold_fig", 860, 740, 1.2)],
        "pages": [
            P("scene_hall", [("gold_fig", 880, 540, 1.4)], ("king_fig", 440, 560, "hop", 1.3),
              "King Midas loved gold. He had lots of it, but he always wanted more."),
            P("scene_day", [("castle_fig", 1040, 520, 0.7)], ("king_fig", 480, 540, "sway", 1.3),
              "One day he made a wish. \"I wish that all I touch will turn to gold!\" And his wish came true."),
            P("scene_day", [("king_fig", 420, 540, 1.3), ("apple_tree_fig", 1000, 540)], ("gold_flower_fig", 700, 540, "grow", 1.4),
              "He touched a rose. It turned to gold. He touched an apple. It turned to gold too!"),
            P("scene_hall", [("king_fig", 420, 560, 1.3)], ("gold_girl_fig", 760, 560, "shake", 1.3),
              "Then his little girl ran to hug him. Oh no! She turned to gold. King Midas cried and cried."),
            P("scene_day", [("river_fig", 0, 520), ("gold_girl_fig", 1000, 540, 1.2)], ("king_fig", 520, 540, "hop", 1.3),
              "\"Wash your hands in the river,\" said a kind voice. So he did. The gold went away."),
            P("scene_day", [("king_fig", 460, 540, 1.3), ("flower_fig", 980, 540), ("flower_fig", 1100, 540)],
              ("girl_fig", 720, 540, "hop", 1.3),
              "His little girl was warm again. \"Now I know,\" said the king. \"Love is worth more than gold.\""),
        ],
    },
    {
        "section": "greek-myths", "name": "pandora-jar", "title": "Pandora and the Jar", "colour": "#7E57C2",
        "rate": "GMpandora",
        "cover": [("girl_fig", 480, 740, 1.3), ("jar_fig", 800, 740, 1.4)],
        "pages": [
            P("scene_room", [("girl_fig", 400, 560, 1.3)], ("jar_fig", 820, 560, "sway", 1.4),
              "Pandora had a big jar. \"Do not open it,\" the gods told her. \"Never, ever!\""),
            P("scene_room", [("jar_fig", 820, 560, 1.4)], ("girl_fig", 460, 560, "sway", 1.3),
              "Every day Pandora looked at the jar. What was inside? She wanted to know so much."),
            P("scene_room", [("girl_fig", 460, 560, 1.3), ("jar_fig", 800, 560, 1.4)], ("bug_fig", 800, 300, "fly", 1.5),
              "One day she lifted the lid, just a little. Out flew buzzing bugs: the sad things and the bad things!"),
            P("scene_room", [("jar_fig", 820, 560, 1.4), ("bug_fig", 300, 200), ("bug_fig", 1000, 160)],
              ("girl_fig", 500, 560, "shake", 1.3),
              "Pandora shut the lid fast. Bang! But the bugs were all out in the world."),
            P("scene_room", [("girl_fig", 440, 560, 1.3), ("jar_fig", 820, 560, 1.4)], ("hope_fig", 820, 330, "fly", 1.4),
              "Then she heard a tiny voice. \"Let me out too.\" It was Hope, bright and kind."),
            P("scene_day", [("girl_fig", 440, 540, 1.3), ("flower_fig", 1000, 540), ("flower_fig", 200, 540)],
              ("hope_fig", 780, 300, "fly", 1.4),
              "Hope flew out into the world. Now when sad things come, Hope is there to help us."),
        ],
    },
    {
        "section": "comics", "name": "hare-and-tortoise", "title": "Hare and Tortoise", "colour": "#FB8C00",
        "rate": "COhareTortoise", "font": "ComicSansMS",
        "cover": [("hare_fig", 460, 720, 1.3), ("tortoise_fig", 820, 720, 1.5)],
        "pages": [
            C("scene_day", [("tortoise_fig", 820, 640, 1.6)], ("hare_fig", 380, 640, "hop", 1.5),
              (220, 110, 420, 150, 380, 330, "I am the fastest! Who will race me?"),
              (700, 140, 400, 150, 820, 420, "I will race you.")),
            C("scene_day", [("hare_fig", 380, 640, 1.5, True)], ("tortoise_fig", 820, 640, "sway", 1.6),
              (220, 110, 440, 150, 360, 380, "You? You are so slow! Ha, ha!"),
              (700, 150, 420, 150, 820, 440, "Slow and steady. Let's go!")),
            C("scene_day", [("tree_fig", 300, 660, 1.2), ("hare_fig", 420, 660, 1.3), ("tortoise_fig", 1000, 660, 1.2)],
              ("tortoise_fig", 860, 660, "walk", 1.2),
              (220, 110, 440, 150, 420, 380, "I am so far ahead. I will have a nap. Zzz."),
              (700, 200, 400, 140, 880, 470, "Step, step, step.")),
            C("scene_day", [("finish_fig", 1040, 660), ("hare_fig", 300, 660, 1.3)], ("tortoise_fig", 900, 660, "hop", 1.4),
              (220, 110, 400, 150, 320, 400, "Oh no! I slept too long!"),
              (680, 130, 440, 150, 900, 450, "I win! Slow and steady wins the race.")),
        ],
    },
]

MOTION_FRAMES = 20


def motion_keys(art, motion, scale):
    """The frames of an animation: frame 1 and the last frame rest, so a tap plays it round."""
    kfs = []
    n = MOTION_FRAMES
    for f in range(1, n + 1):
        t = (f - 1) / (n - 1)
        wave = math.sin(math.pi * t)
        kw = {"x": 0, "y": 0, "rotation": 0, "scaleX": scale, "scaleY": scale}
        if motion == "hop":
            kw["y"] = round(-70 * abs(math.sin(2 * math.pi * t)), 1)
        elif motion == "walk":
            kw["x"] = round(-160 * wave, 1)
            kw["y"] = round(-8 * abs(math.sin(6 * math.pi * t)), 1)
        elif motion == "spin":
            kw["rotation"] = round(360 * t, 1)
        elif motion == "sway":
            kw["rotation"] = round(12 * math.sin(4 * math.pi * t), 1)
        elif motion == "grow":
            kw["scaleX"] = kw["scaleY"] = round(scale * (1 + 0.3 * wave), 3)
        elif motion == "shake":
            kw["x"] = round(10 * math.sin(10 * math.pi * t), 1)
        elif motion == "fly":
            kw["x"] = round(-120 * math.sin(2 * math.pi * t), 1)
            kw["y"] = round(-50 * math.sin(4 * math.pi * t), 1)
        elif motion == "splash":
            kw["y"] = round(120 * wave, 1)
            kw["rotation"] = round(40 * wave, 1)
        else:
            raise ValueError("unknown motion " + motion)
        kfs.append({"frame": f, "place": [pl(art, **kw)]})
    return kfs


def thing(t, dy=0):
    prop, x, y = t[:3]
    s = t[3] if len(t) > 3 else 1
    left = len(t) > 4 and t[4]
    return pl(prop, x=x, y=y + dy, scaleX=-s if left else s, scaleY=s)


# The pictures of a page with a paper band stand higher, so that the band hides no feet.
BAND_LIFT = -50


def story_book(st):
    b = Book(st["section"], st["name"], st["name"] + "_v", st["title"], st["colour"], len(st["pages"]))
    b.art()
    for s in scenes() + PROPS:
        b.add(s)
    tap = b.tap_button()
    sound, label = SECTION_SOUNDS[st["section"]]
    slug = st["name"].replace("-", "_")
    b.add(clip("cover_pic", [{"frame": 1, "place": [thing(t) for t in st["cover"]]}]))
    b.add(clip("cover_hop", motion_keys("cover_pic", "hop", 1), frames=MOTION_FRAMES))
    b.title_clip([("BTN%s_step250" % slug, 5, "Read the title"), ("BTN" + sound, 3, label)],
                 [pl("cover_hop", "animation_1", x=0, y=0), pl(tap, "animate_btn_1_s%d" % MOTION_FRAMES, **COVER_TAP)])
    # A long title gets a smaller face, so it fits its band (bold faces run about 0.66 em a letter).
    next(sym for sym in b.S if sym["id"] == "cover_title")["size"] = min(72, int(880 / (0.66 * len(st["title"]))))
    frames = []
    for k, page in enumerate(st["pages"], start=1):
        n = k + 1
        dy = BAND_LIFT if page["text"] and not page["game"] else 0
        places = [pl(page["scene"])] + [thing(t, dy) for t in page["things"]]
        if page["anim"]:
            prop, x, y, motion = page["anim"][:4]
            y += dy
            s = page["anim"][4] if len(page["anim"]) > 4 else 1
            cid = b.add(clip("%s_%s_%g" % (prop, motion, s), motion_keys(prop, motion, s), frames=MOTION_FRAMES))
            places += [pl(cid, "animation_%d" % n, x=x, y=y),
                       # The tap target beside the thing, clear of its face.
                       pl(tap, "animate_btn_%d_s%d" % (n, MOTION_FRAMES), x=min(max(x + 80 * s, 60), 1220),
                          y=min(max(y - 120 * s, 60), 460 if "bubbles" not in page else 740))]
        if page["game"] == "ZBMorning":
            places.append(pl(number_game(b), "minigame_ZBMorning"))
        elif page["game"] == "ZBYayGung":
            places.append(pl(dragon_game(b), "minigame_ZBYayGung"))
        for i, (x, y, w, h, tx, ty, _) in enumerate(page.get("bubbles", [])):
            bid = b.add(bubble("bubble_%d_%d" % (k, i), w, h, tx - x, ty - y))
            places.append(pl(bid, x=x, y=y))
        if page["text"]:
            places.append(pl("paper_low" if page["game"] else "paper"))
        frames.append(places)
    frames.append(closing_page(b, [pl(st["cover"][0][0], x=640, y=740, scaleX=0.9, scaleY=0.9)]))
    return b, b.build(frames)


def paragraphs_of(st, k, page):
    """(x, y, width, text) of every paragraph of a page."""
    if "bubbles" in page:
        return [(x + 28, y + 22, w - 56, words) for x, y, w, h, _, _, words in page["bubbles"]]
    out = []
    counts = [max(1, math.ceil(len(re.sub(r"(^| )/?_\S*", "", words)) / 58)) for words in page["text"]]
    # A game page's text stands in the middle of its low band (y 596 to 696), below the game.
    y = 646 - 21 * sum(counts) - 2 if page["game"] else 520
    for words, lines in zip(page["text"], counts):
        out.append((120, y, 1040, words))
        y += lines * 44 + 6
    if y > 700:
        sys.exit("%s page %d: the text does not fit its band" % (st["name"], k))
    return out


def book_xml(st):
    font = st.get("font", "Georgia")
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<name>",
             '  <pages rateVal="%s" fontFace="%s" fontSize="30" txtColor="0x000000" HLColor="0xCC0000" lineSpc="1.4" '
             'wordSpc="1" spacing="single" abbrev="" btnHLColor="0xFFFF99" readBy="sentence">' % (st["rate"], font)]
    rd = 0
    for k, page in enumerate(st["pages"], start=1):
        lines += ["    <!-- page %d -->" % k, "    <page>"]
        for x, y, w, words in paragraphs_of(st, k, page):
            rd += 1
            lines.append('      <paragraph xPos="%d" yPos="%d" txtBoxWidth="%d" sndFile="/ms/%s/%s-rd%d.mp3" sndTime="0">%s</paragraph>'
                         % (x, y, w, st["section"], st["name"], rd, words.replace("&", "&amp;")))
        lines.append("    </page>")
    lines += ["  </pages>", "</name>", ""]
    return "\n".join(lines)


def with_cues(xml, xml_path, plan):
    """One placeholder cue per highlight segment, as the text engine cuts the paragraph."""
    out = subprocess.run([plan, xml_path], check=True, capture_output=True, text=True).stdout
    counts = {}
    for line in out.splitlines():
        if line.startswith("P "):
            index, _, *segs = line[2:].split(" ", 2)
            counts[int(index)] = len(segs[0].split("\t")) if segs else 1
    n = [-1]

    def fix(m):
        n[0] += 1
        c = counts.get(n[0], 1)
        return 'sndTime="%s"' % ",".join("%g" % (1.5 * i) for i in range(c))

    return re.sub(r'sndTime="0"', fix, xml)


# The title sounds the covers' first buttons speak, and the sections' names: content path -> words.
def title_sounds():
    sounds = {}
    for st in STORIES:
        sounds["ms/%s/%s.mp3" % (st["section"], st["name"])] = st["title"]
        sound, label = SECTION_SOUNDS[st["section"]]
        sounds["ms/%s/%s.mp3" % (st["section"], sound.replace("_", "-"))] = SPOKEN.get(label, label)
    return sounds


def write_text(path, body):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path + ".part", "w", encoding="utf-8") as f:
        f.write(body)
    os.replace(path + ".part", path)


def main():
    args = sys.argv[1:]
    if not args:
        sys.exit(__doc__)
    plan = args[args.index("--plan") + 1] if "--plan" in args else None
    content = args[0]
    for st in STORIES:
        b, movie = story_book(st)
        write(os.path.join(content, "site", "src", "tovel", st["section"], st["name"] + "_v.zms"),
              ["The demo book movie %s/%s (written by content/tools/story_books.py)." % (st["section"], st["name"])], movie)
        xml_path = os.path.join(content, "site", "xml", st["section"], st["name"] + "_v.xml")
        xml = book_xml(st)
        write_text(xml_path, xml)
        if plan:
            write_text(xml_path, with_cues(xml, xml_path, plan))


if __name__ == "__main__":
    main()
