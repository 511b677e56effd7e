"""The body from the neck down: a coarse cage of quads, subdivided once into a smooth skin.

The torso is ten points round. Each arm grows from a six-sided hole in the flank and each leg from
half of the lowest level, so edge loops circle every joint.
"""

import numpy as np

import blender_io
from figures import ANKLE_Y, COLLAR_Y, SOLE_HALF_LENGTH, SOLE_HALF_WIDTH, SOLE_Z
from shapes import Mesh, mix, ramp, signed_power, unit, vec

SIDES = {"l": 1, "r": -1}
ARMPIT_LEVEL = 4
COLLAR_LEVEL = 7
WRIST_RING = 6
THUMB_COLUMN = 4
FITTING_PASSES = 3


def build_body(figure):
    cage = Mesh()
    levels = add_torso(cage, figure)
    for suffix, side in SIDES.items():
        # Columns counted from the breastbone round this side make the limbs mirror images.
        flank = [[ring[side * column] for column in range(6)] for ring in levels]
        add_arm(cage, figure, flank, suffix)
        add_leg(cage, figure, flank[0], suffix)
    body = smooth_through(cage)
    add_swells(body, figure)
    fill_shoulder_slopes(body, figure)
    square_off_shoes(body, figure)
    true_up_shirt_edges(body, figure)
    unwrap_torso(body)
    straighten_limbs(body, figure)
    return body


def add_torso(cage, figure):
    levels = [cage.add_points(level_points(level)) for level in figure.torso]
    armholes = {(ARMPIT_LEVEL + row, column) for row in (0, 1) for column in (2, 7)}
    cage.loft(levels[: COLLAR_LEVEL + 1], "torso", holes=armholes)
    cage.loft(levels[COLLAR_LEVEL:], "neck")
    return levels


def level_points(level):
    mid_y = level.y + level.rise * 0.5
    flank_y = level.y + level.rise
    half = [
        (level.mid_x, mid_y, level.mid_front),
        (level.flank_x, flank_y, level.flank_z),
        (level.flank_x, flank_y, -level.flank_z),
        (level.mid_x, mid_y, -level.mid_back),
    ]
    other_half = [(-x, y, z) for x, y, z in reversed(half)]
    return [(0, level.y, level.front), *half, (0, level.y, -level.back), *other_half]


def add_arm(cage, figure, flank, suffix):
    """The seam runs behind the armpit."""
    side = SIDES[suffix]
    mirror = vec(side, 1, 1)
    low, middle, high = flank[ARMPIT_LEVEL : ARMPIT_LEVEL + 3]
    rings = [[low[3], middle[3], high[3], high[2], middle[2], low[2]]]
    for cut in figure.arm:
        centre = vec(cut.x, figure.shoulder_y - cut.drop, 0)
        curl = np.radians(cut.curl)
        up = vec(np.sin(curl), np.cos(curl), 0) * cut.half_height
        points = ellipse(centre, up, vec(0, 0, cut.half_depth), 6, first_angle=-150)
        rings.append(cage.add_points(points * mirror))
    add_limb(cage, rings, "arm_" + suffix, side, holes={(WRIST_RING, THUMB_COLUMN)})

    wrist, palm = rings[WRIST_RING : WRIST_RING + 2]
    root = [
        wrist[THUMB_COLUMN],
        wrist[THUMB_COLUMN + 1],
        palm[THUMB_COLUMN + 1],
        palm[THUMB_COLUMN],
    ]
    add_thumb(cage, figure, root, suffix)


def add_thumb(cage, figure, root, suffix):
    side = SIDES[suffix]
    rings = [root]
    for x, drop, z, radius in figure.thumb:
        previous = np.array([cage.points[i] for i in rings[-1]])
        centre = vec(side * x, figure.shoulder_y - drop, z)
        axis = unit(centre - previous.mean(0))
        spokes = previous - previous.mean(0)
        first = unit(spokes[0] - spokes[2] - axis * np.dot(spokes[0] - spokes[2], axis))
        second = np.cross(axis, first) * side
        rings.append(cage.add_points(ellipse(centre, first * radius, second * radius, 4)))
    add_limb(cage, rings, "thumb_" + suffix, side)


def add_leg(cage, figure, hip, suffix):
    """The seam runs down the inside, towards the back."""
    side = SIDES[suffix]
    rings = [hip[::-1]]
    for cut in figure.leg:
        outward = vec(cut.half_width, 0, 0)
        forward = vec(0, 0, cut.half_depth)
        points = ellipse(vec(cut.x, cut.y, cut.z), outward, forward, 6, first_angle=-150)
        rings.append(cage.add_points(points * vec(side, 1, 1)))
    add_limb(cage, rings, "leg_" + suffix, side)


def ellipse(centre, first_axis, second_axis, count, first_angle=0):
    angles = np.radians(first_angle + np.arange(count) * 360 / count)[:, None]
    return centre + np.cos(angles) * first_axis + np.sin(angles) * second_axis


def add_limb(cage, rings, part, side, holes=()):
    """A tube with a closed end. For now, v is the distance along it in metres."""
    centres = np.array([np.mean([cage.points[i] for i in ring], axis=0) for ring in rings])
    lengths = np.cumsum([0, *np.linalg.norm(np.diff(centres, axis=0), axis=1)])
    cage.loft(rings, part, vs=lengths, flip=side < 0, holes=holes)
    count = len(rings[-1])
    end_uvs = ellipse(vec(0.5, lengths[-1] + 0.02), vec(0.2, 0), vec(0, 0.015), count)
    cage.add_face(rings[-1], list(end_uvs), part, flip=side < 0)


