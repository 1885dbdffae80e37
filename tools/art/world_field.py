#!/usr/bin/env python3
"""Generates assets/pictures/field/: the junk piles, the safe, the field monsters, the
battle enemies, the pile health bar, grade frames, the flying coin, the passage markers
and the final monster's portal.

    python3 tools/art/world_field.py          # write everything
    python3 tools/art/world_field.py --fit    # measure every canvas again (world_fit.json)
"""
import math
import sys

from world_svg import *  # noqa: F401,F403
from world_junk import at, shine, mound, tyre, drum, gear, pipes, sheet
import world_junk as J
import world_piles
import world_fit

REFIT = "--fit" in sys.argv
O = OL


def put(folder, name, body, role, anchor="bottom", defs="", margin=6, size=None, scale=1.0):
    if scale != 1.0:
        body = group(body, f"scale({fmt(scale)})")
    if size:
        w, h = size
        placed = group(body, f"translate({fmt(w / 2)} {fmt(h if anchor == 'bottom' else h / 2)})")
    else:
        w, h, placed = world_fit.fit(f"field/{name}", body, defs, anchor, margin, REFIT)
    folder.write(name, w, h, placed, role, defs)


# ====================================================================== safe
def safe(open_=False):
    w, h = 130, 140
    s = ellipse(0, -6, 90, 8, "#000000", None, opacity=0.18)
    for fx in (-w / 2 + 14, w / 2 - 30):
        s += rect(fx, -14, 16, 14, "#3a3f48", O, 4, rx=3)
    body = "#4f6a78"
    s += rect(-w / 2, -h - 10, w, h, body, O, 6, rx=12)
    s += rect(-w / 2 + 6, -h - 4, 10, h - 12, lighten(body, 0.2), None, rx=5)
    s += rect(-w / 2, -h - 10, w, 14, GOLD, O, 5, rx=6)
    s += rect(-w / 2, -24, w, 14, GOLD, O, 5, rx=4)
    if not open_:
        s += rect(-w / 2 + 16, -h + 12, w - 32, h - 42, darken(body, 0.12), O, 5, rx=8)
        for rx_, ry_ in ((-w / 2 + 26, -h + 22), (w / 2 - 26, -h + 22), (-w / 2 + 26, -38), (w / 2 - 26, -38)):
            s += circle(rx_, ry_, 4, METAL_LIGHT, O, 2)
        s += circle(-8, -h / 2 - 8, 26, METAL_LIGHT, O, 5)
        s += circle(-8, -h / 2 - 8, 18, METAL, O, 3)
        for i in range(12):
            a = math.radians(i * 30)
            s += line(-8 + 18 * math.cos(a), -h / 2 - 8 + 18 * math.sin(a), -8 + 23 * math.cos(a), -h / 2 - 8 + 23 * math.sin(a), O, 2)
        s += line(-8, -h / 2 - 8, -8, -h / 2 - 24, "#e0604a", 4)
        s += circle(-8, -h / 2 - 8, 5, GOLD, O, 2)
        s += rect(30, -h / 2 - 30, 12, 44, GOLD, O, 4, rx=5)
        s += path(f"M {-w / 2 + 20} {-36} q 10 -6 18 2", None, "#3a4f5a", 4)  # a dent
        s += polygon(star_points(w / 2 - 12, -h - 6, 12, 3.4, 4, 0), "#fffbe0", O, 2)
    else:
        # the open safe: dark inside with coins and a gem, the door swung out to the right
        s += rect(-w / 2 + 12, -h + 8, w - 24, h - 38, "#2a2c38", O, 5, rx=6)
        s += rect(-w / 2 + 12, -h / 2 - 12, w - 24, 8, "#4a4e5e", None)
        s += J.at(J.coin_stack(3, 14), -22, -h / 2 - 12)
        s += J.at(J.gem(14, "#5fd0e8"), 20, -h / 2 - 14)
        s += J.at(J.coin_stack(4, 13), -24, -32) + J.at(J.coin_stack(2, 13), 6, -32)
        s += J.at(J.gold_bar(40), 32, -32)
        glow = '<circle cx="0" cy="-80" r="90" fill="url(#safeglow)"/>\n'
        s = glow + s
        door = polygon([(w / 2, -h - 6), (w / 2 + 56, -h - 20), (w / 2 + 56, -10), (w / 2, -22)], darken(body, 0.1), O, 6)
        door += polygon([(w / 2 + 8, -h + 6), (w / 2 + 48, -h - 4), (w / 2 + 48, -30), (w / 2 + 8, -36)], body, O, 4)
        door += ellipse(w / 2 + 28, -h / 2 - 16, 9, 18, METAL_LIGHT, O, 4)
        s += door
        for x, y, r in ((-70, -150, 13), (60, -170, 10), (-30, -185, 9)):
            s += polygon(star_points(x, y, r, r * 0.28, 4, 0), "#fffbe0", O, 2)
    return s


SAFE_DEFS = radial_gradient("safeglow", [(0, "#fff3b0", 0.8), (1, "#fff3b0", 0)])


# ====================================================================== monsters 43-46
def stars_burst(x, y, r=40):
    s = ""
    for i, (dx, dy, k) in enumerate(((0, 0, 1), (-r * 0.9, r * 0.4, 0.6), (r * 0.8, -r * 0.6, 0.5))):
        s += polygon(star_points(x + dx, y + dy, r * 0.5 * k + 6, r * 0.2 * k + 2, 5), "#fff06a", O, 3)
    return s


def impact(x, y, r=46):
    pts = []
    for i in range(16):
        rr = r if i % 2 == 0 else r * 0.5
        a = math.radians(i * 22.5)
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    return polygon(pts, "#ffffff", O, 4) + polygon([(x + (p[0] - x) * 0.55, y + (p[1] - y) * 0.55) for p in pts], "#fff06a", None)


