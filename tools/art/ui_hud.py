"""The in-game HUD (assets/pictures/hud/): counters, bars, alarms, faces, stick, action
button, map and markers, day track and the small button icons."""
import math

import ui_hero
import ui_icons as ic
import ui_zombie_body as zb
from ui_svg import (OL, WHITE, GOLD, METAL_LIGHT, PANEL, PANEL_SHADE, WOOD, WOOD_DARK, SKIN, Folder,
                    circle, ellipse, group, line, linear_gradient, path, polygon, rect)

TRACK = "#5a463a"
BAR_FILLS = {
    "hp_fill": ("#7cc35a", "#a5dc86", "the hero's health fill at home and in town (first `hp_sprite` look)"),
    "hp_fill_field": ("#e0604a", "#f08f7c", "the hero's health fill in the field (second `hp_sprite` look)"),
    "food_fill": ("#f0a83a", "#f7c873", "the zombie's food fill"),
    "water_fill": ("#5fa3c7", "#92c8e3", "the zombie's water fill"),
    "generator_fill": ("#ffd34d", "#fff0a0", "the generator charge fill"),
    "load_fill": ("#c98b52", "#e4b27f", "the cart's load fill"),
}
BAR_W, BAR_H = 420, 64
FILL_X, FILL_Y, FILL_W, FILL_H = 78, 20, 324, 26


def bar_frame(icon):
    b = rect(40, 12, 372, 42, PANEL, OL, 6, rx=21)
    b += rect(FILL_X - 4, FILL_Y - 4, FILL_W + 8, FILL_H + 8, TRACK, OL, 4, rx=(FILL_H + 8) / 2)
    b += circle(34, 32, 28, PANEL, OL, 6) + circle(34, 32, 21, PANEL_SHADE, None)
    b += icon
    return b


def cart_icon(cx, cy, s, w=4):
    """A small hand cart: its tray, its handle and two wheels."""
    b = line(cx - s * 1.05, cy - s * 0.55, cx - s * 0.7, cy - s * 0.2, OL, w)
    b += polygon([(cx - s * 0.75, cy - s * 0.35), (cx + s * 0.95, cy - s * 0.35),
                  (cx + s * 0.7, cy + s * 0.3), (cx - s * 0.5, cy + s * 0.3)], "#c98b52", OL, w)
    b += circle(cx - s * 0.3, cy + s * 0.62, s * 0.27, "#8a8f99", OL, w * 0.8)
    b += circle(cx + s * 0.5, cy + s * 0.62, s * 0.27, "#8a8f99", OL, w * 0.8)
    return b


def bar_fill(color, light):
    b = rect(0, 0, FILL_W, FILL_H, color, None, rx=FILL_H / 2)
    b += rect(8, 4, FILL_W - 16, 7, light, None, rx=3.5)
    return b


def alarm(icon):
    b = path("M 40 6 Q 72 6 72 36 Q 72 62 44 64 L 40 76 L 32 64 Q 8 62 8 36 Q 8 6 40 6 Z", "#e0604a", OL, 5)
    b += circle(40, 35, 23, "#fff4ec", None)
    b += icon
    b += circle(66, 12, 10, "#ffd34d", OL, 4) + line(66, 7, 66, 13, OL, 3.5) + circle(66, 17, 1.6, OL, None)
    return b


def badge(bg):
    """The round frame of a face badge."""
    return circle(48, 48, 44, bg, OL, 5)


