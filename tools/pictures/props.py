"""Props a girl holds or shows, each drawn around (0, 0) in about 120 by 120 units."""

import math

from svg import heart_path, line_of, num, pts, shade, star_path

INK = "#3a2230"


def _cup(s, body="#ffffff", drink="#c89a6a", art=True, heart_color="#ffffff"):
    s.path("M-44 -30 L44 -30 L36 40 Q0 52 -36 40Z", body, INK, 5)
    s.path("M40 -14 Q70 -12 64 12 Q58 30 34 26", None, INK, 7)
    s.ellipse(0, -30, 44, 12, drink, INK, 5)
    if art:
        s.path(heart_path(0, -31, 11), heart_color)
    s.path("M-30 -8 L-26 30", None, "#ffffff", 6, 0.5)


def _steam(s):
    for dx in (-16, 4, 22):
        s.path(f"M{pts(dx, -50)} q-10 -14 0 -26 q10 -12 0 -24", None, "#ffffff", 5, 0.7)


def latte(s):
    _cup(s)
    _steam(s)


def latteart(s):
    s.ellipse(0, 0, 58, 58, "#ffffff", INK, 5)
    s.circle(0, 0, 44, "#b07a4a", INK, 4)
    s.path(heart_path(0, 0, 26), "#fff4e4")
    s.path(heart_path(0, 0, 14), "#d4a070")


def heartcup(s):
    _cup(s, "#ff8aa8", heart_color="#ff4f7a")
    s.path(heart_path(0, 8, 12), "#ffffff")
    _steam(s)


def mug(s, color="#ff6f91", drink="#7a4a2e"):
    s.rect(-40, -34, 74, 76, 14, color, line_of(color), 5)
    s.path("M34 -18 Q62 -16 58 6 Q54 24 34 22", None, line_of(color), 7)
    s.ellipse(-3, -34, 37, 9, drink, INK, 4)
    s.path(heart_path(-3, 6, 13), "#ffffff")
    _steam(s)


def cocoa(s):
    mug(s, "#6ab0e8", "#6a3a22")
    for dx in (-14, 6):
        s.circle(dx, -38, 8, "#ffffff", "#c8c8d8", 3)


def coffee(s):
    mug(s, "#4a4a5a", "#3a2214")


def lotus(s):
    for i, c in enumerate(("#ffb0d0", "#ff8ab8", "#ffb0d0")):
        a = -40 + i * 40
        s.ellipse(math.sin(math.radians(a)) * 26, -10, 18, 40, c, "#b04a7a", 4, rot=a)
    s.ellipse(0, 24, 60, 16, "#7ac890", "#3a7a4a", 4)


def mat(s):
    s.rect(-70, -20, 140, 40, 20, "#7ad0b8", "#2a7a6a", 5, rot=-20)
    s.circle(60, -30, 22, "#5ab8a0", "#2a7a6a", 5)


def phone(s):
    s.rect(-30, -54, 60, 108, 12, "#3a3a4a", "#1a1a24", 5)
    s.rect(-24, -44, 48, 84, 6, "#9ad8ff")
    s.path(heart_path(0, -2, 14), "#ff5c8a")


def star(s, color="#ffe14a", r=40):
    s.path(star_path(0, 0, r), color, line_of(color), 5)
    s.circle(-r * 0.25, -r * 0.2, r * 0.12, "#ffffff", opacity=0.8)


def bigstar(s):
    star(s, r=56)
    for dx, dy in ((-60, -40), (54, 40), (50, -50)):
        s.path(star_path(dx, dy, 10), "#fff6a0")


def newstar(s):
    star(s, r=30)
    s.path(heart_path(40, 30, 16), "#ff5c8a", INK, 4)
    for a in range(0, 360, 45):
        r = math.radians(a)
        s.path(f"M{pts(36 * math.cos(r), 36 * math.sin(r))} L{pts(50 * math.cos(r), 50 * math.sin(r))}", None,
               "#fff6a0", 4)


def heart(s, color="#ff4f7a", size=44):
    s.path(heart_path(0, 0, size), color, line_of(color), 5)
    s.ellipse(-size * 0.45, -size * 0.35, size * 0.2, size * 0.12, "#ffffff", opacity=0.7, rot=-30)


def bigheart(s):
    heart(s, size=60)
    for dx, dy, r in ((-66, -44, 14), (60, -56, 12), (70, 30, 10)):
        s.path(heart_path(dx, dy, r), "#ff9ab8", INK, 3)


def hearts(s):
    for dx, dy, r, c in ((-30, 10, 30, "#ff4f7a"), (34, -20, 24, "#ff8ab8"), (20, 40, 16, "#ffb0c8")):
        s.path(heart_path(dx, dy, r), c, line_of(c), 4)


def brush(s):
    s.rect(-8, -10, 16, 90, 6, "#c88a4a", "#6a3a1a", 4, rot=20)
    s.path("M-14 -16 L14 -6 L4 -50 Q-6 -60 -14 -50Z", "#4a7ae8", "#1a3a8a", 4)


def roller(s):
    s.rect(-46, -60, 92, 36, 14, "#4a7ae8", "#1a3a8a", 5)
    s.path("M46 -42 L60 -42 L60 0 L4 0 L4 60", None, "#5a5a6a", 7)
    s.rect(-6, 50, 20, 40, 6, "#e84c6d", INK, 4)


def palette(s):
    s.path("M-60 0 C-60 -50 40 -60 60 -20 C72 6 40 10 30 26 C20 44 40 56 10 60 C-40 64 -60 30 -60 0Z",
           "#e8c08a", "#8a5a2a", 5)
    for (x, y), c in zip(((-34, -14), (-10, -34), (18, -30), (-36, 20), (-10, 38)),
                         ("#ff4f7a", "#ffd23a", "#4a7ae8", "#3ac86a", "#a05ae8")):
        s.circle(x, y, 10, c, line_of(c), 3)


