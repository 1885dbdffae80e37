"""The hero's figure frames (assets/pictures/hero/).

One rig, posed per frame: limbs are round-capped strokes (outline stroke under a colour
stroke), so a pose is just a set of angles. Frames share one 320x240 canvas with the feet
on the bottom edge at x = 160, so switching frames never makes the figure jump.
"""
import math

from ui_svg import (OL, SKIN, SKIN_SHADE, METAL, METAL_LIGHT, WOOD, WOOD_DARK, WOOD_LIGHT, WHITE,
                    Folder, circle, ellipse, group, line, path, polygon, rect, tr)

W, H = 320, 240
GROUND_X, GROUND_Y = 160, 237

JACKET = "#5fa3c7"
JACKET_SHADE = "#4a86a8"
JACKET_LIGHT = "#8cc4e0"
PANTS = "#7d5b43"
PANTS_FAR = "#604432"
BOOT = "#6b4429"
BOOT_FAR = "#523320"
SOLE = "#d8c09a"
HAIR = "#6b4429"
HAIR_LIGHT = "#8e5e38"
SCARF = "#d9553f"
SCARF_SHADE = "#b03f2e"
BLUSH = "#f09a8a"
GRIP = "#d9553f"
SKIN_FAR = "#e0ae86"


def limb(length, width, color, outline=OL):
    return (line(0, 0, 0, length, outline, width + 7)
            + line(0, 0, 0, length, color, width))


def crowbar():
    body = ""
    shaft = (0, -10, 0, 78)
    hook = "M 0 78 Q 0 96 -15 96 Q -24 96 -26 88"
    body += line(*shaft, OL, 14)
    body += path(hook, None, OL, 14)
    body += path("M 0 -10 L -6 -20", None, OL, 12)
    body += line(*shaft, METAL, 7)
    body += path(hook, None, METAL, 7)
    body += path("M 0 -10 L -6 -20", None, METAL, 6)
    body += line(1.8, 22, 1.8, 74, METAL_LIGHT, 2.2)
    body += line(0, 0, 0, 18, GRIP, 8)
    body += line(-4, 6, 4, 9, "#a33a2a", 2)
    return body


def boot(color):
    d = "M -11 30 L 11 30 Q 15 37 24 39 Q 31 41 30 47 L 30 50 L -13 50 Q -14 40 -11 30 Z"
    sole = "M -13 45 L 30 45 L 30 50 L -13 50 Z"
    return path(d, color, OL, 5) + path(sole, SOLE, OL, 4)


def leg(angle, far):
    body = limb(34, 19, PANTS_FAR if far else PANTS) + boot(BOOT_FAR if far else BOOT)
    return group(body, tr(rot=angle))


def arm(angle, far, weapon=None, wrist=0):
    sleeve = JACKET_SHADE if far else JACKET
    body = line(0, 0, 0, 36, OL, 24) + line(0, 0, 0, 28, sleeve, 17)
    body += line(0, 29, 0, 33, "#e8e2d2", 17)  # cuff
    if weapon:
        body += group(crowbar(), tr(0, 40, rot=wrist))
    body += circle(0, 40, 10.5, SKIN_FAR if far else SKIN, OL, 5)
    return group(body, tr(rot=angle))


def eyes(kind):
    if kind == "open":
        return (ellipse(25, 0, 5.8, 8.2, OL, None) + circle(26.8, -3.4, 2.4, WHITE, None)
                + line(17, -16, 31, -17, OL, 4.5))
    if kind == "blink":
        return path("M 18 1 Q 25 5 32 1", None, OL, 4.5) + line(17, -13, 31, -14, OL, 4.5)
    if kind == "shut":  # sleeping: a calm downward arc
        return path("M 17 -1 Q 25 6 33 -1", None, OL, 4.5)
    if kind == "dizzy":
        d = ("M 25 0 m -2 0 a 2 2 0 1 1 4 0 a 4 4 0 1 1 -8 0 a 6 6 0 1 1 12 0 "
             "a 8 8 0 1 1 -16 0")
        return path(d, None, OL, 3)
    if kind in ("tired", "spent"):  # the lid half down, or all but shut, over a bagged eye
        lid = 1 if kind == "tired" else 5
        return (ellipse(25, 1, 5.8, 8.2, OL, None) + circle(26.8, 2, 2.2, WHITE, None)
                + path(f"M 17 {lid} Q 25 {lid - 4} 33 {lid} L 33 -10 L 17 -10 Z", SKIN, None)
                + path(f"M 17 {lid} Q 25 {lid - 4} 33 {lid}", None, OL, 4.5)
                + path("M 19 13 Q 25 16 31 13", None, SKIN_SHADE, 3)
                + line(17, -13, 31, -12, OL, 4.5))
    if kind == "fierce":
        return (ellipse(25, 1, 5.8, 7.5, OL, None) + circle(26.8, -2.4, 2.4, WHITE, None)
                + line(16, -15, 32, -10, OL, 5))
    raise ValueError(kind)