def face(kind):
    # the plain zombie's head, scaled into a round badge
    eyes = {
        "normal": zb.plain_eyes(),
        "worried": "".join(ellipse(x, zb.EYE_Y + 2, 7, 9, OL, None) + circle(x + 2, zb.EYE_Y - 1, 2.6, WHITE, None)
                           for x in (zb.EYE_L, zb.EYE_R))
        + line(92, 112, 114, 104, OL, 5) + line(168, 112, 146, 104, OL, 5),
        "sleeping": path("M 96 134 Q 106 142 116 134 M 144 134 Q 154 142 164 134", None, OL, 5),
        "dead": "".join(line(x - 8, zb.EYE_Y - 8, x + 8, zb.EYE_Y + 8, OL, 5) + line(x + 8, zb.EYE_Y - 8, x - 8,
                                                                                  zb.EYE_Y + 8, OL, 5)
                        for x in (zb.EYE_L, zb.EYE_R)),
    }[kind]
    mouth = {
        "normal": zb.plain_mouth(),
        "worried": path("M 118 164 Q 122 158 126 164 Q 130 168 134 164 Q 138 158 142 164", None, OL, 4.5),
        "sleeping": ellipse(130, 162, 5, 4, "#8a3a40", OL, 3),
        "dead": path("M 118 158 Q 130 166 142 158", None, OL, 4.5)
        + path("M 125 162 Q 125 174 132 174 Q 139 174 139 162 Z", "#f08a9a", OL, 3.5),
    }[kind]
    extra = ""
    if kind == "worried":
        extra = path("M 186 96 Q 196 112 188 118 Q 178 112 186 96 Z", "#9fd8f0", OL, 3)
    head = zb.head() + eyes + mouth + zb.plain_hair() + extra
    bg = {"normal": "#cfe8c4", "worried": "#f6dca0", "sleeping": "#b9c2e8", "dead": "#c9c0c8"}[kind]
    b = badge(bg)
    b += group(head, "translate(48 52) scale(0.52) translate(-130 -118)")
    if kind == "sleeping":
        b += path("M 72 14 l 10 0 l -10 10 l 10 0", None, OL, 6) + path("M 72 14 l 10 0 l -10 10 l 10 0", None, WHITE, 2.5)
    return b


# the hero's face badges, in `player_face_arr` order: eyes, mouth, badge colour, sweat drops
PLAYER_FACES = {
    "well": ("open", "smile", "#cfe8c4", ()),
    "tired": ("tired", "flat", "#f6dca0", ((80, 30, 9),)),
    "exhausted": ("spent", "pant", "#f4b6a6", ((80, 28, 9), (86, 54, 6.5))),
}


def player_face(kind):
    # the hero's own head from his figure frames, goggles and all
    eye, mouth, bg, drops = PLAYER_FACES[kind]
    b = badge(bg)
    b += group(ui_hero.head(eye, mouth), "translate(48 48) scale(0.6) translate(4 11)")
    b += "".join(ic.drop(x, y, r, "#9fd8f0", 3) for x, y, r in drops)
    return b


def stick_base():
    b = circle(120, 120, 112, "#3b2a22", None, opacity=0.35)
    b += circle(120, 120, 112, None, WHITE, 6, opacity=0.8)
    b += circle(120, 120, 74, None, WHITE, 3, opacity=0.35)
    for s in (-1, 1):
        b += polygon([(120 + s * 92, 120), (120 + s * 74, 104), (120 + s * 74, 136)], WHITE, None, opacity=0.85)
    return b


def stick_mark(side, lit):
    """A direction mark beside the stick; lit while the hero walks that way."""
    s = -1 if side == "left" else 1
    tip, back = 48 + s * 22, 48 - s * 14
    arrow = [(tip, 48), (back, 30), (back, 66)]
    if lit:
        b = circle(48, 48, 46, "#ffd34d", None, opacity=0.5)
        b += circle(48, 48, 38, "#f0a83a", OL, 5) + circle(48, 48, 30, None, "#f7c873", 4)
        b += polygon(arrow, WHITE, OL, 5)
    else:
        b = circle(48, 48, 38, PANEL, OL, 5) + circle(48, 48, 30, None, PANEL_SHADE, 4)
        b += polygon(arrow, "#f0a83a", OL, 5)
    return b + path("M 20 40 Q 26 20 46 16", None, WHITE, 5, opacity=0.7)


def stick_knob():
    return (circle(55, 55, 50, PANEL, OL, 6) + circle(55, 55, 36, PANEL_SHADE, None)
            + circle(55, 55, 36, None, "#d4b783", 3) + path("M 24 40 Q 34 18 58 14", None, WHITE, 6))


def action_button():
    b = circle(100, 104, 92, "#c07a1e", None)
    b += circle(100, 96, 92, "#f0a83a", OL, 7)
    b += circle(100, 96, 76, None, "#f7c873", 5)
    b += path("M 34 70 Q 50 26 96 16", None, WHITE, 8, opacity=0.8)
    return b


def action_button_pressed():
    # the face pushed down onto its lip, the light gone from its top
    b = circle(100, 102, 92, "#d88d22", OL, 7)
    b += circle(100, 102, 76, None, "#f0a83a", 5)
    b += path("M 30 84 Q 44 36 96 22", None, "#b8741a", 8, opacity=0.6)
    return b


def icon_swing():
    b = path("M 14 92 Q 12 24 80 12", None, WHITE, 12, opacity=0.7)
    b += ic.crowbar_icon(56, 66, 44, 5)
    b += ic.sparkle(96, 28, 14) + ic.sparkle(104, 58, 8)
    return b


