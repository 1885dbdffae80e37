#!/usr/bin/env python3
"""Generates assets/pictures/machines/: the home machines, each in a repaired and a broken
look, and the markers of the three repair spots.

Each machine is drawn by one function with a `broken` flag: broken machines are faded and
rusty, cracked, patched with tape and planks, with dead lights and a crooked part; the
repaired ones are bright, lit and working. They stand on their bottom edge, centred.

    python3 tools/art/world_machines.py [--fit]
"""
import math
import sys

from world_svg import *  # noqa: F401,F403
from world_junk import at
import world_junk as J
import world_fit

REFIT = "--fit" in sys.argv
O = OL
S = 6


class Look:
    """Colours and wear of a machine: repaired or broken."""

    def __init__(self, broken):
        self.broken = broken

    def c(self, colour):
        return mix(darken(colour, 0.12), "#8a7a6e", 0.42) if self.broken else colour

    def light(self, colour):
        return "#5a5258" if self.broken else colour


def shadow(w):
    return ellipse(0, -6, w, 10, "#000000", None, opacity=0.18)


def rivets(x0, y0, x1, y1, n, colour):
    s = ""
    for i in range(n):
        t = i / max(1, n - 1)
        s += circle(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 4, colour, O, 2)
    return s


def damage(L, x, y, w, h, seed):
    """Rust patches, cracks, a taped patch and cobwebs over a broken machine's body."""
    if not L.broken:
        return ""
    rng = seeded("damage", seed)
    s = ""
    for i in range(3):
        px, py = x + rng.uniform(0.1, 0.8) * w, y + rng.uniform(0.1, 0.8) * h
        s += path(smooth_d(blob_pts(px, py, rng.uniform(14, 26), rng.uniform(10, 18), 7, 0.3, rng)), RUST, None, opacity=0.75)
    cx, cy = x + w * rng.uniform(0.3, 0.7), y + h * rng.uniform(0.2, 0.5)
    s += polyline([(cx, cy), (cx + 14, cy + 16), (cx + 6, cy + 30), (cx + 20, cy + 48)], O, 4)
    s += polyline([(cx + 14, cy + 16), (cx + 32, cy + 20)], O, 3)
    tx, ty = x + w * rng.uniform(0.1, 0.5), y + h * rng.uniform(0.55, 0.8)
    s += at(rect(-26, -8, 52, 16, "#c9c2b4", O, 3) + line(-20, -2, 20, -2, "#b0a898", 2), tx, ty, rng.uniform(-30, 30))
    s += at(rect(-22, -8, 44, 16, "#c9c2b4", O, 3), tx, ty, rng.uniform(40, 70))
    # a cobweb in the top corner
    wx, wy = x + 4, y + 4
    for a in (0, 30, 60, 90):
        s += line(wx, wy, wx + 44 * math.cos(math.radians(a)), wy + 44 * math.sin(math.radians(a)), "#f4f4f4", 2)
    for r in (16, 30):
        s += path(f"M {wx + r} {wy} Q {wx + r * 0.8} {wy + r * 0.8} {wx} {wy + r}", None, "#f4f4f4", 2)
    return s


def dead_smoke(L, x, y):
    if not L.broken:
        return ""
    return (circle(x, y, 14, "#8a8690", None, opacity=0.6) + circle(x + 14, y - 24, 18, "#8a8690", None, opacity=0.45)
            + circle(x + 4, y - 52, 22, "#8a8690", None, opacity=0.3))


def planks(L, x, y, w):
    if not L.broken:
        return ""
    return (at(rect(-w / 2, -12, w, 24, WOOD_LIGHT, O, 4, rx=3) + circle(-w / 2 + 12, 0, 4, METAL_DARK, None)
               + circle(w / 2 - 12, 0, 4, METAL_DARK, None), x, y, -12)
            + at(rect(-w / 2, -12, w, 24, WOOD, O, 4, rx=3), x, y + 30, 8))


def sparks_ok(L, x, y, colour="#fff06a"):
    if L.broken:
        return ""
    return "".join(polygon(star_points(x + dx, y + dy, r, r * 0.3, 4, 0), colour, O, 2)
                   for dx, dy, r in ((0, 0, 12), (26, 18, 8), (-22, 22, 7)))


