#!/usr/bin/env python3
"""Writes the main scene's town: the areas and everything placed in them, the hero, the
HUD, the animator controllers of the figures, and links.json (the scene references that
the world, the tables and the tutorial take from these objects).

    python3 tools/town/make_town.py

Edit this generator, not the files it writes. Layout, in world units (100 picture pixels
each): every area is a strip of its own along x; the walkable floor is y = 0; the hero's
object stands 3.92 above his feet, so the camera (hero y + 0.18) sees the floor near the
bottom of the screen. Passages stand in the camera-limit zones at the strip's ends, and
every spot lies outside them: the camera must follow a hero who arrives there.
"""

import json
import os
import re
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PICTURES = os.path.join(ROOT, "assets", "pictures")
SCENE_DIR = os.path.join(ROOT, "data", "scenes", "main")
TOWN_DIR = os.path.join(SCENE_DIR, "town")
ANIM_DIR = os.path.join(ROOT, "data", "animators")

# --- world geometry -------------------------------------------------------------------

HERO_Y = 3.92            # the hero's object above his feet
BACKDROP_Y = 4.17        # centre of the backdrops: covers every camera offset (0.18-0.32)
BACKDROP_SCALE = 1.02
# The drifting clouds: (height, seconds to cross, share of the way done at the start). They
# cross from beyond one end of the panorama to beyond the other, where no camera sees them
# start again, high above every roof.
CLOUD_DRIFTS = [(8.5, 170, 0.3), (7.7, 230, 0.75)]
CLOUD_REACH = 33
GROUND_BOTTOM = -1.35    # the ground strip's lower edge, below the lowest screen bottom
WALL_X = 22.5            # wall centres; their inner faces at 22
LIMIT_INNER = 16.4       # camera-limit zones from here outwards
PASSAGE_X = 19.6         # passages at the ends, inside the zones
ARRIVAL_X = 15.5         # spots at the ends, outside the zones
TRIGGER_H = 2.2          # height of every talk and passage zone above the floor

AREA_X = {22: 0, 20: 100, 21: 200, **{k: 300 + 100 * k for k in range(13)}, "lair": 1700}


def area_num(area):
    return 12 if area == "lair" else area


def area_name(area):
    return "Area12_Lair" if area == "lair" else "Area%02d" % area


def area_path(area):
    return "/Town/" + area_name(area)


# --- pictures -------------------------------------------------------------------------

_sizes = {}


def size(picture):
    """The picture's natural size in world units."""
    if picture not in _sizes:
        with open(os.path.join(PICTURES, picture + ".svg"), encoding="utf-8") as f:
            head = f.read(2000)
        m = re.search(r'width="([0-9.]+)"\s+height="([0-9.]+)"', head)
        if not m:
            sys.exit("make_town: no size in " + picture)
        _sizes[picture] = (float(m.group(1)) / 100, float(m.group(2)) / 100)
    return _sizes[picture]


def r(v):
    return round(v, 3)


# --- object helpers -------------------------------------------------------------------

