"""Interface pictures: buttons, currency and reward icons, the tutorial hand and the cursor, the lock overlay,
the window icon, the player avatars, the dating cards and the production buildings."""

import math

import people
from svg import Svg, heart_path, line_of, num, pts, shade, star_path

INK = "#4a1e36"


def _glossy(s, x, y, w, h, r, color):
    """A face lit from the top with a darker lip at the bottom; the shine stays inside the corners."""
    s.rect(x, y, w, h, r, shade(color, 0.62), line_of(color), 6)
    s.rect(x, y, w, h - 22, r, s.linear(0, y, 0, y + h, (0, shade(color, 1.3)), (0.5, color), (1, shade(color, 0.9))),
           line_of(color), 6)
    s.rect(x + r * 0.6, y + 12, w - r * 1.2, 26, 13, "#ffffff", opacity=0.4)


def _glow(s, size):
    """The bright halo behind the pictures of the reward popups, so they read apart from the small flight icons."""
    c = size / 2
    s.circle(c, c, c, s.radial(c, c, c, (0, "#fff8c0"), (0.6, "#ffe680", 0.6), (1, "#ffe680", 0)))
    for a in range(0, 360, 45):
        r = math.radians(a + 22)
        s.path(star_path(c + c * 0.82 * math.cos(r), c + c * 0.82 * math.sin(r), size * 0.05, 0.35, 4), "#ffffff")


BUTTON_BORDER = 40  # pixels of the 128-pixel button kept unscaled when the face is sliced to any size


def button(color):
    s = Svg(256, 256)
    _glossy(s, 6, 6, 244, 236, 72, color)
    return s.text()


def heart_icon(color="#ff3f6f", size=256, glow=False):
    s = Svg(size, size)
    if glow:
        _glow(s, size)
    c = size / 2
    s.path(heart_path(c, c + size * 0.04, size * 0.4), s.radial(c - size * 0.12, c - size * 0.14, size * 0.6,
                                                              (0, shade(color, 1.4)), (1, color)), line_of(color), size * 0.03)
    s.ellipse(c - size * 0.2, c - size * 0.14, size * 0.09, size * 0.05, "#ffffff", opacity=0.7, rot=-35)
    return s.text()


def rose_icon(size=256, glow=False):
    s = Svg(size, size)
    if glow:
        _glow(s, size)
    k = size / 256
    with s.group(f"scale({num(k)})"):
        _rose(s)
    return s.text()


def _rose(s):
    """A red rose on its stem, in a 256 frame."""
    s.path("M128 140 Q120 200 132 246", None, "#2f8a46", 12)
    s.path("M126 200 Q80 190 70 160 Q110 160 126 196Z", "#4cb866", "#1f6a36", 6)
    s.path("M132 214 Q176 206 188 176 Q150 174 132 210Z", "#4cb866", "#1f6a36", 6)
    s.path("M128 30 C70 30 58 80 70 110 C84 146 172 146 186 110 C198 80 186 30 128 30Z",
           s.radial(110, 70, 120, (0, "#ff7a8a"), (1, "#d8183a")), "#7a0a20", 7)
    s.path("M88 70 Q128 40 168 70 Q150 100 128 96 Q104 100 88 70Z", "#ff5a6e", "#7a0a20", 5)
    s.path("M104 74 Q128 60 150 76 Q136 88 128 86", None, "#7a0a20", 5)
    s.ellipse(96, 66, 12, 7, "#ffffff", opacity=0.5, rot=-30)


def bolt_icon(size=256, color="#ffd23a", glow=False):
    s = Svg(size, size)
    if glow:
        _glow(s, size)
    k = size / 256
    with s.group(f"scale({num(k)})"):
        s.path("M150 16 L52 146 L118 146 L96 240 L204 100 L136 100 L170 16Z",
               s.linear(0, 16, 0, 240, (0, "#fff6a0"), (1, color)), "#8a5a00", 8)
        s.path("M146 34 L80 128", None, "#ffffff", 8, 0.5)
    return s.text()