def face_eyes(x, y, r, hit, gap=None, colour=OL, glow=None):
    """A pair of eyes looking right; squeezed shut (> <) in the hit pose."""
    gap = gap if gap is not None else r * 3
    s = ""
    for i, ex in enumerate((x - gap / 2, x + gap / 2)):
        if hit:
            d = r * 0.9
            if i == 0:
                s += polyline([(ex - d, y - d), (ex + d * 0.6, y), (ex - d, y + d)], O, 6)
            else:
                s += polyline([(ex + d, y - d), (ex - d * 0.6, y), (ex + d, y + d)], O, 6)
        else:
            if glow:
                s += circle(ex, y, r * 1.25, glow, O, 4)
                s += circle(ex + r * 0.2, y, r * 0.55, colour, None)
                s += circle(ex + r * 0.35, y - r * 0.3, r * 0.22, WHITE, None)
            else:
                s += circle(ex, y, r * 1.2, WHITE, O, 4)
                s += circle(ex + r * 0.35, y, r * 0.7, colour, None)
                s += circle(ex + r * 0.55, y - r * 0.28, r * 0.26, WHITE, None)
    return s


def monster_golem(hit):
    """43: the rust golem, a walking heap of drums, pipes and a bucket head."""
    s = ellipse(0, -8, 120, 10, "#000000", None, opacity=0.2)
    body = ""
    for lx in (-40, 40):
        body += rect(lx - 22, -90, 44, 90, METAL_DARK, O, 6, rx=10)
        body += rect(lx - 32, -26, 64, 26, "#3d3b40", O, 6, rx=10)
    body += rect(-86, -230, 172, 160, RUST, O, 6, rx=30)
    body += rect(-86, -190, 172, 16, darken(RUST, 0.2), None)
    body += rect(-86, -120, 172, 16, darken(RUST, 0.2), None)
    body += rect(-74, -220, 18, 130, lighten(RUST, 0.25), None, rx=9)
    body += circle(30, -150, 18, METAL_LIGHT, O, 4) + circle(30, -150, 8, METAL_DARK, None)
    body += path("M -40 -110 q 14 -10 30 0", None, darken(RUST, 0.35), 5)
    # arms: pipes with tyre fists
    arm_rot = -30 if hit else 10
    body += at(rect(-16, 0, 32, 110, METAL, O, 6, rx=10) + at(tyre(26), 0, 150), -100, -210, 20 + (30 if hit else 0))
    body += at(rect(-16, 0, 32, 110, METAL, O, 6, rx=10) + at(tyre(26), 0, 150), 100, -210, -20 + arm_rot)
    # bucket head
    head = polygon([(-64, 0), (64, 0), (54, -110), (-54, -110)], "#8c99a6", O, 6)
    head += rect(-62, -120, 124, 18, METAL_LIGHT, O, 5, rx=8)
    head += path("M -54 -120 Q 0 -190 54 -120", None, O, 6)
    head += rect(-50, -100, 14, 90, lighten(METAL, 0.3), None, rx=7)
    head += face_eyes(14, -58, 13, hit, gap=46, glow="#f0e060")
    head += rect(-6, -26, 40, 12, O, None, rx=6) if not hit else ellipse(14, -22, 16, 12, O, None)
    head += polygon([(40, -110), (70, -150), (48, -106)], "#e0b04a", O, 4)
    body += at(head, 6, -230, -10 if hit else 0)
    s += at(body, 0, 0, -6 if hit else 0)
    if hit:
        s += impact(60, -250, 50) + stars_burst(-70, -380, 40)
    return s


def monster_fever(hit):
    """44: the fever sprite, a bouncing golden flame that starts fever mode."""
    s = ellipse(0, -8, 90, 10, "#000000", None, opacity=0.18)
    sq = (1.15, 0.82) if hit else (1, 1)
    b = ""
    # the flame crown
    for i, (x, hgt, c) in enumerate(((-50, 110, "#ff8a3a"), (0, 150, "#ff6a3a"), (50, 110, "#ff8a3a"))):
        b += path(f"M {x - 40} -150 Q {x - 30} {-150 - hgt * 0.6} {x} {-150 - hgt} Q {x + 30} {-150 - hgt * 0.6} {x + 40} -150 Z", c, O, 6)
        b += path(f"M {x - 20} -150 Q {x - 14} {-150 - hgt * 0.4} {x} {-150 - hgt * 0.66} Q {x + 14} {-150 - hgt * 0.4} {x + 20} -150 Z", "#ffd36b", None)
    b += ellipse(0, -100, 110, 96, "#f5c43a", O, 6)
    b += ellipse(-40, -150, 36, 22, "#fff0a0", None)
    b += path("M -96 -70 Q 0 -10 96 -70 Q 80 -12 0 -6 Q -80 -12 -96 -70 Z", "#e0a030", None)
    b += ellipse(0, -100, 110, 96, None, O, 6)
    b += face_eyes(24, -118, 15, hit, gap=60)
    if hit:
        b += ellipse(24, -64, 20, 16, O, None) + ellipse(24, -60, 12, 8, "#e0604a", None)
    else:
        b += path("M -6 -76 Q 24 -46 54 -76 Z", O, O, 4) + path("M 8 -66 Q 24 -56 40 -66 Q 24 -60 8 -66 Z", "#e0604a", None)
    b += ellipse(-32, -84, 14, 9, "#f29a8a", None, opacity=0.8) + ellipse(78, -88, 12, 8, "#f29a8a", None, opacity=0.8)
    # little arms and feet
    b += ellipse(-104, -90, 18, 26, "#f5c43a", O, 5, rot=-30 if not hit else -70)
    b += ellipse(104, -96, 18, 26, "#f5c43a", O, 5, rot=30 if not hit else 70)
    b += ellipse(-40, -8, 28, 14, "#e0a030", O, 5) + ellipse(40, -8, 28, 14, "#e0a030", O, 5)
    s += group(b, f"scale({sq[0]} {sq[1]})")
    for x, y, r in ((-130, -230, 14), (140, -200, 12), (120, -300, 9), (-150, -120, 9)):
        s += polygon(star_points(x, y, r, r * 0.3, 4, 0), "#fffbe0", O, 2.5)
    if hit:
        s += impact(-80, -170, 44) + stars_burst(90, -300, 34)
    return s


