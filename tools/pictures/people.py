"""A girl's head and shoulders, drawn from her description, in a 512 by 512 frame.

The head sits at HEAD (centre); everything is built around it so a selfie can move and scale the whole figure.
Layers, back to front: back hair, shoulders and outfit, neck, head, face, front hair, accessories.
"""

import math

from svg import heart_path, line_of, mix, num, pts, shade, star_path

SKINS = {
    "porcelain": "#ffe6d8", "fair": "#fcd9c0", "warm": "#f2c29c", "olive": "#dcae84",
    "tan": "#c68e62", "brown": "#9c6844", "deep": "#74492f",
}
HAIRS = {
    "black": "#2a2230", "darkbrown": "#4e3026", "brown": "#7a4a2e", "auburn": "#a2442a", "red": "#c8482e",
    "ginger": "#e07a3a", "blonde": "#f2cf78", "platinum": "#f4ecd8", "honey": "#d69a4e", "pink": "#f48fb8",
    "blue": "#5b7fe0", "lilac": "#b99ae8", "silver": "#c9ccd8", "teal": "#39a89a", "purple": "#7d4bb8",
    "navy": "#2c3e7a",
}
EYES = {
    "brown": "#6b3f22", "hazel": "#9a6a2c", "green": "#3c8a4e", "blue": "#3a78c8", "grey": "#6d7f96",
    "amber": "#c8861e", "violet": "#7a52b8", "dark": "#3a2418",
}
INK = "#3a2230"  # the shared outline colour of faces

CX, CY = 256, 228  # the head's centre
FACE_W = 90        # half width of the face at the cheeks


def face_path(shape, cx=CX, cy=CY):
    """Top half an ellipse; the jaw set by the shape."""
    w = FACE_W
    top, bottom, j1, j2 = {
        "round": (112, 104, 0.62, 0.6),
        "oval": (114, 116, 0.6, 0.4),
        "heart": (114, 112, 0.42, 0.22),
        "long": (118, 128, 0.66, 0.38),
        "square": (110, 106, 0.82, 0.56),
        "soft": (112, 110, 0.7, 0.48),
    }[shape]
    y0 = cy - 6
    return (f"M{pts(cx - w, y0)} C{pts(cx - w, y0 - top * 0.56, cx - w * 0.55, cy - top, cx, cy - top)} "
            f"C{pts(cx + w * 0.55, cy - top, cx + w, y0 - top * 0.56, cx + w, y0)} "
            f"C{pts(cx + w, y0 + bottom * j1, cx + w * j2, cy + bottom, cx, cy + bottom)} "
            f"C{pts(cx - w * j2, cy + bottom, cx - w, y0 + bottom * j1, cx - w, y0)}Z")


def chin_y(shape):
    return CY + {"round": 104, "oval": 116, "heart": 112, "long": 128, "square": 106, "soft": 110}[shape]


# ---- hair ----

def hair_fill(s, color):
    return s.linear(0, CY - 150, 0, CY + 260, (0, shade(color, 1.25)), (0.45, color), (1, shade(color, 0.8)))


