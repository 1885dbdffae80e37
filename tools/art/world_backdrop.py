"""The drawing kit of the area panoramas: a scene that tints every colour for its phase,
the skies, and the background props (buildings, trees, fences, machinery ...) that the
area compositions in world_areas.py are made of.

Every prop is drawn through Scene.k(), so one composition function yields the day, evening
and night version of an area. Random choices come from generators seeded by the area and
never depend on the phase, so the three versions have the same layout.
"""
import math
from contextlib import contextmanager

from world_svg import *  # noqa: F401,F403  (shapes, palette, colour maths)

W, H = 5760, 1080
BASE = 850          # where the mid layer stands; the ground strip covers the screen below


class Scene(Drawing):
    def __init__(self, phase, key, w=W, h=H):
        super().__init__(SVG, "g")
        self.P = phase
        self.key = key
        self.w, self.h = w, h
        self.d = 0.0            # current depth (0 mid layer .. 1 horizon)
        self.rng = seeded(key, "layout")
        self.glow_id = self.gradient_radial([(0, LIGHT, 0.55), (0.45, LIGHT, 0.22), (1, LIGHT, 0)])
        self.glow_soft = self.gradient_radial([(0, "#fff3c4", 0.35), (1, "#fff3c4", 0)])
        # Parts drawn apart from the panorama because they move: name -> (w, h, body).
        self.sides = {}

    # ---- colours
    def k(self, c, depth=None):
        return self.P.c(c, self.d if depth is None else depth)

    @property
    def ol(self):
        """Outline colour of the current layer, or None for hazy far layers."""
        return None if self.d > 0.3 else self.P.c(OL, self.d)

    @property
    def sw(self):
        return SW

    @property
    def night(self):
        return self.P.name == "night"

    @property
    def evening(self):
        return self.P.name == "evening"

    @property
    def lit(self):
        return self.P.lit

    def chance(self, *key):
        """A phase-independent random number in [0, 1) for a lighting decision."""
        return seeded(self.key, *key).random()

    @contextmanager
    def layer(self, depth):
        old = self.d
        self.d = depth
        yield
        self.d = old

    # ---- light
    def glow(self, x, y, r, strong=1.0):
        if self.lit:
            self.add(circle(x, y, r, self.glow_id, None, opacity=min(1.0, strong)))

    def window(self, x, y, w, h, frame=None, cross=True, lit_share=None, curtain=None):
        """A window: glass by day, lit or dark in the evening and at night."""
        ol = self.ol
        share = lit_share if lit_share is not None else (0.25 if self.evening else 0.5)
        on = self.lit and self.chance("win", round(x), round(y)) < share
        if on:
            glass = LIGHT
        elif self.lit:
            glass = self.k("#3e4a6e") if self.night else self.k("#8a7f9a")
        else:
            glass = self.k(GLASS)
        self.add(rect(x, y, w, h, glass, ol, self.sw * (0.8 if ol else 0)))
        if not on and not self.night and w > 20:
            self.add(polygon([(x + w * 0.15, y + h * 0.85), (x + w * 0.55, y + h * 0.12),
                              (x + w * 0.75, y + h * 0.12), (x + w * 0.35, y + h * 0.85)],
                             self.k("#ffffff"), None, opacity=0.45))
        if curtain:
            self.add(rect(x + 2, y + 2, w * 0.28, h - 4, self.k(curtain), None))
            self.add(rect(x + w - 2 - w * 0.28, y + 2, w * 0.28, h - 4, self.k(curtain), None))
        if cross and w > 28 and ol:
            self.add(line(x + w / 2, y, x + w / 2, y + h, ol, 4))
            self.add(line(x, y + h / 2, x + w, y + h / 2, ol, 4))
        if on:
            self.glow(x + w / 2, y + h / 2, max(w, h) * 1.3, 0.8)
        return on


# ---------------------------------------------------------------- sky
def sky(s, sun_x=None, clouds=8, cloud_y=(80, 420), moon_x=None, stars=140):
    P = s.P
    fill = s.gradient_linear(P.sky)
    s.add(rect(0, 0, s.w, s.h, fill, None))
    rng = seeded(s.key, "sky")
    sun_x = rng.uniform(0.15, 0.85) * s.w if sun_x is None else sun_x
    moon_x = (s.w - sun_x) if moon_x is None else moon_x
    if P.name == "day":
        halo = s.gradient_radial([(0, "#fffbe0", 0.9), (0.35, "#fff2b0", 0.45), (1, "#fff2b0", 0)])
        s.add(circle(sun_x, 170, 260, halo, None))
        s.add(circle(sun_x, 170, 78, "#fff4b8", None))
        s.add(circle(sun_x, 170, 64, "#ffe27a", None))
    elif P.name == "evening":
        halo = s.gradient_radial([(0, "#fff0b0", 0.95), (0.3, "#ffc070", 0.5), (1, "#ff9a60", 0)])
        s.add(circle(sun_x, 600, 520, halo, None))
        s.add(circle(sun_x, 600, 120, "#ffe8a0", None))
        s.add(circle(sun_x, 600, 104, "#ffd070", None))
        for i, yy in enumerate((560, 600, 640)):
            s.add(rect(sun_x - 180 + i * 30, yy, 360 - i * 60, 8, "#f7a35c", None, rx=4, opacity=0.8))
    else:
        srng = seeded(s.key, "stars")
        for i in range(stars):
            x, y = srng.uniform(0, s.w), srng.uniform(0, 640) ** 1.0
            r = srng.choice((2, 2, 3, 3, 4))
            if srng.random() < 0.12:
                s.add(polygon(star_points(x, y, r * 3.2, r * 0.8, 4, 0), "#fff6d0", None))
            else:
                s.add(circle(x, y, r, "#fff6d0", None, opacity=srng.choice((0.5, 0.7, 0.9))))
        halo = s.gradient_radial([(0, "#fff6d8", 0.5), (0.4, "#c9c3ff", 0.18), (1, "#c9c3ff", 0)])
        s.add(circle(moon_x, 190, 300, halo, None))
        s.add(circle(moon_x, 190, 74, "#fff4d6", None))
        s.add(circle(moon_x - 22, 172, 16, "#e8dcb8", None))
        s.add(circle(moon_x + 26, 210, 11, "#e8dcb8", None))
        s.add(circle(moon_x + 12, 160, 7, "#e8dcb8", None))
    crng = seeded(s.key, "clouds")
    for i in range(clouds):
        x = (i + crng.uniform(0.1, 0.9)) * s.w / clouds
        y = crng.uniform(*cloud_y)
        cloud(s, x, y, crng.uniform(0.7, 1.4), crng)


