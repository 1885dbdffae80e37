"""The hero's carts and the junk heap on their beds (assets/pictures/cart/).

Every cart shares one 440x260 canvas: wheels on the bottom edge, the pull grip at the
same point (GRIP) so the hero's hand meets it whichever cart is in use. Each cart's bed
rim is listed in the README so the game can seat the heap picture on it.
"""
import math

from ui_svg import (OL, WOOD, WOOD_DARK, WOOD_LIGHT, METAL, METAL_DARK, METAL_LIGHT, RUST, GOLD,
                    GOLD_LIGHT, GOLD_DARK, BLUE, WHITE, Folder, circle, ellipse, group, line, path,
                    polygon, rect, fmt)

W, H = 440, 260
FLOOR = 257
GRIP = (428, 192)
TYRE = "#3f3a3a"
TYRE_LIGHT = "#5c5656"


def wheel_wood(cx, r, spokes=6, rim=WOOD, hub=WOOD_DARK):
    cy = FLOOR - r
    b = circle(cx, cy, r, rim, OL, 6)
    b += circle(cx, cy, r - 9, "#6b4a2a", OL, 4)
    for i in range(spokes):
        a = math.pi * i / spokes
        dx, dy = (r - 10) * math.cos(a), (r - 10) * math.sin(a)
        b += line(cx - dx, cy - dy, cx + dx, cy + dy, OL, 9) + line(cx - dx, cy - dy, cx + dx, cy + dy, rim, 4)
    b += circle(cx, cy, r * 0.22, hub, OL, 4)
    b += path(f"M {cx - r + 6} {cy - 6} A {r - 6} {r - 6} 0 0 1 {cx - 6} {cy - r + 6}", None,
              WOOD_LIGHT if rim == WOOD else GOLD_LIGHT, 3)
    return b


def wheel_tyre(cx, r, hub=METAL, knobs=False):
    cy = FLOOR - r
    b = ""
    if knobs:
        n = 14
        for i in range(n):
            a = 2 * math.pi * i / n
            b += circle(cx + r * math.cos(a), cy + r * math.sin(a), 5, TYRE, OL, 4)
    b += circle(cx, cy, r, TYRE, OL, 6)
    b += path(f"M {cx - r + 8} {cy - 4} A {r - 8} {r - 8} 0 0 1 {cx - 4} {cy - r + 8}", None,
              TYRE_LIGHT, 4)
    b += circle(cx, cy, r * 0.5, hub, OL, 5)
    b += circle(cx, cy, r * 0.18, METAL_DARK if hub != GOLD else GOLD_DARK, OL, 3)
    return b


def wheel_caster(cx, r):
    cy = FLOOR - r
    return (rect(cx - 5, cy - r - 14, 10, r + 14, METAL, OL, 4, rx=3)
            + circle(cx, cy, r, TYRE, OL, 5) + circle(cx, cy, r * 0.4, METAL_LIGHT, OL, 3))


def shafts(x0, y0, color=WOOD, shade=WOOD_DARK, grip_color="#d9553f"):
    gx, gy = GRIP
    b = line(x0 - 6, y0 - 8, gx - 16, gy - 6, OL, 13) + line(x0 - 6, y0 - 8, gx - 16, gy - 6, shade, 6)
    b += line(x0, y0, gx - 8, gy, OL, 14) + line(x0, y0, gx - 8, gy, color, 7)
    b += rect(gx - 22, gy - 9, 30, 18, grip_color, OL, 5, rx=8)
    return b


def tow_bar(x0, y0, color=METAL):
    gx, gy = GRIP
    b = line(x0, y0, gx - 10, gy, OL, 14) + line(x0, y0, gx - 10, gy, color, 7)
    b += line(gx - 6, gy - 20, gx - 6, gy + 20, OL, 13) + line(gx - 6, gy - 20, gx - 6, gy + 20, "#3f3a3a", 6)
    return b


def planks(x0, y0, x1, y1, fill, seam, n):
    b = rect(x0, y0, x1 - x0, y1 - y0, fill, OL, 6, rx=4)
    h = (y1 - y0) / n
    for i in range(1, n):
        b += line(x0 + 4, y0 + i * h, x1 - 4, y0 + i * h, seam, 3)
    return b