def back_hair(s, g):
    style, c = g["hair"], HAIRS[g["hairColor"]]
    fill, ink = hair_fill(s, c), line_of(c)
    x, y = CX, CY

    def blob(d):
        s.path(d, fill, ink, 6)

    if style in ("long", "wavy", "halfup", "side"):
        bottom = y + 250
        if style == "wavy":
            edge_l = (f"C{pts(x - 150, y + 40, x - 120, y + 90, x - 150, y + 140)} "
                      f"C{pts(x - 178, y + 190, x - 130, y + 220, x - 150, bottom)}")
            edge_r = (f"C{pts(x + 130, y + 220, x + 178, y + 190, x + 150, y + 140)} "
                      f"C{pts(x + 120, y + 90, x + 150, y + 40, x + 126, y - 60)}")
            blob(f"M{pts(x - 126, y - 60)} {edge_l} Q{pts(x, bottom + 30, x + 150, bottom)} {edge_r} "
                 f"C{pts(x + 110, y - 150, x - 110, y - 150, x - 126, y - 60)}Z")
        else:
            lean = 40 if style == "side" else 0
            blob(f"M{pts(x - 124, y - 50)} C{pts(x - 146, y + 40, x - 150 + lean, y + 160, x - 140 + lean, bottom)} "
                 f"Q{pts(x, bottom + 20, x + 140 + lean, bottom)} "
                 f"C{pts(x + 150 + lean, y + 160, x + 146, y + 40, x + 124, y - 50)} "
                 f"C{pts(x + 110, y - 150, x - 110, y - 150, x - 124, y - 50)}Z")
        if style == "halfup":
            s.circle(x, y - 128, 36, fill, ink, 6)
    elif style == "bob":
        blob(f"M{pts(x - 118, y - 40)} C{pts(x - 132, y + 30, x - 128, y + 100, x - 116, y + 118)} "
             f"Q{pts(x - 60, y + 130, x - 40, y + 96)} L{pts(x + 40, y + 96)} Q{pts(x + 60, y + 130, x + 116, y + 118)} "
             f"C{pts(x + 128, y + 100, x + 132, y + 30, x + 118, y - 40)} "
             f"C{pts(x + 110, y - 150, x - 110, y - 150, x - 118, y - 40)}Z")
    elif style == "curly":
        for i in range(16):
            a = math.radians(160 + i * 220 / 15)
            r = 34 + (i % 3) * 6
            s.circle(x + 132 * math.cos(a), y - 10 + 150 * math.sin(a) * (0.9 if math.sin(a) < 0 else 0.8), r,
                     fill, ink, 6)
        s.ellipse(x, y, 140, 150, fill)
    elif style == "bun":
        s.circle(x, y - 142, 46, fill, ink, 6)
        s.path(f"M{pts(x - 30, y - 108)} Q{pts(x, y - 96, x + 30, y - 108)}", None, shade(c, 0.6), 5)
    elif style == "spacebuns":
        s.circle(x - 82, y - 112, 40, fill, ink, 6)
        s.circle(x + 82, y - 112, 40, fill, ink, 6)
    elif style == "twintails":
        for side in (-1, 1):
            s.path(f"M{pts(x + side * 96, y - 70)} C{pts(x + side * 190, y - 60, x + side * 180, y + 80, x + side * 150, y + 170)} "
                   f"C{pts(x + side * 140, y + 200, x + side * 120, y + 150, x + side * 130, y + 110)} "
                   f"C{pts(x + side * 140, y + 40, x + side * 120, y - 10, x + side * 90, y - 30)}Z", fill, ink, 6)
    elif style == "ponytail":
        s.path(f"M{pts(x + 80, y - 100)} C{pts(x + 200, y - 120, x + 190, y + 40, x + 160, y + 150)} "
               f"C{pts(x + 150, y + 180, x + 130, y + 120, x + 140, y + 70)} "
               f"C{pts(x + 150, y + 10, x + 130, y - 40, x + 90, y - 50)}Z", fill, ink, 6)
    elif style == "braids":
        pass  # braids hang in front of the shoulders
    elif style == "pixie":
        pass


def braid(s, g, side):
    c = HAIRS[g["hairColor"]]
    fill, ink = hair_fill(s, c), line_of(c)
    x0 = CX + side * 96
    for i in range(6):
        s.ellipse(x0 + side * (6 + i * 3), CY + 60 + i * 34, 22 - i, 22, fill, ink, 5)
    s.rect(x0 + side * 24 - 14, CY + 250, 28, 12, 5, g.get("accent", "#ff6f91"), INK, 4)


