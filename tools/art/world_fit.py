"""Fits a picture's canvas to what is actually drawn, keeping its anchor.

Figures and props are drawn around their anchor (0, 0), the bottom centre; icons around
their centre. `measure()` rasterises the drawing with the project's svg_preview tool (the
same nanosvg path the game uses) and reads back the drawn pixels: every pixel that is not
the preview's checkerboard counts. The measured canvases are kept in world_fit.json so
that the generators give the same files without the tool; run a generator with --fit to
measure again after changing a drawing.
"""
import glob
import json
import os
import struct
import subprocess
import tempfile
import zlib

from world_svg import ROOT, document, group, fmt

FIT_FILE = os.path.join(os.path.dirname(__file__), "world_fit.json")
_cache = None
BIG_W, BIG_H, AX, AY = 1400, 1200, 700, 1000  # the measuring canvas and where the anchor sits
SCALE = 2  # measured at half size, rounded outward


def _tool():
    found = sorted(glob.glob(os.path.join(ROOT, "build", "*", "tools", "svg_preview", "svg_preview")))
    if not found:
        raise SystemExit("world_fit: build svg_preview first (see tools/svg_preview)")
    return found[0]


def _read_png(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, w = 8, b"", 0
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, depth, ctype = struct.unpack(">IIBB", chunk[:10])
            assert depth == 8 and ctype in (2, 6), (depth, ctype)
            bpp = 4 if ctype == 6 else 3
        elif kind == b"IDAT":
            idat += chunk
        pos += 12 + n
    raw = zlib.decompress(idat)
    stride = w * bpp
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(h):
        f = raw[i]
        line = bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if f == 1:
                line[x] = (line[x] + a) & 255
            elif f == 2:
                line[x] = (line[x] + b) & 255
            elif f == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return w, h, bpp, rows


def measure(body, defs=""):
    """Bounding box (x0, y0, x1, y1) of the drawing relative to its anchor at (0, 0)."""
    with tempfile.TemporaryDirectory() as tmp:
        svg = os.path.join(tmp, "m.svg")
        png = os.path.join(tmp, "m.png")
        with open(svg, "w") as f:
            f.write(document(BIG_W, BIG_H, group(body, f"translate({AX} {AY})"), defs))
        subprocess.run([_tool(), png, str(BIG_H // SCALE), svg], check=True, stdout=subprocess.DEVNULL)
        w, h, bpp, rows = _read_png(png)
    pad = 8
    x0, y0, x1, y1 = w, h, -1, -1
    for y in range(pad, pad + BIG_H // SCALE):
        row = rows[y]
        for x in range(pad, pad + BIG_W // SCALE):
            dark = ((x // 16 * 16 + y // 16 * 16) // 16) % 2 != 0
            v = 200 if dark else 230
            o = x * bpp
            if row[o] != v or row[o + 1] != v or row[o + 2] != v:
                if x < x0:
                    x0 = x
                if x > x1:
                    x1 = x
                if y < y0:
                    y0 = y
                if y > y1:
                    y1 = y
    if x1 < 0:
        return (0, 0, 0, 0)
    k = SCALE
    return ((x0 - pad) * k - AX - k, (y0 - pad) * k - AY - k, (x1 - pad + 1) * k - AX + k, (y1 - pad + 1) * k - AY + k)


def _load():
    global _cache
    if _cache is None:
        _cache = json.load(open(FIT_FILE)) if os.path.exists(FIT_FILE) else {}
    return _cache


def save():
    if _cache is not None:
        with open(FIT_FILE, "w") as f:
            json.dump(_cache, f, indent=0, sort_keys=True)
            f.write("\n")


def fit(key, body, defs="", anchor="bottom", margin=6, refit=False, min_w=0, min_h=0):
    """Returns (w, h, placed_body): the canvas fitted around the drawing, with the drawing
    moved so that its anchor sits at the bottom centre (anchor="bottom") or the centre
    (anchor="centre") of the canvas."""
    cache = _load()
    if refit or key not in cache:
        cache[key] = list(measure(body, defs))
    x0, y0, x1, y1 = cache[key]
    half_w = max(-x0, x1) + margin
    w = max(min_w, int(2 * half_w + 1) // 2 * 2)
    if anchor == "bottom":
        top = -y0 + margin
        below = min(4, max(0, y1))  # a stroke may reach a few px under the anchor line
        h = max(min_h, int(top + below + 1))
        ax, ay = w / 2, h - below
    else:
        half_h = max(-y0, y1) + margin
        h = max(min_h, int(2 * half_h + 1) // 2 * 2)
        ax, ay = w / 2, h / 2
    return w, h, group(body, f"translate({fmt(ax)} {fmt(ay)})")
