"""Where each part lies in the skin texture, and which point of the body each texel shows."""

import numpy as np

from shapes import mix, vec

SIZE = 512

# (left, bottom, right, top) in texels. Tiles are four texels apart, which the game's painter just
# fills, and neighbours mostly wear the same cloth, so little bleeds across when seen from afar.
TILES = {
    "front": (2, 292, 172, 510),
    "back": (346, 292, 176, 510),
    "arm_l": (350, 510, 428, 292),
    "arm_r": (432, 510, 510, 292),
    "leg_l": (2, 288, 110, 2),
    "leg_r": (114, 288, 222, 2),
    "head": (226, 60, 510, 288),
    "neck": (226, 2, 320, 56),
    "nose": (324, 2, 380, 56),
    "ear_l": (384, 2, 414, 56),
    "ear_r": (418, 2, 448, 56),
    "thumb_l": (452, 2, 472, 56),
    "thumb_r": (476, 2, 496, 56),
    "marks": (504, 2, 506, 4),
}


def pack(mesh):
    """Moves every face's texture coordinates into its part's tile."""
    for face in mesh.faces:
        tile = vec(*TILES[face.part]) / SIZE
        face.uvs[:] = [mix(tile[:2], tile[2:], vec(*uv)) for uv in face.uvs]


def tile_of(part):
    """The rows and columns of a part's tile with its share of the gaps, to index an image with."""
    left, bottom, right, top = TILES[part]
    return np.s_[
        min(bottom, top) - 2 : max(bottom, top) + 2, min(left, right) - 2 : max(left, right) + 2
    ]


def bake_points(mesh):
    """For a packed mesh, the point under each texel; one outside the faces takes a neighbour's."""
    points = np.full((SIZE, SIZE, 3), np.nan)
    for face in mesh.faces:
        for i in range(2, len(face.corners)):
            fan = (0, i - 1, i)
            corners = np.array([mesh.points[face.corners[k]] for k in fan])
            draw_triangle(points, np.array([face.uvs[k] for k in fan]) * SIZE, corners)
    while np.isnan(points).any():
        for axis, step in ((0, 1), (0, -1), (1, 1), (1, -1)):
            points = np.where(np.isnan(points), np.roll(points, step, axis), points)
    return points


def draw_triangle(image, texels, values):
    frame = np.column_stack([texels, np.ones(3)])
    if abs(np.linalg.det(frame)) < 1e-6:
        return
    (left, bottom), (right, top) = texels.min(0).astype(int), texels.max(0).astype(int) + 1
    rows, columns = np.mgrid[bottom:top, left:right] + 0.5
    weights = np.dstack([columns, rows, np.ones_like(rows)]) @ np.linalg.inv(frame)
    inside = (weights > -1e-6).all(-1)
    image[bottom:top, left:right][inside] = weights[inside] @ values