def easel(s):
    s.path("M-50 70 L-20 -60 M50 70 L20 -60 M0 -60 L0 70", None, "#8a5a2a", 8)
    s.rect(-52, -50, 104, 80, 4, "#ffffff", INK, 5)
    s.path(heart_path(0, -10, 22), "#4a7ae8")
    s.circle(-30, 10, 8, "#ffd23a")


def frame(s):
    s.rect(-54, -60, 108, 120, 6, "#e8b04a", "#8a5a1a", 8)
    s.rect(-40, -46, 80, 92, 4, "#dff0ff")
    s.circle(0, -12, 18, "#f2c29c", INK, 3)
    s.path("M-26 46 Q0 6 26 46Z", "#ff8ab8", INK, 3)
    s.path("M-8 -14 l0 1 M8 -14 l0 1", None, INK, 4)


def cupcake(s, top="#ffb0d0"):
    s.path("M-36 0 L36 0 L26 50 L-26 50Z", "#f4d8a0", "#8a5a2a", 5)
    for i in range(-2, 3):
        s.path(f"M{pts(i * 12, 4)} l{pts(i * 2, 42)}", None, "#d8b070", 3)
    s.path("M-44 2 C-50 -30 -20 -36 -10 -40 C-6 -60 20 -60 20 -40 C40 -40 52 -20 44 2Z", top, line_of(top), 5)
    s.circle(4, -58, 10, "#e8283e", "#8a1a2a", 3)
    for x, y in ((-20, -14), (10, -22), (26, -6)):
        s.rect(x, y, 10, 4, 2, "#ffffff")


def cake(s):
    s.rect(-60, -20, 120, 70, 10, "#fff0e0", "#a07a5a", 5)
    s.path("M-60 -10 Q-45 10 -30 -10 Q-15 10 0 -10 Q15 10 30 -10 Q45 10 60 -10 L60 -20 L-60 -20Z", "#ff8ab8", "#c04a7a", 4)
    s.rect(-60, 10, 120, 10, 0, "#ff8ab8", opacity=0.7)
    for x in (-30, 0, 30):
        s.circle(x, -26, 9, "#e8283e", "#8a1a2a", 3)
    s.ellipse(0, 54, 80, 12, "#ffffff", "#b8b8c8", 4)


def slice_(s):
    s.path("M-56 30 L56 30 L56 -6 L-40 -30Z", "#fff0e0", "#a07a5a", 5)
    s.path("M-40 -30 L56 -6 L56 4 L-48 -20Z", "#ff8ab8", "#c04a7a", 4)
    s.path("M-56 10 L56 10", None, "#ff8ab8", 8)
    s.circle(20, -24, 10, "#e8283e", "#8a1a2a", 3)
    s.ellipse(0, 36, 74, 10, "#ffffff", "#b8b8c8", 4)


def tray(s):
    s.rect(-70, 20, 140, 14, 6, "#8a8a9a", "#4a4a5a", 4)
    for x in (-40, 0, 40):
        s.ellipse(x, 6, 20, 16, "#e8a050", "#8a5a1a", 4)
        s.path(f"M{pts(x - 10, 0)} q10 -8 20 0", None, "#fff0d0", 3)
    s.path("M-30 -20 q-6 -14 4 -24 M10 -20 q-6 -14 4 -24", None, "#ffffff", 4, 0.7)


def spoon(s):
    s.rect(-6, -10, 12, 80, 6, "#c89a6a", "#6a3a1a", 4, rot=-20)
    s.ellipse(-12, -30, 22, 30, "#d8aa7a", "#6a3a1a", 5, rot=-20)
    s.ellipse(-12, -34, 12, 14, "#ff8ab8", opacity=0.9, rot=-20)


def flour(s):
    for x, y, r in ((-30, 10, 22), (0, -10, 28), (30, 14, 20), (10, 30, 16), (-10, -40, 12)):
        s.circle(x, y, r, "#ffffff", opacity=0.8)
    s.rect(-34, 20, 68, 50, 8, "#f4e8d0", "#8a7a5a", 5)


def book(s, color="#7a4ab8", heart_on=False):
    s.path("M-60 -40 Q-30 -52 0 -40 L0 46 Q-30 34 -60 46Z", "#fffaf0", INK, 5)
    s.path("M60 -40 Q30 -52 0 -40 L0 46 Q30 34 60 46Z", "#fffaf0", INK, 5)
    s.path("M-64 -36 L-64 52 Q-30 40 0 52 Q30 40 64 52 L64 -36", None, color, 8)
    for i in range(4):
        s.path(f"M{pts(-50, -24 + i * 16)} Q-30 {num(-30 + i * 16)} -10 {num(-24 + i * 16)}", None, "#b8a8c8", 3)
        if not heart_on:
            s.path(f"M{pts(10, -24 + i * 16)} Q30 {num(-30 + i * 16)} 50 {num(-24 + i * 16)}", None, "#b8a8c8", 3)
    if heart_on:
        s.path(heart_path(30, 0, 18), "#ff4f7a")


def heartbook(s):
    book(s, "#e84c6d", True)


def script(s):
    book(s, "#c84a6a")


def magnifier(s):
    s.rect(24, 24, 16, 60, 6, "#8a5a2a", "#4a2a10", 4, rot=-45)
    s.circle(-6, -6, 40, "#dff4ff", "#5a5a6a", 9)
    s.path(heart_path(-6, -6, 16), "#ff5c8a")


def notebook(s, heart_on=False):
    s.rect(-46, -60, 92, 120, 8, "#e8a0b0", "#8a4a5a", 5, rot=-6)
    s.rect(-36, -52, 78, 104, 4, "#fffaf0", None, rot=-6)
    for i in range(5):
        s.path(f"M{pts(-28, -36 + i * 18)} l{pts(60, -6)}", None, "#a8b8d8", 3)
    if heart_on:
        s.path(heart_path(6, 10, 18), "#ff4f7a")


def heartpage(s):
    notebook(s, True)


