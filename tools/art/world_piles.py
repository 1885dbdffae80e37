"""The junk piles of the field (object numbers 0-42 except 39, the safe).

A pile is a recipe: items behind the rubble mound, the mound, items in front. The piles
grow in size and richness with their number: 0-9 small everyday junk of the near areas,
10-19 medium, 20-29 large, 30-38 heavy machinery of the far areas, 40-42 the richest,
with gold, gems and crystals.
"""
import math

from world_junk import *  # noqa: F401,F403
import world_junk as J

# tier: (canvas w, canvas h, mound w, mound h, mound colour)
TIERS = {
    "A": (220, 180, 150, 26, "#9a8a7a"),
    "B": (250, 220, 180, 30, "#8a7b6e"),
    "C": (290, 260, 220, 34, "#807268"),
    "D": (320, 300, 250, 40, "#6e6470"),
    "E": (340, 320, 270, 48, "#6a5a78"),
}


def I(fn, x=0, y=0, rot=0, sc=1, front=False, flip=False, **kw):
    return (fn, x, y, rot, sc, front, flip, kw)


PILES = {
    0: ("A", "a stack of old tyres", [
        I("tyre_flat", -10, -8, r=44), I("tyre_flat", -6, -34, r=42), I("tyre_flat", -12, -58, r=38),
        I("tyre", 46, -2, 10, r=30, front=True)]),
    1: ("A", "leaning scrap sheets and a pipe", [
        I("sheet", -20, -6, -14, w=100, h=80), I("sheet", 24, -6, 12, w=90, h=70, colour=RUST),
        I("pipes", 0, -2, 4, 0.7, front=True, n=1, length=130)]),
    2: ("A", "soggy cardboard boxes", [
        I("cardboard", -26, -4, -4, w=70), I("cardboard", 30, -4, 6, w=60, colour="#b88a5a"),
        I("cardboard", 4, -56, -10, w=56, colour="#d4a878")]),
    3: ("A", "tipped-over rubbish bins", [
        I("trash_bin", -24, -4, -6), I("trash_bin", 30, -30, 74, 0.9, colour=METAL_DARK, lid_off=False),
        I("cardboard", -60, 0, 8, 0.6, front=True)]),
    4: ("A", "a pile of wooden crates", [
        I("crate", -30, -4, 0, w=70), I("crate", 38, -4, 4, w=62, colour=WOOD_LIGHT), I("crate", 0, -70, -8, w=56)]),
    5: ("A", "a broken television and a radio", [
        I("tv", -14, -6, -6, w=92), I("radio", 48, -2, 10, 0.8, front=True),
        I("coil", -62, 0, 0, 0.6, front=True)]),
    6: ("A", "bicycle wheels and a bent sheet", [
        I("sheet", 10, -8, 8, w=110, h=60, colour="#7c8f5a"), I("bike_wheel", -30, -6, -12),
        I("bike_wheel", 30, -2, 18, 0.8, front=True)]),
    7: ("A", "rusty oil drums and a jerrycan", [
        I("drum", -26, -6, 0), I("drum", 30, -30, 84, 0.9, colour=RUST),
        I("jerrycan", -60, 0, -8, 0.7, front=True)]),
    8: ("A", "a broken chair and a floor lamp", [
        I("floor_lamp", 36, -6, 14, 0.8), I("chair", -22, -6, -16), I("cardboard", 44, 0, 0, 0.6, front=True)]),
    9: ("A", "a washing machine and a bin", [
        I("washer", -18, -6, -4), I("trash_bin", 46, -4, 8, 0.8, lid_off=True)]),
    10: ("B", "a fridge, a tyre and a sheet", [
        I("sheet", 40, -8, 16, w=110, h=80), I("fridge", -22, -6, -8), I("tyre", 56, 0, 0, 0.9, front=True)]),
    11: ("B", "a heap of old televisions", [
        I("tv", -34, -6, -4, w=96), I("tv", 40, -6, 6, w=84, colour="#6e6e78"),
        I("tv", 4, -80, -10, w=76, colour="#a8743c", cracked=False), I("radio", -70, 0, 0, 0.6, front=True)]),
    12: ("B", "car doors and a wheel", [
        I("car_door", -24, -6, -10, w=120), I("car_door", 40, -6, 14, w=110, colour="#e0604a"),
        I("tyre", -64, 0, 0, 0.8, front=True)]),
    13: ("B", "a bundle of pipes and a cable reel", [
        I("pipes", 10, -8, -6, 1.0, n=3, length=170), I("coil", -58, 0, 0, 0.9, front=True),
        I("pipes", 50, 0, 0, 0.6, front=True, n=1, length=120, colour=RUST)]),
    14: ("B", "copper wire coils and a drum", [
        I("drum", 50, -6, 0, 1.0, colour="#7c8f5a"), I("coil", -30, -6, 0, 1.1), I("coil", 10, -78, 0, 0.8, wire="#b87a5a"),
        I("coil", 70, 0, 0, 0.6, front=True)]),
    15: ("B", "a torn armchair, a lamp and a box", [
        I("floor_lamp", 70, -6, 10, 0.9), I("armchair", -10, -6, -4), I("cardboard", -72, 0, -6, 0.7, front=True)]),
    16: ("B", "a striped mattress, a chair and crates", [
        I("crate", 50, -8, 0, w=64), I("mattress", -10, -10, -20, w=160), I("chair", 60, -66, 12, 0.8),
        I("crate", -60, 0, 6, 0.6, front=True)]),
    17: ("B", "a shopping trolley full of boxes", [
        I("cardboard", 4, -64, -8, 0.7), I("cardboard", -26, -62, 10, 0.6, colour="#b88a5a"),
        I("shopping_cart", 0, -6, -4, 1.1), I("cardboard", 74, 0, 0, 0.6, front=True)]),
    18: ("B", "two washing machines and a bin", [
        I("washer", -32, -6, 0), I("washer", 44, -6, 6, 0.9, colour="#d8e0e8"), I("washer", 0, -82, -8, 0.8),
        I("trash_bin", -78, 0, -10, 0.6, front=True)]),
    19: ("B", "market crates and a broken parasol", [
        I("umbrella_broken", 30, -6, 14, 1.1), I("crate", -30, -6, 0, w=66), I("crate", 30, -6, 0, w=58, colour=WOOD_LIGHT),
        I("cardboard", 0, -62, 6, 0.7), I("crate", -76, 0, -10, 0.5, front=True)]),
    20: ("C", "a wrecked car on a tyre heap", [
        I("tyre_flat", 70, -6, 0, r=40), I("tyre_flat", 74, -30, 0, r=36), I("car", -10, -10, -6, 1.0, w=220),
        I("tyre", -88, 0, 0, 0.8, front=True)]),
    21: ("C", "a toppled vending machine and boxes", [
        I("vending", -30, -8, -12), I("cardboard", 60, -6, 4, 0.8), I("crate", 56, -60, -8, w=54),
        I("drum", 100, 0, 0, 0.6, front=True, colour="#e0604a")]),
    22: ("C", "a bathtub with plumbing", [
        I("pipes", 30, -50, -20, 0.8, n=2, length=150), I("bathtub", -6, -8, -6),
        I("pipes", -70, 0, 0, 0.7, front=True, n=1, length=110, colour=METAL_LIGHT)]),
    23: ("C", "an engine block, gears and a toolbox", [
        I("gear", 70, -10, 0, 1.3), I("engine", -20, -8, -4, 1.0), I("gear", 30, -78, 0, 0.8, colour=GOLD),
        I("toolbox", 86, 0, 6, 0.8, front=True)]),
    24: ("C", "a mountain of household appliances", [
        I("fridge", -60, -6, -6, 1.0), I("washer", 36, -6, 4), I("tv", 20, -86, -8, w=78),
        I("radio", 96, 0, 10, 0.6, front=True)]),
    25: ("C", "old computers and screens", [
        I("computer", -36, -8, -4, 1.1), I("tv", 60, -6, 6, w=80, colour="#c9c2b4"), I("computer", 50, -78, 8, 0.7),
        I("coil", -100, 0, 0, 0.6, front=True, wire="#5fa3c7")]),
    26: ("C", "harbour wreckage: an anchor, a buoy and crates", [
        I("crate", 60, -6, 4, w=70), I("anchor", -30, -8, -14, 1.1), I("buoy", 64, -74, 0, 0.9),
        I("crate", -96, 0, -8, 0.55, front=True)]),
    27: ("C", "road cones, a sign and tyres", [
        I("road_sign", 40, -6, 12, 1.1), I("tyre_flat", -40, -6, 0, r=44), I("tyre_flat", -36, -32, 0, r=40),
        I("cone", 90, 0, 0, 1.0, front=True), I("cone", 64, 0, -20, 0.8, front=True), I("cone", -92, 0, 10, 0.8, front=True)]),
    28: ("C", "a mound of oil drums", [
        I("drum", -50, -6, 0), I("drum", 10, -6, 0, 1.0, colour=RUST), I("drum", 70, -6, 0, 1.0, colour="#7c8f5a"),
        I("drum", -20, -86, 8, 0.9, colour=GOLD), I("drum", 44, -84, -6, 0.9), I("jerrycan", -104, 0, -8, 0.7, front=True)]),
    29: ("C", "a heap of broken furniture", [
        I("mattress", 40, -50, 20, 0.9, w=150), I("armchair", -40, -6, -6, 1.0, colour="#5fa3c7"), I("chair", 76, -6, 10, 0.9),
        I("floor_lamp", -100, 0, -14, 0.7, front=True)]),
    30: ("D", "two wrecked cars on top of each other", [
        I("car", -10, -10, 0, 1.0, w=230), I("car", 10, -94, 6, 1.0, w=210, colour="#5fa3c7"),
        I("tyre", -108, 0, 0, 0.8, front=True), I("tyre", 108, 0, 0, 0.7, front=True)]),
    31: ("D", "a robot's head on an engine with gears", [
        I("gear", -90, -10, 0, 1.4), I("engine", 20, -10, 4, 1.2), I("robot_head", 0, -90, -10, 1.0),
        I("gear", 100, 0, 0, 0.8, front=True, colour=GOLD)]),
    32: ("D", "a vending machine, computers and cable reels", [
        I("vending", 60, -10, 8, 1.0, colour="#5fa3c7"), I("computer", -50, -10, -6, 1.2),
        I("coil", -110, 0, 0, 0.8, front=True), I("coil", 0, 0, 0, 0.6, front=True, wire="#b87a5a")]),
    33: ("D", "a car wreck, a fridge and tyres", [
        I("fridge", 80, -10, 10, 1.0, colour="#cfe0d8"), I("car", -30, -10, -4, 1.0, w=220, colour="#7c5a8a"),
        I("tyre_flat", 100, 0, 0, 0.8, front=True, r=40), I("tyre", -118, 0, 0, 0.7, front=True)]),
    34: ("D", "great pipes, metal sheets and a drum", [
        I("sheet", -60, -10, -10, w=130, h=110), I("sheet", 50, -10, 14, w=120, h=100, colour=RUST),
        I("pipes", 0, -10, -4, 1.3, n=3, length=190), I("drum", 110, 0, 0, 0.8, front=True)]),
    35: ("D", "a robot, a computer and a fallen dish", [
        I("satellite", 60, -60, 150, 1.2), I("computer", -60, -10, -4, 1.1), I("robot_head", 50, -10, 8, 1.0),
        I("gear", -120, 0, 0, 0.7, front=True)]),
    36: ("D", "a vault door, gears and a locked chest", [
        I("vault_door", -40, -10, 0, 1.1), I("gear", 70, -10, 0, 1.2, colour=GOLD), I("chest", 80, -74, -6, 0.8, open_=False),
        I("gold_bar", -110, 0, 0, 0.8, front=True)]),
    37: ("D", "an engine among drums and glowing canisters", [
        I("drum", -90, -10, 0, 1.0, colour="#7c8f5a"), I("engine", 10, -10, -4, 1.2), I("canister", 80, -80, 0, 0.8),
        I("canister", 110, 0, 0, 0.9, front=True), I("canister", -120, 0, 0, 0.7, front=True)]),
    38: ("D", "robot parts, a screen and a car door", [
        I("car_door", -60, -10, -12, w=130, colour="#e0b04a"), I("tv", 50, -10, 6, w=96, colour="#5e6b78"),
        I("robot_head", -10, -84, 10, 0.9), I("gear", 110, 0, 0, 0.8, front=True)]),
    40: ("E", "crater junk: great crystals, glowing canisters and a fallen dish", [
        I("crystal", 10, -10, -6, 2.2), I("crystal", 70, -10, 16, 1.6, colour="#8fd0f0"), I("crystal", -50, -10, -22, 1.4, colour="#c9a7f0"),
        I("satellite", -80, -20, 160, 1.1), I("canister", -110, 0, 0, 1.0, front=True),
        I("canister", 110, 0, 0, 0.8, front=True), I("crystal", 40, 0, 8, 0.8, front=True, colour="#8fd0f0")]),
    41: ("E", "a treasure heap: an open chest on a safe, gold and gems", [
        I("robot_head", -90, -10, -10, 1.0, colour="#b8c3cc"), I("crate", 30, -10, 0, w=110, colour="#8f6230"),
        I("chest", 30, -118, 0, 1.2),
        I("gold_bar", -30, 0, 0, 1.0, front=True), I("gold_bar", -60, -16, -6, 0.8, front=True),
        I("coin_stack", 100, 0, 0, 1.1, front=True), I("coin_stack", 76, 0, 0, 0.8, front=True, n=3),
        I("gem", -110, 0, 0, 1.0, front=True, colour="#e0604a")]),
    42: ("E", "the richest heap: a vault door on an engine, gold, crystals", [
        I("crystal", 110, -10, 16, 1.6), I("engine", -10, -10, -4, 1.4), I("vault_door", 10, -110, 0, 1.0),
        I("crystal", -120, -10, -18, 1.1, colour="#8fd0f0"), I("gold_bar", -20, 0, 0, 1.0, front=True),
        I("gold_bar", 10, -16, 4, 0.9, front=True), I("coin_stack", 110, 0, 0, 1.0, front=True),
        I("gem", -100, 0, 0, 1.1, front=True, colour="#7cc35a")]),
}


