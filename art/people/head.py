"""The head, ears, nose and eyes, modelled in hat space.

Hat space is the frame in which the game builds hats and glasses: the head's bounding box spans
0.9 by 0.86 by 0.88 of it. Both figures share it and the skull above the eyes, so any hair
fits either.
"""

import numpy as np

from shapes import Mesh, ramp, signed_power, unit, vec

HAT_ORIGIN = vec(0, 1.665, 0.004)
HAT_SCALE = vec(0.314, 0.39, 0.326)
HAT_BOX = (vec(-0.45, -0.4515, -0.44), vec(0.45, 0.4085, 0.44))

SKULL_WIDTH, SKULL_TOP, SKULL_FRONT, SKULL_BACK = 0.418, 0.392, 0.418, 0.41
CHIN_DEPTH, CHIN_FORWARD = 0.375, 0.085
# The forehead comes forward to fill a cap, whose dome would otherwise hang down under its peak.
FOREHEAD_FORWARD = 0.026
SKULL_ROWS = [-90, -74, -61, -49, -37, -25, -13, 0, 14, 30, 48, 68, 90]
SKULL_COLUMNS = 24

# The eyes have little room: a beanie comes down to y = 0.03, and a lens only to -0.05.
EYE_X, EYE_Y = 0.15, -0.026
NOSE_Y = -0.112


def to_world(point):
    return HAT_ORIGIN + point * HAT_SCALE


def to_hat_space(point):
    return (point - HAT_ORIGIN) / HAT_SCALE


def skull_point(azimuth, elevation, jaw=0.8):
    """Degrees: azimuth 0 is the face and 90 the ear at +x; elevation 90 is the crown."""
    around, up = np.radians([azimuth, elevation])
    height = np.sin(up)
    girth = max(np.cos(up), 0) ** (0.8 if height > 0 else jaw)
    in_front = np.cos(around) > 0
    flatness = 0.82 if in_front else 1
    x = SKULL_WIDTH * girth * signed_power(np.sin(around), flatness)
    z = (SKULL_FRONT if in_front else SKULL_BACK) * girth * signed_power(np.cos(around), flatness)
    if height > 0:
        forehead = ramp(0, 0.24, height) * ramp(0.8, 0.3, height) * max(np.cos(around), 0) ** 2
        return vec(x, SKULL_TOP * height, z + FOREHEAD_FORWARD * forehead)
    return vec(
        x * (1 - 0.1 * height * height), CHIN_DEPTH * height, z + CHIN_FORWARD * height * height
    )


def face_point(x, y, jaw):
    """Where the face is, seen from the front at (x, y)."""
    elevation = np.degrees(np.arcsin(y / (SKULL_TOP if y > 0 else CHIN_DEPTH)))
    outline = np.array([skull_point(azimuth, elevation, jaw) for azimuth in range(-80, 81, 2)])
    return vec(x, y, np.interp(x, outline[:, 0], outline[:, 2]))


def face_normal(x, y, jaw):
    step = 0.03
    across = to_world(face_point(x + step, y, jaw)) - to_world(face_point(x - step, y, jaw))
    upward = to_world(face_point(x, y + step, jaw)) - to_world(face_point(x, y - step, jaw))
    return unit(np.cross(across, upward))


def add_head(mesh, figure):
    add_skull(mesh, figure)
    add_nose(mesh, figure)
    add_ear(mesh, "ear_l", 1)
    add_ear(mesh, "ear_r", -1)
    add_hat_marks(mesh)


def add_skull(mesh, figure):
    """The columns crowd towards the face, which also gets most of the tile."""
    turns = np.linspace(-1, 1, SKULL_COLUMNS, endpoint=False)
    azimuths = 180 * turns * (0.62 + 0.38 * turns * turns)
    rings = []
    for elevation in SKULL_ROWS:
        ring = azimuths[:1] if abs(elevation) == 90 else azimuths
        rings.append(mesh.add_points(to_world(skull_point(a, elevation, figure.jaw)) for a in ring))
    us = np.interp([*azimuths, 180], [-180, -75, -45, 45, 75, 180], [0, 0.06, 0.16, 0.84, 0.94, 1])
    vs = np.interp(SKULL_ROWS, [-90, -61, 30, 90], [0, 0.06, 0.92, 1])
    mesh.loft(rings, "head", us, vs)