def pen(s):
    s.rect(-6, -60, 12, 110, 4, "#3a4a8a", "#1a2a5a", 4, rot=30)
    s.path("M20 46 L30 70 L34 44Z", "#f4c04a", INK, 3)


def letter(s):
    s.rect(-60, -40, 120, 80, 6, "#fffaf0", INK, 5)
    s.path("M-60 -40 L0 8 L60 -40", None, INK, 5)
    s.path(heart_path(0, 14, 16), "#ff4f7a", INK, 3)


def postcard(s):
    s.rect(-64, -44, 128, 88, 6, "#fffaf0", INK, 5, rot=-8)
    s.rect(-54, -34, 60, 68, 4, "#8ad0ff", None, rot=-8)
    s.path("M-52 20 L-30 -10 L-12 12 L-2 0 L8 24Z", "#5ab86a")
    s.rect(24, -30, 26, 30, 2, "#ff8ab8", INK, 3, rot=-8)
    s.path("M18 14 L54 8 M18 28 L54 22", None, "#a8a8b8", 3)


def vinyl(s):
    s.circle(0, 0, 58, "#2a2230", "#0a0810", 5)
    for r in (46, 36):
        s.circle(0, 0, r, None, "#4a4050", 3)
    s.circle(0, 0, 18, "#ff4fa0", "#8a1a5a", 3)
    s.circle(0, 0, 4, "#ffffff")


def deck(s):
    s.rect(-70, -20, 140, 50, 10, "#3a3a4a", "#1a1a24", 5)
    for x in (-36, 36):
        s.ellipse(x, -20, 28, 10, "#2a2230", "#0a0810", 4)
    s.rect(-8, -10, 16, 30, 4, "#ff4fa0")


def mic(s):
    s.rect(-10, -10, 20, 80, 8, "#3a3a4a", "#1a1a24", 4)
    s.circle(0, -30, 26, "#b8b8c8", "#4a4a5a", 5)
    for i in range(-1, 2):
        s.path(f"M{pts(-20, -30 + i * 10)} L{pts(20, -30 + i * 10)}", None, "#8a8a9a", 3)


def lights(s):
    for i, c in enumerate(("#ffe14a", "#ff6f91", "#6ad0ff", "#a0f07a", "#ffb04a")):
        x = -70 + i * 35
        y = -20 + (10 if i % 2 else 0)
        s.path(f"M{pts(x, y - 20)} L{pts(x, y - 8)}", None, "#4a4a5a", 3)
        s.ellipse(x, y, 10, 14, c, line_of(c), 3)
    s.path("M-90 -44 Q0 -20 90 -44", None, "#4a4a5a", 3)


def notes(s):
    for x, y, c in ((-40, 0, "#ff4fa0"), (20, -30, "#6a5ae8"), (40, 30, "#3ab0d8")):
        s.ellipse(x, y + 30, 14, 10, c, line_of(c), 3, rot=-20)
        s.path(f"M{pts(x + 12, y + 26)} L{pts(x + 12, y - 20)} q14 6 20 18", None, line_of(c), 5)


def sheet(s):
    s.rect(-50, -60, 100, 120, 4, "#fffaf0", INK, 5, rot=5)
    for i in range(4):
        s.path(f"M{pts(-38, -40 + i * 26)} l76 6", None, "#5a5a6a", 2)
        s.ellipse(-20 + i * 18, -38 + i * 26 - (i % 2) * 6, 6, 5, "#2a2230")


def dolphin(s):
    s.path("M-70 20 C-50 -40 30 -50 60 -10 C70 0 80 0 84 -6 C80 10 70 14 60 12 C40 30 -10 40 -40 30 "
           "L-66 46 L-60 24Z", "#7ab8e8", "#2a5a8a", 5)
    s.path("M-10 -32 L0 -60 L16 -34Z", "#7ab8e8", "#2a5a8a", 5)
    s.path("M-40 24 C-10 30 30 20 56 10", None, "#dff0ff", 8)
    s.circle(44, -10, 5, "#1a1a2a")
    s.path("M60 2 Q66 8 76 4", None, "#2a5a8a", 3)


def fish(s):
    for dx, dy, c in ((-30, -10, "#ffb04a"), (30, 26, "#ff6f91")):
        s.path(f"M{pts(dx - 26, dy)} Q{pts(dx, dy - 22, dx + 22, dy)} Q{pts(dx, dy + 22, dx - 26, dy)}Z", c, line_of(c), 4)
        s.path(f"M{pts(dx + 18, dy)} L{pts(dx + 36, dy - 14)} L{pts(dx + 36, dy + 14)}Z", c, line_of(c), 4)
        s.circle(dx - 12, dy - 4, 4, "#1a1a2a")
    for x, y, r in ((0, -50, 8), (14, -66, 5), (-40, 50, 6)):
        s.circle(x, y, r, "#ffffff", "#8ad0ff", 3, 0.8)


def shell(s):
    s.path("M0 46 L-54 -4 Q-40 -56 0 -56 Q40 -56 54 -4Z", "#ffd0c0", "#b86a5a", 5)
    for a in (-36, -18, 0, 18, 36):
        s.path(f"M0 46 L{pts(a * 1.2, -50 + abs(a) * 0.6)}", None, "#e8a090", 4)


def controller(s, color="#6a5ae8"):
    s.path("M-60 -20 Q-60 -40 -30 -40 L30 -40 Q60 -40 64 -10 L70 30 Q70 50 50 44 L30 20 L-30 20 L-50 44 Q-70 50 -70 30Z",
           color, line_of(color), 5)
    s.path("M-40 -16 l0 24 M-52 -4 l24 0", None, "#ffffff", 7)
    s.circle(32, -16, 7, "#ffe14a")
    s.circle(46, -2, 7, "#ff6f91")


def controller2(s):
    controller(s, "#ff6f91")


