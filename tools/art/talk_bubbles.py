#!/usr/bin/python3
"""Generates assets/pictures/talk/: the 36 speech bubbles the hero shows beside a townsperson
who only stands about. Three language blocks of 12 (Simplified Chinese, Traditional Chinese,
English), the same lines in the same order; the 12th of each block is never drawn by the game.

The rasteriser reads no <text>, so the words are the font's own glyph outlines turned into
paths, taken from the face fontconfig gives the game for that language. The game shows the
Chinese bubbles at scale 0.3 and the English ones at 1, so the Chinese pictures are laid out
the same and drawn 1/0.3 times larger: on screen every bubble looks alike.

Needs fontTools (Debian's python3-fonttools, hence the interpreter above).
Run: /usr/bin/python3 tools/art/talk_bubbles.py
"""
import os
import subprocess

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

from svg_kit import OL as OUTLINE, PANEL, PANEL_SHADE, PICTURES, WHITE

FOLDER = os.path.join(PICTURES, "talk")

# Sizes in on-screen pixels (100 per world unit), as the English bubble is drawn.
OUTLINE_W = 6
EM_LATIN = 34
EM_CJK = 33  # ideographs fill their em square: a touch smaller sits level with the Latin
LINE_PITCH = 42
PAD_X, PAD_Y = 26, 20
MIN_BODY_W = 260  # keeps the tail in the left half of even the shortest bubble
MAX_W = 420
RADIUS = 34
SHADE_BAND = 8
TAIL_H = 30
# The tail, from the picture's bottom centre (its pivot): the tip sits left of the pivot
# so it points down-left to the hero's head below.
TAIL_BASE = (-64, -24)
TAIL_TIP = -76
VISUAL_MIDDLE = 0.37  # of the em above the baseline: where a line of text looks centred

# Each entry: (language, fontconfig language tag, scale the game draws it at, em in pixels).
BLOCKS = [
    ("Simplified Chinese", "zh-cn", 0.3, EM_CJK),
    ("Traditional Chinese", "zh-tw", 0.3, EM_CJK),
    ("English", "zh-cn", 1.0, EM_LATIN),  # the CJK face's own Latin: one look for all three
]

# The townsfolk's small talk; "/" breaks the line. Index 11 of each block is never drawn.
LINES = [
    ("早啊，邻居！/今天很适合捡破烂。", "早啊，鄰居！/今天很適合撿破爛。",
     "Morning, neighbour!/Lovely day for junk."),
    ("你那推车吱吱响，/跟我的老膝盖一样！", "你那推車吱吱響，/跟我的老膝蓋一樣！",
     "That cart squeaks/like my old knees!"),
    ("替我向你家/僵尸问声好！", "替我向你家/殭屍問聲好！",
     "Say hello to your/zombie for me!"),
    ("今天在外头/捡到什么宝贝没？", "今天在外頭/撿到什麼寶貝沒？",
     "Found anything shiny/out there today?"),
    ("出门小心点，/有些垃圾桶会咬人！", "出門小心點，/有些垃圾桶會咬人！",
     "Careful out there./Some bins bite!"),
    ("我家屋顶漏雨，/可星星不要钱。", "我家屋頂漏雨，/可星星不要錢。",
     "My roof leaks, but/the stars are free."),
    ("今天拉这么多！/要我帮你推一把吗？", "今天拉這麼多！/要我幫你推一把嗎？",
     "Heavy load today!/Want a push?"),
    ("我没钱给你，/送你一个笑脸吧。", "我沒錢給你，/送你一個笑臉吧。",
     "No coins to spare,/but have a smile."),
    ("你家僵尸/还在啃椅子吗？", "你家殭屍/還在啃椅子嗎？",
     "Is your zombie still/chewing the chairs?"),
    ("要是捡到勺子，/八成是我家的。", "要是撿到勺子，/八成是我家的。",
     "If you find a spoon,/it's probably mine."),
    ("晚点来我家喝汤，/自带碗哦！", "晚點來我家喝湯，/自帶碗喔！",
     "Soup at mine later!/Bring a bowl."),
    ("……", "……", "…"),
]


