"""Shared SVG helpers for the world art generators (world_*.py).

Writes only the SVG subset that the game's rasteriser (nanosvg, through SDL2_image) reads:
shapes, paths, groups with transforms, flat fills and strokes, and linear/radial gradients
declared in a <defs> block at the top of the file. No text, no <use>, no filters.

Besides the shape functions this module holds the world palette, small colour maths and
the day phases (day, evening, night) that the background generators tint their colours
with, so that one drawing function yields the three lighting versions of an area.
"""
import math
import os
import random
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PICTURES = os.path.join(ROOT, "assets", "pictures")

# ---------------------------------------------------------------- palette (shared style)
OL = "#3b2a22"          # the warm dark outline of every figure and prop
SW = 6                  # outline width at 100 px per world unit
SKY_DAY = ("#8fd3f4", "#d9f1ff")
SKY_EVENING = ("#f7a35c", "#ffd2a1")
SKY_NIGHT = ("#2b2d5c", "#51498a")
GROUND = "#c89b6a"
GROUND_DARK = "#a9794f"
GRASS = "#8cc152"
GRASS_DARK = "#6a9e3a"
WOOD = "#b5803f"
WOOD_DARK = "#8f6230"
WOOD_LIGHT = "#d09a57"
BRICK = "#c8674a"
BRICK_DARK = "#a4503a"
ROOF = "#7a4a3a"
METAL = "#8c99a6"
METAL_DARK = "#5e6b78"
METAL_LIGHT = "#b8c3cc"
RUST = "#b85c38"
GOLD = "#e0b04a"
GOLD_LIGHT = "#f5d77a"
GOLD_DARK = "#b5852a"
BLUE = "#5fa3c7"
LIGHT = "#ffd36b"       # lamps and lit windows
SKIN = "#f2c49b"
SKIN_SHADE = "#dba47a"
ZSKIN = "#b8d6b0"
WHITE = "#ffffff"
PANEL = "#f4e4c1"
PANEL_SHADE = "#e2c997"
GLASS = "#bfe3f0"


# ---------------------------------------------------------------- colour maths
def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(t):
    return "#" + "".join(f"{max(0, min(255, int(round(v)))):02x}" for v in t)