def money_icon(size=256, glow=False):
    s = Svg(size, size)
    if glow:
        _glow(s, size)
    k = size / 256
    with s.group(f"scale({num(k)})"):
        for dy in (40, 20, 0):
            s.ellipse(128, 150 + dy, 92, 34, "#e8a820", "#7a5000", 7)
        s.circle(128, 112, 92, s.radial(100, 80, 130, (0, "#fff3a0"), (0.6, "#ffd23a"), (1, "#e8a820")), "#7a5000", 8)
        s.circle(128, 112, 70, None, "#c88a10", 6)
        s.path("M150 78 Q128 64 108 76 Q92 90 112 104 L146 120 Q166 134 148 148 Q128 160 104 146 M128 60 L128 164",
               None, "#8a5a00", 12)
    return s.text()


def boost_icon(size=256):
    s = Svg(size, size)
    k = size / 256
    with s.group(f"scale({num(k)})"):
        s.circle(128, 128, 110, s.radial(100, 90, 150, (0, "#8ae8ff"), (1, "#2a8ad8")), "#0a3a6a", 8)
        for i, dx in enumerate((-40, 0, 40)):
            s.path(f"M{pts(88 + dx * 0.6, 80 + i * 6)} L{pts(128 + dx * 0.6, 128)} L{pts(88 + dx * 0.6, 176 - i * 6)}",
                   None, "#ffffff", 18)
    return s.text()


def reward_icon(kind):
    """The flying rewards: a round badge with the reward inside."""
    s = Svg(256, 256)
    colors = {"REWARD_GOLDEN": "#ffb020", "REWARD_LAPS": "#4ac86a", "REWARD_ROSES": "#ffb0c4", "REWARD_ADD": "#ff7ab0"}
    c = colors[kind]
    s.circle(128, 128, 116, "#ffffff", line_of(c), 8)
    s.circle(128, 128, 100, s.radial(100, 90, 150, (0, shade(c, 1.4)), (1, c)))
    for a in range(0, 360, 30):
        r = math.radians(a)
        s.path(f"M{pts(128 + 104 * math.cos(r), 128 + 104 * math.sin(r))} L{pts(128 + 116 * math.cos(r), 128 + 116 * math.sin(r))}",
               None, shade(c, 0.8), 6)
    with s.group("translate(48 44) scale(0.625)"):
        if kind == "REWARD_GOLDEN":
            s.path("M150 16 L52 146 L118 146 L96 240 L204 100 L136 100 L170 16Z", "#fff6a0", "#8a5a00", 10)
        elif kind == "REWARD_LAPS":
            s.path("M150 78 Q128 64 108 76 Q92 90 112 104 L146 120 Q166 134 148 148 Q128 160 104 146 M128 60 L128 164",
                   None, "#ffffff", 22)
        elif kind == "REWARD_ROSES":
            _rose(s)
        else:
            s.path(heart_path(128, 136, 100), "#ffffff", "#8a1a4a", 8)
    return s.text()


def book_icon():
    s = Svg(256, 256)
    s.path("M20 60 Q70 36 128 60 L128 220 Q70 196 20 220Z", s.linear(0, 40, 0, 220, (0, "#fff0f6"), (1, "#ffd0e2")),
           INK, 8)
    s.path("M236 60 Q186 36 128 60 L128 220 Q186 196 236 220Z", s.linear(0, 40, 0, 220, (0, "#fff6fa"), (1, "#ffdcea")),
           INK, 8)
    s.path("M12 74 L12 232 Q70 208 128 232 Q186 208 244 232 L244 74", None, "#e84c7d", 14)
    s.path(heart_path(182, 128, 34), "#ff3f6f", INK, 6)
    for i in range(4):
        s.path(f"M{pts(44, 96 + i * 24)} Q76 {num(88 + i * 24)} 108 {num(98 + i * 24)}", None, "#e8a0bc", 6)
    s.path("M128 60 L128 220", None, "#c83a6a", 8)
    return s.text()