def front_hair(s, g):
    """The cap over the skull and the fringe."""
    style, fringe, c = g["hair"], g.get("fringe", "side"), HAIRS[g["hairColor"]]
    fill, ink = hair_fill(s, c), line_of(c)
    x, y = CX, CY
    w = FACE_W + 12
    cap_top = y - 132
    if fringe == "straight":
        d = (f"M{pts(x - w, y + (60 if style in ('bob', 'long', 'wavy', 'twintails') else 10))} "
             f"C{pts(x - w - 4, y - 70, x - 70, cap_top, x, cap_top)} C{pts(x + 70, cap_top, x + w + 4, y - 70, x + w, y + (60 if style in ('bob', 'long', 'wavy', 'twintails') else 10))} "
             f"L{pts(x + 80, y - 20)} Q{pts(x + 70, y - 44, x + 40, y - 40)} Q{pts(x + 20, y - 46, x, y - 40)} "
             f"Q{pts(x - 20, y - 46, x - 40, y - 40)} Q{pts(x - 70, y - 44, x - 80, y - 20)}Z")
    elif fringe == "curtain":
        d = (f"M{pts(x - w, y + 40)} C{pts(x - w - 4, y - 80, x - 70, cap_top, x, cap_top)} "
             f"C{pts(x + 70, cap_top, x + w + 4, y - 80, x + w, y + 40)} "
             f"C{pts(x + 80, y - 10, x + 50, y - 70, x + 4, y - 92)} L{pts(x - 4, y - 92)} "
             f"C{pts(x - 50, y - 70, x - 80, y - 10, x - w, y + 40)}Z")
    elif fringe == "back":
        d = (f"M{pts(x - w, y - 10)} C{pts(x - w - 2, y - 80, x - 70, cap_top, x, cap_top)} "
             f"C{pts(x + 70, cap_top, x + w + 2, y - 80, x + w, y - 10)} "
             f"C{pts(x + 80, y - 60, x + 50, y - 94, x, y - 96)} C{pts(x - 50, y - 94, x - 80, y - 60, x - w, y - 10)}Z")
    elif fringe == "curly":
        d = (f"M{pts(x - w, y + 10)} C{pts(x - w - 4, y - 80, x - 70, cap_top, x, cap_top)} "
             f"C{pts(x + 70, cap_top, x + w + 4, y - 80, x + w, y + 10)} ")
        for i in range(6):
            x1 = x + w - (i + 1) * (2 * w / 6)
            d += f"A{pts(w / 6 + 2, 22)} 0 0 0 {pts(x1, y - 40 - (10 if i in (2, 3) else 0))} "
        d += "Z"
    elif fringe == "spiky":
        d = (f"M{pts(x - w, y)} C{pts(x - w - 4, y - 80, x - 70, cap_top, x, cap_top)} "
             f"C{pts(x + 70, cap_top, x + w + 4, y - 80, x + w, y)} L{pts(x + 70, y - 40)} L{pts(x + 54, y - 22)} "
             f"L{pts(x + 30, y - 52)} L{pts(x + 4, y - 28)} L{pts(x - 20, y - 56)} L{pts(x - 44, y - 30)} "
             f"L{pts(x - 66, y - 56)} L{pts(x - 84, y - 20)}Z")
    else:  # side-swept, parted on the left
        d = (f"M{pts(x - w, y + 30)} C{pts(x - w - 4, y - 80, x - 70, cap_top, x - 10, cap_top)} "
             f"C{pts(x + 70, cap_top, x + w + 4, y - 80, x + w, y + 30)} "
             f"C{pts(x + 90, y - 20, x + 70, y - 40, x + 40, y - 46)} "
             f"C{pts(x - 10, y - 50, x - 50, y - 70, x - 60, y - 96)} C{pts(x - 70, y - 50, x - 86, y - 10, x - w, y + 30)}Z")
    s.path(d, fill, ink, 6)
    # a soft shine across the crown
    s.path(f"M{pts(x - 58, y - 104)} Q{pts(x - 10, y - 124, x + 44, y - 108)}", None, "#ffffff", 9, 0.35)
    if style == "braids":
        braid(s, g, -1)
        braid(s, g, 1)


# ---- face ----

