#!/usr/bin/env python3
"""Generates assets/pictures/npc/: the townspeople of the talk-target table.

Every figure is built by one function from a description (height, skin, hair, hat, face
extras, clothes, an accessory), drawn side-on facing right like the hero: a big round
head (about 40 % of the height) with an ear, a dot eye with a white glint and a blush.
Feet rest on the bottom edge, horizontally centred.

    python3 tools/art/world_npc.py [--fit]
"""
import math
import sys

from world_svg import *  # noqa: F401,F403
from world_junk import at
import world_junk as J
import world_fit

REFIT = "--fit" in sys.argv
O = OL
S = 5

SKINS = {"light": ("#f6d0aa", "#e0ae86"), "tan": ("#e0a878", "#c58a5e"), "brown": ("#b07a52", "#93613f"),
         "dark": ("#8a5a3c", "#70462e"), "pale": ("#f8dcc4", "#e6bea0")}


def limb(x0, y0, x1, y1, w, colour):
    return line(x0, y0, x1, y1, O, w + 7) + line(x0, y0, x1, y1, colour, w)


def figure(d):
    """One townsperson from a description dict; see NPCS for the keys."""
    H = d.get("height", 220)
    skin, skin_d = SKINS[d.get("skin", "light")]
    R = H * 0.215 * d.get("head", 1.0)
    cx, cy = d.get("head_dx", 4), -(H - R)
    torso_w = H * 0.3 * d.get("girth", 1.0)
    hip = -H * 0.26
    neck = cy + R * 0.88
    shirt = d.get("shirt", "#5fa3c7")
    pants = d.get("pants", "#4a5a7a")
    shoes = d.get("shoes", "#523320")
    s = ""
    # ---- back arm and leg (darker)
    s += limb(-6, hip + 6, -10, -14, 15, darken(pants, 0.18))
    s += path(f"M -22 -16 L 6 -16 Q 20 -10 20 -2 L -22 -2 Z", darken(shoes, 0.15), O, S)
    ba = d.get("back_arm", (-18, 28))
    bhx, bhy = -torso_w * 0.28 + ba[0], neck + 16 + ba[1] + 36
    s += limb(-torso_w * 0.28, neck + 16, bhx, bhy - 6, 13, darken(shirt, 0.18))
    s += circle(bhx, bhy, 9, skin_d, O, 4)
    if callable(d.get("held_back")):
        s += d["held_back"](bhx, bhy)
    # ---- back accessories (bags, capes)
    s += d.get("behind", "")
    # ---- front leg
    s += limb(8, hip + 6, 10, -14, 15, pants)
    s += path(f"M -4 -16 L 24 -16 Q 40 -10 40 -2 L -4 -2 Z", shoes, O, S)
    s += line(-2, -4, 38, -4, lighten(shoes, 0.3), 3)
    # ---- torso
    dress = d.get("dress")
    if dress:
        s += path(f"M {-torso_w / 2} {neck + 6} L {torso_w / 2} {neck + 6} L {torso_w / 2 + 16} {hip + 24} "
                  f"L {-torso_w / 2 - 16} {hip + 24} Z", dress, O, S)
    else:
        s += rect(-torso_w / 2, neck + 2, torso_w, hip - neck + 14, shirt, O, S, rx=torso_w * 0.3)
        s += rect(-torso_w / 2 + 2, hip - 4, torso_w - 4, 14, d.get("belt", darken(pants, 0.2)), O, 4, rx=4)
    s += rect(-torso_w / 2 + 5, neck + 10, 8, (hip - neck) * 0.6, lighten(dress or shirt, 0.2), None, rx=4)
    s += d.get("torso", "")
    # ---- head
    head = ""
    head += d.get("hair_back", "")
    head += circle(cx, cy, R, skin, O, S + 1)
    head += path(f"M {cx - R * 0.8} {cy + R * 0.45} Q {cx} {cy + R * 1.05} {cx + R * 0.85} {cy + R * 0.42}", None, skin_d, 6)
    # nose bump on the right edge
    head += path(f"M {cx + R * 0.93} {cy + R * 0.02} q {R * 0.2} {R * 0.06} {R * 0.02} {R * 0.26}", skin, O, S)
    head += d.get("hair", "")
    # ear
    ex, ey = cx - R * 0.18, cy + R * 0.12
    head += ellipse(ex, ey, R * 0.2, R * 0.25, skin, O, S)
    head += path(f"M {ex - R * 0.04} {ey - R * 0.1} q {R * 0.1} {R * 0.08} 0 {R * 0.18}", None, skin_d, 4)
    # eye, brow, blush, mouth
    eye_x, eye_y = cx + R * 0.5, cy + R * 0.02
    if d.get("eyes", "dot") == "closed":
        head += path(f"M {eye_x - 9} {eye_y} q 9 8 18 0", None, O, 5)
    else:
        head += circle(eye_x, eye_y, R * 0.13, O, None) + circle(eye_x + R * 0.05, eye_y - R * 0.05, R * 0.05, WHITE, None)
    head += path(f"M {eye_x - R * 0.16} {eye_y - R * 0.28} q {R * 0.16} {-R * 0.08} {R * 0.3} {R * 0.02}", None,
                 d.get("brow", O), 5)
    if d.get("blush", True):
        head += ellipse(cx + R * 0.55, cy + R * 0.42, R * 0.17, R * 0.1, "#f29a8a", None, opacity=0.8)
    mouth = d.get("mouth", "smile")
    mx, my = cx + R * 0.72, cy + R * 0.52
    if mouth == "smile":
        head += path(f"M {mx - R * 0.14} {my - 2} q {R * 0.1} {R * 0.12} {R * 0.22} {-R * 0.02}", None, O, 4)
    elif mouth == "open":
        head += path(f"M {mx - R * 0.16} {my - 4} q {R * 0.12} {R * 0.24} {R * 0.24} {-R * 0.02} Z", "#b84a3a", O, 4)
    elif mouth == "flat":
        head += line(mx - R * 0.12, my, mx + R * 0.08, my, O, 4)
    head += d.get("face", "")
    head += d.get("hat", "")
    s += at(head, 0, 0, d.get("head_tilt", 0))
    # ---- front arm and hand
    fa = d.get("front_arm", (16, 30))
    hx, hy = torso_w * 0.15 + fa[0], neck + 18 + fa[1] + 30
    if callable(d.get("held_under")):
        s += d["held_under"](hx, hy)
    s += limb(torso_w * 0.15, neck + 18, hx, hy - 4, 14, shirt if not dress else dress)
    s += circle(hx, hy + 2, 10, skin, O, 4)
    if callable(d.get("held")):
        s += d["held"](hx, hy)
    return s