def monster_king(hit):
    """45: the junk king, the final monster: a giant of scrap with a crown of bent pipes."""
    s = ellipse(0, -10, 330, 18, "#000000", None, opacity=0.22)
    b = ""
    body_c, body_d, body_l = "#5e5070", "#4a3e5c", "#7a6a8c"
    # legs
    for lx in (-130, 130):
        b += rect(lx - 60, -170, 120, 170, body_d, O, 7, rx=30)
        b += rect(lx - 80, -50, 160, 50, "#3a3148", O, 7, rx=20)
        b += at(tyre(34), lx, -60)
    # the great body of heaped junk
    pts = [(-280, -140), (-300, -300), (-250, -470), (-120, -560), (0, -580), (130, -560), (250, -470), (300, -300), (280, -140), (150, -100), (-150, -100)]
    b += path(smooth_d(pts), body_c, O, 7)
    b += path(smooth_d([(-240, -180), (-260, -320), (-210, -450), (-140, -500), (-180, -340)]), body_l, None)
    # embedded junk
    b += at(J.tv(110, "#8a6a50"), -170, -210, -14)
    b += at(J.car_door(130, "#e0604a"), 170, -200, 16)
    b += at(J.sheet(120, 80, "#8c99a6"), -40, -160, -6)
    b += at(J.road_sign(80), 220, -380, 26, 0.9)
    b += at(tyre(40), -230, -360, 0)
    b += at(J.crate(60), 40, -140, 8)
    # arms: crane claws
    arm_l = rect(-40, 0, 80, 200, METAL_DARK, O, 7, rx=30) + rect(-30, 10, 20, 170, lighten(METAL_DARK, 0.2), None, rx=10)
    claw = path("M -70 190 L -90 290 L -40 250 L -10 300 L 10 250 L 40 300 L 90 290 L 70 190 Z", "#e0b04a", O, 7)
    b += at(arm_l + claw, -270, -430, 8 if not hit else 70)
    b += at(arm_l + claw, 270, -430, -8 if not hit else -100)
    # the face
    face = ellipse(0, 0, 190, 130, "#3a2f4a", O, 7)
    face += face_eyes(30, -20, 30, hit, gap=150, colour="#e0604a", glow="#ffd36b")
    if hit:
        face += ellipse(30, 70, 70, 34, O, None)
    else:
        teeth = "M -70 50 L 130 50 L 110 100 L -50 100 Z"
        face += path(teeth, O, O, 5)
        for i in range(7):
            x = -60 + i * 27
            face += polygon([(x, 52), (x + 22, 52), (x + 11, 76)], "#f4e4c1", None)
            face += polygon([(x + 8, 98), (x + 26, 98), (x + 17, 80)], "#f4e4c1", None)
    face += path("M -60 -70 L 20 -44", None, O, 12) + path("M 130 -76 L 60 -46", None, O, 12)
    b += at(face, 0, -400)
    # crown of bent pipes and forks with a gem
    crown = rect(-150, -40, 300, 50, "#e0b04a", O, 7, rx=10)
    for i, (x, hgt) in enumerate(((-130, 90), (-65, 130), (0, 170), (65, 130), (130, 90))):
        crown += polygon([(x - 22, -36), (x, -36 - hgt), (x + 22, -36)], "#e0b04a", O, 6)
        crown += circle(x, -36 - hgt, 12, ("#e0604a", "#5fd0e8", "#7cc35a", "#5fd0e8", "#e0604a")[i], O, 4)
    crown += at(J.gem(26, "#c9a7f0"), 0, -8)
    crown += rect(-140, -30, 280, 12, "#f5d77a", None, rx=6)
    b += at(crown, 10, -555, -6 if hit else 4)
    s += at(b, 0, 0, -4 if hit else 0)
    if hit:
        s += impact(150, -470, 80) + stars_burst(-240, -700, 60)
    return s


def monster_mimic(hit):
    """46: the bin mimic, a rubbish bin with a hungry lid and an eye on a stalk."""
    s = ellipse(0, -8, 86, 9, "#000000", None, opacity=0.18)
    b = ""
    for lx in (-36, 36):
        b += path(f"M {lx} -40 q {lx * 0.3} 24 {lx * 0.6} 40", None, O, 16) + path(f"M {lx} -40 q {lx * 0.3} 24 {lx * 0.6} 40", None, "#7c8f5a", 8)
    body = "#6d8a7a"
    b += polygon([(-70, -190), (70, -190), (60, -30), (-60, -30)], body, O, 6)
    for i in range(4):
        x = -46 + i * 30
        b += line(x, -176, x + (1.5 - i) * 2, -44, darken(body, 0.2), 5)
    b += rect(-62, -180, 14, 140, lighten(body, 0.25), None, rx=7)
    # mouth: the gap between bin and lid
    mouth_open = 70 if hit else 46
    b += path(f"M -72 -190 L 72 -190 L 60 {-190 - mouth_open} L -60 {-190 - mouth_open} Z", "#3a1f2a", O, 6)
    for i in range(6):
        x = -54 + i * 22
        b += polygon([(x, -190), (x + 18, -190), (x + 9, -170)], "#f4e4c1", O, 3)
        b += polygon([(x, -190 - mouth_open), (x + 18, -190 - mouth_open), (x + 9, -210 - mouth_open)], "#f4e4c1", O, 3)
    b += path(f"M -10 -192 q 30 30 70 14 q -10 -26 -40 -22 Z", "#e0708a", O, 4)
    lid = ellipse(0, 0, 82, 16, darken(body, 0.05), O, 6) + rect(-12, -20, 24, 14, METAL_DARK, O, 4, rx=5)
    b += at(lid, 0, -196 - mouth_open, -16 if hit else -8)
    # the eye on a stalk
    stalk_x = 40
    b += path(f"M {stalk_x} {-200 - mouth_open} q 30 -50 10 -100", None, O, 14) + path(f"M {stalk_x} {-200 - mouth_open} q 30 -50 10 -100", None, "#7c8f5a", 7)
    ex, ey = stalk_x + 10, -300 - mouth_open
    if hit:
        b += circle(ex, ey, 24, "#f4e4c1", O, 5) + polyline([(ex - 12, ey - 10), (ex + 8, ey), (ex - 12, ey + 10)], O, 6)
    else:
        b += circle(ex, ey, 24, "#f4e4c1", O, 5) + circle(ex + 8, ey, 12, O, None) + circle(ex + 12, ey - 5, 4, WHITE, None)
    b += path("M -40 -120 q 10 -30 30 -20", "#9b8a5a", O, 4)  # a sticker-like patch
    s += at(b, 0, 0, 8 if hit else 0)
    if hit:
        s += impact(-60, -260, 42) + stars_burst(80, -380, 32)
    return s


