"""Backgrounds of the selfies, 480 by 640: a room, an outdoor view or a stage, each built from a few parts.

A scene is named in girls.json; SCENES gives its parts. Indoor: wall, floor, a window and what hangs or stands
on the wall. Outdoor: sky, far view, ground and near things. Stage: curtains and lights.
"""

import math

from svg import heart_path, line_of, mix, num, pts, shade, star_path

W, H = 480, 640

SKIES = {
    "day": ("#8fd4ff", "#e4f6ff"), "sunrise": ("#ffb38a", "#fff0c0"), "sunset": ("#ff7a6a", "#ffd08a"),
    "night": ("#1a1e4a", "#4a4aa0"), "golden": ("#ffc46a", "#fff2c8"), "dusk": ("#6a5ab8", "#ff9ab0"),
    "rain": ("#8a9ab8", "#d0d8e8"),
}

SCENES = {
    # indoor: wall, floor, window sky or None, decor list
    "cafe": {"kind": "in", "wall": "#f6e2c8", "floor": "#b07a4a", "window": "rain", "decor": ["shelf-cups", "sign-heart"]},
    "counter": {"kind": "in", "wall": "#eed6b8", "floor": "#8a5a3a", "window": None, "decor": ["menu-board", "counter"]},
    "cafenight": {"kind": "in", "wall": "#6a4a5a", "floor": "#4a2a2a", "window": "night", "decor": ["lamps", "counter"]},
    "yogaroom": {"kind": "in", "wall": "#e8f6ee", "floor": "#d8b890", "window": "sunrise", "decor": ["plant", "plant-r"]},
    "studio": {"kind": "in", "wall": "#f4f0e8", "floor": "#c8a878", "window": "day", "decor": ["splashes", "canvases"]},
    "kitchen": {"kind": "in", "wall": "#fff0f4", "floor": "#e8c8b0", "window": "day", "decor": ["tiles", "shelf-jars"]},
    "bakery": {"kind": "in", "wall": "#ffe4d0", "floor": "#c89060", "window": None, "decor": ["shelf-bread", "bunting"]},
    "library": {"kind": "in", "wall": "#7a4a3a", "floor": "#5a3a2a", "window": None, "decor": ["bookshelves"]},
    "reading": {"kind": "in", "wall": "#f0e4d4", "floor": "#a07050", "window": "day", "decor": ["shelf-books", "lamp-r"]},
    "gameroom": {"kind": "in", "wall": "#3a2a6a", "floor": "#2a1e4a", "window": None, "decor": ["neon-pixels", "posters"]},
    "desk": {"kind": "in", "wall": "#e4ecff", "floor": "#9a8a7a", "window": "night", "decor": ["posters", "desk"]},
    "mirror": {"kind": "in", "wall": "#ffe0ec", "floor": "#d8a8b8", "window": None, "decor": ["mirror-lights"]},
    "home": {"kind": "in", "wall": "#fff4dc", "floor": "#c89a6a", "window": "day", "decor": ["frames", "plant-r"]},
    "clinic": {"kind": "in", "wall": "#e0f6f4", "floor": "#b8d8d4", "window": "day", "decor": ["cross", "shelf-jars"]},
    "photostudio": {"kind": "in", "wall": "#fff8ec", "floor": "#e8dcc8", "window": None, "decor": ["softboxes"]},
    "observatory": {"kind": "in", "wall": "#2a2a5a", "floor": "#1a1a3a", "window": "night", "decor": ["dome-stars"]},
    "musicroom": {"kind": "in", "wall": "#f4e4f0", "floor": "#a07060", "window": "day", "decor": ["notes-wall", "stand"]},
    "workshop": {"kind": "in", "wall": "#dde8f4", "floor": "#8a8a9a", "window": None, "decor": ["pegboard", "circuits"]},
    "atelier": {"kind": "in", "wall": "#fff0f8", "floor": "#d0b0a0", "window": "day", "decor": ["fabric-rolls", "sketches"]},
    "dressing": {"kind": "in", "wall": "#5a2a4a", "floor": "#3a1a2a", "window": None, "decor": ["mirror-lights", "rack"]},
    "lab": {"kind": "in", "wall": "#e8fff4", "floor": "#a8c8b8", "window": None, "decor": ["shelf-flasks", "molecules"]},
    "classroom": {"kind": "in", "wall": "#f4f0dc", "floor": "#b08a6a", "window": "day", "decor": ["blackboard"]},
    "gym": {"kind": "in", "wall": "#dfe6f0", "floor": "#8a6a4a", "window": None, "decor": ["weights", "stripes"]},
    "firestation": {"kind": "in", "wall": "#f0e0d8", "floor": "#6a6a74", "window": None, "decor": ["garage-door-red"]},
    "garage": {"kind": "in", "wall": "#d8dce4", "floor": "#5a5a64", "window": None, "decor": ["pegboard", "tyres"]},
    "stable": {"kind": "in", "wall": "#c8925a", "floor": "#e8c87a", "window": "day", "decor": ["planks", "hay-bales"]},
    "rainwindow": {"kind": "in", "wall": "#e4dccc", "floor": "#8a6a5a", "window": None, "decor": ["big-window-rain"]},
    "planewindow": {"kind": "in", "wall": "#eef2f8", "floor": "#b8c0cc", "window": None, "decor": ["plane-window"]},
    "airport": {"kind": "in", "wall": "#e8f0fa", "floor": "#c8ccd8", "window": "day", "decor": ["board", "big-window"]},
    # outdoor: sky, far, ground, near
    "sunrise": {"kind": "out", "sky": "sunrise", "far": ["sun-low", "hills"], "ground": "#9ad88a", "near": []},
    "beach": {"kind": "out", "sky": "day", "far": ["sun", "sea"], "ground": "#f4dca0", "near": ["palm"]},
    "sea": {"kind": "out", "sky": "day", "far": ["sea-high"], "ground": None, "near": ["waves"]},
    "bigwave": {"kind": "out", "sky": "day", "far": ["sea-high", "wave-big"], "ground": None, "near": []},
    "boat": {"kind": "out", "sky": "sunset", "far": ["sun-low", "sea"], "ground": None, "near": ["rail"]},
    "bonfire": {"kind": "out", "sky": "night", "far": ["stars", "sea"], "ground": "#c8a870", "near": []},
    "mural": {"kind": "out", "sky": "day", "far": [], "ground": "#b8b8c0", "near": ["mural-wall"]},
    "neon": {"kind": "out", "sky": "night", "far": ["skyline-night"], "ground": "#2a2a3a", "near": ["neon-heart"]},
    "club": {"kind": "stage", "curtain": "#2a1a48", "lights": ["#ff4fa0", "#4ad0ff", "#ffe14a"], "floor": "#1a1030", "disco": True},
    "party": {"kind": "stage", "curtain": "#4a2a5a", "lights": ["#ffe14a", "#ff6f91", "#6ad0ff"], "floor": "#2a1a30", "disco": True},
    "dancehall": {"kind": "stage", "curtain": "#8a1a2a", "lights": ["#ffd24a", "#ff8a5c"], "floor": "#6a3a2a", "disco": False},
    "backstage": {"kind": "in", "wall": "#3a2a3a", "floor": "#2a1a24", "window": None, "decor": ["mirror-lights", "cases"]},
    "stage": {"kind": "stage", "curtain": "#b81a3a", "lights": ["#fff6c0", "#fff6c0"], "floor": "#6a3a2a", "disco": False},
    "concerthall": {"kind": "stage", "curtain": "#6a1a3a", "lights": ["#fff0c8"], "floor": "#8a5a3a", "disco": False},
    "cafestage": {"kind": "stage", "curtain": "#7a4a3a", "lights": ["#ffd890", "#ffb0a0"], "floor": "#5a3a2a", "disco": False},
    "magicstage": {"kind": "stage", "curtain": "#3a1a6a", "lights": ["#c8a0ff", "#ffe14a"], "floor": "#2a1a40", "disco": False},
    "summit": {"kind": "out", "sky": "day", "far": ["peaks"], "ground": "#f4f8ff", "near": []},
    "snow": {"kind": "out", "sky": "day", "far": ["peaks", "snowfall"], "ground": "#f4f8ff", "near": ["pines"]},
    "cliff": {"kind": "out", "sky": "day", "far": ["peaks"], "ground": None, "near": ["rock"]},
    "campfire": {"kind": "out", "sky": "night", "far": ["stars", "pines-far"], "ground": "#3a4a3a", "near": []},
    "park": {"kind": "out", "sky": "day", "far": ["trees"], "ground": "#8ad070", "near": ["path"]},
    "city": {"kind": "out", "sky": "day", "far": ["skyline"], "ground": "#b8b8c8", "near": []},
    "citysunrise": {"kind": "out", "sky": "sunrise", "far": ["sun-low", "skyline"], "ground": "#b8b0b8", "near": []},
    "citynight": {"kind": "out", "sky": "night", "far": ["skyline-night"], "ground": "#3a3a4a", "near": []},
    "tower": {"kind": "out", "sky": "day", "far": ["tower", "skyline"], "ground": "#c8c0b8", "near": []},
    "goldenfield": {"kind": "out", "sky": "golden", "far": ["sun-low", "wheat"], "ground": "#e8c060", "near": []},
    "night": {"kind": "out", "sky": "night", "far": ["stars", "moon", "hills-dark"], "ground": None, "near": []},
    "moon": {"kind": "out", "sky": "night", "far": ["stars", "moon-big"], "ground": None, "near": []},
    "flowershop": {"kind": "in", "wall": "#eaf8e8", "floor": "#b89a7a", "window": "day", "decor": ["flower-shelf", "flower-pots"]},
    "meadow": {"kind": "out", "sky": "day", "far": ["hills"], "ground": "#9ad870", "near": ["flowers"]},
    "court": {"kind": "out", "sky": "day", "far": ["trees"], "ground": "#4ab870", "near": ["net"]},
    "courtsunset": {"kind": "out", "sky": "sunset", "far": ["sun-low", "trees-dark"], "ground": "#c86a4a", "near": ["net"]},
    "skatepark": {"kind": "out", "sky": "day", "far": ["graffiti"], "ground": "#b0b0b8", "near": ["ramp"]},
    "sunsetpark": {"kind": "out", "sky": "sunset", "far": ["sun-low", "trees-dark"], "ground": "#8a7a7a", "near": ["ramp"]},
    "underwater": {"kind": "water"},
    "ring": {"kind": "stage", "curtain": "#2a2a3a", "lights": ["#ffffff"], "floor": "#3a6ad8", "disco": False, "ropes": True},
    "farm": {"kind": "out", "sky": "day", "far": ["barn", "hills"], "ground": "#8ab860", "near": ["fence"]},
    "fields": {"kind": "out", "sky": "day", "far": ["fields"], "ground": "#a8d070", "near": []},
    "hay": {"kind": "out", "sky": "golden", "far": ["hills"], "ground": "#e0c070", "near": ["haybales"]},
    "sunsetfield": {"kind": "out", "sky": "sunset", "far": ["sun-low", "fields"], "ground": "#c89a5a", "near": ["fence"]},
    "road": {"kind": "out", "sky": "day", "far": ["hills"], "ground": "#7a7a84", "near": ["road-lines"]},
    "racetrack": {"kind": "out", "sky": "day", "far": ["stands"], "ground": "#6a6a74", "near": ["kerb"]},
}


