"""The interface kit (assets/pictures/ui/): panels, ribbons, buttons, tabs, switches, slots,
badges, keys, arrows, the dimmer and small symbols. Words are drawn by the game on top."""
import ui_icons as ic
from ui_svg import (OL, WHITE, GOLD, METAL, METAL_LIGHT, PANEL, PANEL_SHADE, Folder, circle, line,
                    path, polygon, rect, star_points)

BUTTONS = {
    "button_primary": ("#f0a83a", "#c07a1e", "#f7c873", "main action"),
    "button_secondary": ("#6fb8d9", "#4a8fb0", "#a5d6ec", "secondary action"),
    "button_danger": ("#e0604a", "#b0402e", "#f08f7c", "destructive or cancel action"),
    "button_success": ("#7cc35a", "#5a9a3a", "#a5dc86", "confirm / claim action"),
    "button_disabled": ("#b9ad9a", "#968a78", "#d2c8b8", "any button that cannot be pressed now"),
}


def rivet(x, y, r=9):
    return circle(x, y, r, METAL_LIGHT, OL, 4) + circle(x - r * 0.3, y - r * 0.3, r * 0.3, WHITE, None)


def corner_plate(x, y, sx, sy):
    """An L-shaped scrap-metal plate riveted over a panel corner; sx, sy = +-1 point inward."""
    pts = [(x, y + sy * 14), (x, y + sy * 64), (x + sx * 22, y + sy * 64), (x + sx * 22, y + sy * 22),
           (x + sx * 64, y + sy * 22), (x + sx * 64, y), (x + sx * 14, y)]
    b = polygon(pts, METAL, OL, 5)
    b += line(x + sx * 6, y + sy * 20, x + sx * 6, y + sy * 56, METAL_LIGHT, 3)
    return b + rivet(x + sx * 12, y + sy * 12, 6) + rivet(x + sx * 11, y + sy * 50, 4.5) + rivet(x + sx * 50, y + sy * 11, 4.5)


def panel(w, h, closable=False):
    """A window panel; a closable one leaves its top-right corner bare for the close button."""
    r = min(40, h * 0.14)
    b = rect(10, 18, w - 20, h - 24, OL, None, rx=r, opacity=0.25)  # drop shadow
    b += rect(6, 6, w - 12, h - 18, PANEL, OL, 8, rx=r)
    b += rect(24, 24, w - 48, h - 54, None, PANEL_SHADE, 5, rx=r * 0.7)
    b += path(f"M {12 + r} {h - 24} L {w - 12 - r} {h - 24}", None, PANEL_SHADE, 12)
    b += path(f"M {20 + r} 16 L {w - 20 - r} 16", None, WHITE, 5, opacity=0.6)
    corners = [(14, 14, 1, 1), (w - 14, 14, -1, 1), (14, h - 26, 1, -1), (w - 14, h - 26, -1, -1)]
    if closable:
        del corners[1]
    for x, y, sx, sy in corners:
        b += corner_plate(x, y, sx, sy)
    return b


def ribbon(w=720, h=130):
    fold = "#8f4530"
    b = polygon([(0, 44), (90, 44), (90, 118), (0, 118), (34, 81)], "#a8543a", OL, 6)
    b += polygon([(w, 44), (w - 90, 44), (w - 90, 118), (w, 118), (w - 34, 81)], "#a8543a", OL, 6)
    b += polygon([(60, 100), (90, 118), (90, 100)], fold, OL, 4) + polygon([(w - 60, 100), (w - 90, 118), (w - 90, 100)],
                                                                          fold, OL, 4)
    b += path(f"M 60 16 Q {w / 2} 4 {w - 60} 16 L {w - 60} 100 Q {w / 2} 88 60 100 Z", "#c8674a", OL, 6)
    b += path(f"M 76 28 Q {w / 2} 17 {w - 76} 28", None, "#e08a6c", 5)
    return b


def button(fill, lip, light, w=360, h=110, pressed=False):
    r = 30
    if pressed:
        b = rect(6, 16, w - 12, h - 22, fill, OL, 6, rx=r)
        b += rect(22, 24, w - 44, 10, light, None, rx=5, opacity=0.5)
        return b
    b = rect(6, 14, w - 12, h - 20, lip, OL, 6, rx=r)
    b += rect(6, 6, w - 12, h - 22, fill, OL, 6, rx=r)
    b += rect(22, 14, w - 44, 12, light, None, rx=6)
    return b


def close_button():
    b = circle(48, 52, 40, "#b0402e", OL, 6) + circle(48, 46, 40, "#e0604a", OL, 6)
    b += path("M 34 32 L 62 60 M 62 32 L 34 60", None, OL, 16) + path("M 34 32 L 62 60 M 62 32 L 34 60", None, WHITE, 8)
    return b


