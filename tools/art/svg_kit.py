"""The SVG kit of both art families: the character and interface art (ui_*.py, through
ui_svg.py) and the world art (world_*.py, through world_svg.py).

Writes only the SVG subset that the game's rasteriser (nanosvg, through SDL2_image) reads:
shapes, paths, groups with transforms, flat fills and strokes, and linear/radial gradients
declared in a <defs> block at the top of the file. No text, no <use>, no filters.

Here are the palette of the shared look, colour maths, point geometry and the writers. The
families differ only in conventions, so each makes one Svg with its own: how many decimals a
number keeps and the order of a folder's README index.
"""
import math
import os
import random
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PICTURES = os.path.join(ROOT, "assets", "pictures")

# ---------------------------------------------------------------- palette
OL = "#3b2a22"          # the warm dark outline of every figure and prop
SW = 6                  # outline width at 100 px per world unit
SKIN = "#f2c49b"
SKIN_SHADE = "#dba47a"
ZSKIN = "#b8d6b0"
ZSKIN_SHADE = "#98bb90"
ZSKIN_LIGHT = "#d3e8cc"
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
PANEL = "#f4e4c1"
PANEL_SHADE = "#e2c997"
WHITE = "#ffffff"
GLASS = "#bfe3f0"
LIGHT = "#ffd36b"       # lamps and lit windows
SKY_DAY = ("#8fd3f4", "#d9f1ff")
SKY_EVENING = ("#f7a35c", "#ffd2a1")
SKY_NIGHT = ("#2b2d5c", "#51498a")
GROUND = "#c89b6a"
GROUND_DARK = "#a9794f"
GRASS = "#8cc152"
GRASS_DARK = "#6a9e3a"

# Light greys of the tintable layers: the game multiplies them by a group colour.
TINT = "#eeeeee"
TINT_SHADE = "#c4c4c4"
TINT_LIGHT = "#ffffff"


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


# ---------------------------------------------------------------- point geometry
def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def blob_pts(cx, cy, rx, ry, n, jitter, rng, start=0.0):
    pts = []
    for i in range(n):
        a = start + 2 * math.pi * i / n
        k = 1 + rng.uniform(-jitter, jitter)
        pts.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    return pts


def arc_pts(cx, cy, r, a0, a1, n=12):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def seeded(*key):
    return random.Random("/".join(str(k) for k in key))