def hand(pose):
    """The tutorial hand: a pointing finger; the hold pose presses, with rings around the fingertip."""
    s = Svg(256, 256)
    skin, line = "#ffe0c8", "#8a4a3a"
    press = 12 if pose == "hold" else 0
    if pose == "hold":
        for r, op in ((44, 0.5), (70, 0.3)):
            s.circle(96, 52, r, None, "#ffffff", 8, op)
    with s.group(f"translate(0 {press})"):
        s.path("M80 50 Q80 26 100 26 Q120 26 120 50 L120 120 L150 116 Q170 114 176 130 L200 140 Q222 150 220 176 "
               "L212 220 Q206 244 180 244 L120 244 Q96 244 86 222 L56 160 Q48 140 66 134 Q80 130 88 146 L80 50Z",
               s.linear(0, 26, 0, 244, (0, "#fff0e4"), (1, skin)), line, 8)
        s.path("M120 120 L120 160 M150 118 L152 160 M180 134 L180 164", None, line, 6)
        s.path("M88 40 Q100 32 112 40", None, "#ffffff", 6, 0.6)
    return s.text()


def cursor(pressed):
    s = Svg(128, 128)
    skin, line = ("#ffc8b0" if pressed else "#ffe0c8"), "#6a3a2a"
    with s.group("scale(0.5)"):
        if pressed:
            s.path("M70 40 Q70 20 90 20 Q110 20 110 40 L110 110 L140 110 Q170 110 176 130 L206 140 Q226 150 222 176 "
                   "L214 220 Q206 244 180 244 L120 244 Q96 244 86 222 L56 160 Q48 140 66 134 Q80 130 88 146Z",
                   skin, line, 10)
        else:
            s.path("M70 40 Q70 16 90 16 Q110 16 110 40 L110 110 L140 100 Q160 98 166 112 L196 116 Q222 124 220 156 "
                   "L212 220 Q206 244 180 244 L120 244 Q96 244 86 222 L50 150 Q42 130 60 124 Q76 120 84 136Z",
                   skin, line, 10)
    return s.text()


def buildings_icon():
    """The buildings menu button: two little houses."""
    s = Svg(256, 256)
    s.rect(30, 110, 110, 120, 8, "#fff0e0", "#8a4a2a", 7)
    s.poly([(18, 116), (85, 48), (152, 116)], "#e84c4c", "#7a1a1a", 7)
    s.rect(70, 170, 30, 60, 4, "#b07a4a", "#5a3a1a", 5)
    s.rect(130, 140, 100, 90, 8, "#fff6d8", "#8a6a2a", 7)
    s.path("M120 146 Q180 100 240 146Z", "#3a8ae8", "#1a3a7a", 7)
    s.rect(150, 164, 28, 26, 4, "#bfe8ff", "#4a6a8a", 4)
    s.rect(190, 164, 28, 26, 4, "#bfe8ff", "#4a6a8a", 4)
    s.ellipse(128, 236, 116, 12, "#000000", opacity=0.2)
    return s.text()


def collect_icon():
    """The collect button: a full sack tied with a pink ribbon."""
    s = Svg(256, 256)
    s.path("M84 96 Q30 130 40 190 Q50 240 128 240 Q206 240 216 190 Q226 130 172 96Z",
           s.linear(0, 96, 0, 240, (0, "#f0cc88"), (1, "#c8964a")), "#6a4a1a", 8)
    s.path("M92 96 Q70 50 100 30 L128 56 L156 30 Q186 50 164 96Z", "#e8c07a", "#6a4a1a", 8)
    s.path("M84 100 Q128 116 172 100", None, "#e84c7d", 16)
    s.path(heart_path(128, 170, 30), "#ff4f7a", "#7a1a3a", 6)
    s.ellipse(80, 150, 14, 30, "#ffffff", opacity=0.3, rot=20)
    return s.text()


