"""Writes the zombie's pictures (assets/pictures/zombie/) and her 67 forms
(data/zombie_looks.json): each form is a stack of shared-canvas layers in drawing order.

Run: python3 tools/art/ui_zombie.py
"""
import json
import math
import os

import ui_zombie_body as zb
from ui_svg import (OL, WHITE, ZSKIN, Folder, ROOT, circle, ellipse, group, line, path, polygon,
                    radial_gradient, star_points)
from ui_zombie_parts import acc_parts, cloth_parts, eye_parts, hair_parts, mouth_parts

# The vaccine colours that tint each group (r, g, b in 0..1).
GROUP_COLORS = [(0.41, 0.83, 0), (1, 0.8, 0), (0.07, 0.67, 0.8), (0.9, 0.08, 0), (0.95, 0.5, 0.09),
                (1, 0, 1)]

# Forms: (hair, eyes, mouth, clothing, accessory or None). Within a group no hair and no
# clothing repeat (group 3's last two reuse a hair with another outfit), so every form
# reads differently at a glance even though the group shares one tint.
FORMS = [
    [  # group 0: 14 forms
        (0, 0, 0, 0, 16), (1, 1, 3, 4, 0), (3, 8, 2, 3, 5), (2, 2, 7, 7, 4), (13, 3, 9, 2, 3),
        (6, 4, 6, 9, 12), (5, 7, 5, 12, 17), (10, 11, 10, 8, 8), (4, 0, 4, 10, 10), (9, 5, 11, 1, 19),
        (8, 9, 1, 5, 18), (11, 10, 8, 6, 2), (12, 6, 9, 11, 6), (7, 3, 2, 13, 1),
    ],
    [  # group 1: 14 forms
        (6, 1, 9, 0, 14), (0, 3, 0, 10, 0), (2, 5, 11, 1, 7), (3, 0, 10, 11, 10), (1, 4, 5, 9, 15),
        (5, 8, 3, 3, 16), (4, 2, 1, 7, 3), (9, 11, 2, 13, 9), (10, 7, 6, 5, 5), (11, 1, 11, 6, 1),
        (13, 9, 4, 8, 11), (12, 10, 7, 4, 12), (8, 6, 8, 12, 13), (7, 3, 0, 2, 8),
    ],
    [  # group 2: 14 forms
        (2, 10, 7, 8, 11), (10, 3, 9, 0, 14), (6, 2, 0, 12, 17), (1, 9, 4, 1, 10), (0, 4, 6, 11, 2),
        (3, 11, 10, 13, 6), (9, 0, 5, 10, 8), (7, 5, 11, 9, 19), (13, 6, 1, 6, 3), (4, 1, 3, 5, 12),
        (5, 7, 2, 7, 4), (8, 8, 8, 3, 13), (11, 2, 9, 4, 15), (12, 10, 6, 2, 7),
    ],
    [  # group 3: 16 forms
        (3, 4, 6, 6, 1), (2, 11, 3, 7, 8), (0, 6, 8, 3, 10), (6, 5, 11, 10, 0), (1, 8, 10, 11, 6),
        (5, 1, 0, 1, 19), (11, 2, 7, 13, 2), (13, 9, 4, 12, 5), (7, 3, 9, 0, 12), (8, 10, 2, 8, 18),
        (9, 7, 5, 4, 3), (12, 0, 1, 9, 4), (10, 11, 6, 2, 16), (4, 4, 8, 5, 7), (2, 1, 10, 12, 11),
        (3, 5, 3, 9, 15),
    ],
    [  # group 4: 8 forms
        (1, 6, 5, 13, 9), (13, 8, 10, 7, 6), (6, 3, 0, 3, 15), (11, 10, 11, 10, 1), (3, 7, 2, 2, 10),
        (12, 1, 9, 12, 17), (2, 5, 7, 4, 13), (9, 4, 6, 11, 2),
    ],
    [  # group 5: the final form
        (14, 1, 0, 14, 20),
    ],
]
NECK_ACCESSORIES = {17}  # worn under the chin: drawn before the head


def sparkle4(cx, cy, r, color="#fff6c8"):
    pts = star_points(cx, cy, r, r * 0.32, 4, rot=-90)
    return polygon(pts, color, OL, 3)


