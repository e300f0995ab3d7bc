"""The picture kit of the demo story books: scenes, characters and things, drawn with shapes and
paths, each a shape symbol whose origin is where it stands (the middle of its feet or its base).
Characters face right; place them with scaleX=-1 to face left.
"""
import math

from zms import circle, ellipse, path, rect, rrect, shape

INK = "#3E2723"
SKIN = "#FFCC80"

# How far a page's backdrop reaches past each side of the 1280 px movie: a page fitted to a wider
# screen's height (16:9, and 2:1 for margin) shows that much more at the left and right.
SIDE = 160


def backdrop(y, h, color):
    """A band of backdrop from y down h px, the page's width and SIDE more at each side."""
    return rect(-SIDE, y, 1280 + 2 * SIDE, h, color)


def _line(color, thickness=4):
    return {"thickness": thickness, "color": color}


def _tri(ax, ay, bx, by, cx, cy, color, alpha=1):
    return path([["M", ax, ay], ["L", bx, by], ["L", cx, cy], ["Z"]], color, alpha)


def _eye(x, y, r=5):
    return [circle(x, y, r + 3, "#FFFFFF"), circle(x + 1, y, r, "#000000")]


def _smile(x, y, w=14):
    return path([["M", x - w / 2, y], ["Q", x, y + w / 2, x + w / 2, y]], "#000000", 0, line=_line("#000000", 3))


def person(id, shirt, hair="#5D4037", skin=SKIN, legs="#455A64", dress=False, hat=None, beard=None):
    """A standing person about 210 px tall."""
    f = []
    if dress:
        f.append(path([["M", -30, -120], ["L", 30, -120], ["L", 50, -30], ["L", -50, -30], ["Z"]], shirt))
        f += [rect(-22, -30, 12, 30, skin), rect(10, -30, 12, 30, skin)]
    else:
        f += [rect(-24, -60, 20, 60, legs), rect(4, -60, 20, 60, legs),
              rrect(-32, -130, 64, 80, shirt, e=24)]
    f += [rrect(-44, -125, 14, 60, skin, e=12), rrect(30, -125, 14, 60, skin, e=12)]
    f += [circle(0, -165, 36, hair), circle(4, -160, 32, skin)]
    f += _eye(14, -166, 4) + [_smile(14, -146, 12)]
    if beard:
        f.append(path([["M", -20, -150], ["Q", 6, -90, 34, -150], ["Z"]], beard))
    if hat == "crown":
        f.append(path([["M", -26, -192], ["L", -26, -222], ["L", -13, -204], ["L", 0, -228], ["L", 13, -204],
                       ["L", 26, -222], ["L", 26, -192], ["Z"]], "#FFD600", line=_line("#F9A825", 2)))
    elif hat == "tall":
        f += [rect(-22, -236, 44, 46, "#212121"), rect(-40, -196, 80, 10, "#212121")]
    return shape(id, f)


def cat(id="cat_fig", fur="#FF9800", stripes="#E65100"):
    f = [path([["M", -60, -40], ["Q", -110, -80, -90, -130]], fur, 0, line=_line(fur, 10)),
         ellipse(-70, -90, 120, 80, fur), rect(-60, -30, 14, 30, fur), rect(20, -30, 14, 30, fur),
         rect(-40, -88, 8, 40, stripes), rect(-15, -90, 8, 44, stripes),
         circle(50, -110, 40, fur), _tri(22, -138, 30, -178, 52, -146, fur), _tri(56, -146, 78, -178, 84, -136, fur)]
    f += _eye(40, -116, 5) + _eye(66, -116, 5) + [_tri(52, -100, 60, -100, 56, -94, "#F06292"), _smile(56, -90, 14)]
    return shape(id, f)


