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


# ====================================================================== output
def write_all(nums):
    folder = Folder("areas", "area backgrounds",
                    "Every area has a panorama per day phase (5760x1080, three screens wide: sky, far "
                    "layer, mid layer; the ground strip covers its lower part) and a ground strip "
                    "(5760x240, the walkable floor, drawn at the bottom of the screen). The mid layer "
                    "stands on y = 850. Deep night is the night panorama under `areas/deep_night_overlay`.")
    for num in nums:
        name, fn = AREAS[num]
        for P in PHASES:
            s = Scene(P, f"area{num:02d}")
            fn(s)
            defs, body = s.svg()
            folder.write(f"area{num:02d}_{P.name}", W, H, body, f"area {num}, {name} — {P.name}", defs)
        g = world_grounds.ground(num)
        folder.write(f"area{num:02d}_ground", W, 240, g[1], f"area {num} ground strip — {world_grounds.NAMES[num]}", g[0])
    if set(nums) >= set(AREAS):
        defs, body = world_grounds.deep_night_overlay()
        folder.write("deep_night_overlay", 1920, 1080, body,
                     "deep night: dark translucent blue with a soft vignette, drawn over the night panorama", defs)
    folder.finish("world_areas.py")


if __name__ == "__main__":
    nums = [int(a) for a in sys.argv[1:]] or sorted(AREAS)
    write_all(nums)
