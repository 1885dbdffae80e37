"""Shop item icons (assets/pictures/items/item_00 … item_30), 96x96, by item number."""
import ui_icons as ic
from ui_svg import (OL, WHITE, GOLD, GOLD_LIGHT, METAL, METAL_DARK, METAL_LIGHT, WOOD, WOOD_DARK,
                    Folder, circle, ellipse, line, path, polygon, rect)

W = 4  # outline width at icon size


def hl(d, w=4):
    return path(d, None, WHITE, w, opacity=0.75)


def bottle(body, cap, label):
    b = rect(38, 8, 20, 12, cap, OL, W, rx=3)
    b += path("M 36 22 L 60 22 Q 70 30 70 42 L 70 82 Q 70 90 62 90 L 34 90 Q 26 90 26 82 L 26 42 Q 26 30 36 22 Z",
              body, OL, W)
    b += rect(26, 48, 44, 22, label, OL, W * 0.75)
    return b + hl("M 33 36 L 33 44 M 33 74 L 33 82")


def can(body, band, mark=""):
    b = path("M 26 20 Q 48 12 70 20 L 70 80 Q 48 88 26 80 Z", body, OL, W)
    b += ellipse(48, 20, 22, 7, METAL_LIGHT, OL, W) + ellipse(48, 20, 6, 2.5, METAL, None)
    b += path("M 26 40 Q 48 46 70 40 L 70 58 Q 48 64 26 58 Z", band, OL, W * 0.75)
    return b + mark + hl("M 32 26 L 32 36 M 32 64 L 32 76")