def dog(id="dog_fig", fur="#A1887F", ear="#6D4C41"):
    f = [ellipse(-80, -100, 140, 80, fur), rect(-70, -40, 16, 40, fur), rect(30, -40, 16, 40, fur),
         path([["M", -78, -80], ["L", -110, -120]], fur, 0, line=_line(fur, 10)),
         circle(60, -120, 42, fur), ellipse(80, -110, 44, 30, "#D7CCC8"), circle(104, -112, 8, "#000000"),
         ellipse(26, -150, 26, 60, ear)]
    f += _eye(62, -132, 5)
    return shape(id, f)


def pig(id="pig_fig", skin="#F8BBD0"):
    f = [ellipse(-80, -110, 150, 95, skin), rect(-60, -30, 16, 30, skin), rect(24, -30, 16, 30, skin),
         circle(60, -110, 42, skin), _tri(40, -146, 48, -172, 64, -148, "#F48FB1"),
         ellipse(84, -112, 32, 26, "#F48FB1"), circle(94, -106, 3, "#880E4F"), circle(104, -106, 3, "#880E4F"),
         path([["M", -80, -80], ["Q", -100, -90, -92, -70]], skin, 0, line=_line("#F48FB1", 5))]
    f += _eye(64, -128, 5)
    return shape(id, f)


def rat(id="rat_fig"):
    f = [path([["M", -40, -20], ["Q", -90, -10, -110, -40]], "#9E9E9E", 0, line=_line("#F48FB1", 4)),
         ellipse(-45, -50, 80, 45, "#9E9E9E"), circle(34, -36, 20, "#9E9E9E"), circle(26, -58, 11, "#BDBDBD"),
         circle(54, -34, 4, "#000000")] + _eye(36, -42, 3)
    return shape(id, f)


def goat(id, coat="#ECEFF1", horn="#8D6E63"):
    f = [ellipse(-70, -110, 130, 70, coat, line=_line("#B0BEC5", 2)),
         rect(-56, -50, 12, 50, coat), rect(-30, -50, 12, 50, coat), rect(16, -50, 12, 50, coat),
         rect(38, -50, 12, 50, coat),
         ellipse(40, -160, 50, 66, coat, line=_line("#B0BEC5", 2)),
         path([["M", 50, -150], ["Q", 40, -200, 20, -190]], horn, 0, line=_line(horn, 7)),
         path([["M", 70, -150], ["Q", 80, -200, 100, -192]], horn, 0, line=_line(horn, 7)),
         _tri(58, -104, 72, -104, 64, -80, "#B0BEC5")] + _eye(72, -140, 4)
    return shape(id, f)


def troll(id="troll_fig"):
    f = [rect(-40, -60, 30, 60, "#33691E"), rect(10, -60, 30, 60, "#33691E"),
         rrect(-60, -170, 120, 120, "#689F38", e=50), circle(0, -210, 55, "#7CB342"),
         path([["M", -50, -240], ["L", -30, -280], ["L", -10, -250], ["L", 10, -285], ["L", 30, -250], ["L", 50, -270],
               ["L", 48, -232], ["Z"]], "#BF360C"),
         ellipse(8, -210, 40, 30, "#558B2F"),
         path([["M", -20, -182], ["L", 30, -182]], "#000000", 0, line=_line("#000000", 4)),
         rect(-12, -182, 8, 10, "#FFFFFF"), rect(16, -182, 8, 10, "#FFFFFF")] + _eye(-14, -228, 6) + _eye(24, -228, 6)
    return shape(id, f)


def lion(id="lion_fig"):
    f = [path([["M", -70, -70], ["Q", -120, -60, -120, -110]], "#F9A825", 0, line=_line("#F9A825", 8)),
         circle(-120, -112, 10, "#E65100"),
         ellipse(-80, -110, 150, 80, "#FBC02D"), rect(-70, -40, 18, 40, "#FBC02D"), rect(40, -40, 18, 40, "#FBC02D"),
         circle(70, -120, 60, "#E65100"), circle(72, -120, 40, "#FDD835"),
         ellipse(82, -110, 30, 22, "#FFF59D"), circle(96, -112, 5, "#3E2723")] + _eye(64, -132, 5) + _eye(90, -132, 5)
    return shape(id, f)


