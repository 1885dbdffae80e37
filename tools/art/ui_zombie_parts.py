"""The zombie's layered parts: hair, eyes, mouths, clothing and accessories.

A part is built from tinted tiles (light grey fill, no outline: the game multiplies them by
the group colour) and untinted strokes and pieces (outline, fixed-colour details). Tiles of
one level must not cross each other's outlines; a piece that lies over tinted cloth goes in
the next level (suffix _b), which has its own tint and line layers.
"""
import math

from ui_svg import (OL, WHITE, GOLD, GOLD_LIGHT, GOLD_DARK, METAL, METAL_LIGHT, TINT, TINT_SHADE,
                    TINT_LIGHT, circle, ellipse, line, path, polygon, rect, star_points)
from ui_zombie_body import EYE_L, EYE_R, EYE_Y

HAIR = "#d9d9d9"
HAIR_SHADE = "#adadad"
HAIR_LIGHT = "#f7f7f7"
PINK = "#f29bb0"
RED = "#e0604a"


class Part:
    """Collects the layers of one part; layers() yields (name, tinted, svg body)."""

    def __init__(self, name):
        self.name = name
        self.levels = [self._new()]

    @staticmethod
    def _new():
        return {"under": "", "tint": "", "outline": "", "over": ""}

    def tile(self, d, tone=TINT, sw=6):
        lv = self.levels[-1]
        lv["tint"] += path(d, tone, None)
        lv["outline"] += path(d, None, OL, sw)
        return self

    def shade(self, svg):
        self.levels[-1]["tint"] += svg
        return self

    def under(self, svg):
        self.levels[-1]["under"] += svg
        return self

    def over(self, svg):
        self.levels[-1]["over"] += svg
        return self

    def level(self):
        self.levels.append(self._new())
        return self

    def layers(self):
        out = []
        for i, lv in enumerate(self.levels):
            base = self.name + ("" if i == 0 else "_" + "bcdefg"[i - 1])
            if not lv["tint"]:  # nothing to tint: one plain picture
                out.append((base, False, lv["under"] + lv["outline"] + lv["over"]))
                continue
            if lv["under"]:
                out.append((base + "_under", False, lv["under"]))
            out.append((base, True, lv["tint"]))
            out.append((base + "_line", False, lv["outline"] + lv["over"]))
        return out


def mirror(d):
    """Mirror a path about x = 130 (absolute commands with x,y pairs only)."""
    toks = d.replace(",", " ").split()
    out, i, idx = [], 0, 0
    for t in toks:
        if t.isalpha():
            out.append(t)
            idx = 0
            cmd = t
            continue
        v = float(t)
        if cmd in "Hh":
            v = 260 - v
        elif cmd not in "Vv" and idx % 2 == 0:
            v = 260 - v
        out.append(f"{v:g}")
        idx += 1
    return " ".join(out)


def both(p, d, tone=TINT):
    return p.tile(d, tone).tile(mirror(d), tone)


def sheen(d, w=5):
    return path(d, None, HAIR_LIGHT, w)


def bumpy_outline(cx, cy, rx, ry, n, bump, a0=0, a1=360):
    """A cloud-like closed contour of n bumps along an ellipse arc (degrees)."""
    pts = []
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / n)
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    d = f"M {pts[0][0]:.1f} {pts[0][1]:.1f}"
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        nx, ny = mx - cx, my - cy
        k = math.hypot(nx, ny) or 1
        d += f" Q {mx + nx / k * bump:.1f} {my + ny / k * bump:.1f} {x1:.1f} {y1:.1f}"
    return d


# ---------------------------------------------------------------- hair (front + back parts)

