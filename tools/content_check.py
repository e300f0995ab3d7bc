#!/usr/bin/env python3
"""Checks the built demo content the way the app will use it, and fails the content build on any
miss, naming the file and what it lacks:

  - every section index lists only items that exist: each activity button (typed and named as
    the reading index does) leads to a movie, and to a text file where the item reads one;
  - every book, puzzle, word-shapes activity, intro, talking book, index movie, the pizza, robot,
    coin and monkey-mash games' movies hold the instance names (and frame labels) the code drives, a book clip has one frame per text page and the closing
    page, and every book mini-game clip holds the parts its game drives;
  - every mini-game the book viewer hosts is on a page of some book an index offers;
  - the common library defines every class the code creates from it;
  - every book text file's font face and rebus pictures are classes of the common library, and a
    homograph's marked word sound is not its plain word's;
  - every sound a book text file or a cover's title button names exists, and every sound of the
    package and the site decodes (sound-check, the app's own decoder).

  content_check.py --site <site> --package <package> --sound-check <sound-check>
"""
import argparse
import json
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

SECTIONS = ["pfn", "fiction-nonfiction", "plays", "puzzles", "word-shapes", "comics", "greek-myths", "folk-tales",
            "chinese-fables"]
SERVED_BY_HOST = {"info_btn", "lock_btn", "btn_VC", "btn_math2", "btn_math"}

# The classes the code creates from the common library.
LIBRARY_CLASSES = ["GlimLoader", "Hand", "IconGetApp", "MainIndexBtn", "NavGloss", "NavTovel", "NavVC", "SparklesOrb",
                   "ZBL_info", "mc_window_offline", "mc_window_parent_gate", "mc_window_web_license", "Beep",
                   "switchToggle", "Ding", "pb", "PlayBtnVC", "EarBtn", "Spark"]
# The parts each book mini-game drives, by game name.
MINIGAME_PARTS = {
    "ZBRace": ["btnStart", "f1", "f2", "f3", "girl", "boy", "bg", "timer", "btnApple1", "btnApple2", "btnBoy",
               "btnGirl"],
    "ZBMaze": ["tile1", "tile2", "ropeH", "ropeV", "btnLeft", "btnRight", "btnUp", "btnBottom", "wobleft", "wobright",
               "wobup", "wobdown", "monster"] + ["starss%d" % k for k in range(1, 31)],
    "ZBMorning": ["_six_btn", "_seven_btn", "_eight_btn", "_eleven_btn", "_twelve_btn", "_thirteen_btn", "up_6",
                  "down_6", "up_7", "down_7", "up_8", "down_8", "up_11", "down_11", "up_12", "down_12", "up_13",
                  "down_13", "up_11_3", "down_11_3", "up_12_3", "down_12_3", "_34_monkey", "_56_monkey",
                  "_48_monkey", "star_monkey", "formula1", "formula2", "formula3", "ck1", "ck2", "bMask", "level",
                  "stars", "steal", "winner", "winner_snd"],
    "ZBYayGung": ["dragon"],
}
PUZZLE_PARTS = ["pieces", "puzzlebar", "puzzleBarAlpha", "sentence", "curtains", "stars", "animation", "pieceColor"]
SHAPES_PARTS = ["mcSents", "sents", "boxUp", "boxDown", "btnSent", "stars", "w1", "w2", "w3", "w4"]
INTRO_PARTS = ["mc", "btn"]
INDEX_PARTS = ["btnInfo", "info_mc", "copyright"]

errors = []
# The mini-games found on the pages of the books the indexes offer: every game must be in one.
games_seen = set()


def fail(path, what):
    errors.append("%s: %s" % (path, what))