def eye(s, ex, ey, kind, color, side, mood):
    if mood == "wink" and side > 0 or mood == "happy" or kind == "closed":
        s.path(f"M{pts(ex - 20, ey + 4)} Q{pts(ex, ey - 16, ex + 20, ey + 4)}", None, INK, 6)
        return
    rx, ry = {"round": (19, 22), "almond": (22, 16), "calm": (21, 13), "cat": (22, 15), "big": (22, 25)}[kind]
    s.ellipse(ex, ey, rx, ry, "#ffffff", INK, 3)
    iris = s.radial(ex, ey + 4, ry, (0, shade(color, 1.35)), (1, shade(color, 0.75)))
    r = min(rx, ry) * 0.82 if kind != "calm" else 12
    s.circle(ex, ey + (2 if kind != "calm" else 3), r, iris)
    s.circle(ex, ey + 3, r * 0.45, "#1c1018")
    s.circle(ex - r * 0.35, ey - r * 0.3, r * 0.32, "#ffffff")
    s.circle(ex + r * 0.4, ey + r * 0.4, r * 0.14, "#ffffff")
    # upper lid with a flick of lashes at the outer corner
    lift = 8 if kind == "cat" else 4
    s.path(f"M{pts(ex - rx - 2 * (side < 0) * 0, ey)} C{pts(ex - rx, ey - ry * 1.1, ex + rx, ey - ry * 1.1, ex + rx, ey)}"
           if side > 0 else
           f"M{pts(ex + rx, ey)} C{pts(ex + rx, ey - ry * 1.1, ex - rx, ey - ry * 1.1, ex - rx, ey)}", None, INK, 6)
    ox = ex + side * rx
    s.path(f"M{pts(ox, ey - 2)} l{pts(side * 9, -lift)}", None, INK, 5)
    if kind == "calm":
        s.path(f"M{pts(ex - rx, ey - 2)} Q{pts(ex, ey - ry - 4, ex + rx, ey - 2)} L{pts(ex + rx, ey - ry - 6)} "
               f"L{pts(ex - rx, ey - ry - 6)}Z", None)


def mouth(s, kind, mood, lips):
    x, y = CX, CY + 62
    if mood in ("laugh", "happy") or kind == "open":
        s.path(f"M{pts(x - 24, y - 4)} Q{pts(x, y + 2, x + 24, y - 4)} Q{pts(x + 20, y + 30, x, y + 30)} "
               f"Q{pts(x - 20, y + 30, x - 24, y - 4)}Z", "#8a2a3a", INK, 4)
        s.path(f"M{pts(x - 12, y + 22)} Q{pts(x, y + 14, x + 12, y + 22)} Q{pts(x, y + 30, x - 12, y + 22)}Z", "#ff8a9a")
        s.path(f"M{pts(x - 20, y)} Q{pts(x, y + 6, x + 20, y)} L{pts(x + 18, y + 6)} Q{pts(x, y + 11, x - 18, y + 6)}Z",
               "#ffffff")
    elif kind == "grin":
        s.path(f"M{pts(x - 30, y - 6)} Q{pts(x, y + 26, x + 30, y - 6)} Q{pts(x, y + 4, x - 30, y - 6)}Z", "#ffffff",
               INK, 4)
    elif kind == "smirk" or mood == "wink":
        s.path(f"M{pts(x - 22, y + 4)} Q{pts(x + 2, y + 16, x + 24, y - 6)}", None, lips, 7)
    elif mood == "kiss":
        s.ellipse(x + 4, y + 6, 9, 11, lips, INK, 3)
        s.path(heart_path(x + 60, y - 40, 12), "#ff5c8a", INK, 3)
    else:  # a soft closed smile
        s.path(f"M{pts(x - 20, y)} Q{pts(x, y + 16, x + 20, y)}", None, lips, 7)