def draw(s, name):
    spec = SCENES[name]
    kind = spec["kind"]
    if kind == "in":
        _indoor(s, spec)
    elif kind == "out":
        _outdoor(s, spec)
    elif kind == "stage":
        _stage(s, spec)
    else:
        _water(s)


# ---- indoor ----

def _indoor(s, spec):
    wall, floor = spec["wall"], spec["floor"]
    s.rect(0, 0, W, H, 0, s.linear(0, 0, 0, H, (0, shade(wall, 1.08)), (1, shade(wall, 0.9))))
    s.rect(0, 470, W, 170, 0, s.linear(0, 470, 0, H, (0, floor), (1, shade(floor, 0.8))))
    s.path(f"M0 470 L{W} 470", None, shade(floor, 0.7), 6)
    if spec["window"]:
        _window(s, 40, 60, 170, 200, spec["window"])
    for d in spec["decor"]:
        _decor(s, d, wall)


def _sky(s, x, y, w, h, sky):
    top, bottom = SKIES[sky]
    s.rect(x, y, w, h, 0, s.linear(0, y, 0, y + h, (0, top), (1, bottom)))
    if sky == "night":
        for i in range(7):
            s.path(star_path(x + (i * 53 + 17) % w, y + (i * 37 + 11) % (h * 0.7), 5, 0.4, 4), "#ffffff")
    if sky == "rain":
        for i in range(10):
            sx, sy = x + (i * 41 + 9) % w, y + (i * 29 + 5) % h
            s.path(f"M{pts(sx, sy)} l-6 18", None, "#ffffff", 3, 0.7)
    if sky in ("sunrise", "golden"):
        s.circle(x + w * 0.7, y + h * 0.75, 28, "#fff6c0", opacity=0.9)
    if sky == "day":
        s.ellipse(x + w * 0.3, y + h * 0.3, 30, 14, "#ffffff", opacity=0.9)