def icon_talk():
    b = path("M 14 26 Q 14 12 30 12 L 92 12 Q 108 12 108 26 L 108 70 Q 108 84 92 84 L 50 84 L 26 106 L 32 84 "
             "Q 14 84 14 70 Z", WHITE, OL, 6)
    b += "".join(circle(x, 48, 8, OL, None) for x in (38, 61, 84))
    return b


def icon_enter():
    b = rect(22, 12, 66, 98, WOOD, OL, 6, rx=6)
    b += rect(32, 24, 46, 36, WOOD_DARK, OL, 4, rx=3) + circle(72, 70, 5, GOLD, OL, 3)
    b += path("M 66 64 L 110 64 M 92 46 L 110 64 L 92 82", None, OL, 16) + path("M 66 64 L 110 64 M 92 46 L 110 64 L 92 82",
                                                                            None, WHITE, 8)
    return b


def icon_travel():
    b = line(60, 40, 60, 114, OL, 16) + line(60, 40, 60, 114, WOOD, 8)
    b += path("M 20 22 L 88 22 L 108 38 L 88 54 L 20 54 Z", "#7cc35a", OL, 6)
    b += path("M 100 62 L 34 62 L 14 78 L 34 94 L 100 94 Z", "#6fb8d9", OL, 6)
    b += line(32, 38, 74, 38, WHITE, 5) + line(46, 78, 88, 78, WHITE, 5)
    return b


def minimee():
    b = path("M 36 86 Q 6 52 6 34 Q 6 6 36 6 Q 66 6 66 34 Q 66 52 36 86 Z", "#e0604a", OL, 5)
    b += circle(36, 34, 22, WHITE, None)
    b += circle(37, 37, 15, SKIN, OL, 3.5)
    b += path("M 20 36 L 16 26 L 24 26 L 22 16 L 32 21 L 36 12 L 42 21 L 50 16 L 50 26 L 56 28 L 52 34 "
              "Q 44 28 36 30 Q 26 28 20 36 Z", "#6b4429", OL, 3)
    b += rect(36, 20, 12, 8, "#7fd0e8", OL, 2.5, rx=3)
    b += circle(42, 39, 2.2, OL, None) + path("M 38 45 Q 42 48 46 45", None, OL, 2)
    return b


def day_badge():
    b = rect(6, 8, 228, 80, PANEL, OL, 6, rx=40)
    b += rect(16, 18, 208, 60, None, PANEL_SHADE, 4, rx=30)
    b += circle(48, 48, 28, "#ffd34d", OL, 5)
    for i in range(8):
        a = math.pi * i / 4
        b += line(48 + 20 * math.cos(a), 48 + 20 * math.sin(a), 48 + 14 * math.cos(a), 48 + 14 * math.sin(a),
                  "#f0a83a", 4)
    b += circle(48, 48, 12, "#ffe27a", None)
    return b


def day_track():
    defs = linear_gradient("phase", [(0, "#8fd3f4"), (0.45, "#d9f1ff"), (0.62, "#f7a35c"), (0.8, "#51498a"),
                                     (1, "#2b2d5c")], 0, 0, 1, 0)
    b = rect(4, 8, 712, 32, "url(#phase)", OL, 6, rx=16)
    b += path("M 18 16 L 702 16", None, WHITE, 4, opacity=0.5)
    return b, defs


def day_dot():
    return circle(14, 14, 10, WHITE, OL, 4) + circle(14, 14, 4.5, "#c8674a", None)


def day_marker():
    b = path("M 24 60 L 10 38 Q 4 28 10 18 Q 16 6 24 6 Q 32 6 38 18 Q 44 28 38 38 Z", "#ffd34d", OL, 5)
    b += circle(24, 24, 9, "#fff3b0", OL, 3)
    return b


# ---------------------------------------------------------------- count-down digits