def mouse(id="mouse_fig"):
    f = [path([["M", -24, -10], ["Q", -60, 0, -70, -30]], "#BDBDBD", 0, line=_line("#F48FB1", 3)),
         ellipse(-28, -34, 52, 32, "#BDBDBD"), circle(22, -26, 14, "#BDBDBD"), circle(16, -40, 9, "#F8BBD0"),
         circle(36, -24, 3, "#000000")] + _eye(24, -30, 2)
    return shape(id, f)


def monkey(id="monkey_fig"):
    f = [path([["M", -20, -40], ["Q", -70, -40, -60, -100]], "#6D4C41", 0, line=_line("#6D4C41", 7)),
         ellipse(-30, -90, 60, 70, "#8D6E63"), rect(-24, -30, 14, 30, "#8D6E63"), rect(10, -30, 14, 30, "#8D6E63"),
         circle(-34, -130, 12, "#8D6E63"), circle(34, -130, 12, "#8D6E63"),
         circle(0, -126, 32, "#8D6E63"), ellipse(-20, -130, 40, 34, "#D7CCC8")] + _eye(-8, -128, 4) + _eye(10, -128, 4) + \
        [_smile(1, -112, 12)]
    return shape(id, f)


def hare(id="hare_fig"):
    f = [ellipse(-60, -80, 100, 56, "#BCAAA4"), circle(-60, -60, 14, "#FFFFFF"),
         rect(-40, -30, 14, 30, "#BCAAA4"), rect(10, -30, 14, 30, "#BCAAA4"),
         circle(44, -90, 30, "#BCAAA4"), ellipse(26, -190, 18, 80, "#BCAAA4"), ellipse(50, -190, 18, 80, "#BCAAA4"),
         ellipse(30, -180, 8, 60, "#F8BBD0"), ellipse(54, -180, 8, 60, "#F8BBD0"),
         circle(72, -86, 4, "#5D4037")] + _eye(52, -98, 4) + [_smile(60, -76, 12)]
    return shape(id, f)


def tortoise(id="tortoise_fig"):
    f = [ellipse(40, -46, 50, 34, "#9CCC65"), rect(-50, -20, 18, 20, "#9CCC65"), rect(22, -20, 18, 20, "#9CCC65"),
         path([["M", -70, -16], ["Q", -60, -110, 0, -100], ["Q", 60, -110, 60, -16], ["Z"]], "#558B2F"),
         circle(-26, -56, 14, "#7CB342"), circle(12, -62, 14, "#7CB342"), circle(-6, -30, 12, "#7CB342")] + \
        _eye(70, -34, 4) + [_smile(76, -24, 10)]
    return shape(id, f)


def dragon(id="dragon_fig", body="#2E7D32", belly="#C5E1A5"):
    """A long Chinese dragon: a wavy body of overlapping discs, spines, a head with horns."""
    f = []
    pts = [(-200 + 8 * k, round(-60 - 34 * math.sin(k / 6.0), 1)) for k in range(41)]
    for x, y in pts:
        f.append(circle(x, y, 20, body))
    for x, y in pts[::2]:
        f.append(circle(x, y + 8, 8, belly))
    for x, y in pts[4::8]:
        f.append(_tri(x - 10, y - 16, x, y - 42, x + 10, y - 16, "#F9A825"))
    hx, hy = pts[-1]
    f += [ellipse(hx - 10, hy - 34, 80, 52, body), _tri(hx + 10, hy - 28, hx + 4, hy - 64, hx + 24, hy - 30, "#F9A825"),
          _tri(hx + 30, hy - 28, hx + 34, hy - 62, hx + 44, hy - 28, "#F9A825"), rect(hx + 60, hy - 4, 30, 4, "#FFEB3B")]
    f += _eye(hx + 40, hy - 14, 6)
    return shape(id, f)