class Movie:
    """The instance names of a movie file, and the frames of its symbols."""

    def __init__(self, path):
        with open(path, encoding="utf-8") as f:
            m = json.load(f)
        self.symbols = {s.get("id"): s for s in m.get("symbols", []) if isinstance(s, dict)}
        self.root = m.get("root", {})
        self.classes = {s.get("class") for s in self.symbols.values() if s.get("class")}

    def places(self, timeline):
        for layer in timeline.get("layers", []):
            for kf in layer.get("keyframes", []):
                for p in kf.get("place", []):
                    yield p

    def names(self, timeline=None, seen=None):
        """Every instance name at any depth below a timeline (the root by default)."""
        timeline = self.root if timeline is None else timeline
        seen = set() if seen is None else seen
        out = set()
        for p in self.places(timeline):
            if p.get("name"):
                out.add(p["name"])
            sym = self.symbols.get(p.get("symbol"))
            if sym and sym.get("kind") == "clip" and sym["id"] not in seen:
                seen.add(sym["id"])
                out |= self.names(sym, seen)
        return out

    def child(self, timeline, name):
        for p in self.places(timeline):
            if p.get("name") == name:
                return self.symbols.get(p.get("symbol"))
        return None

    def children(self, timeline):
        return [p["name"] for p in self.places(timeline) if p.get("name")]


def require(path, have, names):
    for n in names:
        if n not in have:
            fail(path, "no instance named \"%s\"" % n)


def button_type(name):
    """The reading index's typing of an index movie's child (None: not a button)."""
    if "btn" not in name or name in SERVED_BY_HOST:
        return None
    for word, kind in (("title", "title"), ("btnInfo", "info"), ("Bubble", "bubble"), ("Anime", "anime"),
                       ("index", "index")):
        if word in name:
            return kind
    if "_btn_" in name and "preference" not in name:
        return "activity"
    return None if "shad" in name.lower() else "title"


def section_and_name(instance):
    formed = instance[4:]
    formed = formed[formed.index("_") + 1:] if "_" in formed else ""
    formed = formed.replace("_", "-")
    hits = [(formed.lower().find(s), s) for s in SECTIONS if s in formed.lower()]
    if not hits:
        return None, formed
    section = min(hits)[1]
    return section, re.sub(re.escape(section + "-"), "", formed, flags=re.I)


def pages_of(xml_path):
    try:
        pages = ET.parse(xml_path).getroot().find("pages")
    except (ET.ParseError, OSError) as e:
        fail(xml_path, "not a usable book text file (%s)" % e)
        return None
    if pages is None:
        fail(xml_path, "no pages element")
        return None
    return pages.findall("page")


def content_file(root, content_path):
    parts = content_path.split("/")
    if parts[0] != "" or any(p in ("", ".", "..") for p in parts[1:]):
        return None
    return os.path.join(root, *parts[1:])


def check_sounds_named(root, xml_path, sounds):
    for page in pages_of(xml_path) or []:
        for el in [page] + page.findall("paragraph"):
            snd = el.get("sndFile")
            if not snd:
                continue
            f = content_file(root, snd)
            if not f or not os.path.isfile(f):
                fail(xml_path, "the sound \"%s\" is missing" % snd)
            else:
                sounds.add(f)


def check_book(pkg, section, name, movie_path, xml_path, sounds):
    if not os.path.isfile(xml_path):
        fail(xml_path, "missing (the book text of %s/%s)" % (section, name))
        return
    check_sounds_named(pkg, xml_path, sounds)
    m = Movie(movie_path)
    title, book = m.child(m.root, "title"), m.child(m.root, "book")
    if not title:
        fail(movie_path, "no instance named \"title\"")
    if not book:
        fail(movie_path, "no instance named \"book\"")
        return
    pages = pages_of(xml_path)
    if pages is not None and book.get("frames", 1) not in (len(pages), len(pages) + 1):
        fail(movie_path, "the book clip has %d frames for %d text pages" % (book.get("frames", 1), len(pages)))
    for inst in m.names(book):
        if "minigame_" in inst:
            game = inst[inst.index("minigame_") + 9:]
            if game not in MINIGAME_PARTS:
                fail(movie_path, "the mini-game \"%s\" names no game" % inst)
                continue
            games_seen.add(game)
            require(movie_path + " (" + inst + ")", m.names(m.child(book, inst) or {}), MINIGAME_PARTS[game])
    # The covers' title buttons speak "/ms/<section>/<sound>.mp3" ("theend-vq" from /ms/kuddos/).
    for inst in m.children(title or {}):
        if not inst.startswith("BTN"):
            continue
        spec = "chinese_fable" if "chinese_fable" in inst else inst[3:]
        snd = spec.split("_step")[0].replace("_", "-")
        rel = "/ms/kuddos/theend-vq.mp3" if snd == "theend-vq" else "/ms/%s/%s.mp3" % (section, snd)
        f = content_file(pkg, rel)
        if not os.path.isfile(f):
            fail(movie_path, "the title button \"%s\" speaks \"%s\", which is missing" % (inst, rel))
        else:
            sounds.add(f)