# ---------------------------------------------------------------- hair and hats (functions of the head)
def geo(d):
    H = d.get("height", 220)
    R = H * 0.215 * d.get("head", 1.0)
    return d.get("head_dx", 4), -(H - R), R


def hair_cap(d, colour, fringe=True):
    cx, cy, R = geo(d)
    s = path(f"M {cx - R * 1.02} {cy + R * 0.1} A {R * 1.02} {R * 1.02} 0 0 1 {cx + R * 0.9} {cy - R * 0.45} "
             f"Q {cx + R * 0.4} {cy - R * 0.5} {cx + R * 0.1} {cy - R * 0.25} L {cx - R * 0.35} {cy + R * 0.4} Q {cx - R * 0.8} {cy + R * 0.5} {cx - R * 1.02} {cy + R * 0.1} Z",
             colour, O, S + 1)
    if fringe:
        s += path(f"M {cx + R * 0.1} {cy - R * 0.25} q {R * 0.2} {R * 0.2} {R * 0.05} {R * 0.35}", None, darken(colour, 0.2), 5)
    return s


def hair_spiky(d, colour):
    cx, cy, R = geo(d)
    pts = []
    for i in range(9):
        a = math.radians(200 + i * 20)
        rr = R * (1.35 if i % 2 == 0 else 1.0)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    pts += [(cx + R * 0.4, cy - R * 0.2), (cx - R * 0.3, cy + R * 0.45), (cx - R * 1.05, cy + R * 0.2)]
    return polygon(pts, colour, O, S + 1)


def hair_bun(d, colour):
    cx, cy, R = geo(d)
    s = circle(cx - R * 0.55, cy - R * 0.85, R * 0.36, colour, O, S + 1)
    s += hair_cap(d, colour, fringe=False)
    s += path(f"M {cx - R * 0.4} {cy - R * 0.6} q {R * 0.3} {R * 0.1} {R * 0.6} {R * 0.02}", None, lighten(colour, 0.25), 4)
    return s


def hair_long(d, colour):
    cx, cy, R = geo(d)
    return path(f"M {cx - R * 0.9} {cy - R * 0.3} Q {cx - R * 1.3} {cy + R * 0.8} {cx - R * 0.9} {cy + R * 1.45} "
                f"L {cx - R * 0.1} {cy + R * 1.3} Q {cx - R * 0.3} {cy + R * 0.7} {cx - R * 0.2} {cy} Z", colour, O, S + 1)


def hair_pigtails(d, colour):
    cx, cy, R = geo(d)
    s = ""
    for dy in (-R * 0.3, R * 0.5):
        s += ellipse(cx - R * 1.1, cy + dy, R * 0.3, R * 0.42, colour, O, S, rot=-20)
        s += circle(cx - R * 0.9, cy + dy - R * 0.18, R * 0.1, "#e0604a", O, 3)
    return s


def hair_wild(d, colour):
    cx, cy, R = geo(d)
    s = ""
    for i in range(7):
        a = math.radians(150 + i * 28)
        s += circle(cx + R * 0.9 * math.cos(a), cy + R * 0.85 * math.sin(a), R * 0.36, colour, O, S)
    return s


def hair_side(d, colour):
    """A bald top with tufts at the side (grandpas)."""
    cx, cy, R = geo(d)
    return (path(f"M {cx - R * 0.98} {cy + R * 0.05} Q {cx - R * 1.2} {cy + R * 0.4} {cx - R * 0.8} {cy + R * 0.7} "
                 f"Q {cx - R * 0.6} {cy + R * 0.3} {cx - R * 0.6} {cy - R * 0.1} Z", colour, O, S)
            + path(f"M {cx - R * 0.1} {cy - R * 0.7} q {R * 0.3} {-R * 0.1} {R * 0.5} {R * 0.1}", None, lighten(colour, 0.2), 4))


