"""The character and interface art family (ui_*.py): the SVG kit in this family's conventions.

Its pictures are small, so numbers keep hundredths of a pixel; a folder's README lists the
pictures in the order they are drawn.
"""
from svg_kit import *  # noqa: F401,F403  (palette, colour maths, point geometry)
from svg_kit import Svg

SVG = Svg(decimals=2, sorted_index=False)
globals().update(SVG.export())  # path, circle, ..., Folder
