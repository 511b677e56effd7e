"""The five hair models, in hat space: a close cap cut to a hairline, and locks laid over it.

Hats are put on over the hair, so all but the buns is pressed flat enough to stay under them.
"""

from collections import namedtuple

import numpy as np

from head import SKULL_WIDTH, skull_point, to_world
from shapes import Mesh, mix, ramp, spline, unit, vec

# `path` is (azimuth, elevation) on the skull from root to tip; `lift` is the height of the ridge.
Lock = namedtuple("Lock", "path half_width lift")

CAP_LIFT = 0.02
FLUFF = 0.025
ROUNDNESS = 1.1

# The tightest hats, less a margin: the baseball cap's dome, and the headband below it.
DOME_CENTRE, DOME_RADII = vec(0, 0.17, 0), vec(0.468, 0.254, 0.468)
BAND_RADIUS = 0.457

# (azimuth, elevation) from the forehead round to the nape.
BEHIND_THE_EAR = [(99, 5), (111, -14), (130, -31), (155, -39), (180, -40)]
SQUARE_BROW = [(0, 30), (18, 32), (36, 34), (49, 29), (57, 15), (66, 5), (71, -13), (80, -12)]
ROUND_BROW = [(0, 34), (18, 33), (35, 28), (49, 20), (61, 10), (71, -1), (77, -10)]
SQUARE_HAIRLINE = [*SQUARE_BROW, (84, 5), *BEHIND_THE_EAR]
ROUND_HAIRLINE = [*ROUND_BROW, (84, 4), *BEHIND_THE_EAR]

# How wide and how high a lock is from its root to its tip.
TAPER = [0, 0.25, 0.55, 0.8, 1]
WIDTH_ALONG = [0.45, 0.9, 1, 0.72, 0]
LIFT_ALONG = [0.15, 0.9, 1, 0.9, 0.5]


def on_scalp(azimuth, elevation, lift):
    point = skull_point(azimuth, elevation)
    return point + unit(point) * lift


def direction(azimuth, elevation):
    around, up = np.radians([azimuth, elevation])
    return vec(np.sin(around) * np.cos(up), np.sin(up), np.cos(around) * np.cos(up))


def angles_of(way):
    return np.degrees([np.arctan2(way[0], way[2]), np.arcsin(np.clip(unit(way)[1], -1, 1))])


def mirrored(locks):
    flipped = [lock._replace(path=[(-a, e) for a, e in lock.path]) for lock in locks]
    return locks + flipped


def add_cap(mesh, hairline, rows, thickness):
    """Its edge tucks into the skin; further in it is `thickness` thick."""
    outline = hairline + [(-a, e) for a, e in reversed(hairline[1:-1])]
    even = np.linspace(0, 360, len(outline), endpoint=False)
    rings = [mesh.add_points(on_scalp(a, e - 1.5, -0.014) for a, e in outline)]
    for climb in np.linspace(0, 1, rows, endpoint=False):
        places = [
            (mix(a % 360, spread, climb), mix(e, 90, climb))
            for (a, e), spread in zip(outline, even)
        ]
        lift = thickness if climb else CAP_LIFT
        rings.append(mesh.add_points(on_scalp(*place, lift) for place in places))
    rings.append(mesh.add_points([on_scalp(0, 90, thickness)]))
    mesh.loft(rings, "hair")


def add_strand(mesh, sections, closed_from=None):
    """Joins sections of (left edge, ridge, right edge), the last of which is the tip. The underside
    is left open down to section `closed_from`. Hair has no texture, so the edges are lit as though
    the lock were much rounder than it is, to tell it from its neighbours."""
    rings = [mesh.add_points(section) for section in sections[:-1]]
    rings.append(mesh.add_points(sections[-1][1:2]))
    mesh.loft(rings, "hair", flip=True, holes={(row, 2) for row in range(len(rings))})
    if closed_from:
        edges = [mesh.add_points(section[::2]) for section in sections[closed_from:-1]]
        edges.append(mesh.add_points(sections[-1][1:2]))
        mesh.loft(edges, "hair", holes={(row, 1) for row in range(len(edges))})

    headings = np.gradient([ridge for _, ridge, _ in sections], axis=0)
    for ring, heading, (left, _, right) in zip(rings, headings, sections):
        if len(ring) == 3:
            across = unit(right - left)
            outward = unit(np.cross(heading, across))
            for index, lean in zip(ring, (-ROUNDNESS, 0, ROUNDNESS)):
                mesh.normals[index] = unit(outward + across * lean)
        else:
            mesh.normals[ring[0]] = outward


def add_locks(mesh, locks, segments, tip_lift=None):
    """Pointed ridges whose edges lie on the cap. A `tip_lift` makes the tips stand up."""
    for lock in locks:
        ways = spline([direction(*place) for place in lock.path], segments + 1)
        sections = []
        headings = np.gradient(ways, axis=0)
        for t, way, heading in zip(np.linspace(0, 1, segments + 1), ways, headings):
            half_angle = lock.half_width * np.interp(t, TAPER, WIDTH_ALONG) / SKULL_WIDTH
            across = unit(np.cross(way, heading)) * half_angle
            rise = tip_lift if t == 1 and tip_lift else np.interp(t, TAPER, LIFT_ALONG)
            ridge = mix(CAP_LIFT, lock.lift, rise)
            sections.append(
                [
                    on_scalp(*angles_of(unit(way) + across * edge), lift)
                    for edge, lift in ((-1, CAP_LIFT), (0, ridge), (1, CAP_LIFT))
                ]
            )
        add_strand(mesh, sections, closed_from=segments - 1)