# ---------------------------------------------------------------- writers
class Svg:
    """The SVG writers of one art family, in its conventions."""

    def __init__(self, decimals, sorted_index):
        self.decimals = decimals            # kept by fractional numbers
        self.sorted_index = sorted_index    # README index by name, else in the order written

    def fmt(self, v):
        if isinstance(v, float):
            s = f"{v:.{self.decimals}f}".rstrip("0").rstrip(".")
            return s if s not in ("-0", "") else "0"
        return str(v)

    def _style(self, fill, stroke, sw, opacity, extra=None):
        a = [f'fill="{fill or "none"}"']
        if stroke:
            a.append(f'stroke="{stroke}" stroke-width="{self.fmt(sw)}" stroke-linejoin="round" '
                     f'stroke-linecap="round"')
        if opacity is not None and opacity != 1:
            a.append(f'opacity="{self.fmt(opacity)}"')
        if extra:
            a.append(extra)
        return " ".join(a)

    def _rotate(self, rot, cx, cy):
        return f' transform="rotate({self.fmt(rot)} {self.fmt(cx)} {self.fmt(cy)})"' if rot else ""

    def _points(self, pts):
        return " ".join(f"{self.fmt(x)},{self.fmt(y)}" for x, y in pts)

    def path(self, d, fill=None, stroke=OL, sw=SW, opacity=None, evenodd=False):
        extra = 'fill-rule="evenodd"' if evenodd else None
        return f'<path d="{d}" {self._style(fill, stroke, sw, opacity, extra)}/>\n'

    def circle(self, cx, cy, r, fill=None, stroke=OL, sw=SW, opacity=None):
        f = self.fmt
        return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" {self._style(fill, stroke, sw, opacity)}/>\n'

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=OL, sw=SW, opacity=None, rot=None):
        f = self.fmt
        return (f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" '
                f'{self._style(fill, stroke, sw, opacity)}{self._rotate(rot, cx, cy)}/>\n')

    def rect(self, x, y, w, h, fill=None, stroke=OL, sw=SW, rx=0, opacity=None, rot=None):
        f = self.fmt
        r = f' rx="{f(rx)}"' if rx else ""
        return (f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"{r} '
                f'{self._style(fill, stroke, sw, opacity)}{self._rotate(rot, x + w / 2, y + h / 2)}/>\n')

    def line(self, x1, y1, x2, y2, stroke=OL, sw=SW, opacity=None):
        f = self.fmt
        return (f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" '
                f'{self._style(None, stroke, sw, opacity)}/>\n')

    def polyline(self, pts, stroke=OL, sw=SW, fill=None, opacity=None):
        return f'<polyline points="{self._points(pts)}" {self._style(fill, stroke, sw, opacity)}/>\n'

    def polygon(self, pts, fill=None, stroke=OL, sw=SW, opacity=None):
        return f'<polygon points="{self._points(pts)}" {self._style(fill, stroke, sw, opacity)}/>\n'

    def group(self, body, transform=None, opacity=None):
        a = "".join([f' transform="{transform}"' if transform else "",
                     f' opacity="{self.fmt(opacity)}"' if opacity is not None else ""])
        return f"<g{a}>\n{body}</g>\n"

    def tr(self, x=0, y=0, rot=0, sx=1, sy=None, cx=0, cy=0):
        """Translate by (x, y), then rotate / scale about (cx, cy) in the moved space."""
        f = self.fmt
        parts = []
        if x or y:
            parts.append(f"translate({f(x)} {f(y)})")
        if rot:
            parts.append(f"rotate({f(rot)} {f(cx)} {f(cy)})")
        sy = sx if sy is None else sy
        if sx != 1 or sy != 1:
            if cx or cy:
                parts.append(f"translate({f(cx)} {f(cy)}) scale({f(sx)} {f(sy)}) translate({f(-cx)} {f(-cy)})")
            else:
                parts.append(f"scale({f(sx)} {f(sy)})")
        return " ".join(parts) or None

    def pts_d(self, pts, closed=True):
        d = "M " + " L ".join(f"{self.fmt(x)} {self.fmt(y)}" for x, y in pts)
        return d + (" Z" if closed else "")

    def smooth_d(self, pts, closed=True, tension=1.0):
        """A Catmull-Rom curve through the points, as cubic Beziers."""
        f = self.fmt
        n = len(pts)
        if n < 3:
            return self.pts_d(pts, closed)
        d = [f"M {f(pts[0][0])} {f(pts[0][1])}"]
        for i in range(n) if closed else range(n - 1):
            p0 = pts[(i - 1) % n] if closed or i > 0 else pts[0]
            p1 = pts[i]
            p2 = pts[(i + 1) % n]
            p3 = pts[(i + 2) % n] if closed or i + 2 < n else pts[-1]
            c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
            c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
            d.append(f"C {f(c1[0])} {f(c1[1])} {f(c2[0])} {f(c2[1])} {f(p2[0])} {f(p2[1])}")
        return " ".join(d) + (" Z" if closed else "")

    def _stops(self, stops):
        out = []
        for s in stops:
            a = s[2] if len(s) > 2 else None
            out.append(f'<stop offset="{self.fmt(s[0])}" stop-color="{s[1]}"'
                       + (f' stop-opacity="{self.fmt(a)}"' if a is not None else "") + "/>")
        return "".join(out)

    def _gradient(self, tag, gid, coords, stops, user):
        # nanosvg reads bare numbers as user units even for objectBoundingBox gradients, so
        # fractions of the box are written as percentages.
        a = "".join(f' {k}="{self.fmt(v) if user else self.fmt(float(v) * 100) + "%"}"' for k, v in coords)
        u = ' gradientUnits="userSpaceOnUse"' if user else ""
        return f'<{tag} id="{gid}"{a}{u}>{self._stops(stops)}</{tag}>\n'

    def linear_gradient(self, gid, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        return self._gradient("linearGradient", gid, (("x1", x1), ("y1", y1), ("x2", x2), ("y2", y2)),
                              stops, user)

    def radial_gradient(self, gid, stops, cx=0.5, cy=0.5, r=0.5, user=False):
        return self._gradient("radialGradient", gid, (("cx", cx), ("cy", cy), ("r", r)), stops, user)

    def document(self, w, h, body, defs=""):
        f = self.fmt
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(w)}" height="{f(h)}" '
                f'viewBox="0 0 {f(w)} {f(h)}">\n')
        if defs:
            head += f"<defs>\n{defs}</defs>\n"
        return head + body + "</svg>\n"

    def export(self):
        """The writers by the names the generators call them; a family module takes these in."""
        names = ("fmt", "tr", "path", "circle", "ellipse", "rect", "line", "polyline", "polygon", "group",
                 "pts_d", "smooth_d", "linear_gradient", "radial_gradient", "document")
        return {n: getattr(self, n) for n in names} | {"Folder": self.folder}

    def folder(self, name, title, clean=True):
        """The folder `name` of assets/pictures, written by the generator that calls this."""
        script = os.path.basename(sys._getframe(1).f_code.co_filename)
        return Folder(self, name, title, script, clean)