def lock_icon():
    s = Svg(256, 256)
    s.path("M80 118 L80 80 Q80 32 128 32 Q176 32 176 80 L176 118", None, "#6a6a7a", 26)
    s.path("M80 118 L80 80 Q80 32 128 32 Q176 32 176 80 L176 118", None, "#b8b8c8", 12)
    s.rect(48, 112, 160, 124, 28, s.linear(0, 112, 0, 236, (0, "#ffd86a"), (1, "#e8a020")), "#7a5000", 8)
    s.circle(128, 164, 18, "#7a5000")
    s.rect(120, 170, 16, 36, 6, "#7a5000")
    s.rect(64, 124, 128, 24, 12, "#ffffff", opacity=0.35)
    return s.text()


def window_icon():
    s = Svg(256, 256)
    s.rect(8, 8, 240, 240, 56, s.radial(100, 80, 260, (0, "#ffb0cc"), (1, "#e8336f")), "#8a1a40", 8)
    s.path("M40 180 Q128 130 216 180", None, "#ffffff", 12, 0.5)
    s.path(heart_path(128, 118, 70), s.radial(100, 90, 110, (0, "#ffffff"), (1, "#ffd6e4")), "#8a1a40", 8)
    s.path(star_path(196, 64, 20, 0.4, 4), "#fff6a0")
    return s.text()


# ---- player avatars ----

AVATARS = [  # index, display name, background, the figure
    (0, "Cupid", "#ffd0e0", {"kind": "heart", "color": "#ff4f7a"}),
    (1, "Sunny", "#fff0b0", {"kind": "sun", "color": "#ffc02a"}),
    (2, "Kitty", "#e0e8ff", {"kind": "cat", "color": "#f0a050"}),
    (3, "Bunny", "#e8ffe0", {"kind": "bunny", "color": "#ffffff"}),
    (4, "Star", "#e8e0ff", {"kind": "star", "color": "#ffd23a"}),
    (5, "Racer", "#d8f4ff", {"kind": "helmet", "color": "#e8283e"}),
    (6, "Shades", "#ffe8d0", {"kind": "face", "color": "#f2c29c"}),
    (7, "Cherry", "#fff0f0", {"kind": "cherry", "color": "#e8283e"}),
    (8, "Bear", "#f4e8d8", {"kind": "bear", "color": "#a0683a"}),
    (9, "Ghosty", "#e0f4f8", {"kind": "ghost", "color": "#ffffff"}),
]
OFFLINE = [(-1, "Offline", "#d8d8e0", {"kind": "offline", "color": "#9a9aaa"}),
           (-2, "Guest", "#e4e4ec", {"kind": "guest", "color": "#b8b8c8"})]