def check_index(pkg, path, sounds):
    m = Movie(path)
    require(path, m.names(), INDEX_PARTS)
    for inst in m.children(m.root):
        if button_type(inst) != "activity":
            continue
        section, name = section_and_name(inst)
        if not section:
            fail(path, "the button \"%s\" names no section" % inst)
            continue
        if section == "puzzles":
            movie, xml, parts = "mi/tovel/puzzle-shapes/%s_v.zmv" % name, "xml/puzzle-shapes/%s_v.xml" % name, PUZZLE_PARTS
        elif section == "word-shapes":
            movie, xml, parts = "mi/tovel/word-shapes/%s_v.zmv" % name, "xml/word-shapes/%s_v.xml" % name, SHAPES_PARTS
        elif "intro" in name:
            movie, xml, parts = "mi/tovel/%s/%s_v.zmv" % (section, name), None, INTRO_PARTS
        else:
            suffix = "_2.1.82" if name == "little-red-hen" else "_v"
            movie, xml, parts = "mi/tovel/%s/%s%s.zmv" % (section, name, suffix), "xml/%s/%s_v.xml" % (section, name), None
        movie_path = os.path.join(pkg, movie)
        if not os.path.isfile(movie_path):
            fail(path, "the button \"%s\" opens %s, which is missing" % (inst, movie))
            continue
        if parts is None:
            check_book(pkg, section, name, movie_path, os.path.join(pkg, xml), sounds)
            continue
        require(movie_path, Movie(movie_path).names(), parts)
        if xml:
            if not os.path.isfile(os.path.join(pkg, xml)):
                fail(path, "the button \"%s\" reads %s, which is missing" % (inst, xml))
            else:
                check_sounds_named(pkg, os.path.join(pkg, xml), sounds)


def check_talking_books(site, sounds):
    folder = os.path.join(site, "xml", "vocarium")
    for f in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
        if not f.endswith("_v.xml"):
            continue
        xml_path = os.path.join(folder, f)
        movie_path = os.path.join(site, "mi", "vocarium", "books", f[:-4] + ".zmv")
        check_sounds_named(site, xml_path, sounds)
        if not os.path.isfile(movie_path):
            fail(xml_path, "its movie %s is missing" % movie_path)
            continue
        pages = pages_of(xml_path) or []
        m = Movie(movie_path)
        if m.root.get("frames", 1) < len(pages):
            fail(movie_path, "%d root frames for %d text pages" % (m.root.get("frames", 1), len(pages)))
        require(movie_path, m.names(), ["bg", "ani_mc"])


def monkey_mash_names():
    """The instance names the monkey-mash game drives on its main movie's root (or deeper)."""
    names = ["number%d" % n for n in range(1, 11)] + ["txt", "bananaPack", "numberA", "minusB", "minus",
                                                       "pegboard", "bumper", "cyclone"]
    names += ["%s%d%d" % (p, r, c) for p in ("yellowInside", "yellowInsideDeeper", "blackInside", "jump")
              for r in range(3) for c in range(3)]
    names += ["greenPeg%d" % k for k in range(20)] + ["redPeg%d" % k for k in range(20)]
    names += ["snd_Equation", "snd_Minus", "snd_Right", "snd_Wrong"]
    names += ["snd_A%d" % a for a in range(7, 19)] + ["snd_B%d" % b for b in (3, 4, 5, 6, 8, 9)]
    names += ["snd_C%d" % c for c in (3, 4, 5, 6)]
    return names


