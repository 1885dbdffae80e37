"""One-shot screen effects (assets/pictures/fx/). Each is a single picture centred on its
canvas; the game scales, spins and fades it."""
import math

import ui_icons as ic
from ui_svg import (OL, WHITE, Folder, circle, ellipse, line, linear_gradient, path, polygon,
                    radial_gradient, rect, star_points)


def rays(cx, cy, r0, r1, n, color, width, rot=0, opacity=None):
    b = ""
    for i in range(n):
        a = math.radians(rot + 360 * i / n)
        b += line(cx + r0 * math.cos(a), cy + r0 * math.sin(a), cx + r1 * math.cos(a), cy + r1 * math.sin(a),
                  color, width, opacity)
    return b


def glow(gid, color):
    return radial_gradient(gid, [(0, color, 0.9), (0.5, color, 0.45), (1, color, 0)])


def coin_burst():
    b = circle(150, 150, 150, "url(#g)", None) + rays(150, 150, 70, 130, 12, "#ffd34d", 8, 15, 0.8)
    for i in range(7):
        a = math.radians(360 * i / 7 - 90)
        b += ic.coin(150 + 96 * math.cos(a), 150 + 96 * math.sin(a), 18, 3.5)
    return b + ic.coin(150, 150, 40, 5), glow("g", "#fff3b0")


def diamond_sparkle():
    b = circle(150, 150, 150, "url(#g)", None)
    for x, y, s in ((70, 80, 16), (236, 96, 12), (84, 226, 12), (226, 220, 18), (150, 40, 10)):
        b += ic.sparkle(x, y, s, WHITE, 3)
    return b + ic.diamond(150, 154, 56, 6), glow("g", "#c9f3ff")


def levelup_burst():
    b = circle(160, 160, 160, "url(#g)", None)
    b += polygon(star_points(160, 160, 150, 96, 16), "#ffd34d", None, opacity=0.55)
    b += polygon(star_points(160, 160, 120, 80, 12, rot=-75), "#f0a83a", OL, 5)
    b += polygon([(160, 92), (214, 150), (184, 150), (184, 214), (136, 214), (136, 150), (106, 150)], "#7cc35a", OL, 6)
    b += path("M 150 110 L 124 140", None, WHITE, 5, opacity=0.8)
    return b, glow("g", "#fff3b0")


def success_burst():
    b = circle(160, 160, 160, "url(#g)", None) + rays(160, 160, 80, 150, 16, "#fff6c8", 10, 0, 0.9)
    for i in range(5):
        a = math.radians(72 * i - 90)
        b += ic.star(160 + 112 * math.cos(a), 160 + 112 * math.sin(a), 16, "#ffd34d", 3)
    return b + ic.star(160, 164, 70, "#ffd34d", 6), glow("g", "#fff3b0")


def hit_spark():
    b = polygon(star_points(80, 80, 74, 24, 8, rot=-20), WHITE, OL, 5)
    b += polygon(star_points(80, 80, 46, 16, 8, rot=0), "#ffd34d", None)
    return b + circle(80, 80, 12, WHITE, None)


def dust_puff():
    puffs = ((40, 70, 26), (80, 60, 34), (122, 72, 24), (62, 84, 20), (104, 86, 18))
    # outline every puff first, then fill them all, so the cloud has one outer contour
    b = "".join(circle(x, y, r + 3, OL, None) for x, y, r in puffs)
    b += "".join(circle(x, y, r - 1, "#e8dcc4", None) for x, y, r in puffs)
    b += "".join(circle(x - r * 0.2, y - r * 0.2, r * 0.55, "#f4ecdc", None) for x, y, r in puffs)
    return b + path("M 70 46 Q 80 38 92 44", None, WHITE, 4, opacity=0.8)


