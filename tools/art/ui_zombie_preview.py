"""Composes every zombie form from data/zombie_looks.json into single SVGs under a
scratch folder (default /tmp/zombie_forms), tinting the tinted layers the way the game
does (multiplying each colour by the group colour), for contact sheets.

Run: python3 tools/art/ui_zombie_preview.py [OUT_DIR]
"""
import json
import os
import re
import sys

from ui_svg import PICTURES, ROOT

COLOR = re.compile(r'(fill|stroke|stop-color)="#([0-9a-fA-F]{6})"')


def inner(svg):
    body = svg.split(">", 1)[1].rsplit("</svg>", 1)[0]
    return body


def tinted(body, rgb):
    def mul(m):
        v = m.group(2)
        c = [int(v[i:i + 2], 16) * rgb[i // 2] for i in (0, 2, 4)]
        return f'{m.group(1)}="#' + "".join(f"{int(round(x)):02x}" for x in c) + '"'
    return COLOR.sub(mul, body)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp/zombie_forms"
    os.makedirs(out, exist_ok=True)
    data = json.load(open(os.path.join(ROOT, "data", "zombie_looks.json")))
    w, h = data["canvas"]
    for g in data["groups"]:
        for form in g["forms"]:
            body = ""
            for layer in form["layers"]:
                svg = open(os.path.join(PICTURES, layer["picture"] + ".svg")).read()
                part = inner(svg)
                body += tinted(part, g["color"]) if layer["tint"] else part
            name = os.path.join(out, f"g{g['group']}_f{form['form']:02d}.svg")
            with open(name, "w") as f:
                f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                        f'viewBox="0 0 {w} {h}">\n{body}</svg>\n')


if __name__ == "__main__":
    main()