class Folder:
    """Writes the pictures of one folder and its README.md index."""

    def __init__(self, svg, name, title, script, clean):
        self.svg = svg
        self.name = name
        self.title = title
        self.script = script
        self.dir = os.path.join(PICTURES, name)
        self.index = []
        os.makedirs(self.dir, exist_ok=True)
        if clean:  # the folder holds only what its generator writes now
            for old in os.listdir(self.dir):
                if old.endswith(".svg"):
                    os.remove(os.path.join(self.dir, old))

    def write(self, name, w, h, body, role, defs=""):
        with open(os.path.join(self.dir, name + ".svg"), "w") as f:
            f.write(self.svg.document(w, h, body, defs))
        self.index.append((name, w, h, role))

    def finish(self, notes=""):
        lines = [f"# {self.name}/ — {self.title}", ""]
        if notes:
            lines += [notes.strip(), ""]
        lines.append(f"Generated by `tools/art/{self.script}`; edit the generator, not the files.")
        lines.append("")
        fmt = self.svg.fmt
        for name, w, h, role in sorted(self.index) if self.svg.sorted_index else self.index:
            lines.append(f"- `{self.name}/{name}` {fmt(w)}x{fmt(h)} — {role}")
        with open(os.path.join(self.dir, "README.md"), "w") as f:
            f.write("\n".join(lines) + "\n")


class Drawing:
    """A picture drawn piece by piece: its body, and the gradients its <defs> declares under
    numbered ids."""

    def __init__(self, svg, prefix):
        self.svg = svg
        self.prefix = prefix    # of the gradient ids
        self.defs = []
        self.body = []
        self._gid = 0

    def add(self, s):
        self.body.append(s)

    def _declare(self, gradient, *args):
        self._gid += 1
        gid = f"{self.prefix}{self._gid}"
        self.defs.append(gradient(gid, *args))
        return f"url(#{gid})"

    def gradient_linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        return self._declare(self.svg.linear_gradient, stops, x1, y1, x2, y2, user)

    def gradient_radial(self, stops, cx=0.5, cy=0.5, r=0.5, user=False):
        return self._declare(self.svg.radial_gradient, stops, cx, cy, r, user)

    def parts(self):
        """The picture's defs and body, as Folder.write takes them."""
        return "".join(self.defs), "".join(self.body)
