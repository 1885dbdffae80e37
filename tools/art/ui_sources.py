"""Junk material icons (assets/pictures/sources/source_00 … source_50), 96x96, by source
number. Rarer materials get more shine: sparkles from 31 on, a glow behind the treasures."""
import math

import ui_icons as ic
from ui_svg import (OL, WHITE, GOLD, GOLD_LIGHT, GOLD_DARK, METAL, METAL_DARK, METAL_LIGHT, RUST, WOOD, WOOD_DARK,
                    WOOD_LIGHT, Folder, circle, ellipse, line, path, polygon, radial_gradient, rect, star_points)

W = 4
COPPER, COPPER_LIGHT = "#c8743a", "#e69a5a"
SILVER, SILVER_LIGHT = "#c9d2da", "#eef2f5"


def hl(d, w=4):
    return path(d, None, WHITE, w, opacity=0.75)


def src(n):
    if n == 0:  # scrap iron
        b = polygon([(10, 60), (30, 26), (62, 32), (54, 70)], METAL, OL, W)
        b += polygon([(40, 76), (54, 42), (88, 50), (80, 84)], METAL_DARK, OL, W)
        b += path("M 26 40 Q 36 36 40 46 Q 34 52 26 48 Z", RUST, None) + path("M 62 60 Q 72 56 76 66 Q 68 72 62 68 Z", RUST, None)
        return b + circle(22, 56, 3, OL, None) + circle(74, 76, 3, OL, None)
    if n == 1:  # copper wire coil
        b = ellipse(48, 52, 36, 32, COPPER, OL, W) + ellipse(48, 52, 16, 13, "#f4e4c1", OL, W)
        for r in (22, 28):
            b += ellipse(48, 52, r, r * 0.88, None, COPPER_LIGHT, 2.5)
        return b + path("M 78 36 Q 90 24 84 12", None, OL, 7) + path("M 78 36 Q 90 24 84 12", None, COPPER, 3)
    if n == 2:  # plastic bottle
        b = rect(40, 8, 16, 10, "#7cc35a", OL, W, rx=3)
        b += path("M 38 20 L 58 20 Q 68 28 66 40 L 70 60 L 64 70 L 70 84 Q 48 92 26 84 L 32 70 L 26 60 L 30 40 Q 28 28 38 20 Z",
                  "#cdeef5", OL, W)
        return b + rect(28, 46, 40, 14, "#5fa3c7", OL, 3) + hl("M 36 30 L 34 42")
    if n == 3:  # tin can
        b = path("M 22 26 L 22 78 Q 48 88 74 78 L 74 26 Z", METAL_LIGHT, OL, W) + ellipse(48, 26, 26, 8, "#dfe5ea", OL, W)
        b += path("M 48 22 L 66 10 L 70 18 L 54 28", METAL, OL, 3)
        return b + path("M 22 40 Q 48 48 74 40 M 22 64 Q 48 72 74 64", None, METAL, 3)
    if n == 4:  # glass shards
        b = polygon([(20, 80), (30, 24), (52, 70)], "#a8e6d8", OL, W) + polygon([(46, 84), (62, 16), (78, 60), (70, 86)], "#7fd0c0", OL, W)
        return b + hl("M 30 36 L 28 58") + hl("M 62 30 L 60 50")
    if n == 5:  # circuit board
        b = rect(12, 18, 72, 60, "#4f9a5a", OL, W, rx=6)
        b += rect(36, 36, 24, 24, "#2f3a3a", OL, 3, rx=2)
        for p in ("M 18 30 L 36 30 L 36 40", "M 60 44 L 78 44", "M 48 60 L 48 72", "M 22 66 L 36 52", "M 66 26 L 66 36"):
            b += path(p, None, GOLD, 3)
        return b + "".join(circle(x, y, 3, GOLD, OL, 1.5) for x, y in ((18, 30), (78, 44), (48, 72), (22, 66), (66, 26)))
    if n == 6:  # batteries
        b = ""
        for x, c in ((20, "#e0604a"), (42, "#3f4a55"), (64, "#f0a83a")):
            b += rect(x - 2, 14, 12, 8, METAL_LIGHT, OL, 3, rx=2) + rect(x - 8, 20, 24, 64, c, OL, W, rx=5)
            b += rect(x - 8, 20, 24, 14, METAL_LIGHT, OL, 3, rx=4)
        return b
    if n == 7:  # rubber tyre chunk
        b = path("M 12 60 Q 12 22 48 22 Q 84 22 84 60 L 66 60 Q 66 40 48 40 Q 30 40 30 60 Z", "#3f3a3a", OL, W)
        return b + "".join(line(48 + 30 * math.cos(a), 60 - 30 * math.sin(a), 48 + 36 * math.cos(a), 60 - 36 * math.sin(a),
                               "#6a6464", 4) for a in [i * math.pi / 7 + 0.2 for i in range(7)])
    if n == 8:  # cloth rag
        b = path("M 14 30 Q 30 18 50 26 Q 70 14 84 30 L 78 56 L 84 78 Q 60 86 46 76 Q 28 88 12 76 L 20 54 Z", "#c9a0d8", OL, W)
        return b + path("M 26 36 L 70 36 M 22 54 L 74 54 M 26 70 L 70 70", None, "#a878b8", 3) + rect(50, 40, 14, 12, "#f0a83a", OL, 2)
    if n == 9:  # gears
        return ic.gear(38, 56, 26, METAL, W) + ic.gear(70, 30, 18, METAL_LIGHT, W)
    if n == 10:  # old phone
        b = rect(26, 8, 44, 80, "#3f4a55", OL, W, rx=8) + rect(32, 16, 32, 40, "#7fd0e8", OL, 3, rx=3)
        b += path("M 36 22 L 50 40 M 54 20 L 40 46", None, WHITE, 2.5, opacity=0.8)
        return b + "".join(circle(x, y, 3, "#8c99a6", None) for x in (38, 48, 58) for y in (64, 74))
    if n == 11:  # nuts and bolts
        b = polygon([(30 + 16 * math.cos(a), 60 + 16 * math.sin(a)) for a in [i * math.pi / 3 for i in range(6)]], METAL, OL, W)
        b += circle(30, 60, 6, "#4a4a52", OL, 3)
        b += f'<g transform="rotate(40 62 40)">' + rect(56, 16, 12, 52, METAL_LIGHT, OL, W, rx=2)
        b += rect(50, 10, 24, 12, METAL, OL, W, rx=2) + "".join(line(56, y, 68, y - 3, METAL, 2) for y in (34, 42, 50, 58)) + "</g>\n"
        return b
    if n == 12:  # wood planks
        b = f'<g transform="rotate(-18 48 48)">' + rect(10, 26, 76, 18, WOOD_LIGHT, OL, W, rx=3) + rect(12, 50, 76, 18, WOOD, OL, W, rx=3)
        b += circle(24, 35, 2.5, OL, None) + circle(74, 59, 2.5, OL, None) + path("M 40 58 Q 50 54 60 60", None, WOOD_DARK, 3) + "</g>\n"
        return b
    if n == 13:  # cardboard
        b = polygon([(12, 34), (48, 20), (84, 34), (48, 48)], "#e2b27a", OL, W)
        b += polygon([(12, 34), (48, 48), (48, 84), (12, 70)], "#c8925a", OL, W) + polygon([(48, 48), (84, 34), (84, 70), (48, 84)],
                                                                                       "#d9a46a", OL, W)
        return b + line(30, 27, 66, 41, "#b5803f", 5)
    if n == 14:  # crushed cans
        b = path("M 18 40 L 40 30 L 46 44 L 40 58 L 46 74 L 22 82 L 16 66 L 22 54 Z", "#7cc35a", OL, W)
        b += path("M 50 30 L 76 22 L 80 40 L 72 50 L 82 66 L 58 78 L 52 62 L 58 48 Z", "#e0604a", OL, W)
        return b + hl("M 24 46 L 26 56") + hl("M 58 36 L 62 46")
    if n == 15:  # spring
        d = "M 30 84" + "".join(f" Q {66 if i % 2 == 0 else 30} {78 - i * 9} {30 if i % 2 == 0 else 66} {74 - i * 9}" for i in range(7))
        return path(d, None, OL, 11) + path(d, None, METAL_LIGHT, 5)
    if n == 16:  # pipe section
        b = f'<g transform="rotate(-30 48 48)">' + rect(16, 34, 64, 28, METAL, OL, W) + ellipse(80, 48, 8, 16, "#5e6b78", OL, W)
        b += ellipse(80, 48, 4, 9, "#3f4a55", None) + rect(30, 32, 10, 32, METAL_LIGHT, OL, 3) + "</g>\n"
        return b
    if n == 17:  # revival medicine
        b = f'<g transform="rotate(35 48 48)">'
        b += rect(40, 4, 16, 10, METAL_LIGHT, OL, W, rx=3) + rect(36, 14, 24, 8, "#3f4a55", OL, 3, rx=2)
        b += rect(34, 22, 28, 52, "#e8fff0", OL, W, rx=5) + rect(38, 40, 20, 32, "#5aee7a", None, rx=3)
        b += line(62, 34, 56, 34, OL, 3) + line(62, 46, 56, 46, OL, 3) + line(62, 58, 56, 58, OL, 3)
        b += rect(44, 74, 8, 8, METAL_LIGHT, OL, 3) + line(48, 82, 48, 94, OL, 3) + "</g>\n"
        return b + ic.heart(24, 24, 8, "#e0604a", 3)
    if n == 18:  # light bulb
        b = path("M 48 10 Q 72 10 72 36 Q 72 50 60 60 L 60 68 L 36 68 L 36 60 Q 24 50 24 36 Q 24 10 48 10 Z", "#fff3b0", OL, W)
        b += rect(36, 68, 24, 18, METAL, OL, W, rx=3) + path("M 42 56 L 44 40 L 48 48 L 52 40 L 54 56", None, "#f0a83a", 3)
        return b + hl("M 32 30 Q 34 20 42 18", 5)
    if n == 19:  # small electric motor
        b = rect(16, 26, 56, 46, "#5fa3c7", OL, W, rx=8) + rect(72, 42, 16, 14, METAL_LIGHT, OL, W)
        b += "".join(line(x, 30, x, 68, "#4a86a8", 4) for x in (28, 40, 52)) + rect(26, 72, 36, 12, METAL, OL, W, rx=2)
        return b + line(86, 36, 92, 30, COPPER, 3) + line(86, 62, 92, 68, "#e0604a", 3)
    if n == 20:  # radio
        b = line(62, 30, 80, 6, OL, 4) + rect(10, 28, 76, 52, "#d9954a", OL, W, rx=8)
        b += circle(34, 54, 16, "#5a463a", OL, W) + "".join(circle(34 + dx, 54 + dy, 2, "#8a7a6a", None) for dx in (-6, 0, 6) for dy in (-6, 0, 6))
        return b + rect(56, 40, 22, 12, "#fff3b0", OL, 3, rx=2) + circle(62, 66, 5, WHITE, OL, 3) + circle(74, 66, 5, WHITE, OL, 3)
    if n == 21:  # keyboard
        b = f'<g transform="rotate(-12 48 48)">' + rect(6, 32, 84, 36, "#e8e2d2", OL, W, rx=6)
        for row, y in enumerate((38, 48, 58)):
            for k in range(7 - (row == 2) * 3):
                b += rect(12 + k * 11 + row * 3, y, 8, 7, WHITE, "#9a9080", 1.5, rx=1.5)
        return b + rect(38, 58, 30, 7, WHITE, "#9a9080", 1.5, rx=1.5) + "</g>\n"
    if n == 22:  # chain
        b = ""
        for i in range(4):
            x, y = 18 + i * 19, 72 - i * 17
            b += ellipse(x, y, 14, 9, None, OL, 11, rot=-40) + ellipse(x, y, 14, 9, None, METAL_LIGHT, 5, rot=-40)
        return b
    if n == 23:  # horseshoe magnet scrap
        d = "M 24 26 L 24 50 Q 24 76 48 76 Q 72 76 72 50 L 72 26"
        return path(d, None, OL, 26) + path(d, None, "#5e6b78", 18) + rect(13, 14, 22, 14, "#e0604a", OL, W) + rect(61, 14, 22, 14,
                                                                                                               "#e0604a", OL, W)
    if n == 24:  # cable bundle
        b = ""
        for c, dy in (("#e0604a", -8), ("#5fa3c7", 0), ("#ffd34d", 8), ("#3f4a55", 16)):
            d = f"M 10 {40 + dy} Q 30 {20 + dy} 48 {44 + dy} Q 66 {68 + dy} 86 {44 + dy}"
            b += path(d, None, OL, 10) + path(d, None, c, 5)
        return b + rect(40, 30, 16, 40, "#3f3a3a", OL, 3, rx=3)
    if n == 25:  # old camera
        b = rect(10, 30, 76, 50, "#3f4a55", OL, W, rx=8) + rect(24, 20, 24, 14, "#3f4a55", OL, W, rx=3)
        b += circle(50, 56, 18, METAL_LIGHT, OL, W) + circle(50, 56, 10, "#2a3a5a", OL, 3) + circle(46, 52, 3, WHITE, None)
        return b + rect(68, 36, 12, 8, "#fff3b0", OL, 2)
    if n == 26:  # silver cutlery
        b = f'<g transform="rotate(-25 36 48)">' + rect(32, 40, 8, 50, SILVER, OL, W, rx=3) + ellipse(36, 24, 12, 18, SILVER, OL, W) + "</g>\n"
        b += f'<g transform="rotate(25 60 48)">' + rect(56, 40, 8, 50, SILVER, OL, W, rx=3)
        b += path("M 48 8 L 48 30 Q 48 40 60 40 Q 72 40 72 30 L 72 8", SILVER, OL, W) + line(56, 8, 56, 28, OL, 3) + line(64, 8, 64, 28, OL, 3)
        return b + "</g>\n" + hl("M 30 14 Q 26 22 28 30", 3)
    if n == 27:  # brass fittings
        b = path("M 14 40 L 50 40 L 50 16 L 70 16 L 70 60 L 14 60 Z", "#d9b24a", OL, W)
        b += rect(8, 36, 12, 28, "#e8c860", OL, W, rx=2) + rect(46, 8, 28, 12, "#e8c860", OL, W, rx=2)
        return b + polygon([(52, 70), (74, 70), (80, 80), (74, 90), (52, 90), (46, 80)], "#d9b24a", OL, W) + circle(63, 80, 5, "#8a6a2a", None)
    if n == 28:  # car battery
        b = rect(10, 30, 76, 54, "#3f4a55", OL, W, rx=6) + rect(10, 30, 76, 14, "#5e6b78", OL, W, rx=5)
        b += rect(18, 20, 14, 12, "#e0604a", OL, 3, rx=2) + rect(64, 20, 14, 12, METAL_LIGHT, OL, 3, rx=2)
        return b + ic.bolt(48, 64, 12, "#ffd34d", 3)
    if n == 29:  # hard drive
        b = rect(14, 10, 68, 78, METAL_LIGHT, OL, W, rx=6) + circle(46, 42, 24, SILVER_LIGHT, OL, W)
        b += circle(46, 42, 6, METAL, OL, 3) + line(72, 70, 52, 48, OL, 5) + line(72, 70, 52, 48, "#e0604a", 2)
        return b + rect(20, 74, 30, 8, "#4f9a5a", OL, 2)
    if n == 30:  # gas canister
        b = rect(26, 22, 44, 66, "#e0604a", OL, W, rx=14) + rect(38, 8, 20, 16, METAL_LIGHT, OL, W, rx=3)
        return b + rect(26, 46, 44, 16, WHITE, OL, 3) + ic.bolt(48, 54, 6, "#f0a83a", 2) + hl("M 34 32 L 34 40")
    if n == 31:  # piston
        b = rect(24, 12, 48, 34, SILVER, OL, W, rx=6) + line(24, 22, 72, 22, METAL, 3) + line(24, 30, 72, 30, METAL, 3)
        b += path("M 40 46 L 38 70 L 58 70 L 56 46", METAL, OL, W) + circle(48, 76, 14, METAL_LIGHT, OL, W) + circle(48, 76, 6, OL, None)
        return b
    if n == 32:  # alloy wheel rim
        b = circle(48, 48, 38, SILVER, OL, W) + circle(48, 48, 28, "#8c99a6", OL, 3)
        for i in range(5):
            a = 2 * math.pi * i / 5 - math.pi / 2
            b += line(48, 48, 48 + 28 * math.cos(a), 48 + 28 * math.sin(a), OL, 10) + line(48, 48, 48 + 28 * math.cos(a), 48 + 28 * math.sin(a), SILVER_LIGHT, 5)
        return b + circle(48, 48, 9, METAL_LIGHT, OL, 3) + hl("M 20 34 Q 26 18 42 12", 4)
    if n == 33:  # solar panel
        b = polygon([(8, 70), (26, 20), (88, 20), (70, 70)], "#2a4a8a", OL, W)
        for t in (1 / 3, 2 / 3):  # the cell grid follows the slanted frame
            b += line(8 + 18 * t, 70 - 50 * t, 70 + 18 * t, 70 - 50 * t, "#8fb8f0", 2)
        b += line(29, 70, 47, 20, "#8fb8f0", 2) + line(50, 70, 68, 20, "#8fb8f0", 2)
        return b + rect(42, 70, 10, 16, METAL, OL, 3) + path("M 30 26 L 24 44", None, WHITE, 3, opacity=0.6)
    if n == 34:  # laptop
        b = polygon([(20, 16), (76, 16), (76, 60), (20, 60)], "#3f4a55", OL, W) + rect(26, 22, 44, 32, "#7fd0e8", None)
        b += polygon([(8, 66), (20, 60), (76, 60), (88, 66), (88, 72), (8, 72)], SILVER, OL, W)
        return b + path("M 30 26 L 44 46", None, WHITE, 3, opacity=0.7)
    if n == 35:  # copper ingot
        return ingot(COPPER, COPPER_LIGHT, "#a05a2a")
    if n == 36:  # silver ingot
        return ingot(SILVER, SILVER_LIGHT, "#9aa6b0")
    if n == 37:  # golden microchip
        b = rect(24, 24, 48, 48, "#3f3a3a", OL, W, rx=4) + rect(34, 34, 28, 28, GOLD, OL, 3, rx=2)
        for i in range(4):
            p = 30 + i * 12
            b += line(p, 24, p, 12, GOLD, 4) + line(p, 72, p, 84, GOLD, 4) + line(24, p, 12, p, GOLD, 4) + line(72, p, 84, p, GOLD, 4)
        return b + path("M 38 40 L 46 40", None, GOLD_LIGHT, 3)
    if n == 38:  # quartz crystal
        b = polygon([(30, 86), (22, 40), (34, 14), (46, 40), (42, 86)], "#e8dcff", OL, W)
        b += polygon([(46, 86), (50, 30), (66, 8), (78, 34), (70, 86)], "#cbb8f5", OL, W)
        return b + hl("M 56 32 L 54 70") + hl("M 30 40 L 30 66")
    if n == 39:  # titanium plate
        b = path("M 12 30 L 62 14 L 86 40 L 84 66 L 34 84 L 12 60 Z", "#b0bcc8", OL, W)
        b += path("M 22 36 L 62 22 L 78 42", None, "#e6eef5", 4) + "".join(circle(x, y, 3.5, "#6e7c8a", OL, 1.5) for x, y in ((24, 46), (70, 34), (68, 64), (36, 72)))
        return b
    if n == 40:  # fuel cell
        b = rect(28, 18, 40, 66, "#3f4a55", OL, W, rx=10) + rect(34, 26, 28, 50, "#7cf0a0", OL, 3, rx=6)
        b += rect(38, 8, 20, 12, METAL_LIGHT, OL, W, rx=3) + path("M 40 36 L 48 30 L 56 36 M 40 50 L 48 44 L 56 50 M 40 64 L 48 58 L 56 64", None, WHITE, 3)
        return b
    if n == 41:  # robot arm
        b = rect(10, 70, 34, 16, "#f0a83a", OL, W, rx=4) + line(27, 72, 40, 40, OL, 16) + line(27, 72, 40, 40, "#ffd34d", 9)
        b += line(40, 40, 70, 30, OL, 14) + line(40, 40, 70, 30, "#ffd34d", 7) + circle(40, 40, 9, METAL, OL, 3)
        return b + path("M 70 30 L 86 18 M 70 30 L 88 38", None, OL, 8) + path("M 70 30 L 86 18 M 70 30 L 88 38", None, METAL_LIGHT, 3) + circle(70, 30, 7, METAL, OL, 3)
    if n == 42:  # antique clock
        b = rect(44, 6, 8, 8, GOLD, OL, 3) + circle(48, 50, 36, GOLD, OL, W) + circle(48, 50, 28, "#fbf3dc", OL, 3)
        b += "".join(circle(48 + 22 * math.cos(a), 50 + 22 * math.sin(a), 2, OL, None) for a in [i * math.pi / 6 for i in range(12)])
        return b + line(48, 50, 48, 32, OL, 4) + line(48, 50, 62, 56, OL, 4) + circle(48, 50, 3, GOLD_DARK, None)
    if n == 43:  # rare-earth ore
        b = path("M 12 64 Q 10 36 32 28 Q 52 16 72 30 Q 90 44 82 66 Q 70 86 44 84 Q 18 82 12 64 Z", "#6a5a7a", OL, W)
        for x, y, s in ((34, 48, 10), (58, 40, 13), (52, 66, 8)):
            b += polygon([(x, y - s), (x + s * 0.7, y), (x, y + s), (x - s * 0.7, y)], "#d07af0", OL, 3)
        return b
    if n == 44:  # gold watch
        b = rect(36, 6, 24, 84, "#b5852a", OL, W, rx=6) + circle(48, 48, 26, GOLD, OL, W) + circle(48, 48, 19, "#fbf3dc", OL, 3)
        return b + line(48, 48, 48, 36, OL, 3.5) + line(48, 48, 57, 52, OL, 3.5) + hl("M 32 38 Q 36 28 46 26", 3)
    if n == 45:  # meteorite fragment
        b = path("M 14 58 Q 14 28 40 22 Q 66 14 80 38 Q 90 62 70 78 Q 46 90 26 80 Q 14 72 14 58 Z", "#5a4a6a", OL, W)
        b += path("M 30 50 Q 40 40 52 48 Q 62 56 72 48", None, "#7fd8ff", 5) + path("M 36 66 Q 48 60 60 68", None, "#7fd8ff", 4)
        return b + "".join(circle(x, y, r, "#3f3250", None) for x, y, r in ((38, 34, 5), (66, 32, 4), (64, 66, 5)))
    if n == 46:  # ruby gem
        return ic.diamond(48, 50, 36, W, "#e8506a", "#b02a46", "#ffb0c0")
    if n == 47:  # gold bar
        return ingot(GOLD, GOLD_LIGHT, GOLD_DARK) + ic.star(48, 46, 7, "#fff3b0", 2)
    if n == 48:  # antique vase
        b = path("M 36 10 L 60 10 L 58 20 Q 82 36 78 60 Q 74 84 48 88 Q 22 84 18 60 Q 14 36 38 20 Z", "#f6f2e8", OL, W)
        b += path("M 22 48 Q 48 56 74 48 M 20 64 Q 48 72 76 64", None, "#3f6fb8", 4)
        return b + path("M 40 32 Q 48 24 56 32 Q 48 40 40 32 Z", "#3f6fb8", None) + rect(34, 6, 28, 8, "#3f6fb8", OL, 3, rx=2)
    if n == 49:  # rare comic
        b = f'<g transform="rotate(-8 48 48)">' + rect(18, 8, 60, 80, "#ffd34d", OL, W, rx=3)
        b += rect(24, 14, 48, 16, "#e0604a", OL, 3, rx=2)
        b += polygon(star_points(48, 58, 20, 11, 10), WHITE, OL, 3) + ic.bolt(48, 58, 10, "#5fa3c7", 2.5)
        return b + "</g>\n"
    if n == 50:  # empty slot
        b = ""
        for i in range(16):
            a0, a1 = 2 * math.pi * i / 16, 2 * math.pi * (i + 0.55) / 16
            b += path(f"M {48 + 34 * math.cos(a0):.1f} {48 + 34 * math.sin(a0):.1f} A 34 34 0 0 1 "
                      f"{48 + 34 * math.cos(a1):.1f} {48 + 34 * math.sin(a1):.1f}", None, OL, 4, opacity=0.25)
        return b
    raise ValueError(n)


