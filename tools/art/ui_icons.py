"""Small shared symbols drawn by the HUD, item and effect generators (coin, gem, heart …).

Each function draws around a centre (cx, cy) at size s (about the symbol's half width), with
outline width w, so the same symbol serves a 64 px counter and a 24 px map badge.
"""
import math

from ui_svg import (OL, WHITE, GOLD, GOLD_LIGHT, GOLD_DARK, METAL, METAL_LIGHT, circle, ellipse, line,
                    path, polygon, star_points)


def heart_d(cx, cy, s):
    return (f"M {cx} {cy + s * 0.85} C {cx - s * 1.5} {cy - s * 0.1} {cx - s * 0.8} {cy - s * 1.15} {cx} {cy - s * 0.45} "
            f"C {cx + s * 0.8} {cy - s * 1.15} {cx + s * 1.5} {cy - s * 0.1} {cx} {cy + s * 0.85} Z")


def heart(cx, cy, s, fill="#e0604a", w=4):
    return (path(heart_d(cx, cy, s), fill, OL, w)
            + path(f"M {cx - s * 0.7} {cy - s * 0.3} Q {cx - s * 0.6} {cy - s * 0.7} {cx - s * 0.25} {cy - s * 0.6}",
                   None, WHITE, w * 0.8, opacity=0.8))


def coin(cx, cy, s, w=4):
    b = circle(cx, cy, s, GOLD, OL, w)
    b += circle(cx, cy, s * 0.72, GOLD_LIGHT, GOLD_DARK, w * 0.6)
    b += path(heart_d(cx, cy + s * 0.05, s * 0.36), GOLD, GOLD_DARK, w * 0.6)
    b += path(f"M {cx - s * 0.62} {cy - s * 0.3} A {s * 0.7} {s * 0.7} 0 0 1 {cx - s * 0.2} {cy - s * 0.66}", None,
              WHITE, w * 0.7)
    return b


def diamond(cx, cy, s, w=4, fill="#6fd3f0", shade="#3fa8d0", light="#c9f3ff"):
    top, mid, bot = cy - s * 0.75, cy - s * 0.25, cy + s * 0.9
    outer = [(cx - s * 0.55, top), (cx + s * 0.55, top), (cx + s, mid), (cx, bot), (cx - s, mid)]
    b = polygon(outer, fill, OL, w)
    b += polygon([(cx - s, mid), (cx + s, mid), (cx, bot)], shade, None)
    b += polygon([(cx - s * 0.3, mid), (cx + s * 0.3, mid), (cx, bot)], fill, None)
    b += polygon([(cx - s * 0.55, top), (cx - s * 0.2, top), (cx - s * 0.45, mid), (cx - s, mid)], light, None)
    b += line(cx - s, mid, cx + s, mid, OL, w * 0.5)
    b += polygon(outer, None, OL, w)
    return b


def pill(cx, cy, s, w=4, a="#e0604a", b_="#f6f2e8", rot=-35):
    body = (f"M {cx - s * 0.95} {cy} a {s * 0.42} {s * 0.42} 0 0 1 {s * 0.42} {-s * 0.42} L {cx} {cy - s * 0.42} "
            f"L {cx} {cy + s * 0.42} L {cx - s * 0.53} {cy + s * 0.42} a {s * 0.42} {s * 0.42} 0 0 1 {-s * 0.42} {-s * 0.42} Z")
    other = (f"M {cx + s * 0.95} {cy} a {s * 0.42} {s * 0.42} 0 0 1 {-s * 0.42} {s * 0.42} L {cx} {cy + s * 0.42} "
             f"L {cx} {cy - s * 0.42} L {cx + s * 0.53} {cy - s * 0.42} a {s * 0.42} {s * 0.42} 0 0 1 {s * 0.42} {s * 0.42} Z")
    g = path(body, a, OL, w) + path(other, b_, OL, w)
    g += line(cx - s * 0.7, cy - s * 0.2, cx - s * 0.25, cy - s * 0.2, WHITE, w * 0.7)
    return f'<g transform="rotate({rot} {cx} {cy})">\n{g}</g>\n'