def item(n):
    if n == 0:  # water
        return bottle("#bfe6f5", "#5fa3c7", "#5fa3c7") + ic.drop(48, 59, 8, WHITE, 2.5)
    if n == 1:  # juice box
        b = line(56, 6, 62, 22, OL, 9) + line(56, 6, 62, 22, "#f7f0e0", 4)
        b += polygon([(22, 28), (30, 20), (70, 20), (62, 28)], "#f7c873", OL, W)
        b += polygon([(62, 28), (70, 20), (70, 80), (62, 88)], "#d88d22", OL, W)
        b += rect(22, 28, 40, 60, "#f0a83a", OL, W)
        b += circle(42, 58, 13, "#ff9a3a", OL, 3) + path("M 42 45 Q 46 38 52 40", None, "#6a9e3a", 4)
        return b + hl("M 28 34 L 28 50")
    if n == 2:  # soda
        return can("#e0604a", WHITE, path("M 32 51 Q 48 44 64 51", None, "#e0604a", 4))
    if n == 3:  # milk carton
        b = polygon([(24, 34), (36, 14), (60, 14), (72, 34)], "#f6f2e8", OL, W)
        b += rect(40, 8, 16, 8, "#5fa3c7", OL, 3, rx=2)
        b += rect(24, 34, 48, 56, "#f6f2e8", OL, W)
        b += rect(24, 56, 48, 22, "#5fa3c7", OL, 3)
        b += ellipse(48, 67, 9, 6, WHITE, None)
        return b
    if n == 4:  # energy drink
        return can("#3f4a55", "#7cc35a", ic.bolt(48, 49, 11, "#ffd34d", 3))
    if n == 5:  # bread
        b = path("M 12 66 Q 10 38 36 34 Q 48 22 64 30 Q 88 34 86 62 Q 86 76 72 78 L 24 78 Q 12 76 12 66 Z",
                 "#d9954a", OL, W)
        b += path("M 20 70 Q 20 50 38 46 Q 50 36 62 42 Q 80 46 78 68", None, "#efbb6e", 6)
        for x in (34, 48, 62):
            b += path(f"M {x - 6} 40 L {x + 4} 52", None, "#b5702a", 4)
        return b
    if n == 6:  # canned food
        b = ellipse(48, 30, 30, 9, METAL_LIGHT, OL, W)
        b += path("M 18 30 L 18 74 Q 48 86 78 74 L 78 30 Q 48 40 18 30 Z", "#c8674a", OL, W)
        b += path("M 18 44 Q 48 54 78 44 L 78 64 Q 48 74 18 64 Z", "#f6f2e8", OL, 3)
        b += ellipse(48, 58, 10, 6, "#e0604a", None) + ellipse(48, 30, 20, 5, METAL, None)
        b += circle(64, 28, 4, METAL_DARK, OL, 2)
        return b
    if n == 7:  # rice ball
        b = path("M 48 10 Q 60 10 76 40 Q 90 70 80 80 Q 70 88 48 88 Q 26 88 16 80 Q 6 70 20 40 Q 36 10 48 10 Z",
                 WHITE, OL, W)
        b += path("M 32 60 L 64 60 L 68 88 L 28 88 Z", "#2f4a3a", OL, W)
        b += circle(36, 34, 2.5, "#e2c997", None) + circle(58, 30, 2.5, "#e2c997", None)
        return b + hl("M 36 22 Q 30 30 28 38", 5)
    if n == 8:  # burger
        b = path("M 14 46 Q 14 18 48 18 Q 82 18 82 46 Z", "#d9954a", OL, W)
        for x, y in ((34, 28), (48, 24), (62, 30), (42, 36)):
            b += ellipse(x, y, 3, 1.8, "#f6f2e8", None)
        b += path("M 10 50 L 86 50 L 80 58 L 70 52 L 60 60 L 50 52 L 40 60 L 30 52 L 20 58 Z", "#7cc35a", OL, 3)
        b += rect(14, 56, 68, 12, "#8a4a2a", OL, W, rx=6)
        b += polygon([(16, 66), (80, 66), (70, 74), (26, 74)], "#ffd34d", OL, 3)
        b += path("M 16 72 L 80 72 Q 80 86 48 86 Q 16 86 16 72 Z", "#d9954a", OL, W)
        return b
    if n == 9:  # steak
        b = path("M 16 50 Q 12 26 42 22 Q 74 18 82 42 Q 90 66 66 76 Q 40 86 22 72 Q 14 64 16 50 Z", "#b5493a", OL, W)
        b += path("M 24 50 Q 22 32 44 30 Q 70 28 74 46 Q 78 62 60 68 Q 40 74 28 64 Z", "#d9665a", None)
        b += path("M 30 46 Q 48 40 66 50 M 34 58 Q 50 54 62 60", None, "#f2a090", 4)
        b += line(76, 62, 90, 82, OL, 11) + line(76, 62, 90, 82, "#f6f2e8", 6)
        return b
    if n == 10:  # cake slice
        b = polygon([(14, 48), (78, 30), (82, 44), (18, 62)], "#f7a8c0", OL, W)
        b += path("M 18 62 L 82 44 L 82 80 L 18 86 Z", "#f6e3c0", OL, W)
        b += path("M 18 72 L 82 62", None, "#f7a8c0", 6) + path("M 14 48 L 18 62 L 18 86 L 14 72 Z", "#e8d0a8", OL, 3)
        b += path("M 58 30 Q 56 14 68 16 Q 78 20 70 32 Z", "#e0604a", OL, 3) + line(64, 16, 66, 10, "#6a9e3a", 3)
        return b
    if n == 11:  # bandage
        b = f'<g transform="rotate(-35 48 48)">' + rect(10, 34, 76, 28, "#f2c49b", OL, W, rx=12)
        b += rect(34, 34, 28, 28, "#f6f2e8", OL, 3, rx=3)
        b += "".join(circle(x, y, 1.8, "#c9a07a", None) for x in (18, 26, 70, 78) for y in (42, 54))
        b += "</g>\n"
        return b
    if n == 12:  # first-aid kit
        b = path("M 36 26 L 36 16 Q 36 12 40 12 L 56 12 Q 60 12 60 16 L 60 26", None, OL, 6)
        b += rect(10, 24, 76, 60, WHITE, OL, W, rx=10) + rect(10, 24, 76, 12, "#e8e2d2", OL, 3, rx=6)
        b += ic.cross(48, 58, 16, "#e0604a", 3)
        return b
    if n == 13:  # work gloves
        d = ("M 22 86 L 20 56 Q 16 40 20 30 Q 24 24 28 32 L 30 44 L 30 22 Q 34 14 40 22 L 40 42 L 42 18 Q 46 10 52 18 "
             "L 52 42 L 56 24 Q 62 18 64 28 L 62 56 Q 74 48 80 54 Q 82 60 72 66 L 60 86 Z")
        b = path(d, "#e0b04a", OL, W) + rect(18, 76, 46, 14, "#b5803f", OL, W, rx=4)
        return b + path("M 30 50 Q 40 56 52 50", None, "#b5852a", 3)
    if n == 14:  # boots
        b = path("M 30 10 L 60 10 L 60 58 Q 84 60 88 74 L 88 86 L 22 86 L 24 58 Z", "#8f6230", OL, W)
        b += rect(20, 80, 70, 10, "#3f3a3a", OL, W, rx=4) + rect(28, 10, 34, 10, "#6b4429", OL, 3, rx=2)
        b += path("M 38 30 L 54 30 M 38 40 L 54 40 M 38 50 L 54 50", None, "#f6e3c0", 3)
        return b
    if n == 15:  # hard hat
        b = path("M 14 62 Q 14 22 48 20 Q 82 22 82 62 Z", "#ffd34d", OL, W)
        b += rect(6, 60, 84, 14, "#f0a83a", OL, W, rx=6)
        b += rect(42, 16, 12, 46, "#f0a83a", OL, 3, rx=4) + hl("M 24 50 Q 26 34 38 28", 5)
        return b
    if n == 16:  # padded vest
        b = path("M 28 14 L 40 18 Q 48 28 56 18 L 68 14 L 82 30 L 74 44 L 74 84 L 22 84 L 22 44 L 14 30 Z", "#6fb8d9", OL, W)
        b += path("M 48 26 L 48 84", None, OL, 3)
        for y in (44, 58, 72):
            b += path(f"M 24 {y} L 72 {y}", None, "#4a8fb0", 3)
        b += rect(26, 36, 16, 6, GOLD, OL, 2)
        return b
    if n == 17:  # hammer
        b = line(30, 84, 60, 36, OL, 15) + line(30, 84, 60, 36, WOOD, 8)
        b += f'<g transform="rotate(32 60 30)">' + rect(36, 18, 52, 22, METAL, OL, W, rx=4)
        b += rect(36, 18, 14, 22, METAL_DARK, OL, 3) + "</g>\n"
        return b
    if n == 18:  # wrench
        d = "M 22 82 L 56 48"
        b = path(d, None, OL, 18) + path(d, None, METAL_LIGHT, 10)
        b += path("M 66 34 L 74 16 A 21 21 0 1 0 84 40 Z", METAL_LIGHT, OL, W)
        b += circle(22, 82, 8, METAL_LIGHT, OL, W) + circle(22, 82, 3, OL, None)
        return b
    if n == 19:  # nail bat
        b = line(20, 86, 70, 20, OL, 20) + line(20, 86, 70, 20, "#d09a57", 12)
        b += line(20, 86, 32, 70, "#e0604a", 12)
        for x, y, dx, dy in ((52, 40, 12, 4), (60, 30, -10, -8), (64, 44, 12, 6), (46, 34, -12, -6)):
            b += line(x, y, x + dx, y + dy, OL, 4)
        return b
    if n == 20:  # golden sledgehammer
        b = line(24, 88, 54, 38, OL, 15) + line(24, 88, 54, 38, WOOD_DARK, 8)
        b += f'<g transform="rotate(30 56 34)">' + rect(26, 18, 60, 32, GOLD, OL, W, rx=6)
        b += rect(32, 24, 48, 8, GOLD_LIGHT, None, rx=3) + "</g>\n"
        return b + ic.sparkle(84, 70, 8)
    if n == 21:  # wise book
        b = path("M 8 30 Q 28 20 48 30 Q 68 20 88 30 L 88 80 Q 68 70 48 80 Q 28 70 8 80 Z", "#f6f2e8", OL, W)
        b += line(48, 30, 48, 80, OL, 3) + path("M 8 80 Q 28 70 48 80 Q 68 70 88 80 L 88 86 Q 68 76 48 86 Q 28 76 8 86 Z",
                                               "#6fb8d9", OL, 3)
        b += "".join(line(16, y, 40, y - 3, "#b9ad9a", 3) for y in (44, 54, 64))
        return b + ic.star(68, 50, 13, "#ffd34d", 3)
    if n == 22:  # vitamins
        b = rect(26, 22, 44, 66, "#f0a83a", OL, W, rx=8) + rect(24, 10, 48, 16, WHITE, OL, W, rx=4)
        b += rect(30, 42, 36, 30, WHITE, OL, 3, rx=4) + ic.heart(48, 57, 8, "#e0604a", 2.5)
        return b + hl("M 32 30 L 32 38")
    if n == 23:  # sneakers
        b = path("M 10 58 Q 12 34 30 36 L 46 50 Q 60 50 74 58 Q 88 62 88 72 L 88 78 L 10 78 Z", "#e0604a", OL, W)
        b += rect(8, 74, 82, 10, WHITE, OL, W, rx=4)
        b += path("M 30 44 L 40 40 M 36 50 L 46 46", None, WHITE, 3) + path("M 56 62 L 80 66", None, WHITE, 5)
        b += path("M 2 48 L 12 48 M 0 58 L 8 58", None, OL, 3)
        return b
    if n == 24:  # magnet
        d = "M 22 30 L 22 52 Q 22 82 48 82 Q 74 82 74 52 L 74 30"
        b = path(d, None, OL, 30) + path(d, None, "#e0604a", 22)
        b += rect(11, 14, 22, 18, METAL_LIGHT, OL, W) + rect(63, 14, 22, 18, METAL_LIGHT, OL, W)
        b += path("M 8 8 L 2 2 M 88 8 L 94 2 M 48 6 L 48 0", None, "#ffd34d", 3)
        return b
    if n == 25:  # boxing gloves
        b = path("M 24 70 Q 8 64 10 40 Q 12 16 40 14 Q 70 14 72 40 Q 74 60 60 70 Z", "#e0604a", OL, W)
        b += path("M 20 42 Q 12 32 20 26 Q 30 22 32 36", "#f08f7c", OL, 3)
        b += rect(22, 68, 42, 20, WHITE, OL, W, rx=4) + hl("M 40 22 Q 56 22 62 34", 5)
        return b
    if n == 26:  # torch
        b = polygon([(60, 30), (94, 10), (94, 62)], "#fff3b0", None, opacity=0.7)
        b += rect(12, 34, 40, 24, "#5e6b78", OL, W, rx=6) + path("M 52 28 L 64 24 L 64 68 L 52 64 Z", "#8c99a6", OL, W)
        b += rect(24, 30, 12, 6, "#e0604a", OL, 3, rx=2) + ellipse(64, 46, 4, 20, "#fff3b0", OL, 3)
        return b
    if n == 27:  # bin-lid shield
        b = circle(48, 50, 38, METAL, OL, W) + circle(48, 50, 28, None, METAL_DARK, 4)
        b += circle(48, 50, 16, None, METAL_DARK, 4) + rect(38, 44, 20, 12, METAL_LIGHT, OL, 3, rx=5)
        b += hl("M 22 38 Q 28 22 44 16", 5) + path("M 30 62 L 38 70", None, "#b85c38", 5)
        return b
    if n == 28:  # frothy mug
        b = path("M 68 38 Q 88 38 88 56 Q 88 72 68 72", None, OL, 14) + path("M 68 38 Q 88 38 88 56 Q 88 72 68 72",
                                                                            None, "#f0a83a", 7)
        b += rect(16, 30, 54, 58, "#f0a83a", OL, W, rx=6) + rect(22, 38, 10, 42, "#f7c873", None, rx=3)
        b += path("M 12 34 Q 12 14 28 18 Q 34 6 48 12 Q 62 6 68 18 Q 80 18 74 34 Q 60 40 44 36 Q 26 40 12 34 Z", WHITE,
                  OL, W)
        return b + circle(60, 56, 3, WHITE, None) + circle(50, 70, 2.5, WHITE, None)
    if n == 29:  # little helper robot
        b = line(48, 14, 48, 24, OL, 4) + circle(48, 12, 5, "#e0604a", OL, 3)
        b += rect(22, 22, 52, 36, METAL_LIGHT, OL, W, rx=10)
        b += rect(30, 30, 36, 18, "#3f4a55", OL, 3, rx=6) + circle(40, 39, 4, "#7fd0e8", None) + circle(56, 39, 4,
                                                                                                       "#7fd0e8", None)
        b += rect(28, 60, 40, 24, METAL, OL, W, rx=6) + ic.crowbar_icon(78, 68, 16, 2.5)
        b += circle(36, 88, 5, "#3f3a3a", OL, 3) + circle(60, 88, 5, "#3f3a3a", OL, 3)
        return b
    if n == 30:  # roller skate
        b = path("M 22 10 L 52 10 L 54 46 Q 78 48 82 60 L 82 70 L 16 70 L 20 40 Z", "#6fb8d9", OL, W)
        b += rect(12, 66, 74, 10, WHITE, OL, W, rx=4) + rect(20, 10, 34, 10, WHITE, OL, 3, rx=2)
        b += "".join(circle(x, 84, 8, "#ffd34d", OL, W) for x in (26, 48, 70))
        return b + path("M 30 30 L 48 30 M 30 40 L 48 40", None, WHITE, 3)
    raise ValueError(n)


NAMES = ["water bottle", "juice box", "soda can", "milk carton", "energy drink", "bread loaf", "canned food",
         "rice ball", "burger", "steak", "cake slice", "bandage", "first-aid kit", "work gloves", "boots",
         "hard hat", "padded vest", "hammer", "wrench", "nail bat", "golden sledgehammer", "wise book", "vitamins",
         "sneakers", "magnet", "boxing gloves", "torch", "bin-lid shield", "frothy mug (pub drink)",
         "helper robot", "roller skate"]


def main():
    f = Folder("items", "shop item icons, by `item_arr` number")
    for n, name in enumerate(NAMES):
        f.write(f"item_{n:02d}", 96, 96, item(n), f"item {n}: {name}")
    f.finish()


if __name__ == "__main__":
    main()