NUM_W, NUM_H = 70, 100
# centre lines of the digits' strokes, all in one 40x68 box (x 15-55, y 13-81): every digit takes one width
DIGITS = [
    "M 35 13 Q 55 13 55 47 Q 55 81 35 81 Q 15 81 15 47 Q 15 13 35 13 Z",
    "M 22 24 L 37 13 L 37 81 M 23 81 L 51 81",
    "M 17 27 Q 19 13 35 13 Q 53 13 53 30 Q 53 44 17 81 L 55 81",
    "M 17 21 Q 23 13 35 13 Q 53 13 53 29 Q 53 45 34 45 Q 55 45 55 63 Q 55 81 35 81 Q 21 81 15 72",
    "M 45 81 L 45 13 L 15 61 L 55 61",
    "M 53 13 L 21 13 L 19 42 Q 26 37 36 37 Q 55 37 55 59 Q 55 81 34 81 Q 21 81 15 73",
    "M 51 17 Q 45 13 36 13 Q 15 13 15 49 Q 15 81 35 81 Q 55 81 55 61 Q 55 42 36 42 Q 23 42 16 51",
    "M 15 13 L 55 13 L 30 81",
    "M 35 45 Q 17 45 17 29 Q 17 13 35 13 Q 53 13 53 29 Q 53 45 35 45 Q 15 45 15 63 Q 15 81 35 81 "
    "Q 55 81 55 63 Q 55 45 35 45 Z",
    "M 19 77 Q 25 81 34 81 Q 55 81 55 45 Q 55 13 35 13 Q 15 13 15 33 Q 15 52 34 52 Q 47 52 54 43",
]


def digit(n):
    # a thick cream stroke in the outline, over a flat shadow of the outline below it
    d = DIGITS[n]
    return group(path(d, None, OL, 22), "translate(0 5)") + path(d, None, OL, 22) + path(d, None, "#fff4dc", 11)


# ---------------------------------------------------------------- button icons (96x96)

def icon_pause():
    return rect(22, 16, 20, 64, WHITE, OL, 6, rx=6) + rect(54, 16, 20, 64, WHITE, OL, 6, rx=6)


def icon_settings():
    return ic.gear(48, 48, 38, METAL_LIGHT, 6) + circle(48, 48, 12, WHITE, OL, 5)


def icon_bag():
    b = path("M 32 30 Q 32 10 48 10 Q 64 10 64 30", None, OL, 12) + path("M 32 30 Q 32 10 48 10 Q 64 10 64 30", None,
                                                                       "#8f6230", 5)
    b += path("M 14 36 Q 14 26 26 26 L 70 26 Q 82 26 82 36 L 86 80 Q 86 88 76 88 L 20 88 Q 10 88 10 80 Z", "#c8743a",
              OL, 6)
    b += rect(28, 44, 40, 24, "#e69a5a", OL, 4, rx=6) + rect(42, 50, 12, 10, GOLD, OL, 3, rx=2)
    return b


def icon_diary():
    b = rect(16, 10, 64, 78, "#c8674a", OL, 6, rx=8)
    b += rect(22, 14, 8, 70, "#a34e36", None)
    b += rect(36, 22, 36, 26, PANEL, OL, 4, rx=4)
    b += ic.heart(54, 36, 8, "#b8d6b0", 3)
    b += path("M 62 88 L 62 96 L 68 92 L 74 96 L 74 88", "#ffd34d", OL, 3)
    return b


def icon_quest():
    b = rect(18, 12, 60, 76, PANEL, OL, 6, rx=6)
    b += path("M 30 12 Q 30 4 48 4 Q 66 4 66 12 L 62 20 L 34 20 Z", "#8c99a6", OL, 5)
    for i, y in enumerate((36, 54, 72)):
        b += rect(28, y - 6, 12, 12, WHITE, OL, 3, rx=2) + line(48, y, 68, y, "#b9ad9a", 5)
    b += path("M 29 36 L 33 40 L 41 30 M 29 54 L 33 58 L 41 48", None, "#5aa33a", 4)
    return b


def icon_stats():
    b = rect(10, 74, 76, 12, WOOD, OL, 5, rx=4)
    for x, h, c in ((18, 30, "#6fb8d9"), (40, 48, "#7cc35a"), (62, 64, "#f0a83a")):
        b += rect(x, 74 - h, 18, h, c, OL, 5, rx=3)
    b += ic.star(70, 18, 12, "#ffd34d", 4)
    return b


# ---------------------------------------------------------------- the town map

