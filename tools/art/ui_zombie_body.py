"""The zombie's shared body and her whole-figure state pictures.

Canvas 260x270; feet on the bottom edge, centred at x = 130. Every layered part
(ui_zombie_parts.py) is drawn on this same canvas so the layers stack exactly.
"""
from ui_svg import (OL, ZSKIN, ZSKIN_SHADE, ZSKIN_LIGHT, METAL, METAL_LIGHT, WHITE, circle, ellipse,
                    line, path, rect)

W, H = 260, 270
CX = 130
HEAD = (130, 122, 64, 56)  # cx, cy, rx, ry
EYE_L, EYE_R, EYE_Y = 106, 154, 132
MOUTH = (130, 160)
BLUSH = "#e9a0a0"


def stitches(x1, y1, x2, y2, n=3, size=5):
    b = line(x1, y1, x2, y2, OL, 3)
    for i in range(n):
        t = (i + 0.5) / n
        x, y = x1 + (x2 - x1) * t, y1 + (y2 - y1) * t
        b += line(x - 3, y - size, x + 3, y + size, OL, 3)
    return b


def limbs():
    b = ""
    # legs and feet
    for x in (111, 149):
        b += line(x, 224, x, 252, OL, 27) + line(x, 224, x, 252, ZSKIN, 20)
    b += ellipse(108, 259, 17, 8, ZSKIN_SHADE, OL, 6) + ellipse(152, 259, 17, 8, ZSKIN_SHADE, OL, 6)
    # arms hang a little out from the shoulders
    b += path("M 104 190 Q 86 204 82 226", None, OL, 24) + path("M 104 190 Q 86 204 82 226", None, ZSKIN, 17)
    b += path("M 156 190 Q 174 204 178 226", None, OL, 24) + path("M 156 190 Q 174 204 178 226", None, ZSKIN, 17)
    b += circle(81, 230, 11.5, ZSKIN, OL, 5) + circle(179, 230, 11.5, ZSKIN, OL, 5)
    b += stitches(72, 206, 90, 212, 2)  # a mended elbow
    return b


def torso():
    b = path("M 100 176 Q 130 168 160 176 Q 170 204 168 232 Q 130 242 92 232 Q 90 204 100 176 Z",
             ZSKIN, OL, 6)
    b += path("M 100 186 Q 96 210 98 228 L 108 231 Q 104 208 108 184 Z", ZSKIN_SHADE, None)
    b += rect(140, 200, 16, 14, "#cfe3c8", OL, 3, rx=2)  # a patch
    b += line(143, 203, 153, 211, OL, 2) + line(153, 203, 143, 211, OL, 2)
    return b