def tree(id="tree_fig"):
    return shape(id, [rect(-16, -140, 32, 140, "#795548"), circle(0, -180, 70, "#43A047"), circle(-50, -150, 50, "#66BB6A"),
                      circle(50, -150, 50, "#388E3C")])


def house(id="house_fig", wall="#FFE0B2", roof="#C62828"):
    return shape(id, [rect(-100, -150, 200, 150, wall, ), _tri(-120, -150, 0, -250, 120, -150, roof),
                      rect(-25, -80, 50, 80, "#6D4C41"), rect(45, -120, 40, 40, "#81D4FA"), rect(-85, -120, 40, 40, "#81D4FA")])


def castle(id="castle_fig"):
    f = [rect(-200, -260, 400, 260, "#B0BEC5"), rect(-240, -340, 90, 340, "#90A4AE"), rect(150, -340, 90, 340, "#90A4AE"),
         _tri(-250, -340, -195, -420, -140, -340, "#7E57C2"), _tri(140, -340, 195, -420, 250, -340, "#7E57C2"),
         path([["M", -50, 0], ["L", -50, -90], ["Q", 0, -150, 50, -90], ["L", 50, 0], ["Z"]], "#5D4037"),
         rect(-140, -200, 40, 60, "#FFF59D"), rect(100, -200, 40, 60, "#FFF59D")]
    return shape(id, f)


def bridge(id="bridge_fig"):
    f = [path([["M", -320, 0], ["Q", 0, -180, 320, 0], ["L", 280, 0], ["Q", 0, -130, -280, 0], ["Z"]], "#8D6E63")]
    for i in range(-5, 6):
        x = i * 50
        y = -90 * (1 - (x / 320) ** 2) - 4
        f.append(rect(x - 4, y - 30, 8, 30, "#5D4037"))
    f.append(path([["M", -300, -40], ["Q", 0, -230, 300, -40]], "#5D4037", 0, line=_line("#5D4037", 6)))
    return shape(id, f)


def river(id="river_fig"):
    f = [backdrop(0, 110, "#4FC3F7")]
    for x in range(40 - SIDE, 1280 + SIDE, 160):
        f.append(path([["M", x, 50], ["Q", x + 30, 30, x + 60, 50]], "#FFFFFF", 0, line=_line("#E1F5FE", 4)))
    return shape(id, f)


def pond(id="pond_fig"):
    return shape(id, [ellipse(-260, -60, 520, 120, "#29B6F6"), ellipse(-200, -40, 400, 80, "#4FC3F7")])


def moon(id="moon_fig"):
    return shape(id, [circle(0, 0, 60, "#FFF9C4"), circle(-18, -12, 10, "#FFF59D"), circle(20, 16, 14, "#FFF59D")])


def moon_in_water(id="moon_water_fig"):
    return shape(id, [ellipse(-60, -16, 120, 32, "#FFF9C4", 0.9), ellipse(-40, -8, 80, 16, "#FFFDE7", 0.9)])


def grass(id="grass_fig"):
    return shape(id, [_tri(-30, 0, -20, -40, -10, 0, "#2E7D32"), _tri(-10, 0, 0, -50, 10, 0, "#388E3C"),
                      _tri(10, 0, 20, -36, 30, 0, "#2E7D32")])


def flower(id="flower_fig", petal="#F06292"):
    f = [rect(-3, -60, 6, 60, "#388E3C")]
    for k in range(6):
        a = k * math.pi / 3
        f.append(circle(round(16 * math.cos(a), 1), round(-70 + 16 * math.sin(a), 1), 11, petal))
    f.append(circle(0, -70, 10, "#FFEB3B"))
    return shape(id, f)


def gold_flower(id="gold_flower_fig"):
    return flower(id, "#FFD600")