MAP_W, MAP_H = 1400, 800
PLACES = {
    22: (600, 420, "home"), 20: (760, 390, "the town street"), 21: (910, 450, "the shelter"),
    0: (420, 590, "the scrapyard"), 1: (560, 240, "the back streets"), 2: (790, 200, "the market ruins"),
    3: (1030, 250, "the overgrown park"), 4: (1110, 470, "the old railway station"), 5: (990, 640, "the factory"),
    6: (720, 620, "the sewers"), 7: (220, 330, "the woods"), 8: (330, 140, "the cemetery"),
    9: (1270, 690, "the harbour"), 10: (520, 720, "the broken motorway"), 11: (1260, 150, "the power plant"),
    12: (150, 640, "the crater"),
}
ROADS = [(22, 20), (20, 21), (22, 0), (22, 1), (20, 2), (20, 6), (21, 4), (21, 3), (2, 3), (1, 8), (1, 7), (7, 12),
         (0, 12), (0, 10), (6, 10), (6, 5), (5, 4), (5, 9), (4, 9), (3, 11), (8, 7), (2, 1)]


def house(x, y, s=1, wall="#f0d9b0", roof="#c8674a"):
    return (rect(x - 18 * s, y - 16 * s, 36 * s, 26 * s, wall, OL, 4)
            + polygon([(x - 24 * s, y - 14 * s), (x, y - 34 * s), (x + 24 * s, y - 14 * s)], roof, OL, 4)
            + rect(x - 5 * s, y - 2 * s, 10 * s, 12 * s, WOOD_DARK, OL, 3))


def tree(x, y, s=1, c="#6a9e3a"):
    return (line(x, y, x, y - 14 * s, OL, 9 * s) + line(x, y, x, y - 14 * s, WOOD, 4 * s)
            + circle(x, y - 26 * s, 16 * s, c, OL, 4) + circle(x - 5 * s, y - 31 * s, 5 * s, "#8cc152", None))


def pine(x, y, s=1):
    return (polygon([(x - 16 * s, y - 6 * s), (x, y - 50 * s), (x + 16 * s, y - 6 * s)], "#4f7d2a", OL, 4)
            + line(x, y - 6 * s, x, y + 4 * s, OL, 7 * s))