MONSTERS = {
    43: ("the rust golem, a walking heap of drums and pipes with a bucket head", monster_golem),
    44: ("the fever sprite, a golden flame that starts fever mode when beaten", monster_fever),
    45: ("the junk king, the final monster: a giant of scrap with a crown of bent pipes", monster_king),
    46: ("the bin mimic, a rubbish bin with a hungry lid and an eye on a stalk", monster_mimic),
}


MONSTER_SCALE = {43: 0.8, 44: 0.8, 45: 1.0, 46: 0.75}


# ====================================================================== battle enemies 0-4
def enemy_dog(hit, head_only=False):
    """0: a stray zombie dog with stitches and a bolt."""
    s = ellipse(0, -6, 130, 10, "#000000", None, opacity=0.18)
    c, cd, cl = "#9cb898", "#7c9a78", "#c0d8b8"
    b = ""
    for lx, back in ((-80, True), (60, True), (-60, False), (80, False)):
        col = cd if back else c
        b += rect(lx - 14, -90, 28, 90, col, O, 6, rx=12) + ellipse(lx + 8, -6, 22, 10, col, O, 5)
    b += path("M -120 -150 q -50 -40 -30 -90", None, O, 16) + path("M -120 -150 q -50 -40 -30 -90", None, c, 8)
    b += ellipse(-150, -244, 14, 10, "#f4e4c1", O, 4) + ellipse(-142, -232, 14, 10, "#f4e4c1", O, 4)
    b += ellipse(0, -130, 130, 62, c, O, 6)
    b += ellipse(-20, -156, 80, 22, cl, None)
    for i in range(4):
        b += line(-50 + i * 14, -118, -50 + i * 14, -100, O, 3)
    b += line(-58, -108, 0, -108, O, 3)
    b += path("M 40 -90 q 20 -16 40 0", None, cd, 6)
    head = ellipse(0, 0, 80, 66, c, O, 6)
    head += path("M 40 10 Q 110 10 110 40 Q 100 70 50 56 Z", cl, O, 6)  # snout
    head += ellipse(106, 30, 14, 11, O, None)
    head += path("M -40 -40 L -70 -110 L -10 -60 Z", cd, O, 6)   # ears
    head += path("M 20 -56 L 40 -120 L 54 -46 Z", c, O, 6)
    head += rect(-30, -90, 18, 30, METAL, O, 4, rx=4) + rect(-36, -98, 30, 12, METAL_LIGHT, O, 3, rx=3)  # the bolt
    if hit:
        head += polyline([(14, -22), (34, -8), (14, 6)], O, 6)
        head += ellipse(80, 66, 20, 14, O, None)
    else:
        head += circle(30, -10, 16, WHITE, O, 4) + circle(36, -10, 9, O, None) + circle(40, -14, 3.5, WHITE, None)
        head += path("M 60 60 q 20 20 40 0", None, O, 5)
        head += path("M 70 64 q 6 26 14 2", "#e0708a", O, 4)
    head += path("M -60 10 l 24 -8 m -18 -6 l 6 14 m 4 -16 l 6 14", None, O, 3)  # stitches
    if head_only:
        return head
    b += at(head, 110, -190, 12 if hit else -4)
    s += at(b, 0, 0, -5 if hit else 0)
    if hit:
        s += impact(150, -260, 46) + stars_burst(40, -360, 36)
    return s


def enemy_raider(hit, head_only=False):
    """1: a wasteland raider with a mohawk, goggles and a tyre shoulder pad."""
    s = ellipse(0, -6, 90, 9, "#000000", None, opacity=0.18)
    b = ""
    for lx in (-22, 22):
        b += rect(lx - 16, -120, 32, 110, "#4a5a7a", O, 6, rx=10)
        b += path(f"M {lx - 22} -8 L {lx - 22} -30 L {lx + 16} -30 Q {lx + 36} -28 {lx + 36} -8 Z", "#3a2a22", O, 5)
    b += rect(-56, -250, 112, 140, "#6a4a3a", O, 6, rx=22)
    b += polygon([(-20, -250), (20, -250), (0, -210)], SKIN, O, 4)
    b += rect(-56, -140, 112, 18, "#3a2a22", O, 5)
    b += rect(-12, -142, 24, 22, GOLD, O, 4, rx=4)
    for i in range(3):
        b += circle(-30 + i * 30, -200, 4, METAL_LIGHT, None)
    b += at(J.tyre_flat(36), -58, -220, -70, 0.9)  # shoulder pad
    # the arm with a wrench
    arm = rect(-14, 0, 28, 90, "#6a4a3a", O, 6, rx=12) + circle(0, 96, 16, SKIN, O, 5)
    wrench = rect(-8, -70, 16, 140, METAL, O, 5, rx=6) + path("M -22 -96 L -22 -64 L 22 -64 L 22 -96 L 10 -96 L 10 -78 L -10 -78 L -10 -96 Z", METAL_LIGHT, O, 5)
    arm += at(wrench, 0, 96, 30 if not hit else -20)
    b += at(arm, 40, -236, -40 if not hit else 40)
    head = circle(0, 0, 74, SKIN, O, 6)
    head += ellipse(-50, 6, 16, 20, SKIN_SHADE, O, 5)
    for i in range(6):
        x = -46 + i * 18
        head += polygon([(x - 12, -62 + abs(i - 2.5) * 4), (x + 4, -120 + abs(i - 2.5) * 10), (x + 12, -60 + abs(i - 2.5) * 4)], "#e0604a", O, 5)
    head += rect(-60, -34, 128, 30, "#3b2a22", O, 4, rx=12)
    head += circle(14, -20, 20, "#7fd0e8" if not hit else "#3b2a22", O, 4) + circle(56, -20, 16, "#7fd0e8" if not hit else "#3b2a22", O, 4)
    if not hit:
        head += circle(20, -24, 6, WHITE, None) + circle(60, -24, 5, WHITE, None)
    head += path("M 20 40 L 74 32 L 70 60 Q 40 70 22 56 Z", "#3a2a22", O, 4)  # a bandana mask
    head += polygon([(30, 46), (40, 46), (35, 54)], "#f4e4c1", None)
    if head_only:
        return head
    b += at(head, 14, -318, 10 if hit else 0)
    s += at(b, 0, 0, -6 if hit else 0)
    if hit:
        s += impact(70, -330, 44) + stars_burst(-60, -430, 34)
    return s


