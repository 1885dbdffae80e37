#!/usr/bin/env python3
"""Writes the zombie's screens from the forms in data/zombie_looks.json: the diary (25), one
page per form group with a slot per form, and the new-form window (31). Run from anywhere:

    python3 tools/screens/make_zombie_screens.py

The form records in data/scenes/main/tables/all_stats.json point at the slots by path
(image, text_name, alarm): keep the names below and those paths in step."""

import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCREENS = os.path.join(ROOT, "data", "scenes", "main", "screens")
INK = [0.23, 0.16, 0.13, 1]
# Forms not met yet: a dark shape of the figure.
SHADOW = [0.06, 0.05, 0.06, 0.85]
COLUMNS, SLOT_W, SLOT_H = 8, 122, 258


def rect(pos=(0, 0), size=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5), stretch=False):
    if stretch:
        return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def node(name, comps, children=None, active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    o["components"] = comps
    if children:
        o["children"] = children
    return o


def image(sprite=None, color=None, hit=False, filled=False):
    c = {"type": "Image", "raycastTarget": hit}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if filled:
        c.update({"imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0})
    return c


def text(size, align="MiddleCenter", color=INK, term=None, value="", bold=False, spacing=None, wrap=False):
    c = {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color,
         "fontStyle": "Bold" if bold else "Normal", "wrap": wrap}
    if spacing:
        c["lineSpacing"] = spacing
    out = [c]
    if term:
        out.append({"type": "Localize", "term": term})
    return out


def button(op, args):
    return {"type": "Button", "onClick": [{"target": "/World", "op": op, "args": args}]}


def ribbon(term):
    return node("ribbon", [rect((0, -4), (620, 130), (0.5, 1), (0.5, 0.5)),
                           image("ui/title_ribbon")], [
        node("title", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                        "anchoredPosition": [0.0, 11.0], "sizeDelta": [-180, -58]}]
             + text(50, color=[1, 0.96, 0.88, 1], term=term, bold=True))])


def close(screen):
    return node("close", [rect((-26, -26), (96, 96), (1, 1)), image("ui/button_close", hit=True),
                          button("ui_exit_with_sound", [screen])])


def screen(name, frame_sprite, size, frame_children):
    return {"objects": [node(name, [rect(stretch=True)], [
        # Larger than the screen, so it covers the wide layout's edges too.
        node("dimmer", [dict(rect(stretch=True), sizeDelta=[400, 200]), image("ui/dimmer", hit=True)]),
        node("frame", [rect((0, 0), size), image(frame_sprite, hit=True)], frame_children)],
        active=False)]}


def slot(group, form):
    """A form's page: the card pays its reward once met; the picture, the name and the new
    mark are the form record's image, text_name and alarm."""
    row, col = divmod(form, COLUMNS)
    x = (col - (COLUMNS - 1) / 2) * (SLOT_W + 2)
    y = 132 - row * (SLOT_H + 8)
    return node("form_%02d" % form, [rect((x, y), (SLOT_W, SLOT_H)), image("ui/card", hit=True)], [
        node("picture", [rect((0, 22), (SLOT_W - 14, SLOT_H - 66)),
                         {"type": "ZombieLook", "group": group, "form": form, "tint": SHADOW}]),
        node("name", [rect((0, 8), (SLOT_W - 6, 40), (0.5, 0), (0.5, 0))]
             + text(22, term="main_diary_unknown", bold=True)),
        node("new", [rect((-8, 6), (96, 50), (0, 1), (0, 1)), image("ui/badge_new")], [
            node("label", [rect(stretch=True)] + text(22, color=INK, term="main_diary_new",
                                                       bold=True))], active=False)])


def tab(group, count):
    x = -425 + group * 170
    children = [
        node("selected", [rect(stretch=True), image("ui/tab_selected")], active=(group == 0)),
        node("name", [rect((0, 14), (156, 40))] + text(22, term="zombie_group_name_%d" % group,
                                                        bold=True)),
    ]
    if count is not None:
        children.append(node("gauge", [rect((0, -22), (130, 18)), image("ui/progress_frame")], [
            node("fill", [rect(stretch=True), image("ui/progress_fill", filled=True)])]))
    return node("tab_%d" % group, [rect((x, 0), (164, 96)), image("ui/tab_unselected", hit=True),
                                   button("btn_diary_page", [group])], children)


def diary(groups):
    tabs = node("tabs", [rect((-120, 262), (1020, 96))],
                [tab(g["group"], len(g["forms"]) if g["group"] < 5 else None) for g in groups])
    pages = []
    for g in groups:
        slots = [slot(g["group"], f["form"]) for f in g["forms"]]
        if g["group"] == 5:
            slots.append(node("final_text", [rect((100, 0), (760, 200))]
                              + text(30, term="main_diary_final_text", bold=True), active=False))
        pages.append(node("page_%d" % g["group"], [rect((-120, -70), (1020, 540))], slots,
                          active=(g["group"] == 0)))
    labels = ["main_diary_vaccines_made", None] + ["zombie_group_name_%d" % g for g in range(5)]
    side = node("stats", [rect((520, -40), (240, 600)), image("ui/inset")], [
        node("collected", [rect((0, -20), (220, 40), (0.5, 1), (0.5, 1))]
             + text(26, term="main_diary_collected", bold=True)),
        node("achieve", [rect((0, -62), (220, 60), (0.5, 1), (0.5, 1))]
             + text(46, value="<color=cyan>00%</color>", bold=True)),
        node("labels", [rect((12, -150), (130, 400), (0, 1), (0, 1))],
             # The first label may take two lines: the row under it is left free.
             [node("label_%d" % i, [rect((0, -i * 40), (130, 80 if i == 0 else 40), (0, 1), (0, 1))]
                   + text(22, "UpperLeft" if i == 0 else "MiddleLeft", term=t, wrap=i == 0, spacing=1.5 if i == 0 else None))
              for i, t in enumerate(labels) if t]),
        node("info", [rect((-12, -150), (80, 280), (1, 1), (1, 1))]
             + text(22, "UpperRight", value="0\n\n0/14\n0/14\n0/14\n0/16\n0/8", spacing=1.5)),
    ])
    perfect = node("perfect", [rect(stretch=True), image("ui/card_selected", color=[1, 0.82, 0.2, 1])], [
        node("label", [rect((0, 34), (900, 44), (0.5, 0), (0.5, 0))]
             + text(30, color=[0.75, 0.5, 0], term="main_diary_perfect", bold=True))], active=False)
    return screen("diary", "ui/panel_large_closable", (1400, 860), [
        perfect, ribbon("main_diary_title"),
        node("content", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                          "anchoredPosition": [0.0, -35.0], "sizeDelta": [-140, -190]}],
             [tabs] + pages + [side]),
        close(25)])