def avatar(spec):
    _, _, bg, fig = spec
    s = Svg(256, 256)
    s.circle(128, 128, 124, s.radial(100, 90, 170, (0, "#ffffff"), (1, bg)), line_of(bg), 6)
    kind, c = fig["kind"], fig["color"]
    face_eyes = True
    if kind == "heart":
        s.path(heart_path(128, 136, 80), c, line_of(c), 7)
    elif kind == "sun":
        for a in range(0, 360, 30):
            r = math.radians(a)
            s.path(f"M{pts(128 + 70 * math.cos(r), 128 + 70 * math.sin(r))} L{pts(128 + 100 * math.cos(r), 128 + 100 * math.sin(r))}",
                   None, c, 12)
        s.circle(128, 128, 62, c, line_of(c), 7)
    elif kind in ("cat", "bear", "bunny"):
        if kind == "cat":
            s.path("M60 110 L70 40 L116 80Z M196 110 L186 40 L140 80Z", c, line_of(c), 7)
        elif kind == "bear":
            for x in (66, 190):
                s.circle(x, 70, 28, c, line_of(c), 7)
        else:
            for x in (96, 160):
                s.ellipse(x, 60, 22, 56, c, "#8a8aa0", 7)
                s.ellipse(x, 66, 10, 40, "#ffc0d0")
        s.circle(128, 140, 78, c, line_of(c) if kind != "bunny" else "#8a8aa0", 7)
        s.ellipse(128, 170, 14, 10, "#4a2a30")
    elif kind == "star":
        s.path(star_path(128, 134, 96, 0.5), c, line_of(c), 7)
    elif kind == "helmet":
        s.circle(128, 134, 86, c, line_of(c), 7)
        s.path("M60 130 Q128 100 196 130 L196 170 Q128 150 60 170Z", "#2a2a3a", "#0a0a14", 6)
        s.path("M70 60 Q128 20 186 60", None, "#ffffff", 12)
        face_eyes = False
    elif kind == "face":
        s.circle(128, 138, 80, c, people.INK, 7)
        s.path("M48 120 Q60 40 128 40 Q196 40 208 120 Q170 90 128 86 Q86 90 48 120Z", "#4e3026", "#2a1a14", 7)
        s.rect(66, 118, 56, 34, 14, "#2a2a3a")
        s.rect(134, 118, 56, 34, 14, "#2a2a3a")
        s.path("M122 130 L134 130", None, "#2a2a3a", 6)
        s.path("M100 180 Q128 200 156 180", None, people.INK, 7)
        face_eyes = False
    elif kind == "cherry":
        s.path("M90 150 Q110 60 150 40 Q150 90 170 150", None, "#3a8a4a", 8)
        s.path("M150 40 Q190 30 200 60 Q170 70 150 40Z", "#5ab86a", "#2a6a3a", 5)
        s.circle(90, 170, 44, c, line_of(c), 7)
        s.circle(172, 170, 44, c, line_of(c), 7)
        face_eyes = False
        for x in (90, 172):
            s.circle(x - 16, 156, 9, "#ffffff", opacity=0.6)
    elif kind == "ghost":
        s.path("M58 210 L58 120 Q58 44 128 44 Q198 44 198 120 L198 210 L172 190 L150 212 L128 190 L106 212 L84 190Z",
               c, "#8a9ab0", 7)
    elif kind == "offline":
        s.circle(128, 110, 44, c, line_of(c), 7)
        s.path("M50 220 Q60 160 128 160 Q196 160 206 220Z", c, line_of(c), 7)
        s.path("M176 60 L216 100 M216 60 L176 100", None, "#e84c6d", 12)
        face_eyes = False
    elif kind == "guest":
        s.circle(128, 110, 44, c, line_of(c), 7)
        s.path("M50 220 Q60 160 128 160 Q196 160 206 220Z", c, line_of(c), 7)
        face_eyes = False
    if face_eyes:
        for x in (104, 152):
            s.ellipse(x, 128, 9, 13, "#3a2230")
            s.circle(x - 3, 123, 3.5, "#ffffff")
        s.path("M106 156 Q128 176 150 156", None, "#3a2230", 7)
        s.ellipse(86, 152, 12, 7, "#ff7a9a", opacity=0.6)
        s.ellipse(170, 152, 12, 7, "#ff7a9a", opacity=0.6)
    return s.text()


# ---- dating cards ----

CARD_COLORS = {"BLUE": ("#4a8ae8", "#bcd8ff"), "PURPLE": ("#9a5ae0", "#e0ccff"), "GOLD": ("#e8b020", "#fff0b0")}
DESTINATIONS = {"BLUE": "cafe", "PURPLE": "cinema", "GOLD": "dinner"}


def _card_back(s, color, light, x=0, y=0, w=256, h=360):
    s.rect(x + 6, y + 6, w - 12, h - 12, 28, s.linear(0, y, 0, y + h, (0, shade(color, 1.25)), (1, shade(color, 0.85))),
           line_of(color), 8)
    s.rect(x + 24, y + 24, w - 48, h - 48, 18, None, light, 5)
    s.path(heart_path(x + w / 2, y + h / 2, w * 0.22), light, line_of(color), 5)
    for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        s.path(heart_path(x + w / 2 + dx * (w / 2 - 46), y + h / 2 + dy * (h / 2 - 46), 12), light)


def card(color_name):
    color, light = CARD_COLORS[color_name]
    s = Svg(256, 360)
    _card_back(s, color, light)
    return s.text()