def mouth(kind):
    if kind == "smile":
        return path("M 29 23 Q 36 29 43 22", None, OL, 4.5)
    if kind == "open":
        return path("M 30 20 Q 37 32 45 20 Z", "#8a3a33", OL, 4)
    if kind == "grit":
        return path("M 29 21 L 44 19 L 43 26 L 30 27 Z", WHITE, OL, 4) + line(36, 20, 36, 27, OL, 2)
    if kind == "flat":
        return path("M 30 24 Q 36 26 42 24", None, OL, 4.5)
    if kind == "pant":  # out of breath
        return path("M 27 18 Q 35 38 45 17 Z", "#8a3a33", OL, 4) + ellipse(36.5, 28.5, 5, 3, "#f08a9a", None)
    if kind == "oh":
        return ellipse(37, 24, 4, 5, "#8a3a33", OL, 4)
    raise ValueError(kind)


def head(eye="open", mouth_kind="smile", goggles=True, nightcap=False, tuft=True):
    b = ""
    if tuft:  # hair behind the head; flattened when he lies on it
        b += path("M -36 -20 L -62 -30 L -50 -8 L -64 4 L -44 12 L -50 26 L -28 18 Z",
              HAIR, OL, 6)
    b += ellipse(0, 0, 48, 45, SKIN, OL, 6)
    b += path("M -30 30 Q 0 48 34 32 Q 10 40 -30 30 Z", SKIN_SHADE, None)  # jaw shade
    b += path("M 44 -6 Q 56 2 46 11", SKIN, OL, 5)  # nose
    if tuft:  # the ear; hidden against the pillow when lying
        b += ellipse(-16, 6, 7.5, 9, SKIN, OL, 5)
        b += path("M -18 2 Q -13 6 -17 10", None, SKIN_SHADE, 3)
    if nightcap:
        b += path("M -46 -8 Q -40 -52 4 -50 Q 40 -48 46 -14 Q 0 -30 -46 -8 Z", "#7da7d9", OL, 6)
        b += path("M -40 -30 Q -70 -60 -92 -30 L -80 -26 Q -64 -44 -44 -20 Z", "#7da7d9", OL, 6)
        b += path("M -48 -6 Q 0 -34 48 -12 L 46 -4 Q 0 -24 -46 2 Z", WHITE, OL, 5)
        b += circle(-90, -26, 10, WHITE, OL, 5)
    else:
        hair = ("M 38 -18 L 52 -34 L 30 -36 L 38 -58 L 14 -47 L 6 -68 L -12 -48 L -32 -62 "
                "L -34 -40 L -56 -40 L -44 -20 Q -30 -14 -22 -8 L -22 6 Q -18 -12 -2 -22 "
                "Q 18 -28 38 -18 Z")
        b += path(hair, HAIR, OL, 6)
        b += path("M 2 -50 L 8 -60 L 12 -46 Z M -24 -44 L -28 -54 L -16 -46 Z", HAIR_LIGHT, None)
        if goggles:
            b += path("M 14 -36 Q -20 -40 -46 -22", None, OL, 9)
            b += path("M 14 -36 Q -20 -40 -46 -22", None, "#4a4a4a", 4.5)
            b += rect(8, -46, 30, 20, METAL, OL, 5, rx=9)
            b += rect(14, -42, 19, 12, "#7fd0e8", OL, 3, rx=6)
            b += line(18, -40, 24, -40, WHITE, 3)
    b += eyes(eye)
    b += ellipse(31, 15, 8, 5, BLUSH, None, opacity=0.7)
    b += mouth(mouth_kind)
    return b