def press_under_hats(mesh):
    """The top is first fluffed up, to reach the band of the headphones and to bed the crown."""
    for point in mesh.points:
        point[1] += FLUFF * ramp(0.28, 0.4, point[1])
        if point[1] > DOME_CENTRE[1]:
            reach = np.linalg.norm((point - DOME_CENTRE) / DOME_RADII)
            point[:] = DOME_CENTRE + (point - DOME_CENTRE) / max(reach, 1)
        allowed = BAND_RADIUS + 0.1 * ramp(0.1, 0.3, abs(point[1] - 0.12))
        point[::2] *= allowed / max(np.linalg.norm(point[::2]), allowed)


def buzzed(mesh):
    """A crew cut with short tufts brushed up to a crest."""
    add_cap(mesh, SQUARE_HAIRLINE, rows=6, thickness=0.026)
    crest = [Lock([(0, e + 36), (0, e + 18), (0, e)], 0.095, 0.066) for e in (40, 64, 88, 112)]
    flanks = [
        Lock([(48, 66), (30, 52), (19, 38)], 0.08, 0.064),
        Lock([(66, 50), (50, 44), (37, 36)], 0.07, 0.056),
        Lock([(120, 62), (78, 68), (36, 62)], 0.09, 0.06),
        Lock([(150, 42), (134, 58), (100, 68)], 0.09, 0.06),
        Lock([(112, 42), (90, 50), (62, 52)], 0.08, 0.058),
    ]
    add_locks(mesh, crest + mirrored(flanks), segments=3, tip_lift=1.15)
    press_under_hats(mesh)


def buzzed_female(mesh):
    """A pixie crop with a short fringe swept to one side."""
    add_cap(mesh, ROUND_HAIRLINE, rows=5, thickness=0.028)
    fringe = [
        Lock([(-50, 70), (-28, 48), (-14, 25)], 0.085, 0.055),
        Lock([(-40, 78), (-2, 52), (10, 24)], 0.095, 0.06),
        Lock([(-20, 86), (26, 54), (34, 20)], 0.095, 0.06),
        Lock([(60, 86), (56, 52), (56, 12)], 0.095, 0.056),
        Lock([(-70, 68), (-52, 44), (-44, 18)], 0.085, 0.052),
    ]
    sides = [
        Lock([(100, 72), (82, 34), (70, -16)], 0.085, 0.054),
        Lock([(140, 78), (118, 40), (112, -2)], 0.12, 0.058),
        Lock([(170, 74), (150, 30), (146, -24)], 0.12, 0.058),
    ]
    add_locks(
        mesh, fringe + mirrored(sides) + [Lock([(180, 84), (180, 30), (180, -30)], 0.12, 0.058)], 5
    )
    press_under_hats(mesh)


def simple_parted(mesh):
    """Parted on one side, with a full fringe swept across the forehead."""
    add_cap(mesh, SQUARE_HAIRLINE, rows=5, thickness=0.026)
    swept = [
        Lock([(-36, 40), (-16, 39), (2, 31), (13, 19)], 0.075, 0.075),
        Lock([(-40, 48), (-6, 51), (24, 38), (39, 18)], 0.1, 0.09),
        Lock([(-52, 60), (8, 66), (46, 46), (60, 14)], 0.11, 0.085),
        Lock([(-86, 66), (50, 82), (76, 50), (82, 12)], 0.12, 0.066),
        Lock([(-128, 64), (150, 78), (112, 48), (108, 4)], 0.12, 0.064),
    ]
    short_side = [
        Lock([(-38, 44), (-51, 34), (-60, 13)], 0.07, 0.062),
        Lock([(-52, 60), (-72, 40), (-80, 9)], 0.1, 0.066),
        Lock([(-92, 68), (-104, 40), (-108, 3)], 0.115, 0.064),
    ]
    back = [
        Lock([(a, 72), (a, 42), (a, 8), (a + 4, -22)], 0.115, 0.064) for a in (138, 166, 194, 222)
    ]
    add_locks(mesh, swept + back, segments=6)
    add_locks(mesh, short_side, segments=4)
    press_under_hats(mesh)


def falling(azimuth, elevation, lift):
    """Like `on_scalp`, but below the ears the hair falls free, 0.01 for each degree, and gathers
    behind the neck."""
    if elevation >= 0:
        return on_scalp(azimuth, elevation, lift)
    drop = -elevation * 0.01
    gather = 1 - 0.2 * ramp(0.08, 0.45, drop)
    return on_scalp(azimuth, 0, lift) * gather + vec(0, -drop, -0.09 * ramp(0.1, 0.7, drop))