def cards(s):
    for i, (rot, c) in enumerate(((-20, "#ffffff"), (0, "#ffffff"), (20, "#ffffff"))):
        with s.group(f"rotate({rot} 0 60)"):
            s.rect(-30, -50, 60, 88, 8, c, INK, 4)
            if i == 2:
                s.path(heart_path(0, -6, 16), "#e8283e")
            elif i == 1:
                s.path(star_path(0, -6, 16), "#6a5ae8")
            else:
                s.poly([(0, -26), (16, -6), (0, 14), (-16, -6)], "#e8283e")


def laptop(s, heart_on=False):
    s.rect(-60, -50, 120, 78, 8, "#4a4a5a", "#1a1a24", 5)
    s.rect(-50, -42, 100, 62, 4, "#9ad8ff" if not heart_on else "#ffd0e0")
    if heart_on:
        s.path(heart_path(0, -12, 20), "#ff4f7a")
    else:
        for i in range(3):
            s.path(f"M{pts(-40, -30 + i * 14)} l{num(40 + i * 10)} 0", None, "#3a6ad8", 4)
    s.path("M-76 30 L76 30 L64 44 L-64 44Z", "#b8b8c8", "#4a4a5a", 5)


def heartscreen(s):
    laptop(s, True)


def trophy(s):
    s.path("M-36 -50 L36 -50 Q36 10 0 16 Q-36 10 -36 -50Z", "#ffd23a", "#a0780a", 5)
    s.path("M-36 -40 Q-64 -40 -56 -14 Q-50 0 -30 -4 M36 -40 Q64 -40 56 -14 Q50 0 30 -4", None, "#a0780a", 6)
    s.rect(-8, 14, 16, 24, 2, "#e8b020", "#a0780a", 4)
    s.rect(-30, 38, 60, 16, 4, "#8a5a2a", "#4a2a10", 4)
    s.path(star_path(0, -24, 14), "#ffffff", opacity=0.9)


def shoes(s):
    for dx, rot in ((-26, -10), (26, 10)):
        with s.group(f"translate({dx} 0) rotate({rot})"):
            s.path("M-30 10 Q-30 -20 -6 -24 L10 -24 Q14 0 34 8 Q40 24 20 24 L-24 24Z", "#e8283e", "#7a1020", 5)
            s.path("M20 24 L24 52", None, "#7a1020", 7)


def rose(s, color="#e8283e"):
    s.path("M0 10 Q-6 50 4 80", None, "#3a8a4a", 7)
    s.ellipse(-16, 46, 16, 8, "#5ab86a", "#2a6a3a", 3, rot=-30)
    s.circle(0, -6, 26, color, line_of(color), 5)
    s.path("M-14 -10 Q0 -30 14 -10 Q0 0 -8 -4", None, line_of(color), 4)
    s.path("M-22 4 Q0 18 22 4", None, line_of(color), 4)


def pinkrose(s):
    rose(s, "#ff8ab8")


def bouquet(s, colors=("#e8283e", "#ff8ab8", "#ffd23a", "#ffffff", "#e8283e")):
    s.path("M-40 10 L0 80 L40 10Z", "#9ad88a", "#3a7a4a", 5)
    for i, c in enumerate(colors):
        a = math.radians(200 + i * 35)
        x, y = 34 * math.cos(a), -6 + 30 * math.sin(a)
        s.circle(x, y, 20, c, line_of(c), 4)
        s.path(f"M{pts(x - 8, y)} q8 -10 16 0", None, line_of(c), 3)
    s.path("M-16 40 Q0 30 16 40 L6 54 L-6 54Z", "#ff6f91", INK, 3)


def roses(s):
    bouquet(s, ("#e8283e",) * 5)


def bucket(s):
    s.path("M-50 0 L50 0 L40 60 L-40 60Z", "#8ab8d8", "#3a5a7a", 5)
    for i, c in enumerate(("#ff8ab8", "#ffd23a", "#e8283e", "#b89ae8")):
        x = -36 + i * 24
        s.path(f"M{pts(x, 0)} L{pts(x + 2, -40)}", None, "#3a8a4a", 5)
        s.circle(x + 2, -46, 16, c, line_of(c), 4)


def racket(s):
    s.rect(-7, 10, 14, 70, 6, "#2a2a34", "#0a0a14", 4)
    s.ellipse(0, -30, 40, 50, "#ffffff", "#2ab85a", 9)
    for i in range(-3, 4):
        s.path(f"M{pts(i * 10, -74)} L{pts(i * 10, 14)}", None, "#c8c8c8", 2)
        s.path(f"M-38 {num(-30 + i * 12)} L38 {num(-30 + i * 12)}", None, "#c8c8c8", 2)
    s.ellipse(0, -30, 40, 50, None, "#2ab85a", 9)


def ball(s):
    s.circle(0, 0, 34, "#d8f040", "#7a8a10", 5)
    s.path("M-30 -14 Q0 0 -14 30 M30 14 Q0 0 14 -30", None, "#ffffff", 5)


def towel(s):
    s.path("M-60 -30 Q0 -10 60 -30 L60 40 Q0 60 -60 40Z", "#ffffff", "#8a8a9a", 5)
    s.path("M-60 20 Q0 40 60 20", None, "#e8283e", 6)


def skateboard(s):
    s.rect(-80, -14, 160, 28, 14, "#ff5a3a", "#7a1a0a", 5, rot=-12)
    s.path("M-60 -10 L60 -36", None, "#ffd23a", 6)
    for x in (-50, 46):
        s.circle(x, 26 - x * 0.2, 12, "#ffffff", INK, 4)


def plaster(s):
    s.rect(-50, -16, 100, 32, 14, "#f4c8a0", "#a0704a", 5, rot=-20)
    s.rect(-16, -12, 32, 24, 4, "#ffe8d0", None, rot=-20)
    s.path(heart_path(40, -50, 16), "#ff5c8a", INK, 3)