# ---------------------------------------------------------------- the machines
def gold_machine(broken):
    """box_machine_gold: the coin press, a hopper feeding gears and a chute of coins."""
    L = Look(broken)
    s = shadow(150)
    body = L.c("#e0b04a")
    # feet and base
    s += rect(-130, -40, 260, 40, L.c(METAL_DARK), O, S, rx=6)
    s += rect(-120, -250, 200, 210, body, O, S, rx=16)
    s += rect(-110, -240, 18, 190, L.c(GOLD_LIGHT), None, rx=9)
    s += rect(-120, -130, 200, 14, L.c(GOLD_DARK), None)
    # hopper on top
    hop = polygon([(-100, -250), (40, -250), (70, -340), (-130, -340)], L.c(METAL), O, S)
    hop += rect(-136, -352, 212, 20, L.c(METAL_LIGHT), O, S, rx=6)
    if not broken:
        hop += at(J.tyre(14), -80, -346) + at(J.gear(12), -40, -348) + at(J.sheet(40, 24), 10, -346, -10)
    s += at(hop, 0, 0, 6 if broken else 0)
    # gears on the side
    g1 = at(J.gear(34, L.c(METAL)), -40, -160)
    g2 = at(J.gear(24, L.c(METAL_LIGHT)), 8, -214)
    s += g1 + g2 if not broken else g1
    if broken:
        s += at(J.gear(24, L.c(METAL_LIGHT)), 120, -4, 30)  # the fallen gear
    # gauge
    s += circle(40, -190, 26, L.c("#f4e4c1"), O, 5)
    s += line(40, -190, 40 + (-14 if broken else 16), -190 + (14 if broken else -14), "#e0604a", 4)
    if broken:
        s += polyline([(26, -204), (40, -190), (34, -174)], O, 3)
    # the chute and the coin tray
    s += polygon([(80, -110), (130, -90), (130, -60), (80, -80)], L.c(METAL), O, S)
    s += rect(100, -60, 80, 30, L.c(WOOD), O, S, rx=6)
    if not broken:
        for i, (dx, dy) in enumerate(((110, -66), (128, -70), (146, -66), (162, -68), (120, -80), (140, -82))):
            s += ellipse(dx, dy, 10, 6, GOLD, O, 2.5)
        s += circle(124, -104, 9, GOLD, O, 3)
    # indicator lights and the pipe chimney
    for i, c in enumerate(("#7cc35a", "#f0a83a", "#e0604a")):
        s += circle(-70 + i * 34, -88, 10, L.light(c), O, 4)
    s += rect(50, -400, 30, 150, L.c(METAL_DARK), O, S)
    s += rect(42, -412, 46, 18, L.c(METAL), O, S, rx=4)
    s += at(J.coin_stack(3, 14), -120, -250) if not broken else ""
    s += damage(L, -120, -250, 200, 210, "gold")
    s += dead_smoke(L, 66, -430) if broken else (circle(66, -430, 12, "#e8eef2", None, opacity=0.8) + circle(76, -454, 16, "#e8eef2", None, opacity=0.6))
    s += sparks_ok(L, -150, -300, "#fff06a")
    s += planks(L, -20, -70, 180)
    return at(s, 0, 0, -3 if broken else 0)