def face(s, g, mood="smile"):
    skin = SKINS[g["skin"]]
    shape = g["face"]
    lips = g.get("lips", shade(skin, 0.7) if g["skin"] in ("brown", "deep") else "#d8506a")
    # ears
    for side in (-1, 1):
        s.ellipse(CX + side * (FACE_W + 2), CY + 6, 14, 22, skin, INK, 5)
    s.path(face_path(shape), s.radial(CX - 20, CY - 30, 190, (0, shade(skin, 1.08)), (0.7, skin), (1, shade(skin, 0.9))),
           INK, 6)
    # cheeks
    blush = "#ff7a8a" if g["skin"] not in ("brown", "deep") else "#d8506a"
    op = 0.5 if mood in ("wink", "kiss", "shy") else 0.32
    s.ellipse(CX - 54, CY + 40, 20, 12, blush, opacity=op)
    s.ellipse(CX + 54, CY + 40, 20, 12, blush, opacity=op)
    if "freckles" in g.get("extras", []):
        for dx, dy in ((-62, 28), (-50, 34), (-68, 38), (50, 34), (62, 28), (68, 38)):
            s.circle(CX + dx, CY + dy, 2.6, shade(skin, 0.7))
    if "mole" in g.get("extras", []):
        s.circle(CX + 40, CY + 70, 3, shade(skin, 0.5))
    # brows
    brow = line_of(HAIRS[g["hairColor"]]) if g["hairColor"] not in ("platinum", "silver", "blonde") else "#8a6a4a"
    bw = {"thin": 4, "soft": 6, "bold": 9}[g.get("brows", "soft")]
    arch = -8 if mood in ("wink", "happy", "laugh") else -4
    for side in (-1, 1):
        bx = CX + side * 40
        s.path(f"M{pts(bx - side * 22, CY - 26)} Q{pts(bx, CY - 38 + arch, bx + side * 24, CY - 26 + (2 if g.get('brows') == 'bold' else 0))}",
               None, brow, bw)
    # eyes
    kind = g.get("eyes", "round")
    for side in (-1, 1):
        eye(s, CX + side * 40, CY + 8, kind, EYES[g["eyeColor"]], side, mood)
    # nose
    s.path(f"M{pts(CX + 2, CY + 26)} Q{pts(CX + 8, CY + 40, CX - 4, CY + 42)}", None, shade(skin, 0.72), 4)
    mouth(s, g.get("mouth", "smile"), mood, lips)


# ---- body ----

