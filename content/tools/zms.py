"""Helpers shared by the demo content generators: figures, symbols, placements, timelines and
whole movie sources in the JSON movie format (docs/movie-format.md), and writing a source.

Reading a source back ({"file": ...} art, "//" comments) and speaking a sound are the movie
builder's own (tools/movie_build.py), re-exported here so that every tool reads and speaks alike.
The key order of every dict is the order the written sources show, so keep it when editing.
"""
import json
import os
import sys

# The builder lives in another folder of the tree: leave no compiled copy of it there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from movie_build import SourceError, inside, read_source, speak  # noqa: E402,F401
from speech import speak_mp3s  # noqa: E402,F401

WHITE = "#FFFFFF"
FONT = "DejaVu Sans"
# The white edge of the button plates.
EDGE = {"thickness": 3, "color": WHITE}


# ---- figures ------------------------------------------------------------------------------------

def rect(x, y, w, h, color, alpha=1):
    return {"type": "rect", "x": x, "y": y, "width": w, "height": h, "fill": {"color": color, "alpha": alpha}}


def rrect(x, y, w, h, color, alpha=1, e=24, line=None):
    f = {"type": "roundRect", "x": x, "y": y, "width": w, "height": h, "ellipseWidth": e,
         "fill": {"color": color, "alpha": alpha}}
    if line:
        f["line"] = line
    return f


def circle(x, y, r, color, alpha=1, line=None):
    f = {"type": "circle", "x": x, "y": y, "radius": r, "fill": {"color": color, "alpha": alpha}}
    if line:
        f["line"] = line
    return f


def ellipse(x, y, w, h, color, alpha=None, line=None):
    """An ellipse; its fill names an alpha only when one is given."""
    fill = {"color": color}
    if alpha is not None:
        fill["alpha"] = alpha
    f = {"type": "ellipse", "x": x, "y": y, "width": w, "height": h, "fill": fill}
    if line:
        f["line"] = line
    return f


def path(cmds, color, alpha=1, line=None):
    f = {"type": "path", "commands": cmds, "fill": {"color": color, "alpha": alpha}}
    if line:
        f["line"] = line
    return f


def cross(color, s=1):
    """A close button's X, 32 x 32 at scale 1, centred on the origin."""
    pts = [(-12, -16), (0, -4), (12, -16), (16, -12), (4, 0), (16, 12), (12, 16), (0, 4), (-12, 16), (-16, 12),
           (-4, 0), (-16, -12)]
    return path([["M" if i == 0 else "L", x * s, y * s] for i, (x, y) in enumerate(pts)] + [["Z"]], color)


# ---- symbols ------------------------------------------------------------------------------------

def shape(id, figs, cls=None):
    s = {"id": id, "kind": "shape", "figures": figs}
    if cls:
        s["class"] = cls
    return s


def text(id, t, w, h, size=24, color=WHITE, align="center", bold=False, cls=None, centred=False, wrap=False):
    """A text field w x h; its bounds start at the origin, or are centred on it. With wrap, the
    text is wrapped at the box's width into as many lines as it needs."""
    bounds = {"x": -w / 2, "y": -h / 2} if centred else {"x": 0, "y": 0}
    bounds.update(width=w, height=h)
    s = {"id": id, "kind": "text", "text": t, "font": FONT, "size": size, "color": color, "align": align,
         "bold": bold, "bounds": bounds}
    if wrap:
        s.update(multiline=True, wordWrap=True)
    if cls:
        s["class"] = cls
    return s


def pl(symbol, name=None, **kw):
    """A placement of a symbol, with an instance name when given, and its transform."""
    p = {"symbol": symbol}
    if name:
        p["name"] = name
    p.update(kw)
    return p


def track(name, keyframes):
    """A layer of several keyframes."""
    return {"name": name, "keyframes": keyframes}


def layer(name, places, frame=1):
    """A layer of one keyframe."""
    return track(name, [{"frame": frame, "place": places}])


def stop_at(*frames):
    """Frame actions that stop the playhead on each given frame (a new list every call)."""
    return [{"frame": f, "do": "stop"} for f in frames]


def clip(id, layers, cls=None, frames=1, button=False, labels=None, actions=None, sounds=None):
    c = {"id": id, "kind": "clip"}
    if cls:
        c["class"] = cls
    if frames != 1:
        c["frames"] = frames
    if button:
        c["button"] = True
    if labels:
        c["labels"] = labels
    c["layers"] = layers
    if actions:
        c["actions"] = actions
    if sounds:
        c["sounds"] = sounds
    return c


def button(S, id, label, w, h, color, cls=None, size=22, text_name=None, extra=None):
    """A pressable clip: a plate and its label (as a named text field when text_name is given)."""
    S.append(shape(id + "_plate", [rrect(-w / 2, -h / 2, w, h, color, line=EDGE)]))
    S.append(text(id + "_label", label, w - 8, h - 8, size))
    places = [pl(id + "_plate"), pl(id + "_label", text_name, x=-w / 2 + 4, y=-size * 0.75)]
    layers = [layer("face", places)]
    if extra:
        layers.append(layer("parts", extra))
    S.append(clip(id, layers, cls=cls, button=True))


# ---- movies -------------------------------------------------------------------------------------

def movie(symbols, layers=None, frames=1, labels=None, actions=None, width=1024, height=768):
    root = {"frames": frames}
    if labels:
        root["labels"] = labels
    if layers:
        root["layers"] = layers
    if actions:
        root["actions"] = actions
    return {"format": "zmovie", "version": 1, "width": width, "height": height, "frameRate": 24,
            "symbols": symbols, "root": root}


def write(path, comment, m, ensure_ascii=True):
    """Writes a movie source: the comment lines, then the movie. The old file stays until the new
    one is whole."""
    folder = os.path.dirname(os.path.abspath(path))
    os.makedirs(folder, exist_ok=True)
    tmp = path + ".part"
    with open(tmp, "w", encoding="utf-8") as f:
        for line in comment:
            f.write("// " + line + "\n")
        f.write(json.dumps(m, ensure_ascii=ensure_ascii, indent=1) + "\n")
    os.replace(tmp, path)