def torso():
    b = ""
    b += path("M -26 -104 Q 0 -110 24 -104 Q 30 -80 29 -52 Q 0 -44 -29 -52 Q -30 -80 -26 -104 Z",
              JACKET, OL, 6)
    b += path("M -22 -100 Q -26 -78 -24 -55 L -14 -53 Q -16 -80 -12 -102 Z", JACKET_SHADE, None)
    b += path("M 14 -100 Q 20 -80 20 -56", None, JACKET_LIGHT, 3)
    b += line(8, -100, 10, -52, OL, 3)  # zip
    b += rect(12, -74, 13, 10, JACKET_SHADE, OL, 3, rx=2)  # pocket
    # pants
    b += path("M -28 -58 L 27 -58 L 25 -38 Q 0 -33 -26 -38 Z", PANTS, OL, 6)
    b += rect(-27, -60, 54, 8, "#5a3a28", OL, 4, rx=2)  # belt
    b += rect(6, -61, 10, 10, "#e0b04a", OL, 3, rx=2)
    return b


def backpack(with_bar=True):
    b = ""
    if with_bar:
        b += group(crowbar(), tr(-36, -76, rot=160))
    b += rect(-50, -106, 30, 54, WOOD, OL, 6, rx=9)
    b += rect(-50, -106, 30, 22, WOOD_DARK, OL, 5, rx=9)
    b += rect(-46, -74, 20, 14, WOOD_LIGHT, OL, 4, rx=4)
    return b


def scarf(flap=0):
    b = path(f"M -18 -106 Q -40 {-104 + flap} -54 {-94 + flap} L -50 {-84 + flap} "
             f"Q -36 {-92 + flap} -16 -96 Z", SCARF_SHADE, OL, 5)
    b += path("M -24 -110 Q 0 -118 26 -108 Q 28 -100 24 -96 Q 0 -104 -24 -96 Q -28 -102 -24 -110 Z",
              SCARF, OL, 5)
    return b


def strap():
    return path("M -18 -102 Q 0 -80 22 -56", None, "#5a3a28", 5)


def figure(p):
    """p: pose angles (degrees; 0 = limb straight down, negative = forward)."""
    bob = p.get("bob", 0)
    lean = p.get("lean", 0)
    hip = (0, -50 + bob)
    upper = ""
    far_arm = group(arm(p["arm_far"], True), tr(-10, -94))
    near_arm = group(arm(p["arm_near"], False, p.get("weapon"), p.get("wrist", 0)), tr(8, -94))
    hd = group(head(p.get("eye", "open"), p.get("mouth", "smile"), nightcap=p.get("nightcap", False),
                    tuft=not p.get("lying")),
               tr(4, -146 + p.get("head_bob", 0), rot=p.get("head_rot", 0)))
    upper += far_arm
    if not p.get("lying"):
        upper += backpack(with_bar=not p.get("weapon"))
    upper += scarf(p.get("flap", 0))
    upper += torso()
    upper += strap()
    if p.get("weapon_behind"):
        upper += near_arm + hd
    else:
        upper += hd + near_arm
    legs_far = group(leg(p["leg_far"], True), tr(-7, -48))
    legs_near = group(leg(p["leg_near"], False), tr(6, -48))
    # upper body leans about the hip, legs stay planted
    body = legs_far + group(group(upper, tr(0, bob)), tr(rot=lean, cx=hip[0], cy=hip[1])) + legs_near
    return body