def sparkle(x, y, r):
    return polygon(star_points(x, y, r, r * 0.28, 4, 0), "#fffbe0", OL, 2.5)


def pile_svg(num):
    tier, role, items = PILES[num]
    cw, ch, mw, mh, mc = TIERS[tier]
    body = ""
    back = [i for i in items if not i[5]]
    front = [i for i in items if i[5]]

    def draw(entry):
        fn, x, y, rot, sc, _front, flip, kw = entry
        return at(getattr(J, fn)(**kw), x, y, rot, sc, flip)

    for e in back:
        body += draw(e)
    body += mound(mw, mh, mc, seed=num)
    if tier == "E":  # coins spilt over the heap
        rng = seeded("coins", num)
        for i in range(7):
            x = rng.uniform(-mw * 0.38, mw * 0.38)
            y = -mh * 0.8 * math.sin(math.pi * (x / mw + 0.5)) ** 0.7 + rng.uniform(4, 14)
            body += ellipse(x, y, 10, 5, GOLD, OL, 2.5) + ellipse(x - 2, y - 1, 4, 2, GOLD_LIGHT, None)
    for e in front:
        body += draw(e)
    if tier in ("D", "E"):
        rng = seeded("sparkle", num)
        for i in range(2 if tier == "D" else 4):
            body += sparkle(rng.uniform(-mw * 0.45, mw * 0.45), rng.uniform(-mh * 3.2, -mh * 1.2), rng.uniform(8, 13))
    return body, role


TIER_SCALE = {"A": 0.82, "B": 0.86, "C": 0.88, "D": 0.86, "E": 0.84}


def scale(num):
    """The size a pile is written at: near piles small, far piles big and heavy."""
    return TIER_SCALE[PILES[num][0]]
