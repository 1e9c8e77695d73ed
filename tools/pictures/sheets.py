"""Contact sheets of the generated pictures, rendered with the game's SVG reader, for looking at them."""

import render as svg_render


def render_all(catalog, names, columns, w, h, path, r):
    items = [catalog.files[e["file"]] for e in catalog.entries if e["name"] in names]
    if items:
        r.sheet(items, columns, w, h, str(path))


def render(catalog, girls, folder):
    folder.mkdir(parents=True, exist_ok=True)
    r = svg_render.Renderer()
    names = [e["name"] for e in catalog.entries]
    render_all(catalog, [f"GIRL_{g}" for g in range(len(girls))], 6, 200, 200, folder / "portraits.png", r)
    for g in range(len(girls)):
        render_all(catalog, [f"GIRL_{g}_SELFIE{n}" for n in range(1, 6)], 5, 240, 320, folder / f"selfies_{g}.png", r)
    selfies = [n for n in names if "_SELFIE" in n]
    render_all(catalog, [n for n in selfies if n.endswith("SELFIE1") or n.endswith("SELFIE3")], 10, 120, 160,
               folder / "selfies_some.png", r)
    others = [n for n in names if not n.startswith("GIRL_")]
    render_all(catalog, others, 10, 128, 128, folder / "others.png", r)