def swoosh(cx, cy, r, a0, a1, width):
    outer, inner = [], []
    n = 24
    for i in range(n + 1):
        t = i / n
        a = math.radians(a0 + (a1 - a0) * t)
        w = width * math.sin(math.pi * t) ** 0.8
        outer.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        inner.append((cx + (r - w) * math.cos(a), cy + (r - w) * math.sin(a)))
    pts = outer + inner[::-1]
    return (polygon(pts, WHITE, None, opacity=0.75)
            + polygon(outer[n // 3:], None, None))


def place(body):
    return group(body, tr(GROUND_X, GROUND_Y))


def lying(p):
    """The upright rig turned onto its back: head to the left, face up."""
    return group(figure(dict(p, lying=True)), tr(GROUND_X + 100, GROUND_Y - 52, rot=-90))


def zzz(x, y, s):
    d = f"M {x} {y} l {s} 0 l {-s} {s} l {s} 0"
    return path(d, None, OL, 9) + path(d, None, WHITE, 4.5)


def star(cx, cy, r):
    from ui_svg import star_points
    return polygon(star_points(cx, cy, r, r * 0.45), "#ffd34d", OL, 4)


def main():
    f = Folder("hero", "the hero's figure")
    stand = dict(arm_far=8, arm_near=-6, leg_far=4, leg_near=-4)
    f.write("idle_0", W, H, place(figure(stand)), "idle, breath in (loop with idle_1)")
    f.write("idle_1", W, H, place(figure(dict(stand, bob=3, head_bob=1, arm_far=11, arm_near=-9, flap=3))),
            "idle, breath out")
    walk = [
        dict(leg_near=-28, leg_far=26, arm_near=24, arm_far=-24, bob=0, flap=4),
        dict(leg_near=-2, leg_far=8, arm_near=4, arm_far=-4, bob=-4, flap=0),
        dict(leg_near=26, leg_far=-28, arm_near=-24, arm_far=24, bob=0, flap=4),
        dict(leg_near=8, leg_far=-2, arm_near=-4, arm_far=4, bob=-4, flap=0),
    ]
    for i, w in enumerate(walk):
        f.write(f"walk_{i}", W, H, place(figure(dict(w, lean=3))), f"walk cycle frame {i} of 4")
    # swing A: an overhead chop
    sa = [
        dict(arm_near=112, arm_far=30, wrist=45, leg_near=-14, leg_far=16, lean=-8, weapon=True,
             eye="fierce", mouth="grit"),
        dict(arm_near=-95, arm_far=-20, wrist=-10, leg_near=-24, leg_far=22, lean=6, weapon=True,
             eye="fierce", mouth="open", flap=6),
        dict(arm_near=-40, arm_far=10, wrist=-25, leg_near=-26, leg_far=24, lean=12, bob=3,
             weapon=True, eye="fierce", mouth="grit", flap=8),
    ]
    arcs_a = [None, (GROUND_X + 8, GROUND_Y - 94, 122, -150, 10, 26), None]
    for i, pose in enumerate(sa):
        body = place(figure(pose))
        if arcs_a[i]:
            body = swoosh(*arcs_a[i]) + body
        f.write(f"attack_a_{i}", W, H, body, f"swing A (overhead chop) frame {i} of 3"
                + (", with the motion arc" if arcs_a[i] else ""))
    # swing B: a low-to-high sweep
    sb = [
        dict(arm_near=70, arm_far=-10, wrist=30, leg_near=-10, leg_far=14, lean=-6, weapon=True,
             weapon_behind=True, eye="fierce", mouth="grit"),
        dict(arm_near=-80, arm_far=20, wrist=-8, leg_near=-24, leg_far=22, lean=8, weapon=True,
             eye="fierce", mouth="open", flap=6),
        dict(arm_near=-118, arm_far=30, wrist=-35, leg_near=-22, leg_far=20, lean=4, bob=-2,
             weapon=True, eye="fierce", mouth="smile", flap=8),
    ]
    arcs_b = [None, (GROUND_X + 8, GROUND_Y - 94, 122, 60, -40, 26), None]
    for i, pose in enumerate(sb):
        body = place(figure(pose))
        if arcs_b[i]:
            body = swoosh(*arcs_b[i]) + body
        f.write(f"attack_b_{i}", W, H, body, f"swing B (rising sweep) frame {i} of 3"
                + (", with the motion arc" if arcs_b[i] else ""))
    down = dict(arm_far=30, arm_near=-25, leg_far=10, leg_near=-6, eye="dizzy", mouth="oh")
    body = lying(down) + star(70, 120, 12) + star(100, 96, 9) + star(44, 100, 8)
    f.write("collapsed", W, H, body, "collapsed, flat on his back with dizzy eyes")
    sleep = dict(arm_far=20, arm_near=-35, leg_far=6, leg_near=-4, eye="shut", mouth="flat",
                 nightcap=True)
    body = lying(sleep) + zzz(96, 96, 16) + zzz(120, 64, 22) + zzz(150, 26, 28)
    f.write("sleeping", W, H, body, "asleep on his back in a night cap, with z marks")
    f.finish("All frames share the 320x240 canvas; the feet (or the lying body) rest on the "
             "bottom edge, centred at x = 160. The figure faces right; the game mirrors it. "
             "In the middle frame of either swing the crowbar's head is about 135 px ahead of the "
             "feet and 110 px above the ground, a good place for the swing's hit-box.")


if __name__ == "__main__":
    main()
