#!/usr/bin/env python3
"""Builds the game's pictures as SVG files under content/Sprites, and their index content/Sprites/Sprites.json.

    tools/pictures/generate.py            write the pictures into content/
    tools/pictures/generate.py --check    fail when the committed pictures differ from what this makes
    tools/pictures/generate.py --sheets DIR   also render contact sheets (PNG) into DIR for a look
    tools/pictures/generate.py --videos   also make the selfie clips content/Videos/GIRL_<g>_SELFIE_<n>.mp4

Edit a girl in tools/pictures/girls.json (or a drawing in this folder) and run it again.
"""

import argparse
import json
import os
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import emotes  # noqa: E402
import interface as ui  # noqa: E402
import portraits  # noqa: E402
import selfies  # noqa: E402

ROOT = HERE.parent.parent
SPRITES = "Sprites"
INDEX = f"{SPRITES}/Sprites.json"
VIDEO_LIST = "Videos/VideoEntries.json"
# The selfies that also play as a short clip in the gallery: (girl, selfie number 1-5).
VIDEOS = [(0, 5), (5, 1), (6, 2), (12, 2), (19, 3), (28, 3)]


def girls():
    with open(HERE / "girls.json", encoding="utf-8") as f:
        return json.load(f)["girls"]


class Catalog:
    """Every file the generator makes, by path relative to content/, and the sprite table entries."""

    def __init__(self):
        self.files = {}
        self.entries = []

    def add(self, name, folder, svg_text, width, height, border=None, round_cut=False):
        path = f"{SPRITES}/{folder}/{name}.svg"
        self.files[path] = svg_text
        entry = {"name": name, "file": path, "width": width, "height": height}
        if border:
            entry["border"] = [border] * 4  # left, bottom, right, top, in pixels of the loaded picture
        if round_cut:
            entry["round"] = True  # the game cuts it to its circle: the spots frame portraits in rings
        self.entries.append(entry)

    def add_data(self, path, value):
        self.files[path] = json.dumps(value, indent=1, ensure_ascii=False) + "\n"

    def finish(self):
        self.add_data(INDEX, {"sprites": self.entries})