def nails(pts):
    return "".join(circle(x, y, 2.6, METAL_DARK, None) for x, y in pts)


def cart_0():
    b = line(126, 180, 120, FLOOR - 2, OL, 14) + line(126, 180, 120, FLOOR - 2, WOOD_DARK, 7)  # rest leg
    b += shafts(300, 176)
    b += rect(112, 176, 200, 12, WOOD_DARK, OL, 5, rx=3)
    b += planks(110, 150, 310, 180, WOOD, WOOD_DARK, 2)
    b += line(112, 152, 308, 152, WOOD_LIGHT, 3)
    b += line(140, 154, 140, 177, WOOD_DARK, 3) + line(280, 154, 280, 177, WOOD_DARK, 3)
    b += nails([(140, 159), (140, 172), (280, 159), (280, 172)])
    b += wheel_wood(212, 36, 5)
    return b, (210, 150, 200)


def cart_1():
    b = shafts(320, 172)
    b += planks(100, 150, 330, 186, WOOD, WOOD_DARK, 2)
    for x in (110, 160, 215, 270, 320):
        b += rect(x - 5, 116, 10, 40, WOOD_DARK, OL, 4, rx=2)
    b += rect(98, 114, 234, 12, WOOD_LIGHT, OL, 5, rx=3)
    b += rect(98, 134, 234, 10, WOOD, OL, 4, rx=3)
    b += nails([(110, 120), (215, 120), (320, 120), (160, 170), (270, 170)])
    b += wheel_wood(150, 36, 6) + wheel_wood(285, 36, 6)
    return b, (215, 116, 232)


def cart_2():
    gx, gy = GRIP
    b = path(f"M 332 104 Q 380 168 {gx - 8} {gy}", None, OL, 10)
    b += path(f"M 332 104 Q 380 168 {gx - 8} {gy}", None, "#c9a66b", 5)
    b += rect(gx - 22, gy - 9, 30, 18, "#d9553f", OL, 5, rx=8)
    # wire basket: a trapezoid with a grid of wires
    basket = [(96, 100), (330, 100), (310, 186), (122, 186)]
    b += polygon(basket, None, OL, 7)
    for i in range(1, 9):
        t = i / 9
        xt, xb = 96 + (330 - 96) * t, 122 + (310 - 122) * t
        b += line(xt, 100, xb, 186, METAL_DARK, 4)
    for j in range(1, 4):
        y = 100 + 86 * j / 4
        xl = 96 + (122 - 96) * j / 4
        xr = 330 - (330 - 310) * j / 4
        b += line(xl, y, xr, y, METAL_DARK, 4)
    b += polygon(basket, None, METAL, 4)
    b += line(92, 100, 336, 100, OL, 12) + line(92, 100, 336, 100, METAL_LIGHT, 6)
    b += line(118, 200, 318, 200, OL, 12) + line(118, 200, 318, 200, METAL, 6)
    b += line(330, 100, 350, 76, OL, 12) + line(330, 100, 350, 76, METAL, 6)
    b += rect(336, 64, 30, 18, "#d9553f", OL, 5, rx=8)
    b += line(122, 186, 118, 200, OL, 10) + line(310, 186, 318, 200, OL, 10)
    b += wheel_caster(130, 16) + wheel_caster(300, 16)
    return b, (213, 104, 230)


def cart_3():
    gx, gy = GRIP
    b = line(318, 196, gx - 14, gy, OL, 13) + line(318, 196, gx - 14, gy, "#3f3a3a", 6)
    b += line(gx - 14, gy - 18, gx - 14, gy + 14, OL, 13) + line(gx - 14, gy - 18, gx - 14, gy + 14, "#3f3a3a", 6)
    b += rect(gx - 24, gy - 26, 22, 16, "#d9553f", OL, 5, rx=7)
    b += path("M 96 140 L 334 140 L 326 198 Q 215 206 104 198 Z", "#d9553f", OL, 6)
    b += path("M 104 186 L 326 186 L 326 198 Q 215 206 104 198 Z", "#b03f2e", None)
    b += rect(92, 134, 246, 14, "#e8715c", OL, 5, rx=6)
    b += rect(116, 158, 198, 12, WHITE, OL, 4, rx=6)
    b += circle(215, 164, 10, GOLD, OL, 4)
    b += wheel_tyre(150, 30, WHITE) + wheel_tyre(285, 30, WHITE)
    return b, (215, 136, 240)