def cocoon(frame):
    stretch = 1.0 if frame == 0 else 1.04
    cx, cy, rx, ry = 130, 164, 82, 100 * stretch
    defs = radial_gradient("glow", [(0, "#fffbe0", 1), (0.5, "#ffe27a", 0.75), (1, "#ffd34d", 0)])
    b = circle(cx, cy - 6, 126 if frame == 0 else 132, "url(#glow)", None)
    b += ellipse(cx, cy, rx, ry, "#f4ecd8", OL, 6)
    for i, (y1, y2) in enumerate(((96, 128), (130, 166), (168, 200), (202, 236), (232, 252))):
        def edge(y, side):
            t = max(-1.0, min(1.0, (y - cy) / ry))
            return cx + side * rx * math.sqrt(1 - t * t) * 0.97
        b += path(f"M {edge(y1, -1):.1f} {y1} Q {cx} {(y1 + y2) / 2 + 18} {edge(y2, 1):.1f} {y2}", None,
                  "#d9cdb0", 5)
    b += path(f"M {cx - 56} {cy - 40} Q {cx - 66} {cy} {cx - 50} {cy + 50}", None, WHITE, 5)
    # her sleeping face in the opening
    b += ellipse(130, 112, 42, 32, ZSKIN, OL, 5)
    b += path("M 96 104 Q 104 86 130 84 Q 156 86 164 104 Q 150 96 130 98 Q 110 96 96 104 Z", "#8a7a66", OL, 4)
    b += path("M 106 116 Q 113 122 120 116 M 140 116 Q 147 122 154 116", None, OL, 4)
    b += ellipse(104, 126, 7, 4, zb.BLUSH, None, opacity=0.6) + ellipse(156, 126, 7, 4, zb.BLUSH, None,
                                                                         opacity=0.6)
    b += path("M 125 130 Q 130 134 135 130", None, OL, 3.5)
    spots = [(44, 80, 12), (214, 110, 10), (36, 200, 8), (222, 220, 13)] if frame == 0 else \
        [(54, 60, 9), (208, 70, 13), (30, 150, 12), (226, 180, 9), (60, 250, 8)]
    for x, y, r in spots:
        b += sparkle4(x, y, r)
    return b, defs


def dead():
    eyes = "".join(line(x - 8, zb.EYE_Y - 8, x + 8, zb.EYE_Y + 8, OL, 5)
                   + line(x + 8, zb.EYE_Y - 8, x - 8, zb.EYE_Y + 8, OL, 5) for x in (zb.EYE_L, zb.EYE_R))
    mouth = (path("M 118 158 Q 130 166 142 158", None, OL, 4.5)
             + path("M 125 162 Q 125 174 132 174 Q 139 174 139 162 Z", "#f08a9a", OL, 3.5))
    figure = zb.body() + zb.rags() + zb.head() + eyes + mouth + zb.plain_hair()
    b = group(figure, "translate(-24 277) rotate(-90)")
    ghost = ("M 176 48 Q 176 14 200 14 Q 224 14 224 48 L 224 66 L 216 60 L 208 68 L 200 60 L 192 68 "
             "L 184 60 L 176 66 Z")
    b += path(ghost, WHITE, OL, 4, opacity=0.85)
    b += circle(192, 38, 3.5, OL, None) + circle(208, 38, 3.5, OL, None)
    b += path("M 196 48 Q 200 52 204 48", None, OL, 3)
    b += path("M 186 90 Q 176 80 184 72", None, OL, 3, opacity=0.5)
    return b


def write_parts(folder):
    """Writes every part layer; returns {kind: {index: [layer names with tint flags]}}."""
    table = {"hair": {}, "hair_back": {}, "eyes": {}, "mouth": {}, "cloth": {}, "cloth_back": {}, "acc": {},
             "acc_back": {}}

    def emit(kind, idx, part, note):
        names = []
        for name, tint, body in part.layers():
            folder.write(name, zb.W, zb.H, body, f"{note}: {'tinted layer' if tint else 'outline/detail layer'}"
                         if part.levels[0]["tint"] or len(part.levels) > 1 else note)
            names.append({"picture": f"zombie/{name}", "tint": tint})
        table[kind][idx] = names

    for i, (front, back, note) in hair_parts().items():
        if back:
            emit("hair_back", i, back, f"hair {i} ({note}), behind the body")
        emit("hair", i, front, f"hair {i} ({note})")
    for i, (svg, note) in eye_parts().items():
        folder.write(f"eyes_{i:02d}", zb.W, zb.H, svg, f"eyes {i}: {note}")
        table["eyes"][i] = [{"picture": f"zombie/eyes_{i:02d}", "tint": False}]
    for i, (svg, note) in mouth_parts().items():
        folder.write(f"mouth_{i:02d}", zb.W, zb.H, svg, f"mouth {i}: {note}")
        table["mouth"][i] = [{"picture": f"zombie/mouth_{i:02d}", "tint": False}]
    for i, (part, back, note) in cloth_parts().items():
        if back:
            emit("cloth_back", i, back, f"clothing {i} ({note}), behind the body")
        emit("cloth", i, part, f"clothing {i} ({note})")
    for i, (part, back, note) in acc_parts().items():
        if back:
            emit("acc_back", i, back, f"accessory {i} ({note}), behind the body")
        emit("acc", i, part, f"accessory {i} ({note})")
    return table


