#!/usr/bin/env python3
"""Writes content/Maps/Map<n>.json: the closed road of each map and its layout data.

The roads are ours: each map is a loop of control points in the ground plane (y = 0) whose radius
varies with a few harmonics chosen per map, so every map has its own shape."""
import json, math, os

here = os.path.dirname(os.path.abspath(__file__))
out = os.path.join(here, "..", "content", "Maps")
os.makedirs(out, exist_ok=True)

SHAPES = [  # (base radius, [(harmonic, amplitude, phase)], squash in z)
    (4.5, [(2, 0.6, 0.0)], 0.8),
    (5.0, [(3, 0.5, 0.3)], 0.85),
    (5.2, [(2, 0.9, 1.0), (4, 0.3, 0.0)], 0.75),
    (5.5, [(5, 0.45, 0.2)], 0.9),
    (5.8, [(3, 0.8, 0.7), (2, 0.4, 0.1)], 0.8),
    (6.0, [(4, 0.7, 0.4)], 0.85),
    (6.2, [(2, 1.2, 0.5), (5, 0.25, 0.0)], 0.7),
    (6.5, [(6, 0.4, 0.3), (3, 0.5, 1.2)], 0.85),
    (6.8, [(3, 1.0, 0.0), (4, 0.3, 0.8)], 0.8),
    (7.2, [(2, 0.8, 0.2), (5, 0.5, 0.6)], 0.75),
]

for index, (radius, harmonics, squash) in enumerate(SHAPES):
    points = []
    count = 16
    for k in range(count):
        a = 2 * math.pi * k / count
        r = radius + sum(amp * math.cos(h * a + ph) for h, amp, ph in harmonics)
        points.append([round(r * math.cos(a), 3), 0.0, round(r * squash * math.sin(a), 3)])
    slots = 3 * (index + 1)
    percentages = [round((s + 0.5) / slots, 4) for s in range(slots)]
    data = {
        "index": index,
        "road": points,
        "percentages": percentages,
        "cameraOffset": [0.0, 7.0 + 0.4 * index, -12.0 - 0.6 * index],
        "cameraBounds": {"center": [0.0, 0.0, 0.0], "extents": [1.5 + 0.2 * index, 0.0, 1.5 + 0.2 * index]},
        "mapCenter": [0.0, 0.0, 0.0],
        "modelSize": 0.5,
    }
    with open(os.path.join(out, f"Map{index}.json"), "w") as f:
        json.dump(data, f, indent=2)
        f.write("\n")
print("wrote", len(SHAPES), "maps")
