"""Regenerates every character and interface picture, their README indexes and
data/zombie_looks.json. Run: python3 tools/art/ui_all.py"""
import ui_cart
import ui_fx
import ui_hero
import ui_hud
import ui_items
import ui_kit
import ui_sources
import ui_zombie

if __name__ == "__main__":
    for generator in (ui_hero, ui_cart, ui_zombie, ui_hud, ui_kit, ui_items, ui_sources, ui_fx):
        generator.main()