def ingot(fill, light, dark):
    b = polygon([(8, 70), (22, 34), (74, 34), (88, 70)], fill, OL, W)
    b += polygon([(22, 34), (74, 34), (66, 44), (30, 44)], light, None) + polygon([(74, 34), (88, 70), (76, 70), (66, 44)], dark, None)
    return b + polygon([(8, 70), (22, 34), (74, 34), (88, 70)], None, OL, W) + line(10, 76, 86, 76, OL, 3, opacity=0.3)


NAMES = ["scrap iron", "copper wire", "plastic bottle", "tin can", "glass shards", "circuit board", "batteries",
         "rubber", "cloth rag", "gears", "old phone", "nuts and bolts", "wood planks", "cardboard", "crushed cans",
         "spring", "pipe section", "revival medicine (syringe)", "light bulb", "electric motor", "radio", "keyboard",
         "chain", "magnet scrap", "cable bundle", "old camera", "silver cutlery", "brass fittings", "car battery",
         "hard drive", "gas canister", "piston", "alloy wheel rim", "solar panel", "laptop", "copper ingot",
         "silver ingot", "golden microchip", "quartz crystal", "titanium plate", "fuel cell", "robot arm",
         "antique clock", "rare-earth ore", "gold watch", "meteorite fragment", "ruby gem (trade good)",
         "gold bar (trade good)", "antique vase (trade good)", "rare comic (trade good)", "empty slot"]