def check_monkey_mash(site):
    """The four movies of the monkey-mash game hold the frames, labels and names it drives."""
    folder = os.path.join(site, "mi", "math2", "selected-2nd")
    movies = {}
    for name in ("intro", "main", "bumper", "roller-coaster"):
        path = os.path.join(folder, "monkey-mash-%s_v.zmv" % name)
        if not os.path.isfile(path):
            fail(path, "missing")
            return
        movies[name] = (path, Movie(path))
    path, intro = movies["intro"]
    if intro.root.get("frames", 1) < 54:
        fail(path, "fewer than 54 frames")
    path, main = movies["main"]
    require(path, main.names(), monkey_mash_names())
    labels = {l.get("name") for l in main.root.get("labels", [])}
    for t in ("IA", "IB", "IIA", "IIB"):
        require(path, labels, ["TYPE_" + t, "END_TYPE_" + t])
    require(path, labels, ["END_INTRO", "END"])
    for r in range(3):
        for c in range(3):
            jump = main.child(main.root, "jump%d%d" % (r, c))
            if jump and "touch" not in {l.get("name") for l in jump.get("labels", [])}:
                fail(path, "jump%d%d has no label \"touch\"" % (r, c))
def labels_of(timeline):
    return {l.get("name") for l in (timeline or {}).get("labels", [])}


def require_clip(path, m, parent, name, frames=1, labels=(), sound=False):
    """A named clip placed directly in `parent` (a timeline), with at least `frames` frames, the
    given labels, and a sound on its timeline when `sound`; the clip's symbol, or None."""
    sym = m.child(parent, name)
    if not sym or sym.get("kind") != "clip":
        fail(path, "no clip named \"%s\"" % name)
        return None
    if sym.get("frames", 1) < frames:
        fail(path, "\"%s\" has %d frames, fewer than %d" % (name, sym.get("frames", 1), frames))
    for label in labels:
        if label not in labels_of(sym):
            fail(path, "\"%s\" has no label \"%s\"" % (name, label))
    # A sound clip rests silent on frame 1 and sounds from frame 2 on.
    if sound and not any(s.get("frame", 1) >= 2 and m.symbols.get(s.get("sound"), {}).get("kind") == "sound"
                         for s in sym.get("sounds", [])):
        fail(path, "the sound clip \"%s\" carries no sound" % name)
    return sym


# The robot sample's movies: the frames its controllers stop on or act at (the last one given
# here), the sound clips and the parts they drive on each movie's root.
ROBOT_MOVIES = {
    "intro": (214, ["snd_intro", "snd_transition", "snd_10ones", "snd_10rows"]),
    "main1": (982, ["snd_tubeappear", "snd_nothing", "snd_ding", "snd_bloop", "snd_c1tempo", "snd_swish"]),
    "reward-blue": (464, ["snd_waltz", "snd_istock", "snd_techno", "snd_fireworks", "snd_cheers", "snd_wrongmove",
                          "snd_correctmove"]),
    "reward-purple": (499, ["snd_kangaros", "snd_acrobat", "snd_applause", "snd_wrongmove", "snd_correctmove"]),
}
ROBOT_MOVIES["main2"] = ROBOT_MOVIES["main3"] = ROBOT_MOVIES["main1"]


def check_robot(site):
    """The robot's intro, three mains and two maze rewards: their frames, sound clips, the key pad
    (ten keys with an up and a down frame), the bins, and the maze board with its arrows and
    pressed faces, the robot's four poses and the replay button."""
    folder = os.path.join(site, "mi", "math2", "selected-2nd")
    for name, (frames, sounds) in sorted(ROBOT_MOVIES.items()):
        path = os.path.join(folder, "robot-place-value-%s_v.zmv" % name)
        if not os.path.isfile(path):
            fail(path, "missing")
            continue
        m = Movie(path)
        if m.root.get("frames", 1) < frames:
            fail(path, "%d frames, fewer than %d" % (m.root.get("frames", 1), frames))
        for snd in sounds:
            require_clip(path, m, m.root, snd, frames=2, sound=True)
        if name.startswith("main"):
            keys = require_clip(path, m, m.root, "numberKeys_mc")
            for d in range(10):
                if keys:
                    require_clip(path, m, keys, "key%d_mc" % d, frames=3)
            for part in ("blink_mc", "mcBlueBin", "mcPurpleBin"):
                require_clip(path, m, m.root, part)
            txt = m.child(m.root, "txtPressedKey")
            if not txt or txt.get("kind") != "text":
                fail(path, "no text field named \"txtPressedKey\"")
        if name.startswith("reward"):
            board = require_clip(path, m, m.root, "mazeCtrlBoard",
                                 labels=["None", "RightDown", "BottomDown", "LeftDown", "UpDown"])
            for arrow in ("rightArrowHolder", "downArrowHolder", "leftArrowHolder", "upArrowHolder"):
                if board:
                    require_clip(path, m, board, arrow)
            require_clip(path, m, m.root, "robot", frames=4)
            require_clip(path, m, m.root, "buttonHolder")