def add_nose(mesh, figure):
    """A button whose rim sinks into the face and is lit like it, so that no joint shows."""
    half_width, height = (0.054, 0.03) if figure.female else (0.066, 0.032)
    angles = np.radians(np.arange(10) * 36 + 90)
    rings = []
    for spread, lift in [(1, -0.12), (0.72, 0.45), (0.4, 0.87), (0, 1)]:
        ring = []
        for angle in angles if spread else angles[:1]:
            x = half_width * spread * np.cos(angle)
            y = NOSE_Y + spread * np.sin(angle) * (0.075 * spread if np.sin(angle) > 0 else 0.042)
            ring += mesh.add_points(
                [to_world(face_point(x, y, figure.jaw) + vec(0, 0, lift * height))]
            )
            if spread == 1:
                mesh.normals[ring[-1]] = face_normal(x, y, figure.jaw)
        rings.append(ring)
    mesh.loft(rings, "nose")


def add_ear(mesh, part, side):
    """A little dish, turned half towards the front."""
    centre = vec(0.411, -0.066, 0.005)
    backward, upward, outward = vec(0.038, 0, -0.046), vec(0.006, 0.078, -0.006), vec(0.7, 0, 0.7)
    angles = np.radians(np.arange(10) * 36)
    rings = []
    for spread, lift in [(0.7, -0.05), (1, 0), (0.68, 0.02), (0, -0.004)]:
        rim = [
            np.cos(a) * backward + np.sin(a) * upward for a in (angles if spread else angles[:1])
        ]
        points = [(centre + spoke * spread + outward * lift) * vec(side, 1, 1) for spoke in rim]
        rings.append(mesh.add_points(map(to_world, points)))
    mesh.loft(rings, part, flip=side < 0)


def add_hat_marks(mesh):
    """Two specks, too small to see, at opposite corners of the hat box. The game fits hats to the
    bounds of the head's points; these make the bounds leave room for hair."""
    for corner in HAT_BOX:
        speck = mesh.add_points(to_world(corner) + offset for offset in np.eye(3) * 1e-5)
        mesh.add_face(speck, [(0, 0), (1, 0), (0, 1)], "marks")


def eye_outline(figure, count):
    """The rim of the eye at +x, about its centre, anticlockwise from the outer corner."""
    half_width, above, below, slant = (
        (0.072, 0.048, 0.034, 0.1) if figure.female else (0.069, 0.047, 0.031, 0.03)
    )
    angles = np.linspace(0, 2 * np.pi, count, endpoint=False)
    x = half_width * np.cos(angles)
    y = np.where(
        np.sin(angles) > 0, above * np.sin(angles), below * signed_power(np.sin(angles), 0.7)
    )
    return np.column_stack([x, y + slant * x - 0.004])


def build_eyes(figure):
    """Two shallow domes. They share one picture, unmirrored so that the catch-lights agree, and
    shifted so that they look at someone near."""
    picture_size = (
        vec(0.176, 0.176) * (1 if figure.female else 0.94) * vec(1, HAT_SCALE[0] / HAT_SCALE[1])
    )
    mesh = Mesh()
    for side in (1, -1):
        rim = eye_outline(figure, 18) * vec(side, 1)
        rings, uvs = [], []
        for spread, lift in [(1, 0.002), (0.6, 0.009), (0, 0.012)]:
            offsets = rim * spread if spread else rim[:1] * 0
            points = [face_point(side * EYE_X + x, EYE_Y + y, figure.jaw) for x, y in offsets]
            rings.append(mesh.add_points(to_world(point + vec(0, 0, lift)) for point in points))
            uvs += list(0.5 + (offsets + vec(side * 0.006, -0.006)) / picture_size)
        first_face = len(mesh.faces)
        mesh.loft(rings, "eye", flip=side < 0)
        for face in mesh.faces[first_face:]:
            face.uvs[:] = [uvs[corner - rings[0][0]] for corner in face.corners]
    return mesh