def bolts():
    b = ""
    for x0, x1 in ((100, 84), (160, 176)):
        b += line(x0, 180, x1, 180, OL, 12) + line(x0, 180, x1, 180, METAL, 6)
        b += rect(min(x1, x1 + (x1 - x0) // 4) - 3, 172, 8, 16, METAL_LIGHT, OL, 3, rx=2)
    return b


def head():
    cx, cy, rx, ry = HEAD
    b = ellipse(62, 130, 9, 12, ZSKIN, OL, 5) + ellipse(198, 130, 9, 12, ZSKIN, OL, 5)  # ears
    b += ellipse(cx, cy, rx, ry, ZSKIN, OL, 6)
    b += path("M 78 148 Q 96 176 130 178 Q 164 176 182 148 Q 168 170 130 172 Q 92 170 78 148 Z",
              ZSKIN_SHADE, None)
    b += path("M 80 96 Q 90 78 110 72", None, ZSKIN_LIGHT, 5)
    b += ellipse(90, 152, 11, 7, BLUSH, None, opacity=0.55)
    b += ellipse(170, 152, 11, 7, BLUSH, None, opacity=0.55)
    b += stitches(168, 100, 186, 114, 3, 4)  # a stitched scar on the brow, mostly under the hair
    b += stitches(74, 160, 86, 166, 2, 4)
    return b


def body():
    """The bare shared body below the head: clothes go between it and the head."""
    return limbs() + bolts() + torso()


def rags():
    """The plain look's tattered shirt (untinted)."""
    cloth, shade = "#a89a84", "#8b7d69"
    b = path("M 98 176 Q 130 168 162 176 Q 172 204 170 236 L 160 230 L 152 242 L 142 232 L 132 244 "
             "L 122 232 L 110 242 L 102 230 L 90 236 Q 88 204 98 176 Z", cloth, OL, 6)
    b += path("M 98 182 Q 92 210 94 232 L 104 228 Q 100 206 106 180 Z", shade, None)
    b += path("M 98 178 L 84 200 L 94 206 L 102 192 Z", cloth, OL, 5)
    b += path("M 162 178 L 176 200 L 166 206 L 158 192 Z", cloth, OL, 5)
    b += rect(116, 196, 20, 18, "#c9b48a", OL, 3, rx=2) + stitches(118, 199, 134, 199, 3, 2)
    b += path("M 126 174 L 130 186 L 134 174", None, OL, 4)
    return b


def plain_eyes():
    return "".join(ellipse(x, EYE_Y, 8, 10, OL, None) + circle(x + 3, EYE_Y - 4, 3.2, WHITE, None)
                   for x in (EYE_L, EYE_R))


def plain_mouth():
    return path("M 120 158 Q 130 166 140 158", None, OL, 4.5)


def plain_hair():
    """Lank dishevelled hair of the plain look (untinted, a dusty brown)."""
    c, s = "#8a7a66", "#6f604f"
    b = path("M 62 132 Q 58 58 130 54 Q 202 58 198 132 Q 192 108 180 100 L 172 110 L 164 96 L 152 108 "
             "L 140 94 L 128 106 L 116 94 L 104 108 L 94 96 L 84 110 Q 70 108 62 132 Z", c, OL, 6)
    b += path("M 90 66 Q 110 58 130 58 Q 104 66 96 80 Z", "#a8977f", None)
    b += path("M 128 54 Q 120 36 108 34", None, OL, 8) + path("M 128 54 Q 120 36 108 34", None, c, 3)
    return b


def plain():
    return body() + rags() + head() + plain_eyes() + plain_mouth() + plain_hair()


def silhouette():
    """The diary's look for a form not yet met: the figure as a dark shape with a glint."""
    dark = "#4a3d52"
    b = ""
    for x in (111, 149):
        b += line(x, 224, x, 252, OL, 27) + line(x, 224, x, 252, dark, 20)
    b += ellipse(108, 259, 17, 8, dark, OL, 6) + ellipse(152, 259, 17, 8, dark, OL, 6)
    for d in ("M 104 190 Q 86 204 82 226", "M 156 190 Q 174 204 178 226"):
        b += path(d, None, OL, 24) + path(d, None, dark, 17)
    b += circle(81, 230, 11.5, dark, OL, 5) + circle(179, 230, 11.5, dark, OL, 5)
    b += path("M 100 176 Q 130 168 160 176 Q 170 204 168 232 Q 130 242 92 232 Q 90 204 100 176 Z",
              dark, OL, 6)
    b += ellipse(*HEAD, dark, OL, 6)
    b += path("M 62 132 Q 58 58 130 54 Q 202 58 198 132 Q 180 96 130 96 Q 80 96 62 132 Z", dark, OL, 6)
    # a question mark drawn as a stroke, so no text is needed
    q = "M 112 106 Q 112 86 130 86 Q 150 86 150 104 Q 150 118 132 124 L 131 138"
    b += path(q, None, "#8f7fa0", 13) + circle(131, 156, 7, "#8f7fa0", None)
    b += path("M 84 90 Q 96 72 116 66", None, "#6d5d78", 5)
    return b