def apple_tree(id="apple_tree_fig"):
    f = [rect(-16, -140, 32, 140, "#795548"), circle(0, -190, 80, "#43A047")]
    for x, y in ((-40, -200), (30, -220), (10, -160), (-10, -240), (50, -170)):
        f.append(circle(x, y, 10, "#E53935"))
    return shape(id, f)


def jar(id="jar_fig", color="#8D6E63"):
    return shape(id, [path([["M", -40, 0], ["Q", -80, -70, -36, -130], ["L", -24, -150], ["L", 24, -150], ["L", 36, -130],
                            ["Q", 80, -70, 40, 0], ["Z"]], color),
                      rect(-30, -162, 60, 14, "#5D4037"), path([["M", -50, -80], ["L", 50, -80]], color, 0,
                                                               line=_line("#FFCC80", 4))])


def bug(id="bug_fig"):
    return shape(id, [ellipse(-16, -10, 32, 20, "#616161"), ellipse(-20, -24, 18, 14, "#BDBDBD", 0.8),
                      ellipse(2, -24, 18, 14, "#BDBDBD", 0.8), circle(12, -2, 3, "#F44336")])


def hope(id="hope_fig"):
    return shape(id, [circle(0, 0, 34, "#FFF59D", 0.5), ellipse(-30, -20, 30, 24, "#80DEEA"), ellipse(0, -20, 30, 24, "#80DEEA"),
                      ellipse(-24, 0, 24, 18, "#B2EBF2"), ellipse(0, 0, 24, 18, "#B2EBF2"), rect(-2, -20, 4, 34, "#5D4037")])


def hat(id="hat_fig", color="#8D6E63"):
    return shape(id, [ellipse(-40, -12, 80, 20, color), rrect(-24, -46, 48, 40, color, e=16), rect(-24, -20, 48, 8, "#FFEB3B")])


def wig(id="wig_fig"):
    f = []
    for k in range(9):
        a = math.pi + k * math.pi / 8
        f.append(circle(round(40 * math.cos(a), 1), round(40 * math.sin(a), 1), 18, "#EC407A"))
    f.append(circle(0, -20, 26, "#F06292"))
    return shape(id, f)


def mat(id="mat_fig"):
    return shape(id, [rrect(-90, -14, 180, 28, "#7986CB", e=10), rect(-70, -14, 10, 28, "#C5CAE9"),
                      rect(-20, -14, 10, 28, "#C5CAE9"), rect(30, -14, 10, 28, "#C5CAE9")])


def hole(id="hole_fig"):
    return shape(id, [ellipse(-90, -24, 180, 48, "#5D4037"), ellipse(-70, -16, 140, 30, "#3E2723")])


def dirt(id="dirt_fig"):
    return shape(id, [path([["M", -60, 0], ["Q", 0, -70, 60, 0], ["Z"]], "#8D6E63")])


def net(id="net_fig"):
    f = [path([["M", -100, 0], ["Q", 0, -140, 100, 0], ["Z"]], "#A1887F", 0.25)]
    for x in range(-80, 100, 30):
        f.append(path([["M", x, -8], ["L", x / 2, -60 - 40 * (1 - abs(x) / 100)]], "#6D4C41", 0, line=_line("#6D4C41", 3)))
    for y in (-20, -50):
        f.append(path([["M", -90, y], ["Q", 0, y - 60, 90, y]], "#6D4C41", 0, line=_line("#6D4C41", 3)))
    return shape(id, f)


def scroll(id="scroll_fig"):
    return shape(id, [rect(-70, -200, 140, 200, "#FFF8E1", ), rect(-80, -210, 160, 12, "#8D6E63"), rect(-80, -6, 160, 12, "#8D6E63"),
                      path([["M", -40, -60], ["Q", -10, -160, 20, -90], ["Q", 40, -40, 50, -150]], "#2E7D32", 0,
                           line=_line("#2E7D32", 8))])


def gold_pile(id="gold_fig"):
    f = []
    for x, y in ((-40, -10), (0, -10), (40, -10), (-20, -30), (20, -30), (0, -50)):
        f += [circle(x, y, 18, "#FFD600"), circle(x, y, 12, "#FFEA00")]
    return shape(id, f)