def place_art(n, x, y):
    b = ellipse(x, y + 22, 62, 20, "#e2c997", None, opacity=0.9)
    if n == 22:
        b += house(x, y + 10, 1.5, "#f7e3c4", "#c8674a") + ic.heart(x, y - 24, 7, "#e0604a", 3)
        b += rect(x + 30, y + 8, 26, 14, WOOD, OL, 3)
    elif n == 20:
        for i, (wall, roof) in enumerate((("#f0d9b0", "#5fa3c7"), ("#f7e3c4", "#e0604a"), ("#e8d0a8", "#7cc35a"))):
            b += house(x - 44 + i * 44, y + 14, 1.05, wall, roof)
    elif n == 21:
        b += polygon([(x - 40, y + 24), (x - 10, y - 20), (x + 20, y + 24)], "#9b8a78", OL, 4)
        b += polygon([(x + 4, y + 24), (x + 26, y - 6), (x + 48, y + 24)], "#b5a48f", OL, 4)
        b += line(x - 10, y - 20, x - 10, y - 48, OL, 4) + polygon([(x - 10, y - 48), (x + 14, y - 40), (x - 10, y - 32)],
                                                                   "#e0604a", OL, 3)
    elif n == 0:
        b += path(f"M {x - 50} {y + 24} Q {x - 30} {y - 30} {x} {y - 20} Q {x + 30} {y - 34} {x + 52} {y + 24} Z", "#9b8a78",
                  OL, 4)
        b += ellipse(x - 18, y + 4, 14, 12, "#3f3a3a", OL, 4) + ellipse(x - 18, y + 4, 5, 4, "#8a8080", None)
        b += rect(x + 6, y - 14, 24, 18, "#5fa3c7", OL, 3, rx=3)
    elif n == 1:
        for i, c in enumerate(("#c8674a", "#b85c38", "#d98060")):
            b += rect(x - 46 + i * 32, y - 34 + (i % 2) * 10, 28, 58 - (i % 2) * 10, c, OL, 4)
            b += rect(x - 40 + i * 32, y - 22 + (i % 2) * 10, 8, 8, "#ffd36b", OL, 2)
    elif n == 2:
        for i, c in enumerate(("#e0604a", "#f0a83a", "#6fb8d9")):
            px = x - 40 + i * 40
            b += line(px - 14, y + 22, px - 14, y - 10, OL, 4) + line(px + 14, y + 22, px + 14, y - 10, OL, 4)
            b += path(f"M {px - 20} {y - 10} L {px + 20} {y - 10} L {px + 14} {y - 24} L {px - 14} {y - 24} Z", c, OL, 4)
        b += rect(x - 6, y - 56, 12, 36, "#c8674a", OL, 3) + circle(x, y - 50, 6, WHITE, OL, 2)
    elif n == 3:
        b += circle(x + 10, y - 14, 32, None, OL, 5) + circle(x + 10, y - 14, 32, None, "#e0b04a", 2.5)
        for i in range(6):
            a = math.pi * i / 3
            b += line(x + 10, y - 14, x + 10 + 32 * math.cos(a), y - 14 + 32 * math.sin(a), OL, 2)
        b += tree(x - 36, y + 22, 1) + tree(x + 48, y + 24, 0.8)
    elif n == 4:
        b += rect(x - 50, y + 2, 100, 20, "#8c99a6", OL, 4)
        b += rect(x - 44, y - 22, 60, 26, "#6fb8d9", OL, 4, rx=6) + rect(x - 38, y - 16, 12, 10, WHITE, OL, 2)
        b += rect(x - 20, y - 16, 12, 10, WHITE, OL, 2)
        b += rect(x + 22, y - 44, 16, 46, WOOD, OL, 4) + ellipse(x + 30, y - 46, 14, 8, "#5e6b78", OL, 3)
    elif n == 5:
        b += path(f"M {x - 50} {y + 22} L {x - 50} {y - 10} L {x - 30} {y - 24} L {x - 30} {y - 10} L {x - 10} {y - 24} "
                  f"L {x - 10} {y - 10} L {x + 10} {y - 24} L {x + 10} {y + 22} Z", "#8c99a6", OL, 4)
        b += rect(x + 18, y - 50, 14, 72, "#b85c38", OL, 4) + rect(x + 36, y - 30, 12, 52, "#b85c38", OL, 4)
        b += circle(x + 26, y - 62, 9, "#e6e2da", OL, 3) + circle(x + 38, y - 70, 7, "#e6e2da", OL, 3)
    elif n == 6:
        b += ellipse(x, y + 4, 38, 16, "#5e6b78", OL, 5) + ellipse(x, y + 4, 26, 9, "#3f4a55", None)
        for i in range(-2, 3):
            b += line(x + i * 9, y - 4, x + i * 9, y + 12, "#8c99a6", 3)
        b += path(f"M {x - 50} {y + 24} Q {x - 36} {y + 14} {x - 22} {y + 24}", None, "#7cc35a", 5)
    elif n == 7:
        b += pine(x - 34, y + 22, 1.1) + pine(x, y + 16, 1.4) + pine(x + 36, y + 24, 1)
    elif n == 8:
        for i, dx in enumerate((-36, 0, 36)):
            b += path(f"M {x + dx - 12} {y + 22} L {x + dx - 12} {y - 6} Q {x + dx} {y - 22} {x + dx + 12} {y - 6} "
                      f"L {x + dx + 12} {y + 22} Z", "#b8c3cc", OL, 4)
            b += line(x + dx, y - 2, x + dx, y + 10, OL, 3) + line(x + dx - 5, y + 2, x + dx + 5, y + 2, OL, 3)
    elif n == 9:
        b += rect(x - 50, y - 4, 30, 24, "#e0604a", OL, 4) + rect(x - 18, y - 4, 30, 24, "#5fa3c7", OL, 4)
        b += rect(x - 34, y - 26, 30, 22, "#7cc35a", OL, 4)
        b += line(x + 30, y + 22, x + 30, y - 50, OL, 5) + line(x + 30, y - 50, x + 58, y - 50, OL, 5)
        b += line(x + 50, y - 50, x + 50, y - 24, OL, 3)
    elif n == 10:
        b += path(f"M {x - 56} {y - 6} L {x - 6} {y - 6} L {x - 2} {y + 6} L {x - 56} {y + 6} Z", "#8c99a6", OL, 4)
        b += path(f"M {x + 8} {y - 2} L {x + 56} {y - 14} L {x + 56} {y - 2} L {x + 10} {y + 10} Z", "#8c99a6", OL, 4)
        b += rect(x - 44, y + 6, 10, 18, "#8c99a6", OL, 3) + rect(x + 36, y - 2, 10, 26, "#8c99a6", OL, 3)
        b += polygon([(x - 4, y + 24), (x + 4, y + 8), (x + 12, y + 24)], "#f0a83a", OL, 3)
    elif n == 11:
        for dx in (-26, 18):
            b += path(f"M {x + dx - 18} {y + 22} Q {x + dx - 10} {y - 6} {x + dx - 14} {y - 30} L {x + dx + 14} {y - 30} "
                      f"Q {x + dx + 10} {y - 6} {x + dx + 18} {y + 22} Z", "#c9c3b8", OL, 4)
        b += circle(x + 18, y - 44, 10, "#e6e2da", OL, 3) + ic.bolt(x + 50, y - 20, 14, "#ffd34d", 3)
    elif n == 12:
        b += ellipse(x, y + 10, 50, 18, "#6a5a7a", OL, 4) + ellipse(x, y + 8, 34, 10, "#b06fd8", None, opacity=0.7)
        for dx, h in ((-18, 30), (4, 44), (22, 26)):
            b += polygon([(x + dx - 7, y + 8), (x + dx, y + 8 - h), (x + dx + 7, y + 8)], "#c99ff0", OL, 3)
    return b