def icon_button(selected=False):
    fill, lip = ("#f7c873", "#d88d22") if selected else (PANEL, "#c9ae7a")
    return (rect(6, 12, 108, 102, lip, OL, 6, rx=24) + rect(6, 6, 108, 96, fill, OL, 6, rx=24)
            + rect(18, 14, 84, 10, WHITE, None, rx=5, opacity=0.6))


def tab(selected):
    fill = PANEL if selected else "#c9ae7a"
    h = 90 if selected else 78
    y0 = 90 - h
    b = path(f"M 6 90 L 6 {y0 + 26} Q 6 {y0 + 6} 26 {y0 + 6} L 214 {y0 + 6} Q 234 {y0 + 6} 234 {y0 + 26} L 234 90",
             fill, OL, 6)
    if selected:
        b += path(f"M 22 {y0 + 20} L 218 {y0 + 20}", None, WHITE, 6, opacity=0.6)
        b += rect(6, 84, 228, 6, fill, None)
    return b


def switch(on):
    track = "#7cc35a" if on else "#b9ad9a"
    b = rect(6, 8, 128, 56, track, OL, 6, rx=28)
    b += rect(20, 16, 100, 8, WHITE, None, rx=4, opacity=0.35)
    kx = 106 if on else 34
    b += circle(kx, 36, 24, PANEL, OL, 5) + circle(kx - 6, 30, 7, WHITE, None)
    return b


def slot(selected):
    b = rect(6, 6, 108, 108, "#e2c997", OL, 6, rx=18)
    b += rect(14, 14, 92, 92, "#efdcb4", None, rx=12)
    b += path("M 16 100 L 16 26 Q 16 16 26 16 L 100 16", None, "#c9ae7a", 4)
    if selected:
        b = rect(2, 2, 116, 116, "#ffd34d", OL, 4, rx=22) + b
        b += rect(6, 6, 108, 108, None, "#ffd34d", 6, rx=18)
        b += rect(11, 11, 98, 98, None, WHITE, 3, rx=14, opacity=0.8)
    return b


def key(pressed=False, w=120, h=120):
    if pressed:
        return rect(6, 14, w - 12, h - 20, "#e2c997", OL, 6, rx=20)
    return (rect(6, 12, w - 12, h - 18, "#c9ae7a", OL, 6, rx=20) + rect(6, 6, w - 12, h - 20, PANEL, OL, 6, rx=20)
            + rect(18, 14, w - 36, 9, WHITE, None, rx=4, opacity=0.7))


def arrow(direction):
    pts = {"right": [(26, 16), (62, 40), (26, 64)], "left": [(54, 16), (18, 40), (54, 64)],
           "up": [(16, 54), (40, 18), (64, 54)], "down": [(16, 26), (40, 62), (64, 26)]}[direction]
    return circle(40, 40, 36, PANEL, OL, 5) + polygon(pts, "#f0a83a", OL, 5)


def lock():
    b = path("M 24 44 L 24 30 Q 24 8 40 8 Q 56 8 56 30 L 56 44", None, OL, 14)
    b += path("M 24 44 L 24 30 Q 24 8 40 8 Q 56 8 56 30 L 56 44", None, METAL_LIGHT, 7)
    b += rect(10, 40, 60, 50, GOLD, OL, 6, rx=10) + rect(18, 46, 44, 8, "#f5d77a", None, rx=4)
    b += circle(40, 62, 7, OL, None) + rect(37, 64, 6, 14, OL, None, rx=2)
    return b


def check():
    return (circle(40, 40, 34, "#7cc35a", OL, 5)
            + path("M 22 42 L 35 55 L 60 26", None, OL, 14) + path("M 22 42 L 35 55 L 60 26", None, WHITE, 7))


def card(selected):
    b = rect(8, 14, 284, 358, OL, None, rx=26, opacity=0.25)
    b += rect(6, 6, 288, 360, PANEL, OL, 6, rx=26)
    b += rect(22, 22, 256, 200, "#efdcb4", "#e2c997", 5, rx=18)
    b += rect(22, 238, 256, 50, None, "#e2c997", 4, rx=14)
    if selected:
        b += rect(6, 6, 288, 360, None, "#ffd34d", 10, rx=26) + rect(6, 6, 288, 360, None, OL, 4, rx=26)
    return b


def row(w, h):
    # A list row is drawn at its own wide shape: a stretched card's rim and corners would swell
    # sideways over the row's words.
    return (rect(4, 6, w - 8, h - 8, OL, None, rx=14, opacity=0.2)
            + rect(3, 3, w - 6, h - 8, PANEL, OL, 4, rx=14)
            + rect(12, 8, w - 24, 4, WHITE, None, rx=2, opacity=0.5))


def inset(w, h):
    # Sunk into the panel rather than laid on it: a table or list reads as part of its window.
    return (rect(4, 4, w - 8, h - 8, "#efdcb4", "#e2c997", 5, rx=24)
            + rect(12, 10, w - 24, 8, "#d9c08f", None, rx=4, opacity=0.6))