def hair_parts():
    """Returns {style: (front Part, back Part or None, note)}."""
    H = {}

    def new(i):
        return Part(f"hair_{i:02d}"), Part(f"hair_{i:02d}_back")

    # 00 bob
    f, b = new(0)
    b.tile("M 56 120 Q 52 52 130 48 Q 208 52 204 120 L 206 178 Q 192 186 178 176 L 82 176 "
           "Q 68 186 54 178 Z", HAIR_SHADE)
    f.tile("M 58 168 Q 52 54 130 50 Q 208 54 202 168 Q 196 176 188 170 L 186 118 Q 184 100 176 96 "
           "Q 166 108 152 98 Q 140 110 128 98 Q 114 110 104 98 Q 92 108 84 96 Q 76 102 74 118 "
           "L 72 170 Q 64 176 58 168 Z", HAIR)
    f.shade(sheen("M 86 70 Q 110 58 140 58"))
    H[0] = (f, b, "bob")

    # 01 twin tails
    f, b = new(1)
    both(b, "M 72 96 Q 28 104 26 156 Q 24 200 44 226 Q 42 192 56 170 Q 70 148 78 118 Z", HAIR_SHADE)
    f.tile("M 60 136 Q 54 54 130 52 Q 206 54 200 136 Q 194 112 184 104 Q 170 100 160 86 "
           "Q 150 104 120 106 Q 96 106 80 100 Q 66 110 60 136 Z", HAIR)
    f.shade(sheen("M 90 70 Q 112 60 136 60"))
    f.over(circle(66, 104, 9, RED, OL, 4) + circle(194, 104, 9, RED, OL, 4)
           + circle(63, 101, 3, "#f7a391", None) + circle(191, 101, 3, "#f7a391", None))
    H[1] = (f, b, "twin tails with red bobbles")

    # 02 long straight, blunt fringe
    f, b = new(2)
    b.tile("M 54 120 Q 50 48 130 46 Q 210 48 206 120 L 212 238 Q 170 248 130 242 Q 90 248 48 238 Z",
           HAIR_SHADE)
    f.tile("M 58 204 Q 50 54 130 48 Q 210 54 202 204 L 188 206 Q 190 150 186 114 Q 184 104 174 104 "
           "L 86 104 Q 76 104 74 114 Q 70 150 72 206 Z", HAIR)
    f.shade("".join(line(x, 92, x, 104, HAIR_SHADE, 3) for x in (96, 118, 142, 164)))
    f.shade(sheen("M 84 68 Q 110 56 140 56"))
    H[2] = (f, b, "long straight hair with a blunt fringe")

    # 03 spiky short
    f, _ = new(3)
    f.tile("M 62 128 L 52 104 L 66 100 L 58 72 L 80 78 L 82 52 L 102 64 L 112 40 L 126 60 L 144 38 "
           "L 152 62 L 172 48 L 176 74 L 198 70 L 192 98 L 208 106 L 198 128 Q 190 108 176 100 "
           "L 166 112 L 156 98 L 144 110 L 132 96 L 118 110 L 108 96 L 96 112 L 86 100 Q 70 106 62 128 Z",
           HAIR)
    f.shade(path("M 112 48 L 118 60 L 104 66 Z M 144 46 L 146 62 L 136 60 Z", None, None)
            + path("M 112 48 L 120 62 L 106 66 Z", HAIR_LIGHT, None))
    H[3] = (f, None, "spiky short hair")

    # 04 top bun
    f, b = new(4)
    b.tile("M 104 50 Q 102 20 130 18 Q 158 20 156 50 Q 156 70 130 72 Q 104 70 104 50 Z", HAIR_SHADE)
    b.shade(sheen("M 114 32 Q 124 24 136 26", 4))
    f.tile("M 60 132 Q 54 56 130 54 Q 206 56 200 132 Q 196 110 186 100 Q 160 84 130 92 "
           "Q 100 84 74 100 Q 64 110 60 132 Z", HAIR)
    f.shade(sheen("M 84 76 Q 100 64 118 62"))
    f.over(path("M 130 58 Q 128 74 130 90", None, OL, 3) + rect(112, 56, 36, 10, RED, OL, 4, rx=5))
    H[4] = (f, b, "neat top bun with a red band")

    # 05 ponytail to the side
    f, b = new(5)
    b.tile("M 176 78 Q 228 66 236 118 Q 242 170 216 210 Q 222 170 206 142 Q 196 122 184 110 Z",
           HAIR_SHADE)
    f.tile("M 60 134 Q 54 54 130 52 Q 206 54 200 134 Q 196 110 186 102 Q 150 112 120 98 "
           "Q 102 90 92 102 Q 70 106 60 134 Z", HAIR)
    f.shade(sheen("M 96 68 Q 120 58 150 62"))
    f.over(circle(196, 90, 9, GOLD, OL, 4))
    H[5] = (f, b, "side ponytail with a gold tie")

    # 06 curly puffs
    f, b = new(6)
    b.tile(bumpy_outline(130, 112, 92, 80, 16, 10), HAIR_SHADE)
    f.tile(bumpy_outline(130, 100, 72, 46, 10, 9, 160, 380) + " Q 160 116 130 106 Q 100 116 62 116 Z",
           HAIR)
    f.shade("".join(circle(x, y, 5, HAIR_LIGHT, None) for x, y in ((96, 66), (130, 58), (162, 66))))
    H[6] = (f, b, "big curly cloud of hair")

    # 07 side braid over the shoulder
    f, _ = new(7)
    f.tile("M 60 136 Q 54 54 130 52 Q 206 54 200 136 Q 196 112 184 104 Q 148 108 116 94 "
           "Q 96 98 86 106 Q 68 112 60 136 Z", HAIR)
    for i in range(6):
        y = 146 + i * 15
        f.tile(f"M {70 - i} {y - 10} Q {86 - i} {y} {70 - i} {y + 12} Q {54 - i} {y} {70 - i} {y - 10} Z",
               HAIR_SHADE if i % 2 else HAIR)
    f.shade(sheen("M 98 68 Q 124 58 152 64"))
    f.over(rect(58, 232, 18, 8, RED, OL, 3, rx=3)
           + path("M 62 240 L 58 252 M 67 240 L 67 254 M 72 240 L 76 252", None, OL, 4))
    H[7] = (f, None, "side braid over the shoulder")

    # 08 punk crest
    f, _ = new(8)
    f.tile("M 62 132 Q 58 74 110 60 L 112 100 Q 82 104 62 132 Z", HAIR_SHADE)
    f.tile("M 198 132 Q 202 74 150 60 L 148 100 Q 178 104 198 132 Z", HAIR_SHADE)
    f.tile("M 112 100 Q 100 60 112 24 L 122 42 L 128 12 L 138 40 L 150 20 L 152 56 Q 158 84 148 100 "
           "Q 130 92 112 100 Z", HAIR)
    f.shade(path("M 116 34 L 122 46 L 116 60 Z", HAIR_LIGHT, None))
    H[8] = (f, None, "punk crest with shaved sides")

    # 09 wavy shoulder length with a cowlick
    f, b = new(9)
    b.tile("M 58 120 Q 52 50 130 48 Q 208 50 202 120 Q 216 150 204 176 Q 214 196 196 208 "
           "Q 186 190 178 182 L 82 182 Q 74 190 64 208 Q 46 196 56 176 Q 44 150 58 120 Z", HAIR_SHADE)
    f.tile("M 60 140 Q 54 54 130 52 Q 206 54 200 140 Q 196 112 182 102 Q 150 100 132 84 "
           "Q 112 100 78 102 Q 64 112 60 140 Z", HAIR)
    f.tile("M 126 54 Q 116 30 134 20 Q 152 16 148 34 Q 140 26 134 34 Q 130 44 136 54 Z", HAIR)
    f.shade(sheen("M 84 76 Q 96 62 114 60"))
    H[9] = (f, b, "wavy shoulder-length hair with a cowlick")

    # 10 pixie cut swept over one eye
    f, _ = new(10)
    f.tile("M 62 128 Q 56 54 130 50 Q 206 54 198 136 Q 190 132 184 126 Q 174 130 164 122 "
           "Q 150 112 140 100 Q 118 104 98 96 Q 80 100 62 128 Z", HAIR)
    f.shade(path("M 150 62 Q 176 72 190 104", None, HAIR_SHADE, 4) + sheen("M 86 70 Q 104 58 126 56"))
    H[10] = (f, None, "pixie cut swept over one eye")

    # 11 drill curls
    f, b = new(11)
    for side in (False, True):
        d = ("M 72 108 Q 42 126 44 156 Q 30 168 40 186 Q 28 200 42 214 Q 40 230 54 238 Q 62 222 58 206 "
             "Q 72 196 62 180 Q 76 170 66 150 Q 78 132 78 114 Z")
        b.tile(mirror(d) if side else d, HAIR_SHADE)
    b.over(path("M 46 160 Q 60 168 70 152 M 42 190 Q 56 196 64 182 M 44 218 Q 56 222 60 208", None, OL, 3)
           + path(mirror("M 46 160 Q 60 168 70 152 M 42 190 Q 56 196 64 182 M 44 218 Q 56 222 60 208"),
                  None, OL, 3))
    f.tile("M 60 136 Q 54 54 130 52 Q 206 54 200 136 Q 196 110 180 100 Q 150 102 130 86 "
           "Q 110 102 80 100 Q 64 110 60 136 Z", HAIR)
    f.shade(sheen("M 86 72 Q 104 60 124 58"))
    H[11] = (f, b, "ringlet drill curls")

    # 12 space buns
    f, b = new(12)
    for d in ("M 60 70 Q 58 38 84 36 Q 110 38 108 66 Q 104 90 82 88 Q 62 88 60 70 Z",):
        b.tile(d, HAIR_SHADE).tile(mirror(d), HAIR_SHADE)
    b.shade(sheen("M 70 52 Q 78 44 88 44", 4) + sheen(mirror("M 70 52 Q 78 44 88 44"), 4))
    f.tile("M 60 136 Q 54 56 130 52 Q 206 56 200 136 Q 196 112 186 104 Q 176 110 166 102 "
           "Q 154 110 142 102 Q 130 110 118 102 Q 106 110 94 102 Q 84 110 74 104 Q 64 112 60 136 Z", HAIR)
    f.shade(sheen("M 100 64 Q 130 56 160 64"))
    H[12] = (f, b, "space buns with a scalloped fringe")

    # 13 bowl cut
    f, _ = new(13)
    f.tile("M 58 126 Q 54 48 130 46 Q 206 48 202 126 L 200 134 Q 184 110 130 106 Q 76 110 60 134 Z",
           HAIR)
    f.shade(path("M 74 112 Q 130 96 186 112", None, HAIR_SHADE, 4) + sheen("M 84 68 Q 110 56 150 58"))
    H[13] = (f, None, "round bowl cut")

    # 14 the final form: long flowing curls
    f, b = new(14)
    b.tile("M 54 118 Q 48 44 130 42 Q 212 44 206 118 Q 222 150 210 180 Q 226 206 212 232 "
           "Q 222 250 204 262 Q 190 240 184 210 L 76 210 Q 70 240 56 262 Q 38 250 48 232 "
           "Q 34 206 50 180 Q 38 150 54 118 Z", HAIR_SHADE)
    f.tile("M 58 150 Q 50 50 130 46 Q 210 50 202 150 Q 206 176 196 194 Q 188 176 186 150 "
           "Q 184 110 170 100 Q 150 104 130 84 Q 110 104 90 100 Q 76 110 74 150 Q 72 176 64 194 "
           "Q 54 176 58 150 Z", HAIR)
    f.shade(sheen("M 84 72 Q 100 58 122 54") + sheen("M 180 130 Q 190 150 186 176", 4)
            + sheen("M 80 130 Q 70 150 74 176", 4))
    H[14] = (f, b, "long flowing royal curls (final form)")
    return H