def hat_cap(d, colour, brim="#3b2a22", backwards=False):
    cx, cy, R = geo(d)
    s = path(f"M {cx - R * 1.02} {cy - R * 0.05} A {R * 1.02} {R * 1.02} 0 0 1 {cx + R * 1.0} {cy - R * 0.2} Z", colour, O, S + 1)
    bx = cx + R * 0.7 if not backwards else cx - R * 1.5
    s += path(f"M {bx} {cy - R * 0.22} L {bx + R * 0.8} {cy - R * 0.1} Q {bx + R * 0.75} {cy + R * 0.02} {bx} {cy - R * 0.02} Z",
              darken(colour, 0.2), O, S)
    s += circle(cx - R * 0.1, cy - R * 1.0, R * 0.1, darken(colour, 0.2), O, 3)
    return s


def hat_top(d, colour="#3a3040", band="#e0604a"):
    cx, cy, R = geo(d)
    s = ellipse(cx, cy - R * 0.7, R * 1.3, R * 0.2, colour, O, S)
    s += rect(cx - R * 0.75, cy - R * 1.9, R * 1.5, R * 1.25, colour, O, S, rx=6)
    s += rect(cx - R * 0.75, cy - R * 0.98, R * 1.5, R * 0.22, band, O, 3)
    s += rect(cx - R * 0.6, cy - R * 1.8, R * 0.2, R * 0.7, lighten(colour, 0.2), None, rx=3)
    return s


def hat_chef(d):
    cx, cy, R = geo(d)
    s = rect(cx - R * 0.85, cy - R * 1.05, R * 1.7, R * 0.45, WHITE, O, S, rx=6)
    for dx in (-0.55, 0, 0.55):
        s += circle(cx + R * dx, cy - R * 1.35, R * 0.45, WHITE, O, S)
    s += rect(cx - R * 0.82, cy - R * 1.05, R * 1.64, R * 0.3, WHITE, None)
    s += line(cx - R * 0.8, cy - R * 0.62, cx + R * 0.8, cy - R * 0.62, "#e2ddd0", 4)
    return s


def hat_straw(d):
    cx, cy, R = geo(d)
    s = ellipse(cx, cy - R * 0.55, R * 1.55, R * 0.28, "#e8c872", O, S)
    s += path(f"M {cx - R * 0.8} {cy - R * 0.6} Q {cx - R * 0.7} {cy - R * 1.45} {cx} {cy - R * 1.45} Q {cx + R * 0.7} {cy - R * 1.45} {cx + R * 0.8} {cy - R * 0.6} Z",
              "#f0d68a", O, S)
    s += path(f"M {cx - R * 0.78} {cy - R * 0.8} Q {cx} {cy - R * 0.9} {cx + R * 0.78} {cy - R * 0.8}", None, "#e0604a", 10)
    s += circle(cx + R * 0.55, cy - R * 0.92, R * 0.14, "#ffffff", O, 3)
    return s


def hat_aviator(d, colour="#8a5a3a"):
    cx, cy, R = geo(d)
    s = path(f"M {cx - R * 1.05} {cy + R * 0.2} A {R * 1.05} {R * 1.05} 0 0 1 {cx + R * 0.95} {cy - R * 0.25} L {cx + R * 0.3} {cy - R * 0.3} "
             f"L {cx - R * 0.5} {cy + R * 0.1} L {cx - R * 0.6} {cy + R * 0.8} L {cx - R * 0.95} {cy + R * 0.7} Z", colour, O, S + 1)
    s += path(f"M {cx - R * 0.6} {cy - R * 0.9} q {R * 0.4} {-R * 0.2} {R * 0.8} 0", None, lighten(colour, 0.2), 5)
    # goggles on the forehead
    s += line(cx - R * 0.8, cy - R * 0.45, cx + R * 0.9, cy - R * 0.5, O, 8)
    s += circle(cx + R * 0.55, cy - R * 0.55, R * 0.22, "#7fd0e8", O, 4) + circle(cx + R * 0.6, cy - R * 0.6, R * 0.07, WHITE, None)
    s += circle(cx + R * 0.1, cy - R * 0.6, R * 0.2, "#7fd0e8", O, 4)
    return s


def hat_helmet(d, colour=GOLD):
    cx, cy, R = geo(d)
    s = path(f"M {cx - R * 1.08} {cy - R * 0.1} A {R * 1.08} {R * 1.08} 0 0 1 {cx + R * 1.08} {cy - R * 0.1} Z", colour, O, S + 1)
    s += rect(cx - R * 1.3, cy - R * 0.2, R * 2.6, R * 0.2, colour, O, S, rx=5)
    s += rect(cx - R * 0.15, cy - R * 1.05, R * 0.3, R * 0.9, lighten(colour, 0.25), None, rx=4)
    return s