def progress_frame():
    return rect(4, 4, 512, 40, "#5a463a", OL, 6, rx=20) + rect(14, 12, 492, 6, WHITE, None, rx=3, opacity=0.15)


def progress_fill():
    return rect(0, 0, 496, 28, "#7cc35a", None, rx=14) + rect(10, 4, 476, 8, "#a5dc86", None, rx=4)


def notice_banner():
    b = polygon([(0, 50), (40, 8), (860, 8), (900, 50), (860, 92), (40, 92)], "#3b2a22", None, opacity=0.82)
    b += polygon([(14, 50), (46, 16), (854, 16), (886, 50), (854, 84), (46, 84)], None, "#ffd36b", 4)
    b += ic.sparkle(54, 50, 12, "#ffd36b") + ic.sparkle(846, 50, 12, "#ffd36b")
    return b


def main():
    f = Folder("ui", "the interface kit")
    for name, (w, h) in (("panel_large", (1400, 860)), ("panel_medium", (1000, 640)), ("panel_small", (720, 420)),
                         ("panel_wide", (1600, 300))):
        f.write(name, w, h, panel(w, h), f"window panel; keep content 40 px inside the border")
        f.write(f"{name}_closable", w, h, panel(w, h, closable=True),
                "the same panel with its top-right corner bare, where the close button sits")
    f.write("title_ribbon", 720, 130, ribbon(), "title ribbon over a panel's top edge; the title text sits on y 58")
    for name, (fill, lip, light, role) in BUTTONS.items():
        f.write(name, 360, 110, button(fill, lip, light), f"button: {role}; label centred on (180, 52)")
    fill, lip, light, _ = BUTTONS["button_primary"]
    f.write("button_primary_pressed", 360, 110, button("#d88d22", lip, light, pressed=True),
            "primary button while held; label centred on (180, 60)")
    f.write("button_close", 96, 96, close_button(), "round close button")
    f.write("button_icon", 120, 120, icon_button(), "small square button for an icon (icon centred on (60, 54))")
    f.write("button_icon_selected", 120, 120, icon_button(True), "small square button, selected")
    f.write("tab_selected", 240, 90, tab(True), "tab, selected (joins the panel below it)")
    f.write("tab_unselected", 240, 90, tab(False), "tab, not selected")
    f.write("switch_on", 140, 72, switch(True), "on/off switch, on")
    f.write("switch_off", 140, 72, switch(False), "on/off switch, off")
    f.write("slot", 120, 120, slot(False), "item slot frame")
    f.write("slot_selected", 120, 120, slot(True), "item slot frame, selected")
    f.write("badge_new", 56, 56, polygon(star_points(28, 28, 26, 17, 10), "#ffd34d", OL, 4)
            + ic.sparkle(28, 28, 11, WHITE, 2.5), "'new' badge (a gold burst; no words)")
    f.write("dot_red", 40, 40, circle(20, 20, 15, "#e0604a", OL, 4) + circle(15, 15, 4, "#f7a391", None),
            "red notification dot")
    f.write("key", 120, 120, key(), "keypad key (the digit is drawn by the game)")
    f.write("key_pressed", 120, 120, key(True), "keypad key, pressed")
    f.write("key_wide", 250, 120, key(w=250), "wide keypad key (clear / OK)")
    for d in ("left", "right", "up", "down"):
        f.write(f"arrow_{d}", 80, 80, arrow(d), f"scroll arrow {d}")
    f.write("dimmer", 1920, 1080, rect(0, 0, 1920, 1080, "#000000", None, opacity=0.6),
            "screen dimmer behind dialogs (translucent black)")
    f.write("star", 80, 80, ic.star(40, 42, 34, "#ffd34d", 5), "star (earned)")
    f.write("star_empty", 80, 80, ic.star(40, 42, 34, "#d2c8b8", 5), "star (not yet earned)")
    f.write("lock", 80, 96, lock(), "lock over a locked slot or sheet")
    f.write("check", 80, 80, check(), "checkmark (done / received)")
    f.write("card", 300, 380, card(False), "shop card: picture area (22, 22, 256x200), price row y 238-288")
    f.write("card_selected", 300, 380, card(True), "shop card, highlighted")
    f.write("row", 560, 70, row(560, 70), "list row (a quest, a task); keep words 14 px inside its ends")
    f.write("inset", 780, 380, inset(780, 380), "sunken area of a panel for a table or list")
    f.write("progress_frame", 520, 48, progress_frame(), "generic progress bar frame; fill at (12, 10)")
    f.write("progress_fill", 496, 28, progress_fill(), "generic progress bar fill, scaled in x")
    f.write("notice_banner", 900, 100, notice_banner(), "system notice background; the line of text is centred")
    f.finish()


if __name__ == "__main__":
    main()
