"""The world art family (world_*.py): the SVG kit in this family's conventions, the day
phases the backgrounds are tinted with, and the dot eye of its figures.

Its pictures are large, so numbers keep a tenth of a pixel; a folder's README lists the
pictures by name.

The phases (day, evening, night) tint every colour, so that one drawing function yields
the three lighting versions of an area.
"""
from svg_kit import *  # noqa: F401,F403  (palette, colour maths, point geometry)
from svg_kit import Svg

SVG = Svg(decimals=1, sorted_index=True)
globals().update(SVG.export())  # path, circle, ..., Folder


# ---------------------------------------------------------------- day phases
class Phase:
    """One lighting of a background: sky colours, haze and a tint for every colour."""

    def __init__(self, name, sky, haze, tint, lit):
        self.name = name
        self.sky = sky          # list of (offset, colour) gradient stops, top to bottom
        self.haze = haze        # colour far layers fade into
        self._tint = tint
        self.lit = lit          # lamps and windows glow

    def c(self, colour, depth=0.0):
        """The colour as seen in this phase; depth 0 = mid layer, 1 = far horizon."""
        out = self._tint(colour)
        if depth > 0:
            out = mix(out, self.haze, min(1.0, depth))
        return out


def _tint_day(c):
    return c


def _tint_evening(c):
    return mix(multiply(c, (1.0, 0.84, 0.72)), "#f08a5a", 0.10)


def _tint_night(c):
    return mix(multiply(c, (0.52, 0.52, 0.72)), "#2d2b5e", 0.26)


DAY = Phase("day", [(0, "#8fd3f4"), (0.75, "#c4e9fb"), (1, "#d9f1ff")], "#cfeaf8", _tint_day, False)
EVENING = Phase("evening", [(0, "#e9825f"), (0.35, "#f7a35c"), (1, "#ffd2a1")], "#f9bd8a",
                _tint_evening, True)
NIGHT = Phase("night", [(0, "#2b2d5c"), (0.7, "#453f7c"), (1, "#51498a")], "#4f4886", _tint_night, True)
PHASES = (DAY, EVENING, NIGHT)


# ---------------------------------------------------------------- figures
def eye(x, y, r=7, glint=True):
    """A dot eye with a white glint, as the characters of the shared style have."""
    s = circle(x, y, r, OL, None)
    if glint:
        s += circle(x + r * 0.35, y - r * 0.4, r * 0.38, WHITE, None)
    return s


# ---------------------------------------------------------------- props
def bunting(x0, y0, x1, y1, sag, flag_w, flag_h, colours):
    """A string of pennants sagging between two points: a flag at each eighth of the way."""
    s = path(f"M {x0} {y0} Q {(x0 + x1) / 2} {y0 + sag} {x1} {y1}", None, OL, 3)
    n = 8
    for i in range(1, n):
        t = i / n
        x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * (x0 + x1) / 2 + t * t * x1
        y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * (y0 + sag) + t * t * y1
        s += polygon([(x - flag_w / 2, y), (x + flag_w / 2, y), (x, y + flag_h)], colours[i % 4], OL, 3)
    return s