def tier(n):
    if n == 50:
        return 0
    if n in (17, 46, 47, 48, 49):
        return 3
    return 0 if n < 16 else 1 if n < 31 else 2


def wanted(n):
    """The loot row's look for junk a machine upgrade needs: a green glow behind, an up arrow."""
    arrow = polygon([(80, 4), (94, 20), (86, 20), (86, 32), (74, 32), (74, 20), (66, 20)], "#5fd13c", OL, 3)
    return circle(48, 48, 48, "url(#wanted)", None) + src(n) + arrow


def main():
    f = Folder("sources", "junk material icons, by `source_arr` number")
    for n, name in enumerate(NAMES):
        t = tier(n)
        defs, under, over = "", "", ""
        if t == 3:
            color = "#b6ffc8" if n == 17 else "#fff3b0"
            defs = radial_gradient("shine", [(0, color, 0.95), (0.6, color, 0.45), (1, color, 0)])
            under = circle(48, 48, 48, "url(#shine)", None)
        if t >= 2:
            over = ic.sparkle(82, 16, 9) + (ic.sparkle(14, 80, 6) if t == 3 or n % 2 else "")
        elif t == 1:
            over = ic.sparkle(84, 14, 6, "#ffffff", 2)
        rarity = ["common", "uncommon", "rare", "treasure"][t] if n != 50 else "not a material"
        f.write(f"source_{n:02d}", 96, 96, under + src(n) + over, f"source {n}: {name} ({rarity})", defs)
        if n != 50:
            f.write(f"source_{n:02d}_up", 96, 96, wanted(n), f"source {n} while a machine upgrade needs it",
                    radial_gradient("wanted", [(0, "#b8ff9a", 0.95), (0.65, "#7be05a", 0.5), (1, "#7be05a", 0)]))
    f.finish("`source_NN_up`: the same junk with a green glow and an up arrow, shown in the loot row "
             "while a machine upgrade needs it. Rarity shows as shine: uncommon (16-30) one glint, rare (31-45) sparkles, treasures "
             "(17 and 46-49) a soft glow behind.")


if __name__ == "__main__":
    main()