# ---------------------------------------------------------------- eyes (untinted)

def _pair(fn):
    return fn(EYE_L, -1) + fn(EYE_R, 1)


def eye_parts():
    E = {}
    y = EYE_Y
    E[0] = (_pair(lambda x, s: ellipse(x, y, 8, 10, OL, None) + circle(x + 3, y - 4, 3.2, WHITE, None)),
            "dot eyes")
    E[1] = (_pair(lambda x, s: ellipse(x, y, 12, 15, OL, None) + circle(x + 4, y - 6, 5, WHITE, None)
                  + circle(x - 4, y + 6, 2.4, WHITE, None)
                  + line(x + 10 * s, y - 12, x + 16 * s, y - 18, OL, 4)
                  + line(x + 12 * s, y - 6, x + 19 * s, y - 9, OL, 4)), "big sparkly eyes with lashes")
    E[2] = (_pair(lambda x, s: path(f"M {x - 11} {y} Q {x} {y + 16} {x + 11} {y} Z", OL, None)
                  + line(x - 13, y - 1, x + 13, y - 1, OL, 5) + circle(x + 3, y + 4, 2.4, WHITE, None)),
            "sleepy half-closed eyes")
    E[3] = (_pair(lambda x, s: path(f"M {x - 11} {y + 4} Q {x} {y - 12} {x + 11} {y + 4}", None, OL, 5)),
            "happy closed arcs")
    E[4] = (_pair(lambda x, s: polygon(star_points(x, y, 14, 6.5), "#ffd34d", OL, 3.5)
                  + circle(x + 3, y - 3, 2.4, WHITE, None)), "star eyes")

    def heart(x, s):
        d = (f"M {x} {y + 11} C {x - 20} {y - 2} {x - 10} {y - 18} {x} {y - 7} "
             f"C {x + 10} {y - 18} {x + 20} {y - 2} {x} {y + 11} Z")
        return path(d, "#e8587a", OL, 3.5) + circle(x + 5, y - 6, 2.4, WHITE, None)
    E[5] = (_pair(heart), "heart eyes")

    def spiral(x, s):
        d = (f"M {x} {y} m -1.5 0 a 1.5 1.5 0 1 1 3 0 a 4 4 0 1 1 -8 0 a 6.5 6.5 0 1 1 13 0 "
             f"a 9 9 0 1 1 -18 0")
        return path(d, None, OL, 3.2)
    E[6] = (_pair(spiral), "dizzy spirals")
    E[7] = (ellipse(EYE_L, y, 9, 11, OL, None) + circle(EYE_L + 3, y - 4, 3.4, WHITE, None)
            + path(f"M {EYE_R - 11} {y - 6} L {EYE_R + 8} {y} L {EYE_R - 11} {y + 6}", None, OL, 5),
            "a wink")
    E[8] = (_pair(lambda x, s: circle(x, y, 12.5, WHITE, OL, 4) + circle(x + 2 * s, y + 1, 6, "#6fdc6a", OL, 3)
                  + circle(x + 2 * s, y + 1, 2.5, OL, None)), "round staring eyes with green irises")
    button = (circle(EYE_R, y, 12, RED, OL, 4) + circle(EYE_R, y, 8, None, "#b03f2e", 2)
              + "".join(circle(EYE_R + dx, y + dy, 1.8, OL, None) for dx in (-3, 3) for dy in (-3, 3))
              + line(EYE_R - 3, y - 3, EYE_R + 3, y + 3, OL, 2) + line(EYE_R + 3, y - 3, EYE_R - 3, y + 3, OL, 2))
    E[9] = (ellipse(EYE_L, y, 8, 10, OL, None) + circle(EYE_L + 3, y - 4, 3.2, WHITE, None) + button,
            "one dot eye and one sewn-on button")
    E[10] = (_pair(lambda x, s: ellipse(x, y, 11.5, 14, OL, None) + ellipse(x, y + 6, 8, 5, "#5a7fb8", None)
                   + circle(x + 3, y - 5, 5.5, WHITE, None) + circle(x - 4, y + 3, 2.5, WHITE, None))
             + path(f"M {EYE_R + 10} {y + 12} Q {EYE_R + 16} {y + 22} {EYE_R + 11} {y + 26} "
                    f"Q {EYE_R + 5} {y + 22} {EYE_R + 10} {y + 12} Z", "#9fd8f0", OL, 3),
             "teary shining eyes")
    E[11] = (_pair(lambda x, s: path(f"M {x - 13} {y} Q {x} {y - 16} {x + 13} {y} Q {x} {y + 16} {x - 13} {y} Z",
                                     "#d7e84a", OL, 3.5)
                   + ellipse(x, y, 2.6, 9, OL, None) + circle(x + 5, y - 3, 2, WHITE, None)),
             "cat eyes with slit pupils")
    return E