def hat_nurse(d):
    cx, cy, R = geo(d)
    s = path(f"M {cx - R * 0.6} {cy - R * 0.75} L {cx + R * 0.6} {cy - R * 0.8} L {cx + R * 0.5} {cy - R * 1.25} L {cx - R * 0.5} {cy - R * 1.2} Z", WHITE, O, S)
    s += rect(cx - R * 0.06, cy - R * 1.15, R * 0.14, R * 0.34, "#e0604a", None) + rect(cx - R * 0.16, cy - R * 1.05, R * 0.34, R * 0.14, "#e0604a", None)
    return s


def hat_wizard(d, colour="#4a3a7a"):
    cx, cy, R = geo(d)
    s = ellipse(cx, cy - R * 0.6, R * 1.4, R * 0.26, colour, O, S)
    s += path(f"M {cx - R * 0.8} {cy - R * 0.65} Q {cx - R * 0.2} {cy - R * 1.6} {cx - R * 0.9} {cy - R * 2.3} Q {cx + R * 0.4} {cy - R * 1.8} {cx + R * 0.8} {cy - R * 0.65} Z",
              colour, O, S)
    s += polygon(star_points(cx + R * 0.1, cy - R * 1.1, R * 0.22, R * 0.1), GOLD, None)
    return s


def hat_headband(d, colour="#e0604a"):
    cx, cy, R = geo(d)
    s = path(f"M {cx - R * 0.98} {cy - R * 0.25} Q {cx} {cy - R * 0.62} {cx + R * 0.92} {cy - R * 0.42}", None, O, 20)
    s += path(f"M {cx - R * 0.98} {cy - R * 0.25} Q {cx} {cy - R * 0.62} {cx + R * 0.92} {cy - R * 0.42}", None, colour, 12)
    s += path(f"M {cx - R * 0.98} {cy - R * 0.25} q {-R * 0.4} {R * 0.1} {-R * 0.55} {R * 0.5} M {cx - R * 0.98} {cy - R * 0.25} q {-R * 0.5} {-R * 0.05} {-R * 0.7} {R * 0.2}",
              None, colour, 10)
    return s


def hat_beret(d, colour="#c8674a"):
    cx, cy, R = geo(d)
    s = ellipse(cx - R * 0.1, cy - R * 0.7, R * 1.1, R * 0.45, colour, O, S, rot=-8)
    s += line(cx - R * 0.1, cy - R * 1.15, cx - R * 0.05, cy - R * 1.32, O, 5)
    return s


def hat_propeller(d):
    cx, cy, R = geo(d)
    s = path(f"M {cx - R * 1.0} {cy - R * 0.1} A {R * 1.0} {R * 1.0} 0 0 1 {cx + R * 1.0} {cy - R * 0.15} Z", "#5fa3c7", O, S + 1)
    for i, c in enumerate(("#e0604a", "#f0c43a", "#7cc35a")):
        a0 = 180 + i * 60
        s += path(f"M {cx} {cy - R * 0.12} L {cx + R * math.cos(math.radians(a0))} {cy - R * 0.12 + R * math.sin(math.radians(a0))} "
                  f"A {R} {R} 0 0 1 {cx + R * math.cos(math.radians(a0 + 60))} {cy - R * 0.12 + R * math.sin(math.radians(a0 + 60))} Z", c, None)
    s += path(f"M {cx - R * 1.0} {cy - R * 0.1} A {R * 1.0} {R * 1.0} 0 0 1 {cx + R * 1.0} {cy - R * 0.15} Z", None, O, S + 1)
    s += line(cx, cy - R * 1.1, cx, cy - R * 1.4, O, 5)
    s += ellipse(cx, cy - R * 1.42, R * 0.6, R * 0.1, "#e0604a", O, 4)
    return s


def hat_turban(d, colour="#7c5a8a"):
    cx, cy, R = geo(d)
    s = path(f"M {cx - R * 1.05} {cy - R * 0.05} Q {cx - R * 1.1} {cy - R * 1.3} {cx} {cy - R * 1.35} Q {cx + R * 1.1} {cy - R * 1.3} {cx + R * 1.02} {cy - R * 0.15} Z",
             colour, O, S + 1)
    for i in range(3):
        s += path(f"M {cx - R * 0.95} {cy - R * (0.3 + i * 0.3)} Q {cx} {cy - R * (0.6 + i * 0.3)} {cx + R * 0.95} {cy - R * (0.4 + i * 0.3)}", None, darken(colour, 0.2), 4)
    s += circle(cx + R * 0.5, cy - R * 0.7, R * 0.16, "#5fd0e8", O, 3)
    return s


def hat_sheriff(d, colour="#4a5a7a"):
    cx, cy, R = geo(d)
    s = path(f"M {cx - R * 1.0} {cy - R * 0.3} L {cx - R * 0.9} {cy - R * 1.05} L {cx + R * 0.9} {cy - R * 1.15} L {cx + R * 1.0} {cy - R * 0.35} Z", colour, O, S + 1)
    s += path(f"M {cx + R * 0.6} {cy - R * 0.38} L {cx + R * 1.5} {cy - R * 0.3} Q {cx + R * 1.4} {cy - R * 0.12} {cx + R * 0.6} {cy - R * 0.18} Z", O, O, 3)
    s += polygon(star_points(cx + R * 0.1, cy - R * 0.72, R * 0.24, R * 0.1), GOLD, O, 3)
    return s