def card_face(color_name):
    color, light = CARD_COLORS[color_name]
    s = Svg(256, 360)
    s.rect(6, 6, 244, 348, 28, "#fffaf4", line_of(color), 8)
    s.rect(20, 20, 216, 320, 20, None, color, 6)
    for i in range(3 if color_name == "GOLD" else 2 if color_name == "PURPLE" else 1):
        s.path(heart_path(128 + (i - (1 if color_name == "GOLD" else 0.5 if color_name == "PURPLE" else 0)) * 44, 300, 16),
               color, line_of(color), 4)
    return s.text()


def destination(color_name):
    """The date's place, shown on the revealed card: a cafe, a cinema, a candle-lit dinner."""
    color, light = CARD_COLORS[color_name]
    s = Svg(256, 256)
    kind = DESTINATIONS[color_name]
    s.rect(0, 0, 256, 256, 36, s.linear(0, 0, 0, 256, (0, light), (1, shade(light, 0.85))), line_of(color), 6)
    if kind == "cafe":
        s.rect(40, 90, 176, 130, 8, "#fff0e0", "#7a4a2a", 6)
        s.path("M30 96 L226 96 L210 56 L46 56Z", "#ff8ab0", "#8a2a4a", 6)
        for i in range(5):
            s.path(f"M{pts(46 + i * 36, 56)} L{pts(46 + i * 36 + 18, 96)}", None, "#ffffff", 10)
        s.rect(64, 120, 56, 60, 6, "#bfe8ff", "#4a6a8a", 5)
        s.rect(140, 120, 52, 100, 6, "#b07a4a", "#5a3a1a", 5)
        s.path(heart_path(92, 150, 14), "#ff4f7a")
    elif kind == "cinema":
        s.rect(30, 40, 196, 120, 10, "#2a2240", "#0a0814", 6)
        s.rect(44, 54, 168, 92, 6, "#bfe8ff")
        s.path(heart_path(128, 100, 30), "#ff5c8a")
        s.path("M60 230 L196 230 L180 170 L76 170Z", "#e8283e", "#6a0a1a", 6)
        for x in (96, 128, 160):
            s.circle(x, 176, 16, "#fff6d8", "#b89a5a", 4)
    else:
        s.ellipse(128, 200, 100, 26, "#ffffff", "#a0a0b8", 6)
        for x in (96, 160):
            s.rect(x - 8, 90, 16, 90, 4, "#fff6e0", "#b8a070", 4)
            s.path(f"M{pts(x, 90)} q-12 -20 0 -40 q12 20 0 40Z", "#ffb02a", "#a05a0a", 3)
        s.path(heart_path(128, 190, 22), "#e8283e", "#6a0a1a", 4)
        s.path(star_path(40, 40, 14, 0.4, 4), "#ffffff")
        s.path(star_path(216, 60, 10, 0.4, 4), "#ffffff")
    return s.text()


def package(color_name, part):
    """The card package: whole, its two sides that open like doors, and the corner torn off first."""
    color, light = CARD_COLORS[color_name]
    w, h = {"whole": (300, 360), "left": (150, 360), "right": (150, 360), "corner": (120, 120)}[part]
    s = Svg(w, h)
    fill = s.linear(0, 0, 0, 360, (0, shade(color, 1.3)), (0.5, color), (1, shade(color, 0.8)))
    ink = line_of(color)
    if part == "corner":
        s.path("M6 6 L114 6 L114 114Z", fill, ink, 6)
        s.path("M6 6 L114 114", None, light, 6)
        return s.text()
    x0 = -150 if part == "right" else 0
    with s.group(f"translate({x0} 0)"):
        s.rect(6, 20, 288, 334, 24, fill, ink, 8)
        for i in range(12):
            s.path(f"M{pts(18 + i * 24, 20)} l12 -14 l12 14", fill, ink, 4)
        s.rect(6, 150, 288, 60, 0, light, opacity=0.8)
        s.path(heart_path(150, 180, 46), shade(color, 1.1), ink, 6)
        s.path(star_path(150, 180, 18, 0.45), "#ffffff")
        s.rect(30, 40, 30, 260, 15, "#ffffff", opacity=0.25)
    if part == "left":
        s.path("M146 20 L146 354", None, ink, 6)
    if part == "right":
        s.path("M4 20 L4 354", None, ink, 6)
    return s.text()