def obj(name, position=None, components=None, children=None, tag=None, active=True, scale=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if position is not None:
        o["position"] = [r(position[0]), r(position[1])]
    if scale is not None:
        o["scale"] = [r(scale[0]), r(scale[1])]
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def sprite(picture, layer, order=0, pivot=(0.5, 0), flip=False, color=None):
    c = {"type": "SpriteRenderer", "sprite": picture, "sortingLayer": layer, "sortingOrder": order}
    if list(pivot) != [0.5, 0.5]:
        c["pivot"] = [pivot[0], pivot[1]]
    if flip:
        c["flipX"] = True
    if color:
        c["color"] = color
    return c


def box(size_, offset=(0, 0), trigger=False, friction=None):
    c = {"type": "BoxCollider2D", "size": [r(size_[0]), r(size_[1])]}
    if offset != (0, 0):
        c["offset"] = [r(offset[0]), r(offset[1])]
    if trigger:
        c["isTrigger"] = True
    if friction is not None:
        c["friction"] = friction
    return c


def zone(width, base_y, scale=1.0):
    """A trigger from the floor to TRIGGER_H for an object standing at height base_y."""
    return box((width / scale, TRIGGER_H / scale), (0, (TRIGGER_H / 2 - base_y) / scale), trigger=True)


def animator(controller):
    return {"type": "Animator", "controller": controller}


# --- what stands where ----------------------------------------------------------------

# Passages: (area, kind, x, target area, name). The spot a passage leads to is the arrival
# spot next to the passage that leads back.
PASSAGE_PICTURE = {"gate": "field/passage_gate", "arrow": "field/passage_arrow",
                   "door": "field/passage_door", "ladder": "field/passage_ladder",
                   "manhole": "field/passage_manhole", "stairs": "field/passage_stairs",
                   "portal": "field/finalboss_potal"}
EDGES = [
    # (area a, end in a, kind in a), (area b, end in b, kind in b)
    ((22, "right", "gate"), (20, "left", "gate")),
    ((20, "right", "arrow"), (21, "left", "arrow")),
    ((21, "right", "gate"), (0, "left", "arrow")),
    ((0, "right", "arrow"), (1, "left", "arrow")),
    ((1, "right", "arrow"), (2, "left", "arrow")),
    ((2, "right", "arrow"), (3, "left", "arrow")),
    ((3, "right", "arrow"), (7, "left", "arrow")),
    ((7, "right", "arrow"), (8, "left", "arrow")),
    ((0, 6.0, "manhole"), (6, "left", "ladder")),
    ((6, "right", "ladder"), (5, "left", "door")),
    ((5, "right", "arrow"), (11, "left", "arrow")),
    ((11, "right", "arrow"), (12, "left", "arrow")),
    ((2, -6.0, "stairs"), (4, "left", "stairs")),
    ((4, "right", "arrow"), (9, "left", "arrow")),
    ((9, "right", "arrow"), (10, "left", "arrow")),
    ((12, 13.0, "portal"), ("lair", "left", "portal")),
]

# Spots the code relies on: (area, where) -> number. "where" is the arrival at an end (or
# at a middle passage's x), or a named place.
FIXED_SPOTS = {
    (0, "left"): 47, (1, "left"): 46, (2, "left"): 48, (3, "left"): 52, (4, "left"): 70,
    (5, "left"): 58, (6, "left"): 62, (7, "left"): 60, (8, "left"): 56, (9, "left"): 83,
    (10, "left"): 68, (11, "left"): 78, (12, "left"): 81,
    (22, "room"): 77,    # the home teleport lands in the room, by the zombie
    (20, "centre"): 2,   # a collapsed hero wakes in the middle of the street
    (21, "bunk"): 23,    # the morning after a night in the shelter
    (22, "none"): 0,     # "no passage": never travelled to; in the room, should it ever be
}
# Home: she sits in the middle of the room's rug (x = 1200 of the 5760-pixel ground strip,
# tools/art/world_grounds.py), and the room spot, where the hero lands at home, lies far
# enough to her right that the cart he pulls, behind him whichever way he faces, never
# covers her; her feeding station stands just past the cart's reach on the other side.
ZOMBIE_X = round((1200 - 2880) / 100 * BACKDROP_SCALE, 2)
ROOM_SPOT_X = -12.8
FEEDER_X = -8.2
NAMED_SPOT_X = {(22, "room"): ROOM_SPOT_X, (20, "centre"): 0.0, (21, "bunk"): 10.5, (22, "none"): -15.4}
SPOT_COUNT = 84

# Buildings: (area, talk-target name, x); they stand on the kerb behind the walkway.
BUILDING_SCALE = 0.85
BUILDING_Y = 0.9
BUILDINGS = [
    (20, "01_buyer_h2", -13.6), (20, "02_sot_h2", -6.3), (20, "04_bank_h", 0.8),
    (20, "10_store_h", 7.6), (20, "09_masic_h2", 13.8),
    (21, "06_pub_h", -13.2), (21, "05_gamble_h", -5.0), (21, "07_stall_h2", 1.5),
    (21, "12_store2_h", 8.3),
    (0, "11_trade_quest", -9.5),  # the travelling trader camps at the edge of the field
]

# Townspeople: (area, name, picture, x, faces left). Talk targets carry their table name;
# each stands in the picture that fits the character the words give them.
TOWNSPEOPLE = [
    (20, "npc_34_buydrug", "npc/npc_60_quest", -10.0, False),
    (20, "npc_33_buyfood", "npc/npc_buy_food_boy", -2.7, True),
    (20, "npc_20_quest", "npc/npc_29_quest", 4.3, False),
    (20, "01_exchanger", "npc/01_exchanger", 10.9, True),
    (20, "npc_21_quest", "npc/npc_coin_to_gems", 17.0, True),
    (21, "npc_35_battle", "npc/npc_35_battle", -17.0, False),
    (21, "npc_26_quest", "npc/npc_34_buydrug", -9.0, True),
    (21, "npc_60_quest", "npc/npc_26_quest", -7.0, False),
    (21, "npc_29_quest", "npc/npc_33_buyfood", -1.4, True),
    (21, "npc_59_quest", "npc/npc_21_quest", 4.6, False),
    (21, "npc_36_buyfeiji", "npc/npc_36_buyfeiji", 12.4, True),
    (21, "npc_37_buyfeiji01", "npc/npc_37_buyfeiji01", 14.3, False),
]
# Neighbours who only stand about: the street's mechanic and the shelter's guard. They have
# no screen; passing them, the hero hears a line in his speech bubble (tag "NPC_talk").
BYSTANDERS = [
    (20, "townsfolk_mechanic", "npc/npc_20_quest", -17.4, False),
    (21, "townsfolk_guard", "npc/npc_59_quest", 17.2, True),
]
BYSTANDER_ZONE = 2.4     # wide enough that the bubble is read while walking past
# tmp_npc_arr: the first four stand every day.
NPC_ORDER = ["npc_34_buydrug", "npc_35_battle", "npc_20_quest", "npc_26_quest",
             "npc_21_quest", "npc_29_quest", "npc_59_quest", "npc_60_quest", "npc_36_buyfeiji",
             "npc_37_buyfeiji01", "townsfolk_mechanic", "townsfolk_guard", "npc_33_buyfood",
             "01_exchanger"]

# The repeatable quest each pile kind counts for (its kinds are named in the quest texts).
FOR_QUEST = {0: 0, 10: 0, 19: 1, 28: 1, 29: 1, 3: 2, 8: 2, 6: 3, 5: 4, 21: 4, 1: 5, 2: 5,
             4: 6, 40: 6, 7: 7, 41: 7, 9: 8, 11: 9, 42: 9, 12: 10, 13: 11, 14: 12, 15: 12,
             16: 13, 23: 13, 17: 14, 18: 14, 20: 15, 22: 16, 24: 17, 25: 17, 26: 18, 27: 18,
             30: 19, 31: 20, 32: 20, 33: 21, 38: 21, 34: 22, 37: 22, 35: 23, 36: 23}

# The field: per area, (object number, x, optional) for piles; safes and monsters by x.
# Light junk near town, heavier and dearer the farther out; the weak fever monster (44)
# near town, the strong ones (43, 46) out in the far areas.
FIELD = {
    0: {"piles": [(19, -14, False), (0, -5, False), (28, -1.5, True), (6, 2.5, False),
                  (10, 9.5, True), (29, 13, False)], "monsters": [(44, 11.25)]},
    1: {"piles": [(3, -13, False), (8, -8.5, False), (15, -4, True), (13, 1, False),
                  (29, 9, True), (7, 13, False)], "safes": [5], "monsters": [(44, -1.5)]},
    2: {"piles": [(13, -13, False), (9, -8.5, False), (4, -3.5, False), (14, 1, True),
                  (41, 10, False), (7, 13.5, True)], "safes": [7], "monsters": [(44, 4)]},
    3: {"piles": [(15, -13, False), (16, -8.5, True), (23, -4, False), (40, 1, False),
                  (1, 9.5, True), (14, 13.5, False)], "safes": [5], "monsters": [(44, -1.5)]},
    4: {"piles": [(2, -12, False), (12, -7, True), (40, -2, False), (1, 3, False),
                  (41, 8.5, True), (22, 13, False)], "monsters": [(44, 5.7)]},
    5: {"piles": [(17, -13, False), (18, -8.5, False), (11, -4, True), (31, 7.5, False),
                  (32, 13, True)], "safes": [-1], "monsters": [(43, 2.5)]},
    6: {"piles": [(20, -13, False), (21, -8.5, True), (5, -4, False), (12, 8, False),
                  (20, 13, True)], "safes": [5], "monsters": [(46, 2)]},
    7: {"piles": [(23, -13, False), (22, -8.5, False), (16, -4, True), (42, 8, False),
                  (9, 13, True)], "safes": [-0.5], "monsters": [(44, 3.5)]},
    8: {"piles": [(24, -13, False), (25, -8, False), (30, -2.5, False), (41, 3, True),
                  (11, 8, True), (24, 13, False)], "safes": [10.5], "monsters": [(43, 0.25)]},
    9: {"piles": [(22, -13, False), (26, -8.5, True), (33, -3.5, False), (38, 2.5, False),
                  (12, 13, True)], "safes": [8], "monsters": [(46, 10.5)]},
    10: {"piles": [(33, -13, False), (38, -7.5, False), (27, -2, True), (34, 4, False),
                   (6, 13, True)], "safes": [9], "monsters": [(46, -4.75)]},
    11: {"piles": [(31, -13, False), (32, -8.5, False), (34, -3, True), (37, 3, False),
                   (27, 13, True)], "safes": [8.5], "monsters": [(43, 0)]},
    12: {"piles": [(35, -13, False), (36, -7.5, False), (37, -1.5, True), (34, 4, False)],
         "safes": [8.5], "monsters": [(43, -10.5)]},
}
# The tutorial's signs (x, the arrow's foot): over the practice pile, the three wrecks, the
# vaccine machine, the zombie's board, the way out and the junk shop.
HOME_SIGNS = [("Sign_0_pile", 1.6, 1.9), ("Sign_1_generator", 13.6, 3.4), ("Sign_2_drug", 10.7, 4.0),
              ("Sign_3_gold", 7.6, 4.8), ("Sign_4_vaccine", -5.0, 3.9), ("Sign_4_wait", ZOMBIE_X, 4.3),
              ("Sign_6_way_out", 19.6, 5.0)]
STREET_SIGNS = [("Sign_6_junk_shop", -13.6, 5.8)]

PILE_Y = 0.25        # piles stand a little behind the walkway, so the hero walks in front
PILE_SCALE = 1.4     # the pile pictures are drawn small beside the hero
MONSTER_Y = 0.1
KING_SCALE = 0.9     # the final monster's picture is drawn large

# --- components of the field ----------------------------------------------------------


def hp_bar(top, scale=1.0):
    """The health bar over a field object: the trough, the fill scaled from its left edge
    and the grade frame; hidden until the hero comes near. Always drawn at its own size."""
    return obj("hp", (0, top + 0.45 / scale), [sprite("field/hp_frame", "Overlay", 0, (0.5, 0.5))], [
        obj("fill", (-0.92, 0), [sprite("field/hp_fill", "Overlay", 1, (0, 0.5))]),
        obj("grade", None, [sprite("field/grade_0", "Overlay", 2, (0.5, 0.5))]),
    ], active=False, scale=(1 / scale, 1 / scale))


def spark_child(y):
    """The flash a hit shows over a field object (its animator's hit state)."""
    return obj("spark", (0, y), [sprite("fx/hit_spark", "Overlay", 3, (0.5, 0.5))], active=False)


def hp_fields():
    """The references of a field object to its health bar."""
    return {"hp_bar": "hp/fill", "hp_frame": "hp", "hp_grade_frame": "hp/grade"}


def pile(num, x, name):
    picture = "field/safe" if num == 39 else "field/pile_%02d" % num
    w, h = size(picture)
    script = {"type": "object_script", "object_num": num,
              "object_num_forQuest": FOR_QUEST.get(num, 50), **hp_fields()}
    return obj(name, (x, PILE_Y), [
        sprite(picture, "Props", 0),
        box((max(w, 1.0), max(h, 0.8)), (0, max(h, 0.8) / 2), trigger=True),
        script, animator("pile")], [hp_bar(h, PILE_SCALE), spark_child(h / 2)],
        scale=(PILE_SCALE, PILE_SCALE))


def monster(num, x, name, flip=True, scale=1.0):
    picture = "field/monster_%02d_idle" % num
    w, h = size(picture)
    return obj(name, (x, MONSTER_Y), [
        sprite(picture, "Characters", 2, flip=flip),
        box((w * 0.8, h * 0.9), (0, h * 0.45), trigger=True),
        {"type": "object_mob_script", "object_num": num, **hp_fields()},
        animator("monster_%02d" % num)], [hp_bar(h, scale), spark_child(h / 2)], scale=(scale, scale))


# --- the areas ------------------------------------------------------------------------

class Town:
    def __init__(self):
        self.spots = {}          # number -> (area, x, purpose)
        self.passages = {}       # area -> list of passage objects
        self.evening = []        # icon_night_open
        self.night = []          # tmp_night_arr
        self.door_icons = []     # tmp_inicon_arr
        self.optional = []       # tmp_object_arr
        self.safes = []          # tmp_safe_arr
        self.standing = []       # object_arr
        self.npcs = {}           # name -> path
        self.free_numbers = [n for n in range(1, SPOT_COUNT) if n not in FIXED_SPOTS.values()]

    def spot(self, area, x, purpose, key=None):
        number = FIXED_SPOTS.get(key) if key else None
        if number is None:
            number = self.free_numbers.pop(0)
        self.spots[number] = (area, x, purpose)
        return number

    def plan_passages(self):
        """Every passage leads to the arrival spot beside the passage that leads back."""
        ends = []
        for a, b in EDGES:
            ends.append((a, b))
            ends.append((b, a))
        arrival = {}
        for (area, where, kind), _ in ends:
            x = self.end_x(where)
            spot_x = (-ARRIVAL_X if where == "left" else ARRIVAL_X) if isinstance(where, str) \
                else where - 2.2
            arrival[(area, where)] = self.spot(area, spot_x, "arrival", (area, where))
        for (area, where, kind), (to_area, to_where, _) in ends:
            self.passages.setdefault(area, []).append(
                (kind, self.end_x(where), arrival[(to_area, to_where)], area_num(to_area),
                 where))
        for key, x in NAMED_SPOT_X.items():
            self.spot(key[0], x, "place", key)

    @staticmethod
    def end_x(where):
        if where == "left":
            return -PASSAGE_X
        if where == "right":
            return PASSAGE_X
        return where

    def plan_waypoints(self):
        """The remaining numbers: waypoints along the field areas, for the console and QA."""
        areas = list(range(13)) + [20, 21, 22]
        i = 0
        while self.free_numbers:
            area = areas[i % len(areas)]
            x = (-10.0, 0.0, 10.0)[(i // len(areas)) % 3] + 0.5
            self.spot(area, x, "waypoint")
            i += 1

    # -- building blocks --

    NIGHT_TINT = [0.52, 0.55, 0.78, 1]

    def night_copy(self, path, picture, layer, order, flip=False):
        """A static picture's night look: a tinted copy over it, shown with the night."""
        self.night.append(path + "/night")
        return obj("night", None, [sprite(picture, layer, order, flip=flip, color=self.NIGHT_TINT)],
                   active=False)

    def backdrops(self, area):
        pic = "areas/area%02d_" % area_num(area)
        path = area_path(area)
        self.evening += [path + "/Backdrop_evening", path + "/Ground_evening"]
        self.night += [path + "/Backdrop_night", path + "/Ground_night"]
        scale = (BACKDROP_SCALE, BACKDROP_SCALE)
        return [
            obj("Backdrop_day", (0, BACKDROP_Y), [sprite(pic + "day", "Background", 0, (0.5, 0.5))],
                scale=scale),
            obj("Backdrop_evening", (0, BACKDROP_Y),
                [sprite(pic + "evening", "Background", 1, (0.5, 0.5))], scale=scale, active=False),
            obj("Backdrop_night", (0, BACKDROP_Y),
                [sprite(pic + "night", "Background", 2, (0.5, 0.5))], scale=scale, active=False),
            obj("Ground", (0, GROUND_BOTTOM), [sprite(pic + "ground", "Far", 0)], scale=scale),
            # The ground strip has one picture; evening and night light it by a tinted copy.
            obj("Ground_evening", (0, GROUND_BOTTOM),
                [sprite(pic + "ground", "Far", 1, color=[1, 0.82, 0.7, 1])], scale=scale, active=False),
            obj("Ground_night", (0, GROUND_BOTTOM),
                [sprite(pic + "ground", "Far", 2, color=[0.45, 0.48, 0.72, 1])], scale=scale, active=False),
            obj("Floor", (0, -0.5), [box((60, 1), friction=1.0)]),
            obj("Wall_left", (-WALL_X, 5), [box((1, 12))]),
            obj("Wall_right", (WALL_X, 5), [box((1, 12))]),
            obj("CameraLimit_left", (-(LIMIT_INNER + 7), 5), [box((14, 12), trigger=True)],
                tag="cameralimit"),
            obj("CameraLimit_right", (LIMIT_INNER + 7, 5), [box((14, 12), trigger=True)],
                tag="cameralimit"),
        ]

    def spot_objects(self, area):
        return obj("Spots", None, None, [
            obj("spot_%02d" % n, (x, HERO_Y))
            for n, (a, x, _) in sorted(self.spots.items()) if a == area])

    def passage_objects(self, area):
        out = []
        for kind, x, spot_num, target, where in self.passages.get(area, []):
            picture = PASSAGE_PICTURE[kind]
            name = "to_" + ("lair" if target == 12 and area == 12 and kind == "portal"
                            else "area%02d" % target)
            active = True
            if area == 22:
                name, active = "gooutGo", False     # shown once the tutorial unlocks it
            elif kind == "portal" and area == 12:
                name, active = "finalboss_potal", False  # shown once the final form is met
            y = 0.0 if kind == "manhole" else 0.6
            w, _ = size(picture)
            flip = where == "left" and kind == "arrow"
            comps = [sprite(picture, "Props", 0, flip=flip), self.passage_zone(where, w, y),
                     {"type": "spot_icon_script", "spot_num": spot_num, "GPS_target": target}]
            children = None
            if kind == "portal":
                comps.append(animator("portal"))  # it glows by itself
            else:
                children = [self.night_copy(area_path(area) + "/Passages/" + name, picture, "Props", 1, flip)]
            out.append(obj(name, (x, y), comps, children, tag="spot", active=active))
        if area == 22:
            out.append(obj("locks", (PASSAGE_X, 0.6), [sprite("town/locks", "Props", 2)],
                           [self.night_copy(area_path(22) + "/Passages/locks", "town/locks", "Props", 3)]))
        return obj("Passages", None, None, out)

    @staticmethod
    def passage_zone(where, picture_w, y):
        """The passage's trigger; at a strip's end it reaches the wall, so a hero who walks
        on to the end still stands at the way out."""
        width = min(max(picture_w * 0.6, 1.2), 2.4)
        if not isinstance(where, str):
            return zone(width, y)
        inner, outer = PASSAGE_X - width / 2, WALL_X - 0.5
        side = 1 if where == "right" else -1
        return box((outer - inner, TRIGGER_H), (side * ((inner + outer) / 2 - PASSAGE_X), TRIGGER_H / 2 - y),
                   trigger=True)

    def building(self, area, name, x):
        picture = "town/" + name
        w, h = size(picture)
        s = BUILDING_SCALE
        icon = obj("door_icon", (0, (3.1 - BUILDING_Y) / s), [sprite("hud/action_enter", "Props", 5, (0.5, 0.5)),
                                                   animator("icon_pulse")], scale=(0.55, 0.55))
        path = area_path(area) + "/Buildings/" + name
        self.door_icons.append(path + "/door_icon")
        night = self.night_copy(path, picture, "Default", 1)
        return obj(name, (x, BUILDING_Y), [sprite(picture, "Default", 0), zone(2.0, BUILDING_Y, s)],
                   [night, icon], tag="npc", scale=(s, s))

    def person(self, area, name, picture, x, left, talk=True):
        comps = [sprite(picture, "Characters", 0, flip=left), animator("townsperson"),
                 zone(1.0 if talk else BYSTANDER_ZONE, 0)]
        self.npcs[name] = area_path(area) + "/Townspeople/" + name
        return obj(name, (x, 0.0), comps, tag="npc" if talk else "NPC_talk")

    def field(self, area):
        plan = FIELD.get(area, {})
        out = []
        base = area_path(area) + "/Field/"
        for i, (num, x, optional) in enumerate(plan.get("piles", [])):
            name = "pile_%02d_%d" % (num, i)
            out.append(pile(num, x, name))
            (self.optional if optional else self.standing).append(base + name)
        for x in plan.get("safes", []):
            name = "safe_%d" % len(self.safes)
            o = pile(39, x, name)
            o["components"][2]["safe_num"] = len(self.safes)
            out.append(o)
            self.safes.append(base + name)
        for i, (num, x) in enumerate(plan.get("monsters", [])):
            name = "monster_%02d_%d" % (num, i)
            out.append(monster(num, x, name))
            self.standing.append(base + name)
        return obj("Field", None, None, out)

    # -- the areas --

    def area(self, area, extra):
        children = self.backdrops(area) + [self.spot_objects(area), self.passage_objects(area)]
        if area != 22:  # the home is indoors
            children.append(self.clouds(area))
        children += extra
        return {"objects": [obj(area_name(area), (AREA_X[area], 0), None, children)]}

    def sails(self, area, hub):
        """A panorama's turning sails (tools/art/world_areas.py draws them apart, their hub at
        the centre of their picture, `hub` in panorama pixels): one per day phase, shown with
        its backdrop, all turned by one animator so that they never part."""
        pic = "areas/area%02d_sails_" % area_num(area)
        path = area_path(area) + "/Sails"
        self.evening.append(path + "/evening")
        self.night.append(path + "/night")
        x = (hub[0] - 2880) / 100 * BACKDROP_SCALE
        y = BACKDROP_Y + (540 - hub[1]) / 100 * BACKDROP_SCALE
        phases = [obj(p, None, [sprite(pic + p, "Background", 6 + i, (0.5, 0.5))], active=(i == 0))
                  for i, p in enumerate(["day", "evening", "night"])]
        return obj("Sails", (x, y), [animator("sails")], phases, scale=(BACKDROP_SCALE, BACKDROP_SCALE))

    def clouds(self, area):
        """Clouds drifting high over an open sky, in front of the panorama's own: each is one
        picture per day phase, moved as one by its animator (CLOUD_DRIFTS)."""
        path = area_path(area) + "/Clouds"
        out = []
        for k, (height, _, _) in enumerate(CLOUD_DRIFTS):
            name = "Cloud_%d" % k
            self.evening.append("%s/%s/evening" % (path, name))
            self.night.append("%s/%s/night" % (path, name))
            phases = [obj(p, None, [sprite("areas/cloud_" + p, "Background", 3 + i, (0.5, 0.5))],
                          active=(i == 0)) for i, p in enumerate(["day", "evening", "night"])]
            out.append(obj(name, (0, height), [animator("cloud_drift_%d" % k)], phases,
                           scale=(BACKDROP_SCALE, BACKDROP_SCALE)))
        return obj("Clouds", None, None, out)

    def town_area(self, area):
        extra = [self.tutorial_signs(STREET_SIGNS)] if area == 20 else []
        extra += [obj("Buildings", None, None,
                     [self.building(area, n, x) for a, n, x in BUILDINGS if a == area]),
                 obj("Townspeople", None, None,
                     [self.person(area, n, p, x, left) for a, n, p, x, left in TOWNSPEOPLE if a == area] +
                     [self.person(area, n, p, x, left, talk=False)
                      for a, n, p, x, left in BYSTANDERS if a == area])]
        if area == 20:
            extra.append(self.sails(area, (1650, 260)))  # the windmill behind the scrap wall
        return self.area(area, extra)

    def field_area(self, area):
        extra = [self.field(area)]
        trader = [self.building(area, n, x) for a, n, x in BUILDINGS if a == area]
        if trader:
            extra.append(obj("Buildings", None, None, trader))
        return self.area(area, extra)

    def lair(self):
        king = monster(45, 6.0, "final_monster", scale=KING_SCALE)
        return self.area("lair", [obj("Field", None, None, [king])])

    # -- home --

    def home(self):
        s = 0.8
        extra = [
            obj("icon_in_sleep", (-20.0, 0.2), [sprite("town/icon_in_sleep", "Props", 0),
                                                zone(2.4, 0.2)], tag="npc"),
            self.zombie(ZOMBIE_X),
            self.talk_machine("box_machine_zombie", FEEDER_X, s),
            self.talk_machine("box_machine_vaccine", -5.0, s),
            self.tutorial_pile(1.6),
            self.talk_machine("box_machine_help", 4.3, s),
            self.machine(0, "box_machine_gold", "repair_gold_col", 7.6, s),
            self.machine(1, "box_machine_drug", "repair_drug_col", 10.7, s),
            self.machine(2, "generator", "repair_ZHP_col", 13.6, s),
            self.tutorial_signs(HOME_SIGNS),
        ]
        return self.area(22, extra)

    @staticmethod
    def talk_machine(name, x, s):
        return obj(name, (x, 0.3), [sprite("machines/" + name, "Props", 0), zone(1.6, 0.3, s),
                                    animator("machine")], tag="npc", scale=(s, s))

    @staticmethod
    def machine(num, picture, repair, x, s):
        """A machine the tutorial repairs: the wreck with its repair spot, and the working
        machine that pays when hit and opens its screen when talked to."""
        w, h = size("machines/" + picture)
        working = [sprite("machines/" + picture, "Props", 0),
                   box((w, h), (0, h / 2), trigger=True),
                   {"type": "object_machine", "machine_num": num}, animator("machine")]
        talk = [] if num == 2 else [obj("box_machine_" + ("gold" if num == 0 else "drug"), None,
                                        [zone(0.6, 0.3, s)], tag="npc")]
        # the rate counter on the front: three digits on the coin machine, two on the medicine one
        digits = {0: 3, 1: 2}.get(num, 0)
        if digits:
            talk.append(obj("rate", (0, 2.9), None, [
                obj("digit%d" % d, ((d - (digits - 1) / 2) * 0.32, 0),
                    [sprite("hud/num_0", "Props", 1, pivot=(0.5, 0.5))], scale=(0.42, 0.42))
                for d in range(digits)]))
        return obj("Machine_" + picture.replace("box_machine_", ""), (x, 0.3), None, [
            obj("broken", None, [sprite("machines/%s_broken" % picture, "Props", 0)], [
                obj(repair, (0, 0), [sprite("machines/" + repair, "Props", 1), zone(1.6, 0.3, s)],
                    tag="npc", scale=(0.75, 0.75))], active=False),
            obj("working", None, working, talk),
        ], scale=(s, s))

    @staticmethod
    def tutorial_signs(signs):
        """The tutorial's pointing signs over what a step asks the player to reach: each a
        bobbing arrow, hidden until its step comes (Tutorial_script in tables/tutorial.json)."""
        return obj("TutorialSigns", None, None, [
            obj(name, (x, y), [animator("tutorial_sign")],
                [obj("arrow", None, [sprite("ui/arrow_down", "Overlay", 10)], scale=(1.3, 1.3))],
                active=False)
            for name, x, y in signs])

    @staticmethod
    def tutorial_pile(x):
        w, h = size("field/pile_00")
        return obj("Tutorial_pile", (x, PILE_Y), [
            sprite("field/pile_00", "Props", 0),
            box((max(w, 1.0), 0.8), (0, 0.4), trigger=True),
            {"type": "tuto_object", "object_num": 0, **hp_fields()}, animator("pile")],
            [hp_bar(h, PILE_SCALE), spark_child(h / 2)], scale=(PILE_SCALE, PILE_SCALE))

    @staticmethod
    def zombie(x):
        """Her figure in every state: one root per state 0 to 8, and in the roots of the
        transformed states one composed figure per form. A new game shows state 6."""
        looks = json.load(open(os.path.join(ROOT, "data", "zombie_looks.json"), encoding="utf-8"))
        roots = []
        for group in looks["groups"]:
            g = group["group"]
            forms = [obj("Form_%02d" % f["form"], None, [
                {"type": "ZombieLook", "group": g, "form": f["form"], "sortingOrder": 0},
                animator("zombie_idle")], active=False) for f in group["forms"]]
            roots.append(obj("State_%d" % g, None, None, forms, active=False))
        roots.append(obj("State_6", None, [sprite("zombie/plain", "Characters", 0),
                                           animator("zombie_idle")]))
        roots.append(obj("State_7", None, [sprite("zombie/changing_0", "Characters", 0),
                                           animator("zombie_changing")], active=False))
        roots.append(obj("State_8", None, [sprite("zombie/dead", "Characters", 0)], active=False))
        # Her wants over her head, side by side when both show.
        _, tall = size("zombie/plain")
        marks = [obj(name, (dx, tall + 0.35), [sprite(picture, "Characters", 40)], active=False)
                 for name, picture, dx in (("Hungry", "hud/alarm_hungry", -0.45),
                                           ("Thirsty", "hud/alarm_thirsty", 0.45))]
        needs = {"type": "zombie_needs", "hungry": "/Town/Area22/Zombie/Hungry",
                 "thirsty": "/Town/Area22/Zombie/Thirsty"}
        return obj("Zombie", (x, 0.1), [needs], roots + marks, scale=(0.8, 0.8))


# --- the hero -------------------------------------------------------------------------

# Bed rim centres of the carts, in cart picture pixels (cart/README.md).
CART_RIMS = [(210, 150), (215, 116), (213, 104), (215, 136), (216, 106), (216, 106),
             (216, 102), (218, 98), (214, 98), (248, 88)]
CART_X = -2.23   # the cart's bottom centre behind the hero's feet: his hand meets the grip


def hero(spots):
    feet = -HERO_Y
    seats = [[r(CART_X + (cx - 220) / 100), r(feet + (260 - cy) / 100)] for cx, cy in CART_RIMS]
    carts = [obj("cart_%d" % i, (CART_X, feet), [sprite("cart/cart_%d" % i, "Characters", 5),
                                                  animator("cart")], active=(i == 0))
             for i in range(10)]
    start = spots[77]
    hud = "/HUD/"
    return {"objects": [obj("Player", (AREA_X[start[0]] + start[1], HERO_Y), [
        {"type": "player",
         "spot_object": ["%s/Spots/spot_%02d" % (area_path(spots[n][0]), n) for n in range(SPOT_COUNT)],
         "player_object_one": ".", "player_object": "figure", "atk_object": "atk_object",
         "atk_spot": "atk_spot", "trush_object": "trash",
         "cart_object": ["carts/cart_%d" % i for i in range(10)],
         "btn_move": [hud + "Stick/Left", hud + "Stick/Right", hud + "Action"],
         "btn_move_downimg": ["hud/stick_left", "hud/stick_left_lit", "hud/stick_right", "hud/stick_right_lit",
                              "hud/action_button", "hud/action_button_pressed"],
         "frame_talk": "frame_talk", "sprite_talk": "frame_talk/picture",
         "talk": ["talk/talk_%02d" % i for i in range(36)],
         "joystick": hud + "Stick",
         "m_goAutoPlayHint": hud + "AutoPlayHint", "screen_fade": "/TravelFade"},
        # The walk sets his velocity and never stops it: the grip of his boots on the floor
        # (both frictions 1) brings him to rest within a quarter of a second.
        {"type": "Rigidbody2D", "freezeRotation": True},
        box((0.8, 1.6), (0, feet + 0.8), friction=1.0),
    ], [
        obj("figure", (0, feet), [sprite("hero/idle_0", "Characters", 10), animator("hero")]),
        obj("carts", None, None, carts),
        obj("trash", tuple(seats[0]), [sprite("cart/trash_00", "Characters", 6), animator("heap"),
                                       {"type": "cart_heap_seat", "seats": seats}]),
        obj("atk_spot", (1.35, feet + 1.1)),
        obj("atk_object", (1.35, feet + 1.1), [box((1.2, 1.4), trigger=True)], tag="attack_col",
            active=False),
        obj("frame_talk", (0.4, feet + 2.6), None,
            [obj("picture", None, [{"type": "SpriteRenderer", "sortingLayer": "Overlay",
                                    "pivot": [0.5, 0]}])],
            active=False),
    ], tag="Player")]}


# --- widgets --------------------------------------------------------------------------

def rect(pos=(0, 0), size_=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5), stretch=False):
    c = {"type": "RectTransform", "anchoredPosition": [r(pos[0]), r(pos[1])],
         "sizeDelta": [r(size_[0]), r(size_[1])]}
    if stretch:
        c.update({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})
    else:
        c.update({"anchorMin": list(anchor), "anchorMax": list(anchor)})
    c["pivot"] = list(pivot)
    return c


def image(picture=None, color=None, filled=False, aspect=False, target=False):
    """A picture; only a button's own picture (`target`) takes the pointer."""
    c = {"type": "Image", "raycastTarget": target}
    if picture:
        c["sprite"] = picture
    if color:
        c["color"] = color
    if filled:
        c.update({"imageType": "Filled", "fillMethod": "Horizontal", "fillOrigin": 0})
    if aspect:
        c["preserveAspect"] = True
    return c


WHITE = [1, 1, 1, 1]
INK = [0.2, 0.13, 0.1, 1]


def text(value, font_size, align="MiddleCenter", color=None, bold=True, term=None, outline=None):
    """A one-line text; `outline` (a width) rings it in ink, so white reads on any fill."""
    out = [{"type": "Text", "text": value, "fontSize": font_size, "alignment": align,
            "color": color or WHITE, "fontStyle": "Bold" if bold else "Normal", "wrap": False}]
    if outline:
        out[0].update({"outline": INK, "outlineWidth": outline})
    if term:
        out.append({"type": "Localize", "term": term})
    return out


def w(name, rect_, comps=(), children=None, active=True, scale=None):
    return obj(name, None, [rect_] + list(comps), children, active=active, scale=scale)


TOP_LEFT, TOP, TOP_RIGHT = (0, 1), (0.5, 1), (1, 1)
BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT = (0, 0), (0.5, 0), (1, 0)
CORNER = (0, 1)   # children placed from their parent's upper left corner, in picture pixels


# The smallest text of the HUD is drawn at 14 px or more on a 1280x720 screen (2/3 of the
# canvas): within a group scaled by k, a font size of at least 21 / k.
def bar(name, frame, fill, y, value, scaled_fill=False, extra=()):
    """A bar: its frame picture (its icon on the left), the fill inside it and the value
    written over the fill."""
    fx, fy, fw, fh = 78, 20, 324, 26
    if scaled_fill:   # the generator's bar is scaled in x from its left edge
        fill_w = w("Fill", rect((fx, -fy - fh / 2), (fw, fh), CORNER, (0, 0.5)), [image(fill)])
    else:
        fill_w = w("Fill", rect((fx, -fy), (fw, fh), CORNER, (0, 1)), [image(fill, filled=True)])
    children = [fill_w]
    if value is not None:
        children.append(w("Text", rect((fx, -fy), (fw, fh), CORNER, (0, 1)), text(value, 28, outline=3)))
    children += list(extra)
    return w(name, rect((110, y), (420, 64), CORNER, (0, 1)), [image(frame)], children)


def status():
    marks = [w("Up", rect((424, -8), (48, 48), CORNER, (0, 1)), [image("hud/gage_up")]),
             w("Down", rect((424, -8), (48, 48), CORNER, (0, 1)), [image("hud/gage_down")],
               active=False)]
    return w("Status", rect((20, -16), (540, 350), TOP_LEFT, (0, 1)), [], [
        w("Face", rect((0, 0), (96, 96), CORNER, (0, 1)), [image("hud/player_face_well")]),
        bar("Health", "hud/hp_frame", "hud/hp_fill", 0, "120/120", extra=marks),
        bar("Load", "hud/load_frame", "hud/load_fill", -70, "0.0/30"),
        bar("Food", "hud/food_frame", "hud/food_fill", -140, "100%"),
        bar("Water", "hud/water_frame", "hud/water_fill", -210, "100%"),
        bar("Generator", "hud/generator_frame", "hud/generator_fill", -280, "0/1000", scaled_fill=True),
    ], scale=(0.8, 0.8))


def alarms():
    rows = [("Health", "hud/alarm_health", "main_hud_alarm_health"),
            ("Hungry", "hud/alarm_hungry", "main_hud_alarm_hungry"),
            ("Dead", "hud/zombie_face_dead", "main_hud_alarm_dead"),
            ("Overload", "cart/trash_45", "main_hud_alarm_overload")]
    # Right of the column of bars, not under it: the tutorial's step panel stands there.
    return w("Alarms", rect((472, -300), (480, 300), TOP_LEFT, (0, 1)), [], [
        w(name, rect((0, -74 * i), (480, 66), CORNER, (0, 1)), [image("ui/notice_banner")], [
            w("Icon", rect((14, -5), (56, 56), CORNER, (0, 1)), [image(icon, aspect=True)]),
            w("Text", rect((78, 0), (392, 66), CORNER, (0, 1)), text("", 28, "MiddleLeft", term=term)),
        ], active=False) for i, (name, icon, term) in enumerate(rows)], scale=(0.8, 0.8))


# Place centres on the town map (hud/README.md), for markers 0 to 12; 13 stands for the
# town (street, shelter and home, which lie together in the map's middle).
MAP_PLACES = [(420, 590), (560, 240), (790, 200), (1030, 250), (1110, 470), (990, 640),
              (720, 620), (220, 330), (330, 140), (1270, 690), (520, 720), (1260, 150),
              (150, 640), (757, 420)]
MAP_SCALE = 0.2


def open_screen_button(screen):
    return {"type": "Button", "onClick": [{"target": "/World", "op": "world_stats.ui_enter_with_sound",
                                           "args": [screen]}]}


def minimap():
    markers = [w("Marker_%02d" % i, rect((x * MAP_SCALE, -y * MAP_SCALE), (32, 40), CORNER, (0.5, 0)),
                 [image("hud/minimee", aspect=True)], active=(i == 13))
               for i, (x, y) in enumerate(MAP_PLACES)]
    # A tap on the mini-map opens the map screen (11).
    return w("Map", rect((20, -560), (1400 * MAP_SCALE, 800 * MAP_SCALE), TOP_LEFT, (0, 1)),
             [image("hud/map", target=True), open_screen_button(11)], markers)


# The day: 720 one-second ticks of 0.0015 units (12 minutes); evening from 55 %, night from
# 72 %, deep night from 88 % of the track, where its picture changes colour. The track is
# drawn at three quarters of its picture's size without a scale, so that the clock objects'
# world x is the x the world moves.
DAY_LENGTH = 720 * 0.0015
PHASES = [0.55, 0.72, 0.88]
TRACK_SCALE = 0.75
TRACK_LEFT, TRACK_LENGTH = 24 * TRACK_SCALE, 672 * TRACK_SCALE


def day_track():
    k = TRACK_SCALE
    clock = ["Marker", "DayStart", "DayEnd", "Evening", "Night", "DeepNight"]
    xs = [0, 0, DAY_LENGTH] + [p * DAY_LENGTH for p in PHASES]
    clock_objects = obj("Clock", None, None, [obj(n, (x, 0)) for n, x in zip(clock, xs)])
    dots = [w("Dot_%d" % i, rect((TRACK_LEFT, 0), (28 * k, 28 * k), (0, 0.5)), [image("hud/day_dot")])
            for i in range(1, 6)]
    marker = w("Marker", rect((TRACK_LEFT, 0), (48 * k, 64 * k), (0, 0.5), (0.5, 0)),
               [image("hud/day_marker")])
    view = {"type": "day_track_view",
            "time_dot": ["Clock/" + n for n in clock],
            "marker": "Marker", "dots": ["Dot_%d" % i for i in range(1, 6)],
            "track_left": TRACK_LEFT, "track_length": TRACK_LENGTH}
    track = w("DayTrack", rect((0, -54), (720 * k, 48 * k), TOP), [image("hud/day_track"), view],
              [clock_objects] + dots + [marker])
    badge = w("Day", rect((0, -80), (240, 96), TOP, (0.5, 1)), [image("hud/day_badge")], [
        w("Label", rect((86, -10), (134, 30), CORNER, (0, 1)),
          text("Day", 30, color=[0.55, 0.36, 0.2, 1], term="main_hud_day")),
        w("Number", rect((86, -38), (134, 48), CORNER, (0, 1)), text("01", 40, color=INK)),
    ], scale=(0.75, 0.75))
    return [track, badge]


# The counters and the menu are groups over the whole screen, scaled about its upper right
# corner, so that the very wide layout (world_stats.FitScreen: TopButtons is the counters,
# BelowButtons the menu) moves and scales them as whole rows: their places are given in
# screen units and divided by the group's scale.
def corner_group(name, scale, children):
    return w(name, rect(stretch=True, pivot=(1, 1)), [], children, scale=(scale, scale))


def money():
    rows = [("Coins", "hud/coin", "11,000"), ("Diamonds", "hud/diamond", "30"),
            ("Medicine", "hud/medicine", "90")]
    k = 0.8
    return corner_group("Money", k, [
        w(name, rect((-20 / k, -16 / k - 74 * i), (330, 62), (1, 1), (1, 1)), [image("ui/progress_frame")], [
            w("Icon", rect((-4, 0), (64, 64), (0, 0.5), (0, 0.5)), [image(icon)]),
            # wide enough for a 13-character amount at its own size, clear of the icon
            w("Text", rect((-12, 0), (256, 56), (1, 0.5), (1, 0.5)), text(value, 32, "MiddleRight")),
        ]) for i, (name, icon, value) in enumerate(rows)])


def menu():
    # each button opens its screen (data/scenes/main/screens/README.md); 18 leads to the settings page.
    # The others stand in a column down the right edge; the diary comes last: it stays hidden
    # until the tutorial reaches it, and leaves no gap. The settings button stands in the top
    # row, left of the counters, over the sky: in the column it lay on the shelter's round
    # sign while the hero shops at the stall.
    buttons = [("Bag", "hud/icon_bag", 14), ("Quests", "hud/icon_quest", 13), ("Hero", "hud/icon_stats", 19),
               ("Settings", "hud/icon_settings", 18), ("Diary", "hud/icon_diary", 25)]
    k = 0.7
    out = []
    column = 0
    for name, icon, screen in buttons:
        if name == "Settings":
            place = rect((-300 / k, -130 / k), (120, 120), (1, 1), (1, 1))
        else:
            i, column = column, column + 1
            place = rect((-30 / k, -200 / k - 136 * i), (120, 120), (1, 1), (1, 1))
        children = [w("Icon", rect((0, 6), (96, 96)), [image(icon)])]
        if name in ("Diary", "Quests"):
            # the diary's new-form badge; the quests' badge of a waiting reward
            children.append(w("New" if name == "Diary" else "Badge", rect((-8, -8), (48, 48), (1, 1), (0.5, 0.5)),
                              [image("ui/badge_new")], active=False))
        if name == "Hero":   # player_stats.icon_levelup: a skill step can be paid
            children.append(w("LevelUp", rect((-8, -8), (48, 48), (1, 1), (0.5, 0.5)), [image("ui/badge_new")],
                              active=False))
        out.append(w(name, place, [image("ui/button_icon", target=True), open_screen_button(screen)], children))
        if name == "Diary":   # the tutorial's sign at the diary, left of its button
            out.append(pointer("Sign_5_diary", "ui/arrow_right",
                               rect((-30 / k - 140, -200 / k - 136 * i - 60), (100, 100), (1, 1), (1, 0.5))))
    return corner_group("Menu", k, out)


def pointer(name, picture, rect_):
    """A pulsing arrow of the tutorial, hidden until its step comes."""
    return w(name, rect_, [image(picture), animator("tutorial_pointer")], active=False)


def tutorial_panel():
    """The tutorial's step panel, between the status and the mini-map: the eight steps with
    their done marks. Under the hero, the current step's words (each step's guide, shown
    while it is the current one); so nothing of it covers the world where the signs stand."""
    # Each line's light bar marks it while it is the current step (Tutorial_script.current_bar).
    rows = [w("Step_%d" % i, rect((16, -36 - 28 * i), (400, 28), CORNER, (0, 1)), [], [
        w("Current", rect((-8, 0), (416, 28), (0, 0.5), (0, 0.5)), [image(color=[1, 0.85, 0.2, 0.3])],
          active=False),
        w("Done", rect((0, 0), (24, 24), (0, 0.5), (0, 0.5)), [image("ui/check")], active=False),
        w("Title", rect((32, 0), (368, 28), (0, 0.5), (0, 0.5)),
          text("", 22, "MiddleLeft", term="tutorial_title_%d" % i)),
    ]) for i in range(8)]
    title = w("Title", rect((16, -2), (400, 34), CORNER, (0, 1)),
              text("", 24, "MiddleLeft", color=[1, 0.85, 0.2, 1], term="tutorial_panel_title"))
    plans = []
    for i in range(8):
        # ringed in ink: the coloured key words read on the cream inset, the rest stays bare
        words = text("", 24, "MiddleLeft", color=INK, bold=False, term="tutorial_plan_%d" % i, outline=2)
        words[0]["wrap"] = True
        plans.append(w("Plan_%d" % i, rect(stretch=True), [image("ui/inset")],
                       [w("Text", rect((0, 0), (744, 100)), words)], active=False))
    # The words stand right of the stick, 14 above the bottom, placed from the panel's corner
    # so that the group keeps its size on every screen width.
    words_at = w("Plans", rect((340, -(1080 - 296 - 14)), (780, 112), CORNER, (0, 0)), [], plans)
    return w("Tutorial", rect((20, -296), (432, 262), TOP_LEFT, (0, 1)), [image(color=[0.2, 0.13, 0.1, 0.78])],
             [title] + rows + [words_at], active=False)


def tutorial_widgets():
    """The step panel, the arrows at the HUD's mini-map and action button, and the drink hint."""
    drink_hint = w("DrinkHint", rect(stretch=True), [], [
        w("Banner", rect((-200, 640), (520, 84), BOTTOM_RIGHT), [image("ui/notice_banner")], [
            w("Text", rect((0, 0), (490, 84)), text("", 28, term="tutorial_drink_hint"))]),
        pointer("Arrow", "ui/arrow_down", rect((-200, 550), (96, 96), BOTTOM_RIGHT)),
    ], active=False)
    drink_hint["children"][1]["active"] = True
    return [tutorial_panel(),
            pointer("Sign_7_map", "ui/arrow_left", rect((316, -640), (100, 100), TOP_LEFT, (0, 0.5))),
            pointer("ActionPointer", "ui/arrow_right", rect((-340, 180), (100, 100), BOTTOM_RIGHT)),
            drink_hint]


def controls():
    # The stick's reference point is its right edge: chr_joystick reads -1 at the left edge
    # and +1 at the right.
    stick = w("Stick", rect((340, 190), (240, 240), BOTTOM_LEFT, (1, 0.5)), [
        {"type": "Image", "sprite": "hud/stick_base"}, {"type": "chr_joystick"}], [
        w("Knob", rect((0, 0), (110, 110)), [image("hud/stick_knob")]),
        w("Left", rect((-40, 0), (64, 64), (0, 0.5)), [image("hud/stick_left")]),
        w("Right", rect((40, 0), (64, 64), (1, 0.5)), [image("hud/stick_right")]),
    ])
    action = w("Action", rect((-180, 180), (200, 200), BOTTOM_RIGHT), [
        {"type": "Image", "sprite": "hud/action_button"}, {"type": "chr_action"}], [
        w("Icon", rect((0, 4), (120, 120)), [image("hud/action_swing")]),
    ])
    hint = w("AutoPlayHint", rect((0, 300), (760, 84), BOTTOM), [image("ui/notice_banner")], [
        w("Text", rect((0, 0), (720, 84)), text("", 28, term="main_hud_autoplay_hint"))],
        active=False)
    # world_stats.autoplayhint 0 to 2: how the swing is held, under the action button; an
    # auto-play period hides the two lines while the hero swings by himself.
    swing_hints = w("ActionHints", rect((-180, 38), (320, 70), BOTTOM_RIGHT), [], [
        w("Hold", rect((0, 17), (320, 34)), text("", 22, term="main_hud_hold_swing", outline=3)),
        w("Keys", rect((0, -17), (320, 30)), text("", 22, color=[1, 0.96, 0.88, 0.8], bold=False,
                                                  term="main_hud_swing_keys", outline=3))])
    return [stick, action, swing_hints, hint] + fever_widgets()


def fever_widgets():
    """The drink button (look 0 offers a fever, look 1 an auto-play period), the period's
    timer frame and the hint shown while an advertisement's period runs."""
    drink = w("Drink", rect((-200, 420), (150, 150), BOTTOM_RIGHT),
              [image("ui/button_icon", target=True),
               {"type": "Button", "onClick": [{"target": "/World", "op": "world_stats.btn_drink", "args": []}]}], [
        w("Fever", rect((0, 8), (150, 150)), [], [
            w("Icon", rect((0, 10), (100, 100)), [image("fx/fever_flame", aspect=True)]),
            w("Label", rect((0, -52), (150, 40)), text("", 24, term="main_hud_kuangre"))], active=False),
        w("Auto", rect((0, 8), (150, 150)), [], [
            w("Icon", rect((0, 10), (96, 96)), [image("hud/action_swing", aspect=True)]),
            w("Label", rect((0, -52), (150, 40)), text("", 24, term="main_hud_zidong"))], active=False),
    ], active=False)
    frame = w("FeverFrame", rect((0, -200), (520, 110), TOP, (0.5, 1)), [image("ui/notice_banner")], [
        w("Label", rect((0, 26), (480, 44)), text("", 30, color=[1, 0.85, 0.2, 1])),
        w("Gage", rect((0, -20), (440, 30)), [image("ui/progress_frame")], [
            w("Fill", rect((0, 0), (424, 18)), [image("ui/progress_fill", filled=True)])]),
        w("EndTime", rect((0, -20), (440, 30)), text("00:00", 24, outline=3)),
    ], active=False)
    hint = w("PeriodHint", rect((0, -320), (640, 64), TOP, (0.5, 1)), [image("ui/notice_banner")], [
        w("Text", rect((0, 0), (600, 64)), text("", 24, term="main_hud_period_hint"))], active=False)
    return [drink, frame, hint]


def loot_row():
    """The loot of the last break: up to five junk pictures with their amounts, under the
    day badge, clear of the hero; each slot shows while it holds loot."""
    slots = [w("Slot_%d" % k, rect(((k - 2) * 132, -190), (104, 104), TOP, (0.5, 1)), [image("sources/source_00")],
               [w("Badge", rect((34, -36), (72, 42)), [image("ui/notice_banner")],
                  [w("Count", rect((0, 0), (68, 40)), text("0", 30))])], active=False)
             for k in range(5)]
    return w("LootRow", rect(stretch=True), [], slots)


def hud():
    root = obj("HUD", None, [{"type": "RectTransform"},
                             {"type": "Canvas", "referenceResolution": [1920, 1080],
                              "matchWidthOrHeight": 1, "sortingOrder": 10}],
               [status(), alarms(), minimap()] + day_track() + [money(), menu(), loot_row()] + controls()
               + tutorial_widgets())
    night = obj("DeepNight", None, [{"type": "RectTransform"},
                                    {"type": "Canvas", "referenceResolution": [1920, 1080],
                                     "matchWidthOrHeight": 1, "sortingOrder": 0}],
                [w("Overlay", rect(stretch=True), [image("areas/deep_night_overlay")])], active=False)
    # The fever background: a warm glow over the town, under the HUD.
    glow = obj("FeverGlow", None, [{"type": "RectTransform"},
                                   {"type": "Canvas", "referenceResolution": [1920, 1080],
                                    "matchWidthOrHeight": 1, "sortingOrder": 1}],
               [w("Tint", rect(stretch=True), [image(color=[1, 0.45, 0.1, 0.16])])] +
               [w("Flame_%d" % i, rect((-780 + 390 * i, 90), (300, 300), BOTTOM), [image("fx/fever_flame", aspect=True)])
                for i in range(5)], active=False)
    # Travel dips the screen to dark and back (game/ui/travel_fade.hpp): over the HUD and the
    # screens, under the notices; it lets the pointer through.
    fade = obj("TravelFade", None, [{"type": "RectTransform"},
                                    {"type": "Canvas", "referenceResolution": [1920, 1080],
                                     "matchWidthOrHeight": 1, "sortingOrder": 25},
                                    {"type": "CanvasGroup", "alpha": 0, "interactable": False,
                                     "blocksRaycasts": False},
                                    {"type": "travel_fade"}],
               # larger than the screen, so it covers the wide layout's edges too
               [w("Dark", dict(rect(stretch=True), sizeDelta=[400, 200]),
                  [image(color=[0.1, 0.07, 0.06, 1])])], active=False)
    return {"objects": [root, night, glow, fade]}


def land_buildings():
    """The home's boards over the zombie: her food and water, the change count-down and the
    button that ends a change for diamonds."""
    s = 0.006
    bars = [
        bar("Food", "hud/food_frame", "hud/food_fill", -14, None),
        bar("Water", "hud/water_frame", "hud/water_fill", -82, None),
        w("Text", rect((500, -14), (150, 132), CORNER, (0, 1)), text("100%\n100%", 38, "MiddleLeft", outline=4)),
    ]
    for b in bars[:2]:
        b["components"][0]["anchoredPosition"][0] = 56
    board = w("Board", rect((0, 0), (700, 160), (0.5, 0.5), (0.5, 0)), [image("ui/notice_banner")], bars)
    digits = [w("Digit_%d" % i, rect((-99 + 66 * i, 0), (56, 80)), [image(color=[1, 1, 1, 0])])
              for i in range(4)]
    # Tinted by the kind of vaccine that started the change.
    vaccine_mark = w("VaccineMark", rect((-195, 0), (90, 90)), [image("fx/vaccine_bubbles", aspect=True)])
    countdown = w("Countdown", rect((0, -40), (300, 100), (0.5, 0.5), (0.5, 1)),
                  [image("ui/notice_banner")], digits + [vaccine_mark], active=False)
    button_face = dict(image("ui/button_success"), raycastTarget=True)
    speedup = w("ZombieSpeedUp", rect((0, -160), (360, 110), (0.5, 0.5), (0.5, 1)), [
        button_face, {"type": "Button", "onClick": [
            {"target": "/World", "op": "UseDiaToStopZombie", "args": []}]}], [
        w("Icon", rect((40, -2), (60, 60), (0, 0.5), (0, 0.5)), [image("hud/diamond")]),
        w("Label", rect((110, 18), (220, 40), (0, 0.5), (0, 0.5)),
          text("Finish now", 24, "MiddleLeft", term="main_hud_speedup")),
        w("Text (1)", rect((110, -18), (220, 40), (0, 0.5), (0, 0.5)), text("1", 30, "MiddleLeft")),
    ], active=False)
    home = AREA_X[22] + ZOMBIE_X
    canvas = obj("Canvas", (home, 2.95), [
        {"type": "RectTransform", "sizeDelta": [700, 500], "pivot": [0.5, 0.5]},
        {"type": "Canvas", "renderMode": "WorldSpace", "sortingLayer": "Overlay"}],
        [board, countdown, speedup], scale=(s, s))
    return obj("Land_buildings", None, None, [canvas])


# --- animator controllers -------------------------------------------------------------

def scale_keys(*keys):
    return {"property": "localScale", "keys": [{"time": t, "value": [x, y, 1]} for t, x, y in keys]}


def breathe(length, amount=0.02, base=1.0):
    return scale_keys((0, base, base), (length / 2, base * (1 + amount), base * (1 - amount)),
                      (length, base, base))


def squash(length, amount, base=1):
    return scale_keys((0, base, base), (length * 0.25, base * (1 + amount), base * (1 - amount * 1.2)),
                      (length * 0.6, base * (1 - amount * 0.5), base * (1 + amount * 0.6)),
                      (length, base, base))


def spark(length, path="spark"):
    """The flash of a hit: the spark shows for the first part of the hit and fades."""
    return [{"property": "active", "path": path, "keys": [{"time": 0, "value": True},
                                                          {"time": length * 0.8, "value": False}]},
            {"property": "alpha", "path": path, "keys": [{"time": 0, "value": 1},
                                                         {"time": length * 0.8, "value": 0.2}]},
            {"property": "localScale", "path": path,
             "keys": [{"time": 0, "value": [0.6, 0.6, 1]}, {"time": length * 0.8, "value": [1.2, 1.2, 1]}]}]


def trigger(name):
    return {"name": name, "type": "trigger"}


def on(name, to):
    return {"from": "any", "to": to, "conditions": [{"parameter": name}]}


def back(state, to):
    return {"from": state, "to": to, "exitTime": 1}


def animators():
    out = {}
    out["hero"] = {
        "parameters": [{"name": "movestats", "type": "float"}, trigger("attack_0"), trigger("attack_1")],
        "entry": "idle",
        "states": [
            # Standing, he breathes; the other states hold his figure at its own size.
            {"name": "idle", "length": 1.2, "loop": True, "frames": ["hero/idle_0", "hero/idle_1"],
             "tracks": [scale_keys((0, 1, 1), (0.6, 0.99, 1.015), (1.2, 1, 1))]},
            {"name": "walk", "length": 0.6, "loop": True,
             "frames": ["hero/walk_%d" % i for i in range(4)], "tracks": [scale_keys((0, 1, 1))]},
            # The swing's exit releases the swing lock.
            {"name": "attack_0", "length": 0.42, "frames": ["hero/attack_a_%d" % i for i in range(3)],
             "tracks": [scale_keys((0, 1, 1))], "behaviours": [{"type": "attack_endevent"}]},
            {"name": "attack_1", "length": 0.42, "frames": ["hero/attack_b_%d" % i for i in range(3)],
             "tracks": [scale_keys((0, 1, 1))], "behaviours": [{"type": "attack_endevent"}]}],
        "transitions": [
            {"from": "idle", "to": "walk", "conditions": [{"parameter": "movestats", "greater": 0.5}]},
            {"from": "walk", "to": "idle", "conditions": [{"parameter": "movestats", "less": 0.5}]},
            on("attack_0", "attack_0"), on("attack_1", "attack_1"),
            back("attack_0", "idle"), back("attack_1", "idle")]}
    out["cart"] = {
        "parameters": [{"name": "movestats_cart", "type": "float"}],
        "entry": "still",
        "states": [{"name": "still"},
                   {"name": "roll", "length": 0.3, "loop": True,
                    "tracks": [scale_keys((0, 1, 1), (0.15, 1, 0.985), (0.3, 1, 1))]}],
        "transitions": [
            {"from": "still", "to": "roll", "conditions": [{"parameter": "movestats_cart", "greater": 0.5}]},
            {"from": "roll", "to": "still", "conditions": [{"parameter": "movestats_cart", "less": 0.5}]}]}
    stages = [0, 15, 25, 35, 45]
    bounds = [-1e9, 7.5, 20, 30, 40, 1e9]
    heap_transitions = []
    for i, stage in enumerate(stages):
        conds = []
        if i > 0:
            conds.append({"parameter": "trash_stauts", "greater": bounds[i]})
        if i < len(stages) - 1:
            conds.append({"parameter": "trash_stauts", "less": bounds[i + 1]})
        heap_transitions.append({"from": "any", "to": "heap_%02d" % stage, "conditions": conds})
    out["heap"] = {
        "parameters": [{"name": "trash_stauts", "type": "float"}, {"name": "movestats", "type": "float"}],
        "entry": "heap_00",
        "states": [{"name": "heap_%02d" % s_, "frames": ["cart/trash_%02d" % s_]} for s_ in stages],
        "transitions": heap_transitions}
    out["zombie_idle"] = {"states": [{"name": "breathe", "length": 2.4, "loop": True,
                                      "tracks": [breathe(2.4, 0.02)]}]}
    out["zombie_changing"] = {"states": [{"name": "cocoon", "length": 0.8, "loop": True,
                                          "frames": ["zombie/changing_0", "zombie/changing_1"],
                                          "tracks": [breathe(0.8, 0.035)]}]}
    # A slow even turn, on game time like every animator: it holds while the game is paused.
    out["sails"] = {"states": [{"name": "turn", "length": 12, "loop": True, "tracks": [
        {"property": "rotation", "path": p, "keys": [{"time": 0, "value": 0}, {"time": 12, "value": 360}]}
        for p in ("day", "evening", "night")]}]}
    for k, (height, crossing, done) in enumerate(CLOUD_DRIFTS):
        at = crossing * (1 - done)  # when it reaches the far end and starts again
        x0 = -CLOUD_REACH + 2 * CLOUD_REACH * done
        out["cloud_drift_%d" % k] = {"states": [{"name": "drift", "length": crossing, "loop": True, "tracks": [
            {"property": "localPosition", "keys": [
                {"time": 0, "value": [r(x0), height]}, {"time": r(at), "value": [CLOUD_REACH, height]},
                {"time": r(at + 0.01), "value": [-CLOUD_REACH, height]},
                {"time": crossing, "value": [r(x0), height]}]}]}]}
    out["townsperson"] = {"states": [{"name": "idle", "length": 2.6, "loop": True,
                                      "tracks": [breathe(2.6, 0.015)]}]}
    # The piles stand scaled up: their squash keeps that scale.
    out["pile"] = {"parameters": [trigger("attack_col")], "entry": "rest",
                   "states": [{"name": "rest"}, {"name": "hit", "length": 0.24,
                                                 "tracks": [squash(0.24, 0.08, PILE_SCALE)] + spark(0.24)}],
                   "transitions": [on("attack_col", "hit"), back("hit", "rest")]}
    out["machine"] = {"parameters": [trigger("attack_col")], "entry": "hum",
                      "states": [{"name": "hum", "length": 1.0, "loop": True, "tracks": [breathe(1.0, 0.008)]},
                                 {"name": "hit", "length": 0.25, "tracks": [squash(0.25, 0.06)]}],
                      "transitions": [on("attack_col", "hit"), back("hit", "hum")]}
    for num in (43, 44, 45, 46):
        idle, hit = "field/monster_%02d_idle" % num, "field/monster_%02d_hit" % num
        k = KING_SCALE if num == 45 else 1
        out["monster_%02d" % num] = {
            "parameters": [trigger("attack_col"), trigger("attack_col1")], "entry": "idle",
            "states": [{"name": "idle", "length": 1.6, "loop": True, "frames": [idle],
                        "tracks": [breathe(1.6, 0.03, k)]},
                       {"name": "hit", "length": 0.3, "frames": [hit], "tracks": [squash(0.3, 0.06, k)] + spark(0.3)},
                       {"name": "hit_hard", "length": 0.45, "frames": [hit],
                        "tracks": [squash(0.45, 0.12, k)] + spark(0.45)}],
            "transitions": [on("attack_col", "hit"), on("attack_col1", "hit_hard"),
                            back("hit", "idle"), back("hit_hard", "idle")]}
    # The pooled effects (data/templates): the burst of a break, a flying coin (its picture
    # turns while it flies and rises away when picked up) and the payout digits.
    out["fx_burst"] = {"states": [{"name": "burst", "length": 0.97, "tracks": [
        scale_keys((0, 0.5, 0.5), (0.25, 1.25, 1.25), (0.97, 1.5, 1.5)),
        {"property": "alpha", "keys": [{"time": 0, "value": 1}, {"time": 0.45, "value": 0.9},
                                       {"time": 0.97, "value": 0}]},
        {"property": "alpha", "path": "spark", "keys": [{"time": 0, "value": 1}, {"time": 0.3, "value": 0}]}]}]}
    out["fx_coin"] = {"parameters": [trigger("get")], "entry": "spin", "states": [
        {"name": "spin", "length": 0.6, "loop": True, "tracks": [
            {"property": "localScale", "path": "picture", "keys": [
                {"time": 0, "value": [0.55, 0.55, 1]}, {"time": 0.15, "value": [0.12, 0.55, 1]},
                {"time": 0.3, "value": [0.55, 0.55, 1]}, {"time": 0.45, "value": [0.12, 0.55, 1]},
                {"time": 0.6, "value": [0.55, 0.55, 1]}]}]},
        {"name": "get", "length": 0.5, "tracks": [
            {"property": "localScale", "path": "picture", "keys": [{"time": 0, "value": [0.55, 0.55, 1]},
                                                                   {"time": 0.5, "value": [0.8, 0.8, 1]}]},
            {"property": "localPosition", "path": "picture", "keys": [{"time": 0, "value": [0, 0]},
                                                                      {"time": 0.5, "value": [0, 0.9]}]},
            {"property": "alpha", "path": "picture", "keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 0}]},
            {"property": "active", "path": "picture", "keys": [{"time": 0, "value": True},
                                                                {"time": 0.5, "value": False}]}]}],
        "transitions": [on("get", "get")]}
    out["fx_payout"] = {"states": [{"name": "rise", "length": 0.97, "tracks": [
        {"property": "localPosition", "path": "rise", "keys": [{"time": 0, "value": [0, 0]},
                                                               {"time": 0.97, "value": [0, 1.6]}]},
        {"property": "localScale", "path": "rise", "keys": [{"time": 0, "value": [0.6, 0.6, 1]},
                                                            {"time": 0.2, "value": [1.1, 1.1, 1]},
                                                            {"time": 0.97, "value": [1, 1, 1]}]}]}]}
    out["portal"] = {"states": [{"name": "swirl", "length": 1.8, "loop": True, "tracks": [breathe(1.8, 0.04)]}]}
    out["tutorial_sign"] = {"states": [{"name": "bob", "length": 1.0, "loop": True, "tracks": [
        {"property": "localPosition", "path": "arrow",
         "keys": [{"time": 0, "value": [0, 0.35]}, {"time": 0.5, "value": [0, 0]}, {"time": 1.0, "value": [0, 0.35]}]}]}]}
    out["tutorial_pointer"] = {"states": [{"name": "pulse", "length": 1.0, "loop": True,
                                           "tracks": [scale_keys((0, 1, 1), (0.5, 1.18, 1.18), (1.0, 1, 1))]}]}
    out["icon_pulse"] = {"states": [{"name": "pulse", "length": 1.2, "loop": True,
                                     "tracks": [scale_keys((0, 0.55, 0.55), (0.6, 0.62, 0.62), (1.2, 0.55, 0.55))]}]}
    return out


# --- links ----------------------------------------------------------------------------

def links(town, looks):
    home = area_path(22)
    hud = "/HUD/"
    status = hud + "Status/"
    areas = [22, 20, 21] + list(range(13)) + ["lair"]
    world = {
        "BG": home + "/Backdrop_day",
        "BG_arr": ["areas/area22_day", "areas/area22_evening", "areas/area22_night"],
        "icon_night_open": town.evening,
        "tmp_night_arr": town.night,
        "tmp_inicon_arr": town.door_icons,
        "tmp_npc_arr": [town.npcs[n] for n in NPC_ORDER],
        "npc_buy_food_boy": town.npcs["npc_33_buyfood"],
        "npc_coin_to_gems": town.npcs["01_exchanger"],
        "deepnight": "/DeepNight",
        "tmp_object_arr": town.optional,
        "tmp_safe_arr": town.safes,
        "object_arr": town.standing,
        "object_hpbar_frame": ["field/grade_%d" % g for g in range(5)],
        "num_image": ["hud/num_%d" % d for d in range(10)],
        "machine_ani_num": [home + "/Machine_%s/working/rate/digit%d" % (m, d)
                            for m, n in (("gold", 3), ("drug", 2)) for d in range(n)],
        "itemget_object": [hud + "LootRow/Slot_%d" % k for k in range(5)],
        "itemget_text": [hud + "LootRow/Slot_%d/Badge/Count" % k for k in range(5)],
        "final_monster": area_path("lair") + "/Field/final_monster",
        "finalboss_potal": area_path(12) + "/Passages/finalboss_potal",
        "locks": home + "/Passages/locks",
        "gooutGo": home + "/Passages/gooutGo",
        "time_dot": [hud + "DayTrack/Clock/" + n for n in
                     ["Marker", "DayStart", "DayEnd", "Evening", "Night", "DeepNight"]],
        "text_day": hud + "Day/Number",
        "text_gold": hud + "Money/Coins/Text",
        "text_dia": hud + "Money/Diamonds/Text",
        "text_drug": hud + "Money/Medicine/Text",
        "text_plyer_status": [status + "Health/Text", status + "Food/Text", status + "Water/Text",
                              status + "Load/Text", status + "Generator/Text"],
        "hud_bar": [status + "Health/Fill", status + "Food/Fill", status + "Water/Fill",
                    status + "Load/Fill", "/Land_buildings/Canvas/Board/Food/Fill",
                    "/Land_buildings/Canvas/Board/Water/Fill"],
        "text_info_food_water": "/Land_buildings/Canvas/Board/Text",
        "ZHP_bar": status + "Generator/Fill",
        "player_status_alarm": [hud + "Alarms/" + n for n in ["Health", "Hungry", "Dead", "Overload"]],
        "player_face": status + "Face",
        "player_face_arr": ["hud/player_face_well", "hud/player_face_tired", "hud/player_face_exhausted"],
        "hp_sprite": ["hud/hp_fill", "hud/hp_fill_field"],
        "gage_up": [status + "Health/Up", status + "Health/Down"],
        "minimee": [hud + "Map/Marker_%02d" % i for i in range(14)],
        "actionbutton_icon": hud + "Action/Icon",
        "action_icon": ["hud/action_swing", "hud/action_talk", "hud/action_travel"],
        "new_zombie_alarm": hud + "Menu/Diary/New",
        "tujianGo": hud + "Menu/Diary",
        "effect_vaccine_gage": "/Land_buildings/Canvas/Countdown/VaccineMark",
        # The HUD mode sets: interface_btn(0) leaves only the menu of the home and field HUD,
        # interface_btn(1) only the day badge of the minimal one; the map shows until either.
        # The status, money, clock and controls belong to every mode, so they are in no set.
        "interface_arr": [hud + "Map", hud + "Menu", hud + "Day"],
    }
    zombie = home + "/Zombie/"
    tables = {
        "zombie_color_basic": [zombie + "State_%d" % s_ for s_ in range(9)],
        "zombie_waiting_time": ["/Land_buildings/Canvas/Countdown/Digit_%d" % i for i in range(4)]
        + ["/Land_buildings/Canvas/Countdown"],
        "zombie_speedup_btn": "/Land_buildings/Canvas/ZombieSpeedUp",
        "zombie_object": [[zombie + "State_%d/Form_%02d" % (g["group"], f["form"]) for f in g["forms"]]
                          for g in looks["groups"]],
    }
    machines = [("gold", 0), ("drug", 1), ("generator", 2)]
    panel = hud + "Tutorial/"
    signs = home + "/TutorialSigns/"
    step_signs = [signs + "Sign_0_pile", signs + "Sign_1_generator", signs + "Sign_2_drug", signs + "Sign_3_gold",
                  signs + "Sign_4_vaccine", hud + "Menu/Sign_5_diary",
                  area_path(20) + "/TutorialSigns/Sign_6_junk_shop", hud + "Sign_7_map"]
    tutorial = {
        "tutorial_frame_object": hud + "Tutorial",
        "tutorial_arr": [{"tuto_object": panel + "Plans/Plan_%d" % i, "plan_title": panel + "Step_%d/Title" % i,
                          "plan": panel + "Plans/Plan_%d/Text" % i, "complete_bar": panel + "Step_%d/Done" % i,
                          "current_bar": panel + "Step_%d/Current" % i,
                          "sign_object": step_signs[i]} for i in range(8)],
        "machine_onoff_arr": [
            {"broken_machine": home + "/Machine_%s/broken" % n, "repaired_machine": [home + "/Machine_%s/working" % n]}
            for n, _ in machines],
        "btnAniGo": hud + "DrinkHint", "playFiger": hud + "ActionPointer",
        "step_4_wait": signs + "Sign_4_wait", "step_6_way_out": signs + "Sign_6_way_out",
        "practice_pile": home + "/Tutorial_pile"}
    return {"world_stats": world, "all_stats": tables, "Tutorial_script": tutorial,
            "areas": {str(area_num(a)) if a != "lair" else "12 (lair)": area_path(a) for a in areas}}


# --- writing --------------------------------------------------------------------------

def write(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    town = Town()
    town.plan_passages()
    town.plan_waypoints()
    looks = json.load(open(os.path.join(ROOT, "data", "zombie_looks.json"), encoding="utf-8"))
    files = {}
    files["area22.json"] = town.home()
    for a in (20, 21):
        files["area%02d.json" % a] = town.town_area(a)
    for a in range(13):
        files["area%02d.json" % a] = town.field_area(a)
    files["area12_lair.json"] = town.lair()
    order = ["area22.json", "area20.json", "area21.json"] + ["area%02d.json" % a for a in range(13)] \
        + ["area12_lair.json"]
    for name, doc in files.items():
        write(os.path.join(TOWN_DIR, name), doc)
    write(os.path.join(TOWN_DIR, "town.json"), {"objects": [
        obj("Town", None, None, [{"include": n} for n in order]), land_buildings()]})
    write(os.path.join(TOWN_DIR, "hero.json"), hero(town.spots))
    write(os.path.join(TOWN_DIR, "links.json"), links(town, looks))
    write(os.path.join(SCENE_DIR, "hud.json"), hud())
    for name, doc in animators().items():
        write(os.path.join(ANIM_DIR, name + ".json"), doc)


if __name__ == "__main__":
    main()