# ---------------------------------------------------------------- face extras
def moustache(d, colour):
    cx, cy, R = geo(d)
    return path(f"M {cx + R * 0.55} {cy + R * 0.38} q {R * 0.25} {-R * 0.12} {R * 0.45} 0 q {-R * 0.05} {R * 0.2} {-R * 0.25} {R * 0.12} q {-R * 0.15} {R * 0.05} {-R * 0.2} {-R * 0.12} Z",
                colour, O, 4)


def beard(d, colour):
    cx, cy, R = geo(d)
    return path(f"M {cx - R * 0.3} {cy + R * 0.3} Q {cx - R * 0.2} {cy + R * 1.3} {cx + R * 0.55} {cy + R * 1.1} Q {cx + R * 0.95} {cy + R * 0.85} {cx + R * 0.9} {cy + R * 0.4} "
                f"Q {cx + R * 0.5} {cy + R * 0.65} {cx - R * 0.3} {cy + R * 0.3} Z", colour, O, S)


def goatee(d, colour):
    cx, cy, R = geo(d)
    return path(f"M {cx + R * 0.5} {cy + R * 0.7} Q {cx + R * 0.62} {cy + R * 1.15} {cx + R * 0.82} {cy + R * 0.72} Z", colour, O, 4)


def glasses(d, colour=OL, round_=True):
    cx, cy, R = geo(d)
    ex, ey = cx + R * 0.5, cy + R * 0.02
    s = circle(ex, ey, R * 0.26, "#cfeaf8", colour, 4) if round_ else rect(ex - R * 0.28, ey - R * 0.18, R * 0.56, R * 0.36, "#cfeaf8", colour, 4, rx=4)
    s += circle(ex, ey, R * 0.12, O, None) + circle(ex + R * 0.05, ey - R * 0.05, R * 0.05, WHITE, None)
    s += line(ex - R * 0.26, ey - R * 0.02, cx - R * 0.1, ey - R * 0.06, colour, 4)
    return s


def monocle(d):
    cx, cy, R = geo(d)
    ex, ey = cx + R * 0.5, cy + R * 0.02
    return (circle(ex, ey, R * 0.26, None, GOLD, 5) + circle(ex, ey, R * 0.26, None, O, 2)
            + path(f"M {ex - R * 0.1} {ey + R * 0.25} q {-R * 0.2} {R * 0.5} {-R * 0.1} {R * 0.9}", None, GOLD, 3))


def loupe(d):
    cx, cy, R = geo(d)
    ex, ey = cx + R * 0.5, cy + R * 0.02
    return (rect(ex - R * 0.05, ey - R * 0.22, R * 0.4, R * 0.44, "#3a3040", O, 4, rx=6)
            + circle(ex + R * 0.35, ey, R * 0.2, "#cfeaf8", O, 4) + line(cx - R * 0.2, ey - R * 0.1, ex, ey - R * 0.1, O, 5))


# ---------------------------------------------------------------- held things
def held_wrench(x, y, rot=20):
    w = rect(-7, -70, 14, 100, METAL, O, 5, rx=5) + path("M -20 -94 L -20 -62 L 20 -62 L 20 -94 L 8 -94 L 8 -76 L -8 -76 L -8 -94 Z", METAL_LIGHT, O, 4)
    return at(w, x, y, rot)


def held_basket(x, y):
    b = path("M -40 0 L 40 0 L 30 40 L -30 40 Z", WOOD_LIGHT, O, 4)
    for i in range(1, 4):
        b += line(-40 + i * 20, 0, -30 + i * 15, 40, WOOD_DARK, 3)
    b += circle(-18, -6, 13, "#e0604a", O, 3) + circle(6, -10, 13, "#7cc35a", O, 3) + ellipse(24, -4, 14, 9, "#f0a83a", O, 3)
    b += path("M -36 0 Q 0 -60 36 0", None, O, 7) + path("M -36 0 Q 0 -60 36 0", None, WOOD_DARK, 3)
    return at(b, x, y)


def held_clipboard(x, y):
    b = rect(-24, -34, 48, 64, WOOD, O, 4, rx=4) + rect(-18, -26, 36, 50, WHITE, None)
    for i in range(4):
        b += line(-12, -16 + i * 11, 12, -16 + i * 11, "#8fb8d8", 3)
    b += rect(-10, -40, 20, 10, METAL, O, 3, rx=2)
    return at(b, x, y, 10)


def held_coinbag(x, y):
    b = path("M -30 -6 Q -40 40 0 44 Q 40 40 30 -6 Q 16 -20 10 -14 L -10 -14 Q -16 -20 -30 -6 Z", "#c8944c", O, 5)
    b += line(-14, -10, 14, -10, O, 6) + line(-14, -10, 14, -10, "#e0604a", 3)
    b += circle(0, 16, 14, GOLD, O, 3) + circle(-24, 38, 8, GOLD, O, 3)
    return at(b, x, y)