def enemy_crow(hit, head_only=False):
    """2: a mutant crow with a bolt on its head and tattered wings."""
    s = ellipse(0, -6, 70, 8, "#000000", None, opacity=0.14)
    c, cd, cl = "#3e3a52", "#2a2638", "#5a5474"
    b = ""
    b += line(-20, -40, -20, -4, "#e0b04a", 8) + line(20, -40, 24, -4, "#e0b04a", 8)
    b += path("M -40 -4 L -20 -10 L 0 -4 M 4 -4 L 24 -10 L 44 -4", None, "#e0b04a", 6)
    wing_up = not hit
    wing = path("M 0 0 L -160 -120 L -150 -80 L -190 -70 L -160 -40 L -180 -20 L -130 -10 L -120 20 Z", cd, O, 6)
    b += at(wing, -20, -180, 0 if wing_up else 50)
    b += ellipse(0, -150, 90, 110, c, O, 6)
    b += ellipse(20, -120, 50, 66, cl, None)
    b += path("M -80 -110 L -150 -80 L -140 -60 L -70 -80 Z", cd, O, 5)  # tail
    head = circle(0, 0, 66, c, O, 6)
    head += polygon([(46, -6), (130, 14), (46, 34)], "#e0b04a", O, 6) + line(50, 14, 120, 14, O, 3)
    head += rect(-20, -86, 18, 28, METAL, O, 4, rx=4) + rect(-26, -94, 30, 12, METAL_LIGHT, O, 3, rx=3)
    head += path("M -40 -50 L -60 -86 L -24 -58 Z", c, O, 5)
    if hit:
        head += polyline([(10, -30), (30, -16), (10, -2)], "#ffd36b", 7)
    else:
        head += circle(22, -16, 18, "#ffd36b", O, 4) + circle(28, -16, 8, O, None) + circle(31, -20, 3, WHITE, None)
        head += path("M 4 -40 L 44 -30", None, O, 7)
    if head_only:
        return head
    b += at(head, 50, -250, 12 if hit else 0)
    wing2 = path("M 0 0 L 150 -130 L 150 -90 L 190 -90 L 160 -50 L 190 -30 L 130 -10 L 110 20 Z", c, O, 6)
    b += at(wing2, -10, -170, 0 if wing_up else -40, flip=False) if False else at(group(wing2, "scale(-1 1)"), -10, -170, 0 if wing_up else 40)
    s += at(b, 0, -30, -8 if hit else 0)
    if hit:
        s += impact(80, -300, 42) + stars_burst(-40, -400, 32)
    return s


def enemy_bot(hit, head_only=False):
    """3: a rogue scrap robot on one wheel with a saw arm."""
    s = ellipse(0, -6, 80, 9, "#000000", None, opacity=0.18)
    b = at(tyre(40), 0, 0)
    b += rect(-20, -96, 40, 30, METAL_DARK, O, 5)
    b += rect(-70, -230, 140, 140, "#e0b04a", O, 6, rx=20)
    b += rect(-58, -218, 16, 110, "#f5d77a", None, rx=8)
    for i in range(5):
        b += polygon([(-70 + i * 28, -110), (-56 + i * 28, -110), (-42 + i * 28, -96), (-56 + i * 28, -96)], O, None)
    b += rect(-40, -190, 80, 50, "#3a3f48", O, 4, rx=8)
    for i in range(3):
        b += rect(-30 + i * 22, -180, 14, 30, ("#7cc35a", "#e0604a", "#5fa3c7")[i], None, rx=3)
    # saw arm
    saw = rect(-12, 0, 24, 90, METAL, O, 5, rx=10)
    blade = []
    for i in range(24):
        r = 46 if i % 2 == 0 else 36
        a = math.radians(i * 15)
        blade.append((r * math.cos(a), r * math.sin(a)))
    saw += at(polygon(blade, METAL_LIGHT, O, 4) + circle(0, 0, 12, METAL_DARK, O, 3), 0, 110)
    b += at(saw, 70, -210, -70 if not hit else -20)
    b += at(rect(-12, 0, 24, 80, METAL, O, 5, rx=10) + circle(0, 90, 18, METAL_DARK, O, 5), -70, -210, 30)
    head = rect(-56, -90, 112, 90, "#8c99a6", O, 6, rx=16)
    head += line(0, -90, 0, -130, O, 5) + circle(0, -136, 10, "#e0604a" if not hit else "#ffd36b", O, 4)
    head += rect(-40, -70, 90, 40, "#2a282d", O, 4, rx=10)
    if hit:
        head += polyline([(-20, -60), (0, -50), (-20, -40)], "#e0604a", 6) + polyline([(36, -60), (16, -50), (36, -40)], "#e0604a", 6)
    else:
        head += circle(-8, -50, 10, "#e0604a", None) + circle(28, -50, 10, "#e0604a", None)
        head += circle(-5, -54, 3, WHITE, None) + circle(31, -54, 3, WHITE, None)
    head += rect(-20, -22, 50, 10, O, None, rx=4)
    if head_only:
        return head
    b += at(head, 10, -230, 10 if hit else 0)
    s += at(b, 0, 0, -6 if hit else 0)
    if hit:
        s += impact(90, -280, 44) + stars_burst(-50, -390, 32)
    return s