def cup(id="cup_fig"):
    return shape(id, [path([["M", -26, -60], ["L", 26, -60], ["L", 16, 0], ["L", -16, 0], ["Z"]], "#FFD600"),
                      circle(26, -36, 10, "#FFD600", 0, line=_line("#FFD600", 5))])


def finish_line(id="finish_fig"):
    f = [rect(-4, -200, 8, 200, "#5D4037"), rect(156, -200, 8, 200, "#5D4037")]
    for i in range(8):
        f.append(rect(4 + 19 * i, -200, 19, 20, "#000000" if i % 2 == 0 else "#FFFFFF"))
        f.append(rect(4 + 19 * i, -180, 19, 20, "#FFFFFF" if i % 2 == 0 else "#000000"))
    return shape(id, f)


def bubble(id, w, h, tail_x, tail_y):
    """A speech bubble w x h with its top left at the origin and a tail to (tail_x, tail_y)."""
    return shape(id, [_tri(w * 0.35, h - 10, w * 0.55, h - 10, tail_x, tail_y, "#FFFFFF"),
                      rrect(0, 0, w, h, "#FFFFFF", e=60, line=_line("#263238", 4)),
                      _tri(w * 0.35 + 4, h - 14, w * 0.55 - 4, h - 14, tail_x, tail_y - 8, "#FFFFFF")])


def bowl(id="bowl_fig", milk=False):
    f = [path([["M", -70, -50], ["L", 70, -50], ["Q", 60, 0, 0, 0], ["Q", -60, 0, -70, -50], ["Z"]], "#FFFFFF",
              line=_line("#90A4AE", 3))]
    if milk:
        f.append(ellipse(-64, -58, 128, 18, "#FAFAFA", line=_line("#CFD8DC", 2)))
    return shape(id, f)


def milk(id="milk_fig"):
    return shape(id, [rrect(-40, -150, 80, 150, "#FFFFFF", e=8, line=_line("#90A4AE", 3)), _tri(-40, -150, 0, -190, 40, -150, "#42A5F5"),
                      rect(-30, -110, 60, 40, "#42A5F5")])


def table(id="table_fig"):
    return shape(id, [rect(-220, -190, 440, 26, "#8D6E63"), rect(-200, -164, 24, 164, "#6D4C41"), rect(176, -164, 24, 164, "#6D4C41")])


def fish(id="fish_fig"):
    return shape(id, [_tri(-70, -40, -40, -20, -70, 0, "#FFEB3B"), ellipse(-50, -46, 100, 52, "#EF5350"),
                      path([["M", -10, -44], ["Q", 0, -20, -10, 4]], "#FFEB3B", 0, line=_line("#FFEB3B", 6))] + _eye(28, -26, 4))


def dino(id, body, neck=0, tail=60, legs=(-40, 30), spikes=False, teeth=False):
    """A dinosaur on four feet: its neck rises `neck` px and its tail reaches `tail` px behind."""
    f = [path([["M", -50, -70], ["Q", -50 - tail, -60, -60 - tail * 1.4, -20]], body, 0, line=_line(body, 22)),
         ellipse(-80, -130, 160, 100, body)]
    f += [rect(x, -50, 24, 50, body) for x in legs]
    if neck:
        f.append(path([["M", 50, -100], ["Q", 80, -100 - neck / 2, 70, -100 - neck]], body, 0, line=_line(body, 26)))
        f += [ellipse(56, -122 - neck, 60, 36, body)] + _eye(90, -108 - neck, 4)
    else:
        f += [ellipse(50, -170, 90, 60, body)] + _eye(110, -152, 5)
    if spikes:
        f += [_tri(x - 12, -126, x, -156, x + 12, -126, "#FF7043") for x in (-50, -20, 10, 40)]
    if teeth:
        f += [_tri(x, -126, x + 6, -114, x + 12, -126, "#FFFFFF") for x in (100, 114, 128)]
    return shape(id, f)