def _window(s, x, y, w, h, sky):
    s.rect(x - 10, y - 10, w + 20, h + 20, 12, "#ffffff", "#8a7a6a", 6)
    _sky(s, x, y, w, h, sky)
    s.path(f"M{pts(x + w / 2, y)} L{pts(x + w / 2, y + h)} M{pts(x, y + h / 2)} L{pts(x + w, y + h / 2)}", None,
           "#ffffff", 8)


def _shelf(s, x, y, w, items, colors):
    s.rect(x, y, w, 12, 3, "#a07050", "#5a3a20", 4)
    for i in range(items):
        c = colors[i % len(colors)]
        ix = x + 16 + i * (w - 32) / max(1, items - 1)
        yield ix, y, c


def _decor(s, d, wall):
    if d == "shelf-cups":
        for ix, y, c in _shelf(s, 260, 140, 190, 5, ["#ff8ab0", "#ffffff", "#8ad0ff"]):
            s.rect(ix - 14, y - 30, 28, 30, 6, c, line_of(c), 3)
        for ix, y, c in _shelf(s, 260, 240, 190, 4, ["#c89a6a", "#e8b060"]):
            s.rect(ix - 16, y - 44, 32, 44, 6, c, line_of(c), 3)
    elif d == "sign-heart":
        s.path(heart_path(120, 360, 34), "#ff6f91", "#ffffff", 6)
    elif d == "menu-board":
        s.rect(60, 60, 360, 170, 12, "#2a2a2a", "#8a5a3a", 10)
        for i in range(4):
            s.path(f"M{pts(90, 100 + i * 34)} l{num(140 + i * 20)} 0", None, "#ffffff", 5, 0.8)
        s.path(heart_path(360, 140, 30), "#ff8ab0")
    elif d == "counter":
        s.rect(0, 500, W, 140, 0, "#8a5a3a")
        s.rect(0, 492, W, 20, 4, "#c8905a", "#5a3a20", 4)
    elif d == "lamps":
        for x in (120, 360):
            s.path(f"M{pts(x, 0)} L{pts(x, 70)}", None, "#2a2a2a", 4)
            s.path(f"M{pts(x - 40, 110)} L{pts(x - 20, 70)} L{pts(x + 20, 70)} L{pts(x + 40, 110)}Z", "#ffd26a", "#8a5a1a", 4)
            s.circle(x, 130, 70, "#fff4c0", opacity=0.2)
    elif d in ("plant", "plant-r"):
        x = 60 if d == "plant" else 420
        s.rect(x - 30, 400, 60, 70, 8, "#e8a080", "#8a4a30", 5)
        for a in (-50, -20, 10, 40):
            s.ellipse(x + a * 0.5, 370, 16, 44, "#5ab86a", "#2a6a3a", 4, rot=a)
    elif d == "splashes":
        for i, c in enumerate(("#4a7ae8", "#ff6f91", "#ffd23a", "#3ac86a")):
            s.circle(260 + (i * 57) % 200, 80 + (i * 83) % 250, 20 + i * 4, c, opacity=0.6)
    elif d == "canvases":
        for i, c in enumerate(("#bfe8ff", "#ffe0ec")):
            s.rect(300 + i * 70, 250 + i * 30, 110, 140, 4, "#ffffff", "#8a5a2a", 8)
            s.circle(355 + i * 70, 320 + i * 30, 30, c)
    elif d == "tiles":
        for i in range(8):
            for j in range(4):
                s.rect(240 + i * 30, 280 + j * 30, 28, 28, 3, "#ffffff" if (i + j) % 2 else "#ffd8e4")
    elif d == "shelf-jars":
        for ix, y, c in _shelf(s, 250, 150, 200, 4, ["#ffd23a", "#ff8ab0", "#8ad0ff"]):
            s.rect(ix - 18, y - 46, 36, 46, 10, c, line_of(c), 3, 0.9)
    elif d == "shelf-bread":
        for ix, y, c in _shelf(s, 40, 150, 400, 6, ["#e8a050", "#d88a40"]):
            s.ellipse(ix, y - 18, 26, 18, c, line_of(c), 4)
        for ix, y, c in _shelf(s, 40, 250, 400, 5, ["#ff8ab0", "#fff0d0"]):
            s.rect(ix - 20, y - 30, 40, 30, 8, c, line_of(c), 3)
    elif d == "bunting":
        s.path("M0 40 Q240 90 480 40", None, "#8a5a3a", 3)
        for i in range(9):
            x = 20 + i * 55
            y = 40 + 50 * math.sin(math.pi * x / W) * 0.8
            s.poly([(x - 18, y - 4), (x + 18, y - 4), (x, y + 30)], ["#ff6f91", "#ffd23a", "#6ad0ff"][i % 3])
    elif d in ("bookshelves", "shelf-books"):
        rows = range(4) if d == "bookshelves" else range(2)
        x0, w = (20, 440) if d == "bookshelves" else (250, 200)
        for r in rows:
            y = 150 + r * 100
            s.rect(x0, y, w, 12, 3, "#a07050", "#4a2a10", 4)
            x = x0 + 6
            i = 0
            while x < x0 + w - 20:
                bw = 16 + (i * 7) % 14
                bh = 60 + (i * 13) % 30
                c = ["#e84c6d", "#3a78c8", "#3ab86a", "#e8b020", "#9a5ae0"][i % 5]
                s.rect(x, y - bh, bw, bh, 2, c, line_of(c), 2)
                x += bw + 3
                i += 1
    elif d == "lamp-r":
        s.path("M420 470 L420 300", None, "#4a4a5a", 6)
        s.path("M380 310 L396 250 L444 250 L460 310Z", "#ffd26a", "#8a5a1a", 5)
    elif d == "neon-pixels":
        for i, c in enumerate(("#ff4fa0", "#4ad0ff", "#ffe14a", "#7aff8a")):
            s.rect(40 + i * 110, 60 + (i % 2) * 40, 50, 50, 6, None, c, 8)
        s.path(heart_path(380, 300, 40), None, "#ff4fa0", 8)
    elif d == "posters":
        for i, c in enumerate(("#ff8ab0", "#8ad0ff")):
            s.rect(270 + i * 100, 70 + i * 30, 80, 110, 4, c, line_of(c), 4)
            s.path(star_path(310 + i * 100, 120 + i * 30, 22), "#ffffff")
    elif d == "desk":
        s.rect(0, 480, W, 30, 4, "#c89a6a", "#5a3a20", 5)
    elif d == "mirror-lights":
        s.rect(90, 40, 300, 320, 16, "#e8f4ff", "#c8a060", 12)
        s.ellipse(240, 200, 110, 130, "#ffffff", opacity=0.4)
        for i in range(6):
            for x in (90, 390):
                s.circle(x, 60 + i * 56, 12, "#fff6c0", "#c8a060", 3)
    elif d == "frames":
        for i, (x, y) in enumerate(((280, 80), (370, 130))):
            s.rect(x, y, 70, 86, 4, "#ffffff", "#b08050", 8)
            s.path(heart_path(x + 35, y + 43, 16), ["#ff6f91", "#6ab0e8"][i])
    elif d == "cross":
        s.rect(300, 80, 110, 110, 16, "#ffffff", "#8ad0c8", 5)
        s.path("M355 100 L355 170 M320 135 L390 135", None, "#ff6f7a", 20)
    elif d == "softboxes":
        for x in (70, 410):
            s.path(f"M{pts(x, 470)} L{pts(x, 200)}", None, "#3a3a4a", 6)
            s.rect(x - 50, 110, 100, 110, 8, "#ffffff", "#3a3a4a", 6)
            s.circle(x, 165, 90, "#fff8e0", opacity=0.3)
    elif d == "dome-stars":
        s.path("M0 300 Q240 -100 480 300", "#1a1a4a", "#5a5a9a", 8)
        for i in range(14):
            s.path(star_path((i * 67 + 30) % 440 + 20, 60 + (i * 41) % 180, 6, 0.4, 4), "#fff6c0")
    elif d == "notes-wall":
        for i in range(4):
            x, y = 270 + (i % 2) * 90, 80 + i * 60
            s.ellipse(x, y + 30, 12, 9, "#b870a0", rot=-20)
            s.path(f"M{pts(x + 10, y + 28)} l0 -40 l16 8", None, "#b870a0", 5)
    elif d == "stand":
        s.path("M400 470 L400 280 M370 470 L430 470", None, "#3a3a4a", 6)
        s.rect(350, 230, 100, 70, 4, "#ffffff", "#3a3a4a", 5, rot=-6)
    elif d == "pegboard":
        s.rect(230, 60, 230, 240, 8, "#d8b890", "#8a6a40", 6)
        for i in range(6):
            for j in range(5):
                s.circle(250 + i * 38, 80 + j * 46, 4, "#8a6a40")
        s.rect(270, 110, 12, 90, 4, "#9aa0b0", "#3a3a4a", 4, rot=20)
        s.circle(380, 150, 26, None, "#e84c4c", 8)
        s.rect(400, 210, 50, 16, 4, "#ffd23a", "#7a5a0a", 4)
    elif d == "circuits":
        for i in range(4):
            s.path(f"M{pts(20, 340 + i * 30)} l80 0 l20 -20 l60 0", None, "#6ab0f0", 4, 0.7)
            s.circle(180, 320 + i * 30, 6, "#6ab0f0", opacity=0.7)
    elif d == "fabric-rolls":
        for i, c in enumerate(("#e84ca0", "#4ac8e8", "#ffd24a", "#9a5ae0")):
            s.rect(280 + i * 44, 220, 36, 240, 14, c, line_of(c), 4)
    elif d == "sketches":
        for i in range(3):
            s.rect(250 + i * 70, 60 + (i % 2) * 20, 60, 80, 2, "#ffffff", "#c8a8b8", 3, rot=(i - 1) * 6)
            s.path(f"M{pts(280 + i * 70, 80 + (i % 2) * 20)} l-12 40 l24 0Z", "#ffd0e8")
    elif d == "rack":
        s.path("M260 120 L460 120", None, "#b8b8c8", 8)
        for i, c in enumerate(("#e84c6d", "#ffd24a", "#6a5ae8", "#3ab86a")):
            x = 280 + i * 48
            s.path(f"M{pts(x, 120)} l0 14", None, "#8a8a9a", 3)
            s.path(f"M{pts(x - 20, 134)} L{pts(x + 20, 134)} L{pts(x + 26, 260)} L{pts(x - 26, 260)}Z", c, line_of(c), 3)
    elif d == "shelf-flasks":
        for ix, y, c in _shelf(s, 40, 170, 400, 6, ["#7ad8a0", "#ff8ab0", "#8ad0ff", "#ffd23a"]):
            s.path(f"M{pts(ix - 6, y - 50)} l12 0 l0 16 l14 34 l-40 0 l14 -34Z", c, line_of(c), 3)
    elif d == "molecules":
        for (x, y) in ((320, 300), (400, 340), (360, 390)):
            s.circle(x, y, 16, "#6ab0f0", "#2a5a8a", 4)
        s.path("M320 300 L400 340 L360 390Z", None, "#2a5a8a", 4)
    elif d == "blackboard":
        s.rect(40, 50, 400, 220, 10, "#2a5a4a", "#8a5a3a", 12)
        s.path("M80 120 Q120 80 160 120 T240 120", None, "#ffffff", 4, 0.8)
        s.path("M280 100 l40 0 M300 80 l0 40 M360 100 l40 0", None, "#ffffff", 4, 0.8)
        s.path("M80 200 l120 0 M240 200 l60 0", None, "#ffffff", 4, 0.8)
    elif d == "weights":
        s.path("M40 240 L440 240", None, "#6a6a7a", 8)
        for x in (60, 130, 330, 400):
            s.rect(x - 14, 200, 28, 80, 6, "#3a3a4a", "#1a1a24", 4)
    elif d == "stripes":
        s.rect(0, 330, W, 24, 0, "#e83a3a", opacity=0.7)
    elif d == "garage-door-red":
        s.rect(40, 60, 400, 400, 10, "#d8dce4", "#8a8a9a", 6)
        for i in range(8):
            s.path(f"M{pts(40, 100 + i * 46)} L{pts(440, 100 + i * 46)}", None, "#b8bcc8", 5)
        s.rect(120, 260, 240, 200, 6, "#e8302a", "#6a1010", 6)
        s.rect(150, 290, 80, 50, 6, "#9ad8ff", "#6a1010", 4)
    elif d == "tyres":
        for x in (70, 130):
            s.ellipse(x, 430, 40, 40, "#2a2a34", "#0a0a14", 6)
            s.ellipse(x, 430, 16, 16, "#5a5a64")
    elif d == "planks":
        for i in range(8):
            s.path(f"M{pts(i * 60, 0)} L{pts(i * 60, 470)}", None, shade("#c8925a", 0.8), 4)
    elif d == "hay-bales":
        for x in (60, 400):
            s.rect(x - 50, 400, 100, 70, 12, "#f0d070", "#a08030", 5)
    elif d in ("big-window", "big-window-rain"):
        _window(s, 60, 60, 360, 300, "rain" if d == "big-window-rain" else "day")
    elif d == "plane-window":
        s.rect(0, 0, W, H, 0, "#eef2f8")
        s.rect(90, 90, 300, 380, 150, "#d8dee8", "#8a94a4", 10)
        s.rect(120, 120, 240, 320, 120, s.linear(0, 120, 0, 440, (0, "#7ac4ff"), (1, "#e8f6ff")))
        for cx, cy in ((190, 300), (290, 360)):
            s.ellipse(cx, cy, 60, 22, "#ffffff")
    elif d == "board":
        s.rect(250, 60, 200, 120, 8, "#2a2a3a", "#1a1a24", 5)
        for i in range(4):
            s.path(f"M{pts(266, 86 + i * 24)} l{num(120 - i * 10)} 0", None, "#ffd23a", 5)
    elif d == "cases":
        for x, c in ((360, "#3a3a4a"), (420, "#5a4a3a")):
            s.rect(x - 30, 360, 60, 110, 6, c, "#0a0a14", 4)
    elif d == "flower-shelf":
        for ix, y, c in _shelf(s, 240, 170, 220, 5, ["#ff6f91", "#ffd23a", "#b89ae8", "#ffffff"]):
            s.rect(ix - 12, y - 26, 24, 26, 4, "#8ab8d8")
            s.circle(ix, y - 36, 14, c, line_of(c), 3)
    elif d == "flower-pots":
        for x, c in ((60, "#ff6f91"), (420, "#ffd23a")):
            s.rect(x - 34, 410, 68, 60, 8, "#e8a080", "#8a4a30", 5)
            for a in range(5):
                r = math.radians(200 + a * 35)
                s.circle(x + 34 * math.cos(r), 390 + 30 * math.sin(r), 16, c, line_of(c), 3)


