#!/usr/bin/env python3
"""Generates assets/pictures/town/: the shop buildings and stalls of the town street, the
bed, and the home's locked door.

Buildings stand on their bottom edge, horizontally centred; the game places them by their
bottom centre. Signs carry pictures, never words (the words come from localization).

    python3 tools/art/world_town.py [--fit]
"""
import math
import sys

from world_svg import *  # noqa: F401,F403
from world_junk import at, shine
import world_junk as J
import world_fit

REFIT = "--fit" in sys.argv
O = OL
S = 6


def put(folder, name, body, role, defs="", scale=1.0):
    if scale != 1.0:
        body = group(body, f"scale({fmt(scale)})")
    w, h, placed = world_fit.fit(f"town/{name}", body, defs, "bottom", 6, REFIT)
    folder.write(name, w, h, placed, role, defs)


# ---------------------------------------------------------------- building parts
def win(x, y, w, h, frame=WOOD, curtain=None, round_top=False, glass=GLASS, sill=True, cross=True):
    s = ""
    if round_top:
        d = f"M {x} {y + h} L {x} {y + w / 2} A {w / 2} {w / 2} 0 0 1 {x + w} {y + w / 2} L {x + w} {y + h} Z"
        s += path(d, glass, O, S * 0.8)
    else:
        s += rect(x, y, w, h, glass, O, S * 0.8)
    s += polygon([(x + w * 0.15, y + h * 0.85), (x + w * 0.55, y + h * 0.15), (x + w * 0.75, y + h * 0.15), (x + w * 0.35, y + h * 0.85)],
                 WHITE, None, opacity=0.5)
    if curtain:
        s += path(f"M {x + 3} {y + 3} L {x + w * 0.3} {y + 3} Q {x + w * 0.12} {y + h * 0.5} {x + w * 0.22} {y + h - 3} L {x + 3} {y + h - 3} Z", curtain, None)
        s += path(f"M {x + w - 3} {y + 3} L {x + w * 0.7} {y + 3} Q {x + w * 0.88} {y + h * 0.5} {x + w * 0.78} {y + h - 3} L {x + w - 3} {y + h - 3} Z", curtain, None)
    if cross:
        s += line(x + w / 2, y + (w / 2 if round_top else 0), x + w / 2, y + h, O, 4)
        s += line(x, y + h * 0.55, x + w, y + h * 0.55, O, 4)
    if round_top:
        s += path(f"M {x} {y + h} L {x} {y + w / 2} A {w / 2} {w / 2} 0 0 1 {x + w} {y + w / 2} L {x + w} {y + h} Z", None, frame, 8)
        s += path(f"M {x} {y + h} L {x} {y + w / 2} A {w / 2} {w / 2} 0 0 1 {x + w} {y + w / 2} L {x + w} {y + h} Z", None, O, 3)
    else:
        s += rect(x, y, w, h, None, O, S * 0.8)
    if sill:
        s += rect(x - 10, y + h - 2, w + 20, 14, frame, O, S * 0.7, rx=3)
    return s


def door(x, y0, w, h, colour=WOOD_DARK, glass=False, arch=False):
    s = ""
    if arch:
        s += path(f"M {x - w / 2} {y0} L {x - w / 2} {y0 - h + w / 2} A {w / 2} {w / 2} 0 0 1 {x + w / 2} {y0 - h + w / 2} L {x + w / 2} {y0} Z", colour, O, S)
    else:
        s += rect(x - w / 2, y0 - h, w, h, colour, O, S, rx=4)
    s += rect(x - w / 2 + 10, y0 - h + (w / 2 if arch else 12) + 10, w - 20, h * 0.3, lighten(colour, 0.12), O, 3, rx=3)
    if glass:
        s += rect(x - w / 2 + 14, y0 - h + (w / 2 if arch else 16) + 14, w - 28, h * 0.3 - 8, GLASS, None, rx=2)
    s += rect(x - w / 2 + 10, y0 - h * 0.46, w - 20, h * 0.38, lighten(colour, 0.12), O, 3, rx=3)
    s += circle(x + w / 2 - 14, y0 - h * 0.5, 6, GOLD, O, 3)
    s += rect(x - w / 2 - 10, y0 - 10, w + 20, 12, "#9a9088", O, 4)
    return s


def bricks(x0, y0, x1, y1, colour, seed, density=0.35):
    rng = seeded("bricks", seed)
    s = ""
    y = y0 + 14
    while y < y1 - 20:
        x = x0 + 14 + rng.uniform(0, 40)
        while x < x1 - 60:
            if rng.random() < density:
                s += rect(x, y, 44, 18, darken(colour, 0.12) if rng.random() < 0.6 else lighten(colour, 0.1), None, rx=3)
            x += rng.uniform(60, 130)
        y += 46
    return s


def planks_v(x0, y0, x1, y1, colour, step=34):
    s = ""
    for x in range(int(x0) + step, int(x1), step):
        s += line(x, y0 + 6, x, y1 - 4, darken(colour, 0.16), 5)
    return s


def sign_board(x, y, w, h, colour=WOOD, icon="", border=GOLD):
    s = rect(x - w / 2, y - h / 2, w, h, colour, O, S, rx=12)
    s += rect(x - w / 2 + 8, y - h / 2 + 8, w - 16, h - 16, None, border, 4, rx=8)
    return s + icon


