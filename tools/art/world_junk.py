"""Junk items for the field piles: each function draws one outlined item standing on
(0, 0), its bottom centre, and returns the SVG text. The piles in world_field.py are
stacks of these.
"""
import math

from world_svg import *  # noqa: F401,F403

O = OL
S = 5  # item outline width (the piles are drawn at 100 px per unit like everything else)


def at(body, x=0, y=0, rot=0, sc=1, flip=False):
    t = f"translate({fmt(x)} {fmt(y)})"
    if rot:
        t += f" rotate({fmt(rot)})"
    if sc != 1 or flip:
        t += f" scale({fmt(-sc if flip else sc)} {fmt(sc)})"
    return group(body, t)


def shine(x, y, w, h, rx=None, op=0.5):
    return rect(x, y, w, h, WHITE, None, rx=rx if rx is not None else min(w, h) / 2, opacity=op)


# ---------------------------------------------------------------- everyday junk
def tyre(r=34, colour="#3d3b40"):
    s = circle(0, -r, r, colour, O, S)
    for i in range(12):
        a = math.radians(i * 30)
        s += line(r * 0.82 * math.cos(a), -r + r * 0.82 * math.sin(a), r * 0.98 * math.cos(a), -r + r * 0.98 * math.sin(a),
                  "#2a282d", 5)
    s += circle(0, -r, r * 0.52, METAL, O, S * 0.8)
    s += circle(0, -r, r * 0.22, METAL_DARK, None)
    for i in range(5):
        a = math.radians(i * 72 - 90)
        s += circle(r * 0.36 * math.cos(a), -r + r * 0.36 * math.sin(a), 2.5, METAL_DARK, None)
    s += path(f"M {fmt(-r * 0.66)} {fmt(-r * 1.5)} A {fmt(r * 0.82)} {fmt(r * 0.82)} 0 0 1 {fmt(r * 0.1)} {fmt(-r * 1.8)}", None, "#6a6870", 5)
    return s


def tyre_flat(r=40, colour="#3d3b40"):
    h = r * 0.62
    s = rect(-r, -h, 2 * r, h * 0.62, colour, O, S, rx=h * 0.3)
    s += ellipse(0, -h, r, r * 0.3, colour, O, S)
    s += ellipse(0, -h, r * 0.5, r * 0.14, "#232127", None)
    for i in range(7):
        x = -r + 8 + i * (2 * r - 16) / 6
        s += line(x, -h * 0.78, x, -h * 0.45, "#2a282d", 4)
    return s


def fridge(w=80, h=150, colour="#e8e6dc", rust=True):
    s = rect(-w / 2, -h, w, h, colour, O, S, rx=14)
    s += line(-w / 2, -h * 0.62, w / 2, -h * 0.62, O, 4)
    s += rect(w / 2 - 18, -h * 0.9, 8, 30, METAL_LIGHT, O, 3, rx=4)
    s += rect(w / 2 - 18, -h * 0.52, 8, 40, METAL_LIGHT, O, 3, rx=4)
    s += rect(-w / 2 + 8, -h + 10, 10, h * 0.3, WHITE, None, rx=5, opacity=0.7)
    s += rect(-w / 2 + 6, -10, w - 12, 10, "#b8b4a8", None)
    if rust:
        s += path(f"M {fmt(-w * 0.3)} {fmt(-h * 0.35)} q 14 -6 22 8 q -8 14 -22 6 Z", RUST, None)
        s += path(f"M {fmt(w * 0.1)} {fmt(-h * 0.2)} l 12 -4 l -4 12 Z", "#a9a79c", None)
    return s


def tv(w=90, colour="#8a6a50", cracked=True):
    h = w * 0.8
    s = line(-10, -h, -30, -h - 40, O, 4) + line(8, -h, 32, -h - 36, O, 4)
    s += circle(-30, -h - 40, 5, METAL_DARK, None) + circle(32, -h - 36, 5, METAL_DARK, None)
    s += rect(-w / 2, -h, w, h, colour, O, S, rx=10)
    s += rect(-w / 2 + 8, -h + 8, w * 0.66, h - 16, "#5a7080", O, 4, rx=12)
    s += polygon([(-w / 2 + 14, -h + 14), (-w / 2 + 30, -h + 14), (-w / 2 + 16, -h + 34)], "#a8c8d8", None)
    if cracked:
        cx, cy = -w / 2 + 8 + w * 0.4, -h / 2
        s += polyline([(cx - 18, cy - 12), (cx, cy), (cx + 14, cy - 16)], "#d8eef8", 3)
        s += polyline([(cx, cy), (cx - 6, cy + 18)], "#d8eef8", 3)
    kx = w / 2 - w * 0.14
    s += circle(kx, -h * 0.72, 6, GOLD, O, 3) + circle(kx, -h * 0.48, 6, GOLD, O, 3)
    for i in range(3):
        s += line(kx - 7, -h * 0.28 + i * 7, kx + 7, -h * 0.28 + i * 7, "#5e4a3a", 3)
    s += rect(-w / 2 + 10, -4, 14, 8, "#5e4a3a", O, 3) + rect(w / 2 - 24, -4, 14, 8, "#5e4a3a", O, 3)
    return s