def held_tray(x, y, items="buns"):
    b = ellipse(0, 0, 54, 9, METAL_LIGHT, O, 4)
    if items == "buns":
        for i in range(3):
            b += ellipse(-28 + i * 28, -10, 16, 11, "#e0a050", O, 3) + path(f"M {-36 + i * 28} -12 q 8 -4 16 0", None, "#fff4d6", 3)
    else:
        b += path("M -30 -4 Q 0 -40 30 -4 Z", METAL, O, 4) + circle(0, -30, 5, METAL_DARK, O, 3)
    return at(b, x, y)


def held_bottle(x, y, colour="#7cc35a"):
    b = rect(-14, -40, 28, 44, colour, O, 4, rx=8) + rect(-7, -54, 14, 16, "#f4e4c1", O, 3, rx=2)
    b += rect(-10, -26, 20, 14, WHITE, None, rx=2) + rect(-2, -24, 4, 10, "#e0604a", None) + rect(-5, -21, 10, 4, "#e0604a", None)
    return at(b, x, y)


def held_gloves(x, y, colour="#e0604a"):
    return at(ellipse(0, 0, 20, 22, colour, O, 5) + ellipse(-10, 4, 10, 12, darken(colour, 0.15), O, 3) + rect(-14, 16, 28, 12, WHITE, O, 3, rx=3), x, y)


def held_plane(x, y, colour="#e0604a"):
    b = ellipse(0, 0, 44, 12, colour, O, 4)
    b += polygon([(-8, -2), (10, -2), (-4, -40), (-16, -38)], "#f4e4c1", O, 4)
    b += polygon([(-40, -2), (-30, -2), (-38, -22), (-46, -20)], "#f4e4c1", O, 3)
    b += circle(26, -4, 5, "#cfeaf8", O, 2)
    b += line(46, -16, 46, 16, O, 4)
    return at(b, x, y, -10)


def held_gem(x, y):
    return at(J.gem(22, "#5fd0e8"), x, y + 20) + polygon(star_points(x + 30, y - 20, 10, 3, 4, 0), "#fffbe0", O, 2)


def held_cane(x, y):
    """A walking cane from the hand down to the ground line (y = 0)."""
    d = f"M {x} {y} L {x + 6} -6 M {x} {y} q 0 -24 -20 -20"
    return path(d, None, O, 12) + path(d, None, WOOD_DARK, 6)


def held_ladle(x, y):
    return (line(x, y, x + 10, y - 80, O, 9) + line(x, y, x + 10, y - 80, METAL_LIGHT, 4)
            + path(f"M {x - 4} {y - 4} q 10 30 30 6", METAL_LIGHT, O, 4))


# ---------------------------------------------------------------- torso extras
def apron(colour, H=220, girth=1.0):
    w = H * 0.3 * girth
    return path(f"M {-w * 0.2} {-H * 0.52} L {w * 0.5} {-H * 0.52} L {w * 0.6} {-H * 0.2} L {-w * 0.1} {-H * 0.2} Z", colour, O, 4)


def overall_straps(colour, H=220):
    return (rect(-H * 0.06, -H * 0.53, H * 0.2, H * 0.3, colour, O, 4, rx=4)
            + line(-H * 0.08, -H * 0.6, -H * 0.05, -H * 0.5, colour, 8) + line(H * 0.12, -H * 0.6, H * 0.12, -H * 0.5, colour, 8)
            + circle(H * 0.04, -H * 0.45, 4, GOLD, O, 2))


def lab_coat(H=220, girth=1.0):
    w = H * 0.3 * girth
    return (path(f"M {-w / 2 - 4} {-H * 0.58} L {w / 2 + 4} {-H * 0.58} L {w / 2 + 14} {-H * 0.13} L {-w / 2 - 14} {-H * 0.13} Z", WHITE, O, S)
            + line(w * 0.18, -H * 0.56, w * 0.18, -H * 0.15, "#e2ddd0", 4)
            + rect(w * 0.22, -H * 0.46, 16, 20, "#e2ddd0", O, 3) + line(w * 0.28, -H * 0.48, w * 0.28, -H * 0.4, "#5fa3c7", 3))


def scarf(colour, H=220):
    return (path(f"M {-H * 0.12} {-H * 0.57} Q {H * 0.02} {-H * 0.5} {H * 0.15} {-H * 0.57} L {H * 0.15} {-H * 0.52} Q 0 {-H * 0.46} {-H * 0.12} {-H * 0.52} Z", colour, O, 4)
            + path(f"M {-H * 0.1} {-H * 0.54} q {-H * 0.08} {H * 0.0} {-H * 0.12} {H * 0.08}", None, O, 14)
            + path(f"M {-H * 0.1} {-H * 0.54} q {-H * 0.08} {H * 0.0} {-H * 0.12} {H * 0.08}", None, colour, 8))