def drug_machine(broken):
    """box_machine_drug: the medicine still, flasks of green brew, tubes and a bottle tap."""
    L = Look(broken)
    s = shadow(140)
    s += rect(-140, -40, 280, 40, L.c(METAL_DARK), O, S, rx=6)
    s += rect(-130, -180, 260, 140, L.c("#4f8a7a"), O, S, rx=14)
    s += rect(-120, -170, 16, 120, L.c("#7fb0a0"), None, rx=8)
    # flasks
    for i, (x, r, h) in enumerate(((-70, 44, 130), (40, 36, 110))):
        glass = "#cfeaf8" if not broken else "#9a9aa0"
        s += rect(x - 12, -180 - h, 24, h - r, glass, O, 5)
        s += circle(x, -180 - r + 4, r, glass, O, 5)
        if not broken:
            s += path(f"M {x - r * 0.9} {-180 - r + 10} A {r * 0.95} {r * 0.95} 0 0 0 {x + r * 0.9} {-180 - r + 10} Z", "#7cc35a", None)
            s += circle(x - r * 0.3, -180 - r - 6, 6, "#bff0a0", None) + circle(x + r * 0.2, -180 - r + 14, 4, "#bff0a0", None)
        else:
            s += polyline([(x - 10, -180 - r - 20), (x + 4, -180 - r), (x - 4, -180 - r + 16)], O, 3)
            s += path(f"M {x + 6} {-180 - r + 30} q 4 20 0 40", None, "#6a8a4a", 5, opacity=0.7)
        s += circle(x - r * 0.4, -180 - r - r * 0.3, r * 0.16, WHITE, None, opacity=0.7)
        s += rect(x - 16, -180 - h - 12, 32, 16, L.c(WOOD), O, 4, rx=4)
    # the coil tube between the flasks
    tube = "M -70 -320 Q -20 -360 40 -300"
    s += path(tube, None, O, 12) + path(tube, None, L.c("#c8743a"), 6)
    coil = "M 90 -160 q 30 -10 0 -20 q -30 -10 0 -20 q 30 -10 0 -20"
    s += path(coil, None, O, 12) + path(coil, None, L.c("#c8743a"), 6)
    # burner and tap
    s += rect(-100, -70, 80, 26, L.c(METAL), O, 4, rx=4)
    if not broken:
        s += path("M -78 -70 q 6 -24 14 -30 q 2 14 10 12 q 4 -16 10 -22 q 8 20 -4 40 Z", "#ff8a3a", None)
    s += rect(80, -120, 50, 20, L.c(METAL), O, 4, rx=4) + rect(118, -100, 12, 24, L.c(METAL), O, 4)
    if not broken:
        s += at(J.canister(30, 40, "#7cc35a", glow=False), 124, -40)
        s += circle(124, -70, 5, "#7cc35a", None)
    for i, c in enumerate(("#7cc35a", "#5fa3c7")):
        s += circle(-10 + i * 30, -120, 10, L.light(c), O, 4)
    s += rect(-50, -160, 140, 24, L.c("#f4e4c1"), O, 4, rx=6)
    s += rect(-40, -154, 36, 12, L.light("#7cc35a"), None, rx=3) + rect(0, -154, 22, 12, L.light("#e0604a"), None, rx=3)
    s += damage(L, -130, -180, 260, 140, "drug")
    s += planks(L, 0, -70, 200)
    s += dead_smoke(L, -70, -330)
    s += sparks_ok(L, 100, -300, "#bff0a0")
    return at(s, 0, 0, 2 if broken else 0)


def generator(broken):
    """generator: the dynamo with a crank wheel and a crackling coil that charges the vaccines."""
    L = Look(broken)
    s = shadow(150)
    s += rect(-150, -40, 300, 40, L.c(METAL_DARK), O, S, rx=6)
    # dynamo drum
    s += rect(-120, -200, 180, 160, L.c("#5fa3c7"), O, S, rx=60)
    for i in range(5):
        s += line(-90 + i * 30, -196, -90 + i * 30, -44, L.c("#4a86a8"), 6)
    s += rect(-110, -190, 16, 140, L.c("#8fc4e0"), None, rx=8)
    # the crank wheel
    wheel = circle(0, 0, 66, L.c(WOOD), O, S) + circle(0, 0, 52, L.c(WOOD_DARK), O, 4)
    for a in range(0, 360, 45):
        wheel += line(0, 0, 50 * math.cos(math.radians(a)), 50 * math.sin(math.radians(a)), L.c(WOOD), 8)
    wheel += circle(0, 0, 14, L.c(METAL), O, 4)
    wheel += line(0, 0, 40, -56, O, 12) + line(0, 0, 40, -56, L.c(METAL), 6) + circle(40, -60, 10, L.c("#e0604a"), O, 4)
    s += at(wheel, 100, -120, 20 if broken else 0)
    # the tesla coil on top
    s += rect(-50, -280, 40, 80, L.c(METAL), O, S)
    for i in range(5):
        s += rect(-56, -276 + i * 14, 52, 8, L.c("#c8743a"), O, 2, rx=3)
    ball_c = L.c("#b8c3cc")
    s += at(circle(0, 0, 30, ball_c, O, S) + circle(-10, -10, 8, WHITE, None, opacity=0.7), -30, -306, 0)
    if not broken:
        glow = circle(-30, -306, 80, "url(#genglow)", None)
        s = glow + s
        for a, l in ((-60, 70), (-120, 60), (-20, 60), (-160, 56)):
            x2 = -30 + l * math.cos(math.radians(a))
            y2 = -306 + l * math.sin(math.radians(a))
            s += polyline([(-30, -306), ((-30 + x2) / 2 + 10, (-306 + y2) / 2 - 6), (x2, y2)], "#9fe6ff", 5)
    else:
        s += path("M -50 -240 L -90 -210", None, O, 10) + path("M -50 -240 L -90 -210", None, L.c(METAL), 5)  # bent arm
    # the charge meter
    s += rect(-100, -150, 120, 60, L.c("#f4e4c1"), O, 5, rx=8)
    for i in range(5):
        s += rect(-90 + i * 22, -138, 16, 36, L.light(("#e0604a", "#f0a83a", "#f5d77a", "#7cc35a", "#7cc35a")[i]) if not broken or i == 0 else "#5a5258",
                  None, rx=3)
    # the cable
    cable = "M -120 -60 Q -170 -40 -160 0"
    s += path(cable, None, O, 14) + path(cable, None, L.c("#3a3f48"), 8)
    if broken:
        s += rect(-176, -14, 34, 18, L.c("#e0604a"), O, 4, rx=4)  # the plug lies unplugged
        s += line(-150, -10, -140, -20, "#f0c43a", 3)
    s += damage(L, -120, -200, 180, 160, "gen")
    s += planks(L, -40, -60, 160)
    return at(s, 0, 0, -2 if broken else 0)