def flyer(id="dino_fly_fig"):
    return shape(id, [_tri(-110, -20, 0, -60, -10, 0, "#8E24AA"), _tri(110, -20, 0, -60, 10, 0, "#8E24AA"),
                      ellipse(-20, -40, 40, 40, "#AB47BC"), _tri(10, -40, 60, -34, 14, -24, "#FFB300")] + _eye(6, -30, 3))


def egg(id="egg_fig", spots="#81C784"):
    return shape(id, [ellipse(-36, -96, 72, 96, "#FFF8E1", line=_line("#BCAAA4", 3)), circle(-10, -60, 8, spots),
                      circle(14, -34, 10, spots), circle(6, -76, 6, spots)])


def hatchling(id="hatchling_fig"):
    return shape(id, [path([["M", -40, 0], ["L", -40, -50], ["L", -26, -36], ["L", -12, -56], ["L", 2, -38], ["L", 16, -58],
                            ["L", 30, -40], ["L", 40, -50], ["L", 40, 0], ["Z"]], "#FFF8E1", line=_line("#BCAAA4", 3)),
                      circle(0, -70, 26, "#81C784")] + _eye(8, -76, 4) + [_smile(8, -60, 12)])


def bone(id="bone_fig"):
    return shape(id, [rect(-60, -12, 120, 24, "#EFEBE9"), circle(-62, -14, 14, "#EFEBE9"), circle(-62, 10, 14, "#EFEBE9"),
                      circle(62, -14, 14, "#EFEBE9"), circle(62, 10, 14, "#EFEBE9")])


def fern(id="fern_fig"):
    f = [rect(-4, -120, 8, 120, "#33691E")]
    for k in range(5):
        y = -30 - 20 * k
        f += [ellipse(-50 + 6 * k, y - 10, 46 - 6 * k, 16, "#558B2F"), ellipse(4, y - 10, 46 - 6 * k, 16, "#558B2F")]
    return shape(id, f)


def meat(id="meat_fig"):
    return shape(id, [ellipse(-50, -40, 80, 50, "#C62828"), ellipse(-40, -34, 60, 36, "#E57373"),
                      rect(26, -24, 40, 12, "#EFEBE9"), circle(70, -24, 9, "#EFEBE9"), circle(70, -12, 9, "#EFEBE9")])


def heart(id="heart_fig"):
    return shape(id, [path([["M", 0, -10], ["Q", -60, -60, -30, -90], ["Q", 0, -100, 0, -70], ["Q", 0, -100, 30, -90],
                            ["Q", 60, -60, 0, -10], ["Z"]], "#E91E63")])


