"""Emotes ("EMOTE_<L>", L 0-12): a round face whose fondness grows with the girl's level."""

import math

from svg import Svg, heart_path, num, pts, shade, star_path

SIZE = 256
INK = "#5a2238"
LEVELS = 13


def _face_colour(level):
    # warm yellow at first, turning pink, then deep rose at the top levels
    stops = ["#ffd84a", "#ffc94e", "#ffbb5a", "#ffad68", "#ffa078", "#ff9488", "#ff8a98", "#ff80a4", "#ff76ae",
             "#ff6cb4", "#ff62b8", "#ff58bc", "#ff4fc0"]
    return stops[level]


def emote(level):
    s = Svg(SIZE, SIZE)
    c = _face_colour(level)
    cx, cy, r = 128, 134, 100
    if level >= 10:  # a halo of hearts for the highest levels
        for i in range(level - 7):
            a = math.radians(-90 + i * 360 / (level - 7))
            s.path(heart_path(cx + 112 * math.cos(a), cy + 112 * math.sin(a), 14), "#ff2f6a", INK, 3)
    s.circle(cx, cy, r, s.radial(cx - 30, cy - 40, 140, (0, shade(c, 1.35)), (0.7, c), (1, shade(c, 0.85))), INK, 8)
    s.ellipse(cx - 40, cy - 56, 26, 14, "#ffffff", opacity=0.5, rot=-30)
    blush = min(0.15 + level * 0.06, 0.8)
    s.ellipse(cx - 58, cy + 22, 20, 12, "#ff3f6a", opacity=blush)
    s.ellipse(cx + 58, cy + 22, 20, 12, "#ff3f6a", opacity=blush)
    _eyes(s, level, cx, cy)
    _mouth(s, level, cx, cy)
    if 4 <= level < 10:
        s.path(heart_path(cx + 84, cy - 82, 12 + level), "#ff2f6a", INK, 4)
    if level == 12:
        s.path(star_path(cx - 90, cy - 84, 14, 0.4, 4), "#fff6a0")
        s.path(star_path(cx + 96, cy + 70, 12, 0.4, 4), "#fff6a0")
    return s.text()


def _eyes(s, level, cx, cy):
    for side in (-1, 1):
        ex, ey = cx + side * 36, cy - 16
        if level >= 7:  # heart eyes, growing
            s.path(heart_path(ex, ey, 16 + (level - 7) * 2), "#ff2f6a", INK, 4)
            s.circle(ex - 6, ey - 6, 3, "#ffffff")
        elif level == 5 and side > 0:  # a wink
            s.path(f"M{pts(ex - 16, ey)} Q{pts(ex, ey - 14, ex + 16, ey)}", None, INK, 8)
        elif level in (3, 4, 6):  # happy closed eyes
            s.path(f"M{pts(ex - 16, ey + 4)} Q{pts(ex, ey - 16, ex + 16, ey + 4)}", None, INK, 8)
        else:
            ry = 14 + level * 2
            s.ellipse(ex, ey, 11, ry, INK)
            s.circle(ex - 3, ey - ry * 0.4, 4, "#ffffff")


def _mouth(s, level, cx, cy):
    y = cy + 34
    if level == 0:
        s.path(f"M{pts(cx - 20, y)} Q{pts(cx, y + 8, cx + 20, y)}", None, INK, 8)
    elif level in (1, 2, 5):
        w = 24 + level * 2
        s.path(f"M{pts(cx - w, y - 4)} Q{pts(cx, y + 22, cx + w, y - 4)}", None, INK, 8)
    elif level == 8:  # a kiss
        s.path(f"M{pts(cx - 6, y - 10)} q16 6 0 12 q16 6 0 14", None, INK, 7)
        s.path(heart_path(cx + 40, y + 6, 12), "#ff2f6a", INK, 3)
    else:
        w = 26 + min(level, 10) * 2
        s.path(f"M{pts(cx - w, y - 6)} Q{pts(cx, y - 2, cx + w, y - 6)} Q{pts(cx, y + 40, cx - w, y - 6)}Z", "#8a1a3a", INK, 6)
        s.path(f"M{pts(cx - 14, y + 18)} Q{pts(cx, y + 8, cx + 14, y + 18)} Q{pts(cx, y + 28, cx - 14, y + 18)}Z",
               "#ff7a9a")


__all__ = ["emote", "LEVELS", "num"]