def cloud(s, x, y, scale, rng):
    P = s.P
    if P.name == "day":
        top, under = "#ffffff", "#e3f3fb"
    elif P.name == "evening":
        top, under = "#ffd9b8", "#f59a7e"
    else:
        top, under = "#6a62a6", "#4a4484"
    n = rng.randint(3, 5)
    w = 90 * scale
    parts = []
    for i in range(n):
        cx = x + (i - (n - 1) / 2) * w * 0.75
        r = w * (0.55 + 0.45 * math.sin(math.pi * (i + 0.5) / n)) * rng.uniform(0.85, 1.1)
        parts.append((cx, y - r * 0.35, r))
    left = parts[0][0] - parts[0][2]
    right = parts[-1][0] + parts[-1][2]
    op = 0.92 if P.name != "night" else 0.8
    body = ""
    body += rect(left, y - 4, right - left, 40 * scale, under, None, rx=20 * scale)
    for cx, cy, r in parts:
        body += circle(cx, cy + 10 * scale, r, under, None)
    for cx, cy, r in parts:
        body += circle(cx, cy, r * 0.94, top, None)
    body += rect(left + 10, y - 10 * scale, right - left - 20, 30 * scale, top, None, rx=15 * scale)
    s.add(group(body, opacity=op))


# ---------------------------------------------------------------- far silhouettes
def hills(s, base_y, amp, n, colour, depth, seed="hills", top=None):
    rng = seeded(s.key, seed)
    pts = [(-50, s.h)]
    step = (s.w + 100) / n
    for i in range(n + 1):
        pts.append((-50 + i * step, base_y - amp * rng.uniform(0.2, 1.0)))
    pts.append((s.w + 50, s.h))
    body = [(-50, s.h)] + pts[1:-1] + [(s.w + 50, s.h)]
    d = smooth_d(pts[1:-1], closed=False)
    d += f" L {s.w + 50} {s.h} L -50 {s.h} Z"
    s.add(path(d, s.k(colour, depth), None))
    return body