def washer(w=80, colour="#e8e6dc"):
    s = rect(-w / 2, -w, w, w, colour, O, S, rx=10)
    s += rect(-w / 2, -w, w, w * 0.2, "#d4d2c6", O, 4, rx=8)
    s += circle(-w * 0.25, -w * 0.9, 4, "#e0604a", None) + circle(-w * 0.08, -w * 0.9, 4, "#5fa3c7", None)
    s += circle(0, -w * 0.42, w * 0.3, METAL_LIGHT, O, S)
    s += circle(0, -w * 0.42, w * 0.2, "#7fbcd8", O, 3)
    s += path(f"M {fmt(-w * 0.12)} {fmt(-w * 0.5)} q 8 -6 14 -2", None, WHITE, 3)
    return s


def trash_bin(w=60, h=80, colour=METAL, lid_off=True):
    s = polygon([(-w / 2, -h), (w / 2, -h), (w / 2 - 6, 0), (-w / 2 + 6, 0)], colour, O, S)
    for i in range(3):
        x = -w / 2 + 14 + i * (w - 28) / 2
        s += line(x, -h + 10, x + (1 - i) * 1.5, -8, darken(colour, 0.2), 4)
    s += rect(-w / 2 + 6, -h + 8, 6, h - 16, lighten(colour, 0.3), None, rx=3)
    if lid_off:
        s += at(ellipse(0, 0, w / 2 + 6, 8, darken(colour, 0.05), O, S) + rect(-8, -14, 16, 10, METAL_DARK, O, 3, rx=4),
                w * 0.5, -h - 6, 24)
        s += path(f"M {fmt(-w * 0.3)} {fmt(-h)} q 10 -22 24 -10 q 10 -16 22 4", "#7c8f5a", O, 4)
    else:
        s += ellipse(0, -h, w / 2 + 6, 8, darken(colour, 0.05), O, S)
    return s


def crate(w=70, colour=WOOD):
    s = rect(-w / 2, -w, w, w, colour, O, S, rx=4)
    s += rect(-w / 2 + 8, -w + 8, w - 16, w - 16, None, darken(colour, 0.25), 4)
    s += line(-w / 2 + 10, -10, w / 2 - 10, -w + 10, darken(colour, 0.25), 7)
    s += rect(-w / 2 + 4, -w + 4, w - 8, 5, lighten(colour, 0.2), None)
    return s


def cardboard(w=64, colour="#c89b6a"):
    h = w * 0.75
    s = rect(-w / 2, -h, w, h, colour, O, S, rx=3)
    s += polygon([(-w / 2, -h), (-w / 2 - 12, -h - 14), (-4, -h - 18), (0, -h)], lighten(colour, 0.1), O, 4)
    s += polygon([(w / 2, -h), (w / 2 + 10, -h - 16), (6, -h - 12), (0, -h)], darken(colour, 0.08), O, 4)
    s += rect(-8, -h, 16, h * 0.4, "#d8c8a0", None)
    return s


def drum(w=56, h=80, colour="#4f7fa0"):
    s = rect(-w / 2, -h, w, h, colour, O, S, rx=8)
    s += rect(-w / 2, -h * 0.7, w, 7, darken(colour, 0.25), None)
    s += rect(-w / 2, -h * 0.34, w, 7, darken(colour, 0.25), None)
    s += rect(-w / 2 + 7, -h + 7, 9, h - 14, lighten(colour, 0.25), None, rx=4)
    s += ellipse(0, -h, w / 2, 7, darken(colour, 0.1), O, 4)
    return s


