"""Selfies ("GIRL_<g>_SELFIE<n>"): the girl in a small scene that fits the caption of that selfie, 480 by 640.

The figure of her portrait stands in front of the scene, turned a little, with one arm reaching out to the
camera; the props of the selfie are held, stand beside her or float above.
"""

import copy

import people
import props
import scenes
from svg import Svg, line_of, num, pts

W, H = scenes.W, scenes.H
EXTRAS = {"daisycrown": "crown", "crown": "crown", "helmet": "helmet", "goggles": "goggles"}


def _figure_look(g, spec):
    look = copy.deepcopy(g)
    mood = spec.get("mood", "smile")
    if mood in ("grin", "smirk"):
        look["mouth"], mood = mood, "smile"
    extra = spec.get("extra")
    if extra:
        acc = [a for a in look.get("accessories", []) if a not in ("cap", "beanie", "cowboy", "tophat", "bandana")]
        look["accessories"] = acc + [EXTRAS[extra]]
    return look, mood


def _arm(s, g, side):
    """The arm that holds the phone, reaching to the lower corner: the sleeve, then the forearm out of frame."""
    skin = people.SKINS[g["skin"]]
    cloth = g["outfit"]["color"] if g["outfit"]["kind"] != "straps" else skin
    x0, y0 = people.CX + side * 150, 420
    s.path(f"M{pts(x0, y0)} Q{pts(x0 + side * 60, 520, x0 + side * 90, 720)}", None, people.INK, 64)
    s.path(f"M{pts(x0, y0)} Q{pts(x0 + side * 60, 520, x0 + side * 90, 720)}", None, skin, 52)
    s.path(f"M{pts(x0, y0 - 10)} Q{pts(x0 + side * 34, 470, x0 + side * 50, 530)}", None, cloth, 58)


def _wave(s, g, side):
    skin = people.SKINS[g["skin"]]
    x, y = people.CX + side * 170, 250
    s.path(f"M{pts(x - side * 10, 520)} Q{pts(x + side * 20, 400, x, y + 40)}", None, people.INK, 58)
    s.path(f"M{pts(x - side * 10, 520)} Q{pts(x + side * 20, 400, x, y + 40)}", None, skin, 46)
    s.ellipse(x, y, 34, 40, skin, people.INK, 5)
    for i in range(4):
        s.rect(x - 30 + i * 16, y - 70, 14, 44, 7, skin, people.INK, 4)


def selfie(g, n, spec):
    s = Svg(W, H)
    scenes.draw(s, spec["scene"])
    side = 1 if n % 2 else -1               # which side she stands, so the five do not repeat one frame
    gx = W / 2 + side * 36
    tilt = spec.get("tilt", -side * 5)
    scale = 0.86
    look, mood = _figure_look(g, spec)
    names = list(spec.get("props", []))
    standing = [p for p in names if p in props.STANDING]
    held = [p for p in names if p not in props.STANDING]
    # a standing prop goes behind her shoulder, on the free side
    for p in standing[:1]:
        props.draw(s, p, W / 2 - side * 150, 480, 1.2)
    with s.group(f"translate({num(gx)} 290) rotate({num(tilt)}) scale({num(scale)}) "
                 f"translate({num(-people.CX)} {num(-people.CY)})"):
        people.girl(s, look, mood)
        _arm(s, look, side)
        if spec.get("pose") == "wave":
            _wave(s, look, -side)
    for p in held[:1]:
        x, y = W / 2 - side * 140, 480
        props.draw(s, p, x, y, 1.15, side * 8)
        people.hand(s, x + side * 4, y + 68, g.get("hands", people.SKINS[g["skin"]]), side * 8, 1.1)
    for p in (standing[1:] + held[1:])[:1]:
        props.draw(s, p, W / 2 - side * 150, 130, 0.9)
    return s.text()