def cart_4():
    b = line(110, 184, 104, FLOOR - 2, OL, 14) + line(110, 184, 104, FLOOR - 2, WOOD_DARK, 7)
    b += shafts(336, 176, "#8a6a3a", "#6b5030")
    b += planks(90, 110, 342, 188, "#6a9e3a", "#4f7d2a", 3)
    b += line(94, 114, 338, 114, "#8cc152", 4)
    for x in (100, 216, 332):
        b += rect(x - 6, 104, 12, 88, "#8a6a3a", OL, 4, rx=3)
    b += path("M 150 128 L 176 128 L 176 170 Z M 256 128 L 282 170 L 256 170 Z", None, "#4f7d2a", 4)
    b += nails([(100, 122), (100, 178), (216, 122), (216, 178), (332, 122), (332, 178)])
    b += wheel_wood(216, 50, 8)
    return b, (216, 106, 250)


def cart_5():
    b = tow_bar(346, 178)
    b += path("M 80 110 L 352 110 L 348 196 L 84 196 Z", METAL, OL, 6)
    b += path("M 84 170 L 348 170 L 348 196 L 84 196 Z", METAL_DARK, None)
    b += line(216, 112, 216, 194, METAL_DARK, 4) + line(150, 112, 150, 168, METAL_DARK, 3)
    b += path("M 230 124 Q 256 116 270 132 Q 262 150 240 146 Z", RUST, None)
    b += path("M 96 178 Q 120 168 134 184 Q 116 192 96 188 Z", RUST, None)
    b += rect(290, 124, 40, 32, "#7d8a96", OL, 4, rx=3)
    b += rect(76, 104, 280, 12, METAL_LIGHT, OL, 5, rx=4)
    b += "".join(circle(x, y, 3.2, METAL_DARK, OL, 1.5) for x in range(98, 340, 30) for y in (124, 186))
    b += wheel_tyre(140, 34) + wheel_tyre(292, 34)
    return b, (216, 106, 276)


def cart_6():
    b = tow_bar(360, 182, "#3f6f8a")
    b += wheel_tyre(364, 14)  # jockey wheel
    b += line(364, 190, 364, FLOOR - 14, OL, 10) + line(364, 190, 364, FLOOR - 14, METAL, 4)
    b += planks(70, 106, 362, 192, BLUE, "#4a86a8", 3)
    b += rect(66, 100, 300, 12, "#8cc4e0", OL, 5, rx=4)
    b += rect(60, 178, 312, 16, "#3f6f8a", OL, 5, rx=4)
    b += rect(70, 150, 14, 22, "#e0604a", OL, 3, rx=3) + rect(346, 150, 14, 22, "#f0a83a", OL, 3, rx=3)
    b += circle(96, 146, 26, TYRE, OL, 5) + circle(96, 146, 11, METAL, OL, 4)  # spare tyre
    b += path("M 166 196 A 52 52 0 0 1 266 196 Z", "#3f6f8a", OL, 5)  # mudguard
    b += wheel_tyre(216, 40)
    return b, (216, 102, 292)


def cart_7():
    b = tow_bar(366, 172, "#4a4a52")
    for y in (116, 150):  # spikes at the front
        b += polygon([(364, y), (392, y + 8), (364, y + 16)], METAL_LIGHT, OL, 4)
    b += path("M 70 96 L 366 96 L 366 190 L 70 190 Z", "#5e6b78", OL, 6)
    b += path("M 70 96 L 366 96 L 366 112 L 70 112 Z", "#8c99a6", OL, 5)
    # hazard stripes
    stripe = ""
    for x in range(60, 380, 28):
        stripe += polygon([(x, 160), (x + 14, 160), (x + 2, 180), (x - 12, 180)], OL, None)
    b += rect(72, 160, 292, 20, "#f0a83a", None) + group(stripe, None)
    b += rect(72, 160, 292, 20, None, OL, 4)
    b += "".join(circle(x, 128, 4, "#8c99a6", OL, 2) for x in range(90, 360, 36))
    b += path("M 70 96 L 366 96 L 366 190 L 70 190 Z", None, OL, 6)
    b += wheel_tyre(138, 40, METAL_DARK, knobs=True) + wheel_tyre(298, 40, METAL_DARK, knobs=True)
    return b, (218, 98, 296)


