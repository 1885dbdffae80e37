"""The ground strips of the areas (5760x240, the walkable floor) and the deep-night overlay.

A strip is a floor seen from the side and a little above: a lip along its top edge where
it meets the panorama, a surface with its material's details, darkening toward the front.
Grounds are drawn once (not per phase); the game's phase lighting sits on top of them.
"""
import math

from world_svg import *  # noqa: F401,F403

GW, GH = 5760, 240

NAMES = {
    0: "packed dirt with oil stains, bolts and tyre tracks",
    1: "cracked asphalt lane with a kerb and a manhole",
    2: "old market cobbles with fallen tiles",
    3: "park lawn with a gravel path",
    4: "station platform slabs with a yellow edge and rails",
    5: "factory floor plates with rivets and hazard stripes",
    6: "sewer walkway stones over a green water channel",
    7: "forest floor of moss, roots and leaves",
    8: "cemetery grass with a worn stone path",
    9: "harbour planks on posts over dark water",
    10: "broken motorway tarmac with lane marks",
    11: "power plant concrete with cable ducts",
    12: "cracked crater rock with glowing seams",
    20: "the town's cobbled street with a kerb",
    21: "trodden dirt with plank walkways",
    22: "the house's floorboards, then the yard's grass",
}


class G(Drawing):
    def __init__(self, key):
        super().__init__(SVG, "gg")
        self.rng = seeded("ground", key)


def bands(g, colours, x0=0, x1=GW, y0=0):
    """Horizontal surface bands from back (top) to front (bottom)."""
    n = len(colours)
    h = (GH - y0) / n
    for i, c in enumerate(colours):
        g.add(rect(x0 - 4, y0 + i * h, x1 - x0 + 8, h + 2 if i < n - 1 else GH, c, None))


def wavy_top(g, colour, y, amp, x0=0, x1=GW, step=60, seed="top", outline=True):
    rng = seeded("wavy", seed)
    pts = []
    x = x0
    while x <= x1 + step:
        pts.append((x, y + rng.uniform(-amp, amp)))
        x += step
    d = smooth_d(pts, closed=False) + f" L {x1 + 10} {GH + 10} L {x0 - 10} {GH + 10} Z"
    g.add(path(d, colour, OL if outline else None, SW))


def pebbles(g, n, colours, y0=30, y1=230, rmin=4, rmax=12, x0=0, x1=GW, outline=False):
    rng = g.rng
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        r = rng.uniform(rmin, rmax) * (0.6 + 0.6 * (y / GH))
        c = rng.choice(colours)
        g.add(ellipse(x, y, r * 1.4, r, c, OL if outline else None, 3))
        if outline:
            g.add(ellipse(x - r * 0.3, y - r * 0.35, r * 0.5, r * 0.25, lighten(c, 0.3), None))


def cracks(g, n, colour, y0=30, y1=220, x0=0, x1=GW, width=4):
    rng = g.rng
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        pts = [(x, y)]
        for _ in range(rng.randint(2, 4)):
            x += rng.uniform(14, 40)
            y += rng.uniform(-14, 14)
            pts.append((x, y))
        g.add(polyline(pts, colour, width))
        if rng.random() < 0.5:
            bx, by = pts[1]
            g.add(line(bx, by, bx + rng.uniform(-10, 20), by + rng.uniform(10, 24), colour, width * 0.7))


def tufts(g, n, colour, y0, y1, x0=0, x1=GW, size=18):
    rng = g.rng
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        s = size * rng.uniform(0.7, 1.3)
        g.add(path(f"M {fmt(x - s * 0.8)} {fmt(y)} L {fmt(x - s * 0.5)} {fmt(y - s)} L {fmt(x - s * 0.1)} {fmt(y - s * 0.2)} "
                   f"L {fmt(x + s * 0.2)} {fmt(y - s * 1.3)} L {fmt(x + s * 0.4)} {fmt(y - s * 0.2)} L {fmt(x + s * 0.9)} {fmt(y - s * 0.8)} "
                   f"L {fmt(x + s * 0.9)} {fmt(y)} Z", colour, None))


