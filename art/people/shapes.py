"""Curves, blends and a plain mesh to model with. Space is glTF's: y up, +z the front, metres."""

from collections import namedtuple

import numpy as np

Face = namedtuple("Face", "corners uvs part")


def vec(*components):
    return np.array(components, dtype=float)


def unit(v):
    return v / np.linalg.norm(v)


def mix(a, b, t):
    return a + (b - a) * t


def ramp(start, end, x):
    """Rises smoothly from 0 at `start` to 1 at `end`; either may be the larger."""
    t = np.clip((x - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def signed_power(x, exponent):
    return np.sign(x) * np.abs(x) ** exponent


def spline(knots, count):
    """`count` points on the Catmull-Rom curve through the knots, both ends included."""
    knots = np.array(knots, dtype=float)
    padded = np.vstack([2 * knots[0] - knots[1], knots, 2 * knots[-1] - knots[-2]])
    points = []
    for along in np.linspace(0, len(knots) - 1, count):
        span = min(int(along), len(knots) - 2)
        t = along - span
        a, b, c, d = padded[span : span + 4]
        points.append(
            b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
        )
    return np.array(points)


class Mesh:
    """Faces wind anticlockwise seen from outside. Each belongs to a named part, and its texture
    coordinates run from 0 to 1 over that part's own tile of the texture."""

    def __init__(self):
        self.points = []
        self.faces = []
        self.normals = {}  # By point; the others are averaged from the faces.

    def add_points(self, points):
        first = len(self.points)
        self.points.extend(np.array(point, dtype=float) for point in points)
        return list(range(first, len(self.points)))

    def add_face(self, corners, uvs, part, flip=False):
        """A corner that repeats the one before it is dropped, so a quad at a pole is a triangle."""
        kept = [i for i in range(len(corners)) if corners[i] != corners[i - 1]]
        if flip:
            kept.reverse()
        if len(kept) >= 3:
            self.faces.append(Face([corners[i] for i in kept], [uvs[i] for i in kept], part))

    def loft(self, rings, part, us=None, vs=None, flip=False, holes=()):
        """Joins closed rings of point indices with quads, but for the (ring, column) pairs in
        `holes`. A ring of one point is a pole. The faces look outward when the rings run
        anticlockwise seen from the last one; `us` and `vs` place the columns and the rings
        in the tile, evenly by default."""
        columns = max(map(len, rings))
        us = np.linspace(0, 1, columns + 1) if us is None else us
        vs = np.linspace(0, 1, len(rings)) if vs is None else vs
        for row in range(len(rings) - 1):
            for column in range(columns):
                if (row, column) in holes:
                    continue
                cells = [(row, column), (row, column + 1), (row + 1, column + 1), (row + 1, column)]
                corners = [rings[r][c % len(rings[r])] for r, c in cells]
                self.add_face(corners, [(us[c], vs[r]) for r, c in cells], part, flip)

    def points_of(self, *parts):
        return {corner for face in self.faces if face.part in parts for corner in face.corners}
