"""A small SVG writer whose output is the same byte for byte on every run.

Only what the game's SVG reader draws is used: paths, basic shapes, groups with transforms and gradients in
user space (bounding-box gradients render wrong there). No text, masks, clips or filters.
"""

import colorsys


def num(v):
    """One decimal at most, no trailing zeros: keeps files small and stable."""
    s = f"{v:.1f}"
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s


def frac(v):
    """Two decimals for opacities and offsets."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return s or "0"


def pts(*values):
    return " ".join(num(v) for v in values)


def hex_rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def to_hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(v * 255))):02x}" for v in rgb)


def shade(c, f):
    """Darker (f < 1) or lighter (f > 1) in lightness, same hue."""
    h, l, s = colorsys.rgb_to_hls(*hex_rgb(c))
    l = l * f if f < 1 else l + (1 - l) * (f - 1)
    return to_hex(colorsys.hls_to_rgb(h, max(0.0, min(1.0, l)), s))


def mix(a, b, t):
    ra, rb = hex_rgb(a), hex_rgb(b)
    return to_hex(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def line_of(c):
    """Outline colour for a fill: the same hue, much darker."""
    h, l, s = colorsys.rgb_to_hls(*hex_rgb(c))
    return to_hex(colorsys.hls_to_rgb(h, max(0.08, l * 0.35), min(1.0, s * 0.8)))


class Svg:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self._ids = {}

    def _attrs(self, fill=None, stroke=None, sw=None, opacity=None, extra=""):
        a = []
        a.append(f' fill="{fill}"' if fill is not None else ' fill="none"')
        if stroke:
            a.append(f' stroke="{stroke}" stroke-width="{num(sw if sw is not None else 5)}"'
                     ' stroke-linejoin="round" stroke-linecap="round"')
        if opacity is not None and opacity < 1:
            a.append(f' opacity="{frac(opacity)}"')
        return "".join(a) + extra

    def raw(self, text):
        self.body.append(text)

    def path(self, d, fill=None, stroke=None, sw=None, opacity=None):
        self.body.append(f'<path d="{d}"{self._attrs(fill, stroke, sw, opacity)}/>')

    def circle(self, cx, cy, r, fill=None, stroke=None, sw=None, opacity=None):
        self.body.append(f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"{self._attrs(fill, stroke, sw, opacity)}/>')

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=None, sw=None, opacity=None, rot=0):
        t = f' transform="rotate({num(rot)} {num(cx)} {num(cy)})"' if rot else ""
        self.body.append(f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}"'
                         f'{self._attrs(fill, stroke, sw, opacity, t)}/>')

    def rect(self, x, y, w, h, rx=0, fill=None, stroke=None, sw=None, opacity=None, rot=0):
        r = f' rx="{num(rx)}"' if rx else ""
        t = f' transform="rotate({num(rot)} {num(x + w / 2)} {num(y + h / 2)})"' if rot else ""
        self.body.append(f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"{r}'
                         f'{self._attrs(fill, stroke, sw, opacity, t)}/>')

    def poly(self, points, fill=None, stroke=None, sw=None, opacity=None):
        p = " ".join(f"{num(x)},{num(y)}" for x, y in points)
        self.body.append(f'<polygon points="{p}"{self._attrs(fill, stroke, sw, opacity)}/>')

    def group(self, transform="", opacity=None):
        o = f' opacity="{frac(opacity)}"' if opacity is not None else ""
        t = f' transform="{transform}"' if transform else ""
        self.body.append(f"<g{t}{o}>")
        return _Close(self)

    def gradient(self, kind, stops, **geometry):
        """A user-space gradient; the same stops and geometry give the same id."""
        key = (kind, tuple(stops), tuple(sorted(geometry.items())))
        if key in self._ids:
            return f"url(#{self._ids[key]})"
        gid = f"g{len(self._ids)}"
        self._ids[key] = gid
        geo = "".join(f' {k}="{num(v)}"' for k, v in sorted(geometry.items()))
        tag = "linearGradient" if kind == "linear" else "radialGradient"
        s = "".join(f'<stop offset="{frac(o)}" stop-color="{c}"/>' if op is None else
                    f'<stop offset="{frac(o)}" stop-color="{c}" stop-opacity="{frac(op)}"/>'
                    for o, c, op in [(st + (None,))[:3] for st in stops])
        self.defs.append(f'<{tag} id="{gid}" gradientUnits="userSpaceOnUse"{geo}>{s}</{tag}>')
        return f"url(#{gid})"

    def linear(self, x1, y1, x2, y2, *stops):
        return self.gradient("linear", stops, x1=x1, y1=y1, x2=x2, y2=y2)

    def radial(self, cx, cy, r, *stops):
        return self.gradient("radial", stops, cx=cx, cy=cy, r=r)

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {self.width} {self.height}" '
                f'width="{self.width}" height="{self.height}">')
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return head + defs + "\n".join(self.body) + "</svg>\n"


class _Close:
    def __init__(self, svg):
        self.svg = svg

    def __enter__(self):
        return self.svg

    def __exit__(self, *exc):
        self.svg.body.append("</g>")
        return False


def heart_path(cx, cy, s):
    """A heart of width about 2s centred on (cx, cy)."""
    return (f"M{pts(cx, cy + s * 0.9)} C{pts(cx - s * 0.3, cy + s * 0.6, cx - s * 1.05, cy + s * 0.15)} "
            f"{pts(cx - s, cy - s * 0.35)} C{pts(cx - s * 0.95, cy - s * 0.95, cx - s * 0.2, cy - s * 1.05)} "
            f"{pts(cx, cy - s * 0.5)} C{pts(cx + s * 0.2, cy - s * 1.05, cx + s * 0.95, cy - s * 0.95)} "
            f"{pts(cx + s, cy - s * 0.35)} C{pts(cx + s * 1.05, cy + s * 0.15, cx + s * 0.3, cy + s * 0.6)} "
            f"{pts(cx, cy + s * 0.9)}Z")


def star_path(cx, cy, r, inner=0.45, n=5, rot=-90):
    import math
    p = []
    for i in range(n * 2):
        a = math.radians(rot + i * 180 / n)
        rr = r if i % 2 == 0 else r * inner
        p.append(f"{num(cx + rr * math.cos(a))},{num(cy + rr * math.sin(a))}")
    return "M" + " L".join(p) + "Z"