def form_layers(table, hair, eyes, mouth, cloth, acc):
    L = []
    for kind, idx in (("acc_back", acc), ("cloth_back", cloth), ("hair_back", hair)):
        L += table[kind].get(idx, [])
    L.append({"picture": "zombie/body", "tint": False})
    L += table["cloth"][cloth]
    if acc in NECK_ACCESSORIES:
        L += table["acc"][acc]
    L.append({"picture": "zombie/head", "tint": False})
    L += table["eyes"][eyes] + table["mouth"][mouth] + table["hair"][hair]
    if acc is not None and acc not in NECK_ACCESSORIES:
        L += table["acc"][acc]
    return L


def looks(table):
    notes = {"hair": {i: n for i, (_, _, n) in hair_parts().items()},
             "cloth": {i: n for i, (_, _, n) in cloth_parts().items()},
             "acc": {i: n for i, (_, _, n) in acc_parts().items()}}
    groups = []
    for g, forms in enumerate(FORMS):
        out = []
        for f, (h, e, m, c, a) in enumerate(forms):
            look = f"{notes['hair'][h]}; {notes['cloth'][c]}" + (f"; {notes['acc'][a]}" if a is not None else "")
            out.append({"form": f, "look": look, "layers": form_layers(table, h, e, m, c, a)})
        groups.append({"group": g, "color": list(GROUP_COLORS[g]), "forms": out})
    return {"canvas": [zb.W, zb.H], "groups": groups}


def dump_looks(data):
    """JSON with one form per block and one layer per line, so diffs stay readable."""
    c = json.dumps
    groups = []
    for g in data["groups"]:
        forms = []
        for form in g["forms"]:
            layers = ",\n".join("        " + c(layer) for layer in form["layers"])
            forms.append(f'      {{"form": {form["form"]}, "look": {c(form["look"])}, "layers": [\n{layers}\n      ]}}')
        groups.append(f'    {{"group": {g["group"]}, "color": {c(g["color"])}, "forms": [\n' + ",\n".join(forms)
                      + "\n    ]}")
    return f'{{\n  "canvas": {c(data["canvas"])},\n  "groups": [\n' + ",\n".join(groups) + "\n  ]\n}\n"


def main():
    f = Folder("zombie", "the zombie: shared body, layered form parts, state pictures")
    f.write("body", zb.W, zb.H, zb.body(), "the shared body below the head (legs, arms, torso, neck bolts)")
    f.write("head", zb.W, zb.H, zb.head(), "the shared head without a face (skin, ears, stitches, blush)")
    f.write("plain", zb.W, zb.H, zb.plain(), "state 6, plain: the body in rags with lank hair")
    for i in range(2):
        body, defs = cocoon(i)
        f.write(f"changing_{i}", zb.W, zb.H, body, f"state 7, changing: glowing cocoon, frame {i} of 2", defs)
    f.write("dead", 260, 230, dead(), "state 8, dead: lying with X eyes and a little ghost; 260x230, lying "
            "on the bottom edge")
    f.write("silhouette", zb.W, zb.H, zb.silhouette(), "diary look of a form not yet met")
    table = write_parts(f)
    data = looks(table)
    with open(os.path.join(ROOT, "data", "zombie_looks.json"), "w") as out:
        out.write(dump_looks(data))
    f.finish("""
Every picture here except `dead` (260x230) is 260x270 with the feet on the bottom edge at x = 130, and
every part is drawn on that canvas so that layers stack exactly. A tinted layer is light grey
and is multiplied by the group colour; its `_line` layer (outline and fixed-colour details)
is drawn right after it, untinted. `_back` layers go behind the body, `_b` layers over the
level before them. `data/zombie_looks.json` lists each form's layers in drawing order.
She is drawn facing the viewer, so mirroring her changes nothing. Preview every form with
`python3 tools/art/ui_zombie_preview.py /tmp/zombie_forms` (composed, tinted SVGs).""")
    return data


if __name__ == "__main__":
    main()