def violin(s):
    with s.group("rotate(-24)"):
        s.path("M0 -20 C-34 -20 -40 10 -22 24 C-44 40 -36 80 0 80 C36 80 44 40 22 24 C40 10 34 -20 0 -20Z",
               "#c86a2a", "#6a2a0a", 5)
        s.rect(-6, -80, 12, 64, 4, "#2a1a14")
        s.path("M-10 40 Q-4 48 -10 56 M10 40 Q4 48 10 56", None, "#2a1a14", 4)
        s.rect(-12, 64, 24, 6, 2, "#2a1a14")
    s.path("M-70 -60 L70 40", None, "#8a5a2a", 5)


def guitar(s):
    with s.group("rotate(-30)"):
        s.circle(0, 30, 42, "#e8a050", "#7a4a1a", 5)
        s.circle(0, -14, 32, "#e8a050", "#7a4a1a", 5)
        s.circle(0, 18, 12, "#4a2a14")
        s.rect(-8, -110, 16, 90, 4, "#7a4a2a", "#3a1a0a", 4)
        s.rect(-12, -126, 24, 20, 4, "#4a2a14")


def robot(s, heart_on=False):
    s.path("M0 -72 L0 -56", None, "#5a5a6a", 5)
    s.circle(0, -76, 7, "#ff4f7a", INK, 3)
    s.rect(-40, -56, 80, 56, 14, "#c8d8e8", "#4a5a6a", 5)
    for x in (-16, 16):
        s.circle(x, -30, 10, "#6ad0ff", "#2a5a8a", 4)
    s.path("M-12 -12 Q0 -4 12 -12", None, "#4a5a6a", 4)
    s.rect(-34, 4, 68, 50, 10, "#a8bcd0", "#4a5a6a", 5)
    if heart_on:
        s.path(heart_path(0, 28, 16), "#ff4f7a", INK, 3)
    else:
        s.circle(0, 28, 10, "#ffd23a", INK, 3)


def robotheart(s):
    robot(s, True)


def suitcase(s):
    s.rect(-50, -40, 100, 90, 12, "#e84c6d", "#7a1a2a", 5)
    s.path("M-20 -40 L-20 -58 L20 -58 L20 -40", None, "#4a4a5a", 7)
    s.path("M-50 0 L50 0", None, "#7a1a2a", 5)
    s.circle(24, 22, 10, "#ffffff", INK, 3)


def plane(s):
    s.path("M-70 0 Q-70 -12 -50 -12 L50 -12 Q76 -8 80 0 Q76 8 50 12 L-50 12 Q-70 12 -70 0Z", "#ffffff", "#4a5a7a", 5)
    s.path("M-10 -10 L-30 -56 L-12 -56 L20 -10Z M-10 10 L-30 56 L-12 56 L20 10Z", "#8ab4f0", "#4a5a7a", 4)
    s.path("M-60 -10 L-72 -34 L-60 -34 L-46 -10Z", "#e84c6d", "#4a5a7a", 4)
    for x in (-30, -10, 10, 30):
        s.circle(x, -2, 4, "#5a8ad8")


def surfboard(s):
    s.ellipse(0, 0, 26, 96, "#ffffff", "#3a7a8a", 5, rot=14)
    s.ellipse(0, 0, 8, 90, "#ff8a3a", rot=14)


def sandcastle(s):
    s.rect(-50, -10, 100, 50, 4, "#f4d890", "#a08040", 5)
    for x in (-50, -10, 30):
        s.rect(x, -40, 20, 32, 2, "#f4d890", "#a08040", 5)
    s.path("M0 -40 L0 -80 L24 -70 L0 -62", "#ff6f91", INK, 3)
    s.rect(-10, 14, 20, 26, 10, "#c8a860")


def scissors(s):
    s.path("M-40 -50 L30 40 M40 -50 L-30 40", None, "#b8b8c8", 9)
    s.circle(-36, 50, 16, None, "#e84ca0", 8)
    s.circle(36, 50, 16, None, "#e84ca0", 8)


def fabric(s):
    for i, c in enumerate(("#e84ca0", "#ffd24a", "#4ac8e8")):
        s.rect(-60 + i * 10, -30 + i * 18, 100, 30, 8, c, line_of(c), 4, rot=-10 + i * 6)
    s.path("M-60 40 Q0 30 60 50", None, "#ffffff", 4)


def sketch(s):
    s.rect(-50, -60, 100, 120, 6, "#ffffff", INK, 5, rot=6)
    s.path("M-4 -40 Q-20 0 -30 40 L26 40 Q10 0 6 -40Z", "#ffd0e8", "#e84ca0", 4)
    s.circle(0, -48, 8, None, "#e84ca0", 3)


def mannequin(s):
    s.path("M-30 -60 Q0 -70 30 -60 L24 0 Q40 30 30 60 L-30 60 Q-40 30 -24 0Z", "#e84ca0", "#7a1a5a", 5)
    s.rect(-4, 60, 8, 30, 2, "#8a5a2a")
    s.path("M-24 0 L24 0", None, "#ffd24a", 6)


def bag(s):
    s.path("M-46 -10 L46 -10 L54 50 L-54 50Z", "#2a2a3a", "#0a0a14", 5)
    s.path("M-24 -10 Q-24 -50 0 -50 Q24 -50 24 -10", None, "#2a2a3a", 7)
    s.rect(-10, 4, 20, 12, 3, "#ffd24a")


def truck(s):
    s.rect(-80, -30, 120, 60, 8, "#e8302a", "#6a1010", 5)
    s.rect(40, -10, 40, 40, 6, "#e8302a", "#6a1010", 5)
    s.rect(48, -4, 24, 16, 3, "#9ad8ff")
    s.path("M-76 -42 L30 -42", None, "#c8c8c8", 6)
    for x in (-50, 50):
        s.circle(x, 34, 16, "#2a2a34", "#0a0a14", 4)


def dumbbell(s):
    s.rect(-40, -6, 80, 12, 4, "#8a8a9a", "#3a3a4a", 4)
    for x in (-56, 40):
        s.rect(x, -26, 16, 52, 4, "#3a3a4a", "#1a1a24", 4)