def smooth_through(cage):
    """Subdivides the cage, first pushing it out so that the skin keeps to the measurements."""
    measured = np.array(cage.points)
    for _ in range(FITTING_PASSES):
        reached = np.array(blender_io.subdivide(cage).points[: len(measured)])
        cage.points = list(cage.points + measured - reached)
    return blender_io.subdivide(cage)


def add_swells(body, figure):
    for point in body.points:
        x, y, z = point
        for swell in figure.swells:
            reach = np.hypot(
                (abs(x) - swell.x) / swell.half_width, (y - swell.y) / swell.half_height
            )
            facing = np.clip(z * np.sign(swell.push) / 0.06, 0, 1)
            point[2] += swell.push * np.exp(-reach * reach) * facing


def fill_shoulder_slopes(body, figure):
    """Subdivision leaves a hollow between the neck and the shoulder; a trapezius belongs there."""
    middle = (figure.torso[COLLAR_LEVEL].flank_x + figure.armhole_x) / 2
    for point in body.points:
        x, y, z = point
        on_top = ramp(figure.shoulder_y + 0.03, figure.shoulder_y + 0.07, y) * (
            y < COLLAR_Y - 0.004
        )
        point[1] += 0.01 * on_top * np.exp(-(((abs(x) - middle) / 0.03) ** 2) - (z / 0.06) ** 2)


def square_off_shoes(body, figure):
    """The game paints the feet as shoes and stands them on oblong soles, which they should fill."""
    half_size = vec(SOLE_HALF_WIDTH, SOLE_HALF_LENGTH)
    last_cut = figure.leg[-1]
    for point in body.points:
        x, y, z = point
        centre = vec(np.sign(x) * figure.leg_x, SOLE_Z)
        spoke = vec(x - centre[0], z - last_cut.z) / (last_cut.half_width, last_cut.half_depth)
        if np.linalg.norm(spoke) > 0.3:
            outline = centre + signed_power(unit(spoke), 0.4) * half_size
            point[::2] = mix(point[::2], outline, ramp(0.115, 0.045, y))
        toe_box = ramp(0.03, 0.14, point[2]) * ramp(0.036, 0.055, y) * ramp(0.15, 0.11, y)
        point += vec(0, 0.028, 0.016) * toe_box
        point[1] = max(point[1], 0.003)


def true_up_shirt_edges(body, figure):
    """Lays the torso's borders exactly where a tank top ends, which makes its collar and armholes
    the edges of a tile, and as sharp as the mesh."""
    torso = body.points_of("torso")
    arms = body.points_of("arm_l", "arm_r")
    neck = body.points_of("neck")
    for index in torso:
        point = body.points[index]
        if index in arms:
            point[0] = np.sign(point[0]) * figure.armhole_x
        if index in neck:
            point[1] = COLLAR_Y


def straighten_limbs(body, figure):
    """Makes each row of texels a level cut of its limb, so that hems are painted straight,
    and stretches the limb over its tile."""
    torso = body.points_of("front", "back")
    crotch_y = figure.torso[0].y

    def along(part, index, v):
        x, y, _ = body.points[index]
        if index in torso:
            return 0
        if part.startswith("arm") and abs(x) < figure.wrist_x + 0.01:
            return abs(x) - figure.armhole_x
        if part.startswith("leg") and y > ANKLE_Y:
            return crotch_y + 0.02 - y
        return v

    for part in (f"{limb}_{suffix}" for limb in ("arm", "thumb", "leg") for suffix in SIDES):
        faces = [face for face in body.faces if face.part == part]
        for face in faces:
            face.uvs[:] = [(u, along(part, i, v)) for i, (u, v) in zip(face.corners, face.uvs)]
        length = max(v for face in faces for _, v in face.uvs)
        for face in faces:
            face.uvs[:] = [(u, v / length) for u, v in face.uvs]


def unwrap_torso(body):
    """Projects the front and the back straight on, so that necklines and straps follow the texel
    grid, then pulls each outline out to the edge of its tile: a texel that no face covers would
    stay unpainted, and show from afar as a seam."""
    points = np.array(body.points)
    body.faces = [
        face._replace(part="front" if points[face.corners, 2].mean() > 0 else "back")
        if face.part == "torso"
        else face
        for face in body.faces
    ]
    seam = body.points_of("front") & body.points_of("back")
    armholes = body.points_of("arm_l", "arm_r")
    hips = body.points_of("leg_l", "leg_r")
    collar = body.points_of("neck")
    torso = points[list(body.points_of("front", "back"))]
    low, high = torso.min(0) - 0.004, torso.max(0) + 0.004
    armpit_y = points[list(armholes & seam), 1].min()

    def place(index):
        u, v, _ = (points[index] - low) / (high - low)
        on_shoulder = index in seam and points[index, 1] > armpit_y
        if index in armholes or (index in seam and not on_shoulder):
            u = round(u)
        if index in collar or on_shoulder:
            v = 1
        return u, 0 if index in hips else v

    for i, face in enumerate(body.faces):
        if face.part in ("front", "back"):
            body.faces[i] = face._replace(uvs=[place(corner) for corner in face.corners])