def build():
    c = Catalog()
    for g, girl in enumerate(girls()):
        c.add(f"GIRL_{g}", "Girls", portraits.portrait(g, girl), 160, 160, round_cut=True)
        for n, spec in enumerate(girl["selfies"], 1):
            c.add(f"GIRL_{g}_SELFIE{n}", "Selfies", selfies.selfie(girl, n, spec), 480, 640)
    for level in range(emotes.LEVELS):
        c.add(f"EMOTE_{level}", "Emotes", emotes.emote(level), 128, 128)
    c.add("Button_Blue", "Interface", ui.button("#3a9ae8"), 128, 128, ui.BUTTON_BORDER)
    c.add("Button_Yellow", "Interface", ui.button("#ffc82a"), 128, 128, ui.BUTTON_BORDER)
    c.add("BookIcon", "Interface", ui.book_icon(), 128, 128)
    for name, text in (("BOLT", ui.bolt_icon(glow=True)), ("MONEY", ui.money_icon(glow=True)),
                       ("ROSE", ui.rose_icon(glow=True)), ("HEART", ui.heart_icon(glow=True)), ("RoseIcon", ui.rose_icon()), ("HeartIcon", ui.heart_icon()),
                       ("GoldIcon", ui.money_icon()), ("BoostIcon", ui.boost_icon())):
        c.add(name, "Interface", text, 128, 128)
    for name in ("REWARD_GOLDEN", "REWARD_LAPS", "REWARD_ROSES", "REWARD_ADD"):
        c.add(name, "Interface", ui.reward_icon(name), 128, 128)
    c.add("HandTap", "Interface", ui.hand("tap"), 128, 128)
    c.add("HandHold", "Interface", ui.hand("hold"), 128, 128)
    c.add("CursorPressed", "Interface", ui.cursor(True), 64, 64)
    c.add("CursorReleased", "Interface", ui.cursor(False), 64, 64)
    c.add("Lock", "Interface", ui.lock_icon(), 128, 128)
    c.add("BuildingsIcon", "Interface", ui.buildings_icon(), 128, 128)
    c.add("CollectIcon", "Interface", ui.collect_icon(), 128, 128)
    c.add("WindowIcon", "Interface", ui.window_icon(), 64, 64)
    c.add("SettingsIcon", "Interface", ui.settings_icon(), 128, 128)
    c.add("StarOn", "Interface", ui.star_icon(True), 128, 128)
    c.add("StarOff", "Interface", ui.star_icon(False), 128, 128)
    c.add("PlayVideo", "Interface", ui.play_video_icon(), 128, 128)
    c.add("ThumbDown", "Interface", ui.thumb_down_icon(), 128, 128)
    for spec in ui.AVATARS + ui.OFFLINE:
        c.add(f"USER_ICON_{spec[0]}", "Avatars", ui.avatar(spec), 128, 128)
    c.add_data(f"{SPRITES}/Avatars/UserIcons.json",
               {"icons": [{"index": i, "name": n} for i, n, _, _ in ui.AVATARS + ui.OFFLINE]})
    for color in ui.CARD_COLORS:
        c.add(f"CARD_PACKAGE_{color}", "Cards", ui.package(color, "whole"), 300, 360)
        c.add(f"CARD_PACKAGE_LEFT_SIDE_{color}", "Cards", ui.package(color, "left"), 150, 360)
        c.add(f"CARD_PACKAGE_RIGHT_SIDE_{color}", "Cards", ui.package(color, "right"), 150, 360)
        c.add(f"CARD_PACKAGE_CORNER_{color}", "Cards", ui.package(color, "corner"), 120, 120)
        c.add(f"CARD_{color}", "Cards", ui.card(color), 256, 360)
        c.add(f"CARD_FACE_{color}", "Cards", ui.card_face(color), 256, 360)
        c.add(f"DESTINATION_{color}", "Cards", ui.destination(color), 256, 256)
    for building in ui.BUILDINGS:
        c.add(f"BUILDING_{building}", "Buildings", ui.building(building, "BUILT"), 256, 256)
        c.add(f"BUILDING_{building}_LOCKED", "Buildings", ui.building(building, "LOCKED"), 256, 256)
        c.add(f"BUILDING_{building}_BAG", "Buildings", ui.building(building, "BAG"), 256, 256)
    c.add_data(VIDEO_LIST, {"videoEntries": [{"index": g, "selfieIndex": n} for g, n in VIDEOS]})
    c.finish()
    return c


def write(catalog, root):
    for path, text in catalog.files.items():
        target = Path(root) / path
        target.parent.mkdir(parents=True, exist_ok=True)
        with open(target, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)


def stale(catalog, content):
    """Files in the sprite folder that the generator no longer makes."""
    made = set(catalog.files)
    folder = Path(content) / SPRITES
    found = {str(p.relative_to(content)).replace(os.sep, "/") for p in folder.rglob("*") if p.is_file()}
    return sorted(p for p in found - made if p.endswith((".svg", ".json")))


def check(catalog, content):
    with tempfile.TemporaryDirectory() as tmp:
        write(catalog, tmp)
        bad = []
        for path in sorted(catalog.files):
            made = (Path(tmp) / path).read_bytes()
            committed = Path(content) / path
            if not committed.is_file() or committed.read_bytes() != made:
                bad.append(path)
    extra = stale(catalog, content)
    for path in bad:
        print(f"pictures: {path} differs from what tools/pictures/generate.py makes")
    for path in extra:
        print(f"pictures: {path} is not made by tools/pictures/generate.py")
    if bad or extra:
        print("pictures: run tools/pictures/generate.py and commit the result")
        return 1
    print(f"pictures: {len(catalog.files)} files as generated")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--content", default=str(ROOT / "content"))
    parser.add_argument("--sheets", metavar="DIR")
    parser.add_argument("--videos", action="store_true")
    args = parser.parse_args()
    catalog = build()
    if args.check:
        return check(catalog, args.content)
    write(catalog, args.content)
    for path in stale(catalog, args.content):
        os.remove(Path(args.content) / path)
    if args.videos:
        import videos
        for g, n in VIDEOS:
            text = catalog.files[f"{SPRITES}/Selfies/GIRL_{g}_SELFIE{n}.svg"]
            videos.clip(text, Path(args.content) / "Videos" / f"GIRL_{g}_SELFIE_{n}.mp4")
    if args.sheets:
        import sheets
        sheets.render(catalog, girls(), Path(args.sheets))
    return 0


if __name__ == "__main__":
    sys.exit(main())