def mix(a, b, t):
    """Blend colour a toward colour b by t (0 = a, 1 = b)."""
    ra, rb = rgb(a), rgb(b)
    return hexc(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def darken(c, t):
    return mix(c, "#000000", t)


def lighten(c, t):
    return mix(c, "#ffffff", t)


def multiply(c, f):
    return hexc(tuple(v * k for v, k in zip(rgb(c), f)))


class Phase:
    """One lighting of a background: sky colours, haze and a tint for every colour."""

    def __init__(self, name, sky, haze, tint, lit):
        self.name = name
        self.sky = sky          # list of (offset, colour) gradient stops, top to bottom
        self.haze = haze        # colour far layers fade into
        self._tint = tint
        self.lit = lit          # lamps and windows glow

    def c(self, colour, depth=0.0):
        """The colour as seen in this phase; depth 0 = mid layer, 1 = far horizon."""
        out = self._tint(colour)
        if depth > 0:
            out = mix(out, self.haze, min(1.0, depth))
        return out


def _tint_day(c):
    return c


def _tint_evening(c):
    return mix(multiply(c, (1.0, 0.84, 0.72)), "#f08a5a", 0.10)


def _tint_night(c):
    return mix(multiply(c, (0.52, 0.52, 0.72)), "#2d2b5e", 0.26)


DAY = Phase("day", [(0, "#8fd3f4"), (0.75, "#c4e9fb"), (1, "#d9f1ff")], "#cfeaf8", _tint_day, False)
EVENING = Phase("evening", [(0, "#e9825f"), (0.35, "#f7a35c"), (1, "#ffd2a1")], "#f9bd8a",
                _tint_evening, True)
NIGHT = Phase("night", [(0, "#2b2d5c"), (0.7, "#453f7c"), (1, "#51498a")], "#4f4886", _tint_night, True)
PHASES = (DAY, EVENING, NIGHT)


# ---------------------------------------------------------------- SVG text
def fmt(v):
    if isinstance(v, float):
        s = f"{v:.1f}".rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def _style(fill, stroke, sw, opacity, join="round", extra=None):
    a = [f'fill="{fill or "none"}"']
    if stroke:
        a.append(f'stroke="{stroke}" stroke-width="{fmt(sw)}" stroke-linejoin="{join}" '
                 f'stroke-linecap="round"')
    if opacity is not None and opacity != 1:
        a.append(f'opacity="{fmt(opacity)}"')
    if extra:
        a.append(extra)
    return " ".join(a)


def path(d, fill=None, stroke=OL, sw=SW, opacity=None, evenodd=False):
    extra = 'fill-rule="evenodd"' if evenodd else None
    return f'<path d="{d}" {_style(fill, stroke, sw, opacity, extra=extra)}/>\n'


def circle(cx, cy, r, fill=None, stroke=OL, sw=SW, opacity=None):
    return f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" {_style(fill, stroke, sw, opacity)}/>\n'


def ellipse(cx, cy, rx, ry, fill=None, stroke=OL, sw=SW, opacity=None, rot=None):
    t = f' transform="rotate({fmt(rot)} {fmt(cx)} {fmt(cy)})"' if rot else ""
    return (f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" '
            f'{_style(fill, stroke, sw, opacity)}{t}/>\n')


def rect(x, y, w, h, fill=None, stroke=OL, sw=SW, rx=0, opacity=None, rot=None):
    r = f' rx="{fmt(rx)}"' if rx else ""
    t = f' transform="rotate({fmt(rot)} {fmt(x + w / 2)} {fmt(y + h / 2)})"' if rot else ""
    return (f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}"{r} '
            f'{_style(fill, stroke, sw, opacity)}{t}/>\n')


def line(x1, y1, x2, y2, stroke=OL, sw=SW, opacity=None):
    return (f'<line x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}" '
            f'{_style(None, stroke, sw, opacity)}/>\n')


def polyline(pts, stroke=OL, sw=SW, fill=None, opacity=None):
    p = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)
    return f'<polyline points="{p}" {_style(fill, stroke, sw, opacity)}/>\n'


def polygon(pts, fill=None, stroke=OL, sw=SW, opacity=None):
    p = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)
    return f'<polygon points="{p}" {_style(fill, stroke, sw, opacity)}/>\n'


def group(body, transform=None, opacity=None):
    a = []
    if transform:
        a.append(f'transform="{transform}"')
    if opacity is not None:
        a.append(f'opacity="{fmt(opacity)}"')
    return f"<g {' '.join(a)}>\n{body}</g>\n" if a else body


def tr(x=0, y=0, rot=0, sx=1, sy=None, cx=0, cy=0):
    """Translate by (x, y), then rotate / scale about (cx, cy) in the moved space."""
    parts = []
    if x or y:
        parts.append(f"translate({fmt(x)} {fmt(y)})")
    if rot:
        parts.append(f"rotate({fmt(rot)} {fmt(cx)} {fmt(cy)})")
    sy = sx if sy is None else sy
    if sx != 1 or sy != 1:
        if cx or cy:
            parts.append(f"translate({fmt(cx)} {fmt(cy)}) scale({fmt(sx)} {fmt(sy)}) "
                         f"translate({fmt(-cx)} {fmt(-cy)})")
        else:
            parts.append(f"scale({fmt(sx)} {fmt(sy)})")
    return " ".join(parts) or None


def _stops(stops):
    out = []
    for s in stops:
        o, c = s[0], s[1]
        a = s[2] if len(s) > 2 else None
        out.append(f'<stop offset="{fmt(o)}" stop-color="{c}"'
                   + (f' stop-opacity="{fmt(a)}"' if a is not None else "") + "/>")
    return "".join(out)