# ---------------------------------------------------------------- mouths (untinted)

def mouth_parts():
    M = {}
    M[0] = (path("M 120 158 Q 130 166 140 158", None, OL, 4.5), "small smile")
    M[1] = (ellipse(130, 162, 6, 7.5, "#8a3a40", OL, 4), "little 'o'")
    M[2] = (path("M 116 157 Q 130 170 144 157", None, OL, 4.5)
            + polygon([(133, 162), (140, 160), (137, 169)], WHITE, OL, 2.5), "smile with one fang")
    M[3] = (path("M 116 158 Q 123 167 130 160 Q 137 167 144 158", None, OL, 4.5), "cat mouth")
    M[4] = (line(114, 161, 146, 161, OL, 4)
            + "".join(line(x, 155, x, 167, OL, 3) for x in (119, 126, 134, 141)), "stitched mouth")
    M[5] = (path("M 118 158 Q 130 166 142 158", None, OL, 4.5)
            + path("M 125 162 Q 125 174 132 174 Q 139 174 139 162 Z", "#f08a9a", OL, 3.5)
            + line(132, 164, 132, 170, "#c8607a", 2), "tongue poking out")
    M[6] = (path("M 112 154 Q 130 160 148 154 Q 146 176 130 176 Q 114 176 112 154 Z", "#8a3a40", OL, 4)
            + path("M 116 157 Q 130 161 144 157 L 143 162 Q 130 165 117 162 Z", WHITE, None)
            + path("M 122 170 Q 130 166 138 170 Q 134 174 130 174 Q 126 174 122 170 Z", "#f08a9a", None),
            "big toothy grin")
    M[7] = (path("M 118 162 Q 122 157 126 162 Q 130 167 134 162 Q 138 157 142 162", None, OL, 4),
            "wobbly pout")
    M[8] = (path("M 118 157 Q 130 167 142 157", None, OL, 4.5)
            + path("M 141 160 Q 146 170 142 176 Q 137 170 141 160 Z", "#9fd8f0", OL, 2.5), "drooly smile")
    M[9] = (path("M 118 155 Q 130 158 142 155 Q 140 171 130 171 Q 120 171 118 155 Z", "#8a3a40", OL, 4)
            + path("M 123 166 Q 130 162 137 166 Q 134 170 130 170 Q 126 170 123 166 Z", "#f08a9a", None),
            "open laugh")
    M[10] = (path("M 112 155 Q 130 160 148 155 Q 144 172 130 172 Q 116 172 112 155 Z", "#8a3a40", OL, 4)
             + polygon([(114, 157), (119, 164), (124, 158), (129, 165), (134, 158), (139, 165), (144, 158),
                        (146, 156), (130, 159)], WHITE, None), "shark-tooth grin")
    M[11] = (ellipse(130, 161, 6, 6.5, "#e8748a", OL, 3.5) + line(125, 161, 135, 161, "#a84a5e", 2)
             + path("M 146 150 c -2 -4 -8 -2 -5 3 l 5 4 l 5 -4 c 3 -5 -3 -7 -5 -3 Z", "#e8587a", OL, 2),
             "blowing a kiss")
    return M


# ---------------------------------------------------------------- clothing

TORSO = "M 98 174 Q 130 166 162 174 Q 172 204 170 236 Q 130 246 90 236 Q 88 204 98 174 Z"
SLEEVE_SHORT = "M 100 176 Q 84 184 78 204 L 94 212 Q 98 198 106 192 Z"
SLEEVE_LONG = "M 100 176 Q 80 194 72 220 L 90 228 Q 94 208 106 194 Z"
SHIRT_WHITE = "#f6f2e8"