def pipes(length=140, n=3, colour=METAL):
    s = ""
    r = 13
    for i in range(n):
        y = -r - i * (r * 1.7) if i < 2 else -r * 2.6
        x = (i - (n - 1) / 2) * 6 + (r if i == 2 else 0)
        c = (colour, RUST, METAL_DARK, colour)[i % 4]
        s += rect(-length / 2 + x, y - r, length, 2 * r, c, O, S * 0.9, rx=4)
        s += rect(-length / 2 + x + 6, y - r + 4, length - 30, 5, lighten(c, 0.3), None, rx=2)
        s += ellipse(length / 2 + x, y, 6, r, darken(c, 0.1), O, 4)
        s += ellipse(length / 2 + x, y, 3, r * 0.6, "#2a282d", None)
    return s


def coil(r=36, wire="#c8743a"):
    s = rect(-r * 0.7, -2 * r, r * 1.4, 2 * r, "#8f6230", O, S, rx=6)
    s += circle(0, -r, r, WOOD, O, S)
    s += circle(0, -r, r * 0.72, wire, O, 4)
    for i in range(4):
        s += circle(0, -r, r * (0.66 - i * 0.1), None, darken(wire, 0.15), 3)
    s += circle(0, -r, r * 0.26, WOOD_DARK, O, 4)
    s += path(f"M {fmt(r * 0.6)} {fmt(-r * 0.6)} q 30 10 26 40 q -4 16 14 20", None, wire, 5)
    return s