def enemy_rat(hit, head_only=False):
    """4: a sewer rat brute in a hard hat, swinging a pipe."""
    s = ellipse(0, -6, 100, 9, "#000000", None, opacity=0.18)
    c, cd, cl = "#8a7a8a", "#6e5e70", "#b0a0b0"
    b = path("M -70 -60 Q -170 -40 -160 -140", None, O, 16) + path("M -70 -60 Q -170 -40 -160 -140", None, "#e0a0a8", 8)
    for lx in (-34, 34):
        b += rect(lx - 18, -90, 36, 84, cd, O, 6, rx=14) + ellipse(lx + 10, -8, 28, 12, "#e0a0a8", O, 5)
    b += ellipse(0, -170, 90, 110, c, O, 6)
    b += ellipse(20, -150, 56, 80, cl, None)
    b += rect(-90, -140, 180, 30, "#5fa3c7", O, 5, rx=10)  # overall straps
    b += line(-40, -250, -60, -140, "#5fa3c7", 12) + line(40, -250, 60, -140, "#5fa3c7", 12)
    arm = rect(-16, 0, 32, 90, c, O, 6, rx=14) + circle(0, 96, 18, "#e0a0a8", O, 5)
    arm += at(rect(-10, -110, 20, 170, RUST, O, 5, rx=6) + rect(-16, -120, 32, 26, darken(RUST, 0.2), O, 4, rx=4), 0, 96, 20 if not hit else -30)
    b += at(arm, 70, -240, -40 if not hit else 30)
    head = ellipse(0, 0, 80, 64, c, O, 6)
    head += path("M 50 -10 Q 130 10 120 30 Q 110 50 50 40 Z", c, O, 6)
    head += circle(122, 26, 12, "#e0708a", O, 4)
    for i in range(3):
        head += line(96, 34 + i * 8, 146, 30 + i * 14, O, 3)
    head += circle(-40, -50, 34, c, O, 6) + circle(-40, -50, 20, "#e0a0a8", None)
    head += rect(60, 36, 16, 18, "#f4e4c1", O, 3)  # buck tooth
    if hit:
        head += polyline([(10, -20), (32, -6), (10, 8)], O, 6)
    else:
        head += circle(30, -8, 15, WHITE, O, 4) + circle(36, -8, 8, O, None) + circle(39, -12, 3, WHITE, None)
        head += path("M 10 -32 L 48 -22", None, O, 6)
    hat = path("M -70 -30 Q -60 -100 10 -100 Q 80 -100 84 -30 Z", "#f0c43a", O, 6) + rect(-84, -38, 190, 18, "#f0c43a", O, 6, rx=8)
    hat += rect(-6, -96, 24, 60, "#f5d77a", None, rx=8)
    head += at(hat, 0, -30)
    if head_only:
        return head
    b += at(head, 40, -290, 12 if hit else 0)
    s += at(b, 0, 0, -6 if hit else 0)
    if hit:
        s += impact(120, -300, 46) + stars_burst(-50, -420, 34)
    return s


# role, drawing, where the head's centre sits in the face badge and its scale there
ENEMIES = {
    0: ("a stray zombie dog with stitches and a bolt", enemy_dog, (-20, 10, 1.0)),
    1: ("a wasteland raider with a mohawk, goggles and a wrench", enemy_raider, (-4, 24, 1.0)),
    2: ("a mutant crow with a bolt on its head", enemy_crow, (-20, 16, 1.2)),
    3: ("a rogue scrap robot on one wheel with a saw arm", enemy_bot, (-8, 60, 1.3)),
    4: ("a sewer rat brute in a hard hat with a pipe", enemy_rat, (-30, 30, 1.0)),
}


def enemy_face(num):
    """The face for the encounter alert: the enemy's head in a round badge."""
    _, fn, (hx, hy, k) = ENEMIES[num]
    r = 120
    s = circle(0, 0, r, "#f4e4c1", O, 8)
    s += circle(0, 0, r - 14, ("#e0604a", "#f0a83a", "#7c5a8a", "#5fa3c7", "#7cc35a")[num], None)
    s += path(f"M {-r + 30} -40 A {r - 30} {r - 30} 0 0 1 -40 {-r + 30}", None, "#ffffff", 8, opacity=0.5)
    s += group(fn(False, head_only=True), f"translate({hx} {hy}) scale({k})")
    return s


# ====================================================================== the pile health bar
BAR_W, BAR_H = 200, 36


def hp_frame():
    return (rect(-BAR_W / 2 + 3, -BAR_H / 2 + 3, BAR_W - 6, BAR_H - 6, "#3a2c34", O, 6, rx=BAR_H / 2 - 3)
            + rect(-BAR_W / 2 + 10, -BAR_H / 2 + 9, BAR_W - 20, 6, "#54434e", None, rx=3))


def hp_fill():
    w, h = BAR_W - 16, BAR_H - 16
    return (rect(-w / 2, -h / 2, w, h, "#e0604a", None, rx=h / 2)
            + rect(-w / 2 + h / 2, h / 2 - 6, w - h, 5, "#b84a3a", None, rx=2.5)
            + rect(-w / 2 + 8, -h / 2 + 3, w - 16, 5, "#ff9a80", None, rx=2.5))


GRADES = [
    ("plain wood: an ordinary pile", "#b5803f", "#d09a57", None),
    ("iron with rivets", "#8c99a6", "#b8c3cc", "rivets"),
    ("bronze with a star", "#c8743a", "#e8a060", "star"),
    ("gold with gems", GOLD, GOLD_LIGHT, "gems"),
    ("purple crystal with a crown: the toughest", "#9a6ad0", "#c9a7f0", "crown"),
]


def grade_frame(i):
    _, c, cl, deco = GRADES[i]
    w, h = BAR_W, BAR_H
    ring = (f"M {-w / 2 + h / 2} {-h / 2} L {w / 2 - h / 2} {-h / 2} A {h / 2} {h / 2} 0 0 1 {w / 2 - h / 2} {h / 2} "
            f"L {-w / 2 + h / 2} {h / 2} A {h / 2} {h / 2} 0 0 1 {-w / 2 + h / 2} {-h / 2} Z "
            f"M {-w / 2 + h / 2} {-h / 2 + 8} A {h / 2 - 8} {h / 2 - 8} 0 0 0 {-w / 2 + h / 2} {h / 2 - 8} "
            f"L {w / 2 - h / 2} {h / 2 - 8} A {h / 2 - 8} {h / 2 - 8} 0 0 0 {w / 2 - h / 2} {-h / 2 + 8} Z")
    s = path(ring, c, O, 4, evenodd=True)
    s += rect(-w / 2 + h / 2, -h / 2 + 2, w - h, 3, cl, None, rx=1.5)
    if deco == "rivets":
        for x in (-w / 2 + 10, w / 2 - 10):
            s += circle(x, 0, 4, cl, O, 2)
    elif deco == "star":
        s += polygon(star_points(-w / 2 + 6, 0, 16, 7), cl, O, 3)
    elif deco == "gems":
        s += polygon([(-w / 2 - 2, 0), (-w / 2 + 10, -14), (-w / 2 + 22, 0), (-w / 2 + 10, 14)], "#e0604a", O, 3)
        s += polygon([(w / 2 + 2, 0), (w / 2 - 10, -14), (w / 2 - 22, 0), (w / 2 - 10, 14)], "#5fd0e8", O, 3)
    elif deco == "crown":
        s += polygon([(-w / 2 - 4, 10), (-w / 2 - 4, -14), (-w / 2 + 6, -4), (-w / 2 + 14, -18), (-w / 2 + 22, -4),
                      (-w / 2 + 32, -14), (-w / 2 + 32, 10)], GOLD, O, 3)
        s += circle(-w / 2 + 14, 2, 4, "#5fd0e8", None)
        s += polygon(star_points(w / 2 - 6, 0, 14, 5, 4, 0), "#fffbe0", O, 2.5)
    return s