def drop(cx, cy, s, fill="#5fa3c7", w=4):
    d = (f"M {cx} {cy - s} Q {cx + s * 0.2} {cy - s * 0.5} {cx + s * 0.72} {cy + s * 0.1} "
         f"A {s * 0.74} {s * 0.74} 0 1 1 {cx - s * 0.72} {cy + s * 0.1} Q {cx - s * 0.2} {cy - s * 0.5} {cx} {cy - s} Z")
    return (path(d, fill, OL, w)
            + path(f"M {cx - s * 0.4} {cy + s * 0.2} Q {cx - s * 0.42} {cy + s * 0.55} {cx - s * 0.1} {cy + s * 0.65}",
                   None, WHITE, w * 0.8, opacity=0.85))


def bolt(cx, cy, s, fill="#ffd34d", w=4):
    pts = [(cx + s * 0.15, cy - s), (cx - s * 0.6, cy + s * 0.12), (cx - s * 0.02, cy + s * 0.12),
           (cx - s * 0.2, cy + s), (cx + s * 0.6, cy - s * 0.15), (cx + s * 0.04, cy - s * 0.15)]
    return polygon(pts, fill, OL, w)


def drumstick(cx, cy, s, w=4):
    b = line(cx + s * 0.15, cy + s * 0.15, cx + s * 0.75, cy + s * 0.75, OL, s * 0.36 + w)
    b += line(cx + s * 0.15, cy + s * 0.15, cx + s * 0.75, cy + s * 0.75, "#f6f2e8", s * 0.36)
    b += circle(cx + s * 0.82, cy + s * 0.62, s * 0.17, "#f6f2e8", OL, w * 0.7)
    b += circle(cx + s * 0.62, cy + s * 0.84, s * 0.17, "#f6f2e8", OL, w * 0.7)
    b += ellipse(cx - s * 0.18, cy - s * 0.18, s * 0.62, s * 0.52, "#c8743a", OL, w, rot=45)
    b += ellipse(cx - s * 0.36, cy - s * 0.3, s * 0.18, s * 0.1, "#e69a5a", None, rot=45)
    return b


def star(cx, cy, s, fill="#ffd34d", w=4, inner=0.48):
    return (polygon(star_points(cx, cy, s, s * inner), fill, OL, w)
            + polygon(star_points(cx - s * 0.1, cy - s * 0.1, s * 0.4, s * 0.2), "#fff3b0", None))


def sparkle(cx, cy, s, fill="#fff6c8", w=3):
    return polygon(star_points(cx, cy, s, s * 0.3, 4), fill, OL, w)


def gear_d(cx, cy, r, teeth=8, depth=0.22):
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        rr = r if (i % 4) in (0, 1) else r * (1 - depth)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return "M " + " L ".join(f"{x:.1f} {y:.1f}" for x, y in pts) + " Z"


def gear(cx, cy, r, fill=METAL, w=4):
    return path(gear_d(cx, cy, r), fill, OL, w) + circle(cx, cy, r * 0.35, "#4a4a52", OL, w * 0.8)


def cross(cx, cy, s, fill="#e0604a", w=4):
    a, b = s * 0.35, s
    pts = [(cx - a, cy - b), (cx + a, cy - b), (cx + a, cy - a), (cx + b, cy - a), (cx + b, cy + a), (cx + a, cy + a),
           (cx + a, cy + b), (cx - a, cy + b), (cx - a, cy + a), (cx - b, cy + a), (cx - b, cy - a), (cx - a, cy - a)]
    return polygon(pts, fill, OL, w)


def crowbar_icon(cx, cy, s, w=4):
    d = (f"M {cx - s * 0.7} {cy + s * 0.8} L {cx + s * 0.3} {cy - s * 0.4} "
         f"Q {cx + s * 0.6} {cy - s * 0.85} {cx + s * 0.9} {cy - s * 0.6} Q {cx + s * 1.0} {cy - s * 0.4} {cx + s * 0.8} {cy - s * 0.3}")
    return (path(d, None, OL, s * 0.28 + w * 2) + path(d, None, METAL_LIGHT, s * 0.28)
            + line(cx - s * 0.7, cy + s * 0.8, cx - s * 0.38, cy + s * 0.42, "#e0604a", s * 0.28))