def fire(s):
    s.path("M0 -60 C30 -30 44 -10 36 16 C30 36 -30 36 -36 16 C-44 -10 -10 -20 0 -60Z", "#ff8a2a", "#a03a0a", 5)
    s.path("M0 -20 C16 0 20 10 14 22 C8 30 -8 30 -14 22 C-18 10 -6 0 0 -20Z", "#ffe14a")
    s.path("M-50 40 L50 30 M-50 30 L50 40", None, "#8a5a2a", 10)


def heartflame(s):
    fire(s)
    s.path(heart_path(0, 8, 12), "#ff4f7a")


def helmet(s):
    s.path("M-56 10 C-56 -60 56 -60 56 10Z", "#e8402a", "#6a1a10", 5)
    s.ellipse(0, 12, 74, 12, "#c8301e", "#6a1a10", 5)
    s.path(star_path(0, -22, 14), "#f4c04a", "#8a5a10", 3)


def flask(s, bubbles=False):
    s.path("M-12 -56 L12 -56 L12 -16 L46 44 Q50 56 36 56 L-36 56 Q-50 56 -46 44 L-12 -16Z", "#e8fff4", "#3a7a6a", 5)
    s.path("M-30 20 L30 20 L44 46 Q46 52 36 52 L-36 52 Q-46 52 -44 46Z", "#7ad8a0")
    s.rect(-16, -64, 32, 10, 3, "#3a7a6a")
    for x, y, r in ((-10, 34, 6), (10, 40, 4)):
        s.circle(x, y, r, "#ffffff", opacity=0.8)
    if bubbles:
        for x, y, r in ((0, -76, 10), (-14, -98, 7), (10, -114, 12)):
            s.circle(x, y, r, "#b8f0d0", "#3a7a6a", 3)


def bubblingflask(s):
    flask(s, True)
    s.path(heart_path(14, -114, 8), "#ff5c8a")


def atom(s):
    for rot in (0, 60, 120):
        s.ellipse(0, 0, 60, 20, None, "#3a78c8", 5, rot=rot)
    s.circle(0, 0, 12, "#ff4f7a", INK, 3)


def clipboard(s, heart_on=False):
    s.rect(-46, -56, 92, 116, 8, "#c8905a", "#6a3a1a", 5)
    s.rect(-36, -44, 72, 96, 4, "#ffffff")
    s.rect(-16, -64, 32, 16, 4, "#8a8a9a", "#3a3a4a", 4)
    for i in range(4):
        s.path(f"M{pts(-26, -26 + i * 20)} l10 8 l14 -16", None, "#3ab86a" if not heart_on else "#e84c6d", 4)
        s.path(f"M{pts(4, -22 + i * 20)} l24 0", None, "#a8a8b8", 4)


def quiz(s):
    clipboard(s, True)
    s.path(heart_path(30, 46, 16), "#ff4f7a", INK, 3)


def gloves(s):
    for dx, c in ((-30, "#e83a3a"), (30, "#e83a3a")):
        s.path(f"M{pts(dx - 28, 30)} C{pts(dx - 36, -10, dx - 30, -50, dx, -50)} C{pts(dx + 34, -50, dx + 36, -10, dx + 28, 30)}Z",
               c, line_of(c), 5)
        s.rect(dx - 26, 26, 52, 26, 6, "#ffffff", "#8a8a9a", 4)
        s.ellipse(dx - 10, -24, 8, 14, "#ffffff", opacity=0.4)


def stars(s):
    for x, y, r in ((-36, -10, 24), (30, -30, 18), (20, 30, 14)):
        s.path(star_path(x, y, r), "#ffe14a", "#a07a0a", 4)


def masks(s):
    for dx, rot, c, happy in ((-28, -14, "#ffd23a", True), (28, 14, "#b89ae8", False)):
        with s.group(f"translate({dx} 0) rotate({rot})"):
            s.path("M-30 -36 Q0 -46 30 -36 Q34 10 0 40 Q-34 10 -30 -36Z", c, line_of(c), 5)
            s.path("M-18 -14 q6 -6 12 0 M6 -14 q6 -6 12 0", None, INK, 4)
            s.path("M-12 10 Q0 22 12 10" if happy else "M-12 18 Q0 6 12 18", None, INK, 4)


def horseshoe(s):
    s.path("M-40 40 L-44 -10 Q-40 -56 0 -56 Q40 -56 44 -10 L40 40", None, "#9a9aaa", 18)
    for x, y in ((-40, 20), (-42, -14), (40, 20), (42, -14)):
        s.circle(x, y, 3, "#4a4a5a")


def horse(s):
    s.path("M-40 60 L-30 0 C-40 -30 -10 -70 20 -70 C40 -70 60 -40 60 -20 C60 -8 50 -4 40 -10 L20 -20 L10 60Z",
           "#a0683a", "#4a2a10", 5)
    s.path("M-30 0 C-40 -40 -10 -76 18 -72 C0 -60 -14 -30 -20 10Z", "#4a2a14", "#2a1408", 4)
    s.circle(28, -44, 5, "#1a0a04")
    s.ellipse(52, -18, 6, 4, "#4a2a10")
    s.path("M14 -66 L18 -88 L28 -68", "#a0683a", "#4a2a10", 4)


def boots(s):
    for dx in (-26, 26):
        s.path(f"M{pts(dx - 16, -50)} L{pts(dx + 10, -50)} L{pts(dx + 10, 20)} L{pts(dx + 30, 26)} L{pts(dx + 30, 44)} "
               f"L{pts(dx - 16, 44)}Z", "#7a4a2a", "#3a1a0a", 5)
        s.ellipse(dx, 10, 14, 6, "#5a3a20", opacity=0.8)


def basket(s):
    s.path("M-56 0 L56 0 L46 50 L-46 50Z", "#d8a860", "#7a5a2a", 5)
    s.path("M-40 0 Q0 -70 40 0", None, "#7a5a2a", 7)
    for x, c in ((-24, "#e8283e"), (0, "#ffd23a"), (24, "#e8283e")):
        s.circle(x, -4, 14, c, line_of(c), 4)