# ---- outdoor ----

def _outdoor(s, spec):
    top, bottom = SKIES[spec["sky"]]
    s.rect(0, 0, W, H, 0, s.linear(0, 0, 0, 420, (0, top), (1, bottom)))
    for f in spec["far"]:
        _far(s, f, spec["sky"])
    if spec["ground"]:
        g = spec["ground"]
        s.path(f"M0 460 Q240 430 480 460 L480 640 L0 640Z", s.linear(0, 440, 0, 640, (0, g), (1, shade(g, 0.82))))
    for n in spec["near"]:
        _near(s, n)


def _far(s, f, sky):
    if f in ("sun", "sun-low"):
        y = 120 if f == "sun" else 360
        s.circle(380, y, 90, "#fff6c0", opacity=0.35)
        s.circle(380, y, 52, "#fff3a0" if sky != "sunset" else "#ffd08a")
    elif f == "hills":
        s.path("M0 420 Q120 340 240 410 Q360 330 480 400 L480 640 L0 640Z", "#7ac87a")
        s.path("M0 460 Q160 400 320 450 Q400 420 480 440 L480 640 L0 640Z", "#5ab86a")
    elif f == "hills-dark":
        s.path("M0 480 Q120 400 240 470 Q360 390 480 460 L480 640 L0 640Z", "#2a2a5a")
    elif f in ("sea", "sea-high"):
        y = 380 if f == "sea" else 300
        s.rect(0, y, W, H - y, 0, s.linear(0, y, 0, H, (0, "#3ab0e0"), (1, "#1a6aa8")))
        for i in range(6):
            s.path(f"M{pts((i * 97) % 440, y + 30 + i * 40)} q20 -10 40 0", None, "#ffffff", 4, 0.6)
    elif f == "wave-big":
        s.path("M0 640 L0 420 Q80 250 240 260 Q360 270 400 360 Q340 320 300 360 Q380 400 480 380 L480 640Z",
               "#3ab0e0", "#1a6aa8", 6)
        s.path("M40 400 Q100 280 240 280 Q330 286 370 340", None, "#ffffff", 10, 0.8)
    elif f == "stars":
        for i in range(18):
            s.path(star_path((i * 83 + 20) % 460 + 10, (i * 47 + 15) % 300 + 10, 4 + i % 4, 0.4, 4), "#ffffff")
    elif f in ("moon", "moon-big"):
        r = 46 if f == "moon" else 110
        x, y = (380, 110) if f == "moon" else (300, 200)
        s.circle(x, y, r * 1.6, "#fff6d0", opacity=0.15)
        s.circle(x, y, r, "#fff6d0", "#e8d8a0", 4)
        s.circle(x - r * 0.3, y - r * 0.2, r * 0.16, "#e8d8a0")
        s.circle(x + r * 0.3, y + r * 0.3, r * 0.1, "#e8d8a0")
    elif f == "peaks":
        s.path("M-20 460 L120 200 L200 320 L300 150 L500 460Z", "#8a9ab8", "#5a6a88", 5)
        s.path("M120 200 L90 256 L120 240 L150 262Z M300 150 L262 220 L300 200 L340 226Z", "#ffffff")
    elif f == "snowfall":
        for i in range(16):
            s.circle((i * 61 + 13) % 470, (i * 43 + 7) % 420, 4, "#ffffff", opacity=0.9)
    elif f in ("pines-far", "trees", "trees-dark"):
        c = {"pines-far": "#1a3a2a", "trees": "#5ab86a", "trees-dark": "#4a3a4a"}[f]
        for i in range(7):
            x = i * 75 + 10
            if f == "pines-far":
                s.poly([(x - 30, 470), (x, 360 - (i % 3) * 20), (x + 30, 470)], c)
            else:
                s.circle(x, 400 - (i % 2) * 20, 50, c, shade(c, 0.7), 4)
    elif f in ("skyline", "skyline-night"):
        night = f == "skyline-night"
        for i in range(8):
            x, h = i * 62, 150 + (i * 53) % 140
            c = "#3a3a6a" if night else ["#a8b8d8", "#c8d0e4", "#98a8c8"][i % 3]
            s.rect(x, 460 - h, 56, h, 4, c, shade(c, 0.7), 3)
            for j in range(int(h / 40)):
                s.rect(x + 10, 470 - h + j * 40, 14, 14, 2, "#ffe680" if night and (i + j) % 2 else "#e8f0ff")
                s.rect(x + 32, 470 - h + j * 40, 14, 14, 2, "#ffe680" if night and (i + j) % 3 == 0 else "#e8f0ff")
    elif f == "tower":
        s.path("M300 460 L340 120 L350 120 L390 460 M318 300 L372 300 M330 200 L360 200", None, "#6a6a7a", 8)
    elif f in ("wheat", "fields"):
        for i in range(6):
            y = 380 + i * 30
            c = ["#e8c060", "#c8a040", "#a8c860"][i % 3] if f == "fields" else ["#f0cc70", "#e0b850"][i % 2]
            s.path(f"M0 {num(y)} Q240 {num(y - 20)} 480 {num(y)} L480 640 L0 640Z", c)
    elif f == "graffiti":
        s.rect(0, 250, W, 210, 0, "#d8d0e0")
        for i, c in enumerate(("#ff4fa0", "#4ad0ff", "#ffd23a")):
            s.path(f"M{pts(40 + i * 150, 400)} q40 -120 80 -40 t60 -20", None, c, 18, 0.8)
    elif f == "barn":
        s.rect(300, 300, 140, 150, 4, "#c8302a", "#6a1010", 5)
        s.poly([(290, 304), (370, 240), (450, 304)], "#8a1a1a", "#4a0a0a", 5)
        s.path("M340 450 L340 370 L400 370 L400 450 M340 370 L400 450 M400 370 L340 450", None, "#ffffff", 5)
    elif f == "stands":
        s.rect(0, 280, W, 170, 0, "#8a94a8")
        for j in range(4):
            for i in range(16):
                s.circle(15 + i * 30, 300 + j * 36, 9, ["#ff6f91", "#ffd23a", "#6ad0ff", "#ffffff"][(i + j) % 4])