def puff(cx, cy, s, o=0.9):
    return (circle(cx, cy, 10 * s, "#e6e2da", OL, 4, opacity=o)
            + circle(cx + 12 * s, cy - 6 * s, 8 * s, "#f2efe8", OL, 4, opacity=o))


def cart_8():
    b = tow_bar(356, 176, "#3f3a3a")
    b += line(90, 120, 84, 54, OL, 14) + line(90, 120, 84, 54, METAL, 7)  # exhaust
    b += rect(74, 44, 20, 14, METAL_DARK, OL, 4, rx=3)
    b += puff(70, 28, 1.1) + puff(48, 12, 0.8, 0.7)
    b += path("M 70 100 L 358 100 L 354 192 L 74 192 Z", GOLD, OL, 6)
    b += path("M 74 170 L 356 170 L 354 192 L 74 192 Z", GOLD_DARK, None)
    b += rect(66, 96, 296, 12, GOLD_LIGHT, OL, 5, rx=4)
    # little engine box at the back
    b += rect(60, 120, 56, 58, "#5e6b78", OL, 5, rx=6)
    for y in (132, 144, 156, 168):
        b += line(68, y, 108, y, "#3f4a55", 3)
    b += rect(130, 124, 200, 36, "#f5d77a", OL, 4, rx=8)
    b += circle(352, 140, 12, "#fff3b0", OL, 4) + circle(349, 137, 4, WHITE, None)  # lamp
    b += wheel_tyre(140, 36, METAL_LIGHT) + wheel_tyre(296, 36, METAL_LIGHT)
    return b, (214, 98, 292)


def cart_9():
    maroon, maroon_dark = "#a8412f", "#80301f"
    b = tow_bar(372, 170, GOLD_DARK)
    b += line(330, 92, 330, 26, OL, 9) + line(330, 92, 330, 26, GOLD_DARK, 4)  # flag pole
    b += path("M 332 28 Q 356 22 372 34 Q 356 44 332 44 Z", "#e0604a", OL, 4)
    b += circle(330, 24, 5, GOLD, OL, 3)
    b += rect(64, 40, 26, 44, "#3f3a3a", OL, 5, rx=3)  # smoke stack
    b += rect(58, 34, 38, 12, GOLD, OL, 5, rx=3)
    b += puff(78, 18, 1.3) + puff(50, 4, 0.9, 0.7)
    b += rect(52, 84, 70, 94, "#c9a04a", OL, 6, rx=24)  # brass boiler
    b += line(56, 110, 118, 110, GOLD_DARK, 4) + line(56, 150, 118, 150, GOLD_DARK, 4)
    b += line(64, 94, 64, 170, GOLD_LIGHT, 4)
    b += path("M 120 92 L 378 92 Q 384 140 370 180 L 120 180 Z", maroon, OL, 6)
    b += path("M 120 160 L 374 160 Q 372 172 370 180 L 120 180 Z", maroon_dark, None)
    b += rect(114, 86, 270, 12, GOLD, OL, 5, rx=5)
    b += rect(116, 174, 262, 12, GOLD, OL, 5, rx=5)
    b += rect(140, 112, 96, 38, maroon_dark, GOLD, 4, rx=10)
    b += rect(256, 112, 96, 38, maroon_dark, GOLD, 4, rx=10)
    b += polygon([(188, 120), (196, 131), (188, 142), (180, 131)], GOLD_LIGHT, OL, 3)
    b += polygon([(304, 120), (312, 131), (304, 142), (296, 131)], GOLD_LIGHT, OL, 3)
    b += rect(376, 110, 22, 30, "#fff3b0", OL, 5, rx=6) + rect(372, 104, 30, 10, GOLD, OL, 4, rx=3)
    b += wheel_wood(132, 46, 8, rim=GOLD, hub=maroon) + wheel_wood(306, 46, 8, rim=GOLD, hub=maroon)
    return b, (248, 88, 264)