def refresh_swirl():
    b = ""
    for rot, c in ((0, "#7cc35a"), (180, "#6fb8d9")):
        a0, a1 = math.radians(rot + 20), math.radians(rot + 160)
        x0, y0 = 100 + 70 * math.cos(a0), 100 + 70 * math.sin(a0)
        x1, y1 = 100 + 70 * math.cos(a1), 100 + 70 * math.sin(a1)
        d = f"M {x0:.1f} {y0:.1f} A 70 70 0 0 1 {x1:.1f} {y1:.1f}"
        b += path(d, None, OL, 26) + path(d, None, c, 16)
        ah = math.radians(rot + 170)
        tip = (100 + 70 * math.cos(ah), 100 + 70 * math.sin(ah))
        tx, ty = -math.sin(ah), math.cos(ah)
        nx, ny = math.cos(ah), math.sin(ah)
        pts = [(tip[0] + tx * 26, tip[1] + ty * 26), (tip[0] - tx * 4 + nx * 28, tip[1] - ty * 4 + ny * 28),
               (tip[0] - tx * 4 - nx * 28, tip[1] - ty * 4 - ny * 28)]
        b += polygon(pts, c, OL, 6)
    return b + ic.sparkle(100, 100, 18, WHITE, 3)


def heal_plus():
    b = circle(60, 60, 60, "url(#g)", None) + ic.cross(60, 60, 40, "#7cc35a", 6)
    return b + path("M 46 30 L 46 44", None, WHITE, 5, opacity=0.8), glow("g", "#d8ffc8")


def teleport_ring():
    b = ellipse(150, 230, 120, 36, "url(#g)", None)
    b += ellipse(150, 230, 110, 30, None, "#b06fd8", 10, opacity=0.8) + ellipse(150, 230, 80, 20, None, "#e8c8ff", 6)
    for x, h in ((80, 120), (120, 180), (150, 220), (184, 170), (222, 110)):
        b += rect(x - 5, 230 - h, 10, h, "#e8c8ff", None, rx=5, opacity=0.6)
    for x, y in ((90, 60), (200, 40), (150, 110)):
        b += ic.sparkle(x, y, 12, WHITE, 3)
    return b, glow("g", "#c99ff0")


def sleep_z():
    b = ""
    for x, y, s in ((40, 150, 30), (100, 96, 42), (170, 30, 56)):
        d = f"M {x} {y} l {s} 0 l {-s} {s} l {s} 0"
        b += path(d, None, OL, 16) + path(d, None, "#b9c2e8", 8)
    return b


def vaccine_bubbles():
    b = ""
    for x, y, r in ((70, 150, 30), (130, 100, 40), (190, 150, 26), (110, 190, 20), (170, 60, 18), (80, 70, 14)):
        b += circle(x, y, r, "#c8f7d0", OL, 4, opacity=0.75) + path(
            f"M {x - r * 0.5} {y - r * 0.2} Q {x - r * 0.45} {y - r * 0.6} {x - r * 0.1} {y - r * 0.65}", None, WHITE, 4)
    return b + ic.sparkle(220, 40, 14, WHITE, 3)


def fever_flame():
    b = path("M 100 190 Q 30 180 36 120 Q 40 80 70 50 Q 70 90 90 96 Q 84 50 120 10 Q 126 60 150 76 Q 160 60 156 40 "
             "Q 190 80 178 130 Q 170 184 100 190 Z", "#e0604a", OL, 6)
    b += path("M 102 180 Q 62 174 66 136 Q 70 108 90 90 Q 94 124 110 126 Q 110 98 128 78 Q 146 120 150 140 "
              "Q 150 176 102 180 Z", "#f0a83a", None)
    b += path("M 104 172 Q 84 168 86 148 Q 90 132 100 124 Q 106 146 118 140 Q 128 156 122 166 Q 116 174 104 172 Z",
              "#ffd34d", None)
    return b


def damage_flash():
    # four edge bands fading inward: nanosvg's radial gradients stay circular on a wide canvas
    red = "#c8302a"
    defs = (linear_gradient("t", [(0, red, 0.7), (1, red, 0)], 0, 0, 0, 1)
            + linear_gradient("b", [(0, red, 0), (1, red, 0.7)], 0, 0, 0, 1)
            + linear_gradient("l", [(0, red, 0.7), (1, red, 0)], 0, 0, 1, 0)
            + linear_gradient("r", [(0, red, 0), (1, red, 0.7)], 0, 0, 1, 0))
    b = rect(0, 0, 1920, 220, "url(#t)", None) + rect(0, 860, 1920, 220, "url(#b)", None)
    b += rect(0, 0, 300, 1080, "url(#l)", None) + rect(1620, 0, 300, 1080, "url(#r)", None)
    return b, defs


COOKIE, COOKIE_DARK, COOKIE_LIGHT = "#e9b35f", "#b97a34", "#f6d699"