def _near(s, n):
    if n == "palm":
        s.path("M420 640 Q400 480 440 360", None, "#a0703a", 18)
        for a in (-160, -120, -60, -20):
            r = math.radians(a)
            s.path(f"M440 360 Q{pts(440 + 60 * math.cos(r), 360 + 60 * math.sin(r) - 20, 440 + 110 * math.cos(r), 360 + 110 * math.sin(r) + 20)}",
                   None, "#3a9a4a", 16)
    elif n == "waves":
        for i in range(4):
            y = 500 + i * 40
            s.path(f"M0 {num(y)} q60 -24 120 0 t120 0 t120 0 t120 0", None, "#ffffff", 6, 0.7)
    elif n == "rail":
        s.path("M0 520 L480 520 M0 580 L480 580", None, "#ffffff", 10)
        for x in range(20, 480, 60):
            s.path(f"M{x} 520 L{x} 640", None, "#ffffff", 8)
    elif n == "mural-wall":
        s.rect(0, 0, W, 470, 0, "#f4ecdc")
        for i, c in enumerate(("#4a7ae8", "#ff6f91", "#ffd23a", "#3ac86a", "#9a5ae0")):
            s.path(f"M{pts(-20, 100 + i * 70)} C{pts(120, 20 + i * 70, 300, 200 + i * 60, 500, 80 + i * 70)}", None, c, 34, 0.85)
        s.path(heart_path(360, 140, 50), "#ff4f7a", "#ffffff", 6)
    elif n == "neon-heart":
        s.path(heart_path(370, 160, 60), None, "#ff4fa0", 12)
        s.path(heart_path(370, 160, 60), None, "#ffd0ec", 4)
    elif n == "pines":
        for x in (40, 440):
            s.poly([(x - 50, 560), (x, 380), (x + 50, 560)], "#2a6a4a", "#1a3a2a", 5)
            s.path(f"M{pts(x - 30, 480)} L{pts(x + 30, 480)}", None, "#ffffff", 6)
    elif n == "rock":
        s.path("M-20 640 L-20 470 Q80 430 160 470 Q260 500 300 640Z", "#8a7a6a", "#4a3a2a", 6)
    elif n == "path":
        s.path("M180 640 Q220 540 260 460 L300 460 Q300 540 340 640Z", "#e8d8b0")
    elif n == "flowers":
        for i in range(12):
            x, y = (i * 43 + 10) % 470, 500 + (i * 29) % 120
            s.circle(x, y, 10, ["#ff6f91", "#ffffff", "#ffd23a"][i % 3], opacity=0.95)
    elif n == "net":
        s.path("M0 470 L480 470", None, "#ffffff", 8)
        s.rect(0, 400, W, 60, 0, None, "#ffffff", 3)
        for x in range(0, 480, 24):
            s.path(f"M{x} 400 L{x} 460", None, "#ffffff", 2, 0.8)
    elif n == "ramp":
        s.path("M300 640 L300 520 Q380 520 480 420 L480 640Z", "#c8c8d0", "#6a6a74", 6)
    elif n == "fence":
        s.path("M0 500 L480 500 M0 540 L480 540", None, "#c8905a", 10)
        for x in range(20, 480, 70):
            s.path(f"M{x} 480 L{x} 580", None, "#a0703a", 12)
    elif n == "haybales":
        for x in (70, 410):
            s.circle(x, 520, 60, "#f0d070", "#a08030", 6)
            s.circle(x, 520, 30, None, "#c8a040", 5)
    elif n == "road-lines":
        for x in range(0, 480, 120):
            s.rect(x, 560, 70, 14, 3, "#ffffff")
    elif n == "kerb":
        for i in range(10):
            s.rect(i * 48, 470, 48, 20, 0, "#e8283e" if i % 2 else "#ffffff")


