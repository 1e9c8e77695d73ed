#!/usr/bin/env python3
"""Writes content/Maps/Map<n>.json: the closed road of each map and its layout data.

The roads are ours: each map is a loop of control points in the ground plane (y = 0) whose radius
varies with a few harmonics chosen per map, so every map has its own shape. The loops run deeper than
they are wide, as a phone held upright sees them; each map's camera offset is worked out so that its whole
road fits the upright screen at the camera's field of view, seen from above and behind at one pitch.

Every map offers 3 x (index + 1) flirt-spot slots, evenly along the road: as many as the spots that map
allows, so no bought spot is ever hidden.

From the third map on, the four production buildings stand inside the loop on its far half, where the
spots swing outside the road, two by two across the middle, clear of the road's band."""
import json
import math
import os

here = os.path.dirname(os.path.abspath(__file__))
out = os.path.join(here, "..", "content", "Maps")
os.makedirs(out, exist_ok=True)

# (radius along the depth, [(harmonic, amplitude, phase)], width as a share of the depth)
SHAPES = [
    (4.6, [(2, 0.5, 0.0)], 0.52),
    (5.0, [(3, 0.45, 0.3)], 0.56),
    (5.4, [(2, 0.8, 1.0), (4, 0.3, 0.0)], 0.5),
    (5.8, [(5, 0.4, 0.2)], 0.56),
    (6.2, [(3, 0.7, 0.7), (2, 0.4, 0.1)], 0.52),
    (6.6, [(4, 0.6, 0.4)], 0.55),
    (7.0, [(2, 1.1, 0.5), (5, 0.25, 0.0)], 0.48),
    (7.4, [(6, 0.35, 0.3), (3, 0.5, 1.2)], 0.54),
    (7.8, [(3, 0.9, 0.0), (4, 0.3, 0.8)], 0.52),
    (8.2, [(2, 0.8, 0.2), (5, 0.45, 0.6)], 0.5),
]

POINTS = 16
FIELD_OF_VIEW = 50.0      # degrees, vertical: the main camera's default
ASPECT = 414.0 / 896.0    # the upright phone screen, width over height
PITCH = 42.0              # degrees the camera looks down
MARGIN = 1.2              # world units kept around the road (the spots stand beside it)
SPOT_OFFSET = [0.0, 0.0, 0.0]  # from the road: along it, up, to its right; the spots mark the road itself
# A spot is turned to the road's heading where it stands; this quarter turn on top points its picture across
# the road, and the picture swings to the side away from the camera, so it stands beside the road, outside
# the loop on its far half and inside it on its near half, and neighbours never share a place.
SPOT_ANGLE = [0.0, -90.0, 0.0]
FIRST_BUILDING_MAP = 2
BUILDING_ROWS = (0.46, 0.06)   # depths of the two rows, as shares of the loop's far reach
BUILDING_ACROSS = 0.42         # each building's distance from the middle, as a share of the loop's inner half width


def road_points(radius, harmonics, width):
    points = []
    for k in range(POINTS):
        a = 2 * math.pi * k / POINTS
        r = radius + sum(amp * math.cos(h * a + ph) for h, amp, ph in harmonics)
        points.append([round(r * width * math.cos(a), 3), 0.0, round(r * math.sin(a), 3)])
    return points


def half_width_at(radius, harmonics, width, z):
    """The loop's half width at depth z: the nearest of its crossings of that depth on either side."""
    best = None
    for k in range(720):
        a = 2 * math.pi * k / 720
        r = radius + sum(amp * math.cos(h * a + ph) for h, amp, ph in harmonics)
        x, pz = r * width * math.cos(a), r * math.sin(a)
        if abs(pz - z) < 0.05:
            best = abs(x) if best is None else min(best, abs(x))
    return best or 1.0


def building_positions(radius, harmonics, width, points):
    far = max(p[2] for p in points)
    positions = []
    for row in BUILDING_ROWS:
        z = row * far
        x = BUILDING_ACROSS * half_width_at(radius, harmonics, width, z)
        positions += [[round(-x, 3), 0.0, round(z, 3)], [round(x, 3), 0.0, round(z, 3)]]
    return positions


def fits(points, distance):
    """Whether every point, grown by the margin, projects inside the screen from `distance` away."""
    pitch = math.radians(PITCH)
    eye = (0.0, distance * math.sin(pitch), -distance * math.cos(pitch))
    forward = (0.0, -math.sin(pitch), math.cos(pitch))
    up = (0.0, math.cos(pitch), math.sin(pitch))
    tan_v = math.tan(math.radians(FIELD_OF_VIEW) / 2)
    tan_h = tan_v * ASPECT
    for x, _, z in points:
        for dx, dz in ((MARGIN, 0), (-MARGIN, 0), (0, MARGIN), (0, -MARGIN)):
            rel = (x + dx - eye[0], -eye[1], z + dz - eye[2])
            depth = rel[1] * forward[1] + rel[2] * forward[2]
            if depth <= 0.1:
                return False
            vertical = rel[1] * up[1] + rel[2] * up[2]
            if abs(rel[0]) / depth > tan_h or abs(vertical) / depth > tan_v:
                return False
    return True


def camera_offset(points):
    distance = 5.0
    while not fits(points, distance):
        distance += 0.1
    pitch = math.radians(PITCH)
    return [0.0, round(distance * math.sin(pitch), 2), round(-distance * math.cos(pitch), 2)]


for index, (radius, harmonics, width) in enumerate(SHAPES):
    points = road_points(radius, harmonics, width)
    slots = 3 * (index + 1)
    percentages = [round((s + 0.5) / slots, 4) for s in range(slots)]
    half_x = max(abs(p[0]) for p in points)
    half_z = max(abs(p[2]) for p in points)
    data = {
        "index": index,
        "road": points,
        "percentages": percentages,
        "cameraOffset": camera_offset(points),
        # manual panning reaches half way to the road's far sides
        "cameraBounds": {"center": [0.0, 0.0, 0.0], "extents": [round(half_x / 2, 2), 0.0, round(half_z / 2, 2)]},
        "mapCenter": [0.0, 0.0, 0.0],
        "spotOffset": SPOT_OFFSET,
        "spotAngle": SPOT_ANGLE,
    }
    if index >= FIRST_BUILDING_MAP:
        data["buildings"] = [{"type": t, "position": p}
                             for t, p in enumerate(building_positions(radius, harmonics, width, points))]
    with open(os.path.join(out, f"Map{index}.json"), "w") as f:
        json.dump(data, f, indent=2)
        f.write("\n")
print("wrote", len(SHAPES), "maps")