def hanging_sign(x, y, w, h, icon, colour=WOOD):
    s = line(x - 60, y - 20, x + w / 2 + 10, y - 20, O, 10) + line(x - 60, y - 20, x + w / 2 + 10, y - 20, WOOD_DARK, 5)
    s += line(x - 60, y - 20, x - 20, y - 60, WOOD_DARK, 6)
    for cx in (x + 10, x + w - 10):
        s += line(cx - w / 2 + 0, y - 20, cx - w / 2, y + 6, O, 3)
    s += rect(x - w / 2 + w / 2 - w / 2 + 0, y, w, h, colour, O, S, rx=10)
    return s + icon


def awning(x0, x1, y, drop=70, colours=("#e0604a", "#f4e4c1"), n=None):
    n = n or max(4, int((x1 - x0) // 60))
    w = (x1 - x0) / n
    s = ""
    for i in range(n):
        ax = x0 + i * w
        s += path(f"M {fmt(ax)} {fmt(y)} L {fmt(ax + w)} {fmt(y)} L {fmt(ax + w + 4)} {fmt(y + drop - 14)} "
                  f"Q {fmt(ax + w / 2 + 2)} {fmt(y + drop + 10)} {fmt(ax + 4)} {fmt(y + drop - 14)} Z", colours[i % 2], O, S * 0.7)
    s += rect(x0 - 6, y - 12, x1 - x0 + 12, 16, darken(colours[0], 0.2), O, S * 0.7, rx=4)
    return s


def lamp_wall(x, y):
    s = path(f"M {x} {y} q 0 -30 30 -30", None, O, 8) + path(f"M {x} {y} q 0 -30 30 -30", None, "#4e5866", 4)
    s += polygon([(x + 16, y - 34), (x + 46, y - 34), (x + 40, y - 6), (x + 22, y - 6)], "#4e5866", O, 4)
    s += rect(x + 24, y - 30, 14, 20, LIGHT, None, rx=3)
    return s


def chimney(x, y, h=90, colour=BRICK):
    return rect(x - 26, y - h, 52, h, colour, O, S) + rect(x - 32, y - h - 14, 64, 18, darken(colour, 0.2), O, S, rx=3)


def flower_box(x, y, w):
    s = rect(x - w / 2, y, w, 22, WOOD_DARK, O, 4, rx=4)
    for i in range(int(w // 22)):
        fx = x - w / 2 + 12 + i * 22
        s += circle(fx, y - 6, 9, ("#e0604a", "#f5d77a", "#f29ab0", "#ffffff")[i % 4], O, 3)
        s += circle(fx, y - 6, 3, "#e0b04a", None)
    return s


def icon_coin(x, y, r=30):
    s = circle(x, y, r, GOLD, O, 5) + circle(x, y, r * 0.7, None, GOLD_DARK, 4)
    s += path(f"M {x} {y + r * 0.35} C {x - r * 0.55} {y} {x - r * 0.45} {y - r * 0.45} {x - r * 0.2} {y - r * 0.45} "
              f"C {x - r * 0.05} {y - r * 0.45} {x} {y - r * 0.3} {x} {y - r * 0.22} C {x} {y - r * 0.3} {x + r * 0.05} {y - r * 0.45} "
              f"{x + r * 0.2} {y - r * 0.45} C {x + r * 0.45} {y - r * 0.45} {x + r * 0.55} {y} {x} {y + r * 0.35} Z", GOLD_LIGHT, GOLD_DARK, 3)
    return s


def icon_gear(x, y, r=30, colour=METAL):
    pts = []
    for i in range(16):
        a = math.radians(i * 22.5)
        rr = r if i % 2 == 0 else r * 0.76
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    return polygon(pts, colour, O, 5) + circle(x, y, r * 0.32, darken(colour, 0.3), O, 3)


# ---------------------------------------------------------------- the shops
def junk_buyer():
    """01_buyer_h2: the junk buyer's shed of corrugated sheets with a weighing scale."""
    w, h = 640, 420
    s = ellipse(0, -6, w * 0.56, 14, "#000000", None, opacity=0.16)
    # heaps of bought junk at the sides
    s += at(J.tyre_flat(40), -330, -4) + at(J.tyre_flat(36), -326, -30) + at(J.drum(50, 74, RUST), -270, -4)
    s += at(J.crate(60), 300, -4) + at(J.sheet(90, 70), 350, -4, 10)
    wall = "#9b8a5a"
    s += rect(-w / 2, -h, w, h, wall, O, S)
    for i, c in enumerate(("#8c99a6", "#9b8a5a", "#7c8f5a", "#b85c38", "#9b8a5a", "#8c99a6")):
        px = -w / 2 + i * w / 6
        s += rect(px, -h, w / 6, h, c, O, S * 0.6)
        s += planks_v(px, -h, px + w / 6, 0, c, 20)
    s += path(f"M {-w / 2 + 40} {-h + 60} q 30 10 40 40 q -30 10 -40 -40", RUST, None, opacity=0.7)
    # slanted roof
    s += polygon([(-w / 2 - 40, -h + 10), (w / 2 + 40, -h - 60), (w / 2 + 46, -h - 26), (-w / 2 - 34, -h + 44)], METAL, O, S)
    for i in range(1, 12):
        x = -w / 2 - 40 + i * (w + 80) / 12
        s += line(x, -h + 10 - i * 70 / 12 + 4, x + 4, -h + 40 - i * 70 / 12, METAL_DARK, 4)
    # big open service hatch with a counter
    s += rect(-250, -300, 300, 170, "#3a2c34", O, S)
    s += awning(-270, 70, -320, 60, ("#f0a83a", "#f4e4c1"), 6)
    s += rect(-270, -140, 340, 26, WOOD, O, S, rx=4)
    s += at(J.radio(60), -180, -140) + at(J.gear(20, GOLD), -110, -140) + at(J.coin_stack(3, 12), -50, -140)
    # the scale on the counter
    s += rect(-10, -220, 10, 80, METAL_DARK, O, 4)
    s += line(-60, -220, 50, -220, O, 8) + line(-60, -220, 50, -220, GOLD, 4)
    s += path("M -80 -180 L -40 -180 L -60 -220 Z", None, O, 3) + ellipse(-60, -180, 26, 8, GOLD, O, 4)
    s += path("M 30 -186 L 70 -186 L 50 -220 Z", None, O, 3) + ellipse(50, -186, 26, 8, GOLD, O, 4)
    s += at(J.gear(14), 50, -192)
    # side door and window
    s += door(200, 0, 110, 200, "#5a7a8a")
    s += win(130, -330, 110, 80, frame=WOOD_DARK, cross=True)
    # the sign: a scale over a coin
    sign = sign_board(0, -h - 40, 220, 90, WOOD, "", GOLD)
    sign += icon_gear(-50, -h - 40, 28) + icon_coin(50, -h - 40, 28)
    sign += polygon([(-10, -h - 52), (10, -h - 40), (-10, -h - 28)], "#f4e4c1", O, 3)
    s += sign
    # a crane hook with a dangling tyre
    s += line(w / 2 - 60, -h - 50, w / 2 - 60, -h + 120, "#4e5866", 12) + line(w / 2 - 60, -h + 120, w / 2 + 60, -h + 120, "#4e5866", 10)
    s += line(w / 2 + 40, -h + 120, w / 2 + 40, -h + 200, O, 3) + at(J.tyre(26), w / 2 + 40, -h + 252)
    return s


def cart_shop():
    """02_sot_h2: the cart workshop with a roller door, a wheel sign and a cart on show."""
    w, h = 680, 440
    s = ellipse(0, -6, w * 0.56, 14, "#000000", None, opacity=0.16)
    wall = "#6a9ec0"
    s += rect(-w / 2, -h, w, h, wall, O, S)
    s += planks_v(-w / 2, -h, w / 2, 0, wall, 40)
    s += rect(-w / 2, -h, w, 70, "#f4e4c1", O, S)
    for i in range(10):
        s += polygon([(-w / 2 + i * 68, -h + 70), (-w / 2 + i * 68 + 34, -h + 70), (-w / 2 + i * 68 + 56, -h), (-w / 2 + i * 68 + 22, -h)], "#e0604a", None)
    s += rect(-w / 2, -h, w, 70, None, O, S)
    s += polygon([(-w / 2 - 30, -h + 4), (-w / 2 + 40, -h - 80), (w / 2 - 40, -h - 80), (w / 2 + 30, -h + 4)], ROOF, O, S)
    s += chimney(w / 2 - 120, -h - 70, 60, BRICK)
    # roller door half open showing tools inside
    s += rect(-260, -300, 300, 300, "#3a2c34", O, S)
    s += rect(-250, -110, 280, 110, "#4a3c44", None)
    for i in range(3):
        s += at(J.tyre(22), -220 + i * 60, -120)
    s += at(J.toolbox(70), -60, -4)
    s += rect(-270, -310, 320, 150, METAL, O, S)
    for i in range(1, 6):
        s += line(-270, -310 + i * 25, 50, -310 + i * 25, METAL_DARK, 4)
    s += rect(-270, -170, 320, 14, METAL_DARK, O, 4)
    # window with a wrench poster
    s += win(110, -330, 150, 110, frame=WOOD)
    # a cart on display
    cart = rect(-110, -120, 220, 70, "#e0b04a", O, S, rx=10)
    cart += rect(-110, -120, 220, 16, GOLD_LIGHT, O, 4, rx=8)
    for i in range(1, 5):
        cart += line(-110 + i * 44, -104, -110 + i * 44, -56, GOLD_DARK, 4)
    cart += line(110, -100, 170, -140, O, 10) + line(110, -100, 170, -140, WOOD_DARK, 5)
    cart += at(J.tyre(30), -60, 0) + at(J.tyre(30), 60, 0)
    s += at(cart, 230, 0)
    # the wheel sign
    wheel = circle(0, 0, 60, "#3d3b40", O, S) + circle(0, 0, 34, METAL_LIGHT, O, 4)
    for a in range(0, 360, 45):
        wheel += line(0, 0, 30 * math.cos(math.radians(a)), 30 * math.sin(math.radians(a)), METAL_DARK, 6)
    wheel += circle(0, 0, 10, GOLD, O, 3)
    s += at(wheel, 0, -h - 10)
    s += lamp_wall(-w / 2 + 20, -330)
    return s


def bank():
    """04_bank_h: the bank, stone columns under a pediment with a coin, a heavy door."""
    w, h = 700, 520
    s = ellipse(0, -6, w * 0.56, 14, "#000000", None, opacity=0.16)
    stone, stone_d, stone_l = "#e2d6be", "#c8b89a", "#f0e8d6"
    s += rect(-w / 2 - 20, -40, w + 40, 40, stone_d, O, S)
    s += rect(-w / 2 - 40, -14, w + 80, 14, "#b8a88a", O, S)
    s += rect(-w / 2, -h, w, h - 40, stone, O, S)
    s += rect(-w / 2 + 20, -h + 60, 30, h - 100, stone_l, None)
    # columns
    for i in range(5):
        cx = -w / 2 + 70 + i * (w - 140) / 4
        if i == 2:
            continue
        s += rect(cx - 34, -h + 100, 68, h - 140, stone_l, O, S)
        for j in range(3):
            s += line(cx - 18 + j * 18, -h + 110, cx - 18 + j * 18, -50, stone_d, 4)
        s += rect(cx - 46, -h + 80, 92, 26, stone_d, O, S, rx=4)
        s += rect(cx - 46, -66, 92, 26, stone_d, O, S, rx=4)
    # pediment with a coin
    s += rect(-w / 2 - 30, -h - 10, w + 60, 36, stone_d, O, S)
    s += polygon([(-w / 2 - 40, -h - 10), (0, -h - 180), (w / 2 + 40, -h - 10)], stone, O, S)
    s += polygon([(-w / 2 + 20, -h - 24), (0, -h - 150), (w / 2 - 20, -h - 24)], None, stone_d, 5)
    s += icon_coin(0, -h - 80, 44)
    # the vault-like door
    s += path(f"M -90 -40 L -90 -250 A 90 90 0 0 1 90 -250 L 90 -40 Z", "#6d7884", O, S)
    s += path(f"M -70 -40 L -70 -244 A 70 70 0 0 1 70 -244 L 70 -40 Z", "#8c99a6", O, 4)
    s += line(0, -314, 0, -40, O, 4)
    s += circle(-20, -160, 8, GOLD, O, 3) + circle(20, -160, 8, GOLD, O, 3)
    for yy in (-260, -200, -100):
        s += rect(-70, yy, 140, 10, "#6d7884", None)
    # windows between the columns
    for x in (-w / 2 + 128, w / 2 - 178):
        s += win(x, -h + 140, 50, 120, frame=stone_d, round_top=True, sill=False)
        s += win(x, -h + 300, 50, 100, frame=stone_d, sill=False)
    # gold trims and lamps
    s += rect(-w / 2, -h + 30, w, 12, GOLD, O, 4)
    for x in (-140, 140):
        s += rect(x - 8, -180, 16, 140, "#4e5866", O, 4)
        s += circle(x, -196, 18, LIGHT, O, 4)
    s += rect(-60, -30, 120, 24, "#c8674a", O, 4)   # a red carpet on the steps
    return s


def gamble():
    """05_gamble_h: the gambling den, a bright booth with dice, suits and bulbs."""
    w, h = 620, 460
    s = ellipse(0, -6, w * 0.56, 14, "#000000", None, opacity=0.16)
    wall = "#7c5a8a"
    s += rect(-w / 2, -h, w, h, wall, O, S)
    for i in range(0, int(w), 60):
        s += rect(-w / 2 + i, -h, 30, h, darken(wall, 0.08), None)
    s += rect(-w / 2, -h, w, h, None, O, S)
    # marquee with bulbs
    s += rect(-w / 2 - 30, -h - 130, w + 60, 140, "#e0604a", O, S, rx=20)
    s += rect(-w / 2 - 10, -h - 112, w + 20, 104, "#3a2c34", O, 4, rx=12)
    for i in range(16):
        bx = -w / 2 - 14 + i * (w + 28) / 15
        s += circle(bx, -h - 122, 8, LIGHT, O, 3) + circle(bx, -h - 4, 8, LIGHT, O, 3)
    # the suits and dice on the marquee
    sx = -200
    s += path(f"M {sx} -{h + 30} C {sx - 40} -{h + 60} {sx - 30} -{h + 100} {sx} -{h + 80} C {sx + 30} -{h + 100} {sx + 40} -{h + 60} {sx} -{h + 30} Z", "#e0604a", O, 4)
    s += polygon([(-110, -h - 30), (-140, -h - 60), (-110, -h - 92), (-80, -h - 60)], "#f0a83a", O, 4)
    dice1 = rect(-40, -40, 80, 80, WHITE, O, 5, rx=14)
    for dx, dy in ((-20, -20), (20, 20), (0, 0)):
        dice1 += circle(dx, dy, 8, "#e0604a", None)
    s += at(dice1, 40, -h - 60, -12, 0.9)
    dice2 = rect(-40, -40, 80, 80, WHITE, O, 5, rx=14)
    for dx, dy in ((-20, -20), (20, 20), (-20, 20), (20, -20)):
        dice2 += circle(dx, dy, 8, OL, None)
    s += at(dice2, 140, -h - 56, 14, 0.9)
    s += polygon(star_points(230, -h - 62, 34, 14), GOLD, O, 4)
    # curtained doorway and round windows
    s += path("M -80 0 L -80 -250 A 80 80 0 0 1 80 -250 L 80 0 Z", "#3a1f2a", O, S)
    s += path("M -76 -4 L -76 -246 Q -20 -200 -10 -4 Z", "#e0604a", O, 4)
    s += path("M 76 -4 L 76 -246 Q 20 -200 10 -4 Z", "#e0604a", O, 4)
    s += rect(-100, -340, 200, 30, GOLD, O, 5, rx=8)
    for x in (-210, 210):
        s += circle(x, -260, 56, "#f0a83a", O, S) + circle(x, -260, 42, GLASS, O, 4)
        s += path(f"M {x - 20} -270 q 10 -18 30 -16", None, WHITE, 5)
    s += at(J.drum(44, 60, "#e0604a"), -250, -4) + at(J.drum(44, 60, GOLD), 260, -4)
    return s


def pub():
    """06_pub_h: the pub, a timbered house with a hanging mug sign and barrels."""
    w, h = 660, 420
    s = ellipse(0, -6, w * 0.56, 14, "#000000", None, opacity=0.16)
    plaster = "#f0e0c0"
    s += rect(-w / 2, -160, w, 160, "#a8743c", O, S)  # stone-ish lower wall of planks
    s += planks_v(-w / 2, -160, w / 2, 0, "#a8743c", 44)
    s += rect(-w / 2, -h, w, h - 160, plaster, O, S)
    for x in (-w / 2, -w / 6, w / 6, w / 2):
        s += rect(x - 12, -h, 24, h - 160, WOOD_DARK, O, 4)
    s += line(-w / 2, -h + 130, w / 2, -h + 130, WOOD_DARK, 18)
    for x0 in (-w / 2, -w / 6, w / 6):
        s += line(x0 + 12, -h + 130, x0 + w / 3 - 12, -170, WOOD_DARK, 12)
    s += rect(-w / 2, -170, w, 20, WOOD_DARK, O, 4)
    # the roof with a chimney
    s += chimney(-180, -h - 110, 80, BRICK)
    s += polygon([(-w / 2 - 50, -h + 10), (-w / 2 + 80, -h - 170), (w / 2 - 80, -h - 170), (w / 2 + 50, -h + 10)], "#8a4a3a", O, S)
    for i in range(6):
        y = -h - 10 - i * 28
        s += line(-w / 2 - 40 + i * 21, y, w / 2 + 40 - i * 21, y, "#6a3a2e", 5)
    # warm windows
    for x in (-260, 150):
        s += win(x, -h + 20, 110, 90, frame=WOOD_DARK, glass="#ffe6a0", curtain="#c8674a")
    s += win(-280, -140, 150, 100, frame=WOOD_DARK, glass="#ffe6a0", curtain="#7c8f5a")
    s += win(140, -140, 150, 100, frame=WOOD_DARK, glass="#ffe6a0", curtain="#7c8f5a")
    s += flower_box(-205, -30, 150) + flower_box(215, -30, 150)
    s += door(0, 0, 120, 220, WOOD_DARK, arch=True)
    # the hanging mug sign
    mug = rect(-36, -44, 64, 80, "#f5d77a", O, 5, rx=10) + path("M 28 -30 q 36 0 36 30 q 0 30 -36 30", None, O, 9)
    mug += path("M 28 -30 q 36 0 36 30 q 0 30 -36 30", None, "#f5d77a", 4)
    mug += path("M -42 -44 q 10 -26 34 -16 q 20 -20 40 0 q 14 -6 10 16 Z", WHITE, O, 4)
    mug += rect(-26, -20, 10, 44, WHITE, None, opacity=0.6)
    s += line(w / 2 - 10, -300, w / 2 + 140, -300, O, 10) + line(w / 2 - 10, -300, w / 2 + 140, -300, WOOD_DARK, 5)
    s += line(w / 2 + 40, -300, w / 2 + 40, -270, O, 3) + line(w / 2 + 120, -300, w / 2 + 120, -270, O, 3)
    s += rect(w / 2 + 20, -270, 120, 120, "#6a3a2e", O, S, rx=10)
    s += at(mug, w / 2 + 76, -206, 0, 0.85)
    # barrels
    s += at(J.drum(60, 80, "#a8743c"), -w / 2 - 20, -4) + at(J.drum(56, 76, "#a8743c"), -w / 2 + 44, -4)
    s += lamp_wall(-90, -250)
    return s


def store():
    """10_store_h: the general store, a striped awning over crates of food."""
    w, h = 640, 400
    s = ellipse(0, -6, w * 0.56, 14, "#000000", None, opacity=0.16)
    wall = "#f0c8a0"
    s += rect(-w / 2, -h, w, h, wall, O, S)
    s += bricks(-w / 2, -h, w / 2, -160, wall, "store", 0.25)
    s += rect(-w / 2, -h, w, 40, "#7cc35a", O, S)
    s += polygon([(-w / 2 - 20, -h), (-w / 2 - 20, -h - 90), (w / 2 + 20, -h - 90), (w / 2 + 20, -h)], "#5e8a3a", O, S)
    s += rect(-w / 2 - 30, -h - 100, w + 60, 24, "#4a7a2e", O, S, rx=6)
    # the sign: a basket with an apple and bread
    basket = path("M -70 -10 L 70 -10 L 54 40 L -54 40 Z", WOOD_LIGHT, O, 5)
    for i in range(1, 5):
        basket += line(-70 + i * 28, -10, -54 + i * 22, 40, WOOD_DARK, 4)
    basket += path("M -60 -10 Q 0 -90 60 -10", None, O, 8) + path("M -60 -10 Q 0 -90 60 -10", None, WOOD_DARK, 4)
    basket += circle(-24, -22, 20, "#e0604a", O, 4) + path("M -24 -42 q 4 -10 12 -12", None, GRASS_DARK, 4)
    basket += ellipse(26, -22, 30, 16, "#e0a050", O, 4)
    s += at(sign_board(0, 0, 220, 120, "#f4e4c1", "", GOLD), 0, -h - 150)
    s += at(basket, 0, -h - 150, 0, 0.8)
    # a big shop window and a glass door
    s += win(-280, -330, 300, 180, frame=WOOD_DARK)
    for i in range(4):
        s += rect(-262 + i * 70, -190, 50, 36, ("#e0604a", "#f0a83a", "#7cc35a", "#5fa3c7")[i], O, 3, rx=4)
    s += door(140, 0, 120, 230, "#7cc35a", glass=True)
    s += awning(-w / 2 - 10, w / 2 + 10, -360, 80, ("#e0604a", "#f4e4c1"))
    # crates of produce
    for i, (x, c) in enumerate(((-250, "#e0604a"), (-150, "#f0a83a"), (-50, "#7cc35a"))):
        s += rect(x - 44, -80, 88, 80, WOOD, O, S, rx=4)
        s += rect(x - 44, -80, 88, 12, WOOD_LIGHT, None)
        for j in range(5):
            s += circle(x - 32 + j * 16, -88 - (j % 2) * 6, 12, c, O, 3)
    s += at(J.cardboard(60), 260, -4) + at(J.cardboard(50, "#b88a5a"), 262, -50, 8)
    return s


def store2():
    """12_store2_h: the second store, a tidy apothecary with bottles and a green cross."""
    w, h = 560, 460
    s = ellipse(0, -6, w * 0.56, 14, "#000000", None, opacity=0.16)
    wall = "#cfe0d8"
    s += rect(-w / 2, -h, w, h, wall, O, S)
    for i in range(0, int(w), 56):
        s += line(-w / 2 + i, -h + 6, -w / 2 + i, -6, darken(wall, 0.08), 6)
    s += rect(-w / 2, -h, w, h, None, O, S)
    s += rect(-w / 2 - 14, -150, w + 28, 24, "#5fa3c7", O, S, rx=6)
    # mansard roof
    s += polygon([(-w / 2 - 20, -h + 6), (-w / 2 + 30, -h - 130), (w / 2 - 30, -h - 130), (w / 2 + 20, -h + 6)], "#4f7fa0", O, S)
    for i in range(4):
        y = -h - 20 - i * 28
        s += line(-w / 2 - 10 + i * 12, y, w / 2 + 10 - i * 12, y, "#3e6a8a", 4)
    s += win(-40, -h - 110, 80, 80, frame="#4f7fa0", round_top=True, sill=False)
    # the round sign with a cross
    s += circle(w / 2 + 10, -h + 40, 62, WHITE, O, S)
    s += rect(w / 2 - 8, -h + 4, 36, 72, "#7cc35a", O, 4, rx=4) + rect(w / 2 - 26, -h + 22, 72, 36, "#7cc35a", O, 4, rx=4)
    s += rect(w / 2 - 4, -h + 26, 28, 28, "#7cc35a", None)
    # shop window with bottles
    s += win(-240, -360, 240, 170, frame="#4f7fa0")
    s += rect(-236, -236, 232, 10, WOOD, None)
    for i, c in enumerate(("#e0604a", "#7cc35a", "#c9a7f0", "#f0a83a", "#5fa3c7")):
        bx = -214 + i * 46
        s += rect(bx - 12, -290, 24, 54, c, O, 3, rx=8) + rect(bx - 6, -304, 12, 16, "#f4e4c1", O, 3, rx=2)
    s += door(130, 0, 110, 230, "#4f7fa0", glass=True)
    s += lamp_wall(50, -300)
    s += at(J.crate(56), -210, -4) + at(J.jerrycan(44, "#7cc35a"), -150, -4)
    return s


def stall():
    """07_stall_h2: a market stall with a striped awning and goods on the counter."""
    w = 420
    s = ellipse(0, -6, w * 0.56, 12, "#000000", None, opacity=0.16)
    for x in (-w / 2 + 20, w / 2 - 20):
        s += rect(x - 10, -340, 20, 340, WOOD_DARK, O, S)
    s += rect(-w / 2, -150, w, 150, WOOD, O, S)
    s += planks_v(-w / 2, -150, w / 2, 0, WOOD, 42)
    s += rect(-w / 2 - 14, -164, w + 28, 26, WOOD_LIGHT, O, S, rx=4)
    goods = [J.at(J.gem(16, "#5fd0e8"), -150, -164), J.at(J.radio(60, "#5fa3c7"), -80, -164),
             J.at(J.coin_stack(3, 14), -10, -164), J.at(J.jerrycan(40, "#e0604a"), 50, -164),
             J.at(J.gear(18, GOLD), 120, -164), J.at(J.toolbox(56, "#7cc35a"), 170, -164, 0, 0.8)]
    s += "".join(goods)
    s += awning(-w / 2 - 30, w / 2 + 30, -360, 80, ("#5fa3c7", "#f4e4c1"), 7)
    s += polygon([(-w / 2 - 40, -360), (0, -450), (w / 2 + 40, -360)], "#5fa3c7", O, S)
    s += circle(0, -456, 14, GOLD, O, 4)
    s += bunting(-w / 2 + 20, -300, w / 2 - 20, -300, 40, 24, 26, ("#e0604a", "#f0a83a", "#7cc35a", "#f29ab0"))
    s += at(J.crate(60), -w / 2 - 30, -4) + at(J.cardboard(50), w / 2 + 26, -4)
    return s


def magic_store():
    """09_masic_h2: the magic store, a crooked purple tower with stars and a crystal ball."""
    s = ellipse(0, -6, 320, 14, "#000000", None, opacity=0.16)
    wall = "#8a6ab0"
    # the main crooked house
    s += polygon([(-260, 0), (-250, -330), (230, -350), (250, 0)], wall, O, S)
    s += polygon([(-240, -10), (-232, -320), (-200, -322), (-208, -10)], lighten(wall, 0.15), None)
    for i in range(5):
        s += polygon(star_points(-180 + i * 90, -90 - (i % 2) * 160, 12, 5), "#f5d77a", None)
    # tall tower with a pointed hat roof
    s += polygon([(60, -340), (70, -620), (230, -610), (240, -350)], "#7a5aa0", O, S)
    s += path("M 40 -600 Q 150 -700 180 -860 Q 200 -720 262 -610 Z", "#4a3a7a", O, S)
    s += circle(180, -866, 18, GOLD, O, 4)
    s += path("M 150 -680 m -16 0 a 16 16 0 1 0 24 -14 a 12 12 0 1 1 -24 14 Z", "#f5d77a", None)
    s += win(110, -560, 80, 110, frame="#4a3a7a", round_top=True, glass="#c9a7f0", sill=False)
    # the main roof
    s += polygon([(-290, -320), (-120, -500), (90, -500), (80, -340)], "#4a3a7a", O, S)
    # door, window with the crystal ball
    s += path("M -170 0 L -170 -170 Q -110 -260 -50 -170 L -50 0 Z", "#3a2a5a", O, S)
    s += circle(-70, -90, 7, GOLD, O, 3)
    s += polygon(star_points(-110, -190, 16, 7), GOLD, O, 3)
    s += win(0, -290, 170, 140, frame="#4a3a7a", glass="#3a2a5a", cross=False)
    s += circle(85, -196, 40, "#c9e7f8", O, 4) + circle(72, -210, 12, WHITE, None, opacity=0.8)
    s += path("M 55 -156 L 115 -156 L 105 -140 L 65 -140 Z", GOLD, O, 3)
    s += circle(85, -196, 60, "url(#ballglow)", None)
    # hanging moon-and-star sign
    sign = circle(0, 0, 50, "#3a2a5a", O, S)
    sign += path("M 14 -30 A 32 32 0 1 0 14 30 A 24 24 0 1 1 14 -30 Z", "#f5d77a", O, 3)
    sign += polygon(star_points(22, -4, 14, 6), "#f5d77a", None)
    s += line(-250, -380, -340, -380, O, 8) + line(-250, -380, -340, -380, WOOD_DARK, 4)
    s += line(-320, -380, -320, -340, O, 3)
    s += at(sign, -320, -290)
    # little potions and a cauldron
    s += at(J.canister(36, 50, "#c9a7f0", glow=False), 190, -4) + at(J.canister(30, 44, "#7cc35a", glow=False), 236, -4)
    s += ellipse(-230, -36, 40, 34, "#3a3f48", O, 5) + ellipse(-230, -64, 38, 10, "#9cf07a", O, 4)
    for x, y in ((-240, -90), (-218, -112)):
        s += circle(x, y, 8, "#9cf07a", O, 2.5)
    return s


MAGIC_DEFS = radial_gradient("ballglow", [(0, "#c9e7f8", 0.6), (1, "#c9e7f8", 0)])


def trader():
    """11_trade_quest: the travelling trader's wagon with a canvas cover and goods."""
    s = ellipse(0, -6, 300, 12, "#000000", None, opacity=0.16)
    # shafts
    s += line(220, -80, 360, -40, O, 12) + line(220, -80, 360, -40, WOOD_DARK, 6)
    # the canvas hood
    s += path("M -240 -190 L -240 -300 Q -240 -440 0 -440 Q 240 -440 240 -300 L 240 -190 Z", "#f4e4c1", O, S)
    for x in (-150, -50, 50, 150):
        s += path(f"M {x} -190 L {x} -420", None, "#e2c997", 6)
    s += path("M -240 -300 Q -240 -440 0 -440 Q 240 -440 240 -300", None, O, S)
    s += path("M -200 -200 L -200 -290 Q -190 -380 -60 -390 L -60 -200 Z", "#3a2c34", O, 4)
    s += path("M -196 -200 L -196 -300 Q -150 -300 -130 -200 Z", "#e0604a", O, 3)
    # goods hanging at the opening
    s += line(-200, -330, -70, -330, O, 3)
    for i, (x, it) in enumerate(((-180, J.radio(40, "#5fa3c7")), (-130, J.gear(14, GOLD)), (-90, J.jerrycan(30, "#7cc35a")))):
        s += line(x, -330, x, -310, O, 3) + at(it, x, -280 + i * 4, 0, 0.9)
    # the wagon box
    s += rect(-260, -200, 520, 120, "#a8743c", O, S, rx=8)
    s += planks_v(-260, -200, 260, -80, "#a8743c", 52)
    s += rect(-260, -200, 520, 18, "#c8944c", O, 4, rx=6)
    s += rect(-40, -176, 80, 70, "#e0b04a", O, 4, rx=6)
    s += icon_coin(0, -141, 22)
    # wheels
    for x in (-160, 160):
        wheel = circle(0, 0, 80, WOOD, O, S) + circle(0, 0, 64, "#a8743c", O, 4)
        for a in range(0, 360, 30):
            wheel += line(0, 0, 62 * math.cos(math.radians(a)), 62 * math.sin(math.radians(a)), WOOD_DARK, 7)
        wheel += circle(0, 0, 16, METAL_DARK, O, 4)
        s += at(wheel, x, -80)
    # a lantern and a pack on top
    s += line(250, -300, 300, -300, O, 6) + line(290, -300, 290, -270, O, 3)
    s += rect(276, -270, 30, 40, LIGHT, O, 4, rx=6)
    s += at(J.crate(50), 120, -440) + at(J.cardboard(46, "#b88a5a"), 60, -440, -6)
    s += at(J.drum(40, 56, "#5fa3c7"), -290, -4)
    return s


# ---------------------------------------------------------------- home pictures
def bed():
    """icon_in_sleep: the hero's bed, a patched quilt and a fat pillow."""
    s = ellipse(0, -4, 170, 10, "#000000", None, opacity=0.16)
    s += rect(-170, -190, 30, 190, WOOD_DARK, O, S, rx=8)
    s += circle(-155, -196, 18, WOOD, O, S)
    s += rect(150, -120, 26, 120, WOOD_DARK, O, S, rx=8)
    s += circle(163, -126, 15, WOOD, O, S)
    s += rect(-150, -70, 310, 36, WOOD, O, S, rx=8)
    s += rect(-150, -110, 310, 46, "#f4e4c1", O, S, rx=16)
    s += ellipse(-100, -124, 50, 26, WHITE, O, S)
    s += path("M -130 -130 q 20 -14 50 -4", None, "#e2ddd0", 5)
    # the patchwork quilt
    quilt = "M -60 -140 Q 40 -150 160 -120 L 166 -60 L -66 -60 Z"
    s += path(quilt, "#5fa3c7", O, S)
    cols = ["#e0604a", "#f0a83a", "#7cc35a", "#f4e4c1"]
    for i in range(4):
        for j in range(2):
            x = -50 + i * 54
            y = -132 + j * 34 + i * 2
            c = cols[(i + j) % 4]
            s += rect(x, y, 44, 28, c, None, rx=4)
            s += rect(x + 4, y + 4, 36, 20, None, lighten(c, 0.35), 2, rx=3)
    s += path(quilt, None, O, S)
    s += rect(-150, -44, 310, 10, WOOD_DARK, None)
    for x in (-140, 140):
        s += rect(x - 10, -36, 20, 36, WOOD_DARK, O, 4)
    return s


def locks():
    """locks: the home's way out, boarded up with planks and a big padlock."""
    s = ellipse(0, -4, 150, 8, "#000000", None, opacity=0.16)
    s += rect(-130, -380, 260, 380, "#8f6230", O, S)
    s += rect(-110, -360, 220, 360, "#3a2c34", O, S)
    s += rect(-100, -350, 200, 350, WOOD_DARK, O, 4)
    for i in range(1, 5):
        s += line(-100 + i * 40, -346, -100 + i * 40, -4, darken(WOOD_DARK, 0.15), 5)
    boards = [(-150, -300, 300, 46, -10), (-150, -180, 300, 46, 8), (-150, -80, 300, 46, -6)]
    for x, y, w, h, r in boards:
        b = rect(-w / 2, -h / 2, w, h, WOOD_LIGHT, O, S, rx=4)
        b += circle(-w / 2 + 18, 0, 6, METAL_DARK, O, 2) + circle(w / 2 - 18, 0, 6, METAL_DARK, O, 2)
        b += line(-w / 2 + 40, -6, w / 2 - 60, -8, WOOD, 4)
        s += at(b, x + w / 2, y + h / 2, r)
    # chain and padlock
    s += path("M -100 -220 Q 0 -150 100 -220", None, O, 16) + path("M -100 -220 Q 0 -150 100 -220", None, METAL, 8)
    for i in range(7):
        t = i / 6
        x = -100 + 200 * t
        y = -220 + 70 * 4 * t * (1 - t) * 0.5 * 2 * 0.5
        s += ellipse(x, y + 30 * math.sin(math.pi * t), 12, 7, None, METAL_LIGHT, 4)
    s += path("M -34 -170 L -34 -200 A 34 34 0 0 1 34 -200 L 34 -170", None, O, 20) + path("M -34 -170 L -34 -200 A 34 34 0 0 1 34 -200 L 34 -170", None, METAL, 11)
    s += rect(-56, -176, 112, 96, GOLD, O, S, rx=14)
    s += rect(-46, -166, 20, 76, GOLD_LIGHT, None, rx=8)
    s += circle(0, -140, 12, O, None) + polygon([(-6, -136), (6, -136), (10, -106), (-10, -106)], O, None)
    return s


SHOPS = [
    ("01_buyer_h2", junk_buyer, "the junk buyer's shed of patched sheets with a counter and a scale", ""),
    ("02_sot_h2", cart_shop, "the cart workshop with a roller door, a wheel sign and a cart on show", ""),
    ("04_bank_h", bank, "the bank: stone columns, a pediment with a coin, a heavy round door", ""),
    ("05_gamble_h", gamble, "the gambling den: a bright booth with dice, suits and a bulb marquee", ""),
    ("06_pub_h", pub, "the pub: a timbered house with warm windows, a mug sign and barrels", ""),
    ("10_store_h", store, "the general store: a striped awning over crates of fruit, a basket sign", ""),
    ("12_store2_h", store2, "the second store: a tidy apothecary with bottles and a green cross", ""),
    ("07_stall_h2", stall, "a market stall with a striped awning and goods on the counter", ""),
    ("09_masic_h2", magic_store, "the magic store: a crooked purple tower with stars and a crystal ball", MAGIC_DEFS),
    ("11_trade_quest", trader, "the travelling trader's wagon with a canvas cover and hanging goods", ""),
]


def main():
    f = Folder("town", "town buildings and home furniture")
    for name, fn, role, defs in SHOPS:
        put(f, name, fn(), role, defs)
    put(f, "icon_in_sleep", bed(), "the bed at home where the hero sleeps")
    put(f, "locks", locks(), "the home's locked way out: a boarded door with a chain and a padlock")
    f.finish("Buildings and furniture stand on their bottom edge, horizontally centred (the game places "
             "them by their bottom centre). Signs carry pictures only; no words are drawn.")
    world_fit.save()


if __name__ == "__main__":
    main()