def backpack(colour, H=220):
    return (rect(-H * 0.3, -H * 0.58, H * 0.2, H * 0.32, colour, O, S, rx=10)
            + rect(-H * 0.32, -H * 0.4, H * 0.12, H * 0.1, darken(colour, 0.2), O, 4, rx=4)
            + at(J.tyre_flat(16), -H * 0.2, -H * 0.58))


def shawl(colour, H=220):
    return path(f"M {-H * 0.17} {-H * 0.58} L {H * 0.17} {-H * 0.58} L {H * 0.05} {-H * 0.36} L {-H * 0.2} {-H * 0.4} Z", colour, O, S) \
        + path(f"M {-H * 0.17} {-H * 0.45} l 6 14 m 8 -12 l 6 14 m 8 -12 l 6 14", None, lighten(colour, 0.3), 3)


def star_badge(H=220):
    return polygon(star_points(H * 0.07, -H * 0.47, 11, 5), GOLD, O, 3)


def vest(colour, H=220, girth=1.0):
    w = H * 0.3 * girth
    return (path(f"M {-w / 2} {-H * 0.58} L {w * 0.1} {-H * 0.58} L {w * 0.2} {-H * 0.24} L {-w / 2} {-H * 0.24} Z", colour, O, 4)
            + circle(w * 0.14, -H * 0.46, 3.5, GOLD, None) + circle(w * 0.17, -H * 0.38, 3.5, GOLD, None))