def wand(s):
    s.rect(-6, -40, 12, 110, 4, "#2a2234", "#0a0810", 4, rot=30)
    s.rect(-6, -40, 12, 18, 2, "#ffffff", rot=30)
    s.path(star_path(-30, -60, 22), "#fff07a", "#a07a0a", 4)
    for x, y in ((-60, -30), (-10, -90), (-56, -86)):
        s.path(star_path(x, y, 8), "#d8c8ff")


def dove(s):
    s.path("M-50 10 C-40 -20 10 -30 40 -10 L64 -20 L50 0 C40 30 -20 34 -50 10Z", "#ffffff", "#8a8aa0", 5)
    s.path("M-10 -10 C-20 -50 10 -70 30 -60 C20 -40 20 -20 10 -6Z", "#f4f4ff", "#8a8aa0", 5)
    s.circle(44, -12, 3, "#1a1a2a")


def wrench(s):
    with s.group("rotate(-35)"):
        s.rect(-9, -40, 18, 100, 6, "#9aa0b0", "#3a3a4a", 4)
        s.path("M-24 -40 C-30 -70 -10 -80 -6 -66 L-6 -50 L6 -50 L6 -66 C10 -80 30 -70 24 -40Z", "#9aa0b0", "#3a3a4a", 5)


def wheel(s):
    s.circle(0, 0, 56, "#2a2a34", "#0a0a14", 5)
    s.circle(0, 0, 30, "#c8c8d8", "#4a4a5a", 5)
    for a in range(0, 360, 72):
        r = math.radians(a)
        s.path(f"M0 0 L{pts(28 * math.cos(r), 28 * math.sin(r))}", None, "#4a4a5a", 5)
    s.circle(0, 0, 8, "#ff7a2a")


def car(s, color="#3ab0d8", racing=False):
    s.path("M-90 20 L-84 -6 Q-80 -14 -60 -16 L-34 -44 Q-28 -50 -16 -50 L30 -50 Q44 -50 54 -36 L70 -16 Q90 -14 92 0 "
           "L92 20Z", color, line_of(color), 5)
    s.path("M-26 -40 L-6 -40 L-6 -18 L-46 -18Z M4 -40 L30 -40 L48 -18 L4 -18Z", "#dff4ff", line_of(color), 4)
    for x in (-52, 56):
        s.circle(x, 22, 20, "#2a2a34", "#0a0a14", 4)
        s.circle(x, 22, 8, "#c8c8d8")
    if racing:
        s.circle(-10, 2, 14, "#ffffff", INK, 3)
        s.path("M-14 -4 L-10 -8 L-10 10", None, INK, 4)
        s.path("M-90 6 L92 6", None, "#ffffff", 5)


def oldcar(s):
    car(s, "#e8b04a")


def racecar(s):
    car(s, "#e8283e", True)


def flagcheck(s):
    s.path("M-40 -70 L-40 70", None, "#4a4a5a", 7)
    s.rect(-40, -70, 90, 60, 0, "#ffffff", INK, 4)
    for i in range(6):
        for j in range(4):
            if (i + j) % 2 == 0:
                s.rect(-40 + i * 15, -70 + j * 15, 15, 15, 0, "#2a2a34")


def flag(s):
    s.path("M-10 -70 L-10 70", None, "#4a4a5a", 7)
    s.path("M-10 -70 L60 -50 L-10 -30Z", "#e84c6d", "#7a1a2a", 4)
    s.path("M-60 70 L0 10 L60 70Z", "#f4f4ff", "#8a8aa0", 5)


def rope(s):
    for r in (46, 34, 22):
        s.circle(0, 0, r, None, "#e86a2a", 9)
    s.rect(40, -12, 40, 24, 10, None, "#9aa0b0", 6, rot=30)


def fan(s):
    for i in range(7):
        a = -150 + i * 20
        r = math.radians(a)
        s.path(f"M0 30 L{pts(70 * math.cos(r), 30 + 70 * math.sin(r))} "
               f"L{pts(70 * math.cos(r + 0.35), 30 + 70 * math.sin(r + 0.35))}Z",
               "#e8283e" if i % 2 == 0 else "#ff6a7a", "#7a1020", 3)
    s.circle(0, 30, 7, "#ffd24a", INK, 3)


def puppy(s):
    s.ellipse(0, 40, 44, 30, "#e8c090", "#7a5a30", 5)
    s.circle(0, -6, 40, "#e8c090", "#7a5a30", 5)
    for side in (-1, 1):
        s.ellipse(side * 38, -8, 14, 28, "#a0703a", "#5a3a10", 4, rot=side * 20)
    for side in (-1, 1):
        s.circle(side * 14, -10, 6, "#1a1008")
        s.circle(side * 14 - 2, -12, 2, "#ffffff")
    s.ellipse(0, 8, 10, 7, "#1a1008")
    s.path("M-8 18 Q0 26 8 18", None, "#5a3a10", 3)
    s.ellipse(4, 28, 6, 8, "#ff8a9a", "#a04a5a", 2)


def kittens(s):
    for dx, c in ((-34, "#f0a050"), (34, "#a0a0b0")):
        with s.group(f"translate({dx} 0)"):
            s.ellipse(0, 30, 30, 24, c, line_of(c), 4)
            s.circle(0, -6, 28, c, line_of(c), 4)
            s.path("M-24 -16 L-20 -42 L-4 -30Z M24 -16 L20 -42 L4 -30Z", c, line_of(c), 4)
            for side in (-1, 1):
                s.ellipse(side * 10, -8, 4, 6, "#1a1a2a")
            s.path("M-4 4 L4 4 L0 8Z", "#ff8a9a")