def num(v):
    s = f"{v:.1f}".rstrip("0").rstrip(".")
    return "0" if s in ("", "-0") else s


class Face:
    """The face fontconfig picks for the game's texts (bold, as they are by default) in one
    language."""

    def __init__(self, lang):
        found = subprocess.run(["fc-match", "-f", "%{file}\n%{index}",
                                f"sans-serif:weight=bold:lang={lang}"],
                               check=True, capture_output=True, text=True).stdout.split("\n")
        self.file, index = found[0], int(found[1] or 0)
        self.font = TTFont(self.file, fontNumber=index, lazy=True)
        self.name = self.font["name"].getDebugName(4)
        self.glyphs = self.font.getGlyphSet()
        self.cmap = self.font.getBestCmap()
        self.upm = self.font["head"].unitsPerEm
        self.bounds = {}

    def glyph(self, ch):
        if ord(ch) not in self.cmap:
            raise SystemExit(f"{self.name} has no glyph for {ch!r}")
        return self.cmap[ord(ch)]

    def advance(self, g):
        return self.font["hmtx"][g][0]

    def ink(self, g):
        if g not in self.bounds:
            pen = BoundsPen(self.glyphs)
            self.glyphs[g].draw(pen)
            self.bounds[g] = pen.bounds
        return self.bounds[g]

    def layout(self, text):
        """Pen positions (font units) of the line's glyphs and its ink span; centring on the
        ink rather than the advances keeps a trailing full-width comma from pulling the line
        off centre."""
        pens, x, left, right = [], 0, None, None
        for ch in text:
            g = self.glyph(ch)
            box = self.ink(g)
            if box:
                left = x + box[0] if left is None else left
                right = x + box[2]
            pens.append((g, x))
            x += self.advance(g)
        return pens, left or 0, right or 0

    def outline(self, pens, scale, ox, baseline):
        svg = SVGPathPen(self.glyphs, ntos=num)
        for g, x in pens:
            # font units point up, the picture's down
            self.glyphs[g].draw(TransformPen(svg, (scale, 0, 0, -scale, ox + x * scale, baseline)))
        return svg.getCommands()


def bubble(body_w, body_h, k):
    """The panel-coloured body with its tail folded into the bottom edge, as one outline, and
    the size of the picture that holds it; k turns on-screen pixels into the picture's."""
    half = OUTLINE_W * k / 2
    w, h = body_w + 2 * half, body_h + TAIL_H * k + 2 * half
    x0, y0, x1, y1 = half, half, w - half, half + body_h
    r, cx, tail_h = RADIUS * k, w / 2, TAIL_H * k
    base_l, base_r = TAIL_BASE[0] * k + cx, TAIL_BASE[1] * k + cx
    outline = (f"M {num(x0 + r)} {num(y0)} L {num(x1 - r)} {num(y0)} Q {num(x1)} {num(y0)} {num(x1)} {num(y0 + r)} "
               f"L {num(x1)} {num(y1 - r)} Q {num(x1)} {num(y1)} {num(x1 - r)} {num(y1)} "
               f"L {num(base_r)} {num(y1)} "
               f"Q {num(base_r - 6 * k)} {num(y1 + tail_h * 0.6)} {num(cx + TAIL_TIP * k)} {num(y1 + tail_h)} "
               f"Q {num(base_l + 4 * k)} {num(y1 + tail_h * 0.5)} {num(base_l)} {num(y1)} "
               f"L {num(x0 + r)} {num(y1)} Q {num(x0)} {num(y1)} {num(x0)} {num(y1 - r)} "
               f"L {num(x0)} {num(y0 + r)} Q {num(x0)} {num(y0)} {num(x0 + r)} {num(y0)} Z")
    out = [f'<path d="{outline}" fill="{PANEL_SHADE}" stroke="{OUTLINE}" stroke-width="{num(OUTLINE_W * k)}" '
           f'stroke-linejoin="round"/>']
    # the lighter face leaves a band of shade along the bottom, as on the interface panels
    out.append(f'<rect x="{num(x0 + half)}" y="{num(y0 + half)}" width="{num(body_w - 2 * half)}" '
               f'height="{num(body_h - 2 * half - SHADE_BAND * k)}" rx="{num((RADIUS - 4) * k)}" '
               f'fill="{PANEL}"/>')
    out.append(f'<path d="M {num(x0 + r)} {num(y0 + 9 * k)} L {num(x1 - r)} {num(y0 + 9 * k)}" '
               f'fill="none" stroke="{WHITE}" stroke-width="{num(4 * k)}" stroke-linecap="round" opacity="0.6"/>')
    return out, w, h