# ---------------------------------------------------------------- the townspeople
def _npcs():
    out = {}

    def add(name, role, d):
        out[name] = (role, d)

    d = dict(height=226, skin="tan", shirt="#c8674a", pants="#4f7fa0", girth=1.1, mouth="smile",
             front_arm=(14, 24), back_arm=(-10, 26))
    d["hair"] = hair_side(d, "#e8e6e0")
    d["face"] = moustache(d, "#e8e6e0") + glasses(d, O, round_=False)
    d["torso"] = overall_straps("#4f7fa0", 226)
    d["held_under"] = lambda x, y: held_wrench(x + 2, y + 26, 28)
    add("npc_20_quest", "the old mechanic: bald with a white moustache, overalls and a wrench", d)

    d = dict(height=196, skin="light", shirt="#7cc35a", pants="#8a5a3a", mouth="open", head=1.08)
    d["hair_back"] = hair_pigtails(d, "#c8743a")
    d["hair"] = hair_cap(d, "#c8743a") + hat_aviator(d, "#c8743a")[0:0]
    cx, cy, R = geo(d)
    d["hat"] = (line(cx - R * 0.85, cy - R * 0.55, cx + R * 0.85, cy - R * 0.62, O, 8)
                + circle(cx + R * 0.45, cy - R * 0.65, R * 0.2, "#7fd0e8", O, 4) + circle(cx - R * 0.05, cy - R * 0.7, R * 0.18, "#7fd0e8", O, 4))
    d["behind"] = backpack("#e0b04a", 196)
    d["front_arm"] = (30, -20)
    add("npc_21_quest", "the young scavenger girl: pigtails, goggles and a big backpack, waving", d)

    d = dict(height=214, skin="brown", dress="#7cc35a", mouth="smile", front_arm=(22, 8))
    d["hair_back"] = hair_long(d, "#3b2a22")
    d["hair"] = hair_cap(d, "#3b2a22")
    d["hat"] = hat_straw(d)
    d["torso"] = apron("#f4e4c1", 214)
    d["held"] = lambda x, y: held_basket(x + 4, y + 16)
    add("npc_26_quest", "the farmer: a straw hat, an apron and a basket of vegetables", d)

    d = dict(height=230, skin="pale", shirt="#8fb8d8", pants="#5e6b78", mouth="open", front_arm=(24, 6))
    d["hair"] = hair_wild(d, "#f4f4f4")
    d["face"] = glasses(d)
    d["torso"] = lab_coat(230)
    d["held_under"] = lambda x, y: held_clipboard(x + 14, y - 6)
    add("npc_29_quest", "the scientist: wild white hair, round glasses, a lab coat and a clipboard", d)

    d = dict(height=236, skin="tan", shirt="#c8a07a", pants="#4a4652", girth=1.15, mouth="flat", brow=O)
    d["hair"] = hair_cap(d, "#5a3a2a", fringe=False)
    d["hat"] = hat_sheriff(d)
    d["face"] = moustache(d, "#5a3a2a")
    d["torso"] = vest("#8a5a3a", 236, 1.15) + star_badge(236)
    d["front_arm"] = (2, 30)
    add("npc_59_quest", "the town guard: a cap with a star, a vest and a stern moustache", d)

    d = dict(height=200, skin="light", dress="#9a6ad0", mouth="smile", eyes="closed", head_tilt=-4, front_arm=(26, 26))
    d["hair"] = hair_bun(d, "#d8d4d0")
    d["face"] = glasses(d, "#8a5a3a")
    d["torso"] = shawl("#e0604a", 200)
    d["held_under"] = lambda x, y: held_cane(x + 2, y - 2)
    add("npc_60_quest", "the grandmother: a grey bun, a red shawl and a walking cane", d)

    d = dict(height=232, skin="light", shirt="#f4e4c1", pants="#3a3040", mouth="smile", front_arm=(22, 4))
    d["hair"] = hair_cap(d, "#3b2a22")
    d["hat"] = hat_top(d)
    d["face"] = monocle(d) + moustache(d, "#3b2a22")
    d["torso"] = vest("#7c5a8a", 232)
    d["held"] = lambda x, y: held_coinbag(x + 6, y + 14)
    add("01_exchanger", "the money changer: a top hat, a monocle, a waistcoat and a bag of coins", d)

    d = dict(height=224, skin="tan", shirt=WHITE, pants="#4a4652", girth=1.25, mouth="open", front_arm=(20, 0))
    d["hair"] = hair_cap(d, "#3b2a22")
    d["hat"] = hat_chef(d)
    d["face"] = moustache(d, "#3b2a22")
    d["torso"] = apron("#e0604a", 224, 1.25) + circle(10, -130, 3.5, "#e0604a", None) + circle(10, -114, 3.5, "#e0604a", None)
    d["held"] = lambda x, y: held_tray(x + 24, y - 8, "dome")
    add("npc_33_buyfood", "the cook: a chef's hat, a round belly and a covered dish", d)

    d = dict(height=216, skin="brown", dress="#f4f4f4", mouth="smile", front_arm=(24, 8))
    d["hair_back"] = hair_long(d, "#2a1f1a")
    d["hair"] = hair_cap(d, "#2a1f1a")
    d["hat"] = hat_nurse(d)
    d["torso"] = rect(-10, -130, 20, 40, "#e0604a", None) + rect(-20, -120, 40, 20, "#e0604a", None)
    d["held"] = lambda x, y: held_bottle(x + 8, y + 10)
    add("npc_34_buydrug", "the nurse: a white cap and dress and a bottle of medicine", d)

    d = dict(height=234, skin="dark", shirt="#e0604a", pants="#3a3040", girth=1.2, mouth="open", front_arm=(30, -26),
             back_arm=(-28, -10))
    d["hair"] = hair_cap(d, "#1f1712", fringe=False)
    d["hat"] = hat_headband(d)
    d["held"] = lambda x, y: held_gloves(x + 4, y)
    d["held_back"] = lambda x, y: held_gloves(x - 2, y, "#c8483a")
    add("npc_35_battle", "the fight coach: a headband, a red vest and boxing gloves raised", d)

    d = dict(height=228, skin="light", shirt="#8a5a3a", pants="#5e6b78", mouth="smile", front_arm=(20, 10))
    d["hair"] = hair_cap(d, "#c8743a")
    d["hat"] = hat_aviator(d)
    d["torso"] = scarf("#f4e4c1", 228)
    d["held"] = lambda x, y: held_plane(x + 16, y - 4)
    add("npc_36_buyfeiji", "the pilot: a leather flying cap with goggles, a scarf and a model plane", d)

    d = dict(height=208, skin="tan", shirt="#5fa3c7", pants="#e0b04a", mouth="open", front_arm=(18, 12))
    d["hair_back"] = hair_long(d, "#3b2a22")
    d["hair"] = hair_cap(d, "#3b2a22")
    d["hat"] = hat_propeller(d)
    d["torso"] = overall_straps("#e0b04a", 208)
    d["held"] = lambda x, y: held_plane(x + 16, y - 4, "#7cc35a")
    add("npc_37_buyfeiji01", "the plane tinkerer: a propeller beanie, dungarees and a green toy plane", d)

    d = dict(height=176, skin="light", shirt="#f0a83a", pants="#4f7fa0", head=1.12, mouth="open", front_arm=(20, 4))
    d["hair"] = hair_spiky(d, "#5a3a2a")
    d["hat"] = hat_cap(d, "#e0604a", backwards=True)
    d["held"] = lambda x, y: held_tray(x + 22, y - 8, "buns")
    add("npc_buy_food_boy", "the snack boy: a backwards cap and a tray of warm buns", d)

    d = dict(height=222, skin="brown", dress="#4a3a7a", mouth="smile", front_arm=(26, -4))
    d["hair"] = hair_cap(d, "#1f1712", fringe=False)
    d["hat"] = hat_turban(d)
    d["face"] = loupe(d) + goatee(d, "#1f1712")
    d["torso"] = rect(-30, -118, 60, 10, GOLD, O, 3) + circle(0, -140, 8, "#5fd0e8", O, 3)
    d["held"] = lambda x, y: held_gem(x + 8, y - 26)
    add("npc_coin_to_gems", "the jeweller: a turban with a gem, a loupe and a sparkling stone", d)
    return out


NPCS = _npcs()


def main():
    f = Folder("npc", "townspeople")
    for name, (role, d) in NPCS.items():
        w, h, placed = world_fit.fit(f"npc/{name}", figure(d), "", "bottom", 6, REFIT)
        f.write(name, w, h, placed, role)
    f.finish("Figures stand on their bottom edge, horizontally centred, and face right (the game mirrors "
             "them). Heights are 180-240 px at 100 px per world unit, like the hero (about 220 px).")
    world_fit.save()


if __name__ == "__main__":
    main()