CARTS = [
    (cart_0, "wooden hand-barrow, one wheel and a rest leg"),
    (cart_1, "slatted wooden handcart"),
    (cart_2, "shopping trolley on a pull rope"),
    (cart_3, "red toy wagon"),
    (cart_4, "green farm cart with a big spoked wheel"),
    (cart_5, "welded scrap-metal cart on rubber tyres"),
    (cart_6, "blue utility trailer with a spare tyre"),
    (cart_7, "armoured cart with hazard stripes and knobbly tyres"),
    (cart_8, "yellow motor cart with a little engine and lamp"),
    (cart_9, "grand motorised wagon: brass boiler, gold wheels, flag"),
]

# The junk heap: pieces as (function, x, y, rot); its bottom edge sits on the bed rim.
HW, HH = 260, 230


def tyre(cx, cy, r=26):
    return (ellipse(cx, cy, r, r * 0.9, TYRE, OL, 5) + ellipse(cx, cy, r * 0.45, r * 0.4, "#8a8080", OL, 4))


def crate(x, y, w, h, c=WOOD):
    return rect(x, y, w, h, c, OL, 5, rx=3) + line(x + 4, y + 4, x + w - 4, y + h - 4, WOOD_DARK, 3) \
        + line(x + w - 4, y + 4, x + 4, y + h - 4, WOOD_DARK, 3)


def tv(x, y, w=58, h=46):
    return (rect(x, y, w, h, "#8a7a6a", OL, 5, rx=8) + rect(x + 7, y + 7, w - 22, h - 14, "#6fa9b8", OL, 4, rx=6)
            + line(x + 12, y + 12, x + 22, y + 12, WHITE, 3)
            + circle(x + w - 8, y + 14, 3, OL, None) + circle(x + w - 8, y + 26, 3, OL, None))


def pipe(x1, y1, x2, y2, c=METAL):
    return line(x1, y1, x2, y2, OL, 17) + line(x1, y1, x2, y2, c, 10) + \
        ellipse(x2, y2, 6, 7, "#4a4a4a", OL, 3)


def can(x, y, c="#e0604a"):
    return rect(x, y, 20, 28, c, OL, 4, rx=3) + line(x + 2, y + 8, x + 18, y + 8, WHITE, 3)


def bottle(x, y, c="#7cc35a"):
    return path(f"M {x} {y + 40} L {x} {y + 14} Q {x} {y + 8} {x + 5} {y + 6} L {x + 5} {y} L {x + 11} {y} "
                f"L {x + 11} {y + 6} Q {x + 16} {y + 8} {x + 16} {y + 14} L {x + 16} {y + 40} Z", c, OL, 4,
                opacity=None) + line(x + 4, y + 16, x + 4, y + 34, WHITE, 2.5)


def plank(x1, y1, x2, y2):
    return line(x1, y1, x2, y2, OL, 15) + line(x1, y1, x2, y2, WOOD_LIGHT, 8)


MOUND = {15: 34, 25: 64, 35: 104, 45: 160}
HALF = 104


def surface(x, hm):
    """Top of the loose-scrap mound at x (heap-centred), a lumpy dome."""
    t = min(1.0, abs(x) / HALF)
    return HH - hm * (1 - t ** 2) ** 0.6 - 3 * math.sin(x * 0.21) * (1 - t)


def mound(hm, color):
    pts = [(HW / 2 + x, surface(x, hm)) for x in range(-HALF, HALF + 1, 6)]
    b = polygon([(HW / 2 - HALF, HH)] + pts + [(HW / 2 + HALF, HH)], color, OL, 5)
    for i in range(0, 40):
        x = (i * 37) % (2 * HALF - 30) - HALF + 15
        y = HH - 6 - (i * 23) % max(8, int(hm - 10))
        if y > surface(x, hm) + 8:
            b += circle(HW / 2 + x, y, 3 + i % 3, ["#6f6255", "#b5a48f", "#8c99a6"][i % 3], None)
    return b


def spring(x, y):
    d = f"M {x} {y}" + "".join(f" q 8 -6 0 -12" if i % 2 == 0 else f" q -8 -6 0 -12" for i in range(5))
    return path(d, None, OL, 8) + path(d, None, METAL_LIGHT, 3.5)