def cookie_half(left):
    """One half of the cracked cookie: a rounded wedge with its jagged break on the inside."""
    def x(v):
        return v if left else 200 - v
    outer = f"M {x(170)} 40 Q {x(40)} 10 {x(20)} 110 Q {x(30)} 170 {x(120)} 170"
    jag = " ".join(f"L {x(px)} {py}" for px, py in ((150, 150), (168, 130), (148, 108), (172, 86), (152, 62)))
    d = f"{outer} {jag} Z"
    b = path(d, COOKIE, OL, 6)
    b += path(f"M {x(52)} 120 Q {x(50)} 70 {x(110)} 48", None, COOKIE_LIGHT, 8, opacity=0.8)
    b += path(f"M {x(80)} 150 Q {x(120)} 150 {x(140)} 130", None, COOKIE_DARK, 6, opacity=0.7)
    return b


def fortune_cookie():
    """The whole cookie: two folded lobes meeting in a crease, a slip of paper peeking out."""
    b = path("M 40 150 Q 20 60 120 50 Q 160 80 160 150 Q 100 170 40 150 Z", COOKIE, OL, 6)
    b += path("M 160 150 Q 160 80 200 50 Q 300 60 280 150 Q 220 170 160 150 Z", COOKIE, OL, 6)
    b += path("M 120 50 Q 160 30 200 50 Q 180 90 160 150 Q 140 90 120 50 Z", COOKIE_DARK, OL, 6)
    b += polygon([(150, 150), (176, 150), (196, 196), (168, 200)], WHITE, OL, 4)
    b += path("M 62 130 Q 54 90 100 72", None, COOKIE_LIGHT, 8, opacity=0.8)
    b += path("M 232 76 Q 268 88 262 128", None, COOKIE_LIGHT, 8, opacity=0.8)
    return b


def cookie_cup():
    """A little paper cup, mouth down, that hides the fortune."""
    b = ellipse(100, 176, 78, 14, "#000000", None, opacity=0.18)
    b += path("M 30 170 L 56 40 Q 100 24 144 40 L 170 170 Q 100 190 30 170 Z", "#d9534f", OL, 6)
    b += path("M 44 112 Q 100 126 156 112", None, "#f6e7c8", 12)
    b += path("M 64 50 Q 58 100 50 150", None, WHITE, 7, opacity=0.5)
    return b


def main():
    f = Folder("fx", "one-shot screen effects")
    for name, fn, size, role in (
            ("coin_burst", coin_burst, 300, "coins gained (effect 5, \"money\")"),
            ("diamond_sparkle", diamond_sparkle, 300, "diamonds gained (effect 6, \"dia\")"),
            ("levelup_burst", levelup_burst, 320, "hero level up"),
            ("success_burst", success_burst, 320, "success: quest done, form found, reward claimed"),
            ("heal_plus", heal_plus, 120, "healing / health rising"),
            ("teleport_ring", teleport_ring, 300, "teleport (effect 0); bottom of the ring at the feet"),
    ):
        body, defs = fn()
        f.write(name, size, size, body, role, defs)
    for name, fn, w, h, role in (
            ("hit_spark", hit_spark, 160, 160, "a swing hits a pile or monster"),
            ("dust_puff", dust_puff, 160, 110, "dust when a pile breaks or the hero lands; bottom at the ground"),
            ("refresh_swirl", refresh_swirl, 200, 200, "refresh (effect 3 \"refresh\", loot stacked)"),
            ("sleep_z", sleep_z, 240, 200, "going to sleep (effect 1, \"sleep\")"),
            ("vaccine_bubbles", vaccine_bubbles, 260, 230, "vaccine made (effect 2, \"vaccine\")"),
            ("fever_flame", fever_flame, 200, 200, "fever mode (effect 4, \"fever\")"),
            ("fortune_cookie", fortune_cookie, 320, 210, "the fortune cookie, whole"),
            ("cookie_half_left", lambda: cookie_half(True), 200, 200, "the cracked cookie's left half"),
            ("cookie_half_right", lambda: cookie_half(False), 200, 200, "the cracked cookie's right half"),
            ("cookie_cup", cookie_cup, 200, 200, "a cup of the fortune cookie's choice"),
    ):
        f.write(name, w, h, fn(), role)
    body, defs = damage_flash()
    f.write("damage_flash", 1920, 1080, body, "the hero is hurt: red screen edges", defs)
    f.finish("The notice line background is `ui/notice_banner`.")


if __name__ == "__main__":
    main()