GEN_DEFS = radial_gradient("genglow", [(0, "#cff4ff", 0.8), (1, "#9fe6ff", 0)])


def vaccine_machine(broken):
    """box_machine_vaccine: a capsule with a giant syringe and six colour valves."""
    L = Look(broken)
    s = shadow(140)
    s += rect(-140, -40, 280, 40, L.c(METAL_DARK), O, S, rx=6)
    s += rect(-130, -150, 260, 110, L.c("#e8e2d6"), O, S, rx=14)
    s += rect(-120, -140, 16, 90, WHITE, None, rx=8, opacity=0.7)
    # the glass capsule with a syringe
    s += rect(-60, -380, 120, 230, "#cfeaf8" if not broken else "#9a9aa0", O, S, rx=56)
    if not broken:
        s += rect(-50, -270, 100, 110, "#c9a7f0", None, rx=40, opacity=0.7)
        for x, y in ((-20, -240), (16, -210), (-6, -190)):
            s += circle(x, y, 7, "#e8d8ff", None)
    else:
        s += polyline([(-40, -340), (-10, -300), (-26, -270), (10, -230)], O, 4)
    syr = rect(-12, -120, 24, 110, L.c("#f4f4f4"), O, 4, rx=6) + rect(-20, -124, 40, 10, L.c(METAL), O, 3, rx=3)
    syr += line(0, -10, 0, 30, O, 4) + rect(-8, -60, 16, 44, L.light("#c9a7f0"), None, rx=3)
    s += at(syr, 0, -200)
    s += rect(-70, -392, 140, 30, L.c(METAL), O, S, rx=10)
    s += rect(-70, -166, 140, 26, L.c(METAL), O, S, rx=8)
    # six coloured valves for the vaccine colours
    cols = ("#e0604a", "#f0a83a", "#f5d77a", "#7cc35a", "#5fa3c7", "#c07ad8")
    for i, c in enumerate(cols):
        x = -105 + i * 42
        s += circle(x, -100, 14, L.light(c), O, 4)
        if not broken:
            s += circle(x - 4, -104, 4, WHITE, None, opacity=0.8)
    s += rect(-110, -74, 220, 20, L.c("#5e6b78"), O, 4, rx=6)
    # a hose to the side tank
    hose = "M 60 -300 Q 150 -300 140 -160"
    s += path(hose, None, O, 14) + path(hose, None, L.c("#c07ad8"), 8)
    s += rect(110, -170, 60, 130, L.c("#7c5a8a"), O, S, rx=14)
    s += rect(120, -150, 12, 90, L.c("#9a78aa"), None, rx=6)
    s += damage(L, -130, -150, 260, 110, "vac")
    s += planks(L, 0, -90, 200)
    s += sparks_ok(L, -90, -330, "#e8d8ff")
    return at(s, 0, 0, 3 if broken else 0)