def cloth_parts():
    C = {}

    def new(i):
        return Part(f"cloth_{i:02d}")

    # 00 t-shirt with a star
    p = new(0)
    p.tile(TORSO)
    both(p, SLEEVE_SHORT)
    p.shade(path("M 98 182 Q 92 210 94 232 L 104 234 Q 100 208 106 180 Z", TINT_SHADE, None))
    p.over(path("M 114 172 Q 130 182 146 172", None, OL, 4)
           + polygon(star_points(132, 208, 15, 6.5), WHITE, OL, 3.5))
    C[0] = (p, None, "t-shirt with a star")

    # 01 A-line dress with a white collar
    p = new(1)
    p.tile("M 98 174 Q 130 166 162 174 Q 168 200 166 212 L 184 250 Q 130 262 76 250 L 94 212 "
           "Q 92 200 98 174 Z")
    both(p, "M 100 176 Q 80 178 80 198 Q 88 208 104 198 Z")
    p.shade(path("M 94 208 L 166 208 L 167 218 L 93 218 Z", TINT_SHADE, None)
            + path("M 96 226 L 84 248 L 96 252 L 104 226 Z", TINT_SHADE, None))
    p.over(path("M 112 170 Q 104 192 128 184 L 130 174 Z", WHITE, OL, 4)
           + path(mirror("M 112 170 Q 104 192 128 184 L 130 174 Z"), WHITE, OL, 4)
           + line(93, 213, 167, 213, OL, 3))
    C[1] = (p, None, "A-line dress with a round white collar")

    # 02 overalls over a white shirt
    p = new(2)
    p.under(path(TORSO, SHIRT_WHITE, OL, 6) + path(SLEEVE_SHORT, SHIRT_WHITE, OL, 5)
            + path(mirror(SLEEVE_SHORT), SHIRT_WHITE, OL, 5))
    p.tile("M 106 190 L 154 190 L 156 214 Q 170 220 170 236 L 162 252 L 136 252 L 132 236 L 128 236 "
           "L 124 252 L 98 252 L 90 236 Q 90 220 104 214 Z")
    both(p, "M 100 176 L 110 174 L 114 192 L 106 192 Z")
    p.shade(path("M 92 232 L 128 232 L 126 240 L 94 240 Z", TINT_SHADE, None))
    p.over(circle(110, 196, 4.5, GOLD, OL, 3) + circle(150, 196, 4.5, GOLD, OL, 3)
           + rect(118, 200, 24, 14, None, OL, 3, rx=2))
    C[2] = (p, None, "overalls over a white shirt")

    # 03 hoodie
    p = new(3)
    p.tile("M 96 174 Q 130 166 164 174 Q 174 206 172 242 Q 130 252 88 242 Q 86 206 96 174 Z")
    both(p, SLEEVE_LONG)
    p.tile("M 110 216 L 150 216 L 156 236 L 104 236 Z", TINT_SHADE)
    p.tile("M 92 178 Q 88 160 104 162 Q 130 176 156 162 Q 172 160 168 178 Q 130 190 92 178 Z", TINT_SHADE)
    p.over(path("M 122 184 L 120 206 M 138 184 L 140 206", None, WHITE, 3)
           + circle(120, 208, 3, WHITE, OL, 2) + circle(140, 208, 3, WHITE, OL, 2))
    C[3] = (p, None, "hoodie with a pouch pocket")

    # 04 sailor top and pleated skirt
    p = new(4)
    p.tile("M 94 224 L 166 224 L 180 252 Q 130 262 80 252 Z", TINT_SHADE)
    p.tile(TORSO.replace("236", "228").replace("246", "236"))
    both(p, SLEEVE_SHORT)
    p.over(path("M 110 228 L 104 254 M 130 232 L 130 258 M 150 228 L 156 254", None, OL, 3)
           + path("M 98 174 L 118 208 L 130 190 L 142 208 L 162 174 Q 130 166 98 174 Z", WHITE, OL, 4)
           + path("M 106 178 L 120 200 M 154 178 L 140 200", None, "#3b5b8a", 3))
    p.level()
    p.tile("M 130 198 L 112 188 L 114 212 Z").tile("M 130 198 L 148 188 L 146 212 Z")
    p.over(circle(130, 199, 5, WHITE, OL, 3))
    C[4] = (p, None, "sailor top with a bow and a pleated skirt")

    # 05 striped turtleneck sweater
    p = new(5)
    p.tile("M 96 174 Q 130 166 164 174 Q 174 206 172 240 Q 130 250 88 240 Q 86 206 96 174 Z")
    both(p, SLEEVE_LONG)
    p.shade("".join(path(f"M 86 {y} L 174 {y} L 174 {y + 8} L 86 {y + 8} Z", TINT_SHADE, None)
                    for y in (190, 208, 226)))
    p.shade(path("M 80 204 L 100 210 L 98 216 L 78 210 Z", TINT_SHADE, None)
            + path(mirror("M 80 204 L 100 210 L 98 216 L 78 210 Z"), TINT_SHADE, None))
    p.level()
    p.tile("M 110 164 L 150 164 L 152 182 Q 130 188 108 182 Z")
    p.over(path("M 116 168 L 116 182 M 124 168 L 124 184 M 136 168 L 136 184 M 144 168 L 144 182",
                None, OL, 2))
    C[5] = (p, None, "striped turtleneck sweater")

    # 06 waistcoat and shorts with a bow tie
    p = new(6)
    p.under(path(TORSO, SHIRT_WHITE, OL, 6) + path(SLEEVE_LONG, SHIRT_WHITE, OL, 5)
            + path(mirror(SLEEVE_LONG), SHIRT_WHITE, OL, 5))
    p.tile("M 92 228 L 168 228 L 170 250 L 136 250 L 130 240 L 124 250 L 90 250 Z", TINT_SHADE)
    p.tile("M 100 176 L 124 190 L 130 224 L 128 234 Q 108 236 92 230 Q 90 204 100 176 Z")
    p.tile(mirror("M 100 176 L 124 190 L 130 224 L 128 234 Q 108 236 92 230 Q 90 204 100 176 Z"))
    p.over(path("M 130 180 L 116 172 L 116 190 Z M 130 180 L 144 172 L 144 190 Z", "#3b2a3a", OL, 3)
           + circle(130, 181, 4, "#3b2a3a", OL, 2)
           + "".join(circle(x, y, 3, GOLD, OL, 2) for x, y in ((123, 204), (125, 218), (137, 204), (135, 218))))
    C[6] = (p, None, "waistcoat, shorts and a bow tie")

    # 07 robe with an obi
    p = new(7)
    p.tile("M 96 172 Q 130 164 164 172 Q 172 210 172 254 Q 130 262 88 254 Q 88 210 96 172 Z")
    both(p, "M 98 176 Q 70 190 64 234 L 96 238 Q 98 212 106 196 Z")
    p.shade("".join(circle(x, y, 4, TINT_SHADE, None) for x, y in
                    ((104, 190), (150, 194), (110, 236), (158, 240), (130, 246), (76, 226), (184, 226))))
    p.over(path("M 112 172 L 142 214", None, OL, 4) + path("M 148 172 L 134 194", None, OL, 4)
           + path("M 90 204 L 170 204 L 171 222 L 89 222 Z", "#7a3a4a", OL, 4)
           + path("M 150 206 L 166 196 L 166 230 Z", "#9a4a5a", OL, 3)
           + line(90, 213, 170, 213, "#e0b04a", 2.5))
    C[7] = (p, None, "wrap robe with a dark obi sash")

    # 08 raincoat
    p = new(8)
    p.tile("M 92 170 Q 86 160 100 160 Q 130 176 160 160 Q 174 160 168 170 Q 130 186 92 170 Z", TINT_SHADE)
    p.tile("M 96 176 Q 130 186 164 176 Q 176 212 176 250 Q 130 258 84 250 Q 84 212 96 176 Z")
    both(p, "M 98 178 Q 78 196 70 224 L 90 230 Q 94 208 106 196 Z")
    p.over(line(130, 184, 130, 254, OL, 3)
           + "".join(rect(120, y, 20, 6, WHITE, OL, 2.5, rx=3) for y in (196, 214, 232))
           + path("M 100 224 L 116 224 M 144 224 L 160 224", None, OL, 3))
    C[8] = (p, None, "raincoat with toggles")

    # 09 tank top and tutu
    p = new(9)
    p.tile("M 104 180 Q 130 190 156 180 L 164 228 L 96 228 Z")
    p.tile("M 102 170 L 110 170 L 110 186 L 104 184 Z").tile(mirror("M 102 170 L 110 170 L 110 186 L 104 184 Z"))
    p.level()
    p.tile("M 80 222 Q 130 210 180 222 L 196 240 Q 186 250 176 244 Q 166 254 152 246 Q 140 256 130 248 "
           "Q 120 256 108 246 Q 94 254 84 244 Q 74 250 64 240 Z", TINT_SHADE)
    p.over(path("M 86 232 Q 130 222 174 232", None, WHITE, 3, opacity=0.7))
    C[9] = (p, None, "tank top and a tutu")

    # 10 maid dress with a white apron
    p = new(10)
    p.tile("M 98 174 Q 130 166 162 174 Q 168 200 166 212 L 184 252 Q 130 262 76 252 L 94 212 "
           "Q 92 200 98 174 Z", TINT_SHADE)
    both(p, "M 100 176 Q 80 178 80 198 Q 88 208 104 198 Z", TINT_SHADE)
    p.over(path("M 108 196 Q 130 192 152 196 L 160 246 Q 130 254 100 246 Z", WHITE, OL, 4)
           + path("M 100 246 Q 106 254 112 248 Q 118 256 124 250 Q 130 256 136 250 Q 142 256 148 248 "
                  "Q 154 254 160 246", None, OL, 3)
           + path("M 114 170 Q 122 184 130 176 Q 138 184 146 170", WHITE, OL, 3.5)
           + path("M 108 200 L 112 188 M 152 200 L 148 188", None, WHITE, 5))
    C[10] = (p, None, "maid dress with a frilled white apron")

    # 11 knight: tabard under a breastplate
    p = new(11)
    p.tile("M 100 176 Q 130 168 160 176 Q 170 206 168 254 L 92 254 Q 90 206 100 176 Z")
    both(p, SLEEVE_LONG, TINT_SHADE)
    p.over(path("M 102 180 Q 130 172 158 180 L 162 216 Q 130 230 98 216 Z", METAL_LIGHT, OL, 5)
           + path("M 130 178 L 130 224", None, METAL, 3)
           + path("M 108 186 Q 116 180 124 182", None, WHITE, 3)
           + circle(96, 184, 15, METAL, OL, 5) + circle(164, 184, 15, METAL, OL, 5)
           + rect(94, 222, 72, 10, "#6b4429", OL, 4, rx=3) + rect(124, 221, 12, 12, GOLD, OL, 3, rx=2)
           + polygon([(130, 236), (138, 244), (130, 252), (122, 244)], GOLD, OL, 3))
    C[11] = (p, None, "knight's tabard and breastplate")

    # 12 puffer jacket
    p = new(12)
    p.tile("M 94 172 Q 130 164 166 172 Q 178 206 176 246 Q 130 256 84 246 Q 82 206 94 172 Z")
    both(p, "M 98 176 Q 74 192 68 222 L 92 232 Q 96 208 108 194 Z")
    p.shade("".join(path(f"M 86 {y} Q 130 {y + 8} 174 {y} L 174 {y + 7} Q 130 {y + 15} 86 {y + 7} Z",
                         TINT_SHADE, None) for y in (197, 221)))
    p.shade(path("M 72 212 L 94 220 L 93 226 L 70 218 Z", TINT_SHADE, None)
            + path(mirror("M 72 212 L 94 220 L 93 226 L 70 218 Z"), TINT_SHADE, None))
    p.over(path("M 86 196 Q 130 204 174 196 M 85 220 Q 130 228 175 220", None, OL, 3.5)
           + path("M 76 202 L 98 210", None, OL, 3.5) + path(mirror("M 76 202 L 98 210"), None, OL, 3.5)
           + line(130, 176, 130, 252, OL, 3))
    p.level()
    p.tile("M 108 162 L 152 162 L 156 180 Q 130 188 104 180 Z", TINT_SHADE)
    p.over(rect(127, 176, 6, 12, METAL_LIGHT, OL, 2, rx=2))
    C[12] = (p, None, "puffy quilted jacket")

    # 13 hero cape over a belted tunic
    p = new(13)
    p.tile(TORSO, TINT_SHADE)
    both(p, SLEEVE_SHORT, TINT_SHADE)
    p.over(rect(90, 220, 80, 10, "#6b4429", OL, 4, rx=3) + rect(123, 218, 14, 14, GOLD, OL, 3, rx=3))
    p.level()
    p.tile("M 94 176 Q 78 164 88 156 Q 130 178 172 156 Q 182 164 166 176 Q 130 188 94 176 Z")
    p.over(circle(130, 180, 7, GOLD, OL, 3) + circle(128, 178, 2.5, GOLD_LIGHT, None))
    back = Part("cloth_13_back")
    back.tile("M 96 176 Q 60 222 58 264 Q 130 272 202 264 Q 200 222 164 176 Z")
    back.shade(path("M 110 190 Q 96 230 92 262 L 112 264 Q 112 226 120 192 Z", TINT_SHADE, None))
    C[13] = (p, back, "flowing cape over a belted tunic")

    # 14 the final form: royal gown with an ermine collar
    p = new(14)
    p.tile("M 98 174 Q 130 166 162 174 Q 168 198 164 210 Q 196 240 204 266 Q 130 274 56 266 "
           "Q 64 240 96 210 Q 92 198 98 174 Z")
    both(p, "M 100 176 Q 78 176 78 200 Q 88 210 104 200 Z")
    p.shade(path("M 96 214 Q 74 240 68 262 L 90 264 Q 96 236 108 214 Z", TINT_SHADE, None)
            + path("M 150 214 Q 172 240 178 264 L 196 262 Q 186 236 164 214 Z", TINT_SHADE, None))
    p.over(path("M 96 210 Q 130 220 164 210 L 164 218 Q 130 228 96 218 Z", GOLD, OL, 3.5)
           + polygon([(130, 212), (138, 222), (130, 232), (122, 222)], "#ff6fd8", OL, 3)
           + path("M 98 174 Q 130 196 162 174 Q 170 166 160 162 Q 130 180 100 162 Q 90 166 98 174 Z",
                  WHITE, OL, 4)
           + "".join(path(f"M {x} {y} l 2 5 l -4 0 Z", OL, None) for x, y in ((108, 170), (122, 176),
                                                                                (138, 176), (152, 170)))
           + path("M 70 258 Q 130 266 190 258", None, GOLD, 4))
    C[14] = (p, None, "royal gown with gold trim and an ermine collar (final form)")
    return C