def sheet(w=110, h=70, colour="#8c99a6"):
    s = rect(-w / 2, -h, w, h, colour, O, S, rx=3)
    for i in range(1, int(w // 16)):
        s += line(-w / 2 + i * 16, -h + 4, -w / 2 + i * 16, -4, darken(colour, 0.15), 4)
    s += path(f"M {fmt(w * 0.1)} {fmt(-h * 0.7)} q 14 4 16 18 q -14 8 -20 -4 Z", RUST, None)
    return s


def car_door(w=110, colour="#5fa3c7"):
    h = w * 0.75
    s = path(f"M {-w / 2} 0 L {-w / 2} {-h * 0.55} L {-w * 0.3} {-h} L {w / 2} {-h} L {w / 2} 0 Z", colour, O, S)
    s += polygon([(-w * 0.36, -h * 0.6), (-w * 0.22, -h * 0.9), (w * 0.4, -h * 0.9), (w * 0.4, -h * 0.6)], "#9cc6d8", O, 4)
    s += line(-w * 0.1, -h * 0.78, w * 0.1, -h * 0.64, WHITE, 3)
    s += rect(w * 0.18, -h * 0.48, 26, 7, METAL_LIGHT, O, 3, rx=3)
    s += path(f"M {-w * 0.4} {-h * 0.3} q 16 -8 30 8 q -14 10 -30 -8 Z", RUST, None)
    return s


def car(w=200, colour="#e0604a"):
    h = w * 0.38
    s = path(f"M {-w / 2} {-h * 0.3} L {-w / 2 + 8} {-h * 0.72} L {-w * 0.24} {-h * 0.76} L {-w * 0.1} {-h * 1.2} "
             f"L {w * 0.22} {-h * 1.2} L {w * 0.34} {-h * 0.78} L {w / 2 - 4} {-h * 0.7} L {w / 2} {-h * 0.3} "
             f"L {w / 2 - 4} {-h * 0.12} L {-w / 2 + 4} {-h * 0.12} Z", colour, O, S)
    s += polygon([(-w * 0.07, -h * 0.78), (-w * 0.03, -h * 1.1), (w * 0.07, -h * 1.1), (w * 0.07, -h * 0.78)], "#9cc6d8", O, 4)
    s += polygon([(w * 0.11, -h * 0.78), (w * 0.11, -h * 1.1), (w * 0.2, -h * 1.1), (w * 0.28, -h * 0.78)], "#9cc6d8", O, 4)
    s += rect(-w / 2 + 6, -h * 0.5, w - 12, 7, lighten(colour, 0.25), None)
    s += path(f"M {-w * 0.34} {-h * 0.7} q 16 8 24 30 q -20 4 -34 -4 Z", RUST, None)
    for wx in (-w * 0.3, w * 0.3):
        s += circle(wx, -h * 0.16, h * 0.28, "#3d3b40", O, S)
        s += circle(wx, -h * 0.16, h * 0.12, METAL, None)
    s += rect(w / 2 - 12, -h * 0.6, 12, 12, "#ffe9a8", O, 3)
    return s


def chair(colour=WOOD):
    s = rect(-30, -110, 10, 110, colour, O, S * 0.8, rx=3)
    s += rect(20, -56, 10, 56, colour, O, S * 0.8, rx=3)
    s += rect(-14, -50, 10, 50, darken(colour, 0.2), O, S * 0.8, rx=3)
    s += rect(-34, -62, 68, 14, lighten(colour, 0.1), O, S, rx=4)
    s += rect(-34, -110, 14, 52, colour, O, S * 0.8, rx=3)
    for i in range(3):
        s += rect(-34, -104 + i * 14, 14, 8, darken(colour, 0.15), None)
    return s


def armchair(colour="#c8674a"):
    s = rect(-60, -100, 120, 90, colour, O, S, rx=24)
    s += rect(-70, -66, 30, 60, darken(colour, 0.1), O, S, rx=12)
    s += rect(40, -66, 30, 60, darken(colour, 0.1), O, S, rx=12)
    s += rect(-42, -48, 84, 30, lighten(colour, 0.1), O, S, rx=10)
    s += rect(-56, -14, 10, 14, WOOD_DARK, O, 3) + rect(46, -14, 10, 14, WOOD_DARK, O, 3)
    s += path("M -10 -90 l 8 20 l 10 -14", None, "#f4e4c1", 4)  # a torn seam
    s += circle(-34, -80, 4, darken(colour, 0.3), None) + circle(0, -82, 4, darken(colour, 0.3), None) + circle(34, -80, 4, darken(colour, 0.3), None)
    return s


def mattress(w=150, colour="#f4e4c1"):
    s = rect(-w / 2, -34, w, 34, colour, O, S, rx=12)
    for i in range(1, 6):
        s += line(-w / 2 + i * w / 6, -32, -w / 2 + i * w / 6, -2, "#8fb8d8", 6)
    s += path(f"M {fmt(w * 0.2)} -34 q 6 -18 20 -10", None, "#c9c2b4", 4)
    return s


def floor_lamp(colour="#f0a83a"):
    s = rect(-26, -8, 52, 8, METAL_DARK, O, S, rx=4)
    s += line(0, -8, 0, -130, O, 9) + line(0, -8, 0, -130, METAL, 4)
    s += polygon([(-34, -120), (34, -120), (20, -170), (-20, -170)], colour, O, S)
    s += line(-26, -124, 26, -124, darken(colour, 0.25), 4)
    return s


def bike_wheel(r=40):
    s = circle(0, -r, r, None, O, 10) + circle(0, -r, r, None, "#3d3b40", 6)
    for i in range(8):
        a = math.radians(i * 22.5)
        s += line(-r * 0.92 * math.cos(a), -r - r * 0.92 * math.sin(a), r * 0.92 * math.cos(a), -r + r * 0.92 * math.sin(a), METAL_LIGHT, 2)
    s += circle(0, -r, 6, METAL_DARK, O, 3)
    return s


def radio(w=80, colour="#c8674a"):
    h = w * 0.6
    s = line(w * 0.2, -h, w * 0.46, -h - 36, O, 4)
    s += rect(-w / 2, -h, w, h, colour, O, S, rx=10)
    s += rect(-w / 2 - 4, -h - 10, 30, 14, METAL_DARK, O, 3, rx=5)
    s += circle(-w * 0.2, -h * 0.48, h * 0.3, "#f4e4c1", O, 4)
    for i in range(4):
        s += line(-w * 0.2 - h * 0.2, -h * 0.6 + i * 6, -w * 0.2 + h * 0.2, -h * 0.6 + i * 6, "#b8a88a", 2)
    s += rect(w * 0.06, -h * 0.78, w * 0.34, h * 0.28, "#f5d77a", O, 3, rx=3)
    s += circle(w * 0.16, -h * 0.28, 6, GOLD, O, 3) + circle(w * 0.34, -h * 0.28, 6, GOLD, O, 3)
    return s


def toolbox(w=80, colour="#e0604a"):
    h = w * 0.5
    s = path(f"M {-w * 0.2} {-h} L {-w * 0.2} {-h - 14} L {w * 0.2} {-h - 14} L {w * 0.2} {-h}", None, O, 8)
    s += path(f"M {-w * 0.2} {-h} L {-w * 0.2} {-h - 14} L {w * 0.2} {-h - 14} L {w * 0.2} {-h}", None, METAL, 4)
    s += rect(-w / 2, -h, w, h, colour, O, S, rx=6)
    s += rect(-w / 2, -h, w, h * 0.3, darken(colour, 0.15), O, 4, rx=4)
    s += rect(-8, -h * 0.82, 16, 10, GOLD, O, 3, rx=2)
    s += at(rect(-4, -50, 8, 44, METAL_LIGHT, O, 3) + rect(-12, -58, 24, 12, METAL, O, 3, rx=3), w * 0.3, -h, 24)
    return s


def shopping_cart(w=120):
    s = polygon([(-w / 2, -w * 0.8), (w / 2, -w * 0.8), (w * 0.38, -w * 0.32), (-w * 0.36, -w * 0.32)], None, O, 9)
    s += polygon([(-w / 2, -w * 0.8), (w / 2, -w * 0.8), (w * 0.38, -w * 0.32), (-w * 0.36, -w * 0.32)], None, METAL_LIGHT, 5)
    for i in range(1, 6):
        x = -w / 2 + i * w / 6
        s += line(x, -w * 0.8, x * 0.82, -w * 0.32, METAL_LIGHT, 3)
    s += line(-w * 0.45, -w * 0.6, w * 0.44, -w * 0.6, METAL_LIGHT, 3)
    s += path(f"M {-w / 2} {-w * 0.8} L {-w * 0.62} {-w * 0.92}", None, "#e0604a", 9)
    s += line(-w * 0.36, -w * 0.32, -w * 0.3, -w * 0.12, METAL, 5) + line(w * 0.38, -w * 0.32, w * 0.3, -w * 0.12, METAL, 5)
    s += line(-w * 0.36, -w * 0.12, w * 0.36, -w * 0.12, METAL, 5)
    s += circle(-w * 0.3, -9, 9, "#3d3b40", O, 3) + circle(w * 0.3, -9, 9, "#3d3b40", O, 3)
    return s


def vending(w=90, h=170, colour="#e0604a"):
    s = rect(-w / 2, -h, w, h, colour, O, S, rx=8)
    s += rect(-w / 2 + 8, -h + 10, w * 0.6, h * 0.62, "#9cc6d8", O, 4, rx=4)
    for r in range(4):
        for c in range(3):
            s += rect(-w / 2 + 14 + c * (w * 0.18), -h + 18 + r * (h * 0.14), w * 0.12, h * 0.1,
                      ("#f0a83a", "#7cc35a", "#5fa3c7", "#f29ab0")[(r + c) % 4], None, rx=3)
    s += line(-w / 2 + 12, -h + 16, -w / 2 + 30, -h + 70, WHITE, 3)
    s += rect(w * 0.2, -h + 20, w * 0.2, h * 0.3, darken(colour, 0.2), O, 3, rx=3)
    s += rect(-w / 2 + 10, -h * 0.22, w * 0.6, h * 0.12, "#3b2a22", O, 3, rx=3)
    s += rect(-w / 2, -h, w, 10, lighten(colour, 0.2), None, rx=4)
    return s


def cone(h=60):
    s = polygon([(-h * 0.4, 0), (-h * 0.1, -h), (h * 0.1, -h), (h * 0.4, 0)], "#f08a3a", O, S)
    s += polygon([(-h * 0.28, -h * 0.4), (-h * 0.21, -h * 0.62), (h * 0.21, -h * 0.62), (h * 0.28, -h * 0.4)], WHITE, None)
    s += rect(-h * 0.5, -8, h, 10, "#f08a3a", O, 4, rx=3)
    return s


def road_sign(w=80, colour="#3e8a5a"):
    s = rect(-5, -120, 10, 120, METAL, O, 4)
    s += rect(-w / 2, -150, w, 60, colour, O, S, rx=8)
    s += polygon([(-w * 0.3, -126), (w * 0.1, -126), (w * 0.1, -140), (w * 0.34, -120), (w * 0.1, -100), (w * 0.1, -114), (-w * 0.3, -114)],
                 "#f4e4c1", None)
    return s


def anchor(h=120):
    s = path(f"M 0 {-h} L 0 -14 M {-h * 0.4} {-h * 0.5} L {h * 0.4} {-h * 0.5}", None, O, 16)
    s += path(f"M 0 {-h} L 0 -14 M {-h * 0.4} {-h * 0.5} L {h * 0.4} {-h * 0.5}", None, "#5e6b78", 9)
    s += path(f"M {-h * 0.45} {-h * 0.3} Q {-h * 0.4} 0 0 -8 Q {h * 0.4} 0 {h * 0.45} {-h * 0.3}", None, O, 16)
    s += path(f"M {-h * 0.45} {-h * 0.3} Q {-h * 0.4} 0 0 -8 Q {h * 0.4} 0 {h * 0.45} {-h * 0.3}", None, "#5e6b78", 9)
    s += circle(0, -h - 12, 14, None, O, 12) + circle(0, -h - 12, 14, None, "#5e6b78", 6)
    s += path(f"M {-h * 0.2} {-h * 0.7} q 6 10 0 20", None, RUST, 5)
    return s


def buoy(r=36):
    s = circle(0, -r, r, "#e0604a", O, S)
    s += path(f"M {-r} {-r} A {r} {r} 0 0 1 {r} {-r} L {r * 0.4} {-r} A {r * 0.4} {r * 0.4} 0 0 0 {-r * 0.4} {-r} Z", WHITE, None)
    s += circle(0, -r, r * 0.38, "#c9c2b4", O, 4)
    s += circle(0, -r, r, None, O, S)
    return s


def bathtub(w=170):
    s = path(f"M {-w / 2} {-60} L {w / 2} {-60} L {w / 2 - 10} -22 Q {w / 2 - 20} -10 {w / 2 - 40} -10 L {-w / 2 + 40} -10 "
             f"Q {-w / 2 + 20} -10 {-w / 2 + 10} -22 Z", "#f4f1e8", O, S)
    s += rect(-w / 2 - 6, -68, w + 12, 14, "#e2ddd0", O, S, rx=7)
    for x in (-w / 2 + 30, w / 2 - 30):
        s += path(f"M {x - 10} -12 l -4 12 l 16 0 l -4 -12 Z", GOLD, O, 3)
    s += path(f"M {-w * 0.1} -50 q 14 -6 30 4", None, "#c9c2b4", 4)
    s += rect(w / 2 - 34, -94, 10, 30, METAL_LIGHT, O, 3)
    s += path(f"M {w / 2 - 29} -94 q 0 -12 -18 -12", None, METAL_LIGHT, 6)
    return s


def umbrella_broken():
    s = line(0, 0, 10, -110, O, 8) + line(0, 0, 10, -110, "#5e4a3a", 4)
    s += path("M -50 -90 Q 10 -150 70 -100 L 40 -96 L 30 -110 L 14 -96 L -4 -108 L -20 -94 Z", "#5fa3c7", O, S)
    s += path("M 0 0 q -10 8 -20 0", None, O, 5)
    return s


def gear(r=30, colour=METAL):
    pts = []
    for i in range(20):
        a = math.radians(i * 18)
        rr = r if i % 2 == 0 else r * 0.78
        pts.append((rr * math.cos(a), -r + rr * math.sin(a)))
    s = polygon(pts, colour, O, S)
    s += circle(0, -r, r * 0.34, darken(colour, 0.25), O, 4)
    return s


# ---------------------------------------------------------------- rich junk (far areas)
def engine(w=120, colour="#5e6b78"):
    h = w * 0.7
    s = rect(-w / 2, -h * 0.7, w, h * 0.7, colour, O, S, rx=8)
    for i in range(4):
        x = -w / 2 + 10 + i * (w - 20) / 4
        s += rect(x, -h, (w - 20) / 4 - 6, h * 0.34, lighten(colour, 0.15), O, 4, rx=4)
        s += rect(x + 4, -h - 6, (w - 20) / 4 - 14, 8, METAL_DARK, O, 3, rx=2)
    s += circle(-w * 0.3, -h * 0.36, h * 0.16, METAL_LIGHT, O, 4)
    s += rect(0, -h * 0.5, w * 0.4, h * 0.16, "#e0b04a", O, 3, rx=4)
    s += path(f"M {w / 2} {-h * 0.5} q 30 0 30 30 l 0 20", None, "#3b2a22", 10) + path(f"M {w / 2} {-h * 0.5} q 30 0 30 30 l 0 20", None, "#c8674a", 5)
    return s


def computer(w=90, colour="#d8d2c4"):
    s = rect(-w / 2, -w, w * 0.36, w, colour, O, S, rx=6)
    s += rect(-w / 2 + 6, -w + 10, w * 0.24, 8, darken(colour, 0.2), None, rx=2)
    s += circle(-w / 2 + w * 0.18, -w * 0.2, 5, "#7cc35a", None)
    mx = w * 0.1
    s += rect(mx - 4, -w * 0.2, w * 0.2, w * 0.2, darken(colour, 0.1), O, 4)
    s += rect(mx - w * 0.3, -w * 0.95, w * 0.8, w * 0.7, colour, O, S, rx=8)
    s += rect(mx - w * 0.24, -w * 0.89, w * 0.68, w * 0.54, "#3e6a8a", O, 3, rx=4)
    s += polyline([(mx - w * 0.18, -w * 0.6), (mx - w * 0.06, -w * 0.6), (mx, -w * 0.7), (mx + w * 0.08, -w * 0.52), (mx + w * 0.16, -w * 0.62), (mx + w * 0.36, -w * 0.62)],
                  "#9cf07a", 3)
    return s


def robot_head(w=90, colour="#8c99a6"):
    s = line(0, -w, 0, -w - 30, O, 5) + circle(0, -w - 34, 8, "#e0604a", O, 3)
    s += rect(-w / 2, -w, w, w * 0.9, colour, O, S, rx=14)
    s += rect(-w / 2 - 10, -w * 0.68, 12, w * 0.36, METAL_DARK, O, 3, rx=4)
    s += circle(-w * 0.2, -w * 0.6, w * 0.14, "#2a282d", O, 3) + circle(w * 0.2, -w * 0.6, w * 0.14, "#2a282d", O, 3)
    s += circle(-w * 0.2, -w * 0.6, w * 0.06, "#9cf07a", None) + circle(w * 0.2, -w * 0.6, w * 0.06, "#9cf07a", None)
    s += rect(-w * 0.26, -w * 0.34, w * 0.52, w * 0.14, "#2a282d", O, 3, rx=4)
    for i in range(4):
        s += line(-w * 0.18 + i * w * 0.12, -w * 0.34, -w * 0.18 + i * w * 0.12, -w * 0.2, METAL_LIGHT, 3)
    s += rect(-w / 2 + 8, -w + 8, w * 0.3, 8, lighten(colour, 0.35), None, rx=4)
    return s


def gold_bar(w=60):
    h = w * 0.34
    s = polygon([(-w / 2, 0), (-w * 0.36, -h), (w * 0.36, -h), (w / 2, 0)], GOLD, O, S)
    s += polygon([(-w * 0.3, -h + 4), (-w * 0.1, -h + 4), (-w * 0.2, -4), (-w * 0.36, -4)], GOLD_LIGHT, None)
    return s


def gem(r=20, colour="#5fd0e8"):
    s = polygon([(-r, -r * 1.1), (-r * 0.5, -r * 1.6), (r * 0.5, -r * 1.6), (r, -r * 1.1), (0, 0)], colour, O, S * 0.8)
    s += polygon([(-r, -r * 1.1), (r, -r * 1.1), (0, 0)], darken(colour, 0.15), O, 3)
    s += polygon([(-r * 0.5, -r * 1.6), (-r * 0.1, -r * 1.1), (-r * 0.6, -r * 1.1)], lighten(colour, 0.5), None)
    return s


def coin_stack(n=4, r=16):
    s = ""
    for i in range(n):
        s += ellipse(0, -6 - i * 7, r, r * 0.36, GOLD, O, 3.5)
    s += ellipse(0, -6 - (n - 1) * 7, r * 0.55, r * 0.18, GOLD_LIGHT, None)
    return s


def chest(w=90, open_=True):
    h = w * 0.55
    s = rect(-w / 2, -h, w, h, "#a8743c", O, S, rx=6)
    s += rect(-w / 2, -h, w, 10, GOLD, O, 3) + rect(-w / 2 + 10, -h, 10, h, GOLD, None) + rect(w / 2 - 20, -h, 10, h, GOLD, None)
    s += rect(-9, -h * 0.6, 18, 20, GOLD, O, 3, rx=3)
    if open_:
        s += at(path(f"M {-w / 2} 0 L {-w / 2} {-h * 0.4} Q 0 {-h * 0.9} {w / 2} {-h * 0.4} L {w / 2} 0 Z", "#b5803f", O, S), 0, -h, -18)
        for i in range(5):
            s += circle(-w * 0.3 + i * w * 0.15, -h - 4 - (i % 2) * 6, 9, GOLD, O, 3)
        s += at(gem(12, "#e0604a"), w * 0.12, -h - 2)
    return s


def crystal(h=90, colour="#b98ee0"):
    w = h * 0.34
    s = polygon([(-w / 2, 0), (-w / 2, -h * 0.72), (0, -h), (w / 2, -h * 0.72), (w / 2, 0)], colour, O, S)
    s += polygon([(0, -h), (w / 2, -h * 0.72), (w / 2, 0), (w * 0.1, 0)], darken(colour, 0.15), None)
    s += polygon([(-w * 0.32, -h * 0.66), (-w * 0.12, -h * 0.82), (-w * 0.12, -h * 0.2), (-w * 0.32, -h * 0.1)], lighten(colour, 0.45), None)
    return s


def canister(w=46, h=70, colour="#6aa04a", glow=True):
    s = ""
    if glow:
        s += ellipse(0, -4, w * 1.2, 10, "#9cf07a", None, opacity=0.6)
    s += rect(-w / 2, -h, w, h, colour, O, S, rx=10)
    s += rect(-w / 2, -h * 0.62, w, h * 0.3, "#f0c43a", O, 3)
    s += circle(0, -h * 0.47, h * 0.1, OL, None)
    for a in (0, 120, 240):
        s += ellipse(0 + math.cos(math.radians(a - 90)) * h * 0.06, -h * 0.47 + math.sin(math.radians(a - 90)) * h * 0.06,
                     h * 0.035, h * 0.06, "#f0c43a", None, rot=a)
    s += rect(-w * 0.2, -h - 8, w * 0.4, 10, METAL_DARK, O, 3, rx=3)
    s += rect(-w / 2 + 6, -h + 8, 7, h * 0.25, lighten(colour, 0.3), None, rx=3)
    return s


def satellite(w=110):
    s = path(f"M {-w / 2} {-w * 0.3} A {w / 2} {w / 2} 0 0 0 {w / 2} {-w * 0.3} Z", "#e8e6ee", O, S)
    s += line(0, -w * 0.3, 0, -w * 0.72, O, 5) + circle(0, -w * 0.74, 7, "#e0604a", O, 3)
    s += line(0, 0, 0, -w * 0.1, O, 6)
    s += rect(-w * 0.2, -8, w * 0.4, 8, METAL_DARK, O, 3)
    return s


def vault_door(r=60):
    s = circle(0, -r, r, "#8c99a6", O, S)
    s += circle(0, -r, r * 0.78, "#6d7884", O, 4)
    for i in range(8):
        a = math.radians(i * 45)
        s += circle(r * 0.9 * math.cos(a), -r + r * 0.9 * math.sin(a), 4, METAL_DARK, None)
    s += circle(0, -r, r * 0.3, GOLD, O, 4)
    for a in (0, 60, 120):
        s += at(rect(-r * 0.5, -4, r, 8, GOLD, O, 3, rx=4), 0, -r, a)
    return s


def jerrycan(w=56, colour="#c8674a"):
    h = w * 1.2
    s = rect(-w / 2, -h, w, h, colour, O, S, rx=8)
    s += line(-w / 2 + 8, -h + 10, w / 2 - 8, -12, darken(colour, 0.2), 5)
    s += line(w / 2 - 8, -h + 10, -w / 2 + 8, -12, darken(colour, 0.2), 5)
    s += rect(-w * 0.3, -h - 10, w * 0.34, 14, darken(colour, 0.15), O, 3, rx=3)
    s += rect(w * 0.1, -h - 14, w * 0.2, 16, METAL_DARK, O, 3, rx=3)
    return s


# ---------------------------------------------------------------- the heap under a pile
def mound(w, h, colour="#8a7b6e", seed=0, bits=True):
    """The low heap of rubble a pile stands on, with a soft shadow."""
    rng = seeded("mound", seed)
    s = ellipse(0, -8, w * 0.56, 8, "#000000", None, opacity=0.18)
    pts = []
    n = 8
    for i in range(n + 1):
        t = i / n
        pts.append((-w / 2 + w * t, -h * math.sin(math.pi * t) ** 0.7 * (rng.uniform(0.85, 1.1) if 0 < i < n else 0)))
    d = smooth_d(pts, closed=False) + " Z"
    s += path(d, colour, O, S)
    s += path(smooth_d([(x * 0.7 - w * 0.1, y * 0.6) for x, y in pts[1:-1]], closed=False), None, lighten(colour, 0.15), 6)
    if bits:
        for i in range(int(w // 26)):
            x = rng.uniform(-w * 0.4, w * 0.4)
            top = -h * math.sin(math.pi * (x / w + 0.5)) ** 0.7
            y = rng.uniform(top + 8, -6)
            k = rng.random()
            if k < 0.4:
                s += ellipse(x, y, rng.uniform(5, 10), rng.uniform(3, 6), darken(colour, rng.uniform(0.1, 0.25)), None)
            elif k < 0.6:
                s += rect(x - 8, y - 3, 16, 6, rng.choice([METAL, RUST, "#9b8a5a"]), O, 2.5, rx=2, rot=rng.uniform(-40, 40))
            elif k < 0.7:
                s += polygon([(x + 7 * math.cos(math.radians(a)), y + 5 * math.sin(math.radians(a))) for a in range(0, 360, 60)],
                             METAL_LIGHT, O, 2.5)
    return s