def town_map():
    defs = linear_gradient("sea", [(0, "#8fd3f4"), (1, "#5fa3c7")], 0, 0, 0, 1)
    b = rect(4, 4, MAP_W - 8, MAP_H - 8, "#f4e4c1", OL, 8, rx=28)
    b += rect(20, 20, MAP_W - 40, MAP_H - 40, "#ecd9b0", None, rx=20)
    # grass patches and the sea corner
    for x, y, rx, ry in ((220, 330, 160, 120), (1030, 240, 150, 100), (330, 150, 130, 80)):
        b += ellipse(x, y, rx, ry, "#cfe0a4", None, opacity=0.8)
    b += path(f"M {MAP_W - 20} 560 Q 1250 600 1180 690 Q 1140 740 1120 {MAP_H - 20} L {MAP_W - 40} {MAP_H - 20} "
              f"Q {MAP_W - 20} {MAP_H - 20} {MAP_W - 20} {MAP_H - 40} Z", "url(#sea)", OL, 5)
    river = "M 860 24 Q 900 140 860 300 Q 830 420 880 540 Q 940 660 1140 720"
    b += path(river, None, OL, 30) + path(river, None, "#8fd3f4", 22)
    # the town wall around home, street and shelter
    b += ellipse(755, 430, 240, 110, "#f7ecd2", "#b5803f", 8)
    b += ellipse(755, 430, 240, 110, None, OL, 3)
    for a, c in ROADS:
        (x1, y1, _), (x2, y2, _) = PLACES[a], PLACES[c]
        mx, my = (x1 + x2) / 2 + (y2 - y1) * 0.12, (y1 + y2) / 2 - (x2 - x1) * 0.12
        d = f"M {x1} {y1 + 20} Q {mx} {my + 20} {x2} {y2 + 20}"
        b += path(d, None, "#c9a66b", 16) + path(d, None, "#f7ecd2", 8)
        b += path(d, None, "#c9a66b", 2)
    for n, (x, y, _) in PLACES.items():
        b += place_art(n, x, y)
    # compass
    b += circle(90, 110, 48, PANEL, OL, 5)
    b += polygon([(90, 66), (102, 110), (90, 154), (78, 110)], "#e0604a", OL, 4)
    b += polygon([(90, 110), (102, 110), (90, 154), (78, 110)], WHITE, OL, 4)
    return b, defs