COINS = ["Penny", "Nickel", "Dime", "Quarter"]
COIN_OBJECTS = ["Pants", "Shirt1", "Shirt2", "Shirt3", "Sheet1", "Dish", "RoofVent1", "Flower", "Shoes1", "Shoes2",
                "Pencil", "Book1", "Book2", "Clover", "Snowflake1", "Pumpkin", "Heart"]
# Each stage clip and the scenes it plays (one per group of its layout).
COIN_STAGES = [("Stage1", 5), ("Stage2", 5), ("Stage3", 3), ("StageEnd", 1)]
COIN_FRAMES = 165  # an item slot's coin faces lie before this frame, its objects from it on
COIN_SOUNDS = (["ding", "flyIn", "swish", "switchToggle"] + ["count%d" % n for n in range(1, 26)] +
               ["%s%d" % (w, n) for w in ("cents", "worth", "please") for n in (5, 10, 25)])
REWARD_WORDS = ["Fantastic", "YouDidIt", "SuperCool", "Awesome", "HappyValentinesDay"]
SEASON_LABELS = ["Default", "BackToSchool", "Halloween", "Winter", "ValentinesDay", "StPatricksDay"]


def check_coin(site, classes):
    """The coin sample's movie: a stage clip on each of the root's frames 1-4 with the labels its
    scenes, count and price run on, the three item slots with every coin face and object, the
    tray, slot, monkey, running total and replay button (and what the reward text and season
    background labels ask for); the library sounds it plays."""
    for snd in COIN_SOUNDS:
        if snd not in classes:
            fail("the common library", "no sound \"%s\" for the coin sample" % snd)
    path = os.path.join(site, "mi", "math", "money", "coin-monkey_v.zmv")
    if not os.path.isfile(path):
        fail(path, "missing")
        return
    m = Movie(path)
    if m.root.get("frames", 1) < 4:
        fail(path, "fewer than 4 root frames")
    require_clip(path, m, m.root, "snd_music", frames=2, sound=True)
    for stage, scenes in COIN_STAGES:
        sym = require_clip(path, m, m.root, stage)
        if not sym:
            continue
        where = "%s %s" % (path, stage)
        labels = labels_of(sym)
        lower = [l.lower() for l in labels]
        need = ["Go%d" % k for k in range(2, scenes + 1)] + ["CountStart", "coinToSlot", "coinOutSlot"]
        need += ["EndStop", "amtSound"] if stage == "StageEnd" else ["CountStop"]
        require(where, labels, need)
        if sum("stop" in l and "countstop" not in l and "endstop" not in l for l in lower) < scenes:
            fail(where, "fewer than %d scene stop labels" % scenes)
        if not any("objchoose" in l for l in lower):
            fail(where, "no \"objChoose\" label")
        for d in range(1, 4):
            if not any("coin" in l and not l.startswith("cointo") and not l.startswith("coinout") and l.endswith(str(d))
                       for l in lower):
                fail(where, "no coin flight label ending in %d" % d)
        for part in ("tray", "slot"):
            if part not in m.children(sym):
                fail(where, "no instance named \"%s\"" % part)
        require_clip(where, m, sym, "monkey", labels=["deposit"])
        require_clip(where, m, sym, "changeNum", frames=26)
        require_clip(where, m, sym, "replay_btn")
        if stage == "StageEnd":
            require_clip(where, m, sym, "c0")
        if any("rewardtext" in l for l in lower):
            require_clip(where, m, sym, "reward_mc", labels=REWARD_WORDS)
        if any("bgin" in l for l in lower):
            require_clip(where, m, sym, "bg", labels=SEASON_LABELS)
        for k in range(1, 4):
            item = require_clip(where, m, sym, "obj%d" % k)
            if not item:
                continue
            frame = {l.get("name"): l.get("frame", 0) for l in item.get("labels", [])}
            for coin in COINS:
                for face in ("Spin", "H", "T"):
                    if frame.get(coin + face, COIN_FRAMES) >= COIN_FRAMES:
                        fail(where, "obj%d has no coin face \"%s\" before frame %d" % (k, coin + face, COIN_FRAMES))
            for obj in COIN_OBJECTS:
                for label in (obj, obj + "_play"):
                    if frame.get(label, 0) < COIN_FRAMES:
                        fail(where, "obj%d has no object label \"%s\" from frame %d" % (k, label, COIN_FRAMES))
            if "spin_mc" not in m.names(item):
                fail(where, "obj%d has no \"spin_mc\"" % k)