def picture(face, text, draw_scale, em):
    """One bubble as an SVG document and its size."""
    k = 1 / draw_scale
    scale = em * k / face.upm
    lines = [face.layout(t) for t in text.split("/")]
    ink_w = max(right - left for _, left, right in lines) * scale
    body_w = max(MIN_BODY_W * k, ink_w + 2 * PAD_X * k)
    body_h = 2 * PAD_Y * k + len(lines) * LINE_PITCH * k
    out, w, h = bubble(body_w, body_h, k)
    if w / k > MAX_W + 0.5:
        raise SystemExit(f"bubble too wide ({w / k:.0f} px on screen): {text}")
    middle = (h - TAIL_H * k - SHADE_BAND * k) / 2  # of the body's lighter face
    ink = []
    for i, (pens, left, right) in enumerate(lines):
        baseline = middle + (i - (len(lines) - 1) / 2) * LINE_PITCH * k + VISUAL_MIDDLE * em * k
        ink.append(face.outline(pens, scale, w / 2 - (left + right) / 2 * scale, baseline))
    # nonzero fill: the font's holes wind against their outer contours, and overlapping
    # strokes of an ideograph stay filled
    out.append(f'<path d="{" ".join(ink)}" fill="{OUTLINE}" fill-rule="nonzero"/>')
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(w)}" height="{num(h)}" '
           f'viewBox="0 0 {num(w)} {num(h)}">\n' + "\n".join(out) + "\n</svg>\n")
    return svg, round(w, 1), round(h, 1)


def main():
    os.makedirs(FOLDER, exist_ok=True)
    for old in os.listdir(FOLDER):  # the folder holds only what this writes now
        if old.endswith(".svg"):
            os.remove(os.path.join(FOLDER, old))
    faces = {}
    index = []
    for block, (language, lang, draw_scale, em) in enumerate(BLOCKS):
        face = faces.setdefault(lang, Face(lang))
        for i, texts in enumerate(LINES):
            n = block * len(LINES) + i
            svg, w, h = picture(face, texts[block], draw_scale, em)
            with open(os.path.join(FOLDER, f"talk_{n:02d}.svg"), "w") as f:
                f.write(svg)
            unused = " (never shown)" if i == len(LINES) - 1 else ""
            index.append(f"| `talk/talk_{n:02d}` | {num(w)}x{num(h)} | {language} at {draw_scale:g}{unused} | "
                         f"{texts[block].replace('/', ' / ')} |")
    fonts = ", ".join(f"{f.name} (`{os.path.basename(f.file)}`, fontconfig `{lang}`)"
                      for lang, f in faces.items())
    readme = [
        "# talk/ — the hero's speech bubbles",
        "",
        "What the townspeople who only stand about say to the hero: three language blocks of 12",
        "with the same lines in the same order (0–11 Simplified Chinese, 12–23 Traditional",
        "Chinese, 24–35 English). The game picks one of the first eleven of the block; the",
        "twelfth is a quiet \"…\" it never picks. The Chinese pictures are drawn 1/0.3 times",
        "larger because the game shows them at scale 0.3, so all look the same size on screen.",
        "The pivot is the bottom centre; the tail's tip sits 0.76 units left of it.",
        "",
        f"Generated by `tools/art/talk_bubbles.py` with the glyph outlines of {fonts};",
        "edit the generator, not the files.",
        "",
        "| picture | size | language | words |",
        "|---|---|---|---|",
    ] + index
    with open(os.path.join(FOLDER, "README.md"), "w") as f:
        f.write("\n".join(readme) + "\n")


if __name__ == "__main__":
    main()