def skyline(s, base_y, depth, colour="#7f8fa8", seed="skyline", hmin=120, hmax=360,
            wmin=80, wmax=220, windows=True, gap=(0, 30), towers=0.15):
    """A row of flat city silhouettes with a few lit windows at night."""
    rng = seeded(s.key, seed)
    x = -40
    fill = s.k(colour, depth)
    winc = s.k(lighten(colour, 0.25), depth)
    while x < s.w + 40:
        w = rng.uniform(wmin, wmax)
        h = rng.uniform(hmin, hmax)
        kind = rng.random()
        s.add(rect(x, base_y - h, w, h + 400, fill, None))
        if kind < towers:
            s.add(rect(x + w * 0.4, base_y - h - 60, 8, 60, fill, None))
            if s.lit:
                s.add(circle(x + w * 0.4 + 4, base_y - h - 62, 5, "#ff6b5a", None))
        elif kind < 0.35:
            s.add(polygon([(x - 6, base_y - h), (x + w / 2, base_y - h - w * 0.3), (x + w + 6, base_y - h)], fill, None))
        elif kind < 0.5:
            s.add(rect(x + w * 0.15, base_y - h - 24, w * 0.25, 24, fill, None))
        if windows:
            cols = max(1, int(w // 34))
            rows = max(1, int(h // 46))
            for r in range(rows):
                for c in range(cols):
                    wx = x + 12 + c * (w - 24) / max(1, cols) + 4
                    wy = base_y - h + 20 + r * 46
                    if wy > base_y - 20:
                        continue
                    on = s.lit and s.chance(seed, round(wx), round(wy)) < (0.25 if s.evening else 0.35)
                    if on:
                        s.add(rect(wx, wy, 12, 18, LIGHT, None, opacity=0.85))
                    elif rng.random() < 0.5 and not s.lit:
                        s.add(rect(wx, wy, 12, 18, winc, None))
        x += w + rng.uniform(*gap)


def treeline(s, base_y, depth, colour="#5f8f3e", seed="trees", size=(60, 130), pines=0.4):
    rng = seeded(s.key, seed)
    fill = s.k(colour, depth)
    x = -60
    while x < s.w + 60:
        r = rng.uniform(*size)
        if rng.random() < pines:
            h = r * 3.2
            s.add(polygon([(x - r * 0.7, base_y + 10), (x, base_y - h), (x + r * 0.7, base_y + 10)], fill, None))
        else:
            s.add(circle(x, base_y - r * 0.8, r, fill, None))
            s.add(circle(x + r * 0.6, base_y - r * 0.4, r * 0.75, fill, None))
        x += r * rng.uniform(0.7, 1.3)
    s.add(rect(-10, base_y, s.w + 20, s.h - base_y, fill, None))


def band(s, y, colour, depth=0.0, h=None):
    s.add(rect(-10, y, s.w + 20, (s.h - y) if h is None else h, s.k(colour, depth), None))


# ---------------------------------------------------------------- mid-layer props
def building(s, x, w, h, wall=BRICK, roof="flat", roof_colour=ROOF, base=BASE, win_rows=None,
             win_cols=None, door=True, ruined=False, trim=None, sign=None, bricks=True,
             curtain=None, awning=None, seed=None, lit_share=None, spacing=110):
    """A side-on town building: wall, windows, a roof, optional awning and ruin damage."""
    ol, sw = s.ol, s.sw
    rng = seeded(s.key, "bld", seed if seed is not None else round(x))
    top = base - h
    wallc = s.k(wall)
    shade = s.k(darken(wall, 0.16))
    light = s.k(lighten(wall, 0.14))
    if ruined:
        # a jagged broken top edge
        pts = [(x, base + 20), (x, top + rng.uniform(0, 40))]
        n = max(3, int(w // 50))
        for i in range(1, n):
            pts.append((x + w * i / n, top + rng.uniform(0, h * 0.35)))
        pts += [(x + w, top + rng.uniform(0, 60)), (x + w, base + 20)]
        s.add(polygon(pts, wallc, ol, sw))
    else:
        s.add(rect(x, top, w, h + 20, wallc, ol, sw))
    s.add(rect(x + w - 22, top + 4, 18, h + 14, shade, None))  # side shade
    if bricks and not ruined:
        for i in range(int(h // 60)):
            by = top + 30 + i * 60
            bx = x + 20 + (i % 3) * 37 + rng.uniform(0, w * 0.5)
            if bx + 50 < x + w - 26:
                s.add(rect(bx, by, 44, 18, shade, None, rx=3))
                s.add(rect(bx + 20, by + 22, 36, 16, light, None, rx=3))
    if trim:
        s.add(rect(x - 6, top + h * 0.55, w + 12, 14, s.k(trim), ol, sw * 0.7))
    if roof == "gable":
        s.add(polygon([(x - 24, top + 4), (x + w / 2, top - w * 0.38), (x + w + 24, top + 4)],
                      s.k(roof_colour), ol, sw))
        s.add(polygon([(x + w / 2, top - w * 0.38 + 16), (x + w + 10, top - 4), (x + w / 2 + 20, top - 4)],
                      s.k(darken(roof_colour, 0.15)), None))
    elif roof == "flat":
        s.add(rect(x - 12, top - 18, w + 24, 22, s.k(roof_colour), ol, sw))
    elif roof == "slope":
        s.add(polygon([(x - 20, top + 6), (x - 6, top - 50), (x + w + 20, top - 20), (x + w + 24, top + 6)],
                      s.k(roof_colour), ol, sw))
    rows = win_rows if win_rows is not None else max(1, int((h - 80) // spacing))
    cols = win_cols if win_cols is not None else max(1, int(w // spacing))
    ww, wh = 52, 66
    for r in range(rows):
        for c in range(cols):
            wx = x + (c + 0.5) * w / cols - ww / 2
            wy = top + 40 + r * spacing
            if door and r == rows - 1 and c == cols // 2 and rows * spacing > h - 120:
                continue
            if wy + wh > base - 100 and door and abs((wx + ww / 2) - (x + w / 2)) < 70:
                continue
            if ruined and rng.random() < 0.3:
                s.add(rect(wx, wy, ww, wh, s.k("#3a2c34"), ol, sw * 0.8))
                s.add(line(wx + 4, wy + 10, wx + ww - 6, wy + wh - 12, s.k(WOOD_DARK), 8))
                continue
            s.window(wx, wy, ww, wh, curtain=curtain, lit_share=lit_share)
            s.add(rect(wx - 6, wy + wh - 2, ww + 12, 10, s.k(lighten(wall, 0.35)), ol, sw * 0.6))
    if door:
        dw, dh = 64, 108
        dx = x + w / 2 - dw / 2
        s.add(rect(dx, base - dh, dw, dh + 10, s.k(WOOD_DARK), ol, sw))
        s.add(rect(dx + 10, base - dh + 12, dw - 20, 36, s.k(WOOD), None))
        s.add(circle(dx + dw - 14, base - dh / 2, 5, s.k(GOLD), None))
        if s.lit:
            s.add(circle(dx + dw / 2, base - dh - 22, 8, LIGHT, ol, 3))
            s.glow(dx + dw / 2, base - dh - 22, 70)
    if awning:
        aw_y = base - 150
        stripes = 6
        for i in range(stripes):
            c = awning[i % len(awning)]
            ax = x - 10 + i * (w + 20) / stripes
            s.add(polygon([(ax, aw_y - 40), (ax + (w + 20) / stripes, aw_y - 40),
                           (ax + (w + 20) / stripes + 6, aw_y + 10), (ax + 6, aw_y + 10)], s.k(c), None))
        s.add(rect(x - 10, aw_y - 44, w + 20, 8, s.k(darken(awning[0], 0.2)), ol, sw * 0.7))
        for i in range(stripes):
            ax = x - 4 + i * (w + 20) / stripes
            s.add(path(f"M {fmt(ax)} {aw_y + 8} q {fmt((w + 20) / stripes / 2)} 22 {fmt((w + 20) / stripes)} 0",
                       s.k(awning[i % len(awning)]), ol, sw * 0.6))
    if sign:
        sx = x + w * 0.15
        s.add(rect(sx, top + 10, w * 0.7, 36, s.k(sign), ol, sw * 0.8, rx=6))
    return top


def pipe_h(s, x0, x1, y, r, colour=METAL):
    ol = s.ol
    s.add(rect(x0, y - r, x1 - x0, 2 * r, s.k(colour), ol, s.sw))
    s.add(rect(x0 + 4, y - r + 5, x1 - x0 - 8, r * 0.45, s.k(lighten(colour, 0.25)), None))
    n = max(1, int((x1 - x0) // 220))
    for i in range(n + 1):
        jx = x0 + (x1 - x0) * i / max(1, n)
        s.add(rect(jx - 10, y - r - 6, 20, 2 * r + 12, s.k(darken(colour, 0.15)), ol, s.sw * 0.7, rx=4))


def pipe_v(s, x, y0, y1, r, colour=METAL):
    ol = s.ol
    s.add(rect(x - r, y0, 2 * r, y1 - y0, s.k(colour), ol, s.sw))
    s.add(rect(x - r + 5, y0 + 4, r * 0.45, y1 - y0 - 8, s.k(lighten(colour, 0.25)), None))
    n = max(1, int((y1 - y0) // 200))
    for i in range(n + 1):
        jy = y0 + (y1 - y0) * i / max(1, n)
        s.add(rect(x - r - 6, jy - 10, 2 * r + 12, 20, s.k(darken(colour, 0.15)), ol, s.sw * 0.7, rx=4))


def tree(s, x, h, kind="round", colour=GRASS, base=BASE, seed=None):
    ol, sw = s.ol, s.sw
    rng = seeded(s.key, "tree", seed if seed is not None else round(x))
    trunk = s.k(WOOD_DARK)
    if kind == "dead":
        s.add(path(f"M {x - 16} {base + 10} L {x - 10} {base - h * 0.6} L {x - 50} {base - h * 0.85} "
                   f"M {x - 10} {base - h * 0.6} L {x + 6} {base - h} M {x + 2} {base - h * 0.7} "
                   f"L {x + 52} {base - h * 0.9} M {x + 16} {base + 10} L {x + 8} {base - h * 0.55}",
                   None, ol or trunk, 26))
        s.add(path(f"M {x - 16} {base + 10} L {x - 10} {base - h * 0.6} L {x - 50} {base - h * 0.85} "
                   f"M {x - 10} {base - h * 0.6} L {x + 6} {base - h} M {x + 2} {base - h * 0.7} "
                   f"L {x + 52} {base - h * 0.9} M {x + 16} {base + 10} L {x + 8} {base - h * 0.55}",
                   None, s.k("#6e5a4e"), 14))
        s.add(polygon([(x - 20, base + 10), (x - 8, base - h * 0.55), (x + 10, base - h * 0.55), (x + 22, base + 10)],
                      s.k("#6e5a4e"), ol, sw))
        return
    s.add(polygon([(x - 18, base + 10), (x - 10, base - h * 0.5), (x + 10, base - h * 0.5), (x + 18, base + 10)],
                  trunk, ol, sw))
    leaf, leaf_d, leaf_l = s.k(colour), s.k(darken(colour, 0.18)), s.k(lighten(colour, 0.18))
    if kind == "pine":
        for i in range(3):
            wy = base - h * (0.25 + i * 0.25)
            ww = h * (0.36 - i * 0.08)
            s.add(polygon([(x - ww, wy + 30), (x, wy - h * 0.32), (x + ww, wy + 30)], leaf, ol, sw))
            s.add(polygon([(x + 4, wy - h * 0.26), (x + ww - 10, wy + 22), (x + 10, wy + 22)], leaf_d, None))
    else:
        r = h * 0.3
        cy = base - h + r
        pts = blob_pts(x, cy, r * 1.15, r, 9, 0.12, rng)
        s.add(path(smooth_d(pts), leaf, ol, sw))
        s.add(path(smooth_d(blob_pts(x + r * 0.35, cy + r * 0.3, r * 0.6, r * 0.45, 7, 0.1, rng)), leaf_d, None))
        s.add(path(smooth_d(blob_pts(x - r * 0.35, cy - r * 0.35, r * 0.45, r * 0.3, 7, 0.1, rng)), leaf_l, None))


def bush(s, x, w, h, colour=GRASS, base=BASE, seed=None):
    rng = seeded(s.key, "bush", seed if seed is not None else round(x))
    pts = [(x - w / 2, base + 10)]
    n = 5
    for i in range(n + 1):
        a = math.pi * (1 - i / n)
        pts.append((x + math.cos(a) * w / 2 * rng.uniform(0.9, 1.05), base - math.sin(a) * h * rng.uniform(0.8, 1.1)))
    pts.append((x + w / 2, base + 10))
    s.add(path(smooth_d(pts[1:-1], closed=False) + f" L {fmt(x + w / 2)} {base + 10} L {fmt(x - w / 2)} {base + 10} Z",
               s.k(colour), s.ol, s.sw))
    s.add(path(smooth_d(blob_pts(x - w * 0.15, base - h * 0.55, w * 0.2, h * 0.18, 6, 0.1, rng)),
               s.k(lighten(colour, 0.15)), None))


def fence_wood(s, x0, x1, h=120, base=BASE, colour=WOOD, gap=8, pw=34):
    ol, sw = s.ol, s.sw
    rng = seeded(s.key, "fence", round(x0))
    s.add(rect(x0, base - h * 0.75, x1 - x0, 16, s.k(darken(colour, 0.2)), ol, sw * 0.8))
    s.add(rect(x0, base - h * 0.3, x1 - x0, 16, s.k(darken(colour, 0.2)), ol, sw * 0.8))
    x = x0
    while x < x1 - pw:
        hh = h * rng.uniform(0.9, 1.05)
        tilt = rng.uniform(-3, 3)
        s.add(group(polygon([(x, base + 10), (x, base - hh + 12), (x + pw / 2, base - hh), (x + pw, base - hh + 12),
                             (x + pw, base + 10)], s.k(colour), ol, sw), tr(rot=tilt, cx=x + pw / 2, cy=base)))
        x += pw + gap


def fence_chain(s, x0, x1, h=200, base=BASE, post=METAL_DARK):
    ol, sw = s.ol, s.sw
    n = max(1, int((x1 - x0) // 260))
    step = (x1 - x0) / n
    wire = s.k("#9aa6b0")
    # diamond mesh drawn as two sets of diagonal lines
    mesh = []
    for i in range(int((x1 - x0) // 30) + 8):
        xa = x0 + i * 30 - h
        mesh.append(f"M {fmt(xa)} {base} L {fmt(xa + h)} {base - h}")
        mesh.append(f"M {fmt(xa)} {base - h} L {fmt(xa + h)} {base}")
    # clip the mesh by drawing it only within x0..x1 via short segments
    segs = []
    for m in range(int((x1 - x0) // 30) + 1):
        xa = x0 + m * 30
        for j in range(int(h // 30)):
            ya = base - j * 30
            segs.append(f"M {fmt(xa)} {fmt(ya)} L {fmt(xa + 30)} {fmt(ya - 30)}")
            segs.append(f"M {fmt(xa)} {fmt(ya - 30)} L {fmt(xa + 30)} {fmt(ya)}")
    s.add(path(" ".join(segs), None, wire, 2.5, opacity=0.75))
    s.add(line(x0, base - h, x1, base - h, s.k(post), 8))
    for i in range(n + 1):
        px = x0 + i * step
        s.add(rect(px - 8, base - h - 14, 16, h + 24, s.k(post), ol, sw * 0.8, rx=4))


def lamp(s, x, h=320, base=BASE, colour="#4e5866"):
    ol, sw = s.ol, s.sw
    s.add(rect(x - 8, base - h, 16, h + 10, s.k(colour), ol, sw))
    s.add(rect(x - 16, base - 30, 32, 40, s.k(colour), ol, sw, rx=6))
    s.add(path(f"M {x} {base - h} q 0 -40 50 -40", None, ol or s.k(colour), 16))
    s.add(path(f"M {x} {base - h} q 0 -40 50 -40", None, s.k(colour), 8))
    head = LIGHT if s.lit else s.k("#f2eccc")
    s.add(polygon([(x + 30, base - h - 44), (x + 76, base - h - 44), (x + 68, base - h - 20), (x + 38, base - h - 20)],
                  s.k(colour), ol, sw))
    s.add(ellipse(x + 53, base - h - 18, 16, 8, head, ol, sw * 0.6))
    if s.lit:
        s.glow(x + 53, base - h - 14, 150)
        cone = s.gradient_linear([(0, LIGHT, 0.28), (1, LIGHT, 0)])
        s.add(polygon([(x + 40, base - h - 14), (x + 66, base - h - 14), (x + 150, base), (x - 44, base)], cone, None))


def barrel(s, x, base=BASE, colour="#4f7fa0", w=60, h=84, tilt=0, fire=False):
    ol, sw = s.ol, s.sw
    b = rect(x - w / 2, base - h, w, h, s.k(colour), ol, sw, rx=8)
    b += rect(x - w / 2, base - h * 0.7, w, 8, s.k(darken(colour, 0.25)), None)
    b += rect(x - w / 2, base - h * 0.32, w, 8, s.k(darken(colour, 0.25)), None)
    b += rect(x - w / 2 + 8, base - h + 8, 10, h - 16, s.k(lighten(colour, 0.25)), None, rx=4)
    s.add(group(b, tr(rot=tilt, cx=x, cy=base)) if tilt else b)
    if fire:
        f = "#ff8a3a" if s.lit else "#ff9a4a"
        s.add(path(f"M {x - 24} {base - h} q 6 -50 20 -70 q 2 30 14 30 q 6 -30 16 -44 q 10 40 -2 84 Z",
                   f, None))
        s.add(path(f"M {x - 10} {base - h} q 4 -26 12 -40 q 4 18 10 14 q 4 14 -4 26 Z", "#ffd36b", None))
        s.glow(x, base - h - 30, 220, 1)


def tyre(s, x, y, r=44, rot=0, flat=False):
    ol, sw = s.ol, s.sw
    if flat:
        s.add(ellipse(x, y, r * 1.25, r * 0.42, s.k("#3d3b40"), ol, sw))
        s.add(ellipse(x, y - 4, r * 0.6, r * 0.18, s.k("#232127"), None))
    else:
        s.add(circle(x, y, r, s.k("#3d3b40"), ol, sw))
        s.add(circle(x, y, r * 0.5, s.k("#8c99a6"), ol, sw * 0.7))
        s.add(circle(x, y, r * 0.2, s.k("#5e6b78"), None))
        s.add(path(f"M {fmt(x - r * 0.7)} {fmt(y - r * 0.45)} A {fmt(r * 0.84)} {fmt(r * 0.84)} 0 0 1 {fmt(x + r * 0.2)} {fmt(y - r * 0.82)}",
                   None, s.k("#5a5860"), 6))


def car_wreck(s, x, base=BASE, colour="#5fa3c7", w=300, flip=False, tilt=0, rusty=True):
    """A side-on wrecked car (facing right unless flipped)."""
    ol, sw = s.ol, s.sw
    h = w * 0.36
    body = ""
    c = s.k(colour)
    cd = s.k(darken(colour, 0.2))
    cl = s.k(lighten(colour, 0.2))
    body += path(f"M {-w / 2} {-h * 0.3} L {-w / 2 + 10} {-h * 0.75} L {-w * 0.25} {-h * 0.78} "
                 f"L {-w * 0.12} {-h * 1.25} L {w * 0.22} {-h * 1.25} L {w * 0.34} {-h * 0.8} "
                 f"L {w / 2 - 6} {-h * 0.72} L {w / 2} {-h * 0.3} L {w / 2 - 4} {-h * 0.12} L {-w / 2 + 4} {-h * 0.12} Z",
                 c, ol, sw)
    body += polygon([(-w * 0.08, -h * 0.8), (-w * 0.04, -h * 1.15), (w * 0.07, -h * 1.15), (w * 0.07, -h * 0.8)],
                    s.k("#3e4a6e") if s.night else s.k("#9cc6d8"), ol, sw * 0.7)
    body += polygon([(w * 0.11, -h * 0.8), (w * 0.11, -h * 1.15), (w * 0.2, -h * 1.15), (w * 0.29, -h * 0.8)],
                    s.k("#3e4a6e") if s.night else s.k("#9cc6d8"), ol, sw * 0.7)
    body += rect(-w / 2 + 6, -h * 0.5, w - 12, 10, cl, None)
    body += rect(-w / 2 + 6, -h * 0.28, w - 12, 10, cd, None)
    if rusty:
        body += path(f"M {-w * 0.32} {-h * 0.72} q 20 10 30 40 q -26 6 -44 -6 Z", s.k(RUST), None)
        body += path(f"M {w * 0.3} {-h * 0.55} q 24 -4 34 16 q -18 14 -34 4 Z", s.k(RUST), None)
    for wx in (-w * 0.3, w * 0.3):
        body += circle(wx, -h * 0.14, h * 0.3, s.k("#3d3b40"), ol, sw)
        body += circle(wx, -h * 0.14, h * 0.13, s.k(METAL), None)
    body += rect(w / 2 - 14, -h * 0.62, 14, 14, s.k("#ffe9a8"), ol, sw * 0.5)
    t = f"translate({fmt(x)} {fmt(base)})"
    if flip:
        t += " scale(-1 1)"
    if tilt:
        t += f" rotate({fmt(tilt)})"
    s.add(group(body, t))


def crate(s, x, y, size=80, colour=WOOD, tilt=0):
    ol, sw = s.ol, s.sw
    b = rect(-size / 2, -size, size, size, s.k(colour), ol, sw)
    b += rect(-size / 2 + 8, -size + 8, size - 16, size - 16, None, s.k(darken(colour, 0.25)), 5)
    b += line(-size / 2 + 10, -10, size / 2 - 10, -size + 10, s.k(darken(colour, 0.25)), 8)
    s.add(group(b, f"translate({fmt(x)} {fmt(y)})" + (f" rotate({fmt(tilt)})" if tilt else "")))


def container(s, x, y, w=420, h=170, colour="#c8674a"):
    ol, sw = s.ol, s.sw
    s.add(rect(x, y - h, w, h, s.k(colour), ol, sw))
    ribs = int(w // 28)
    for i in range(1, ribs):
        s.add(rect(x + i * w / ribs - 4, y - h + 10, 8, h - 20, s.k(darken(colour, 0.15)), None))
    s.add(rect(x, y - h, w, 14, s.k(lighten(colour, 0.2)), None))
    s.add(rect(x, y - h, w, h, None, ol, sw))


def wires(s, pts, sag=40, colour="#3b2a22", sw=3):
    d = []
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2 + sag
        d.append(f"M {fmt(x0)} {fmt(y0)} Q {fmt(mx)} {fmt(my)} {fmt(x1)} {fmt(y1)}")
    s.add(path(" ".join(d), None, s.k(colour), sw))


def bunting(s, x0, y0, x1, y1, sag=50, colours=("#e0604a", "#f0a83a", "#7cc35a", "#5fa3c7")):
    s.add(path(f"M {fmt(x0)} {fmt(y0)} Q {fmt((x0 + x1) / 2)} {fmt((y0 + y1) / 2 + sag * 2)} {fmt(x1)} {fmt(y1)}",
               None, s.k(OL), 3))
    n = max(2, int(abs(x1 - x0) // 46))
    for i in range(1, n):
        t = i / n
        x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * (x0 + x1) / 2 + t * t * x1
        y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * ((y0 + y1) / 2 + sag * 2) + t * t * y1
        s.add(polygon([(x - 15, y), (x + 15, y), (x, y + 34)], s.k(colours[i % len(colours)]), s.ol, 3))


def smoke(s, x, y, n=5, size=40, seed=None, colour=None):
    rng = seeded(s.key, "smoke", seed if seed is not None else round(x))
    c = colour or ("#e8eef2" if s.P.name == "day" else "#d9b3a0" if s.evening else "#6f6a9a")
    for i in range(n):
        r = size * (1 + i * 0.35)
        s.add(circle(x + i * 26 + rng.uniform(-8, 8), y - i * size * 1.1, r, c, None, opacity=0.75 - i * 0.1))


def junk_mound(s, x, w, h, base=BASE, seed=None, colour="#8a7b6e", rich=False):
    """A heap of scrap: a mound with tyres, sheets and pipes sticking out."""
    ol, sw = s.ol, s.sw
    rng = seeded(s.key, "mound", seed if seed is not None else round(x))
    pts = []
    n = 9
    for i in range(n + 1):
        t = i / n
        px = x - w / 2 + w * t
        py = base - h * math.sin(math.pi * t) ** 0.8 * rng.uniform(0.85, 1.08)
        pts.append((px, py))
    d = smooth_d(pts, closed=False) + f" L {fmt(x + w / 2)} {base + 20} L {fmt(x - w / 2)} {base + 20} Z"
    # bits behind the outline first
    for i in range(int(w // 120)):
        t = rng.uniform(0.2, 0.8)
        px = x - w / 2 + w * t
        py = base - h * math.sin(math.pi * t) ** 0.8 + 20
        kind = rng.random()
        if kind < 0.35:
            ang = rng.uniform(-50, 50)
            s.add(group(rect(-10, -rng.uniform(60, 130), 20, 140, s.k(METAL), ol, sw * 0.8),
                        f"translate({fmt(px)} {fmt(py)}) rotate({fmt(ang)})"))
        elif kind < 0.6:
            s.add(group(rect(-50, -60, 100, 70, s.k(rng.choice([RUST, BLUE, "#9b8a5a", METAL])), ol, sw * 0.8),
                        f"translate({fmt(px)} {fmt(py)}) rotate({fmt(rng.uniform(-30, 30))})"))
    s.add(path(d, s.k(colour), ol, sw))
    # surface junk
    for i in range(int(w // 55)):
        t = rng.uniform(0.08, 0.92)
        px = x - w / 2 + w * t
        top = base - h * math.sin(math.pi * t) ** 0.8
        py = rng.uniform(top + 30, base - 10)
        kind = rng.random()
        if kind < 0.22:
            tyre(s, px, py, rng.uniform(22, 36))
        elif kind < 0.45:
            c = rng.choice([RUST, BLUE, "#9b8a5a", METAL, "#c8674a", "#7c8f5a"])
            s.add(rect(px - 30, py - 18, rng.uniform(40, 80), rng.uniform(20, 40), s.k(c), ol, sw * 0.7,
                       rot=rng.uniform(-30, 30)))
        elif kind < 0.6:
            s.add(line(px - 30, py, px + 30, py - rng.uniform(-30, 30), s.k(METAL_DARK), 12))
        elif kind < 0.72 and rich:
            s.add(circle(px, py, 12, s.k(GOLD), ol, sw * 0.5))
        else:
            s.add(path(smooth_d(blob_pts(px, py, rng.uniform(18, 34), rng.uniform(10, 18), 6, 0.25, rng)),
                       s.k(darken(colour, rng.uniform(0.08, 0.2))), None))


def pylon(s, x, h=520, base=BASE, colour="#6d7884"):
    ol = s.ol
    c = s.k(colour)
    w = h * 0.28
    d = (f"M {fmt(x - w / 2)} {base + 10} L {x} {base - h} L {fmt(x + w / 2)} {base + 10} "
         f"M {fmt(x - w * 0.36)} {fmt(base - h * 0.3)} L {fmt(x + w * 0.36)} {fmt(base - h * 0.3)} "
         f"M {fmt(x - w * 0.22)} {fmt(base - h * 0.6)} L {fmt(x + w * 0.22)} {fmt(base - h * 0.6)} ")
    # lattice
    for i in range(6):
        y0 = base - h * i / 6
        y1 = base - h * (i + 1) / 6
        w0 = w / 2 * (1 - i / 6)
        w1 = w / 2 * (1 - (i + 1) / 6)
        d += f"M {fmt(x - w0)} {fmt(y0)} L {fmt(x + w1)} {fmt(y1)} M {fmt(x + w0)} {fmt(y0)} L {fmt(x - w1)} {fmt(y1)} "
    arms = [(base - h * 0.72, w * 1.1), (base - h * 0.86, w * 0.8)]
    for ay, aw in arms:
        d += f"M {fmt(x - aw)} {fmt(ay)} L {fmt(x + aw)} {fmt(ay)} L {x} {fmt(ay - 40)} Z "
    if ol:
        s.add(path(d, None, ol, 14))
    s.add(path(d, None, c, 7))
    for ay, aw in arms:
        for sx in (-1, 1):
            s.add(rect(x + sx * aw - 5, ay, 10, 26, s.k("#d9e0e6"), ol, 3))
    return [(x - arms[0][1], arms[0][0] + 26), (x + arms[0][1], arms[0][0] + 26)]


def crane_lattice(s, x, h=620, base=BASE, reach=520, colour=GOLD, hook_len=220, magnet=True):
    ol, sw = s.ol, s.sw
    c = s.k(colour)
    w = 60
    d = f"M {x - w / 2} {base + 10} L {x - w / 2} {base - h} M {x + w / 2} {base + 10} L {x + w / 2} {base - h} "
    n = int(h // 60)
    for i in range(n):
        y0 = base - i * 60
        d += f"M {x - w / 2} {fmt(y0)} L {x + w / 2} {fmt(y0 - 60)} "
    arm_y = base - h
    d += f"M {x - 160} {arm_y} L {x + reach} {arm_y} M {x - 160} {arm_y - 50} L {x + reach * 0.7} {arm_y - 50} "
    for i in range(int((reach + 160) // 60)):
        ax = x - 160 + i * 60
        d += f"M {ax} {arm_y} L {ax + 60} {arm_y - 50 if ax + 60 < x + reach * 0.7 else arm_y} "
    d += f"M {x} {arm_y} L {x} {arm_y - 110} L {x + reach} {arm_y} M {x} {arm_y - 110} L {x - 160} {arm_y}"
    if ol:
        s.add(path(d, None, ol, 16))
    s.add(path(d, None, c, 8))
    s.add(rect(x - 190, arm_y - 10, 70, 60, s.k(METAL_DARK), ol, sw))
    s.add(rect(x - 40, arm_y + 10, 80, 70, s.k(lighten(colour, 0.1)), ol, sw, rx=6))
    s.window(x - 26, arm_y + 22, 52, 34, cross=False, lit_share=0.9)
    hx = x + reach * 0.8
    s.add(line(hx, arm_y, hx, arm_y + hook_len, s.k("#3b3b3b"), 4))
    if magnet:
        s.add(rect(hx - 60, arm_y + hook_len, 120, 36, s.k(METAL_DARK), ol, sw, rx=8))
        s.add(rect(hx - 50, arm_y + hook_len + 30, 100, 14, s.k("#e0604a"), ol, sw * 0.6))


def ferris_wheel(s, x, r=300, base=BASE, broken=True):
    ol, sw = s.ol, s.sw
    cy = base - r - 80
    c = s.k("#e8e2d2")
    s.add(polygon([(x - r * 0.5, base + 10), (x, cy), (x + r * 0.5, base + 10)], None, ol or c, 18))
    s.add(polygon([(x - r * 0.5, base + 10), (x, cy), (x + r * 0.5, base + 10)], None, s.k("#8c99a6"), 10))
    spokes = ""
    for i in range(12):
        a = math.radians(i * 30 + 8)
        spokes += f"M {x} {fmt(cy)} L {fmt(x + math.cos(a) * r)} {fmt(cy + math.sin(a) * r)} "
    if ol:
        s.add(path(spokes, None, ol, 10))
    s.add(path(spokes, None, c, 5))
    # broken: the rim misses a piece
    a0, a1 = (20, 330) if broken else (0, 360)
    rim = pts_d(arc_pts(x, cy, r, a0, a1, 40), closed=False)
    if ol:
        s.add(path(rim, None, ol, 20))
    s.add(path(rim, None, c, 12))
    s.add(path(pts_d(arc_pts(x, cy, r * 0.9, a0, a1, 40), closed=False), None, s.k("#e0604a"), 5))
    s.add(circle(x, cy, 26, s.k("#e0604a"), ol, sw))
    cols = ["#e0604a", "#f0a83a", "#5fa3c7", "#7cc35a", "#c07ad8", "#f0a83a"]
    for i in range(12):
        if broken and i in (0, 11):
            continue
        a = math.radians(i * 30 + 8)
        gx, gy = x + math.cos(a) * r, cy + math.sin(a) * r
        tilt = 14 if broken and i % 4 == 1 else 0
        g = rect(-26, 6, 52, 44, s.k(cols[i % len(cols)]), ol, sw * 0.8, rx=10)
        g += rect(-18, 14, 36, 18, s.k(GLASS) if not s.lit else (LIGHT if s.chance("gond", i) < 0.3 else s.k("#3e4a6e")),
                  None, rx=4)
        g += line(0, 0, 0, 8, ol or s.k(OL), 4)
        s.add(group(g, f"translate({fmt(gx)} {fmt(gy)}) rotate({tilt})"))


def tent(s, x, w, h, colour="#5fa3c7", stripe="#f4e4c1", base=BASE, flag=True):
    ol, sw = s.ol, s.sw
    s.add(polygon([(x - w / 2, base + 10), (x, base - h), (x + w / 2, base + 10)], s.k(colour), ol, sw))
    s.add(polygon([(x, base - h), (x + w * 0.16, base + 10), (x + w * 0.34, base + 10)], s.k(stripe), None))
    s.add(polygon([(x - w * 0.12, base + 10), (x, base - h * 0.45), (x + w * 0.12, base + 10)], s.k("#3a2c34"), ol, sw * 0.7))
    s.add(polygon([(x - w / 2, base + 10), (x, base - h), (x + w / 2, base + 10)], None, ol, sw))
    if flag:
        s.add(line(x, base - h, x, base - h - 60, ol or s.k(OL), 5))
        s.add(polygon([(x, base - h - 60), (x + 44, base - h - 48), (x, base - h - 36)], s.k("#e0604a"), ol, 3))


def gravestone(s, x, base=BASE, kind=0, h=110, tilt=0, colour="#9aa0a8"):
    ol, sw = s.ol, s.sw
    c, cd = s.k(colour), s.k(darken(colour, 0.2))
    w = h * 0.62
    if kind == 0:
        g = path(f"M {-w / 2} 10 L {-w / 2} {-h + w / 2} A {w / 2} {w / 2} 0 0 1 {w / 2} {-h + w / 2} L {w / 2} 10 Z", c, ol, sw)
        g += rect(-w * 0.25, -h * 0.6, w * 0.5, 8, cd, None, rx=4)
        g += rect(-w * 0.3, -h * 0.45, w * 0.6, 8, cd, None, rx=4)
    elif kind == 1:
        g = path(f"M -10 10 L -10 {-h * 0.62} L {-w * 0.45} {-h * 0.62} L {-w * 0.45} {-h * 0.8} L -10 {-h * 0.8} "
                 f"L -10 {-h} L 10 {-h} L 10 {-h * 0.8} L {w * 0.45} {-h * 0.8} L {w * 0.45} {-h * 0.62} L 10 {-h * 0.62} L 10 10 Z",
                 c, ol, sw)
    else:
        g = rect(-w / 2, -h * 0.7, w, h * 0.7 + 10, c, ol, sw, rx=6)
        g += rect(-w / 2 - 8, -h * 0.74, w + 16, 14, cd, ol, sw * 0.6, rx=4)
    g += rect(-w / 2 - 6, 0, w + 12, 14, s.k("#7d8288"), ol, sw * 0.6)
    s.add(group(g, f"translate({fmt(x)} {fmt(base)}) rotate({fmt(tilt)})"))