# ====================================================================== the flying coin
def coin():
    s = circle(0, 0, 26, GOLD, O, 4)
    s += circle(0, 0, 19, GOLD_DARK, None)
    s += circle(0, 0, 17, GOLD, None)
    heart = "M 0 10 C -16 0 -14 -12 -6 -12 C -2 -12 0 -8 0 -6 C 0 -8 2 -12 6 -12 C 14 -12 16 0 0 10 Z"
    s += path(heart, "#f5d77a", GOLD_DARK, 3)
    s += path("M -16 -10 A 19 19 0 0 1 -4 -19", None, "#fff4c0", 4)
    return s


# ====================================================================== passages
def passage_arrow():
    s = ellipse(0, -4, 50, 6, "#000000", None, opacity=0.16)
    s += rect(-10, -190, 20, 190, WOOD_DARK, O, 6, rx=4)
    s += path("M -4 -10 l -14 10 m 22 -10 l 14 10", None, O, 5)
    board = polygon([(-70, -40), (40, -40), (80, 0), (40, 40), (-70, 40)], WOOD, O, 6)
    board += polygon([(-60, -30), (36, -30), (66, 0), (36, 30), (-60, 30)], None, WOOD_DARK, 3)
    board += polygon([(-40, -12), (10, -12), (10, -24), (44, 0), (10, 24), (10, 12), (-40, 12)], "#f4e4c1", O, 3)
    s += at(board, 14, -150, -4)
    s += circle(4, -186, 6, METAL, O, 3)
    s += at(J.cone(40), 44, 0)
    return s


def passage_door():
    s = ellipse(0, -4, 120, 8, "#000000", None, opacity=0.16)
    s += rect(-100, -300, 200, 300, BRICK, O, 6)
    for i in range(6):
        y = -290 + i * 48
        off = 0 if i % 2 else 24
        for j in range(4):
            s += rect(-96 + off + j * 48, y, 40, 18, BRICK_DARK, None, rx=3)
    s += rect(-66, -240, 132, 240, "#3a2c34", O, 6)
    s += rect(-56, -232, 112, 232, "#5a7a8a", O, 5, rx=4)
    s += rect(-46, -220, 92, 90, "#6a8a9a", O, 3, rx=3)
    s += rect(-46, -116, 92, 100, "#6a8a9a", O, 3, rx=3)
    s += circle(38, -120, 7, GOLD, O, 3)
    s += rect(-80, -272, 160, 26, "#4a5a6a", O, 5, rx=4)
    s += circle(0, -284, 14, LIGHT, O, 4)
    s += polygon([(-18, -290), (18, -290), (10, -302), (-10, -302)], METAL_DARK, O, 3)
    s += rect(-110, -8, 220, 14, "#8a7a70", O, 4)
    return s


def passage_ladder():
    s = ellipse(0, -4, 70, 7, "#000000", None, opacity=0.16)
    s += rect(-70, -360, 140, 26, METAL_DARK, O, 6, rx=6)   # the hatch frame above
    s += polygon([(-62, -360), (40, -420), (52, -400), (-50, -350)], METAL, O, 5)  # open hatch lid
    for x in (-40, 40):
        s += rect(x - 8, -350, 16, 350, "#8c99a6", O, 5, rx=4)
    for i in range(9):
        y = -30 - i * 36
        s += rect(-34, y, 68, 10, METAL_LIGHT, O, 4, rx=3)
    s += rect(-40, -346, 12, 330, "#b8c3cc", None, rx=4)
    s += polygon(star_points(0, -440, 14, 4, 4, 0), "#fffbe0", O, 2.5)
    return s


def passage_manhole():
    s = ellipse(0, -24, 110, 28, "#2a2432", O, 6)
    s += ellipse(0, -26, 90, 20, "#120e18", None)
    lid = ellipse(0, 0, 96, 22, METAL_DARK, O, 6) + ellipse(0, -2, 78, 16, METAL, None)
    for i in range(-2, 3):
        lid += line(i * 22 - 14, -10, i * 22 + 14, 8, METAL_DARK, 4)
    s += at(lid, 96, -30, -18, 0.72)
    s += rect(-10, -116, 20, 30, "#7cc35a", O, 4)
    s += polygon([(-30, -88), (30, -88), (0, -52)], "#7cc35a", O, 4)
    return s


def passage_gate():
    s = ellipse(0, -4, 220, 10, "#000000", None, opacity=0.16)
    for x in (-170, 130):
        s += rect(x, -400, 40, 400, WOOD_DARK, O, 6, rx=4)
    s += rect(-200, -430, 400, 50, WOOD, O, 6, rx=6)
    cols = ["#8c99a6", RUST, "#9b8a5a", "#7c8f5a"]
    for i in range(4):
        s += rect(-190 + i * 95, -470 + (i % 2) * 10, 90, 50, cols[i], O, 5, rot=(-4, 3, -2, 5)[i])
    s += bunting(-170, -370, 170, -370, 50, 26, 30, ("#e0604a", "#f0a83a", "#7cc35a", "#5fa3c7"))
    s += polygon([(-40, -500), (40, -500), (60, -470), (-60, -470)], "#e0604a", O, 5)
    s += path("M 0 -494 C -10 -500 -14 -486 0 -476 C 14 -486 10 -500 0 -494 Z", "#f5d77a", None)
    for x in (-150, 150):
        s += circle(x, -440, 12, LIGHT, O, 4)
    return s


def passage_stairs():
    s = ellipse(0, -4, 160, 8, "#000000", None, opacity=0.16)
    s += path("M -150 0 L -150 -200 A 150 120 0 0 1 150 -200 L 150 0 Z", "#8a7a80", O, 6)
    s += path("M -110 0 L -110 -190 A 110 90 0 0 1 110 -190 L 110 0 Z", "#1e1826", O, 5)
    for i in range(5):
        y = -20 - i * 26
        w = 100 - i * 14
        s += rect(-w, y, 2 * w, 20, mix("#8a7a80", "#1e1826", 0.2 + i * 0.15), None)
    for i in range(7):
        a = math.radians(180 + i * 30)
        s += line(130 * math.cos(a), -200 + 105 * math.sin(a), 150 * math.cos(a), -200 + 120 * math.sin(a), O, 4)
    s += rect(-170, -40, 20, 40, "#6d7884", O, 4) + rect(150, -40, 20, 40, "#6d7884", O, 4)
    s += line(-160, -40, -100, -150, "#6d7884", 8) + line(160, -40, 100, -150, "#6d7884", 8)
    s += circle(0, -236, 14, LIGHT, O, 4)
    return s