# ---------------------------------------------------------------- accessories

def acc_parts():
    A = {}

    def new(i):
        return Part(f"acc_{i:02d}")

    # 00 big bow (tinted)
    p = new(0)
    p.tile("M 98 64 Q 70 38 62 58 Q 58 82 98 70 Z").tile("M 102 64 Q 130 38 138 58 Q 142 82 102 70 Z")
    p.shade(path("M 70 60 Q 78 52 90 60", None, TINT_SHADE, 3) + path("M 130 60 Q 122 52 110 60", None,
                                                                        TINT_SHADE, 3))
    p.level()
    p.tile("M 92 60 Q 100 56 108 60 Q 110 68 108 74 Q 100 78 92 74 Q 90 68 92 60 Z", TINT_SHADE)
    A[0] = (p, None, "big bow")

    # 01 top hat
    p = new(1)
    p.over(path("M 134 64 L 130 22 Q 154 14 178 20 L 182 62 Z", "#3a3340", OL, 5)
           + path("M 133 54 Q 156 50 181 52 L 182 62 Q 156 60 134 64 Z", RED, OL, 4)
           + ellipse(158, 66, 40, 9, "#3a3340", OL, 5, rot=-6)
           + path("M 138 30 L 140 50", None, "#5a5262", 4))
    A[1] = (p, None, "little top hat")

    # 02 crown
    p = new(2)
    crown = [(96, 66), (92, 30), (110, 48), (130, 22), (150, 48), (168, 30), (164, 66)]
    p.over(polygon(crown, GOLD, OL, 5) + path("M 98 56 L 162 56", None, GOLD_DARK, 4)
           + circle(130, 44, 6, "#e8587a", OL, 3) + circle(108, 58, 4, "#5fa3c7", OL, 2.5)
           + circle(152, 58, 4, "#7cc35a", OL, 2.5) + circle(92, 28, 4, GOLD_LIGHT, OL, 2.5)
           + circle(130, 20, 4, GOLD_LIGHT, OL, 2.5) + circle(168, 28, 4, GOLD_LIGHT, OL, 2.5)
           + path("M 102 40 L 104 58", None, GOLD_LIGHT, 3))
    A[2] = (p, None, "golden crown")

    # 03 round glasses
    p = new(3)
    p.over("".join(circle(x, EYE_Y, 19, WHITE, None, opacity=0.25) + circle(x, EYE_Y, 19, None, OL, 5)
                   for x in (EYE_L, EYE_R))
           + path("M 124 128 Q 130 122 136 128", None, OL, 4)
           + line(87, 126, 68, 120, OL, 4) + line(173, 126, 192, 120, OL, 4)
           + path(f"M {EYE_L - 10} {EYE_Y - 8} Q {EYE_L - 6} {EYE_Y - 14} {EYE_L} {EYE_Y - 14}", None, WHITE, 3)
           + path(f"M {EYE_R - 10} {EYE_Y - 8} Q {EYE_R - 6} {EYE_Y - 14} {EYE_R} {EYE_Y - 14}", None, WHITE, 3))
    A[3] = (p, None, "round glasses")

    # 04 flower behind the ear
    p = new(4)
    fl = "".join(ellipse(182 + 13 * math.cos(math.radians(a)), 90 + 13 * math.sin(math.radians(a)), 10, 8,
                         "#f7a8c0", OL, 3.5, rot=a) for a in range(-90, 270, 72))
    p.over(path("M 160 102 Q 170 88 168 108 Z", "#7cc35a", OL, 3) + fl + circle(182, 90, 7, "#ffd34d", OL, 3))
    A[4] = (p, None, "pink flower over the ear")

    # 05 headphones
    p = new(5)
    p.over(path("M 60 118 Q 56 34 130 32 Q 204 34 200 118", None, OL, 14)
           + path("M 60 118 Q 56 34 130 32 Q 204 34 200 118", None, "#5e6b78", 7)
           + rect(46, 100, 26, 44, "#5e6b78", OL, 5, rx=11) + rect(188, 100, 26, 44, "#5e6b78", OL, 5, rx=11)
           + rect(62, 106, 12, 32, RED, OL, 3, rx=5) + rect(186, 106, 12, 32, RED, OL, 3, rx=5))
    A[5] = (p, None, "headphones")

    # 06 little devil horns
    p = new(6)
    horn = "M 92 70 Q 82 44 92 26 Q 96 46 110 62 Z"
    p.over(path(horn, "#8a3a4a", OL, 4) + path(mirror(horn), "#8a3a4a", OL, 4)
           + path("M 90 56 Q 88 44 92 32", None, "#b5596a", 3) + path(mirror("M 90 56 Q 88 44 92 32"), None,
                                                                       "#b5596a", 3))
    A[6] = (p, None, "little horns")

    # 07 halo
    p = new(7)
    p.over(ellipse(130, 30, 46, 12, "#fff3b0", None, opacity=0.45)
           + ellipse(130, 30, 38, 9, None, OL, 10) + ellipse(130, 30, 38, 9, None, "#ffd34d", 5)
           + path("M 100 26 Q 112 22 126 22", None, WHITE, 2.5))
    A[7] = (p, None, "golden halo")

    # 08 cat ears (tinted)
    p = new(8)
    ear = "M 80 78 L 76 28 L 118 58 Z"
    p.tile(ear).tile(mirror(ear))
    p.over(path("M 84 68 L 82 40 L 106 58 Z", PINK, None) + path(mirror("M 84 68 L 82 40 L 106 58 Z"), PINK,
                                                                   None))
    A[8] = (p, None, "cat ears")

    # 09 witch hat (tinted)
    p = new(9)
    p.tile("M 104 66 Q 116 34 128 18 Q 140 2 170 8 Q 150 14 146 30 Q 150 48 160 66 Z")
    p.tile("M 70 70 Q 130 50 190 70 Q 196 78 186 80 Q 130 66 74 80 Q 64 78 70 70 Z", TINT_SHADE)
    p.over(path("M 106 60 Q 132 54 158 60 L 156 50 Q 132 44 110 50 Z", "#3a3340", OL, 3)
           + rect(124, 48, 14, 12, GOLD, OL, 3, rx=2))
    A[9] = (p, None, "witch hat")

    # 10 bandage wrapped round the head
    p = new(10)
    p.over(path("M 62 100 Q 130 70 198 92 L 198 106 Q 130 86 62 116 Z", "#f4f1ea", OL, 4)
           + path("M 150 84 L 154 98 M 100 92 L 102 104", None, "#d4cdbd", 3)
           + path("M 190 94 L 212 82 L 214 96 Z M 190 100 L 212 110 L 202 118 Z", "#f4f1ea", OL, 3.5))
    A[10] = (p, None, "bandage round the head")

    # 11 beanie with a pompom (tinted)
    p = new(11)
    p.tile("M 64 98 Q 62 36 130 34 Q 198 36 196 98 Z")
    p.shade("".join(line(x, 44, x, 92, TINT_SHADE, 3) for x in range(84, 180, 16)))
    p.level()
    p.tile("M 60 92 Q 130 78 200 92 L 200 110 Q 130 96 60 110 Z", TINT_SHADE)
    p.tile(bumpy_outline(130, 26, 15, 14, 9, 3), TINT_LIGHT)
    A[11] = (p, None, "knitted beanie with a pompom")

    # 12 star hair clips
    p = new(12)
    p.over(polygon(star_points(84, 92, 12, 5.5, rot=-80), "#ffd34d", OL, 3.5)
           + polygon(star_points(104, 76, 10, 4.5, rot=-100), "#7fd0e8", OL, 3.5))
    A[12] = (p, None, "star hair clips")

    # 13 sunglasses
    p = new(13)
    p.over(path(f"M 86 120 L 124 120 Q 126 124 122 138 Q 106 150 92 140 Q 84 130 86 120 Z", "#2a2630", OL, 4)
           + path(mirror("M 86 120 L 124 120 Q 126 124 122 138 Q 106 150 92 140 Q 84 130 86 120 Z"),
                  "#2a2630", OL, 4)
           + line(124, 124, 136, 124, OL, 4) + line(86, 122, 66, 118, OL, 4) + line(174, 122, 194, 118, OL, 4)
           + path("M 94 126 L 104 126 M 142 126 L 152 126", None, "#8f8a9a", 3))
    A[13] = (p, None, "cool sunglasses")

    # 14 party hat
    p = new(14)
    tip, l, r = (168, 6), (140, 70), (186, 62)
    bands = ""
    for k in range(3):
        t0, t1 = 0.25 + k * 0.25, 0.37 + k * 0.25
        pts = [(tip[0] + (l[0] - tip[0]) * t0, tip[1] + (l[1] - tip[1]) * t0),
               (tip[0] + (r[0] - tip[0]) * t0, tip[1] + (r[1] - tip[1]) * t0),
               (tip[0] + (r[0] - tip[0]) * t1, tip[1] + (r[1] - tip[1]) * t1),
               (tip[0] + (l[0] - tip[0]) * t1, tip[1] + (l[1] - tip[1]) * t1)]
        bands += polygon(pts, "#5fa3c7", None)
    p.over(polygon([tip, l, r], "#ffd34d", None) + bands + polygon([tip, l, r], None, OL, 4.5)
           + circle(tip[0], tip[1], 7, RED, OL, 3.5))
    A[14] = (p, None, "striped party hat")

    # 15 bunny ears (tinted)
    p = new(15)
    ear = "M 100 66 Q 84 30 92 4 Q 104 -2 110 18 Q 116 44 114 66 Z"
    p.tile(ear).tile("M 146 66 Q 150 34 170 10 Q 182 8 180 24 Q 172 48 160 68 Z")
    p.over(path("M 104 58 Q 94 32 98 12 Q 106 26 108 58 Z", PINK, None)
           + path("M 152 58 Q 158 36 172 18 Q 168 40 156 60 Z", PINK, None))
    A[15] = (p, None, "bunny ears")

    # 16 a sprout growing from the head
    p = new(16)
    p.over(path("M 130 58 Q 128 38 134 24", None, OL, 8) + path("M 130 58 Q 128 38 134 24", None, "#6a9e3a", 4)
           + path("M 134 28 Q 146 8 166 14 Q 158 34 134 28 Z", "#8cc152", OL, 4)
           + path("M 132 32 Q 116 16 102 24 Q 112 40 132 32 Z", "#8cc152", OL, 4)
           + path("M 140 24 L 156 18", None, "#6a9e3a", 2.5))
    A[16] = (p, None, "a sprout on top")

    # 17 scarf (tinted)
    p = new(17)
    p.tile("M 98 168 Q 130 184 162 168 L 166 184 Q 130 200 94 184 Z")
    p.level()
    p.tile("M 142 186 L 158 226 L 142 230 L 134 192 Z", TINT_SHADE)
    p.over(path("M 144 226 L 146 236 M 150 225 L 153 234 M 155 224 L 159 232", None, OL, 3))
    A[17] = (p, None, "cosy scarf")

    # 18 eyepatch
    p = new(18)
    p.over(path("M 64 106 Q 130 92 198 112", None, OL, 5)
           + path(f"M {EYE_L - 15} {EYE_Y - 12} Q {EYE_L} {EYE_Y - 18} {EYE_L + 15} {EYE_Y - 10} "
                  f"Q {EYE_L + 16} {EYE_Y + 12} {EYE_L} {EYE_Y + 14} Q {EYE_L - 16} {EYE_Y + 10} "
                  f"{EYE_L - 15} {EYE_Y - 12} Z", "#2a2630", OL, 4)
           + polygon(star_points(EYE_L, EYE_Y, 6, 2.6), "#ffd34d", None))
    A[18] = (p, None, "star eyepatch")

    # 19 flower crown
    p = new(19)
    ring = path("M 64 92 Q 130 56 196 92", None, "#6a9e3a", 6)
    flowers = ""
    for i, (x, c) in enumerate(((72, "#f7a8c0"), (96, WHITE), (120, "#ffd34d"), (144, "#f7a8c0"),
                                (168, WHITE), (190, "#ffd34d"))):
        y = 92 - 36 * (1 - ((x - 130) / 66) ** 2) * 0.85
        flowers += "".join(circle(x + 7 * math.cos(a), y + 7 * math.sin(a), 5.5, c, OL, 2.5)
                           for a in (0, 1.26, 2.51, 3.77, 5.03)) + circle(x, y, 4, "#e0b04a", None)
    p.over(path("M 64 92 Q 130 56 196 92", None, OL, 10) + ring + flowers)
    A[19] = (p, None, "flower crown")

    # 20 the final form: jewelled tiara, and wings behind her
    p = new(20)
    p.over(path("M 92 74 Q 130 56 168 74 L 160 62 L 146 60 L 130 34 L 114 60 L 100 62 Z", "#f2f2f7", OL, 4)
           + polygon([(130, 42), (137, 52), (130, 62), (123, 52)], "#ff6fd8", OL, 3)
           + circle(104, 66, 3.5, "#7fd0e8", OL, 2) + circle(156, 66, 3.5, "#7fd0e8", OL, 2)
           + polygon(star_points(130, 26, 8, 3.5), "#fff3b0", OL, 2.5))
    back = Part("acc_20_back")
    wing = ("M 104 200 Q 70 110 20 112 Q 2 120 12 142 Q -2 154 10 172 Q 0 188 18 200 Q 14 222 42 224 "
            "Q 62 240 92 228 Q 106 222 108 210 Z")
    back.over(path(wing, "#fbf7ff", OL, 5) + path(mirror(wing), "#fbf7ff", OL, 5)
              + path("M 96 190 Q 60 150 26 142 M 98 204 Q 60 180 22 180 M 100 214 Q 70 206 34 210", None,
                     "#d8cfe8", 4)
              + path(mirror("M 96 190 Q 60 150 26 142 M 98 204 Q 60 180 22 180 M 100 214 Q 70 206 34 210"),
                     None, "#d8cfe8", 4))
    A[20] = (p, back, "jewelled tiara and white wings (final form)")
    return A