def check_homograph_sounds(root):
    """A homograph's marked word sound (ms/words/r/read2.mp3) says the other reading: it is not
    the plain word's sound over again."""
    words = os.path.join(root, "ms", "words")
    for d, _, files in os.walk(words):
        for f in files:
            m = re.fullmatch(r"([a-z]+)\d\.mp3", f)
            plain = os.path.join(d, m.group(1) + ".mp3") if m else None
            if plain and os.path.isfile(plain):
                with open(os.path.join(d, f), "rb") as a, open(plain, "rb") as b:
                    if a.read() == b.read():
                        fail(os.path.join(d, f), "says the same as %s" % os.path.basename(plain))


def check_text_symbols(site, classes):
    """The face (first letter upper-cased, "Vag" the rounded face) and each rebus_<name> picture
    (the class "rebus_" + the name in lower case without "_") of every book text file."""
    xml_root = os.path.join(site, "xml")
    for d, _, files in os.walk(xml_root):
        if os.path.relpath(d, xml_root).split(os.sep)[0] == "content":
            continue
        for f in sorted(files):
            if not f.endswith(".xml"):
                continue
            path = os.path.join(d, f)
            try:
                root = ET.parse(path).getroot()
            except (ET.ParseError, OSError):
                continue  # reported with the book
            pages = root.find("pages")
            face = pages.get("fontFace", "") if pages is not None else ""
            face = face[:1].upper() + face[1:]
            face = "VAGzGlimLight" if face == "Vag" else face
            if face and face not in classes:
                fail(path, "the font class \"%s\" is not in the common library" % face)
            for name in re.findall(r"rebus_([A-Za-z0-9_]+)", "".join(root.itertext())):
                symbol = "rebus_" + name.replace("_", "").lower()
                if symbol not in classes:
                    fail(path, "the rebus picture \"%s\" is not in the common library" % symbol)


PIZZA_SOUNDS = ["makeApizza", "click", "bell", "halves", "halves1", "halves2", "quarters", "quarter1", "quarter2",
                "quarter3", "quarter4", "labelPizza", "bloop", "paper", "oneFourth", "oneEighth", "oneHalf",
                "cutPizza", "letsCutPizzaTitle", "scratch", "halvesEqual", "fourthsEqual", "eighthsEqual",
                "eatPizza", "remains7-8", "remains6-8", "remains5-8", "remains4-8", "remains4-82", "remains3-8",
                "remains2-8", "remains1-8", "zero", "pizza", "oneHalf7", "oneFourth7", "oneEighth7"]