def hem(azimuth):
    """Long hair reaches further down the back than over the shoulders."""
    return -44 + 20 * np.cos(np.radians(azimuth))


def add_mane(mesh):
    """Locks that fall side by side from the crown. The profile gives each elevation
    the lift of the ridges and of the grooves between them."""
    profile = [
        (87, 0.032, 0.024),
        (66, 0.064, 0.032),
        (44, 0.08, 0.036),
        (20, 0.062, 0.028),
        (-4, 0.075, 0.032),
        (-25, 0.11, 0.05),
    ]
    edges = np.linspace(94, 266, 8)
    for left, right in zip(edges, edges[1:]):
        middle = (left + right) / 2
        sections = [
            [falling(left, e, groove), falling(middle, e, ridge), falling(right, e, groove)]
            for e, ridge, groove in profile
        ]
        sections.append(
            [falling(a, hem(a), lift) for a, lift in ((left, 0.04), (middle, 0.1), (right, 0.04))]
        )
        tip = falling(middle, hem(middle) - 11, 0.03)
        add_strand(mesh, sections + [[tip] * 3], closed_from=4)


def add_tress(mesh, knots):
    """A hanging lock, closed all round, through knots of (x, y, z, radius)."""
    path = spline(knots, 6)
    rings = []
    for (*centre, radius), heading in zip(path[:-1], np.gradient(path[:, :3], axis=0)):
        outward = unit(vec(centre[0], 0, centre[2]))
        across = unit(np.cross(heading, outward))
        spokes = [outward * 0.55, across, -outward * 0.55, -across]
        rings.append(mesh.add_points(centre + spoke * radius for spoke in spokes))
    rings.append(mesh.add_points([path[-1, :3]]))
    mesh.loft(rings, "hair")


def long(mesh):
    """Loose to the shoulders, parted off centre, with a tress in front of each ear."""
    add_cap(mesh, ROUND_HAIRLINE, rows=4, thickness=0.03)
    add_mane(mesh)
    fringe = [
        Lock([(-20, 48), (4, 41), (28, 31), (52, 14)], 0.085, 0.07),
        Lock([(-24, 60), (20, 54), (52, 32), (68, -4)], 0.115, 0.08),
        Lock([(-44, 76), (52, 70), (76, 40), (84, 0)], 0.125, 0.066),
        Lock([(-18, 48), (-36, 36), (-52, 21), (-64, -2)], 0.085, 0.07),
        Lock([(-16, 70), (-56, 54), (-74, 30), (-82, 0)], 0.125, 0.07),
    ]
    add_locks(mesh, fringe, segments=6)
    for side in (1, -1):
        knots = [
            (0.34, 0.17, 0.12, 0.05),
            (0.41, -0.04, 0.115, 0.09),
            (0.375, -0.24, 0.115, 0.085),
            (0.27, -0.42, 0.17, 0),
        ]
        add_tress(mesh, [(side * x, y, z, radius) for x, y, z, radius in knots])
    press_under_hats(mesh)


def add_bun(mesh, azimuth, elevation):
    """Six locks twisted into a ball."""
    axis = direction(azimuth, elevation)
    first = unit(np.cross(axis, vec(0, 1, 0)))
    second = np.cross(axis, first)
    root = on_scalp(azimuth, elevation, 0)
    profile = [(0, 0.08), (0.06, 0.142), (0.135, 0.15), (0.2, 0.1), (0.225, 0)]
    for start in range(0, 360, 60):
        sections = []
        for row, (height, radius) in enumerate(profile):
            turns = np.radians(start + row * 18 + vec(60, 30, 0))[:, None]
            spokes = (first * np.cos(turns) + second * np.sin(turns)) * vec(0.92, 1, 0.92)[:, None]
            sections.append(root + axis * height + spokes * radius * vec(1, 0.88, 1))
        add_strand(mesh, sections)


def buns(mesh):
    """Two buns high at the back, and a fringe parted in the middle."""
    add_cap(mesh, ROUND_HAIRLINE, rows=5, thickness=0.026)
    locks = [
        Lock([(2, 64), (10, 42), (18, 21)], 0.075, 0.066),
        Lock([(4, 72), (32, 46), (46, 15)], 0.095, 0.072),
        Lock([(10, 84), (58, 50), (68, 14), (68, -24)], 0.085, 0.06),
        Lock([(170, -34), (150, -2), (120, 32)], 0.13, 0.06),
        Lock([(179, 6), (158, 30), (122, 38)], 0.12, 0.062),
        Lock([(170, 66), (124, 64), (116, 38)], 0.13, 0.06),
    ]
    add_locks(mesh, mirrored(locks), segments=5)
    press_under_hats(mesh)
    for side in (1, -1):
        add_bun(mesh, side * 116, 31)


STYLES = {
    "Hair_Buzzed": buzzed,
    "Hair_BuzzedFemale": buzzed_female,
    "Hair_SimpleParted": simple_parted,
    "Hair_Long": long,
    "Hair_Buns": buns,
}


def build_hair(name):
    mesh = Mesh()
    STYLES[name](mesh)
    mesh.points = [to_world(point) for point in mesh.points]
    return mesh