def shoulders(s, g, cloth_only=False):
    skin = SKINS[g["skin"]]
    o = g["outfit"]
    kind, c, accent = o["kind"], o["color"], o.get("accent", "#ffffff")
    x, y = CX, chin_y(g["face"])
    # neck
    s.path(f"M{pts(x - 32, y - 40)} L{pts(x - 34, y + 50)} L{pts(x + 34, y + 50)} L{pts(x + 32, y - 40)}Z",
           shade(skin, 0.9), INK, 5)
    s.path(f"M{pts(x - 32, y - 14)} Q{pts(x, y + 14, x + 32, y - 14)} L{pts(x + 32, y - 30)} L{pts(x - 32, y - 30)}Z",
           shade(skin, 0.78), opacity=0.6)
    top = y + 40
    body = (f"M{pts(x - 176, 660)} C{pts(x - 176, top + 70, x - 150, top + 12, x - 70, top)} "
            f"L{pts(x + 70, top)} C{pts(x + 150, top + 12, x + 176, top + 70, x + 176, 660)}Z")
    cloth = s.linear(0, top, 0, 520, (0, shade(c, 1.12)), (1, shade(c, 0.85)))
    ink = line_of(c)
    if kind == "straps":  # a sun top: bare shoulders, two straps
        s.path(body, shade(skin, 0.95), INK, 5)
        s.path(f"M{pts(x - 150, 520)} L{pts(x - 130, top + 70)} Q{pts(x, top + 100, x + 130, top + 70)} "
               f"L{pts(x + 150, 520)}Z", cloth, ink, 5)
        for side in (-1, 1):
            s.path(f"M{pts(x + side * 100, top + 78)} L{pts(x + side * 84, top + 2)}", None, c, 9)
        return top
    s.path(body, cloth, ink, 6)
    if kind in ("crew", "tee", "sweater", "sport", "dress", "overalls"):
        s.path(f"M{pts(x - 50, top)} Q{pts(x, top + 44, x + 50, top)}", shade(skin, 0.9), INK, 5)
        if kind == "sweater":
            s.path(f"M{pts(x - 54, top)} Q{pts(x, top + 52, x + 54, top)}", None, shade(c, 0.8), 10)
            for i in range(5):
                s.path(f"M{pts(x - 130 + i * 65, top + 80)} l0 80", None, shade(c, 0.88), 5)
        if kind == "sport":
            for side in (-1, 1):
                s.path(f"M{pts(x + side * 120, top + 30)} L{pts(x + side * 150, 520)}", None, accent, 12)
        if kind == "dress":
            s.path(f"M{pts(x - 60, top + 8)} Q{pts(x, top + 60, x + 60, top + 8)}", None, accent, 6)
        if kind == "overalls":
            s.rect(x - 70, top + 80, 140, 120, 14, shade(c, 0.8), ink, 5)
            for side in (-1, 1):
                s.path(f"M{pts(x + side * 60, top + 84)} L{pts(x + side * 90, top + 6)}", None, shade(c, 0.8), 16)
                s.circle(x + side * 56, top + 96, 7, "#f4d060", INK, 3)
    elif kind == "vneck":
        s.path(f"M{pts(x - 56, top)} L{pts(x, top + 80)} L{pts(x + 56, top)}Z", shade(skin, 0.9), INK, 5)
    elif kind == "turtle":
        s.rect(x - 44, top - 30, 88, 52, 16, shade(c, 0.92), ink, 5)
        for i in range(4):
            s.path(f"M{pts(x - 36, top - 18 + i * 10)} L{pts(x + 36, top - 18 + i * 10)}", None, shade(c, 0.8), 3)
    elif kind in ("collar", "uniform", "labcoat", "jacket", "apron", "hoodie"):
        inner = accent
        s.path(f"M{pts(x - 52, top)} L{pts(x, top + 110)} L{pts(x + 52, top)}Z", inner, INK, 5)
        if kind in ("collar", "uniform"):
            for side in (-1, 1):
                s.path(f"M{pts(x + side * 6, top + 4)} L{pts(x + side * 56, top - 4)} L{pts(x + side * 40, top + 46)}Z",
                       "#ffffff", INK, 4)
            if kind == "uniform":
                s.path(f"M{pts(x - 20, top + 20)} L{pts(x + 20, top + 20)} L{pts(x + 6, top + 44)} L{pts(x - 6, top + 44)}Z",
                       g["outfit"].get("tie", "#e84c6d"), INK, 4)
                s.rect(x + 70, top + 70, 44, 16, 4, "#f4d060", INK, 3)
        if kind in ("labcoat", "jacket"):
            for side in (-1, 1):
                s.path(f"M{pts(x + side * 52, top)} L{pts(x + side * 8, top + 130)} L{pts(x + side * 30, top + 160)} "
                       f"L{pts(x + side * 84, top + 40)}Z", shade(c, 0.93), ink, 5)
            if kind == "labcoat":
                s.rect(x + 70, top + 100, 40, 50, 4, shade(c, 0.9), ink, 4)
                s.path(f"M{pts(x + 80, top + 96)} l0 22", None, "#3a78c8", 6)
        if kind == "apron":
            s.path(f"M{pts(x - 62, top + 70)} L{pts(x - 70, 520)} L{pts(x + 70, 520)} L{pts(x + 62, top + 70)}Z",
                   accent, line_of(accent), 5)
            for side in (-1, 1):
                s.path(f"M{pts(x + side * 60, top + 74)} L{pts(x + side * 48, top + 2)}", None, accent, 10)
            s.rect(x - 30, top + 120, 60, 40, 8, shade(accent, 0.9), line_of(accent), 4)
            s.path(heart_path(x, top + 140, 11), "#e84c6d")
        if kind == "hoodie":
            s.path(f"M{pts(x - 100, top + 10)} Q{pts(x, top + 80, x + 100, top + 10)} Q{pts(x, top + 40, x - 100, top + 10)}Z",
                   shade(c, 0.85), ink, 5)
            for side in (-1, 1):
                s.path(f"M{pts(x + side * 24, top + 40)} l{pts(side * 4, 70)}", None, "#ffffff", 5)
    return top


# ---- accessories ----