def gear(x, y, r=16):
    from ui_svg import star_points
    return polygon(star_points(x, y, r, r * 0.78, 8), METAL, OL, 4) + circle(x, y, r * 0.35, "#4a4a4a", OL, 3)


# per stage: (kind, x, lift, extra) with x from the heap's centre; a piece sits on the mound
# surface at x, raised by `lift` so most of it shows.
PIECES = {
    15: [("can", -64, 14), ("crate", -12, 18), ("bottle", 40, 26), ("gear", 76, 6)],
    25: [("tyre", -58, 10), ("pipe", 34, 0), ("crate", -6, 22), ("can", 66, 16), ("bottle", -90, 20)],
    35: [("plank", -74, 0), ("tyre", -46, 4), ("tv", -4, 30), ("crate", 52, 20), ("bottle", 84, 24),
         ("spring", 22, 0), ("can", -92, 14)],
    45: [("plank", -80, 0), ("rust_pipe", -40, 0), ("pipe", 46, 0), ("tyre", -62, 6),
         ("crate", 48, 22), ("can", 86, 12), ("bottle", -96, 18), ("gear", 72, 8),
         ("tyre", 22, 16), ("tv", -14, 30), ("spring", 40, 0)],
}


def piece(kind, x, y):
    if kind == "can":
        return can(x - 10, y - 14)
    if kind == "crate":
        return crate(x - 22, y - 17, 44, 34)
    if kind == "bottle":
        return bottle(x - 8, y - 20, "#5fa3c7" if x > 0 else "#7cc35a")
    if kind == "gear":
        return gear(x, y)
    if kind == "tyre":
        return tyre(x, y, 24)
    if kind == "tv":
        return tv(x - 29, y - 23)
    if kind == "pipe":
        return pipe(x - 30, y + 12, x + 30, y - 30)
    if kind == "rust_pipe":
        return pipe(x, y + 16, x - 22, y - 40, RUST)
    if kind == "plank":
        return plank(x + 10, y + 10, x - 24, y - 54)
    if kind == "spring":
        return spring(x, y + 4)
    raise ValueError(kind)


def heap(stage):
    if stage == 0:
        return ""
    hm = MOUND[stage]
    b = mound(hm, {15: "#9b8a78", 25: "#938270", 35: "#8b7a68", 45: "#847361"}[stage])
    for kind, x, lift in PIECES[stage]:
        b += piece(kind, HW / 2 + x, surface(x, hm) - lift)
    # a lip of loose scrap in front, so the pieces sit in the heap rather than on it
    lip = [(HW / 2 + x, HH - 10 - 6 * (1 - (x / HALF) ** 2) - 3 * math.cos(x * 0.3))
           for x in range(-HALF + 4, HALF - 3, 8)]
    b += polygon([(HW / 2 - HALF + 4, HH)] + lip + [(HW / 2 + HALF - 4, HH)], "#7a6a5a", OL, 4)
    return b


def main():
    f = Folder("cart", "the hero's carts and the junk heap on them")
    rims = []
    for i, (fn, role) in enumerate(CARTS):
        body, rim = fn()
        rims.append(rim)
        f.write(f"cart_{i}", W, H, body, f"cart record {i}: {role}; bed rim centre "
                f"({fmt(rim[0])}, {fmt(rim[1])}), rim {fmt(rim[2])} wide")
    for stage in (0, 15, 25, 35, 45):
        f.write(f"trash_{stage:02d}", HW, HH, heap(stage),
                "heap stage %d (the `trash_stauts` value)" % stage
                + ("; empty" if stage == 0 else ""))
    f.finish(f"""
Carts: 440x260, wheels on the bottom edge; the pull grip is at ({GRIP[0]}, {GRIP[1]}) on every
cart, {GRIP[0] - W // 2} px ahead of the cart picture's bottom-centre: with the hero's feet 223 px ahead
of the cart's bottom-centre (both on the ground line) his back hand meets the grip. The heap pictures are {HW}x{HH}: place a heap's bottom-centre on the bed rim centre
given for the cart in use (cart viewBox pixels); the heap is one size and fits every bed.""")
    return rims


if __name__ == "__main__":
    main()