# ---- production buildings ----

BUILDINGS = {  # type name: (roof, walls, sign colour, what it makes)
    "ROSES": ("#ff6f91", "#fff0f2", "#3a8a4a", "flower"),
    "GOLD": ("#6a7a9a", "#f4f0e4", "#e8b020", "bank"),
    "HEARTS": ("#e84c7d", "#fff4e8", "#ff4f7a", "cafe"),
    "BOOST": ("#3a6ad8", "#e8eef8", "#ff7a2a", "garage"),
}


def _building(s, kind, roof, wall, sign):
    s.ellipse(128, 236, 112, 16, "#000000", opacity=0.2)
    s.rect(36, 110, 184, 124, 8, s.linear(0, 110, 0, 234, (0, wall), (1, shade(wall, 0.85))), line_of(wall), 6)
    if kind == "bank":
        s.poly([(24, 112), (128, 40), (232, 112)], roof, line_of(roof), 6)
        for x in (60, 104, 148, 192):
            s.rect(x - 8, 126, 16, 96, 4, "#ffffff", "#8a8a9a", 4)
        s.circle(128, 86, 18, sign, line_of(sign), 5)
        s.path("M128 76 L128 96", None, line_of(sign), 5)
    elif kind == "garage":
        s.rect(28, 84, 200, 36, 8, roof, line_of(roof), 6)
        s.rect(62, 142, 132, 92, 4, "#c8d0e0", "#4a5a7a", 5)
        for i in range(5):
            s.path(f"M{pts(62, 158 + i * 16)} L{pts(194, 158 + i * 16)}", None, "#8a9ab8", 4)
        s.path("M108 102 L128 90 L124 102 L148 100 L128 114 L132 102Z", sign, line_of(sign), 3)
    else:
        s.path("M24 116 Q40 70 128 62 Q216 70 232 116Z", roof, line_of(roof), 6)
        for i in range(6):
            s.path(f"M{pts(40 + i * 34, 116)} q17 18 34 0", "#ffffff" if i % 2 == 0 else roof, line_of(roof), 4)
        s.rect(104, 160, 48, 74, 6, "#b07a4a", "#5a3a1a", 5)
        s.rect(50, 150, 44, 40, 6, "#bfe8ff", "#4a6a8a", 5)
        s.rect(162, 150, 44, 40, 6, "#bfe8ff", "#4a6a8a", 5)
        if kind == "flower":
            for x in (56, 72, 88, 168, 184, 200):
                s.circle(x, 196, 9, "#ff6f91" if x % 32 else "#ffd23a", INK, 3)
            s.rect(46, 200, 52, 16, 4, "#3a8a4a", "#1a4a2a", 3)
            s.rect(158, 200, 52, 16, 4, "#3a8a4a", "#1a4a2a", 3)
        else:
            s.path(heart_path(128, 92, 18), sign, INK, 4)
            s.path("M54 170 L90 170 M172 170 L204 170", None, "#ffffff", 4)