# ====================================================================== the final portal
PORTAL_DEFS = (radial_gradient("pglow", [(0, "#f0d0ff", 0.95), (0.35, "#b070f0", 0.7), (0.7, "#6a3ab0", 0.45), (1, "#4a2a90", 0)])
               + radial_gradient("paura", [(0, "#c9a7f0", 0.5), (1, "#c9a7f0", 0)]))


def portal():
    s = ellipse(0, -10, 260, 16, "#000000", None, opacity=0.2)
    s += circle(0, -300, 300, "url(#paura)", None)
    # the ring of scrap and stone
    ring_pts_out = [(math.cos(math.radians(a)) * 190, -300 + math.sin(math.radians(a)) * 260) for a in range(0, 360, 10)]
    s += polygon(ring_pts_out, "#5e5070", O, 7)
    s += ellipse(0, -300, 150, 215, "url(#pglow)", None)
    # the swirl
    for k in range(4):
        d = []
        for i in range(40):
            t = i / 39
            a = math.radians(k * 90 + t * 300)
            r = 20 + t * 120
            d.append((math.cos(a) * r, -300 + math.sin(a) * r * 1.4))
        s += polyline(d, "#f0d8ff", 6 - k, opacity=0.8)
    s += ellipse(0, -300, 28, 40, "#ffffff", None, opacity=0.9)
    # stones and junk around the ring with glowing runes
    for i, a in enumerate(range(0, 360, 30)):
        x = math.cos(math.radians(a)) * 190
        y = -300 + math.sin(math.radians(a)) * 260
        s += at(rect(-26, -22, 52, 44, ("#7a6a8c", "#8c99a6", "#6a5a78")[i % 3], O, 5, rx=8), x, y, a + 90)
        s += circle(x, y, 8, "#9cf07a" if i % 2 else "#ffd36b", O, 2.5)
    # two pillars with lamps and a base
    for x in (-230, 230):
        s += rect(x - 30, -300, 60, 300, "#4a3e5c", O, 6, rx=8)
        s += rect(x - 40, -330, 80, 36, "#3a3148", O, 6, rx=6)
        s += circle(x, -356, 20, "#c9a7f0", O, 4)
        s += circle(x, -356, 40, "url(#paura)", None)
    s += rect(-260, -40, 520, 40, "#3a3148", O, 6, rx=8)
    for i in range(6):
        s += rect(-240 + i * 82, -30, 60, 20, "#5e5070", None, rx=4)
    for x, y, r in ((-150, -560, 16), (170, -520, 12), (-60, -620, 10), (90, -600, 14)):
        s += polygon(star_points(x, y, r, r * 0.3, 4, 0), "#f0d8ff", O, 2.5)
    return s


# ====================================================================== main
def main():
    f = Folder("field", "field objects")
    for num in sorted(world_piles.PILES):
        body, role = world_piles.pile_svg(num)
        put(f, f"pile_{num:02d}", body, f"junk pile, object {num}: {role}", scale=world_piles.scale(num))
    put(f, "safe", safe(False), "the safe (object 39), closed", defs="")
    put(f, "safe_open", safe(True), "the safe, broken open with coins and a gem inside", defs=SAFE_DEFS)
    for num, (role, fn) in MONSTERS.items():
        k = MONSTER_SCALE[num]
        put(f, f"monster_{num}_idle", fn(False), f"monster, object {num}: {role} — idle", scale=k)
        put(f, f"monster_{num}_hit", fn(True), f"monster, object {num}: {role} — hit", scale=k)
    for num, (role, fn, _) in ENEMIES.items():
        put(f, f"enermy_{num}_idle", fn(False), f"battle enemy {num}: {role} — idle")
        put(f, f"enermy_{num}_hit", fn(True), f"battle enemy {num}: {role} — hit")
        put(f, f"enermy_{num}_face", enemy_face(num), f"battle enemy {num}'s face for the encounter alert (centred)",
            anchor="centre", size=(260, 260))
    put(f, "hp_frame", hp_frame(), "pile health bar: the dark trough (centred)", anchor="centre", size=(BAR_W, BAR_H))
    put(f, "hp_fill", hp_fill(), "pile health bar: the red fill, scaled from its left edge (centred)", anchor="centre",
        size=(BAR_W - 16, BAR_H - 16))
    for i, (role, *_rest) in enumerate(GRADES):
        put(f, f"grade_{i}", grade_frame(i), f"health bar frame of grade {i}: {role} (centred, drawn over the bar)",
            anchor="centre", size=(BAR_W + 16, BAR_H + 8))
    put(f, "coin", coin(), "the coin that flies out of a broken pile (centred)", anchor="centre", size=(60, 60))
    put(f, "passage_arrow", passage_arrow(), "passage marker: a signpost arrow (mirror it to point left)")
    put(f, "passage_door", passage_door(), "passage marker: a door in a brick wall with a lamp")
    put(f, "passage_ladder", passage_ladder(), "passage marker: a ladder up to an open hatch")
    put(f, "passage_manhole", passage_manhole(), "passage marker: an open manhole with an arrow down")
    put(f, "passage_gate", passage_gate(), "passage marker: the town gate of scrap with bunting")
    put(f, "passage_stairs", passage_stairs(), "passage marker: stairs down into a tunnel")
    put(f, "finalboss_potal", portal(), "the final monster's portal: a swirling vortex in a ring of scrap", defs=PORTAL_DEFS)
    f.finish("Props and figures stand on their bottom edge, horizontally centred (the game places them by "
             "their bottom centre) and face right. The health bar parts, grade frames and the coin are "
             "placed by their centre: `field/hp_frame`, `field/hp_fill` and `field/grade_N` share the same "
             "centre; the fill is 184x20 inside the 200x36 frame and is scaled from its left edge.")
    world_fit.save()


if __name__ == "__main__":
    main()