def bolts(g, n, y0=40, y1=220, x0=0, x1=GW):
    rng = g.rng
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        k = rng.random()
        if k < 0.4:
            g.add(polygon([(x + 9 * math.cos(math.radians(a)), y + 7 * math.sin(math.radians(a))) for a in range(0, 360, 60)],
                          METAL, OL, 3))
            g.add(circle(x, y, 3, METAL_DARK, None))
        elif k < 0.7:
            g.add(rect(x - 16, y - 3, 32, 7, METAL_DARK, OL, 2.5, rx=3, rot=rng.uniform(-30, 30)))
        else:
            g.add(path(f"M {fmt(x - 14)} {fmt(y)} q 14 -12 28 0", None, RUST, 5))


def top_line(g, y=0):
    g.add(line(-10, y + 2, GW + 10, y + 2, OL, SW))


def front_shadow(g, colour="#000000", strength=0.22):
    fill = g.gradient_linear([(0, colour, 0), (1, colour, strength)])
    g.add(rect(-5, 120, GW + 10, 125, fill, None))


def puddle(g, x, y, w, colour="#6f90a8"):
    g.add(ellipse(x, y, w, w * 0.16, colour, OL, 3))
    g.add(ellipse(x - w * 0.3, y - w * 0.04, w * 0.3, w * 0.04, lighten(colour, 0.4), None))