# Scenes: the backdrop of a page, drawn under everything else.
def scenes():
    return [
        shape("scene_day", [backdrop(0, 800, "#B3E5FC"), backdrop(430, 370, "#AED581"),
                            ellipse(-200, 360, 900, 180, "#9CCC65"), ellipse(600, 380, 900, 160, "#9CCC65")]),
        shape("scene_night", [backdrop(0, 800, "#1A237E"), backdrop(430, 370, "#33691E"),
                              circle(200, 90, 3, "#FFFFFF"), circle(420, 160, 3, "#FFFFFF"), circle(760, 60, 3, "#FFFFFF"),
                              circle(1000, 140, 3, "#FFFFFF"), circle(1180, 60, 3, "#FFFFFF"), circle(600, 220, 2, "#FFFFFF")]),
        shape("scene_hall", [backdrop(0, 800, "#D1C4E9"), backdrop(470, 330, "#8D6E63"),
                             rect(140, 80, 120, 220, "#FFF59D"), rect(1020, 80, 120, 220, "#FFF59D"),
                             rect(560, 60, 160, 260, "#B39DDB"), _tri(560, 60, 640, 10, 720, 60, "#9575CD")]),
        shape("scene_room", [backdrop(0, 800, "#FFE0B2"), backdrop(470, 330, "#BCAAA4"),
                             rect(900, 90, 200, 160, "#81D4FA"), rect(995, 90, 10, 160, "#FFFFFF"), rect(900, 165, 200, 10, "#FFFFFF")]),
        shape("scene_sea", [backdrop(0, 800, "#B3E5FC"), backdrop(420, 380, "#0288D1"),
                            path([["M", -SIDE, 430], ["Q", -SIDE / 2, 415, 0, 430], ["Q", 160, 400, 320, 430],
                                  ["Q", 480, 460, 640, 430], ["Q", 800, 400, 960, 430], ["Q", 1120, 460, 1280, 430], ["Q", 1280 + SIDE / 2, 415, 1280 + SIDE, 430],
                                  ["L", 1280 + SIDE, 800], ["L", -SIDE, 800], ["Z"]], "#039BE5")]),
        shape("scene_stage", [backdrop(0, 800, "#4E342E"), backdrop(0, 60, "#B71C1C"),
                              path([["M", -SIDE, 0], ["L", 180, 0], ["Q", 120, 300, 160, 560], ["L", -SIDE, 560], ["Z"]], "#C62828"),
                              path([["M", 1280 + SIDE, 0], ["L", 1100, 0], ["Q", 1160, 300, 1120, 560], ["L", 1280 + SIDE, 560],
                                   ["Z"]], "#C62828"),
                              backdrop(470, 330, "#A1887F"), backdrop(470, 12, "#6D4C41")]),
        # The paper band the text of a page stands on.
        # It ends above the reading controls of the nav bar.
        shape("paper", [rrect(40, 500, 1200, 196, "#FFFDE7", 0.95, e=40, line=_line("#FFE082", 3))]),
        # The narrow one under a game, which has the rest of the page.
        shape("paper_low", [rrect(40, 596, 1200, 100, "#FFFDE7", 0.95, e=30, line=_line("#FFE082", 3))]),
    ]


PROPS = [
    person("king_fig", "#7B1FA2", hair="#8D6E63", hat="crown", beard="#A1887F"),
    person("girl_fig", "#EC407A", hair="#4E342E", dress=True),
    person("woman_fig", "#26A69A", hair="#212121", dress=True),
    person("boy_fig", "#42A5F5", hair="#3E2723"),
    person("lord_fig", "#1565C0", hair="#212121", hat="tall", beard="#424242"),
    person("gold_girl_fig", "#FFD600", hair="#FFB300", skin="#FFE082", dress=True),
    person("man_fig", "#8D6E63", hair="#5D4037", legs="#37474F", beard="#5D4037"),
    cat(), cat("cat2_fig", "#9E9E9E", "#616161"), dog(), pig(), rat(),
    goat("goat_small_fig"), goat("goat_mid_fig", "#D7CCC8"), goat("goat_big_fig", "#BCAAA4", "#4E342E"),
    troll(), lion(), mouse(), monkey(), hare(), tortoise(), dragon(),
    tree(), house(), castle(), bridge(), river(), pond(), moon(), moon_in_water(), grass(), flower(), gold_flower(),
    apple_tree(), jar(), jar("gold_jar_fig", "#FFD600"), bug(), hope(), hat(), wig(), mat(), hole(), dirt(), net(),
    scroll(), gold_pile(), cup(), finish_line(),
    bowl(), bowl("milk_bowl_fig", milk=True), milk(), table(), fish(), heart(),
    dino("dino_neck_fig", "#7CB342", neck=170, tail=90), dino("dino_small_fig", "#4DB6AC", tail=40, legs=(-30, 20)),
    dino("dino_spike_fig", "#FFA726", spikes=True), dino("dino_teeth_fig", "#8D6E63", teeth=True, tail=80),
    flyer(), egg(), egg("egg2_fig", "#FFB74D"), hatchling(), bone(), fern(), meat(),
]