# ---- stage and water ----

def _stage(s, spec):
    c = spec["curtain"]
    s.rect(0, 0, W, H, 0, s.linear(0, 0, 0, H, (0, shade(c, 0.7)), (1, c)))
    for i, light in enumerate(spec["lights"]):
        x = 80 + i * (320 / max(1, len(spec["lights"]) - 1)) if len(spec["lights"]) > 1 else 240
        s.path(f"M{pts(x - 20, 0)} L{pts(x + 20, 0)} L{pts(x + 130, 520)} L{pts(x - 130, 520)}Z", light, opacity=0.22)
    for x in (0, W):
        side = 1 if x == 0 else -1
        for k in range(3):
            s.path(f"M{pts(x, 0)} L{pts(x + side * (110 - k * 30), 0)} Q{pts(x + side * (70 - k * 20), 300, x + side * (90 - k * 25), 520)} "
                   f"L{pts(x, 520)}Z", shade(c, 1.1 - k * 0.1), shade(c, 0.6), 4)
    s.path(f"M0 0 L{W} 0 L{W} 50 Q{pts(W * 0.75, 80, W / 2, 50)} Q{pts(W * 0.25, 80, 0, 50)}Z", shade(c, 1.15), shade(c, 0.6), 4)
    s.rect(0, 500, W, 140, 0, s.linear(0, 500, 0, H, (0, spec["floor"]), (1, shade(spec["floor"], 0.7))))
    if spec.get("disco"):
        s.circle(240, 90, 40, "#d8e0f0", "#5a6a8a", 4)
        for i in range(-2, 3):
            s.path(f"M{pts(200, 90 + i * 14)} L{pts(280, 90 + i * 14)} M{pts(240 + i * 14, 50)} L{pts(240 + i * 14, 130)}", None,
                   "#8a9ab8", 2)
        for i in range(12):
            s.circle((i * 71 + 20) % 470, (i * 53 + 140) % 360, 6, spec["lights"][i % len(spec["lights"])], opacity=0.8)
    if spec.get("ropes"):
        for y in (420, 470, 520):
            s.path(f"M0 {y} L{W} {y}", None, ["#e83a3a", "#ffffff", "#3a6ad8"][(y // 50) % 3], 10)
        s.rect(440, 380, 30, 200, 6, "#c8c8d8", "#5a5a6a", 4)


def _water(s):
    s.rect(0, 0, W, H, 0, s.linear(0, 0, 0, H, (0, "#6ad0f0"), (1, "#1a5a9a")))
    for i in range(5):
        x = 40 + i * 100
        s.path(f"M{pts(x, 0)} L{pts(x + 40, 0)} L{pts(x + 90, 640)} L{pts(x + 10, 640)}Z", "#ffffff", opacity=0.1)
    s.path("M0 640 L0 560 Q80 520 160 560 Q260 600 340 550 Q420 520 480 560 L480 640Z", "#f0d890")
    for x, c in ((60, "#ff6f91"), (420, "#ffb04a")):
        for k in range(4):
            s.path(f"M{pts(x + k * 10 - 15, 600)} q-10 -40 4 -80", None, c, 10)
    for i in range(10):
        s.circle((i * 53 + 30) % 460, (i * 97 + 40) % 500, 6 + i % 3 * 3, None, "#ffffff", 3, 0.7)


__all__ = ["draw", "SCENES", "W", "H", "mix", "pts"]