def dogs(s):
    with s.group("translate(-34 10) scale(0.7)"):
        puppy(s)
    with s.group("translate(40 0) scale(0.8)"):
        s.ellipse(0, 40, 44, 30, "#4a3a30", "#1a1008", 5)
        s.circle(0, -6, 40, "#4a3a30", "#1a1008", 5)
        for side in (-1, 1):
            s.path(f"M{pts(side * 24, -36)} L{pts(side * 40, -64)} L{pts(side * 40, -20)}Z", "#4a3a30", "#1a1008", 4)
            s.circle(side * 14, -10, 6, "#ffffff")
            s.circle(side * 14, -10, 3, "#1a1008")
        s.ellipse(0, 8, 10, 7, "#1a1008")
    s.path("M-60 60 Q0 90 60 50", None, "#e84c6d", 4)


def bandage(s):
    s.rect(-50, -18, 100, 36, 16, "#ffffff", "#8a8aa0", 5, rot=-10)
    s.path("M-10 -8 L10 8 M10 -8 L-10 8", None, "#e84c6d", 5)


def camera(s):
    s.rect(-60, -34, 120, 76, 14, "#3a3a4a", "#1a1a24", 5)
    s.rect(-30, -48, 40, 18, 4, "#3a3a4a", "#1a1a24", 5)
    s.circle(0, 4, 30, "#5a5a6a", "#1a1a24", 5)
    s.circle(0, 4, 18, "#3a6ad8", "#1a2a5a", 4)
    s.circle(-6, -2, 6, "#ffffff", opacity=0.8)
    s.rect(36, -26, 14, 8, 2, "#ffd23a")


def polaroid(s):
    s.rect(-50, -56, 100, 116, 4, "#ffffff", INK, 5, rot=8)
    s.rect(-40, -46, 80, 78, 2, "#ffd0e0", None, rot=8)
    s.path(heart_path(2, -8, 22), "#ff4f7a")


def telescope(s):
    with s.group("rotate(-30)"):
        s.rect(-70, -16, 110, 32, 10, "#3a4a8a", "#1a2a5a", 5)
        s.rect(36, -22, 30, 44, 8, "#5a6ab8", "#1a2a5a", 5)
        s.rect(-82, -10, 16, 20, 4, "#ffd23a", INK, 4)
    s.path("M-10 10 L-40 80 M-10 10 L20 80", None, "#5a5a6a", 6)


def lamp(s):
    s.path("M0 -30 L0 60", None, "#4a4a5a", 6)
    s.path("M-36 -10 L-20 -56 L20 -56 L36 -10Z", "#ffd26a", "#8a5a1a", 5)
    s.circle(0, -10, 40, "#fff4c0", opacity=0.25)





PROPS = {
    "latte": latte, "latteart": latteart, "heartcup": heartcup, "mug": mug, "cocoa": cocoa, "coffee": coffee,
    "lotus": lotus, "mat": mat, "phone": phone, "star": star, "bigstar": bigstar, "newstar": newstar,
    "heart": heart, "bigheart": bigheart, "hearts": hearts, "brush": brush, "roller": roller, "palette": palette,
    "easel": easel, "frame": frame, "cupcake": cupcake, "cake": cake, "slice": slice_, "tray": tray, "spoon": spoon,
    "flour": flour, "book": book, "heartbook": heartbook, "script": script, "magnifier": magnifier,
    "notebook": notebook, "heartpage": heartpage, "pen": pen, "letter": letter, "postcard": postcard,
    "vinyl": vinyl, "deck": deck, "mic": mic, "lights": lights, "notes": notes, "sheet": sheet,
    "dolphin": dolphin, "fish": fish, "shell": shell, "controller": controller, "controller2": controller2,
    "cards": cards, "laptop": laptop, "heartscreen": heartscreen, "trophy": trophy, "shoes": shoes, "rose": rose,
    "pinkrose": pinkrose, "bouquet": bouquet, "roses": roses, "bucket": bucket, "racket": racket, "ball": ball,
    "towel": towel, "skateboard": skateboard, "plaster": plaster, "violin": violin, "guitar": guitar,
    "robot": robot, "robotheart": robotheart, "suitcase": suitcase, "plane": plane, "surfboard": surfboard,
    "sandcastle": sandcastle, "scissors": scissors, "fabric": fabric, "sketch": sketch, "mannequin": mannequin,
    "bag": bag, "truck": truck, "dumbbell": dumbbell, "fire": fire, "heartflame": heartflame, "helmet": helmet,
    "flask": flask, "bubblingflask": bubblingflask, "atom": atom, "clipboard": clipboard, "quiz": quiz,
    "gloves": gloves, "stars": stars, "masks": masks, "horseshoe": horseshoe, "horse": horse, "boots": boots,
    "basket": basket, "wand": wand, "dove": dove, "wrench": wrench, "wheel": wheel, "oldcar": oldcar,
    "racecar": racecar, "flagcheck": flagcheck, "flag": flag, "rope": rope, "fan": fan, "puppy": puppy,
    "kittens": kittens, "dogs": dogs, "bandage": bandage, "camera": camera, "polaroid": polaroid,
    "telescope": telescope, "lamp": lamp,
}

# Props that stand in the scene rather than in a hand: drawn larger and lower.
STANDING = {"easel", "truck", "horse", "oldcar", "racecar", "mannequin", "telescope", "dogs", "kittens", "puppy",
            "lamp", "deck", "sandcastle", "surfboard", "flagcheck", "flag", "dolphin", "bucket", "robot",
            "robotheart", "trophy", "cake", "lights", "fire", "heartflame", "wheel", "dove", "bigstar", "stars",
            "fish", "hearts", "bigheart", "newstar", "mat", "suitcase", "plane", "laptop", "heartscreen", "basket",
            "boots", "shoes"}


def draw(s, name, x, y, scale=1.0, rot=0):
    if name not in PROPS:
        raise KeyError(f"no prop named '{name}'")
    with s.group(f"translate({num(x)} {num(y)}) rotate({num(rot)}) scale({num(scale)})"):
        PROPS[name](s)
