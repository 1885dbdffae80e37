"""Shared SVG helpers for the character and interface art generators (ui_*.py).

Everything here writes the small SVG subset that the game's rasteriser (nanosvg) reads:
no text, no <use>, no filters; gradients only in a <defs> block at the top.
"""
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PICTURES = os.path.join(ROOT, "assets", "pictures")

# Shared palette.
OL = "#3b2a22"  # the warm dark outline of every figure and prop
SKIN = "#f2c49b"
SKIN_SHADE = "#dba47a"
ZSKIN = "#b8d6b0"
ZSKIN_SHADE = "#98bb90"
ZSKIN_LIGHT = "#d3e8cc"
WOOD = "#b5803f"
WOOD_DARK = "#8f6230"
WOOD_LIGHT = "#d09a57"
METAL = "#8c99a6"
METAL_DARK = "#5e6b78"
METAL_LIGHT = "#b8c3cc"
RUST = "#b85c38"
GOLD = "#e0b04a"
GOLD_LIGHT = "#f5d77a"
GOLD_DARK = "#b5852a"
BLUE = "#5fa3c7"
BRICK = "#c8674a"
PANEL = "#f4e4c1"
PANEL_SHADE = "#e2c997"
WHITE = "#ffffff"

# Light greys of the tintable layers: the game multiplies them by a group colour.
TINT = "#eeeeee"
TINT_SHADE = "#c4c4c4"
TINT_LIGHT = "#ffffff"


def fmt(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append(f'{k.rstrip("_").replace("_", "-")}="{fmt(v)}"')
    return " ".join(out)


def style(fill, stroke, sw, opacity=None, join="round"):
    a = {"fill": fill or "none"}
    if stroke:
        a.update(stroke=stroke, stroke_width=sw, stroke_linejoin=join, stroke_linecap="round")
    if opacity is not None:
        a["opacity"] = opacity
    return attrs(**a)


def path(d, fill=None, stroke=OL, sw=6, opacity=None, **kw):
    extra = (" " + attrs(**kw)) if kw else ""
    return f'<path d="{d}" {style(fill, stroke, sw, opacity)}{extra}/>\n'


def circle(cx, cy, r, fill=None, stroke=OL, sw=6, opacity=None):
    return f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" {style(fill, stroke, sw, opacity)}/>\n'


def ellipse(cx, cy, rx, ry, fill=None, stroke=OL, sw=6, opacity=None, rot=None):
    t = f' transform="rotate({fmt(rot)} {fmt(cx)} {fmt(cy)})"' if rot else ""
    return (f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" '
            f'{style(fill, stroke, sw, opacity)}{t}/>\n')


def rect(x, y, w, h, fill=None, stroke=OL, sw=6, rx=0, opacity=None):
    r = f' rx="{fmt(rx)}"' if rx else ""
    return (f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}"{r} '
            f'{style(fill, stroke, sw, opacity)}/>\n')


def line(x1, y1, x2, y2, stroke=OL, sw=6, opacity=None):
    return (f'<line x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}" '
            f'{style(None, stroke, sw, opacity)}/>\n')


def polyline(pts, stroke=OL, sw=6, fill=None, opacity=None):
    p = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)
    return f'<polyline points="{p}" {style(fill, stroke, sw, opacity)}/>\n'


def polygon(pts, fill=None, stroke=OL, sw=6, opacity=None):
    p = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)
    return f'<polygon points="{p}" {style(fill, stroke, sw, opacity)}/>\n'


def group(body, transform=None, opacity=None):
    a = attrs(transform=transform, opacity=opacity)
    return f"<g {a}>\n{body}</g>\n" if a else f"<g>\n{body}</g>\n"


def tr(x=0, y=0, rot=0, sx=1, sy=None, cx=0, cy=0):
    """Translate by (x, y), then rotate/scale about (cx, cy) in local space."""
    parts = []
    if x or y:
        parts.append(f"translate({fmt(x)} {fmt(y)})")
    if rot:
        parts.append(f"rotate({fmt(rot)} {fmt(cx)} {fmt(cy)})")
    if sx != 1 or (sy is not None and sy != 1):
        sy = sx if sy is None else sy
        if cx or cy:
            parts.append(f"translate({fmt(cx)} {fmt(cy)}) scale({fmt(sx)} {fmt(sy)}) "
                         f"translate({fmt(-cx)} {fmt(-cy)})")
        else:
            parts.append(f"scale({fmt(sx)} {fmt(sy)})")
    return " ".join(parts) or None


def pct(v):
    return fmt(float(v) * 100) + "%"


def linear_gradient(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(f'<stop offset="{fmt(o)}" stop-color="{c}"'
                + (f' stop-opacity="{fmt(a)}"' if a is not None else "") + "/>"
                for o, c, a in [(t + (None,))[:3] for t in stops])
    # nanosvg reads bounding-box gradient coordinates only as percentages
    return (f'<linearGradient id="{gid}" x1="{pct(x1)}" y1="{pct(y1)}" x2="{pct(x2)}" '
            f'y2="{pct(y2)}">{s}</linearGradient>\n')


def radial_gradient(gid, stops, cx=0.5, cy=0.5, r=0.5):
    s = "".join(f'<stop offset="{fmt(o)}" stop-color="{c}"'
                + (f' stop-opacity="{fmt(a)}"' if a is not None else "") + "/>"
                for o, c, a in [(t + (None,))[:3] for t in stops])
    return (f'<radialGradient id="{gid}" cx="{pct(cx)}" cy="{pct(cy)}" r="{pct(r)}">'
            f"{s}</radialGradient>\n")


def document(w, h, body, defs=""):
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(w)}" height="{fmt(h)}" '
            f'viewBox="0 0 {fmt(w)} {fmt(h)}">\n')
    if defs:
        head += f"<defs>\n{defs}</defs>\n"
    return head + body + "</svg>\n"


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    import math
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


class Folder:
    """Writes the pictures of one folder and its README.md index."""

    def __init__(self, name, title):
        self.name = name
        self.title = title
        self.dir = os.path.join(PICTURES, name)
        self.index = []
        self.script = os.path.basename(sys._getframe(1).f_code.co_filename)
        os.makedirs(self.dir, exist_ok=True)
        for old in os.listdir(self.dir):  # the folder holds only what the generator writes now
            if old.endswith(".svg"):
                os.remove(os.path.join(self.dir, old))

    def write(self, name, w, h, body, role, defs=""):
        with open(os.path.join(self.dir, name + ".svg"), "w") as f:
            f.write(document(w, h, body, defs))
        self.index.append((name, w, h, role))

    def finish(self, notes=""):
        lines = [f"# {self.name}/ — {self.title}", ""]
        if notes:
            lines += [notes.strip(), ""]
        lines.append(f"Generated by `tools/art/{self.script}`; edit the generator, not the files.")
        lines.append("")
        for name, w, h, role in self.index:
            lines.append(f"- `{self.name}/{name}` {fmt(w)}x{fmt(h)} — {role}")
        with open(os.path.join(self.dir, "README.md"), "w") as f:
            f.write("\n".join(lines) + "\n")