def new_form():
    return screen("new_form", "ui/panel_medium_closable", (1000, 640), [
        ribbon("main_newform_text"),
        node("content", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                          "anchoredPosition": [0.0, -35.0], "sizeDelta": [-140, -190]}], [
            node("picture", [rect((0, 60), (280, 300)), {"type": "ZombieLook", "group": 0, "form": 0}]),
            node("name", [rect((0, 70), (700, 54), (0.5, 0), (0.5, 0))] + text(40, bold=True)),
            node("new", [rect((-250, 150), (200, 70)), image("ui/badge_new")], [
                node("label", [rect(stretch=True)] + text(30, color=[1, 1, 1, 1],
                                                          term="main_newform_title", bold=True))],
                 active=False)]),
        # the same vaccine once more, for an advertisement
        node("again", [rect((0, 40), (400, 72), (0.5, 0), (0.5, 0)), image("ui/button_secondary", hit=True),
                       {"type": "Button", "onClick": [{"target": "/Shops", "op": "WatchAndToVaccin", "args": []}]}], [
            node("label", [rect(stretch=True)] + text(28, color=[1, 0.96, 0.88, 1], term="main_newform_again",
                                                      bold=True))]),
        close(31)])


def write(name, document):
    with open(os.path.join(SCREENS, name), "w", encoding="utf-8") as f:
        json.dump(document, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    with open(os.path.join(ROOT, "data", "zombie_looks.json"), encoding="utf-8") as f:
        groups = json.load(f)["groups"]
    write("25_diary.json", diary(groups))
    write("31_new_form.json", new_form())


if __name__ == "__main__":
    main()
