#!/usr/bin/env python3
"""Generates the area backgrounds: for every area a day, evening and night panorama
(5760x1080: sky, far layer, mid layer) and one ground strip (5760x240), plus the shared
deep-night overlay. Writes assets/pictures/areas/ and its README.md.

    python3 tools/art/world_areas.py            # every area
    python3 tools/art/world_areas.py 0 5 22     # only these areas (README lists only them)
"""
import sys

from world_backdrop import *  # noqa: F401,F403
import world_grounds

AREAS = {}


def area(num, name):
    def deco(fn):
        AREAS[num] = (name, fn)
        return fn
    return deco


# ====================================================================== field areas
@area(0, "the scrapyard: junk mountains, a magnet crane, car stacks behind a chain fence")
def a00(s):
    sky(s, sun_x=4200)
    skyline(s, 640, 0.75, "#8796ae", hmin=80, hmax=240, windows=True)
    hills(s, 700, 120, 12, "#9c8a78", 0.55)
    with s.layer(0.35):
        for i, x in enumerate(range(200, W, 900)):
            junk_mound(s, x + (i % 2) * 200, 900, 260, base=770, seed=f"far{i}", colour="#8d7d70")
    with s.layer(0.0):
        junk_mound(s, 520, 1000, 330, seed="m1")
        crane_lattice(s, 1500, h=600, reach=560)
        for i, x in enumerate((2150, 2450)):
            car_wreck(s, x, colour=("#5fa3c7", "#c8674a")[i], w=300)
        car_wreck(s, 2300, base=BASE - 108, colour="#7cc35a", w=290, tilt=-4)
        car_wreck(s, 2330, base=BASE - 206, colour=GOLD, w=270, tilt=3, flip=True)
        fence_chain(s, 2700, 3900, h=210)
        shack(s, 3300, 300, 230)
        for i, x in enumerate((4300, 4380, 4340)):
            tyre(s, x, BASE - 30 - (i // 2) * 60, 46)
        junk_mound(s, 4900, 1100, 360, seed="m2")
        barrel(s, 3950, colour="#4f7fa0")
        barrel(s, 4020, colour=RUST, tilt=8)
        lamp(s, 3680, 300)
        fence_chain(s, 5500, 5800, h=210)


def shack(s, x, w, h, base=BASE, wall="#9b8a5a"):
    """A corrugated-metal hut with a lamp over the door."""
    ol, sw = s.ol, s.sw
    top = base - h
    s.add(rect(x - w / 2, top, w, h + 20, s.k(wall), ol, sw))
    for i in range(1, int(w // 24)):
        s.add(line(x - w / 2 + i * 24, top + 8, x - w / 2 + i * 24, base + 10, s.k(darken(wall, 0.15)), 5))
    s.add(rect(x - w / 2 + 30, top + 40, 90, 60, s.k(RUST), None, opacity=0.6))
    s.add(polygon([(x - w / 2 - 30, top + 10), (x + w / 2 + 30, top - 30), (x + w / 2 + 34, top - 8),
                   (x - w / 2 - 26, top + 34)], s.k(METAL), ol, sw))
    s.window(x + 20, top + 50, 70, 56)
    s.add(rect(x - w / 2 + 40, base - 130, 70, 140, s.k(WOOD_DARK), ol, sw))
    s.add(circle(x - w / 2 + 96, base - 66, 5, s.k(GOLD), None))
    if s.lit:
        s.add(circle(x - w / 2 + 75, base - 150, 9, LIGHT, ol, 3))
        s.glow(x - w / 2 + 75, base - 150, 110)



@area(1, "the back streets: brick backs with fire escapes, washing lines, bins and wires")
def a01(s):
    sky(s, sun_x=1300, clouds=6)
    skyline(s, 560, 0.7, "#8a8fb0", hmin=200, hmax=460, wmin=100, wmax=240)
    skyline(s, 700, 0.45, "#8c7a8a", hmin=160, hmax=380, wmin=140, wmax=280, seed="near", towers=0.3)
    band(s, 700, "#8c7a8a", 0.45)
    with s.layer(0.0):
        walls = [(0, 520, 700, BRICK), (560, 460, 520, "#c8a07a"), (1100, 620, 760, "#b3684f"),
                 (1800, 300, 420, "#9c8a7a"), (2180, 560, 640, BRICK), (2820, 520, 700, "#a8b0a0"),
                 (3420, 600, 560, "#c8674a"), (4100, 480, 720, "#c8a07a"), (4660, 620, 600, "#b3684f"),
                 (5300, 520, 680, "#9c8a7a")]
        tops = []
        for i, (x, w, h, c) in enumerate(walls):
            top = building(s, x, w, h, c, roof="flat", roof_colour="#6a5a5a", door=(i % 3 == 1),
                           ruined=(i == 6), seed=i, spacing=(150, 130, 170)[i % 3])
            if i % 3 == 0:
                pipe_v(s, x + 24, top, BASE, 10, "#6d7884")
            tops.append((x, w, top))
        for i, (x, w, top) in enumerate(tops):
            if i % 2 == 0 and i != 6:
                fire_escape(s, x + w * 0.62, top + 90, min(3, int((BASE - top - 160) // 150)))
            if i % 3 == 2:
                ac_unit(s, x + 40, top + 180)
        for i, ((x0, w0, t0), (x1, w1, t1)) in enumerate(zip(tops, tops[1:])):
            if i % 2 == 0:
                washing_line(s, x0 + w0 * 0.45, max(t0, t1) + 120, x1 + w1 * 0.5, max(t0, t1) + 140)
        wires(s, [(-20, 300), (1000, 340), (2100, 290), (3300, 330), (4500, 300), (5800, 320)], sag=60, sw=4)
        for x in (700, 2500, 3900, 5000):
            dumpster(s, x)
        for x in (1650, 3300, 4700):
            lamp(s, x, 300)
        graffiti(s, 1300, BASE - 190)
        graffiti(s, 4300, BASE - 200)
        for x in (1500, 2950, 5500):
            barrel(s, x, colour=("#4f7fa0", RUST, "#7c8f5a")[x % 3])
        crate(s, 2600, BASE, 90)
        crate(s, 2660, BASE - 90, 70, tilt=8)


def fire_escape(s, x, y, floors, w=220):
    ol = s.ol
    c = s.k("#4a4652")
    for f in range(floors):
        py = y + f * 150
        s.add(rect(x - w / 2, py + 100, w, 12, c, ol, 4))
        rail = f"M {fmt(x - w / 2)} {py + 100} L {fmt(x - w / 2)} {py + 50} L {fmt(x + w / 2)} {py + 50} L {fmt(x + w / 2)} {py + 100} "
        for i in range(1, 8):
            rail += f"M {fmt(x - w / 2 + i * w / 8)} {py + 50} L {fmt(x - w / 2 + i * w / 8)} {py + 100} "
        s.add(path(rail, None, c, 5))
        if f < floors - 1:
            s.add(line(x - w / 2 + 20, py + 106, x + w / 2 - 30, py + 256, c, 8))
            for i in range(1, 7):
                t = i / 7
                sx = x - w / 2 + 20 + (w - 50) * t
                sy = py + 106 + 150 * t
                s.add(line(sx - 12, sy, sx + 12, sy, c, 5))


def ac_unit(s, x, y):
    ol = s.ol
    s.add(rect(x, y, 90, 70, s.k("#d0d4d8"), ol, s.sw, rx=6))
    s.add(circle(x + 45, y + 35, 24, s.k("#8c99a6"), ol, 4))
    for a in range(0, 360, 60):
        s.add(line(x + 45, y + 35, x + 45 + 20 * math.cos(math.radians(a)), y + 35 + 20 * math.sin(math.radians(a)),
                   s.k("#5e6b78"), 4))
    s.add(line(x + 20, y + 70, x + 20, y + 110, s.k("#5e6b78"), 5))


def washing_line(s, x0, y0, x1, y1):
    wires(s, [(x0, y0), (x1, y1)], sag=40, sw=3)
    rng = seeded(s.key, "wash", round(x0))
    cols = ["#ffffff", "#e0604a", "#5fa3c7", "#f0a83a", "#7cc35a", "#c9a7f0"]
    n = int(abs(x1 - x0) // 70)
    for i in range(1, n):
        t = i / n
        x = x0 + (x1 - x0) * t
        y = y0 + (y1 - y0) * t + 40 * 4 * t * (1 - t) * 0.5 * 2
        if rng.random() < 0.3:
            continue
        kind = rng.random()
        c = s.k(rng.choice(cols))
        if kind < 0.4:  # a shirt
            s.add(path(f"M {fmt(x - 26)} {fmt(y)} L {fmt(x + 26)} {fmt(y)} L {fmt(x + 38)} {fmt(y + 20)} L {fmt(x + 24)} {fmt(y + 26)} "
                       f"L {fmt(x + 22)} {fmt(y + 60)} L {fmt(x - 22)} {fmt(y + 60)} L {fmt(x - 24)} {fmt(y + 26)} L {fmt(x - 38)} {fmt(y + 20)} Z",
                       c, s.ol, 4))
        elif kind < 0.7:  # a sock pair
            s.add(path(f"M {fmt(x - 14)} {fmt(y)} L {fmt(x - 14)} {fmt(y + 36)} L {fmt(x - 2)} {fmt(y + 44)} L {fmt(x)} {fmt(y + 34)} L {fmt(x - 4)} {fmt(y)} Z",
                       c, s.ol, 3))
            s.add(path(f"M {fmt(x + 4)} {fmt(y)} L {fmt(x + 4)} {fmt(y + 36)} L {fmt(x + 16)} {fmt(y + 44)} L {fmt(x + 18)} {fmt(y + 34)} L {fmt(x + 14)} {fmt(y)} Z",
                       c, s.ol, 3))
        else:  # a towel
            s.add(rect(x - 24, y, 48, 54, c, s.ol, 4))
            s.add(rect(x - 24, y + 40, 48, 6, s.k("#ffffff"), None))
        s.add(rect(x - 3, y - 6, 6, 12, s.k(WOOD), None))


def dumpster(s, x, colour="#4f8a5a"):
    ol, sw = s.ol, s.sw
    s.add(polygon([(x - 110, BASE - 130), (x + 110, BASE - 130), (x + 100, BASE), (x - 100, BASE)], s.k(colour), ol, sw))
    s.add(polygon([(x - 120, BASE - 132), (x + 120, BASE - 150), (x + 122, BASE - 134), (x - 118, BASE - 118)],
                  s.k(darken(colour, 0.2)), ol, sw))
    s.add(rect(x - 80, BASE - 100, 160, 10, s.k(lighten(colour, 0.2)), None))
    s.add(rect(x - 40, BASE - 70, 80, 30, s.k(darken(colour, 0.15)), None, rx=4))
    for wx in (x - 80, x + 80):
        s.add(circle(wx, BASE + 4, 12, s.k("#3d3b40"), ol, 4))
    s.add(path(f"M {x - 60} {BASE - 132} q 10 -40 40 -30 q 20 -30 50 0 q 16 -10 22 28", s.k("#b8a88a"), ol, 4))


def graffiti(s, x, y):
    rng = seeded(s.key, "graf", round(x))
    cols = ["#e0604a", "#f0a83a", "#5fa3c7", "#c07ad8", "#7cc35a"]
    c1, c2 = rng.sample(cols, 2)
    pts = blob_pts(x, y, 120, 50, 10, 0.3, rng)
    s.add(path(smooth_d(pts), s.k(c1), s.k(darken(c1, 0.35)), 8, opacity=0.85))
    s.add(path(smooth_d(blob_pts(x - 30, y - 8, 50, 20, 7, 0.3, rng)), s.k(c2), None, opacity=0.9))
    s.add(polygon(star_points(x + 80, y - 40, 26, 10), s.k("#f5d77a"), s.k(darken(c1, 0.35)), 4))
    s.add(circle(x - 70, y + 24, 10, s.k("#ffffff"), None, opacity=0.8))


@area(2, "the market ruins: broken arcades, torn stall awnings, lantern strings, a clock tower")
def a02(s):
    sky(s, sun_x=2600, clouds=7)
    dome_skyline(s, 620, 0.7)
    hills(s, 720, 80, 10, "#a88a76", 0.5)
    with s.layer(0.0):
        arcade(s, 100, 1300, 420, "#e3c9a0", arches=5, ruined=True)
        clock_tower(s, 1700)
        arcade(s, 2000, 900, 360, "#d8b894", arches=4, ruined=True, seed=2)
        for i, x in enumerate((260, 700, 1150, 2300, 2800, 3300, 3800, 4600, 5200)):
            stall(s, x, colours=[("#e0604a", "#f4e4c1"), ("#5fa3c7", "#f4e4c1"), ("#7cc35a", "#f4e4c1"),
                                 ("#f0a83a", "#e0604a")][i % 4], torn=i % 2 == 0, seed=i)
        arcade(s, 3950, 1500, 440, "#e3c9a0", arches=6, ruined=True, seed=3)
        lantern_string(s, 300, 520, 1250, 540)
        lantern_string(s, 2250, 500, 3450, 520)
        lantern_string(s, 4400, 510, 5500, 520)
        for x in (3050, 5480):
            lamp(s, x, 320)
        for x in (1450, 2600, 4350):
            crate(s, x, BASE, 80)
            crate(s, x + 70, BASE, 70, tilt=-6)
            s.add(ellipse(x + 30, BASE - 6, 80, 10, s.k("#000000"), None, opacity=0.12))
        for x in (1550, 3600, 5650):
            umbrella(s, x)


def dome_skyline(s, base_y, depth):
    rng = seeded(s.key, "domes")
    c = s.k("#9d8aa0", depth)
    x = -60
    while x < s.w + 60:
        w = rng.uniform(160, 360)
        h = rng.uniform(120, 300)
        s.add(rect(x, base_y - h, w, h + 500, c, None))
        k = rng.random()
        if k < 0.35:
            s.add(path(f"M {fmt(x + w * 0.15)} {fmt(base_y - h)} A {fmt(w * 0.35)} {fmt(w * 0.35)} 0 0 1 {fmt(x + w * 0.85)} {fmt(base_y - h)} Z",
                       c, None))
            s.add(rect(x + w / 2 - 4, base_y - h - w * 0.35 - 40, 8, 40, c, None))
        elif k < 0.55:
            s.add(rect(x + w * 0.7, base_y - h - 180, 44, 180, c, None))
            s.add(polygon([(x + w * 0.7 - 8, base_y - h - 180), (x + w * 0.7 + 22, base_y - h - 240),
                           (x + w * 0.7 + 52, base_y - h - 180)], c, None))
        x += w + rng.uniform(-20, 40)


def arcade(s, x, w, h, colour, arches=4, ruined=False, seed=0):
    """A row of stone arches, broken along the top when ruined."""
    ol, sw = s.ol, s.sw
    rng = seeded(s.key, "arcade", seed)
    top = BASE - h
    c, cd, cl = s.k(colour), s.k(darken(colour, 0.18)), s.k(lighten(colour, 0.15))
    pts = [(x, BASE + 20)]
    if ruined:
        n = arches * 3
        for i in range(n + 1):
            pts.append((x + w * i / n, top + rng.uniform(0, 110) * (1 if i % 3 else 0.3)))
    else:
        pts += [(x, top), (x + w, top)]
    pts.append((x + w, BASE + 20))
    s.add(polygon(pts, c, ol, sw))
    aw = w / arches
    for i in range(arches):
        ax = x + i * aw + aw * 0.16
        awid = aw * 0.68
        ah = h * 0.62
        d = (f"M {fmt(ax)} {BASE + 10} L {fmt(ax)} {fmt(BASE - ah + awid / 2)} "
             f"A {fmt(awid / 2)} {fmt(awid / 2)} 0 0 1 {fmt(ax + awid)} {fmt(BASE - ah + awid / 2)} L {fmt(ax + awid)} {BASE + 10} Z")
        s.add(path(d, s.k("#6e5060") if not s.lit else s.k("#4e3a52"), ol, sw))
        s.add(path(f"M {fmt(ax - 14)} {fmt(BASE - ah + awid / 2)} A {fmt(awid / 2 + 14)} {fmt(awid / 2 + 14)} 0 0 1 {fmt(ax + awid + 14)} {fmt(BASE - ah + awid / 2)}",
                   None, cd, 12))
        s.add(rect(ax - 22, BASE - 40, 22, 50, cd, None))
        # the far view through the arch
        s.add(rect(ax + 8, BASE - 90, awid - 16, 90, s.k("#8a6a70") if not s.lit else s.k("#3e3050"), None))
    s.add(rect(x, top + 60, w, 16, cl, None))
    for i in range(int(w // 90)):
        if rng.random() < 0.5:
            bx = x + 20 + i * 90
            by = top + 100 + rng.uniform(0, 60)
            s.add(rect(bx, by, 50, 20, cd, None, rx=4))
    # fallen blocks
    for i in range(3):
        bx = x + rng.uniform(0.1, 0.9) * w
        s.add(rect(bx, BASE - 44, 70, 44, cl, ol, sw * 0.8, rx=6, rot=rng.uniform(-12, 12)))
    # ivy
    for i in range(2):
        vx = x + rng.uniform(0.05, 0.95) * w
        vy = top + rng.uniform(40, 140)
        for j in range(9):
            s.add(circle(vx + rng.uniform(-30, 30), vy + j * 26, rng.uniform(12, 20), s.k(GRASS_DARK if j % 2 else GRASS), None))


def clock_tower(s, x, h=720):
    ol, sw = s.ol, s.sw
    w = 200
    top = BASE - h
    s.add(rect(x - w / 2, top, w, h + 20, s.k("#d8b894"), ol, sw))
    s.add(rect(x + w / 2 - 30, top + 6, 24, h, s.k("#b89874"), None))
    s.add(polygon([(x - w / 2 - 20, top + 6), (x, top - 160), (x + w / 2 + 20, top + 6)], s.k(ROOF), ol, sw))
    s.add(polygon([(x - w / 2 - 20, top + 6), (x - 30, top - 100), (x + 10, top - 60), (x + 40, top - 120),
                   (x + w / 2 + 20, top + 6)], s.k("#3e2c34") if False else s.k(ROOF), ol, sw))
    s.add(rect(x - w / 2 - 14, top, w + 28, 20, s.k("#b89874"), ol, sw * 0.7))
    cy = top + 110
    s.add(circle(x, cy, 72, s.k("#f4e4c1") if not s.lit else LIGHT, ol, sw))
    for i in range(12):
        a = math.radians(i * 30)
        s.add(line(x + 58 * math.cos(a), cy + 58 * math.sin(a), x + 66 * math.cos(a), cy + 66 * math.sin(a), ol or s.k(OL), 5))
    s.add(line(x, cy, x + 30, cy - 24, ol or s.k(OL), 7))
    s.add(line(x, cy, x - 8, cy + 46, ol or s.k(OL), 5))
    s.add(path(f"M {x + 20} {cy - 60} L {x + 6} {cy - 20} L {x + 30} {cy + 10}", None, ol or s.k(OL), 3))
    s.glow(x, cy, 200, 0.6)
    for i in range(3):
        s.window(x - 26, top + 240 + i * 130, 52, 80, cross=False)
    s.add(path(f"M {x - 36} {BASE + 10} L {x - 36} {BASE - 90} A 36 36 0 0 1 {x + 36} {BASE - 90} L {x + 36} {BASE + 10} Z",
               s.k(WOOD_DARK), ol, sw))


def stall(s, x, colours, torn=False, seed=0, w=300):
    ol, sw = s.ol, s.sw
    rng = seeded(s.key, "stall", seed)
    top = BASE - 300
    for px in (x - w / 2 + 10, x + w / 2 - 10):
        s.add(rect(px - 8, top, 16, 310, s.k(WOOD_DARK), ol, sw * 0.8))
    s.add(rect(x - w / 2, BASE - 110, w, 110, s.k(WOOD), ol, sw))
    s.add(rect(x - w / 2, BASE - 110, w, 18, s.k(WOOD_LIGHT), ol, sw * 0.8))
    for i in range(1, 4):
        s.add(line(x - w / 2 + i * w / 4, BASE - 92, x - w / 2 + i * w / 4, BASE, s.k(WOOD_DARK), 4))
    # goods on the counter
    for i in range(5):
        gx = x - w / 2 + 30 + i * (w - 60) / 4
        kind = rng.random()
        if kind < 0.4:
            s.add(circle(gx, BASE - 126, 16, s.k(rng.choice(["#e0604a", "#f0a83a", "#7cc35a"])), ol, 4))
        elif kind < 0.7:
            s.add(rect(gx - 16, BASE - 150, 32, 40, s.k(rng.choice([BLUE, "#c9a7f0", GOLD])), ol, 4, rx=4))
        else:
            s.add(polygon([(gx - 18, BASE - 110), (gx, BASE - 150), (gx + 18, BASE - 110)], s.k(METAL), ol, 4))
    # the awning
    n = 6
    aw = (w + 40) / n
    for i in range(n):
        ax = x - w / 2 - 20 + i * aw
        drop = 70 if not (torn and i in (2, 4)) else 34
        c = s.k(colours[i % 2])
        s.add(path(f"M {fmt(ax)} {top - 40} L {fmt(ax + aw)} {top - 40} L {fmt(ax + aw)} {fmt(top + drop - 20)} "
                   f"Q {fmt(ax + aw / 2)} {fmt(top + drop + 6)} {fmt(ax)} {fmt(top + drop - 20)} Z", c, ol, sw * 0.7))
        if torn and i == 3:
            s.add(polygon([(ax + 10, top + 20), (ax + aw - 6, top + 20), (ax + aw * 0.6, top + 90), (ax + aw * 0.3, top + 50)],
                          c, ol, sw * 0.6))
    s.add(polygon([(x - w / 2 - 30, top - 36), (x, top - 110), (x + w / 2 + 30, top - 36)], s.k(colours[0]), ol, sw * 0.8))


def lantern_string(s, x0, y0, x1, y1):
    wires(s, [(x0, y0), (x1, y1)], sag=60, sw=3)
    n = int((x1 - x0) // 110)
    cols = ["#e0604a", "#f0a83a", "#e0604a", "#c8674a"]
    for i in range(1, n):
        t = i / n
        x = x0 + (x1 - x0) * t
        y = y0 + (y1 - y0) * t + 60 * 4 * t * (1 - t) * 0.5
        c = LIGHT if s.lit and s.chance("lant", round(x)) < 0.8 else s.k(cols[i % 4])
        s.add(line(x, y, x, y + 12, s.k(OL), 3))
        s.add(ellipse(x, y + 32, 18, 22, c, s.ol, 4))
        s.add(rect(x - 10, y + 8, 20, 6, s.k("#3b2a22"), None))
        s.add(rect(x - 10, y + 52, 20, 6, s.k("#3b2a22"), None))
        if s.lit:
            s.glow(x, y + 32, 70)


def umbrella(s, x):
    ol, sw = s.ol, s.sw
    s.add(line(x, BASE, x + 20, BASE - 260, ol or s.k(OL), 10))
    s.add(line(x, BASE, x + 20, BASE - 260, s.k(METAL), 5))
    s.add(path(f"M {x - 130} {BASE - 230} Q {x + 20} {BASE - 360} {x + 170} {BASE - 230} Z", s.k("#5fa3c7"), ol, sw))
    s.add(path(f"M {x - 60} {BASE - 250} Q {x + 20} {BASE - 340} {x + 20} {BASE - 296} L {x + 20} {BASE - 240} Z",
               s.k("#f4e4c1"), None))
    s.add(path(f"M {x - 130} {BASE - 230} Q {x + 20} {BASE - 360} {x + 170} {BASE - 230} Z", None, ol, sw))


@area(3, "the overgrown park: a broken ferris wheel, a carousel, round trees, benches")
def a03(s):
    sky(s, sun_x=900, clouds=9)
    hills(s, 600, 140, 8, "#9ac08a", 0.6)
    treeline(s, 720, 0.42, "#6f9a50", pines=0.25)
    with s.layer(0.0):
        for i, x in enumerate((120, 1100, 2150, 3200, 4300, 5400, 5700)):
            tree(s, x, 480 + (i % 3) * 60, "round", colour=(GRASS, "#7cb04a", "#9cc160")[i % 3])
        ferris_wheel(s, 1650, r=320)
        carousel(s, 3700)
        fountain(s, 2700)
        slide(s, 4900)
        for x in (650, 2350, 4450):
            bench(s, x)
        for x in (900, 3050, 5200):
            lamp(s, x, 300, colour="#3e5a4a")
        for x in (400, 1300, 2500, 3400, 4100, 5000, 5600):
            bush(s, x, 220, 110, seed=x)
        fence_wood(s, -10, 300, 100, colour="#e8e2d2")
        fence_wood(s, 5500, 5770, 100, colour="#e8e2d2")


def carousel(s, x, r=300):
    ol, sw = s.ol, s.sw
    top = BASE - 520
    s.add(rect(x - r, BASE - 60, 2 * r, 60, s.k("#c8674a"), ol, sw))
    s.add(rect(x - r, BASE - 60, 2 * r, 14, s.k("#f0a83a"), None))
    s.add(rect(x - 26, top + 100, 52, 380, s.k("#e0b04a"), ol, sw))
    cols = ["#e0604a", "#f4e4c1"]
    n = 8
    for i in range(n):
        ax = x - r - 20 + i * (2 * r + 40) / n
        s.add(polygon([(x, top), (ax, top + 140), (ax + (2 * r + 40) / n, top + 140)], s.k(cols[i % 2]), ol, sw * 0.7))
    for i in range(n):
        ax = x - r - 20 + i * (2 * r + 40) / n
        s.add(path(f"M {fmt(ax)} {top + 140} q {fmt((2 * r + 40) / n / 2)} 34 {fmt((2 * r + 40) / n)} 0",
                   s.k(cols[(i + 1) % 2]), ol, sw * 0.6))
    s.add(circle(x, top - 6, 16, s.k("#e0b04a"), ol, sw))
    for i, hx in enumerate((x - r * 0.66, x - r * 0.2, x + r * 0.3, x + r * 0.74)):
        s.add(line(hx, top + 150, hx, BASE - 60, s.k("#e0b04a"), 8))
        hy = BASE - 200 - (i % 2) * 50
        horse(s, hx, hy, ("#ffffff", "#f0a83a", "#5fa3c7", "#f29ab0")[i], flip=i % 2 == 1)
    for i in range(12):
        bx = x - r + 20 + i * (2 * r - 40) / 11
        c = LIGHT if s.lit else s.k("#fff4d6")
        s.add(circle(bx, top + 156, 7, c, ol, 3))
        if s.lit and i % 3 == 0:
            s.glow(bx, top + 156, 60)


def horse(s, x, y, colour, flip=False):
    ol = s.ol
    c = s.k(colour)
    b = ellipse(0, 0, 56, 26, c, ol, 5)
    b += path("M 36 -10 L 56 -54 L 76 -48 L 70 -30 L 50 0 Z", c, ol, 5)
    b += path("M 50 -52 q -10 20 -24 22", None, s.k("#e0604a"), 8)
    b += line(-36, 18, -48, 52, ol or c, 10) + line(-36, 18, -48, 52, c, 5)
    b += line(30, 18, 44, 52, ol or c, 10) + line(30, 18, 44, 52, c, 5)
    b += path("M -54 -6 q -26 4 -28 34", None, s.k("#e0604a"), 10)
    b += rect(-16, -30, 34, 12, s.k("#e0604a"), ol, 4, rx=4)
    b += circle(60, -44, 4, s.k(OL), None)
    s.add(group(b, f"translate({fmt(x)} {fmt(y)})" + (" scale(-1 1)" if flip else "")))


def fountain(s, x):
    ol, sw = s.ol, s.sw
    s.add(ellipse(x, BASE - 30, 230, 40, s.k("#b8b0a4"), ol, sw))
    s.add(rect(x - 230, BASE - 30, 460, 40, s.k("#b8b0a4"), ol, sw))
    s.add(ellipse(x, BASE - 30, 200, 26, s.k("#7fbcd8"), ol, sw * 0.7))
    s.add(rect(x - 30, BASE - 200, 60, 170, s.k("#c9c2b4"), ol, sw))
    s.add(ellipse(x, BASE - 200, 110, 24, s.k("#b8b0a4"), ol, sw))
    s.add(rect(x - 16, BASE - 290, 32, 90, s.k("#c9c2b4"), ol, sw))
    s.add(circle(x, BASE - 300, 26, s.k("#c9c2b4"), ol, sw))
    wc = s.k("#bfe6f6")
    for sx in (-1, 1):
        s.add(path(f"M {x} {BASE - 300} q {sx * 80} -40 {sx * 110} 80", None, wc, 10))
        s.add(path(f"M {x} {BASE - 200} q {sx * 140} -20 {sx * 170} 150", None, wc, 8))


def slide(s, x):
    ol, sw = s.ol, s.sw
    s.add(rect(x - 120, BASE - 300, 14, 310, s.k("#e0604a"), ol, sw * 0.8))
    s.add(rect(x - 30, BASE - 300, 14, 310, s.k("#e0604a"), ol, sw * 0.8))
    for i in range(6):
        s.add(line(x - 113, BASE - 40 - i * 46, x - 23, BASE - 40 - i * 46, s.k("#e0604a"), 8))
    s.add(rect(x - 130, BASE - 312, 124, 20, s.k("#5fa3c7"), ol, sw))
    s.add(path(f"M {x - 16} {BASE - 300} Q {x + 80} {BASE - 260} {x + 120} {BASE - 80} L {x + 200} {BASE - 20} L {x + 200} {BASE}"
               f" L {x + 150} {BASE} L {x + 90} {BASE - 60} Q {x + 60} {BASE - 230} {x - 16} {BASE - 256} Z",
               s.k("#f0a83a"), ol, sw))
    s.add(polygon([(x - 130, BASE - 312), (x - 68, BASE - 400), (x - 6, BASE - 312)], s.k("#7cc35a"), ol, sw))


def bench(s, x):
    ol, sw = s.ol, s.sw
    for lx in (x - 80, x + 80):
        s.add(rect(lx - 8, BASE - 70, 16, 76, s.k("#4e5866"), ol, sw * 0.7))
    s.add(rect(x - 110, BASE - 80, 220, 18, s.k(WOOD), ol, sw * 0.8, rx=4))
    s.add(rect(x - 110, BASE - 140, 220, 16, s.k(WOOD), ol, sw * 0.8, rx=4))
    s.add(rect(x - 110, BASE - 112, 220, 16, s.k(WOOD), ol, sw * 0.8, rx=4))


@area(4, "the old railway station: a platform canopy, a sleeping train, a water tower")
def a04(s):
    sky(s, sun_x=4600, clouds=7)
    hills(s, 640, 150, 9, "#a7b88e", 0.62, seed="h1")
    viaduct(s, 700, 0.45)
    with s.layer(0.0):
        water_tower(s, 350)
        station_house(s, 1500)
        canopy(s, 2300, 3900)
        train(s, 2450)
        signal(s, 4200)
        signal(s, 5350)
        for x in (4500, 5000):
            lamp(s, x, 320, colour="#3e3a52")
        for x in (4700, 4780):
            crate(s, x, BASE, 80)
        tree(s, 5600, 500, "round", colour="#7cb04a")
        fence_wood(s, 4850, 5500, 110, colour="#e8e2d2")


def viaduct(s, y, depth):
    c = s.k("#9e8a80", depth)
    s.add(rect(-10, y - 220, s.w + 20, 50, c, None))
    for i in range(-1, int(s.w // 260) + 2):
        x = i * 260
        s.add(path(f"M {x} {y + 200} L {x} {y - 120} A 100 100 0 0 1 {x + 200} {y - 120} L {x + 200} {y + 200} Z",
                   s.k("#b8a89a", depth), None))
    s.add(rect(-10, y - 236, s.w + 20, 20, c, None))


def water_tower(s, x):
    ol, sw = s.ol, s.sw
    for lx in (x - 110, x + 110):
        s.add(line(lx, BASE + 10, lx * 0.5 + x * 0.5 + (lx - x) * 0.3, BASE - 420, s.k(WOOD_DARK), 16))
    s.add(path(f"M {x - 100} {BASE} L {x + 60} {BASE - 300} M {x + 100} {BASE} L {x - 60} {BASE - 300}", None, s.k(WOOD_DARK), 8))
    s.add(rect(x - 140, BASE - 640, 280, 240, s.k("#8a6a50"), ol, sw, rx=10))
    for i in range(1, 7):
        s.add(line(x - 140 + i * 40, BASE - 630, x - 140 + i * 40, BASE - 410, s.k("#6e5440"), 5))
    for yy in (BASE - 600, BASE - 460):
        s.add(rect(x - 146, yy, 292, 14, s.k(METAL_DARK), ol, 4))
    s.add(polygon([(x - 160, BASE - 636), (x, BASE - 740), (x + 160, BASE - 636)], s.k(ROOF), ol, sw))
    s.add(rect(x + 80, BASE - 420, 16, 160, s.k(METAL_DARK), ol, 4))


def station_house(s, x, w=700, h=460):
    top = building(s, x - w / 2, w, h, "#d8b894", roof="gable", roof_colour="#5e6b78", door=True, bricks=False,
                   win_rows=1, win_cols=4, trim="#b5803f", seed="station")
    ol, sw = s.ol, s.sw
    cy = top + 70
    s.add(circle(x, cy - 40, 56, s.k("#f4e4c1") if not s.lit else LIGHT, ol, sw))
    s.add(line(x, cy - 40, x, cy - 80, ol or s.k(OL), 6))
    s.add(line(x, cy - 40, x + 26, cy - 40, ol or s.k(OL), 6))
    s.glow(x, cy - 40, 160, 0.6)


def canopy(s, x0, x1):
    ol, sw = s.ol, s.sw
    top = BASE - 470
    for px in range(int(x0), int(x1) + 1, 400):
        s.add(rect(px - 12, top, 24, 480, s.k("#5e6b78"), ol, sw * 0.8))
        s.add(path(f"M {px - 90} {top + 40} Q {px} {top + 40} {px} {top + 120} Q {px} {top + 40} {px + 90} {top + 40}",
                   None, s.k("#5e6b78"), 10))
    s.add(polygon([(x0 - 80, top + 40), (x0 - 40, top - 30), (x1 + 40, top - 30), (x1 + 80, top + 40)], s.k("#4f8a7a"), ol, sw))
    for i in range(int((x1 - x0 + 160) // 40)):
        bx = x0 - 80 + i * 40
        s.add(path(f"M {bx} {top + 40} q 20 24 40 0", s.k("#f4e4c1"), ol, sw * 0.5))
    for px in range(int(x0) + 200, int(x1), 400):
        c = LIGHT if s.lit else s.k("#f4e4c1")
        s.add(line(px, top + 40, px, top + 90, ol or s.k(OL), 3))
        s.add(ellipse(px, top + 100, 24, 14, c, ol, 4))
        s.glow(px, top + 104, 120)


def train(s, x, colour="#4f7fa0"):
    ol, sw = s.ol, s.sw
    # two carriages and a steam engine facing right
    for i in range(2):
        cx = x + i * 560
        s.add(rect(cx, BASE - 300, 520, 250, s.k(colour if i == 0 else "#7c5a8a"), ol, sw, rx=16))
        s.add(rect(cx - 10, BASE - 320, 540, 34, s.k("#5e6b78"), ol, sw, rx=12))
        for j in range(5):
            s.window(cx + 30 + j * 96, BASE - 262, 70, 80, cross=False, lit_share=0.5)
        s.add(rect(cx, BASE - 140, 520, 18, s.k("#e0b04a"), None))
        for wx in (cx + 90, cx + 430):
            s.add(circle(wx, BASE - 40, 40, s.k("#3d3b40"), ol, sw))
            s.add(circle(wx, BASE - 40, 16, s.k(METAL), None))
    ex = x + 1140
    s.add(rect(ex, BASE - 360, 200, 300, s.k("#3e4a5e"), ol, sw, rx=10))
    s.window(ex + 40, BASE - 320, 100, 90, cross=False, lit_share=0.9)
    s.add(rect(ex - 10, BASE - 390, 220, 40, s.k("#2e3848"), ol, sw, rx=8))
    s.add(rect(ex + 200, BASE - 250, 300, 190, s.k("#3e4a5e"), ol, sw, rx=60))
    s.add(rect(ex + 380, BASE - 360, 60, 110, s.k("#2e3848"), ol, sw))
    s.add(rect(ex + 370, BASE - 380, 80, 26, s.k("#2e3848"), ol, sw, rx=6))
    s.add(circle(ex + 500, BASE - 160, 30, LIGHT if s.lit else s.k("#f4e4c1"), ol, sw))
    s.glow(ex + 500, BASE - 160, 200)
    s.add(rect(ex + 220, BASE - 210, 270, 16, s.k("#e0604a"), None))
    s.add(polygon([(ex + 480, BASE - 70), (ex + 560, BASE + 10), (ex + 480, BASE + 10)], s.k("#e0604a"), ol, sw))
    for wx in (ex + 60, ex + 250, ex + 400):
        s.add(circle(wx, BASE - 50, 54, s.k("#e0604a"), ol, sw))
        s.add(circle(wx, BASE - 50, 20, s.k("#3d3b40"), None))
    s.add(line(ex + 60, BASE - 50, ex + 400, BASE - 50, s.k(METAL_LIGHT), 12))
    s.add(path(f"M {ex + 210} {BASE - 410} q 0 -30 60 -40", None, s.k(GRASS_DARK), 10))  # weeds grow on it
    smoke(s, ex + 410, BASE - 420, 4, 30, colour="#d8d8d8" if not s.lit else None)


def signal(s, x):
    ol, sw = s.ol, s.sw
    s.add(rect(x - 8, BASE - 420, 16, 430, s.k("#3e3a52"), ol, sw * 0.8))
    s.add(rect(x - 34, BASE - 460, 68, 150, s.k("#2e2a3a"), ol, sw, rx=14))
    red = "#ff5a4a" if s.lit else s.k("#b84a3a")
    s.add(circle(x, BASE - 420, 20, red, ol, 4))
    s.add(circle(x, BASE - 352, 20, s.k("#3a5a3a"), ol, 4))
    if s.lit:
        s.add(circle(x, BASE - 420, 90, s.glow_id, None, opacity=0.5))


@area(5, "the factory: saw-tooth halls, chimneys with smoke, tanks, pipes and a gantry")
def a05(s):
    sky(s, sun_x=3500, clouds=5)
    factory_skyline(s, 640, 0.68)
    with s.layer(0.0):
        chimney(s, 250, 640)
        hall(s, 400, 1300, 420)
        tank(s, 2050, 260, 380)
        tank(s, 2400, 200, 300)
        pipe_h(s, 1700, 2600, BASE - 520, 22, RUST)
        pipe_v(s, 2600, BASE - 540, BASE, 22, RUST)
        gantry(s, 2900, 900, 520)
        chimney(s, 3000, 580)
        hall(s, 3900, 1100, 380, colour="#b0a090", seed=2)
        chimney(s, 4550, 680)
        conveyor(s, 5100, 600)
        hazard_sign(s, 1900, BASE - 120)
        hazard_sign(s, 5000, BASE - 140)
        for x in (3500, 3580):
            barrel(s, x, colour="#f0c43a")
        barrel(s, 3660, colour="#4f7fa0", tilt=-10)


def factory_skyline(s, base_y, depth):
    rng = seeded(s.key, "fsky")
    c = s.k("#8e8696", depth)
    x = -60
    while x < s.w:
        w = rng.uniform(200, 420)
        h = rng.uniform(120, 260)
        s.add(rect(x, base_y - h, w, h + 500, c, None))
        n = int(w // 70)
        for i in range(n):
            s.add(polygon([(x + i * 70, base_y - h), (x + i * 70, base_y - h - 40), (x + i * 70 + 70, base_y - h)], c, None))
        if rng.random() < 0.6:
            cx = x + rng.uniform(0.2, 0.8) * w
            ch = rng.uniform(180, 320)
            s.add(rect(cx - 20, base_y - h - ch, 40, ch, c, None))
            smoke(s, cx, base_y - h - ch - 30, 4, 26, seed=round(cx),
                  colour=s.k("#c8c4cc", depth + 0.1) if not s.lit else None)
        x += w + rng.uniform(20, 120)


def chimney(s, x, h, colour=BRICK):
    ol, sw = s.ol, s.sw
    top = BASE - h
    s.add(polygon([(x - 60, BASE + 10), (x - 40, top), (x + 40, top), (x + 60, BASE + 10)], s.k(colour), ol, sw))
    for i in range(int(h // 140)):
        s.add(rect(x - 44, top + 40 + i * 140, 88, 14, s.k(darken(colour, 0.2)), None))
    s.add(rect(x - 50, top - 24, 100, 30, s.k(darken(colour, 0.25)), ol, sw))
    for i in range(2):
        s.add(rect(x - 48, top + 80 + i * 24, 96, 10, s.k("#f4e4c1"), None))
    smoke(s, x, top - 60, 6, 40)


def hall(s, x, w, h, colour="#a89a8a", seed=1):
    ol, sw = s.ol, s.sw
    top = BASE - h
    s.add(rect(x, top, w, h + 20, s.k(colour), ol, sw))
    n = int(w // 200)
    for i in range(n):
        tx = x + i * w / n
        tw = w / n
        s.add(polygon([(tx, top), (tx, top - 120), (tx + tw, top)], s.k("#7a6e66"), ol, sw))
        s.add(polygon([(tx + 8, top - 10), (tx + 8, top - 100), (tx + 70, top - 70), (tx + 70, top - 10)],
                      LIGHT if s.lit and s.chance("saw", i, seed) < 0.5 else s.k(GLASS), ol, sw * 0.6))
    for i in range(int(w // 160)):
        s.window(x + 40 + i * 160, top + 80, 100, 70)
    s.add(rect(x + w * 0.5 - 130, BASE - 250, 260, 260, s.k("#6d7884"), ol, sw))
    for i in range(1, 9):
        s.add(line(x + w * 0.5 - 130, BASE - 250 + i * 28, x + w * 0.5 + 130, BASE - 250 + i * 28, s.k("#5e6b78"), 5))
    s.add(rect(x + w * 0.5 - 140, BASE - 280, 280, 34, s.k("#f0c43a"), ol, sw))
    for i in range(7):
        s.add(polygon([(x + w * 0.5 - 130 + i * 40, BASE - 246), (x + w * 0.5 - 110 + i * 40, BASE - 246),
                       (x + w * 0.5 - 90 + i * 40, BASE - 280), (x + w * 0.5 - 110 + i * 40, BASE - 280)], s.k("#2e2a2a"), None))
    s.add(rect(x + w - 40, top + 10, 26, h, s.k(darken(colour, 0.18)), None))


def tank(s, x, w, h):
    ol, sw = s.ol, s.sw
    s.add(rect(x - w / 2, BASE - h, w, h + 10, s.k("#c9c2b4"), ol, sw, rx=20))
    s.add(ellipse(x, BASE - h, w / 2, 30, s.k("#dcd6c8"), ol, sw))
    s.add(rect(x - w / 2 + 20, BASE - h + 40, 24, h - 60, s.k("#e8e2d6"), None, rx=10))
    s.add(rect(x - w / 2, BASE - h * 0.55, w, 30, s.k("#4f8a7a"), ol, sw * 0.7))
    ladder(s, x + w / 2 - 50, BASE - h, BASE)


def ladder(s, x, y0, y1, w=36):
    c = s.k("#5e6b78")
    s.add(line(x, y0, x, y1, c, 6))
    s.add(line(x + w, y0, x + w, y1, c, 6))
    for y in range(int(y0) + 20, int(y1), 34):
        s.add(line(x, y, x + w, y, c, 5))


def gantry(s, x, w, h):
    ol = s.ol
    c = s.k(GOLD)
    d = f"M {x} {BASE + 10} L {x} {BASE - h} L {x + w} {BASE - h} L {x + w} {BASE + 10} "
    for i in range(int(h // 80)):
        y = BASE - i * 80
        d += f"M {x - 30} {y} L {x + 30} {y - 80} M {x + 30} {y} L {x - 30} {y - 80} "
        d += f"M {x + w - 30} {y} L {x + w + 30} {y - 80} M {x + w + 30} {y} L {x + w - 30} {y - 80} "
    d += f"M {x - 30} {BASE - h + 50} L {x + w + 30} {BASE - h + 50} "
    for i in range(int(w // 60)):
        d += f"M {x + i * 60} {BASE - h} L {x + i * 60 + 60} {BASE - h + 50} "
    if ol:
        s.add(path(d, None, ol, 16))
    s.add(path(d, None, c, 8))
    hx = x + w * 0.6
    s.add(rect(hx - 40, BASE - h + 44, 80, 50, s.k(METAL_DARK), ol, s.sw))
    s.add(line(hx, BASE - h + 94, hx, BASE - 240, s.k("#3b3b3b"), 5))
    s.add(rect(hx - 80, BASE - 240, 160, 130, s.k("#8c99a6"), ol, s.sw, rx=8))
    s.add(rect(hx - 60, BASE - 210, 120, 20, s.k(RUST), None))


def conveyor(s, x, w):
    ol, sw = s.ol, s.sw
    s.add(polygon([(x - w / 2, BASE - 120), (x + w / 2, BASE - 420), (x + w / 2 + 30, BASE - 380), (x - w / 2 + 30, BASE - 80)],
                  s.k("#4e5866"), ol, sw))
    for i in range(8):
        t = i / 7
        px = x - w / 2 + 15 + w * t
        py = BASE - 110 - 300 * t
        s.add(circle(px, py + 10, 12, s.k(METAL), ol, 3))
    for px in (x - w / 2 + 80, x, x + w / 2 - 40):
        top = BASE - 130 - 300 * (px - x + w / 2) / w
        s.add(rect(px - 10, top, 20, BASE - top + 10, s.k("#5e6b78"), ol, sw * 0.7))
    for i in range(5):
        t = 0.1 + i * 0.2
        px = x - w / 2 + 30 + w * t
        py = BASE - 150 - 300 * t
        s.add(rect(px - 30, py - 40, 56, 40, s.k(rng_col(s, i)), ol, 4, rot=-26))


def rng_col(s, i):
    return ["#b85c38", "#5fa3c7", "#9b8a5a", "#8c99a6", "#e0b04a"][i % 5]


def hazard_sign(s, x, y):
    ol = s.ol
    s.add(rect(x - 6, y, 12, BASE - y + 10, s.k("#5e6b78"), ol, 4))
    s.add(polygon([(x - 50, y + 10), (x, y - 76), (x + 50, y + 10)], s.k("#f0c43a"), ol, s.sw))
    s.add(rect(x - 6, y - 44, 12, 32, s.k(OL), None, rx=4))
    s.add(circle(x, y - 2, 6, s.k(OL), None))


@area(6, "the sewers: brick vaults, big pipes, grates with light shafts, slime and ladders")
def a06(s):
    # underground: the vault replaces the sky; the phase shows in the light falling through grates
    s.add(rect(0, 0, W, H, s.k("#5a5060"), None))
    if s.P.name == "day":
        beam, lamp_on = "#fff6c0", False
    elif s.evening:
        beam, lamp_on = "#ffb070", True
    else:
        beam, lamp_on = "#8f9ae0", True
    rng = seeded(s.key, "bricks")
    for row in range(0, 22):
        y = row * 40
        off = (row % 2) * 45
        for i in range(-1, int(W // 90) + 1):
            if rng.random() < 0.5:
                c = s.k(rng.choice(["#665a6a", "#4e4458", "#6e6072"]))
                s.add(rect(i * 90 + off + 3, y + 3, 84, 34, c, None, rx=4))
    with s.layer(0.0):
        ol, sw = s.ol, s.sw
        # big tunnel arches along the back wall
        for i, x in enumerate(range(300, W, 1100)):
            s.add(path(f"M {x} {BASE + 20} L {x} 420 A 330 330 0 0 1 {x + 660} 420 L {x + 660} {BASE + 20} Z",
                       s.k("#2a2432"), ol, sw))
            for j, (inset, col) in enumerate(((90, "#332c3c"), (170, "#3c3446"), (240, "#453c50"))):
                r_in = 330 - inset
                s.add(path(f"M {x + inset} {BASE - 40} L {x + inset} {420 + inset * 0.5} "
                           f"A {r_in} {r_in * 0.9} 0 0 1 {x + 660 - inset} {420 + inset * 0.5} L {x + 660 - inset} {BASE - 40} Z",
                           s.k(col), None))
            s.add(circle(x + 330, BASE - 200, 26, LIGHT if lamp_on else s.k("#8a8070"), None, opacity=0.8))
            s.add(path(f"M {x - 30} 420 A 360 360 0 0 1 {x + 690} 420", None, s.k("#8a7a80"), 40))
            s.add(path(f"M {x - 30} 420 A 360 360 0 0 1 {x + 690} 420", None, ol, 4))
            for j in range(9):
                a = math.radians(180 + j * 22.5)
                s.add(line(x + 330 + 330 * math.cos(a), 420 + 330 * math.sin(a),
                           x + 330 + 390 * math.cos(a), 420 + 390 * math.sin(a), ol, 4))
            # water flowing out at the bottom
            s.add(rect(x + 20, BASE - 40, 620, 60, s.k("#4f7a5a"), None))
            for j in range(6):
                s.add(path(f"M {x + 60 + j * 100} {BASE - 20} q 25 -10 50 0", None, s.k("#8fc79a"), 4))
            if i % 2 == 0:
                pipe_h(s, x + 660, x + 1100, 330, 40, "#6f7f6a")
                s.add(path(f"M {x + 800} 370 q 6 60 -4 120 q 20 20 10 60", None, s.k("#7fb04a"), 16, opacity=0.9))
            else:
                pipe_v(s, x + 900, 0, BASE, 34, "#7f7062")
        # grates in the ceiling with shafts of light
        for i, x in enumerate(range(900, W, 1500)):
            s.add(rect(x - 80, 0, 160, 40, s.k("#2a2432"), ol, sw))
            for j in range(5):
                s.add(line(x - 64 + j * 32, 0, x - 64 + j * 32, 40, s.k("#5e6b78"), 8))
            shaft = s.gradient_linear([(0, beam, 0.55), (1, beam, 0.0)])
            s.add(polygon([(x - 80, 40), (x + 80, 40), (x + 260, BASE), (x - 160, BASE)], shaft, None))
            ladder(s, x - 18, 40, BASE - 60, 40)
        # wall lamps
        for x in range(1500, W, 1500):
            s.add(rect(x - 20, 220, 40, 60, s.k("#3e3a52"), ol, 4, rx=6))
            s.add(circle(x, 260, 16, LIGHT if lamp_on else s.k("#e8e2d2"), ol, 4))
            if lamp_on:
                s.add(circle(x, 260, 170, s.glow_id, None))
        # slime drips and moss
        for i in range(40):
            x = rng.uniform(0, W)
            y = rng.uniform(0, 200)
            s.add(path(f"M {fmt(x)} {fmt(y)} q 8 30 0 {fmt(rng.uniform(40, 90))} q -8 -30 0 {fmt(-rng.uniform(40, 90))}",
                       s.k("#7fb04a"), None, opacity=0.7))
        for i in range(12):
            x = rng.uniform(0, W)
            s.add(path(smooth_d(blob_pts(x, BASE - 10, 90, 30, 8, 0.3, rng)), s.k("#5e8a3a"), None, opacity=0.9))
        # a rat's eyes in the dark
        if s.lit:
            for x in (1260, 3470, 5220):
                s.add(circle(x, BASE - 60, 5, "#ffd36b", None))
                s.add(circle(x + 16, BASE - 60, 5, "#ffd36b", None))


@area(7, "the woods: tall pines and oaks, a hunter's cabin, fallen logs and mushrooms")
def a07(s):
    sky(s, sun_x=2200, clouds=6)
    mountains(s, 560, 0.7)
    treeline(s, 660, 0.55, "#5f8a5a", seed="t1", size=(60, 110), pines=0.8)
    treeline(s, 760, 0.32, "#4f7a44", seed="t2", size=(70, 120), pines=0.6)
    with s.layer(0.0):
        for i, x in enumerate(range(80, W, 420)):
            kind = "pine" if i % 3 != 1 else "round"
            tree(s, x + seeded(s.key, "tx", i).uniform(-80, 80), 560 + (i % 4) * 70, kind,
                 colour=("#4f8a3a", "#6a9e3a", "#5a8a44")[i % 3], seed=i)
        cabin(s, 2600)
        for x in (1300, 4100):
            log(s, x)
        for x in (700, 1800, 3300, 4700, 5500):
            mushrooms(s, x)
        for x in (500, 1600, 3000, 3900, 5100):
            bush(s, x, 260, 120, colour="#5a8a44", seed=x)
        if s.lit:
            frng = seeded(s.key, "fireflies")
            for i in range(60 if s.night else 25):
                x, y = frng.uniform(0, W), frng.uniform(400, 820)
                s.add(circle(x, y, 4, "#f5f0a0", None))
                s.add(circle(x, y, 26, s.glow_id, None, opacity=0.8))


def mountains(s, base_y, depth):
    rng = seeded(s.key, "mnt")
    c = s.k("#8a94b8", depth)
    snow = s.k("#ffffff", depth * 0.6)
    x = -200
    while x < s.w + 200:
        w = rng.uniform(500, 900)
        h = rng.uniform(220, 400)
        s.add(polygon([(x, base_y + 300), (x + w / 2, base_y - h), (x + w, base_y + 300)], c, None))
        s.add(polygon([(x + w / 2, base_y - h), (x + w / 2 - w * 0.12, base_y - h + h * 0.25),
                       (x + w / 2 - 20, base_y - h + h * 0.2), (x + w / 2 + 10, base_y - h + h * 0.3),
                       (x + w / 2 + w * 0.12, base_y - h + h * 0.25)], snow, None))
        x += w * 0.7


def cabin(s, x, w=560, h=300):
    ol, sw = s.ol, s.sw
    top = BASE - h
    s.add(rect(x - w / 2, top, w, h + 20, s.k("#8f6230"), ol, sw))
    for i in range(int(h // 36)):
        y = top + 10 + i * 36
        s.add(rect(x - w / 2 - 10, y, w + 20, 30, s.k("#a8743c"), ol, 4, rx=15))
    s.add(polygon([(x - w / 2 - 50, top + 20), (x - 40, top - 200), (x + 40, top - 200), (x + w / 2 + 50, top + 20)],
                  s.k("#5a7a4a"), ol, sw))
    s.add(polygon([(x - w / 2 + 40, top - 30), (x - 120, top - 60), (x - 60, top + 10)], s.k("#3a2c34"), None))  # hole in the roof
    for i in range(6):
        s.add(line(x - w / 2 - 30 + i * 40, top + 10 - i * 30, x - w / 2 + 90 + i * 40, top + 10 - i * 30, s.k("#4a6a3a"), 5))
    s.add(rect(x + 120, top - 260, 60, 140, s.k("#8a7a80"), ol, sw))
    smoke(s, x + 150, top - 300, 4, 24)
    s.window(x - 200, top + 80, 90, 80)
    s.add(rect(x + 20, BASE - 170, 90, 180, s.k(WOOD_DARK), ol, sw))
    s.add(line(x + 20, BASE - 160, x + 110, BASE - 20, s.k(WOOD), 8))
    s.add(rect(x - 70, BASE - 40, 60, 40, s.k("#6e5440"), ol, 4))  # chopping block
    s.add(line(x - 40, BASE - 40, x - 10, BASE - 100, s.k(WOOD_LIGHT), 8))
    s.add(polygon([(x - 20, BASE - 110), (x + 10, BASE - 98), (x - 2, BASE - 84)], s.k(METAL), ol, 3))
    if s.lit:
        s.glow(x - 155, top + 120, 200)


def log(s, x, w=420):
    ol, sw = s.ol, s.sw
    s.add(rect(x - w / 2, BASE - 90, w, 90, s.k("#8f6230"), ol, sw, rx=44))
    s.add(ellipse(x + w / 2 - 40, BASE - 45, 38, 44, s.k("#d09a57"), ol, sw))
    s.add(ellipse(x + w / 2 - 40, BASE - 45, 20, 24, None, s.k("#a8743c"), 4))
    s.add(line(x - w / 2 + 40, BASE - 60, x + w / 2 - 100, BASE - 62, s.k("#6e4a28"), 5))
    s.add(path(f"M {fmt(x - 60)} {BASE - 90} q 10 -50 40 -60", None, s.k(GRASS_DARK), 8))
    mushrooms(s, x - 120, base=BASE - 86, small=True)


def mushrooms(s, x, base=BASE, small=False):
    ol = s.ol
    k = 0.6 if small else 1.0
    for i, (dx, h, r) in enumerate(((0, 70, 40), (50, 46, 28), (-40, 40, 24))):
        h, r = h * k, r * k
        s.add(rect(x + dx - 8 * k, base - h, 16 * k, h + 6, s.k("#f4e4c1"), ol, 4))
        s.add(path(f"M {fmt(x + dx - r)} {fmt(base - h + 4)} A {fmt(r)} {fmt(r * 0.8)} 0 0 1 {fmt(x + dx + r)} {fmt(base - h + 4)} Z",
                   s.k("#e0604a"), ol, 4))
        s.add(circle(x + dx - r * 0.35, base - h - r * 0.35, r * 0.16, s.k("#ffffff"), None))
        s.add(circle(x + dx + r * 0.3, base - h - r * 0.2, r * 0.12, s.k("#ffffff"), None))


@area(8, "the cemetery: gravestones, an iron fence, a mausoleum, bare trees and a far chapel")
def a08(s):
    sky(s, sun_x=5000, clouds=8, moon_x=1500)
    hills(s, 640, 160, 7, "#8a9a86", 0.62)
    chapel_far(s, 2900, 640, 0.55)
    treeline(s, 760, 0.4, "#6a7a5a", seed="cem", size=(40, 80), pines=0.9)
    with s.layer(0.0):
        for i, x in enumerate((300, 1900, 3600, 5300)):
            tree(s, x, 520 + i % 2 * 80, "dead", seed=i)
        mausoleum(s, 1200)
        mausoleum(s, 4500, colour="#a8a4b0")
        iron_fence(s, -10, 800)
        iron_fence(s, 2300, 3400)
        iron_fence(s, 5000, 5770)
        rng = seeded(s.key, "graves")
        x = 200
        while x < W - 100:
            if not (1000 < x < 1420 or 4300 < x < 4720):
                gravestone(s, x, kind=rng.randint(0, 2), h=rng.uniform(90, 150), tilt=rng.uniform(-8, 8))
            x += rng.uniform(150, 320)
        for x in (2150, 3900):
            grave_lantern(s, x)
        if s.lit:
            for i in range(5):
                y = 760 + i * 18
                s.add(rect(-10, y, W + 20, 30, "#e8e6ff" if s.night else "#ffe0c8", None, rx=15, opacity=0.12))


def chapel_far(s, x, base_y, depth):
    c = s.k("#8a8aa0", depth)
    s.add(rect(x - 220, base_y - 220, 440, 400, c, None))
    s.add(polygon([(x - 240, base_y - 220), (x, base_y - 380), (x + 240, base_y - 220)], c, None))
    s.add(rect(x + 120, base_y - 520, 100, 320, c, None))
    s.add(polygon([(x + 110, base_y - 520), (x + 170, base_y - 680), (x + 230, base_y - 520)], c, None))
    s.add(rect(x + 166, base_y - 730, 8, 60, c, None))
    s.add(rect(x + 150, base_y - 712, 40, 8, c, None))
    win = LIGHT if s.lit else s.k("#a8a8c0", depth)
    for i in range(3):
        s.add(path(f"M {x - 120 + i * 100} {base_y - 60} L {x - 120 + i * 100} {base_y - 140} A 20 20 0 0 1 {x - 80 + i * 100} {base_y - 140} L {x - 80 + i * 100} {base_y - 60} Z",
                   win, None, opacity=0.9))


def mausoleum(s, x, colour="#b8b4aa"):
    ol, sw = s.ol, s.sw
    w, h = 380, 360
    c, cd = s.k(colour), s.k(darken(colour, 0.2))
    s.add(rect(x - w / 2 - 20, BASE - 40, w + 40, 50, cd, ol, sw))
    s.add(rect(x - w / 2, BASE - h, w, h - 30, c, ol, sw))
    s.add(polygon([(x - w / 2 - 30, BASE - h), (x, BASE - h - 140), (x + w / 2 + 30, BASE - h)], c, ol, sw))
    s.add(circle(x, BASE - h - 56, 26, cd, ol, sw * 0.7))
    for px in (x - w / 2 + 30, x + w / 2 - 30):
        s.add(rect(px - 20, BASE - h + 10, 40, h - 50, s.k(lighten(colour, 0.15)), ol, sw * 0.8))
    s.add(path(f"M {x - 70} {BASE - 40} L {x - 70} {BASE - 200} A 70 70 0 0 1 {x + 70} {BASE - 200} L {x + 70} {BASE - 40} Z",
               s.k("#3a3040"), ol, sw))
    s.add(line(x, BASE - 270, x, BASE - 40, s.k("#5e6b78"), 6))
    for i in range(3):
        s.add(line(x - 70, BASE - 200 + i * 50, x + 70, BASE - 200 + i * 50, s.k("#5e6b78"), 5))
    s.add(path(f"M {x - w / 2} {BASE - h + 60} q 40 30 30 120 q 20 -40 50 -20", None, s.k(GRASS_DARK), 12))


def iron_fence(s, x0, x1, h=200):
    ol = s.ol
    c = s.k("#3e3a4a")
    s.add(line(x0, BASE - h * 0.8, x1, BASE - h * 0.8, c, 8))
    s.add(line(x0, BASE - h * 0.2, x1, BASE - h * 0.2, c, 8))
    for x in range(int(x0), int(x1), 40):
        s.add(line(x, BASE + 10, x, BASE - h, c, 7))
        s.add(polygon([(x - 9, BASE - h), (x, BASE - h - 26), (x + 9, BASE - h)], c, None))
    for x in range(int(x0), int(x1), 400):
        s.add(rect(x - 16, BASE - h - 10, 32, h + 20, s.k("#4e4a5a"), ol, 4))
        s.add(circle(x, BASE - h - 20, 18, s.k("#4e4a5a"), ol, 4))


def grave_lantern(s, x):
    ol = s.ol
    s.add(rect(x - 6, BASE - 200, 12, 210, s.k("#3e3a4a"), ol, 4))
    s.add(path(f"M {x} {BASE - 200} q 0 -30 40 -30", None, s.k("#3e3a4a"), 8))
    s.add(rect(x + 24, BASE - 220, 34, 46, LIGHT if s.lit else s.k("#d8d0b8"), ol, 4, rx=6))
    s.add(polygon([(x + 20, BASE - 220), (x + 41, BASE - 240), (x + 62, BASE - 220)], s.k("#3e3a4a"), ol, 3))
    s.glow(x + 41, BASE - 196, 130)


@area(9, "the harbour: stacked containers, a container crane, a rusty boat, the lighthouse far out")
def a09(s):
    sky(s, sun_x=1000, clouds=7)
    sea(s, 640)
    with s.layer(0.5):
        lighthouse(s, 4300, 660)
        ship_far(s, 1900, 650)
        ship_far(s, 5300, 660, small=True)
    with s.layer(0.0):
        warehouse(s, 350)
        for j, (x, cols) in enumerate(((1200, ["#c8674a", "#5fa3c7", "#e0b04a"]), (2950, ["#7cc35a", "#c8674a"]),
                                       (3380, ["#5fa3c7"]), (4900, ["#e0b04a", "#7c5a8a", "#5fa3c7"]))):
            for i, c in enumerate(cols):
                container(s, x + (i % 2) * 30, BASE - i * 170, 420, 170, c)
        harbour_crane(s, 2300)
        boat(s, 4000)
        for x in (1850, 2750, 3750, 4650, 5600):
            bollard(s, x)
        for x in (1750, 4450):
            lamp(s, x, 330, colour="#3e4a5e")
        s.add(path(f"M 1850 {BASE - 40} Q 2000 {BASE + 10} 2150 {BASE - 30}", None, s.k("#d8c8a0"), 8))


def sea(s, y):
    s.add(rect(-10, y, s.w + 20, s.h - y, s.k("#4f8fb8"), None))
    s.add(rect(-10, y, s.w + 20, 24, s.k("#7fb8d8"), None))
    rng = seeded(s.key, "waves")
    for i in range(120):
        x = rng.uniform(0, s.w)
        yy = rng.uniform(y + 40, BASE)
        w = rng.uniform(30, 90) * (1 + (yy - y) / 400)
        s.add(path(f"M {fmt(x)} {fmt(yy)} q {fmt(w / 4)} -8 {fmt(w / 2)} 0 q {fmt(w / 4)} 8 {fmt(w / 2)} 0",
                   None, s.k("#a8d8ee"), 4, opacity=0.7))
    if s.lit:
        sx = 1000 if s.evening else s.w - 1000
        c = "#ffd08a" if s.evening else "#e8e4ff"
        for i in range(10):
            s.add(rect(sx - 120 + i * 7, y + 30 + i * 22, 240 - i * 14, 8, c, None, rx=4, opacity=0.5))


def lighthouse(s, x, base_y):
    c = s.k("#f4e4c1")
    r = s.k("#e0604a")
    s.add(polygon([(x - 60, base_y), (x - 36, base_y - 360), (x + 36, base_y - 360), (x + 60, base_y)], c, None))
    for i in range(3):
        y0 = base_y - 60 - i * 110
        s.add(polygon([(x - 56 + i * 7, y0), (x - 52 + i * 7, y0 - 50), (x + 52 - i * 7, y0 - 50), (x + 56 - i * 7, y0)], r, None))
    s.add(rect(x - 44, base_y - 420, 88, 60, LIGHT if s.lit else s.k("#fff6c0"), None))
    s.add(polygon([(x - 50, base_y - 420), (x, base_y - 470), (x + 50, base_y - 420)], r, None))
    s.add(rect(x - 120, base_y - 10, 240, 30, s.k("#8a8a96"), None))
    if s.lit:
        beam = s.gradient_linear([(0, LIGHT, 0.5), (1, LIGHT, 0)], 0, 0, 1, 0)
        s.add(polygon([(x + 40, base_y - 400), (x + 900, base_y - 520), (x + 900, base_y - 300)], beam, None))
        s.glow(x, base_y - 390, 200)


def ship_far(s, x, base_y, small=False):
    k = 0.6 if small else 1.0
    c = s.k("#6a7088")
    s.add(polygon([(x - 300 * k, base_y - 60 * k), (x + 300 * k, base_y - 60 * k), (x + 240 * k, base_y), (x - 260 * k, base_y)], c, None))
    s.add(rect(x - 200 * k, base_y - 130 * k, 160 * k, 70 * k, c, None))
    s.add(rect(x - 120 * k, base_y - 190 * k, 40 * k, 60 * k, c, None))
    for i in range(4):
        s.add(rect(x - 20 * k + i * 70 * k, base_y - 110 * k, 60 * k, 50 * k, s.k(("#c8674a", "#5fa3c7", "#e0b04a", "#7cc35a")[i]), None))


def warehouse(s, x, w=700, h=420):
    ol, sw = s.ol, s.sw
    top = BASE - h
    s.add(rect(x - w / 2, top, w, h + 20, s.k("#8c99a6"), ol, sw))
    for i in range(1, int(w // 30)):
        s.add(line(x - w / 2 + i * 30, top + 10, x - w / 2 + i * 30, BASE + 10, s.k("#7a8794"), 5))
    s.add(path(f"M {x - w / 2 - 20} {top + 10} Q {x} {top - 120} {x + w / 2 + 20} {top + 10} Z", s.k("#5e6b78"), ol, sw))
    s.add(rect(x - 160, BASE - 280, 320, 290, s.k("#4e5866"), ol, sw))
    for i in range(1, 10):
        s.add(line(x - 160, BASE - 280 + i * 28, x + 160, BASE - 280 + i * 28, s.k("#3e4856"), 5))
    s.add(rect(x - 220, top + 60, 440, 60, s.k("#e0b04a"), ol, sw, rx=8))
    for i in range(5):
        s.add(circle(x - 170 + i * 85, top + 90, 16, s.k("#c8674a"), None))
    for x2 in (x - 300, x + 240):
        s.window(x2, top + 160, 60, 60)


def harbour_crane(s, x):
    ol, sw = s.ol, s.sw
    c = s.k("#e0604a")
    d = f"M {x - 200} {BASE + 10} L {x - 160} {BASE - 600} M {x + 200} {BASE + 10} L {x + 160} {BASE - 600} "
    d += f"M {x - 180} {BASE - 300} L {x + 180} {BASE - 300} "
    for i in range(5):
        y = BASE - i * 120
        d += f"M {x - 200 + i * 8} {y} L {x + 180 - i * 8} {y - 120} "
    d += f"M {x - 500} {BASE - 620} L {x + 900} {BASE - 620} M {x - 500} {BASE - 680} L {x + 600} {BASE - 680} "
    for i in range(23):
        ax = x - 500 + i * 60
        d += f"M {ax} {BASE - 620} L {ax + 60} {BASE - 680 if ax + 60 <= x + 600 else BASE - 620} "
    if ol:
        s.add(path(d, None, ol, 18))
    s.add(path(d, None, c, 10))
    s.add(rect(x - 160, BASE - 760, 320, 100, s.k("#f4e4c1"), ol, sw))
    s.window(x - 130, BASE - 740, 80, 50, cross=False, lit_share=0.9)
    s.add(rect(x + 560, BASE - 640, 90, 60, s.k(METAL_DARK), ol, sw))
    s.add(line(x + 605, BASE - 580, x + 605, BASE - 360, s.k("#3b3b3b"), 5))
    container(s, x + 395, BASE - 190, 420, 170, "#5fa3c7")


def boat(s, x):
    ol, sw = s.ol, s.sw
    s.add(path(f"M {x - 380} {BASE - 240} L {x + 420} {BASE - 260} L {x + 340} {BASE + 10} L {x - 320} {BASE + 10} Z",
               s.k("#4f7fa0"), ol, sw))
    s.add(rect(x - 370, BASE - 170, 770, 26, s.k("#f4e4c1"), None))
    s.add(path(f"M {x - 200} {BASE - 120} q 40 -20 80 10 q -20 40 -70 20 Z", s.k(RUST), None))
    s.add(path(f"M {x + 200} {BASE - 90} q 50 -10 70 30 q -40 20 -70 0 Z", s.k(RUST), None))
    s.add(rect(x - 200, BASE - 420, 300, 180, s.k("#f4e4c1"), ol, sw))
    for i in range(3):
        s.window(x - 170 + i * 90, BASE - 380, 60, 50, cross=False)
    s.add(rect(x - 60, BASE - 520, 50, 100, s.k("#e0604a"), ol, sw))
    s.add(line(x + 220, BASE - 250, x + 220, BASE - 560, ol or s.k(OL), 8))
    s.add(polygon([(x + 220, BASE - 560), (x + 300, BASE - 540), (x + 220, BASE - 520)], s.k("#e0b04a"), ol, 4))
    for i in range(5):
        s.add(circle(x - 300 + i * 150, BASE - 200, 14, s.k("#2e3848"), ol, 4))
    s.add(path(f"M {x + 380} {BASE - 250} Q {x + 470} {BASE - 120} {x + 520} {BASE + 10}", None, s.k("#d8c8a0"), 8))


def bollard(s, x):
    ol = s.ol
    s.add(rect(x - 30, BASE - 70, 60, 80, s.k("#3e3a4a"), ol, s.sw, rx=12))
    s.add(rect(x - 42, BASE - 84, 84, 24, s.k("#4e4a5a"), ol, s.sw, rx=10))


@area(10, "the broken motorway: a snapped overpass, road signs, car wrecks and cones")
def a10(s):
    sky(s, sun_x=3300, clouds=6)
    skyline(s, 600, 0.72, "#8e96b8", hmin=160, hmax=420)
    hills(s, 720, 60, 10, "#a49a8a", 0.5)
    with s.layer(0.0):
        overpass(s, 0, 2400, 430, broken_right=True)
        overpass(s, 3300, 5800, 430, broken_left=True)
        for x in (600, 1700, 3900, 5000):
            road_sign(s, x)
        car_wreck(s, 2700, colour="#e0604a", w=320, tilt=-6)
        car_wreck(s, 2950, base=BASE - 8, colour="#7c5a8a", w=300, flip=True, tilt=12)
        car_wreck(s, 1150, colour="#c9c2b4", w=300)
        car_wreck(s, 4500, colour="#4f8a5a", w=320, flip=True)
        bus(s, 2200)
        for x in (1400, 1460, 3600, 3650, 5400):
            cone(s, x)
        billboard(s, 3400)
        for x in (900, 4200):
            lamp(s, x, 380)


def overpass(s, x0, x1, deck_y, broken_left=False, broken_right=False):
    ol, sw = s.ol, s.sw
    y = BASE - deck_y
    c, cd, cl = s.k("#b8b0a4"), s.k("#968e84"), s.k("#d0c8bc")
    for px in range(int(x0) + 300, int(x1) - 100, 800):
        s.add(rect(px - 60, y + 60, 120, deck_y, c, ol, sw))
        s.add(rect(px + 30, y + 70, 24, deck_y - 20, cd, None))
        s.add(rect(px - 110, y + 40, 220, 40, cd, ol, sw))
    pts = [(x0, y), (x1, y), (x1, y + 80), (x0, y + 80)]
    if broken_right:
        pts = [(x0, y), (x1 - 60, y), (x1, y + 30), (x1 - 40, y + 50), (x1 - 10, y + 80), (x0, y + 80)]
    if broken_left:
        pts = [(x0 + 40, y), (x1, y), (x1, y + 80), (x0 + 20, y + 80), (x0 - 10, y + 54), (x0 + 30, y + 30)]
    s.add(polygon(pts, c, ol, sw))
    s.add(rect(x0 + (50 if broken_left else 0), y - 40, x1 - x0 - (50 if broken_left else 0) - (70 if broken_right else 0),
               40, cl, ol, sw * 0.8))
    for px in range(int(x0) + 40, int(x1) - 60, 60):
        s.add(line(px, y - 40, px, y, cd, 5))
    if broken_right:
        for i in range(3):
            s.add(path(f"M {x1 - 30} {y + 20 + i * 20} q 40 20 50 {80 + i * 30}", None, s.k(METAL_DARK), 5))
    if broken_left:
        for i in range(3):
            s.add(path(f"M {x0 + 10} {y + 20 + i * 20} q -40 20 -50 {80 + i * 30}", None, s.k(METAL_DARK), 5))
    for px in range(int(x0) + 200, int(x1) - 100, 600):
        s.add(line(px, y - 40, px, y - 180, s.k("#5e6b78"), 8))
        s.add(path(f"M {px} {y - 180} q 0 -20 40 -20", None, s.k("#5e6b78"), 8))
        s.add(ellipse(px + 44, y - 196, 16, 8, LIGHT if s.lit else s.k("#f4e4c1"), ol, 3))
        s.glow(px + 44, y - 190, 100)


def road_sign(s, x):
    ol, sw = s.ol, s.sw
    s.add(rect(x - 10, BASE - 360, 20, 370, s.k("#5e6b78"), ol, sw * 0.8))
    s.add(rect(x - 130, BASE - 430, 260, 150, s.k("#3e8a5a"), ol, sw, rx=12))
    s.add(rect(x - 118, BASE - 418, 236, 126, None, s.k("#f4e4c1"), 5, rx=8))
    s.add(polygon([(x - 60, BASE - 340), (x + 30, BASE - 340), (x + 30, BASE - 370), (x + 80, BASE - 325),
                   (x + 30, BASE - 280), (x + 30, BASE - 310), (x - 60, BASE - 310)], s.k("#f4e4c1"), None))
    s.add(rect(x - 80, BASE - 400, 120, 14, s.k("#f4e4c1"), None, rx=7))


def bus(s, x):
    ol, sw = s.ol, s.sw
    b = rect(-260, -240, 520, 200, s.k(GOLD), ol, sw, rx=26)
    for i in range(5):
        b += rect(-230 + i * 96, -210, 74, 66, s.k("#3e4a6e") if s.lit else s.k("#9cc6d8"), ol, sw * 0.7, rx=6)
    b += rect(-260, -120, 520, 16, s.k("#3b2a22"), None)
    b += path("M -200 -240 q 40 -30 80 0 Z", s.k(RUST), None)
    b += circle(-160, -36, 40, s.k("#3d3b40"), ol, sw)
    b += circle(170, -36, 40, s.k("#3d3b40"), ol, sw)
    s.add(group(b, f"translate({x} {BASE + 30}) rotate(-12)"))


def cone(s, x):
    ol = s.ol
    s.add(polygon([(x - 30, BASE), (x - 8, BASE - 80), (x + 8, BASE - 80), (x + 30, BASE)], s.k("#f08a3a"), ol, 5))
    s.add(polygon([(x - 21, BASE - 34), (x - 16, BASE - 52), (x + 16, BASE - 52), (x + 21, BASE - 34)], s.k("#ffffff"), None))
    s.add(rect(x - 40, BASE - 8, 80, 14, s.k("#f08a3a"), ol, 4, rx=4))


def billboard(s, x):
    ol, sw = s.ol, s.sw
    for px in (x - 200, x + 200):
        s.add(rect(px - 12, BASE - 420, 24, 430, s.k("#5e6b78"), ol, sw * 0.8))
    s.add(rect(x - 320, BASE - 700, 640, 300, s.k("#f4e4c1"), ol, sw))
    s.add(rect(x - 300, BASE - 680, 600, 260, s.k("#7fc4e0"), None))
    s.add(circle(x - 150, BASE - 560, 70, s.k("#f0a83a"), ol, sw * 0.8))
    s.add(circle(x - 170, BASE - 575, 10, s.k(OL), None))
    s.add(circle(x - 120, BASE - 575, 10, s.k(OL), None))
    s.add(path(f"M {x - 190} {BASE - 540} q 40 30 80 0", None, s.k(OL), 6))
    s.add(rect(x - 40, BASE - 640, 300, 40, s.k("#e0604a"), None, rx=20))
    s.add(rect(x - 40, BASE - 580, 220, 30, s.k("#ffffff"), None, rx=15))
    s.add(rect(x - 40, BASE - 530, 260, 30, s.k("#ffffff"), None, rx=15))
    s.add(polygon([(x + 180, BASE - 700), (x + 320, BASE - 700), (x + 320, BASE - 560)], s.k("#5a5060"), ol, sw * 0.7))
    s.add(rect(x - 330, BASE - 410, 660, 16, s.k("#5e6b78"), ol, 4))


@area(11, "the power plant: cooling towers, pylons with sagging wires, transformers")
def a11(s):
    sky(s, sun_x=1800, clouds=6)
    hills(s, 700, 100, 9, "#9aa08a", 0.55)
    with s.layer(0.3):
        for x in (900, 1500, 4200):
            cooling_tower(s, x, 720, 460)
    with s.layer(0.0):
        tops = []
        for x in (300, 1700, 3100, 4500, 5700):
            tops.append(pylon(s, x, 620))
        for i in range(2):
            wires(s, [t[i] for t in tops], sag=70, sw=4)
        control_building(s, 2400)
        for x in (950, 3800, 5100):
            transformer(s, x)
        fence_chain(s, 3500, 4400, h=220)
        hazard_sign(s, 3450, BASE - 140)
        hazard_sign(s, 4430, BASE - 140)


def cooling_tower(s, x, base_y, h):
    c = s.k("#b4aca4")
    w = h * 0.75
    s.add(path(f"M {fmt(x - w / 2)} {base_y + 200} Q {fmt(x - w * 0.22)} {fmt(base_y - h * 0.5)} {fmt(x - w * 0.32)} {fmt(base_y - h)} "
               f"L {fmt(x + w * 0.32)} {fmt(base_y - h)} Q {fmt(x + w * 0.22)} {fmt(base_y - h * 0.5)} {fmt(x + w / 2)} {base_y + 200} Z", c, None))
    s.add(rect(x - w * 0.32, base_y - h, w * 0.64, 20, s.k("#a8a29a"), None))
    s.add(path(f"M {fmt(x - w * 0.2)} {base_y - h * 0.2} L {fmt(x - w * 0.1)} {base_y + 100}", None, s.k("#aaa49c"), 30))
    smoke(s, x - 40, base_y - h - 50, 5, 70, seed=round(x), colour=s.k("#f4f4f4") if s.P.name == "day" else None)


def control_building(s, x, w=800, h=380):
    top = building(s, x - w / 2, w, h, "#c9c2b4", roof="flat", roof_colour="#5e6b78", win_rows=2, win_cols=6,
                   bricks=False, seed="ctrl")
    ol = s.ol
    s.add(rect(x - w / 2 + 40, top - 120, 120, 100, s.k("#8c99a6"), ol, s.sw))
    s.add(polygon([(x + 140, top - 20), (x + 200, top - 160), (x + 260, top - 20)], None, s.k("#5e6b78"), 8))
    s.add(path(f"M {x + 160} {top - 150} A 60 30 0 0 1 {x + 280} {top - 150}", s.k("#d0d6dc"), ol, 5))
    s.add(rect(x - w / 2 - 10, top + h * 0.45, w + 20, 20, s.k("#f0c43a"), ol, 4))


def transformer(s, x):
    ol, sw = s.ol, s.sw
    s.add(rect(x - 110, BASE - 220, 220, 230, s.k("#6d8a7a"), ol, sw, rx=8))
    for i in range(6):
        s.add(rect(x - 100 + i * 36, BASE - 200, 24, 180, s.k("#5a7666"), None, rx=4))
    for i in range(3):
        ix = x - 70 + i * 70
        for j in range(4):
            s.add(ellipse(ix, BASE - 236 - j * 20, 16, 7, s.k("#d8c8a0"), ol, 3))
        s.add(line(ix, BASE - 300, ix, BASE - 220, s.k("#5e6b78"), 6))
    s.add(polygon([(x - 30, BASE - 120), (x, BASE - 170), (x + 30, BASE - 120)], s.k("#f0c43a"), ol, 4))
    s.add(path(f"M {x + 4} {BASE - 160} L {x - 8} {BASE - 138} L {x + 6} {BASE - 138} L {x - 6} {BASE - 124}", None, s.k(OL), 4))


@area(12, "the crater: a ruined laboratory, a toppled radar dish, strange crystals and glowing waste")
def a12(s):
    P = s.P
    # the far area has its own eerie sky, tinted like the others
    sky(s, sun_x=4800, clouds=5)
    tint = s.gradient_linear([(0, "#7a4aa0", 0.25), (1, "#7a4aa0", 0.0)])
    s.add(rect(0, 0, W, H, tint, None))
    # a violet glow on the horizon where the final monster's portal waits, aurora bands at night
    glow = s.gradient_radial([(0, "#d9a8ff", 0.55), (0.5, "#b070f0", 0.2), (1, "#b070f0", 0)])
    s.add(ellipse(3000, 700, 1300, 520, glow, None))
    if s.night:
        for i, (y, c) in enumerate(((180, "#7cf0b0"), (250, "#a8f0d0"), (320, "#c9a7f0"))):
            band_g = s.gradient_linear([(0, c, 0), (0.5, c, 0.28), (1, c, 0)], 0, 0, 1, 0)
            s.add(path(f"M 600 {y} Q 1800 {y - 120} 3000 {y} T 5400 {y} L 5400 {y + 40} Q 4200 {y - 60} 3000 {y + 40} T 600 {y + 40} Z",
                       band_g, None))
    rock_spires(s, 660, 0.62, "#8a7a9a")
    rock_spires(s, 760, 0.38, "#7a6880", seed="near")
    with s.layer(0.0):
        lab(s, 1100)
        radar(s, 2700)
        for x in (3300, 4100, 5300):
            crystals(s, x)
        lab(s, 4700, w=700, h=360, seed=2)
        for x in (2000, 2080, 3700):
            barrel(s, x, colour="#6aa04a", tilt=(x % 7) - 3)
            s.add(ellipse(x, BASE - 4, 70, 12, "#9cf07a", None, opacity=0.7))
            s.glow(x, BASE - 40, 120) if s.lit else None
        fence_chain(s, 5500, 5770, h=200)
        for x in (250, 5650):
            hazard_sign(s, x, BASE - 150)


def rock_spires(s, base_y, depth, colour, seed="rocks"):
    rng = seeded(s.key, seed)
    c = s.k(colour, depth)
    x = -100
    while x < s.w + 100:
        w = rng.uniform(120, 300)
        h = rng.uniform(160, 420)
        lean = rng.uniform(-40, 40)
        s.add(polygon([(x, base_y + 300), (x + w * 0.3 + lean, base_y - h), (x + w * 0.55 + lean, base_y - h + 30),
                       (x + w, base_y + 300)], c, None))
        x += w * rng.uniform(0.6, 1.1)


def lab(s, x, w=900, h=420, seed=1):
    ol, sw = s.ol, s.sw
    top = building(s, x - w / 2, w, h, "#c9c2c8", roof="flat", roof_colour="#5e6b78", win_rows=2, bricks=False,
                   ruined=True, seed=f"lab{seed}", lit_share=0.08)
    s.add(path(f"M {x - w * 0.3} {top + 20} A {w * 0.22} {w * 0.22} 0 0 1 {x + w * 0.14} {top + 20} Z",
               s.k("#d8d6e0"), ol, sw))
    s.add(path(f"M {x - w * 0.22} {top + 20} A {w * 0.14} {w * 0.14} 0 0 1 {x + w * 0.06} {top + 20}", None, s.k("#b8b6c4"), 8))
    s.add(rect(x - w * 0.1, top - w * 0.2 + 6, 30, w * 0.2, s.k("#3a2c44"), None))
    s.add(rect(x - w / 2 - 8, top + h * 0.5, w + 16, 22, s.k("#f0c43a"), ol, 4))
    for i in range(int(w // 50)):
        s.add(polygon([(x - w / 2 + i * 50, top + h * 0.5 + 22), (x - w / 2 + i * 50 + 25, top + h * 0.5 + 22),
                       (x - w / 2 + i * 50 + 45, top + h * 0.5), (x - w / 2 + i * 50 + 20, top + h * 0.5)], s.k("#2e2a2a"), None))
    if s.lit:
        s.add(circle(x + w / 2 - 40, top + 30, 12, "#ff5a4a", ol, 3))
        s.add(circle(x + w / 2 - 40, top + 30, 80, s.glow_id, None))


def radar(s, x):
    ol, sw = s.ol, s.sw
    s.add(polygon([(x - 80, BASE + 10), (x - 20, BASE - 240), (x + 20, BASE - 240), (x + 80, BASE + 10)], s.k("#8c99a6"), ol, sw))
    dish = (f"M -260 0 A 260 260 0 0 0 260 0 Z")
    b = path(dish, s.k("#e8e6ee"), ol, sw)
    b += path("M -200 10 A 210 210 0 0 0 200 10", None, s.k("#c9c6d2"), 10)
    b += line(0, 0, 0, 170, ol or s.k(OL), 10) + line(0, 0, 0, 170, s.k("#8c99a6"), 5)
    b += circle(0, 170, 16, s.k("#e0604a"), ol, 4)
    s.add(group(b, f"translate({x} {BASE - 300}) rotate(160)"))
    s.add(rect(x - 200, BASE - 60, 140, 60, s.k("#8c99a6"), ol, sw, rot=-14))


def crystals(s, x):
    ol = s.ol
    rng = seeded(s.key, "cry", x)
    for i in range(5):
        h = rng.uniform(120, 300)
        w = h * 0.28
        dx = (i - 2) * 50 + rng.uniform(-10, 10)
        tilt = (i - 2) * 12
        c = rng.choice(["#b98ee0", "#8fd0f0", "#c9a7f0"])
        b = polygon([(-w / 2, 0), (-w / 2, -h * 0.75), (0, -h), (w / 2, -h * 0.75), (w / 2, 0)], s.k(c), ol, s.sw)
        b += polygon([(0, -h), (w / 2, -h * 0.75), (w / 2, 0), (w * 0.1, 0)], s.k(darken(c, 0.15)), None)
        b += polygon([(-w * 0.3, -h * 0.7), (-w * 0.1, -h * 0.86), (-w * 0.1, -h * 0.2), (-w * 0.3, -h * 0.1)], s.k(lighten(c, 0.4)), None)
        s.add(group(b, f"translate({fmt(x + dx)} {BASE + 10}) rotate({tilt})"))
    if s.lit:
        s.add(circle(x, BASE - 120, 260, s.glow_soft, None))


# ====================================================================== town
@area(20, "the town street: rooftops behind a scrap wall, trees in planters, lamp posts and bunting")
def a20(s):
    sky(s, sun_x=2900, clouds=8)
    hills(s, 600, 120, 8, "#a8c090", 0.6)
    with s.layer(0.42):
        scrap_wall(s, 0, W, 640)
    town_roofs(s, 770, 0.22)
    with s.layer(0.12):
        windmill(s, 1650, 700)
        water_tank_town(s, 4350, 690)
    with s.layer(0.0):
        for x in (260, 1150, 2050, 2950, 3850, 4750, 5600):
            lamp(s, x, 330, colour="#4a5a6a")
        for a, b in zip((260, 1150, 2050, 2950, 3850, 4750), (1150, 2050, 2950, 3850, 4750, 5600)):
            bunting(s, a + 50, BASE - 372, b + 50, BASE - 372, sag=40)
        for x in (700, 2500, 4300):
            planter_tree(s, x)
        for x in (1600, 3400, 5200):
            s.add(rect(x - 60, BASE - 60, 120, 60, s.k("#b5803f"), s.ol, s.sw, rx=8))
            for i in range(5):
                s.add(circle(x - 44 + i * 22, BASE - 66, 14, s.k(("#e0604a", "#f5d77a", "#f29ab0")[i % 3]), s.ol, 3))


def town_roofs(s, base_y, depth):
    rng = seeded(s.key, "roofs")
    x = -60
    while x < s.w + 60:
        w = rng.uniform(140, 260)
        h = rng.uniform(80, 200)
        c = s.k(rng.choice(["#c8a07a", "#b8907a", "#d8b894"]), depth)
        r = s.k(rng.choice([ROOF, "#8a5a4a", "#6a4a5a"]), depth)
        s.add(rect(x, base_y - h, w, h + 400, c, None))
        s.add(polygon([(x - 14, base_y - h), (x + w / 2, base_y - h - w * 0.4), (x + w + 14, base_y - h)], r, None))
        if rng.random() < 0.5:
            s.add(rect(x + w * 0.7, base_y - h - w * 0.4, 24, w * 0.3, r, None))
        on = s.lit and s.chance("rw", round(x)) < 0.6
        s.add(rect(x + w / 2 - 16, base_y - h + 30, 32, 40, LIGHT if on else s.k(lighten(rgb_hex(c), 0.2)), None))
        x += w + rng.uniform(-20, 10)


def rgb_hex(c):
    return c


def scrap_wall(s, x0, x1, top_y):
    """The patchwork wall of sheets and planks that shelters the town."""
    rng = seeded(s.key, "wall")
    x = x0 - 40
    cols = ["#8c99a6", "#b85c38", "#9b8a5a", "#7c8f5a", "#a8743c", "#6d7884"]
    while x < x1 + 40:
        w = rng.uniform(120, 260)
        t = top_y + rng.uniform(-40, 40)
        c = s.k(rng.choice(cols))
        s.add(rect(x, t, w, BASE - t + 20, c, s.ol, s.sw * 0.7, rot=rng.uniform(-3, 3)))
        if rng.random() < 0.6:
            for i in range(1, int(w // 26)):
                s.add(line(x + i * 26, t + 6, x + i * 26, BASE, s.k(darken(rgb_hex(c), 0.12)), 4))
        x += w - 10
    s.add(line(x0 - 10, top_y - 60, x1 + 10, top_y - 60, s.k("#5e6b78"), 4))
    for x in range(int(x0), int(x1), 360):
        s.add(rect(x - 8, top_y - 90, 16, BASE - top_y + 100, s.k(WOOD_DARK), s.ol, s.sw * 0.6))


SAILS = 480  # the side picture of the windmill's sails, its hub at the centre


def windmill(s, x, base_y):
    """The tower and its vane; the sails turn, so they are a side picture of their own
    ("sails", SAILS square) whose centre goes on the hub at (x, base_y - 440)."""
    ol, sw = s.ol, s.sw
    s.add(polygon([(x - 70, BASE + 10), (x - 30, base_y - 420), (x + 30, base_y - 420), (x + 70, BASE + 10)], s.k(WOOD), ol, sw))
    s.add(path(f"M {x - 60} {BASE} L {x + 24} {base_y - 300} M {x + 60} {BASE} L {x - 24} {base_y - 300}", None, s.k(WOOD_DARK), 8))
    cy = base_y - 440
    s.add(polygon([(x + 40, cy - 10), (x + 160, cy - 40), (x + 160, cy + 20)], s.k("#5fa3c7"), ol, sw * 0.7))
    c = SAILS / 2
    sails = "".join(group(rect(-18, -220, 36, 200, s.k("#f4e4c1"), ol, sw * 0.7) +
                          rect(-18, -220, 36, 40, s.k("#e0604a"), None), f"translate({c} {c}) rotate({i * 90 + 20})")
                    for i in range(4))
    s.sides["sails"] = (SAILS, SAILS, sails + circle(c, c, 30, s.k("#e0b04a"), ol, sw))


def water_tank_town(s, x, base_y):
    ol, sw = s.ol, s.sw
    for lx in (x - 90, x + 90):
        s.add(rect(lx - 10, base_y - 300, 20, BASE - base_y + 310, s.k("#6d7884"), ol, sw * 0.7))
    s.add(path(f"M {x - 90} {BASE - 20} L {x + 90} {base_y - 280} M {x + 90} {BASE - 20} L {x - 90} {base_y - 280}", None, s.k("#6d7884"), 7))
    s.add(rect(x - 150, base_y - 520, 300, 230, s.k("#5fa3c7"), ol, sw, rx=40))
    s.add(rect(x - 150, base_y - 430, 300, 40, s.k("#f4e4c1"), None))
    s.add(circle(x, base_y - 410, 30, s.k("#e0604a"), ol, sw * 0.7))
    s.add(path(f"M {x - 12} {base_y - 412} q 12 -20 24 0 q -12 22 -24 0", s.k("#f4e4c1"), None))
    s.add(rect(x - 150, base_y - 520, 300, 230, None, ol, sw, rx=40))
    s.add(polygon([(x - 120, base_y - 520), (x, base_y - 600), (x + 120, base_y - 520)], s.k(ROOF), ol, sw))


def planter_tree(s, x):
    tree(s, x, 430, "round", colour="#7cb04a", base=BASE - 60)
    s.add(rect(x - 90, BASE - 80, 180, 80, s.k("#c8674a"), s.ol, s.sw, rx=6))
    s.add(rect(x - 100, BASE - 90, 200, 24, s.k("#a4503a"), s.ol, s.sw, rx=6))


@area(21, "the shelter at the edge of town: the barricade, a watchtower, tents and a fire barrel")
def a21(s):
    sky(s, sun_x=4700, clouds=7)
    hills(s, 640, 140, 8, "#a89a86", 0.6)
    town_roofs(s, 720, 0.5)
    with s.layer(0.0):
        barricade(s, 0, 5760)
        watchtower(s, 700)
        for i, x in enumerate((1700, 2500, 3900, 4900)):
            tent(s, x, 420, 330, colour=("#5fa3c7", "#7cc35a", "#e0b04a", "#c8674a")[i], flag=i % 2 == 0)
        barrel(s, 3200, colour=RUST, fire=True)
        for x in (3100, 3320):
            crate(s, x, BASE, 70)
        washing_line(s, 2100, BASE - 290, 2700, BASE - 300)
        for px in (2100, 2700):
            s.add(rect(px - 6, BASE - 300, 12, 310, s.k(WOOD_DARK), s.ol, 4))
        lights_string(s, 3500, BASE - 420, 4600, BASE - 420)
        for px in (3500, 4600):
            s.add(rect(px - 8, BASE - 430, 16, 440, s.k(WOOD_DARK), s.ol, 4))
        for x in (1200, 5500):
            lamp(s, x, 300)


def barricade(s, x0, x1):
    rng = seeded(s.key, "barr")
    cols = ["#8c99a6", "#b85c38", "#9b8a5a", "#7c8f5a", "#a8743c", "#6d7884", "#5fa3c7"]
    x = x0 - 40
    while x < x1 + 40:
        w = rng.uniform(110, 240)
        top = BASE - rng.uniform(260, 340)
        c = rng.choice(cols)
        s.add(rect(x, top, w, BASE - top + 20, s.k(c), s.ol, s.sw * 0.8, rot=rng.uniform(-4, 4)))
        for i in range(1, int(w // 28)):
            s.add(line(x + i * 28, top + 8, x + i * 28, BASE, s.k(darken(c, 0.14)), 5))
        if rng.random() < 0.3:
            s.add(rect(x + 16, top + 40, w * 0.4, 40, s.k(RUST), None, opacity=0.6))
        x += w - 8
    # sharpened stakes along the top
    for x in range(int(x0), int(x1), 130):
        h = rng.uniform(60, 120)
        top = BASE - 330 - h
        s.add(group(polygon([(x - 14, BASE - 250), (x - 14, top + 26), (x, top), (x + 14, top + 26), (x + 14, BASE - 250)],
                            s.k(WOOD), s.ol, s.sw * 0.7), tr(rot=rng.uniform(-8, 8), cx=x, cy=BASE - 250)))
    wires(s, [(x0, BASE - 360), (x1, BASE - 360)], sag=0, colour="#5e6b78", sw=5)
    for x in range(int(x0), int(x1), 36):
        s.add(path(f"M {x} {BASE - 366} l 8 8 m 0 -8 l -8 8", None, s.k("#5e6b78"), 3))


def watchtower(s, x):
    ol, sw = s.ol, s.sw
    for lx in (x - 100, x + 100):
        s.add(rect(lx - 14, BASE - 560, 28, 570, s.k(WOOD_DARK), ol, sw))
    s.add(path(f"M {x - 100} {BASE - 20} L {x + 100} {BASE - 260} M {x + 100} {BASE - 20} L {x - 100} {BASE - 260} "
               f"M {x - 100} {BASE - 280} L {x + 100} {BASE - 520} M {x + 100} {BASE - 280} L {x - 100} {BASE - 520}",
               None, s.k(WOOD_DARK), 12))
    s.add(rect(x - 160, BASE - 610, 320, 120, s.k(WOOD), ol, sw))
    for i in range(1, 8):
        s.add(line(x - 160 + i * 40, BASE - 610, x - 160 + i * 40, BASE - 490, s.k(WOOD_DARK), 4))
    for lx in (x - 140, x + 140):
        s.add(rect(lx - 8, BASE - 720, 16, 120, s.k(WOOD_DARK), ol, 4))
    s.add(polygon([(x - 190, BASE - 710), (x, BASE - 810), (x + 190, BASE - 710)], s.k("#8c99a6"), ol, sw))
    s.add(circle(x + 110, BASE - 650, 24, LIGHT if s.lit else s.k("#f4e4c1"), ol, 4))
    if s.lit:
        beam = s.gradient_linear([(0, LIGHT, 0.45), (1, LIGHT, 0)], 0, 0, 1, 0)
        s.add(polygon([(x + 120, BASE - 660), (x + 1000, BASE - 820), (x + 1000, BASE - 560)], beam, None))
        s.glow(x + 110, BASE - 650, 150)


def lights_string(s, x0, y0, x1, y1):
    wires(s, [(x0, y0), (x1, y1)], sag=70, sw=3)
    n = int((x1 - x0) // 60)
    for i in range(1, n):
        t = i / n
        x = x0 + (x1 - x0) * t
        y = y0 + (y1 - y0) * t + 70 * 4 * t * (1 - t) * 0.5
        c = LIGHT if s.lit else s.k(("#f4e4c1", "#f5d77a", "#f29ab0")[i % 3])
        s.add(circle(x, y + 14, 10, c, s.ol, 3))
        if s.lit and i % 2 == 0:
            s.glow(x, y + 14, 60)


# ====================================================================== home
@area(22, "home: the house's room on the left, its doorway, the yard with a fence and a garden")
def a22(s):
    sky(s, sun_x=4400, clouds=6)
    hills(s, 640, 120, 8, "#a8c090", 0.6)
    town_roofs(s, 730, 0.5)
    split = 2500
    with s.layer(0.0):
        # ---- the yard
        fence_wood(s, split + 100, W + 20, 170, colour="#d09a57")
        tree(s, 4900, 620, "round", colour="#7cb04a")
        swing(s, 5060)
        garden_bed(s, 3400)
        garden_bed(s, 3900)
        shed(s, 5500)
        clothesline(s, 2900, 4300)
        mailbox(s, 5700)
        for x in (2800, 4500):
            bush(s, x, 200, 100, seed=x)
        # ---- the room
        room(s, 0, split)


def _room_tint(name):
    if name == "evening":
        return lambda c: mix(multiply(c, (0.98, 0.86, 0.74)), "#f0a060", 0.08)
    return lambda c: mix(multiply(c, (0.8, 0.68, 0.6)), "#3a2a40", 0.14)


def room(s, x0, x1):
    """The room of the house; lit warmly by its lamp in the evening and at night."""
    outside = s.P
    if outside.lit:
        s.P = Phase(outside.name, outside.sky, outside.haze, _room_tint(outside.name), True)
    try:
        _room(s, x0, x1)
    finally:
        s.P = outside


def _room(s, x0, x1):
    ol, sw = s.ol, s.sw
    top = 0
    wall = s.k("#e8d2a8")
    s.add(rect(x0 - 10, top, x1 - x0 + 10, BASE + 20 - top, wall, None))
    # wallpaper stripes and a pattern of small flowers
    for x in range(int(x0), int(x1), 80):
        s.add(rect(x, top, 40, BASE - top, s.k("#e2c997"), None))
    rng = seeded(s.key, "paper")
    for x in range(int(x0) + 60, int(x1), 80):
        for y in range(120, BASE - 200, 120):
            s.add(circle(x, y + (x // 80 % 2) * 60, 6, s.k("#d8a87a"), None))
    # ceiling beam and the wainscot
    s.add(rect(x0 - 10, 0, x1 - x0 + 10, 60, s.k(WOOD_DARK), ol, sw))
    for x in range(int(x0) + 200, int(x1), 600):
        s.add(rect(x - 30, 0, 60, 90, s.k(WOOD_DARK), ol, sw))
    s.add(rect(x0 - 10, BASE - 220, x1 - x0 + 10, 240, s.k("#b5803f"), ol, sw))
    for x in range(int(x0) + 40, int(x1), 120):
        s.add(rect(x, BASE - 196, 90, 180, s.k("#c08a48"), ol, 4, rx=4))
    s.add(rect(x0 - 10, BASE - 230, x1 - x0 + 10, 22, s.k("#8f6230"), ol, sw))
    # windows with the sky of the phase
    for wx in (300, 1500):
        room_window(s, wx, 230, 320, 300)
    # shelves with jars and a clock
    shelf(s, 900, 330)
    shelf(s, 2050, 420)
    wall_clock(s, 1180, 250)
    for i, (px, py, c) in enumerate(((720, 300, "#7cc35a"), (2000, 230, "#5fa3c7"), (2250, 230, "#f0a83a"))):
        s.add(rect(px - 60, py - 70, 120, 140, s.k(WOOD), ol, sw, rx=6))
        s.add(rect(px - 44, py - 54, 88, 108, s.k(c), None))
        s.add(circle(px, py - 10, 22, s.k("#f4e4c1"), None))
        s.add(rect(px - 30, py + 20, 60, 24, s.k("#f4e4c1"), None, rx=12))
    # a hanging lamp
    lx = 990
    s.add(line(lx, 60, lx, 160, ol or s.k(OL), 4))
    s.add(path(f"M {lx - 70} 220 Q {lx} 130 {lx + 70} 220 Z", s.k("#5fa3c7"), ol, sw))
    s.add(circle(lx, 224, 16, LIGHT if s.lit else s.k("#fff4d6"), ol, 4))
    if s.lit:
        s.add(circle(lx, 240, 520, s.glow_id, None, opacity=0.7))
    # the end wall and door to the yard
    s.add(rect(x1 - 60, 0, 120, BASE + 20, s.k("#c8a07a"), ol, sw))
    s.add(rect(x1 - 40, 0, 30, BASE + 20, s.k("#b08a64"), None))
    s.add(rect(x1 - 70, 0, 140, 70, s.k(WOOD_DARK), ol, sw))
    # the outside wall's roof edge over the doorway
    s.add(polygon([(x1 - 80, 0), (x1 + 220, 0), (x1 + 120, 90), (x1 - 80, 90)], s.k(ROOF), ol, sw))


def room_window(s, x, y, w, h):
    ol, sw = s.ol, s.sw
    s.add(rect(x - 16, y - 16, w + 32, h + 32, s.k(WOOD), ol, sw, rx=6))
    g = s.gradient_linear(s.P.sky)
    s.add(rect(x, y, w, h, g, ol, sw * 0.7))
    if s.night:
        for i in range(8):
            s.add(circle(x + 30 + (i * 73) % (w - 40), y + 30 + (i * 47) % (h - 80), 3, "#fff6d0", None))
        s.add(circle(x + w - 70, y + 70, 30, "#fff4d6", None))
    elif s.evening:
        s.add(circle(x + w / 2, y + h - 40, 60, "#ffe08a", None, opacity=0.9))
    else:
        s.add(circle(x + 80, y + 90, 36, "#ffffff", None))
        s.add(circle(x + 120, y + 80, 44, "#ffffff", None))
        s.add(circle(x + 160, y + 96, 30, "#ffffff", None))
    s.add(rect(x, y + h - 70, w, 70, s.k("#a8c090", 0.4), None))
    s.add(line(x + w / 2, y, x + w / 2, y + h, ol, 8))
    s.add(line(x, y + h / 2, x + w, y + h / 2, ol, 8))
    s.add(rect(x - 40, y + h + 10, w + 80, 24, s.k(WOOD_LIGHT), ol, sw))
    s.add(path(f"M {x - 30} {y - 20} Q {x + 20} {y + h / 2} {x - 10} {y + h} L {x - 40} {y + h} L {x - 40} {y - 20} Z", s.k("#e0604a"), ol, sw))
    s.add(path(f"M {x + w + 30} {y - 20} Q {x + w - 20} {y + h / 2} {x + w + 10} {y + h} L {x + w + 40} {y + h} L {x + w + 40} {y - 20} Z", s.k("#e0604a"), ol, sw))
    s.add(rect(x - 60, y - 30, w + 120, 16, s.k(WOOD_DARK), ol, sw * 0.7, rx=6))
    for i in range(3):
        s.add(rect(x + 30 + i * 100, y + h - 24, 40, 34, s.k("#c8674a"), ol, 4))
        s.add(circle(x + 50 + i * 100, y + h - 40, 20, s.k(("#7cc35a", "#f29ab0", "#f5d77a")[i]), ol, 4))


def shelf(s, x, y, w=280):
    ol, sw = s.ol, s.sw
    s.add(rect(x - w / 2, y, w, 18, s.k(WOOD_DARK), ol, sw))
    for bx in (x - w / 2 + 20, x + w / 2 - 40):
        s.add(polygon([(bx, y + 18), (bx + 20, y + 18), (bx + 20, y + 60)], s.k(WOOD_DARK), ol, 4))
    cols = ["#e0604a", "#7cc35a", "#5fa3c7", "#f0a83a", "#c9a7f0"]
    for i in range(5):
        jx = x - w / 2 + 30 + i * 52
        h = 40 + (i * 17) % 30
        s.add(rect(jx - 18, y - h, 36, h, s.k(cols[i]), ol, 4, rx=6))
        s.add(rect(jx - 20, y - h - 10, 40, 12, s.k("#8f6230"), ol, 3, rx=3))


def wall_clock(s, x, y):
    ol, sw = s.ol, s.sw
    s.add(circle(x, y, 60, s.k(WOOD), ol, sw))
    s.add(circle(x, y, 46, s.k("#f4e4c1"), ol, 4))
    for i in range(12):
        a = math.radians(i * 30)
        s.add(circle(x + 36 * math.cos(a), y + 36 * math.sin(a), 3, s.k(OL), None))
    s.add(line(x, y, x, y - 30, ol or s.k(OL), 6))
    s.add(line(x, y, x + 22, y + 8, ol or s.k(OL), 6))


def swing(s, x):
    ol = s.ol
    bx, by = x, BASE - 440
    s.add(line(bx, by, bx, BASE - 120, s.k("#8f6230"), 5))
    s.add(line(bx + 120, by, bx + 120, BASE - 120, s.k("#8f6230"), 5))
    s.add(rect(bx - 20, BASE - 130, 160, 20, s.k(WOOD), ol, s.sw, rx=4))
    s.add(rect(bx - 30, by - 20, 180, 24, s.k(WOOD_DARK), ol, s.sw, rx=8))


def garden_bed(s, x):
    ol, sw = s.ol, s.sw
    s.add(rect(x - 180, BASE - 60, 360, 70, s.k("#8f6230"), ol, sw, rx=6))
    s.add(rect(x - 170, BASE - 70, 340, 22, s.k("#6e4a28"), None, rx=8))
    for i in range(6):
        px = x - 150 + i * 60
        if i % 2:
            s.add(path(f"M {px} {BASE - 66} q -30 -40 -4 -80 q 20 40 4 80 Z", s.k(GRASS), ol, 4))
            s.add(path(f"M {px} {BASE - 66} q 30 -30 24 -60 q -30 20 -24 60 Z", s.k(GRASS_DARK), ol, 4))
        else:
            s.add(line(px, BASE - 66, px, BASE - 130, s.k(GRASS_DARK), 5))
            s.add(circle(px, BASE - 140, 20, s.k("#e0604a"), ol, 4))
            s.add(path(f"M {px - 10} {BASE - 158} l 10 -10 l 10 10", None, s.k(GRASS_DARK), 4))


def shed(s, x, w=360, h=300):
    ol, sw = s.ol, s.sw
    top = BASE - h
    s.add(rect(x - w / 2, top, w, h + 20, s.k("#6a9ec0"), ol, sw))
    for i in range(1, int(w // 40)):
        s.add(line(x - w / 2 + i * 40, top + 8, x - w / 2 + i * 40, BASE + 10, s.k("#5a8aa8"), 5))
    s.add(polygon([(x - w / 2 - 30, top + 10), (x, top - 120), (x + w / 2 + 30, top + 10)], s.k(ROOF), ol, sw))
    s.add(rect(x - 70, BASE - 210, 140, 220, s.k("#4f7fa0"), ol, sw))
    s.add(line(x - 70, BASE - 210, x + 70, BASE, s.k("#3e6a8a"), 8))
    s.add(line(x + 70, BASE - 210, x - 70, BASE, s.k("#3e6a8a"), 8))
    s.add(circle(x, top - 40, 24, s.k("#f4e4c1"), ol, 4))


def clothesline(s, x0, x1):
    for px in (x0, x1):
        s.add(rect(px - 8, BASE - 380, 16, 390, s.k(WOOD_DARK), s.ol, 4))
        s.add(rect(px - 40, BASE - 386, 80, 14, s.k(WOOD_DARK), s.ol, 4))
    washing_line(s, x0, BASE - 370, x1, BASE - 370)


def mailbox(s, x):
    ol, sw = s.ol, s.sw
    s.add(rect(x - 8, BASE - 160, 16, 170, s.k(WOOD_DARK), ol, 4))
    s.add(path(f"M {x - 50} {BASE - 150} L {x - 50} {BASE - 210} A 40 40 0 0 1 {x + 30} {BASE - 210} L {x + 30} {BASE - 150} Z",
               s.k("#e0604a"), ol, sw))
    s.add(rect(x + 30, BASE - 230, 8, 50, s.k("#f0c43a"), ol, 3))
    s.add(rect(x + 30, BASE - 230, 30, 16, s.k("#f0c43a"), ol, 3))


# ====================================================================== output
DRIFT_W, DRIFT_H = 520, 240  # the drifting cloud, drawn over every open sky


def drifting_cloud(P):
    s = Scene(P, "drift", DRIFT_W, DRIFT_H)
    cloud(s, DRIFT_W / 2, 150, 1.0, seeded("drift", "cloud"))
    return s.parts()


def write_all(nums):
    every = set(nums) >= set(AREAS)
    # a run over only some areas leaves the other areas' pictures in place
    folder = Folder("areas", "area backgrounds", clean=every)
    for num in nums:
        name, fn = AREAS[num]
        for P in PHASES:
            s = Scene(P, f"area{num:02d}")
            fn(s)
            defs, body = s.parts()
            folder.write(f"area{num:02d}_{P.name}", W, H, body, f"area {num}, {name} — {P.name}", defs)
            for side, (w, h, part) in s.sides.items():
                folder.write(f"area{num:02d}_{side}_{P.name}", w, h, part,
                             f"area {num}, the moving part \"{side}\" of its panorama — {P.name}")
        g = world_grounds.ground(num)
        folder.write(f"area{num:02d}_ground", W, 240, g[1], f"area {num} ground strip — {world_grounds.NAMES[num]}", g[0])
    for P in PHASES:
        defs, body = drifting_cloud(P)
        folder.write(f"cloud_{P.name}", DRIFT_W, DRIFT_H, body,
                     f"a cloud that drifts over the open skies, apart from the panoramas — {P.name}", defs)
    if every:
        defs, body = world_grounds.deep_night_overlay()
        folder.write("deep_night_overlay", 1920, 1080, body,
                     "deep night: dark translucent blue with a soft vignette, drawn over the night panorama", defs)
    folder.finish("Every area has a panorama per day phase (5760x1080, three screens wide: sky, far "
                  "layer, mid layer; the ground strip covers its lower part) and a ground strip "
                  "(5760x240, the walkable floor, drawn at the bottom of the screen). The mid layer "
                  "stands on y = 850. Deep night is the night panorama under `areas/deep_night_overlay`.")


if __name__ == "__main__":
    nums = [int(a) for a in sys.argv[1:]] or sorted(AREAS)
    write_all(nums)
