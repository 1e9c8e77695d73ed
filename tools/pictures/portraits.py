"""Portraits ("GIRL_<g>"): the girl's head and shoulders on her own background, with the prop she is known by."""

import math

import people
import props
from svg import Svg, heart_path, line_of, num, pts, shade, star_path

SIZE = 512


def motif(s, kind, color, w, h, seed):
    """A light pattern of small shapes over the background, placed on a fixed grid."""
    spots = []
    for i in range(14):
        x = (i * 0.382 + seed * 0.13) % 1.0 * w
        y = (i * 0.618 + seed * 0.29) % 1.0 * h
        spots.append((x, y, 14 + (i * 7) % 16, (i * 47) % 360))
    for x, y, r, a in spots:
        with s.group(f"translate({num(x)} {num(y)}) rotate({a})", 0.35):
            _motif_shape(s, kind, color, r)


def _motif_shape(s, kind, c, r):
    if kind in ("hearts", "petals", "paws"):
        if kind == "paws":
            s.circle(0, 4, r * 0.6, c)
            for dx in (-0.6, 0, 0.6):
                s.circle(dx * r, -r * 0.6, r * 0.25, c)
        elif kind == "petals":
            s.ellipse(0, 0, r * 0.5, r, c)
        else:
            s.path(heart_path(0, 0, r), c)
    elif kind in ("stars", "sparkles"):
        s.path(star_path(0, 0, r, 0.4 if kind == "stars" else 0.25, 5 if kind == "stars" else 4), c)
    elif kind in ("notes",):
        s.ellipse(0, r * 0.6, r * 0.5, r * 0.36, c, rot=-20)
        s.path(f"M{pts(r * 0.45, r * 0.5)} L{pts(r * 0.45, -r)}", None, c, 4)
    elif kind in ("bubbles", "dots", "balls", "molecules"):
        s.circle(0, 0, r * 0.6, c if kind != "bubbles" else None, c, 4)
        if kind == "molecules":
            s.path(f"M{pts(r * 0.6, 0)} L{pts(r * 1.6, 0)}", None, c, 4)
            s.circle(r * 2, 0, r * 0.4, c)
    elif kind in ("leaves", "wheat", "quill"):
        s.path(f"M0 {num(-r)} Q{pts(r * 0.8, 0, 0, r)} Q{pts(-r * 0.8, 0, 0, -r)}Z", c)
    elif kind in ("waves", "swirls", "zigzag", "stripes", "curtain", "flames"):
        s.path(f"M{pts(-r * 1.5, 0)} q{pts(r * 0.75, -r * 0.7, r * 1.5, 0)} t{pts(r * 1.5, 0)}", None, c, 5)
    elif kind in ("beans",):
        s.ellipse(0, 0, r * 0.5, r * 0.75, c)
        s.path(f"M0 {num(-r * 0.6)} Q{pts(r * 0.2, 0, 0, r * 0.6)}", None, "#ffffff", 3)
    elif kind in ("books", "pixels", "circuits", "gears", "planes", "peaks", "splash"):
        if kind == "peaks":
            s.poly([(-r, r * 0.6), (0, -r * 0.8), (r, r * 0.6)], c)
        elif kind == "planes":
            s.path(f"M{pts(-r, 0)} L{pts(r, 0)} M{pts(-r * 0.2, -r * 0.7)} L{pts(r * 0.2, 0)} L{pts(-r * 0.2, r * 0.7)}",
                   None, c, 5)
        elif kind == "gears":
            s.circle(0, 0, r * 0.6, None, c, 6)
            for a in range(0, 360, 60):
                ra = math.radians(a)
                s.circle(r * 0.8 * math.cos(ra), r * 0.8 * math.sin(ra), r * 0.18, c)
        elif kind == "splash":
            s.circle(0, 0, r * 0.6, c)
            for a in range(0, 360, 72):
                ra = math.radians(a)
                s.circle(r * math.cos(ra), r * math.sin(ra), r * 0.2, c)
        else:
            s.rect(-r * 0.5, -r * 0.7, r, r * 1.4, 3, c)


def background(s, bg, seed, w=SIZE, h=SIZE):
    light, strong, kind = bg
    s.rect(0, 0, w, h, 0, s.radial(w * 0.5, h * 0.42, max(w, h) * 0.75, (0, light), (1, strong)))
    accent = shade(strong, 0.82)
    if kind:
        motif(s, kind, "#ffffff" if kind in ("stars", "sparkles", "bubbles", "notes", "curtain") else accent, w, h, seed)


def portrait(index, g):
    s = Svg(SIZE, SIZE)
    background(s, g["bg"], index)
    # a soft glow behind the head lifts her from the pattern
    s.circle(people.CX, people.CY + 10, 200, "#ffffff", opacity=0.35)
    with s.group("translate(256 250) scale(1.08) translate(-256 -250)"):
        people.girl(s, g, "smile")
    prop = g.get("prop")
    if prop:
        skin = people.SKINS[g["skin"]]
        x, y = 362, 386
        props.draw(s, prop, x, y, 0.9, -8)
        if prop not in props.STANDING:
            people.hand(s, x - 8, y + 54, g.get("hands", skin), -8)
    return s.text()