def accessory(s, g, name, mood):
    x, y = CX, CY
    accent = g.get("accent", "#ff6f91")
    if name == "glasses":
        for side in (-1, 1):
            s.circle(x + side * 40, y + 8, 30, "#ffffff", "#3a2a4a", 6, opacity=None)
        s.raw(f'<circle cx="{num(x - 40)}" cy="{num(y + 8)}" r="30" fill="#dff4ff" opacity="0.25"/>')
        s.path(f"M{pts(x - 10, y + 6)} Q{pts(x, y - 2, x + 10, y + 6)}", None, "#3a2a4a", 5)
    elif name == "roundglasses":
        pass
    elif name == "goggles":
        s.path(f"M{pts(x - 96, y - 50)} L{pts(x + 96, y - 50)}", None, "#5a5a6a", 10)
        for side in (-1, 1):
            s.rect(x + side * 40 - 30, y - 76, 60, 44, 18, "#9fe0ff", "#3a4a5a", 6, 0.9)
    elif name == "hoops":
        for side in (-1, 1):
            s.circle(x + side * (FACE_W + 4), y + 44, 14, None, "#f4c04a", 5)
    elif name == "studs":
        for side in (-1, 1):
            s.path(star_path(x + side * (FACE_W + 4), y + 30, 8), "#fff07a", "#c8901e", 2)
    elif name == "pearls":
        cy0 = chin_y(g["face"]) + 48
        for i in range(-5, 6):
            s.circle(x + i * 11, cy0 + 10 - abs(i) * abs(i) * 0.6, 6, "#fffaf0", "#b8a890", 2)
    elif name == "heartnecklace":
        cy0 = chin_y(g["face"]) + 44
        s.path(f"M{pts(x - 40, cy0 - 6)} Q{pts(x, cy0 + 36, x + 40, cy0 - 6)}", None, "#f4c04a", 3)
        s.path(heart_path(x, cy0 + 26, 10), "#ff4f7a", INK, 3)
    elif name == "headphones":
        s.path(f"M{pts(x - 108, y + 10)} C{pts(x - 118, y - 160, x + 118, y - 160, x + 108, y + 10)}", None, "#3a3a52", 16)
        for side in (-1, 1):
            s.rect(x + side * 106 - 20, y - 26, 40, 66, 18, accent, "#2a2a3a", 6)
    elif name == "flower":
        fx, fy = x - 84, y - 88
        for i in range(5):
            a = math.radians(i * 72)
            s.circle(fx + 16 * math.cos(a), fy + 16 * math.sin(a), 13, accent, line_of(accent), 3)
        s.circle(fx, fy, 9, "#ffe066", "#c8901e", 3)
    elif name == "bow":
        bx, by = x + 70, y - 104
        s.path(f"M{pts(bx, by)} L{pts(bx - 34, by - 22)} L{pts(bx - 34, by + 22)}Z", accent, line_of(accent), 4)
        s.path(f"M{pts(bx, by)} L{pts(bx + 34, by - 22)} L{pts(bx + 34, by + 22)}Z", accent, line_of(accent), 4)
        s.circle(bx, by, 9, shade(accent, 0.85), line_of(accent), 4)
    elif name == "headband":
        s.path(f"M{pts(x - 100, y - 30)} C{pts(x - 96, y - 150, x + 96, y - 150, x + 100, y - 30)}", None, accent, 14)
    elif name == "sweatband":
        s.path(f"M{pts(x - 94, y - 56)} Q{pts(x, y - 84, x + 94, y - 56)}", None, accent, 20)
        s.path(f"M{pts(x - 94, y - 56)} Q{pts(x, y - 84, x + 94, y - 56)}", None, "#ffffff", 5)
    elif name == "cap":
        s.path(f"M{pts(x - 104, y - 56)} C{pts(x - 100, y - 160, x + 100, y - 160, x + 104, y - 56)}Z", accent,
               line_of(accent), 6)
        s.path(f"M{pts(x - 104, y - 58)} Q{pts(x - 40, y - 80, x + 150, y - 46)} Q{pts(x + 60, y - 40, x - 104, y - 50)}Z",
               shade(accent, 0.8), line_of(accent), 5)
    elif name == "beanie":
        s.path(f"M{pts(x - 104, y - 60)} C{pts(x - 104, y - 180, x + 104, y - 180, x + 104, y - 60)}Z", accent,
               line_of(accent), 6)
        s.rect(x - 110, y - 76, 220, 34, 14, shade(accent, 0.85), line_of(accent), 5)
        s.circle(x, y - 168, 22, "#ffffff", "#b8b8c8", 5)
    elif name == "cowboy":
        s.ellipse(x, y - 86, 170, 30, accent, line_of(accent), 6)
        s.path(f"M{pts(x - 84, y - 90)} C{pts(x - 90, y - 190, x - 20, y - 170, x, y - 150)} "
               f"C{pts(x + 20, y - 170, x + 90, y - 190, x + 84, y - 90)}Z", accent, line_of(accent), 6)
        s.path(f"M{pts(x - 82, y - 104)} Q{pts(x, y - 92, x + 82, y - 104)}", None, shade(accent, 0.6), 10)
    elif name == "tophat":
        s.ellipse(x + 10, y - 104, 110, 20, "#2a2234", "#140e1a", 5)
        s.rect(x - 62, y - 224, 144, 120, 10, "#2a2234", "#140e1a", 5)
        s.rect(x - 62, y - 134, 144, 20, 0, accent)
    elif name == "helmet":
        s.path(f"M{pts(x - 112, y - 40)} C{pts(x - 112, y - 190, x + 112, y - 190, x + 112, y - 40)}Z", "#e8402a",
               "#6a1a10", 6)
        s.path(f"M{pts(x - 132, y - 40)} L{pts(x + 132, y - 40)}", None, "#c8301e", 16)
        s.path(star_path(x, y - 110, 22), "#f4c04a", "#8a5a10", 3)
    elif name == "crown":
        for i in range(7):
            a = math.radians(200 + i * 140 / 6)
            s.circle(x + 104 * math.cos(a), y - 20 + 112 * math.sin(a), 14, ["#fff3a0", "#ffffff", "#ffb6d0"][i % 3],
                     "#c8a040", 3)
    elif name == "star-clip":
        s.path(star_path(x + 76, y - 86, 18), "#fff07a", "#c8901e", 3)
    elif name == "paint":
        s.ellipse(x - 44, y + 52, 14, 8, "#4a7ae8", opacity=0.85)
        s.circle(x + 20, y - 60, 6, "#4a7ae8", opacity=0.85)
    elif name == "grease":
        s.path(f"M{pts(x + 38, y + 44)} q{pts(20, -6, 34, 4)}", None, "#4a4048", 7, 0.7)
    elif name == "scarf":
        cy0 = chin_y(g["face"]) + 36
        s.path(f"M{pts(x - 70, cy0)} Q{pts(x, cy0 + 50, x + 70, cy0)} L{pts(x + 66, cy0 + 30)} "
               f"Q{pts(x, cy0 + 76, x - 66, cy0 + 30)}Z", accent, line_of(accent), 5)
        s.rect(x + 20, cy0 + 30, 36, 90, 10, accent, line_of(accent), 5, rot=-8)
    elif name == "bandana":
        s.path(f"M{pts(x - 100, y - 60)} C{pts(x - 90, y - 150, x + 90, y - 150, x + 100, y - 60)} "
               f"Q{pts(x, y - 86, x - 100, y - 60)}Z", accent, line_of(accent), 6)
        for i in range(5):
            s.circle(x - 60 + i * 30, y - 100, 5, "#ffffff")
    elif name == "pencil":
        s.rect(x + 60, y - 140, 14, 86, 3, "#f4c04a", "#8a5a10", 3, rot=60)
    elif name == "wand-clip":
        s.path(star_path(x - 80, y - 92, 16), "#d8c8ff", "#6a4ab8", 3)


def girl(s, g, mood="smile"):
    """The whole figure in the 512 frame."""
    back_hair(s, g)
    shoulders(s, g)
    face(s, g, mood)
    hats = {"cap", "beanie", "cowboy", "tophat", "helmet", "bandana"}
    acc = g.get("accessories", [])
    front_hair(s, g)
    for a in acc:
        if a not in hats:
            accessory(s, g, a, mood)
    for a in acc:
        if a in hats:
            accessory(s, g, a, mood)


def hand(s, x, y, skin, rot=0, scale=1.0):
    """A small closed hand, as if holding what is drawn just above it."""
    with s.group(f"translate({num(x)} {num(y)}) rotate({num(rot)}) scale({num(scale)})"):
        s.rect(-30, -22, 60, 48, 22, skin, INK, 5)
        for i in range(3):
            s.path(f"M{pts(-14 + i * 14, -20)} l0 14", None, shade(skin, 0.7), 3)
        s.ellipse(-30, -4, 12, 18, skin, INK, 5, rot=-20)


__all__ = ["girl", "hand", "SKINS", "HAIRS", "INK", "CX", "CY", "mix"]