_TOPPINGS = ["tomato1", "tomato2", "mushrooms1", "mushrooms2", "jalapenos1", "jalapenos2", "peppers1", "peppers2"]
# What the pizza activity drives inside each root frame's `pizza`.
PIZZA_PARTS = {
    1: _TOPPINGS + ["pizzaCircle"] + ["slice%d" % n for n in range(1, 9)],
    2: ["leftHalf", "rightHalf", "leftHalfCup", "rightHalfCup"],
    3: ["quarter%d" % q for q in range(1, 5)] + ["quarter%dCup" % q for q in range(1, 5)],
    4: ["half", "quarter", "eighth", "label14", "label18", "label12", "valueMC", "denominatorTF"],
    5: ["slice%d" % n for n in range(1, 9)] + ["button2", "button4", "button8"],
    6: ["slice%d" % n for n in range(1, 9)],
    7: ["rightHalf_mc", "tr_mc", "slice_mc", "half_mc", "quarter_mc", "eighth_mc"],
}


def check_pizza(site):
    """The pizza movie: seven frames (7 "final"), each frame's pizza with its parts, the strip's
    37 sounds each from its label to "end_" + its name, and the root clips of the eating scene."""
    path = os.path.join(site, "mi", "math2", "multiply-divide", "divide-pizza_v.zmv")
    if not os.path.isfile(path):
        fail(path, "missing")
        return
    m = Movie(path)
    if m.root.get("frames", 1) != 7 or {"frame": 7, "name": "final"} not in m.root.get("labels", []):
        fail(path, "not seven frames with frame 7 labelled \"final\"")
    pizzas = {}
    for layer in m.root.get("layers", []):
        for kf in layer.get("keyframes", []):
            for p in kf.get("place", []):
                if p.get("name") == "pizza":
                    pizzas[kf.get("frame")] = m.symbols.get(p.get("symbol"))
    for frame, parts in PIZZA_PARTS.items():
        sym = pizzas.get(frame)
        if not sym:
            fail(path, "no pizza on frame %d" % frame)
            continue
        require(path, m.names(sym), parts)
    require(path, m.names(), ["title", "soundMC", "redLine", "smoke21", "smoke22"] +
            ["smoke4%d" % k for k in range(1, 5)] + ["smoke8%d" % k for k in range(1, 9)])
    strip = m.child(m.root, "soundMC")
    labels = {l.get("name") for l in (strip or {}).get("labels", [])}
    require(path, labels, PIZZA_SOUNDS + ["end_" + n for n in PIZZA_SOUNDS])


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--site", required=True)
    ap.add_argument("--package", required=True)
    ap.add_argument("--sound-check", required=True)
    a = ap.parse_args()

    lib = os.path.join(a.package, "mi", "common", "app-common.zmv")
    classes = Movie(lib).classes if os.path.isfile(lib) else set()
    for cls in LIBRARY_CLASSES:
        if cls not in classes:
            fail(lib, "no class \"%s\"" % cls)
    sounds = set()
    index_dir = os.path.join(a.package, "mi", "tovel", "index")
    for f in sorted(os.listdir(index_dir)):
        if f.endswith(".zmv"):
            check_index(a.package, os.path.join(index_dir, f), sounds)
    for game in sorted(set(MINIGAME_PARTS) - games_seen):
        fail(index_dir, "no book of any section index holds the mini-game \"minigame_%s\"" % game)
    check_talking_books(a.site, sounds)
    check_monkey_mash(a.site)
    check_robot(a.site)
    check_coin(a.site, classes)
    check_text_symbols(a.site, classes)
    check_homograph_sounds(a.site)
    check_pizza(a.site)
    # Every sound made or copied decodes, the word sounds too.
    for root in (a.package, a.site):
        for d, _, files in os.walk(os.path.join(root, "ms")):
            sounds |= {os.path.join(d, f) for f in files if f.endswith(".mp3")}
    listed = sorted(sounds)
    for i in range(0, len(listed), 200):
        r = subprocess.run([a.sound_check] + listed[i:i + 200], capture_output=True, text=True)
        errors.extend(line for line in r.stderr.splitlines() if line.strip())
    if errors:
        for e in errors:
            print("content check: " + e, file=sys.stderr)
        return 1
    print("content check: %d sounds decode; every index item, name and sound is there" % len(listed))
    return 0


if __name__ == "__main__":
    sys.exit(main())