# ---------------------------------------------------------------- materials
def m_dirt(g, base=GROUND, dark=GROUND_DARK, junk=True, x0=0, x1=GW):
    bands(g, [lighten(base, 0.06), base, mix(base, dark, 0.45), dark], x0, x1)
    rng = g.rng
    # tyre tracks
    if junk:
        for y in (90, 150):
            x = x0
            while x < x1:
                w = rng.uniform(300, 900)
                g.add(rect(x, y, w, 14, darken(base, 0.1), None, rx=7, opacity=0.6))
                for i in range(int(w // 30)):
                    g.add(rect(x + i * 30 + 6, y + 2, 12, 10, darken(base, 0.18), None, rx=2, opacity=0.6))
                x += w + rng.uniform(300, 1200)
        for _ in range(14):
            x, y = rng.uniform(x0, x1), rng.uniform(40, 210)
            w = rng.uniform(50, 130)
            g.add(ellipse(x, y, w, w * 0.22, "#5b4a44", None, opacity=0.45))
            g.add(ellipse(x - w * 0.2, y - 3, w * 0.3, w * 0.05, "#8f7fa8", None, opacity=0.5))
        bolts(g, 70, x0=x0, x1=x1)
    pebbles(g, 260, [darken(base, 0.12), lighten(base, 0.12), dark], x0=x0, x1=x1)
    cracks(g, 40, darken(base, 0.22), x0=x0, x1=x1)
    g.add(rect(x0 - 4, 0, x1 - x0 + 8, 16, darken(base, 0.15), None))
    g.add(rect(x0 - 4, 16, x1 - x0 + 8, 6, lighten(base, 0.15), None))


def m_asphalt(g, base="#6f6d78", kerb="#b3aca0", marks=False):
    g.add(rect(-4, 0, GW + 8, 44, kerb, None))
    for i in range(int(GW // 120) + 1):
        g.add(line(i * 120, 0, i * 120, 44, darken(kerb, 0.2), 4))
    g.add(rect(-4, 0, GW + 8, 10, lighten(kerb, 0.2), None))
    g.add(rect(-4, 44, GW + 8, 12, darken(kerb, 0.35), None))
    bands([g][0], [base, darken(base, 0.04), darken(base, 0.1)], y0=56)
    rng = g.rng
    if marks:
        for i in range(int(GW // 360)):
            g.add(rect(i * 360 + 60, 140, 200, 16, "#f0e6c8", None, rx=4, opacity=0.85))
        g.add(rect(-4, 66, GW + 8, 10, "#e0b04a", None, opacity=0.8))
    else:
        for x in (900, 3100, 5000):
            g.add(ellipse(x, 150, 90, 26, darken(base, 0.25), OL, 4))
            g.add(ellipse(x, 147, 78, 20, darken(base, 0.12), None))
            for j in range(-3, 4):
                g.add(line(x + j * 20, 136, x + j * 20, 160, darken(base, 0.3), 4))
    pebbles(g, 220, [darken(base, 0.15), lighten(base, 0.12)], y0=62, rmin=2, rmax=6)
    cracks(g, 60, darken(base, 0.3), y0=70)
    for _ in range(6):
        puddle(g, rng.uniform(0, GW), rng.uniform(120, 220), rng.uniform(60, 120), "#5a6f88")
    tufts(g, 40, "#6a9e3a", 46, 60, size=14)


def m_cobble(g, base="#b49a86", mortar="#8a7060", tiles_missing=0.06, kerb=None):
    y0 = 0
    if kerb:
        g.add(rect(-4, 0, GW + 8, 40, kerb, None))
        g.add(rect(-4, 0, GW + 8, 8, lighten(kerb, 0.2), None))
        g.add(rect(-4, 40, GW + 8, 10, darken(kerb, 0.3), None))
        for i in range(int(GW // 140) + 1):
            g.add(line(i * 140, 0, i * 140, 40, darken(kerb, 0.2), 4))
        y0 = 50
    g.add(rect(-4, y0, GW + 8, GH, mortar, None))
    rng = g.rng
    y = y0 + 4
    row = 0
    while y < GH:
        h = 26 + row * 5
        x = -rng.uniform(0, 60)
        while x < GW:
            w = rng.uniform(50, 80) * (1 + row * 0.12)
            if rng.random() > tiles_missing:
                c = mix(base, rng.choice(["#c9b09a", "#a08672", "#b8a08e", "#c6a48a"]), 0.5)
                g.add(rect(x + 3, y + 2, w - 6, h - 4, c, None, rx=h * 0.35))
                g.add(rect(x + 8, y + 4, (w - 16) * 0.6, h * 0.22, lighten(c, 0.15), None, rx=h * 0.1))
            x += w
        y += h
        row += 1
    if not kerb:
        g.add(rect(-4, 0, GW + 8, 10, darken(mortar, 0.2), None))
    tufts(g, 60, GRASS_DARK, y0 + 20, 230, size=12)


def m_grass(g, grass=GRASS, dark=GRASS_DARK, path_col="#d8bd8e", path_y=(70, 170), flowers=True, leaves=None):
    bands(g, [lighten(grass, 0.04), grass, mix(grass, dark, 0.5), dark])
    rng = g.rng
    if path_col:
        top = []
        bot = []
        for i in range(0, GW + 120, 120):
            top.append((i, path_y[0] + rng.uniform(-8, 8)))
            bot.append((i, path_y[1] + rng.uniform(-8, 8)))
        d = smooth_d(top, closed=False) + " L " + " L ".join(f"{x} {fmt(y)}" for x, y in reversed(bot)) + " Z"
        g.add(path(d, path_col, None))
        pebbles(g, 260, [darken(path_col, 0.12), lighten(path_col, 0.15), "#b09a78"], y0=path_y[0] + 8,
                y1=path_y[1] - 8, rmin=3, rmax=7)
    tufts(g, 420, dark, 10, 236, size=16)
    tufts(g, 260, lighten(grass, 0.15), 10, 236, size=12)
    if flowers:
        for _ in range(90):
            x, y = rng.uniform(0, GW), rng.choice([rng.uniform(20, path_y[0] - 6), rng.uniform(path_y[1] + 10, 230)])
            c = rng.choice(["#ffffff", "#f5d77a", "#f29ab0", "#c9a7f0"])
            for a in range(0, 360, 72):
                g.add(circle(x + 5 * math.cos(math.radians(a)), y + 5 * math.sin(math.radians(a)), 4, c, None))
            g.add(circle(x, y, 3, "#e0b04a", None))
    if leaves:
        for _ in range(260):
            x, y = rng.uniform(0, GW), rng.uniform(10, 230)
            g.add(ellipse(x, y, 10, 5, rng.choice(leaves), None, rot=rng.uniform(-60, 60)))
    # grassy top lip
    d = f"M -10 26 "
    for i in range(0, GW + 40, 40):
        d += f"L {i} {26 - rng.uniform(8, 26):.0f} L {i + 20} 26 "
    d += f"L {GW + 10} 0 L -10 0 Z"
    g.add(rect(-4, 0, GW + 8, 22, dark, None))
    g.add(path(d.replace("L -10 0 Z", "L -10 0 Z"), dark, None))
    g.add(rect(-4, 0, GW + 8, 8, darken(dark, 0.2), None))


def m_platform(g):
    g.add(rect(-4, 0, GW + 8, 120, "#c9c2b4", None))
    for i in range(int(GW // 200) + 1):
        g.add(line(i * 200, 0, i * 200, 120, "#a69e8f", 4))
    g.add(line(-4, 60, GW + 4, 60, "#a69e8f", 4))
    g.add(rect(-4, 96, GW + 8, 20, "#f0c43a", None))
    for i in range(int(GW // 40)):
        g.add(rect(i * 40 + 8, 100, 22, 12, "#d8a82a", None, rx=3))
    g.add(rect(-4, 116, GW + 8, 22, "#8c857a", None))
    g.add(rect(-4, 138, GW + 8, GH, "#7a6a5a", None))
    pebbles(g, 400, ["#8f8a82", "#6a5e54", "#a49a8c"], y0=140, rmin=3, rmax=7)
    for i in range(int(GW // 70) + 1):
        g.add(rect(i * 70, 160, 46, 70, "#6b4a32", OL, 3))
    for y in (170, 210):
        g.add(rect(-4, y, GW + 8, 12, "#9aa3ad", OL, 3))
        g.add(rect(-4, y, GW + 8, 4, "#d0d6dc", None))
    cracks(g, 30, "#a69e8f", y0=10, y1=90)


def m_metal(g, base="#7d8794", hazard=True):
    g.add(rect(-4, 0, GW + 8, GH, base, None))
    for i in range(int(GW // 240) + 1):
        x = i * 240
        g.add(rect(x + 3, 24, 234, 96, lighten(base, 0.06), None))
        g.add(rect(x + 3, 124, 234, 112, darken(base, 0.06), None))
        for rx_, ry_ in ((14, 36), (226, 36), (14, 108), (226, 108), (14, 136), (226, 136), (14, 222), (226, 222)):
            g.add(circle(x + rx_, ry_, 4, darken(base, 0.25), None))
        # tread pattern
        for j in range(6):
            g.add(rect(x + 30 + j * 32, 60 + (j % 2) * 20, 20, 6, darken(base, 0.15), None, rx=3, rot=45))
    if hazard:
        g.add(rect(-4, 0, GW + 8, 22, "#2e2a2a", None))
        for i in range(int(GW // 44) + 2):
            g.add(polygon([(i * 44, 22), (i * 44 + 22, 22), (i * 44 + 40, 0), (i * 44 + 18, 0)], "#f0c43a", None))
    g.add(line(-4, 23, GW + 4, 23, OL, 4))
    rng = g.rng
    for _ in range(12):
        x, y = rng.uniform(0, GW), rng.uniform(60, 220)
        g.add(ellipse(x, y, rng.uniform(40, 110), 12, "#3e3a40", None, opacity=0.35))
    bolts(g, 40)


def m_sewer(g):
    g.add(rect(-4, 0, GW + 8, 140, "#7f8a7a", None))
    rng = g.rng
    for row in range(3):
        y = 6 + row * 44
        x = -rng.uniform(0, 80)
        while x < GW:
            w = rng.uniform(90, 150)
            c = rng.choice(["#8e9a88", "#7b8876", "#96a08e"])
            g.add(rect(x + 3, y, w - 6, 40, c, None, rx=6))
            x += w
    g.add(rect(-4, 136, GW + 8, 14, "#5a6456", None))
    g.add(rect(-4, 150, GW + 8, GH, "#4f7a5a", None))
    g.add(rect(-4, 150, GW + 8, 10, "#3b5e46", None))
    for _ in range(70):
        x, y = rng.uniform(0, GW), rng.uniform(170, 230)
        g.add(rect(x, y, rng.uniform(40, 120), 5, "#8fc79a", None, rx=2, opacity=0.6))
    for _ in range(30):
        x = rng.uniform(0, GW)
        g.add(path(f"M {x:.0f} 136 q 6 20 0 34 q 8 -6 12 -34 Z", "#7fb04a", None, opacity=0.8))
    cracks(g, 30, "#5a6456", y0=10, y1=130)


def m_forest(g):
    m_grass(g, "#6f9a48", "#4f7a34", path_col="#8b6a48", path_y=(60, 190), flowers=False,
            leaves=["#c8883a", "#a9602e", "#e0b04a", "#7c9a3a"])
    rng = g.rng
    for _ in range(22):
        x, y = rng.uniform(0, GW), rng.uniform(70, 180)
        g.add(path(f"M {x:.0f} {y:.0f} q 60 -20 120 6 q 40 16 90 -4", None, OL, 16))
        g.add(path(f"M {x:.0f} {y:.0f} q 60 -20 120 6 q 40 16 90 -4", None, "#7a5a3e", 9))


def m_cemetery(g):
    m_grass(g, "#7fa05a", "#5b7c40", path_col=None, flowers=False)
    rng = g.rng
    x = -20
    while x < GW:
        w = rng.uniform(70, 110)
        y = 90 + rng.uniform(-6, 6)
        g.add(rect(x, y, w - 10, 54, rng.choice(["#a8a8a4", "#9c9a94", "#b2b0a8"]), OL, 3, rx=8))
        g.add(rect(x + 8, y + 6, (w - 26) * 0.6, 10, "#c6c4bc", None, rx=4))
        x += w + rng.uniform(0, 40)
    for _ in range(60):
        x, y = rng.uniform(0, GW), rng.uniform(20, 230)
        g.add(circle(x, y, 3, "#fff6d0", None))


def m_planks(g):
    g.add(rect(-4, 0, GW + 8, 170, "#a97a4a", None))
    rng = g.rng
    for row in range(5):
        y = row * 34
        x = -rng.uniform(0, 200)
        while x < GW:
            w = rng.uniform(260, 520)
            c = rng.choice(["#b5803f", "#a7753c", "#bf8c4c", "#9c6a36"])
            g.add(rect(x + 2, y + 2, w - 4, 30, c, OL, 3, rx=4))
            g.add(rect(x + 10, y + 6, w * 0.5, 5, lighten(c, 0.2), None, rx=2))
            g.add(circle(x + 12, y + 17, 3, "#5e4a3a", None))
            g.add(circle(x + w - 14, y + 17, 3, "#5e4a3a", None))
            x += w
    g.add(rect(-4, 170, GW + 8, GH, "#2c4a6a", None))
    for _ in range(80):
        x, y = rng.uniform(0, GW), rng.uniform(185, 235)
        g.add(path(f"M {x:.0f} {y:.0f} q 15 -8 30 0 q 15 8 30 0", None, "#5b86a8", 4))
    for i in range(int(GW // 300) + 1):
        g.add(rect(i * 300 + 40, 168, 36, 80, "#6b4a32", OL, 4))


def m_crater(g):
    base = "#8a6f78"
    bands(g, ["#9a7e84", base, "#735a66", "#5f4858"])
    rng = g.rng
    for _ in range(45):
        x, y = rng.uniform(0, GW), rng.uniform(30, 220)
        pts = [(x, y)]
        for _ in range(rng.randint(2, 5)):
            x += rng.uniform(20, 60)
            y += rng.uniform(-20, 20)
            pts.append((x, y))
        g.add(polyline(pts, "#3e2a3a", 9))
        g.add(polyline(pts, "#9cf07a", 3, opacity=0.85))
    pebbles(g, 260, ["#6d5560", "#a68a90", "#4f3c4a"], rmin=4, rmax=14, outline=False)
    for _ in range(40):
        x, y = rng.uniform(0, GW), rng.uniform(40, 200)
        g.add(polygon([(x, y), (x + 10, y - 26), (x + 20, y)], "#b98ee0", OL, 3))
    g.add(rect(-4, 0, GW + 8, 16, "#5f4858", None))


def m_home(g):
    """The house's floorboards and rug up to x = 2500, then the yard's lawn."""
    split = 2500
    yard = G("yard")
    m_grass(yard, path_col="#d8bd8e", path_y=(80, 160))
    g.defs += yard.defs
    g.add("".join(yard.body))
    rng = seeded("ground", 22, "floor")
    g.add(rect(-4, 0, split, GH, "#b5803f", None))
    for row in range(7):
        y = row * 35
        x = -rng.uniform(0, 200)
        while x < split - 10:
            w = rng.uniform(240, 420)
            ww = min(w, split - 10 - x)
            c = rng.choice(["#c08a48", "#b5803f", "#a97538", "#c9955a"])
            g.add(rect(x + 2, y + 2, ww - 4, 31, c, None, rx=3))
            g.add(rect(x + 10, y + 7, max(4, min(w * 0.5, ww - 20)), 5, lighten(c, 0.18), None, rx=2))
            x += w
    g.add(ellipse(1200, 120, 520, 70, "#c8674a", OL, SW))
    g.add(ellipse(1200, 120, 440, 54, "#e0b04a", None))
    g.add(ellipse(1200, 120, 360, 40, "#c8674a", None))
    for i in range(12):
        a = math.radians(i * 30)
        g.add(circle(1200 + 400 * math.cos(a), 120 + 48 * math.sin(a), 7, "#f4e4c1", None))
    g.add(rect(-4, 0, split, 16, "#7a4a3a", None))
    g.add(rect(split - 16, 0, 36, GH, "#8f6230", OL, SW))


def m_shelter(g):
    m_dirt(g, "#b8916a", "#95704e", junk=False)
    rng = g.rng
    x = 200
    while x < GW - 300:
        w = rng.uniform(500, 900)
        for i in range(int(w // 40)):
            g.add(rect(x + i * 40, 70, 36, 80, rng.choice(["#b5803f", "#a7753c", "#9c6a36"]), OL, 3, rx=3))
        x += w + rng.uniform(300, 800)
    tufts(g, 120, GRASS_DARK, 10, 230, size=14)


def ground(num):
    g = G(num)
    if num == 0:
        m_dirt(g)
    elif num == 1:
        m_asphalt(g)
    elif num == 2:
        m_cobble(g, tiles_missing=0.08)
        bolts(g, 20)
    elif num == 3:
        m_grass(g)
    elif num == 4:
        m_platform(g)
    elif num == 5:
        m_metal(g)
    elif num == 6:
        m_sewer(g)
    elif num == 7:
        m_forest(g)
    elif num == 8:
        m_cemetery(g)
    elif num == 9:
        m_planks(g)
    elif num == 10:
        m_asphalt(g, "#65636c", "#9a9488", marks=True)
    elif num == 11:
        m_metal(g, "#9a9890", hazard=False)
        for i in range(int(GW // 600)):
            g.add(rect(i * 600 + 100, 60, 380, 50, "#6d7884", OL, 4, rx=6))
            for j in range(6):
                g.add(rect(i * 600 + 116 + j * 60, 72, 40, 26, "#4e5866", None, rx=4))
    elif num == 12:
        m_crater(g)
    elif num == 20:
        m_cobble(g, "#c4a68a", "#94765f", tiles_missing=0.0, kerb="#c9c0b0")
    elif num == 21:
        m_shelter(g)
    elif num == 22:
        m_home(g)
    front_shadow(g)
    top_line(g)
    return g.parts()


def deep_night_overlay():
    defs = radial_gradient("vig", [(0, "#0a0d2a", 0.0), (0.55, "#0a0d2a", 0.15), (1, "#04061a", 0.75)],
                           cx=0.5, cy=0.45, r=0.75)
    body = rect(0, 0, 1920, 1080, "#141a48", None, opacity=0.42)
    body += rect(0, 0, 1920, 1080, "url(#vig)", None)
    return defs, body