def _gc(v, user):
    # nanosvg reads bare numbers as user units even for objectBoundingBox gradients, so
    # fractions of the box are written as percentages.
    return fmt(v) if user else fmt(float(v) * 100) + "%"


def linear_gradient(gid, stops, x1=0, y1=0, x2=0, y2=1, user=False):
    u = ' gradientUnits="userSpaceOnUse"' if user else ""
    return (f'<linearGradient id="{gid}" x1="{_gc(x1, user)}" y1="{_gc(y1, user)}" x2="{_gc(x2, user)}" '
            f'y2="{_gc(y2, user)}"{u}>{_stops(stops)}</linearGradient>\n')


def radial_gradient(gid, stops, cx=0.5, cy=0.5, r=0.5, user=False):
    u = ' gradientUnits="userSpaceOnUse"' if user else ""
    return (f'<radialGradient id="{gid}" cx="{_gc(cx, user)}" cy="{_gc(cy, user)}" r="{_gc(r, user)}"{u}>'
            f"{_stops(stops)}</radialGradient>\n")


def document(w, h, body, defs=""):
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(w)}" height="{fmt(h)}" '
            f'viewBox="0 0 {fmt(w)} {fmt(h)}">\n')
    if defs:
        head += f"<defs>\n{defs}</defs>\n"
    return head + body + "</svg>\n"


# ---------------------------------------------------------------- shape helpers
def pts_d(pts, closed=True):
    d = "M " + " L ".join(f"{fmt(x)} {fmt(y)}" for x, y in pts)
    return d + (" Z" if closed else "")


def smooth_d(pts, closed=True, tension=1.0):
    """A Catmull-Rom curve through the points, as cubic Beziers."""
    n = len(pts)
    if n < 3:
        return pts_d(pts, closed)
    d = [f"M {fmt(pts[0][0])} {fmt(pts[0][1])}"]
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = pts[(i - 1) % n] if closed or i > 0 else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if closed or i + 2 < n else pts[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        d.append(f"C {fmt(c1[0])} {fmt(c1[1])} {fmt(c2[0])} {fmt(c2[1])} {fmt(p2[0])} {fmt(p2[1])}")
    return " ".join(d) + (" Z" if closed else "")


def blob_pts(cx, cy, rx, ry, n, jitter, rng, start=0.0):
    pts = []
    for i in range(n):
        a = start + 2 * math.pi * i / n
        k = 1 + rng.uniform(-jitter, jitter)
        pts.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    return pts


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def arc_pts(cx, cy, r, a0, a1, n=12):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def eye(x, y, r=7, glint=True):
    """A dot eye with a white glint, as the characters of the shared style have."""
    s = circle(x, y, r, OL, None)
    if glint:
        s += circle(x + r * 0.35, y - r * 0.4, r * 0.38, WHITE, None)
    return s


# ---------------------------------------------------------------- output
class Folder:
    """Writes the pictures of one folder and its README.md index."""

    def __init__(self, name, title, notes=""):
        self.name = name
        self.title = title
        self.notes = notes
        self.dir = os.path.join(PICTURES, name)
        self.index = []
        os.makedirs(self.dir, exist_ok=True)

    def write(self, name, w, h, body, role, defs=""):
        with open(os.path.join(self.dir, name + ".svg"), "w") as f:
            f.write(document(w, h, body, defs))
        self.index.append((name, w, h, role))

    def finish(self, generator=None):
        gen = generator or os.path.basename(sys.argv[0])
        lines = [f"# {self.name}/ — {self.title}", ""]
        if self.notes:
            lines += [self.notes.strip(), ""]
        lines.append(f"Generated by `tools/art/{gen}`; edit the generator, not the files.")
        lines.append("")
        for name, w, h, role in sorted(self.index):
            lines.append(f"- `{self.name}/{name}` {fmt(w)}x{fmt(h)} — {role}")
        with open(os.path.join(self.dir, "README.md"), "w") as f:
            f.write("\n".join(lines) + "\n")


def seeded(*key):
    return random.Random("/".join(str(k) for k in key))