def zombie_machine(broken):
    """box_machine_zombie: the zombie's feeding station, a food hopper, a water tank and a bowl."""
    L = Look(broken)
    s = shadow(150)
    s += rect(-150, -40, 300, 40, L.c(METAL_DARK), O, S, rx=6)
    # food hopper (left) and water tank (right)
    s += polygon([(-130, -310), (-10, -310), (-30, -120), (-110, -120)], L.c("#c8674a"), O, S)
    s += rect(-140, -326, 140, 22, L.c("#a4503a"), O, S, rx=6)
    s += rect(-116, -300, 70, 110, "#f4e4c1" if not broken else "#9a948a", O, 4, rx=8)
    if not broken:
        for i in range(9):
            s += circle(-104 + (i % 3) * 24, -214 - (i // 3) * 22, 10, ("#e0a050", "#c8743a", "#e0604a")[i % 3], O, 2.5)
    s += rect(10, -320, 120, 200, "#cfeaf8" if not broken else "#9a9aa0", O, S, rx=30)
    if not broken:
        s += rect(18, -250, 104, 122, "#5fa3c7", None, rx=24, opacity=0.8)
        s += circle(50, -200, 8, "#cfeaf8", None) + circle(90, -170, 6, "#cfeaf8", None)
    s += rect(0, -336, 140, 26, L.c(METAL), O, S, rx=8)
    # the body with tubes down to the bowls
    s += rect(-140, -130, 280, 90, L.c("#7c8f5a"), O, S, rx=14)
    s += rect(-130, -120, 16, 70, L.c("#a0b080"), None, rx=8)
    s += rect(-80, -130, 20, 40, L.c(METAL), O, 4) + rect(60, -130, 20, 40, L.c(METAL), O, 4)
    for x, c in ((-70, "#e0a050"), (70, "#5fa3c7")):
        s += path(f"M {x - 50} -60 L {x + 50} -60 L {x + 36} -34 L {x - 36} -34 Z", L.c("#e0604a" if x < 0 else "#4f7fa0"), O, 5)
        if not broken:
            s += ellipse(x, -60, 44, 8, c, O, 3)
    # a stitched heart badge: the zombie's mark
    heart = "M 0 18 C -26 2 -22 -18 -10 -18 C -4 -18 0 -12 0 -8 C 0 -12 4 -18 10 -18 C 22 -18 26 2 0 18 Z"
    s += at(path(heart, L.c("#b8d6b0"), O, 4) + path("M -8 -4 l 6 6 m -2 -8 l 6 6", None, O, 2.5), 0, -100, 0, 1.1)
    if not broken:
        s += circle(0, -160, 10, "#7cc35a", O, 3)
    else:
        s += circle(0, -160, 10, "#5a5258", O, 3)
    s += damage(L, -140, -130, 280, 90, "zom")
    s += planks(L, -60, -220, 150)
    return at(s, 0, 0, -3 if broken else 0)


def help_board(broken):
    """box_machine_help: the help board with pinned drawings of the machines."""
    L = Look(broken)
    s = shadow(110)
    for x in (-100, 100):
        s += rect(x - 10, -250, 20, 250, L.c(WOOD_DARK), O, S, rx=4)
    board = rect(-130, -100, 260, 170, L.c("#c89b6a"), O, S, rx=6)
    board += rect(-122, -92, 244, 154, L.c("#d8b080"), None, rx=4)
    board += rect(-140, -112, 280, 22, L.c(WOOD), O, S, rx=4)
    if not broken:
        # pinned notes: a coin machine, a flask, a lightning bolt, an arrow
        notes = [(-80, -40, "#f4e4c1", 0), (0, -46, "#fff6c0", 6), (76, -36, "#e8f4f8", -6), (-40, 30, "#f4e4c1", 4), (50, 32, "#fff6c0", -4)]
        for x, y, c, r in notes:
            board += at(rect(-34, -30, 68, 56, c, O, 3), x, y, r)
            board += circle(x, y - 26, 5, "#e0604a", O, 2)
        board += at(J.gear(12, GOLD), -80, -26) + circle(-80, -40 + 4, 6, GOLD, O, 2)
        board += at(rect(-8, -26, 16, 22, "#cfeaf8", O, 3, rx=4) + circle(0, -4, 12, "#7cc35a", O, 3), 0, -30)
        board += polygon([(70, -60), (86, -60), (78, -40), (92, -40), (66, -10), (74, -34), (62, -34)], "#f0c43a", O, 2.5)
        board += path("M -60 30 L -20 30 M -30 20 L -20 30 L -30 40", None, O, 4)
        board += circle(50, 32, 14, "#b8d6b0", O, 3) + circle(46, 28, 2.5, O, None) + circle(56, 28, 2.5, O, None)
    else:
        board += at(rect(-34, -30, 68, 56, "#c9c2b4", O, 3), -60, 10, 30)
        board += polyline([(-20, -92), (0, -40), (-16, 10), (6, 60)], O, 4)
        board += path("M 40 -80 q 20 10 30 40", None, L.c(RUST), 8)
    s += at(board, 0, -140, 10 if broken else 0)
    s += damage(L, -100, -240, 200, 160, "help") if broken else ""
    if not broken:
        s += circle(0, -278, 16, LIGHT, O, 4) + path("M -20 -262 L 20 -262 L 12 -284 L -12 -284 Z", METAL_DARK, O, 3)
    return s


def repair_marker(kind):
    """A repair spot marker: a tool sign with the machine's mark over a chalk circle."""
    colour, icon = {
        "gold": (GOLD, lambda: circle(0, 0, 18, GOLD, O, 3) + path("M 0 8 C -10 2 -9 -7 -4 -7 C -2 -7 0 -5 0 -3 C 0 -5 2 -7 4 -7 C 9 -7 10 2 0 8 Z", GOLD_LIGHT, None)),
        "drug": ("#7cc35a", lambda: rect(-6, -16, 12, 32, WHITE, O, 2.5, rx=2) + rect(-16, -6, 32, 12, WHITE, O, 2.5, rx=2) + rect(-5, -5, 10, 10, WHITE, None)),
        "zhp": ("#5fa3c7", lambda: polygon([(-4, -20), (10, -20), (2, -4), (14, -4), (-8, 22), (-2, 2), (-12, 2)], "#f0c43a", O, 3)),
    }[kind]
    s = ellipse(0, -14, 90, 22, None, "#f4f4f4", 6, opacity=0.8)
    s += ellipse(0, -14, 90, 22, None, colour, 3, opacity=0.9)
    s += rect(-8, -150, 16, 140, WOOD_DARK, O, 5, rx=4)
    s += circle(0, -170, 44, "#f4e4c1", O, 6)
    s += circle(0, -170, 36, colour, O, 3)
    wrench = rect(-6, -26, 12, 40, METAL_LIGHT, O, 3, rx=4) + path("M -14 -40 L -14 -22 L 14 -22 L 14 -40 L 6 -40 L 6 -30 L -6 -30 L -6 -40 Z", METAL_LIGHT, O, 3)
    s += at(wrench, -18, -166, -35, 0.9)
    s += at(icon(), 14, -174, 0, 0.9)
    s += at(J.toolbox(54, "#e0604a"), 52, -6, 8, 0.9)
    return s


MACHINES = [
    ("box_machine_gold", gold_machine, "the coin press: a hopper, gears, a gauge and a chute of coins", ""),
    ("box_machine_drug", drug_machine, "the medicine still: flasks of green brew, copper tubes and a tap", ""),
    ("generator", generator, "the generator: a dynamo with a crank wheel and a crackling coil", GEN_DEFS),
    ("box_machine_vaccine", vaccine_machine, "the vaccine maker: a glass capsule with a syringe and six colour valves", ""),
    ("box_machine_zombie", zombie_machine, "the zombie's feeding station: a food hopper, a water tank and two bowls", ""),
    ("box_machine_help", help_board, "the help board with pinned drawings of the machines", ""),
]


def main():
    f = Folder("machines", "home machines")
    for name, fn, role, defs in MACHINES:
        for broken in (False, True):
            n = name + ("_broken" if broken else "")
            w, h, placed = world_fit.fit(f"machines/{n}", fn(broken), defs, "bottom", 6, REFIT)
            f.write(n, w, h, placed, role + (" — broken: rusty, cracked, patched, lights dead" if broken else " — repaired and working"), defs)
    for key, kind, role in (("repair_gold_col", "gold", "the coin press"), ("repair_drug_col", "drug", "the medicine still"),
                            ("repair_ZHP_col", "zhp", "the generator")):
        w, h, placed = world_fit.fit(f"machines/{key}", repair_marker(kind), "", "bottom", 6, REFIT)
        f.write(key, w, h, placed, f"repair spot marker for {role}: a tool sign with its mark over a chalk circle")
    f.finish("Each machine has a repaired look (`machines/<name>`) and a broken look "
             "(`machines/<name>_broken`); both stand on their bottom edge, centred. The repair spot "
             "markers mark where the tutorial's three repairs are made.")
    world_fit.save()


if __name__ == "__main__":
    main()