def building(type_name, look):
    roof, wall, sign, kind = BUILDINGS[type_name]
    s = Svg(256, 256)
    if look == "LOCKED":  # the same building, greyed, behind a padlock
        with s.group(opacity=0.55):
            _building(s, kind, "#9a9aaa", "#d8d8e0", "#8a8a9a")
        with s.group("translate(68 70) scale(0.47)"):
            s.path("M80 118 L80 80 Q80 32 128 32 Q176 32 176 80 L176 118", None, "#6a6a7a", 26)
            s.rect(48, 112, 160, 124, 28, "#ffd86a", "#7a5000", 8)
            s.circle(128, 164, 18, "#7a5000")
        return s.text()
    _building(s, kind, roof, wall, sign)
    if look == "BAG":  # a full bag waits on the roof, with a bouncing marker
        s.path("M150 70 Q140 20 180 16 Q220 20 210 70 Q230 100 180 104 Q130 100 150 70Z", "#e8c080", "#7a5a2a", 6)
        s.path("M160 30 Q180 40 200 30", None, "#7a5a2a", 6)
        with s.group("translate(180 66) scale(0.12)"):
            {"ROSES": lambda: s.circle(0, 0, 100, "#e8283e", "#7a0a20", 24),
             "GOLD": lambda: s.circle(0, 0, 110, "#ffd23a", "#7a5000", 24),
             "HEARTS": lambda: s.path(heart_path(0, 0, 110), "#ff4f7a", "#7a0a30", 24),
             "BOOST": lambda: s.path("M22 -112 L-76 18 L-10 18 L-32 112 L76 -28 L8 -28 L42 -112Z", "#ffd23a",
                                     "#7a5000", 24)}[type_name]()
        s.circle(226, 24, 20, "#ff3f6f", "#ffffff", 5)
        s.rect(222, 12, 8, 16, 3, "#ffffff")
        s.circle(226, 34, 4, "#ffffff")
    return s.text()


# ---- settings and rating ----

def settings_icon():
    """A gear: eight teeth around a ring, on the game screen's settings button."""
    s = Svg(256, 256)
    c, outer, inner = 128, 112, 86
    p = []
    for i in range(8):
        for k, (da, r) in enumerate(((-13, inner), (-8, outer), (8, outer), (13, inner))):
            a = math.radians(i * 45 + da)
            p.append(f"{pts(c + r * math.cos(a), c + r * math.sin(a))}")
        a = math.radians(i * 45 + 22.5)
        p.append(f"{pts(c + inner * math.cos(a), c + inner * math.sin(a))}")
    s.path("M" + " L".join(p) + "Z", s.linear(0, 16, 0, 240, (0, "#ffffff"), (1, "#e6d6ee")), INK, 8)
    s.circle(c, c, 40, "#e84c7d", INK, 8)
    s.circle(c - 10, c - 12, 12, "#ffffff", opacity=0.5)
    return s.text()


def star_icon(lit):
    """A rating star: gold when lit, a pale outline when not."""
    s = Svg(256, 256)
    if lit:
        s.path(star_path(128, 136, 118, 0.48), s.linear(0, 20, 0, 250, (0, "#fff3a0"), (1, "#ffb21e")), "#a0600a", 8)
        s.path(star_path(112, 112, 34, 0.5), "#ffffff", opacity=0.45)
    else:
        s.path(star_path(128, 136, 118, 0.48), "#f2e6ee", "#b8a0b0", 8)
    return s.text()


def play_video_icon():
    """The gallery's play button: a white triangle on a pink disc."""
    return '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 256 256" width="256" height="256"><circle cx="128" cy="128" r="112" fill="#e84c7d" stroke="#640b21" stroke-width="8"/><path d="M100 78 L186 128 L100 178 Z" fill="#ffffff" stroke="#ffffff" stroke-width="10" stroke-linejoin="round"/></svg>\n'


def thumb_down_icon():
    """The selfie's dislike: a white thumb pointing down."""
    return '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 256 256" width="256" height="256"><path d="M70 40 H170 C190 40 200 52 204 66 L226 140 C232 160 220 176 200 176 H150 L160 214 C164 232 150 244 136 238 C128 234 124 226 120 216 L96 168 C92 160 84 156 76 156 H70 Z" fill="#ffffff" stroke="#5a3a00" stroke-width="8" stroke-linejoin="round"/><rect x="26" y="40" width="44" height="126" rx="10" fill="#ffffff" stroke="#5a3a00" stroke-width="8"/><ellipse cx="150" cy="70" rx="26" ry="10" fill="#ffffff" opacity="0.6"/></svg>\n'