def main():
    f = Folder("hud", "the in-game heads-up display")
    f.write("coin", 64, 64, ic.coin(32, 32, 27, 4), "coin counter icon")
    f.write("diamond", 64, 64, ic.diamond(32, 33, 27, 4), "diamond counter icon")
    f.write("medicine", 64, 64, ic.pill(32, 32, 29, 4), "medicine counter icon (a capsule)")
    f.write("day_badge", 240, 96, day_badge(), "day counter badge; the day text goes right of the sun (x 86-220)")
    icons = {"hp": ic.heart(34, 33, 14, "#e0604a", 4), "food": ic.drumstick(34, 32, 16, 3.5),
             "water": ic.drop(34, 32, 16, "#5fa3c7", 4), "generator": ic.bolt(34, 32, 17, "#ffd34d", 4),
             "load": cart_icon(35, 29, 16, 3.5)}
    names = {"hp": "the hero's health", "food": "the zombie's food", "water": "the zombie's water",
             "generator": "the generator charge", "load": "the cart's load"}
    for k, icon in icons.items():
        f.write(f"{k}_frame", BAR_W, BAR_H, bar_frame(icon), f"bar frame for {names[k]}; the fill goes at "
                f"({FILL_X}, {FILL_Y}), {FILL_W}x{FILL_H}, scaled in x from its left edge")
    for k, (c, light, role) in BAR_FILLS.items():
        f.write(k, FILL_W, FILL_H, bar_fill(c, light), role)
    f.write("gage_up", 48, 48, polygon([(24, 6), (42, 26), (31, 26), (31, 42), (17, 42), (17, 26), (6, 26)],
                                       "#7cc35a", OL, 4), "health rising mark (at home)")
    f.write("gage_down", 48, 48, polygon([(24, 42), (42, 22), (31, 22), (31, 6), (17, 6), (17, 22), (6, 22)],
                                         "#e0604a", OL, 4), "health falling mark (in the field)")
    f.write("alarm_health", 80, 80, alarm(ic.heart(40, 36, 12, "#e0604a", 3.5) + path("M 38 26 L 44 34 L 36 40 L 42 46",
                                                                                      None, OL, 3)),
            "alarm: the hero's health is low")
    f.write("alarm_hungry", 80, 80, alarm(ic.drumstick(40, 34, 14, 3)), "alarm: the zombie is hungry")
    f.write("alarm_thirsty", 80, 80, alarm(ic.drop(40, 36, 14, "#5fa3c7", 3.5)), "alarm: the zombie is thirsty")
    f.write("alarm_generator", 80, 80, alarm(rect(24, 26, 30, 18, WHITE, OL, 3.5, rx=3) + rect(54, 31, 4, 8, OL, None)
                                             + rect(27, 29, 7, 12, "#e0604a", None)), "alarm: the generator is low")
    for k in ("normal", "worried", "sleeping", "dead"):
        f.write(f"zombie_face_{k}", 96, 96, face(k), f"the zombie's face badge: {k}")
    for i, k in enumerate(PLAYER_FACES):
        f.write(f"player_face_{k}", 96, 96, player_face(k), f"the hero's face badge: {k} (`player_face_arr` [{i}])")
    f.write("stick_base", 240, 240, stick_base(), "on-screen stick: base ring (left/right arrows)")
    f.write("stick_knob", 110, 110, stick_knob(), "on-screen stick: knob")
    for side in ("left", "right"):
        f.write(f"stick_{side}", 96, 96, stick_mark(side, False), f"on-screen stick: the {side} mark at rest")
        f.write(f"stick_{side}_lit", 96, 96, stick_mark(side, True), f"on-screen stick: the {side} mark, lit "
                "while the hero walks that way")
    f.write("action_button", 200, 200, action_button(), "action button body; an action icon goes on its centre "
            "(100, 96)")
    f.write("action_button_pressed", 200, 200, action_button_pressed(), "action button body while pressed; "
            "its face sits 6 px lower")
    f.write("action_swing", 120, 120, icon_swing(), "action icon: swing")
    f.write("action_talk", 120, 120, icon_talk(), "action icon: talk")
    f.write("action_enter", 120, 120, icon_enter(), "action icon: enter / go through a passage")
    f.write("action_travel", 120, 120, icon_travel(), "action icon: travel (signpost)")
    f.write("minimee", 72, 90, minimee(), "map marker: the hero's head on a pin; its point is the bottom centre")
    m, defs = town_map()
    places = "; ".join(f"{n} {name} ({x}, {y})" for n, (x, y, name) in sorted(PLACES.items()))
    f.write("map", MAP_W, MAP_H, m, "town map with the 16 places; place centres: " + places, defs)
    t, defs = day_track()
    f.write("day_track", 720, 48, t, "day track bar, day (left) to deep night (right); dots and marker sit on "
            "y = 24", defs)
    f.write("day_dot", 28, 28, day_dot(), "a phase dot on the day track (six of them)")
    f.write("day_marker", 48, 64, day_marker(), "the moving marker on the day track; its point is the bottom centre")
    for n in range(10):
        f.write(f"num_{n}", NUM_W, NUM_H, digit(n), f"count-down digit {n} (`num_image` [{n}]); every digit "
                "has the same width")
    for name, fn, role in (("icon_pause", icon_pause, "pause"), ("icon_settings", icon_settings, "settings"),
                           ("icon_bag", icon_bag, "bag / pocket"), ("icon_diary", icon_diary, "zombie diary"),
                           ("icon_quest", icon_quest, "quests"), ("icon_stats", icon_stats, "hero stats")):
        f.write(name, 96, 96, fn(), f"button icon: {role}")
    f.finish("Icons are drawn to be placed by their centre; markers and pins by their point.")


if __name__ == "__main__":
    main()
