"""The skin and eye textures.

The game tints the skin by the ratio of a person's colour to that of the upper arms. The base tone
is therefore a middle one, which leaves room for teeth and highlights to be lighter than any skin.
"""

import numpy as np

import atlas
from brush import Canvas
from figures import KNEE_Y, NECK_Y
from head import EYE_X, EYE_Y, NOSE_Y, eye_outline, to_hat_space
from shapes import ramp

SKIN = (0.80, 0.63, 0.50)
SHADE = (0.56, 0.36, 0.27)
LIGHT = (0.88, 0.72, 0.59)
BLUSH = (0.84, 0.42, 0.40)
BROW = (0.17, 0.10, 0.08)
LASH = (0.07, 0.045, 0.045)
LIP = (0.74, 0.27, 0.30)
MOUTH = (0.30, 0.07, 0.08)
TONGUE = (0.78, 0.30, 0.32)
TEETH = (0.97, 0.97, 0.97)

# Grooves between the muscles, for the side at +x: (knots, radius, strength).
MALE_FRONT = [
    ([(0.005, 1.262), (0.05, 1.238), (0.115, 1.245), (0.165, 1.30)], 0.009, 0.6),  # under the chest
    ([(0, 1.40), (0, 1.25), (0, 1.02)], 0.007, 0.45),  # middle line
    ([(-0.02, 1.178), (0.025, 1.18), (0.062, 1.172)], 0.007, 0.42),  # abdominals
    ([(-0.02, 1.122), (0.025, 1.122), (0.06, 1.12)], 0.007, 0.42),
    ([(-0.02, 1.068), (0.025, 1.067), (0.055, 1.07)], 0.007, 0.34),
    ([(0.072, 1.225), (0.068, 1.12), (0.05, 1.0)], 0.01, 0.38),
    ([(0.125, 1.05), (0.095, 1.01), (0.06, 0.96)], 0.01, 0.3),  # hip
    ([(0.015, 1.418), (0.07, 1.422), (0.14, 1.418)], 0.006, 0.3),  # collarbone
    ([(0.135, 1.41), (0.16, 1.36), (0.185, 1.31)], 0.01, 0.22),  # shoulder
]
FEMALE_FRONT = [
    ([(0, 1.2), (0, 1.13), (0, 1.05)], 0.007, 0.25),
    ([(0.052, 1.19), (0.048, 1.11), (0.04, 1.02)], 0.011, 0.22),
    ([(0.014, 1.418), (0.06, 1.422), (0.12, 1.42)], 0.005, 0.26),
]
BACK = [
    ([(0, 1.44), (0, 1.2), (0, 0.97)], 0.01, 0.45),  # spine
    ([(0.04, 1.38), (0.048, 1.3), (0.085, 1.265), (0.135, 1.29)], 0.012, 0.3),  # shoulder blade
    ([(0.13, 1.22), (0.085, 1.13), (0.035, 1.06)], 0.014, 0.2),
]
MALE_HIGHLIGHTS = [(0.075, 1.305, 0.055, 0.035)] + [
    (0.032, y, 0.02, 0.016) for y in (1.205, 1.15, 1.095)
]


def paint_skin(mesh, figure):
    """Rows of RGB from the bottom up, for a mesh that is already packed."""
    points = atlas.bake_points(mesh)
    pixels = np.tile(SKIN, (atlas.SIZE, atlas.SIZE, 1))
    painters = {
        "front": paint_chest,
        "back": paint_back,
        "neck": paint_neck,
        "head": paint_face,
        "nose": paint_face,
        "ear": paint_ear,
        "arm": paint_arm,
        "leg": paint_leg,
    }
    for part in atlas.TILES:
        painter = painters.get(part.split("_")[0])
        if painter:
            tile = atlas.tile_of(part)
            painter(pixels[tile], points[tile], figure)
    return pixels


def mirrored_canvas(pixels, points, blur=0.002, mask=1):
    """Seen from the front or behind, with whatever is drawn at +x repeated at -x."""
    return Canvas(pixels, np.abs(points[..., 0]), points[..., 1], blur, mask)


def carve(canvas, grooves, depth=1):
    coverage = np.max([canvas.airbrush(knots, radius) * k for knots, radius, k in grooves], axis=0)
    canvas.paint(SHADE, coverage * depth)


def definition(figure):
    return 0.55 if figure.female else 1


def paint_chest(pixels, points, figure):
    canvas = mirrored_canvas(pixels, points)
    if not figure.female:
        for highlight in MALE_HIGHLIGHTS:
            canvas.paint(LIGHT, canvas.glow(*highlight) * 0.45)
    carve(canvas, FEMALE_FRONT if figure.female else MALE_FRONT)
    canvas.paint(SHADE, canvas.glow(0, 1.04, 0.006, 0.008) * 0.9)


def paint_back(pixels, points, figure):
    carve(mirrored_canvas(pixels, points), BACK, definition(figure))


def paint_neck(pixels, points, _figure):
    canvas = mirrored_canvas(pixels, points)
    canvas.paint(SHADE, ramp(NECK_Y, NECK_Y + 0.075, canvas.y) * 0.4)


def paint_arm(pixels, points, figure):
    x, z = np.abs(points[..., 0]), points[..., 2]
    height = points[..., 1] - figure.shoulder_y
    canvas = Canvas(pixels, x, z, 0.002)
    shoulder, elbow = figure.shoulder_x, figure.elbow_x
    grooves = [
        (
            [(shoulder + 0.03, s * 0.075), (shoulder + 0.085, s * 0.05), (shoulder + 0.12, 0)],
            0.011,
            0.3,
        )
        for s in (1, -1)
    ]
    grooves.append(([(shoulder + 0.11, 0), (elbow - 0.08, -0.004), (elbow - 0.02, 0)], 0.01, 0.22))
    carve(canvas, grooves, definition(figure))
    canvas.paint(BLUSH, canvas.glow(elbow, -0.045, 0.03, 0.025) * 0.15)

    palm, knuckles = figure.arm[-3:-1]
    fingers = ramp(palm.x, knuckles.x - 0.01, x - np.minimum(height + 0.01, 0) * 0.5)
    for gap in (-0.48, 0, 0.48):
        canvas.paint(
            SHADE, np.exp(-(((z - gap * knuckles.half_depth) / 0.0035) ** 2)) * fingers * 0.85
        )
    canvas.paint(BLUSH, fingers * 0.1)


def paint_leg(pixels, points, figure):
    x = figure.leg_x
    front = mirrored_canvas(pixels, points, mask=ramp(0, 0.02, points[..., 2]))
    front.paint(BLUSH, front.glow(x, KNEE_Y + 0.005, 0.035, 0.035) * 0.16)
    kneecap = [(x - 0.028, KNEE_Y - 0.01), (x, KNEE_Y - 0.03), (x + 0.028, KNEE_Y - 0.01)]
    carve(front, [(kneecap, 0.011, 0.2)], definition(figure))

    back = mirrored_canvas(pixels, points, mask=ramp(0, -0.02, points[..., 2]))
    calf = [(x - 0.055, 0.32), (x, 0.275), (x + 0.06, 0.33)]
    crease = [(x - 0.04, KNEE_Y), (x + 0.04, KNEE_Y)]
    carve(back, [(calf, 0.02, 0.18), (crease, 0.008, 0.25)], definition(figure))


def paint_ear(pixels, points, _figure):
    """The tile runs from the root, at the bottom, over the rim to the hollow, at the top."""
    rows = np.linspace(0, 1, len(pixels))[:, None] * np.ones(points.shape[:2])
    canvas = Canvas(pixels, rows, rows, 0)
    canvas.paint(BLUSH, ramp(0, 0.4, rows) * 0.16)
    canvas.paint(SHADE, ramp(0.6, 0.85, rows) * 0.55)


def paint_face(pixels, points, figure):
    points = to_hat_space(points)
    face = mirrored_canvas(pixels, points, blur=0.0035, mask=ramp(0.05, 0.15, points[..., 2]))
    face.paint(BLUSH, face.glow(0.245, -0.135, 0.085, 0.05) * (0.55 if figure.female else 0.3))
    face.paint(BLUSH, face.glow(0, NOSE_Y, 0.045, 0.035) * 0.3)
    face.paint(SHADE, face.glow(0, NOSE_Y - 0.04, 0.04, 0.011) * 0.45)
    face.paint(SHADE, face.glow(EYE_X - 0.01, EYE_Y + 0.045, 0.085, 0.045) * 0.3)
    paint_eyelids(face, figure)
    paint_brows(face, figure)
    paint_smile(face, figure)


def paint_eyelids(face, figure):
    rim = eye_outline(figure, 16) + (EYE_X, EYE_Y)
    face.paint(SHADE, face.line([(x, y, 0.004) for x, y in [*rim[8:], rim[0]]]) * 0.7)
    weight = 0.014 if figure.female else 0.0105
    radii = weight * np.array([0.7, 1, 1.05, 1.05, 1, 0.95, 0.8, 0.6, 0.3])
    face.paint(LASH, face.line(np.column_stack([rim[:9], radii])))
    if figure.female:
        for (x, y), reach, lift in ((rim[1], 0.036, 0.016), (rim[2], 0.03, 0.026)):
            flick = [
                (x, y, 0.01),
                (x + reach * 0.6, y + lift * 0.3, 0.006),
                (x + reach, y + lift, 0.001),
            ]
            face.paint(LASH, face.line(flick))


def paint_brows(face, figure):
    if figure.female:
        brow = [
            (0.088, 0.078, 0.007),
            (0.141, 0.094, 0.0095),
            (0.194, 0.093, 0.008),
            (0.242, 0.072, 0.002),
        ]
    else:
        brow = [
            (0.086, 0.086, 0.014),
            (0.136, 0.096, 0.017),
            (0.192, 0.093, 0.015),
            (0.238, 0.076, 0.007),
        ]
    face.paint(BROW, face.line(brow))


def paint_smile(face, figure):
    """An open smile between two parabolas that meet at the corners of the mouth."""
    half_width, corner_y, opening = (
        (0.102, -0.186, 0.046) if figure.female else (0.124, -0.182, 0.058)
    )
    bow = 1 - (face.x / half_width) ** 2
    upper = corner_y - 0.018 * bow
    lower = upper - opening * np.sign(bow) * np.abs(bow) ** 0.8

    def between(top, bottom):
        return face.inside(np.minimum(top - face.y, face.y - bottom)) * ramp(-0.06, 0.06, bow)

    face.paint(SHADE, face.glow(0, corner_y - opening - 0.045, 0.05, 0.012) * 0.25)
    if figure.female:
        face.paint(LIP, between(upper + 0.011 * bow + 0.002, lower - 0.015 * bow - 0.002))
    mouth = between(upper, lower)
    face.paint(MOUTH, mouth)
    face.paint(TONGUE, mouth * face.disc(0, corner_y - opening - 0.06, 0.06))
    face.paint(TEETH, between(upper - 0.006, np.maximum(upper - 0.023, lower + 0.009)))
    dimple = [
        (half_width - 0.008, corner_y + 0.012),
        (half_width + 0.005, corner_y + 0.004),
        (half_width + 0.011, corner_y - 0.01),
    ]
    face.paint(SHADE, face.airbrush(dimple, 0.006) * 0.7)


def paint_eye(size=128):
    """A large warm iris, shaded by the lid above and glowing below, with two catch-lights."""
    y, x = (np.mgrid[:size, :size] + 0.5) / size - 0.5
    pixels = np.tile((0.98, 0.97, 0.96), (size, size, 1))
    eye = Canvas(pixels, x, y, 1 / size)
    eye.paint((0.66, 0.64, 0.7), ramp(0.05, 0.4, y))
    eye.paint((0.09, 0.05, 0.04), eye.disc(0, 0, 0.305))
    iris = eye.disc(0, 0, 0.272)
    eye.paint((0.24, 0.12, 0.06), iris)
    eye.paint((0.62, 0.34, 0.13), iris * ramp(0.05, -0.26, y))
    eye.paint((0.03, 0.02, 0.02), eye.disc(0, 0.01, 0.165))
    eye.paint((1, 1, 1), eye.disc(-0.1, 0.11, 0.075))
    eye.paint((1, 1, 1), eye.disc(0.11, -0.11, 0.034) * 0.85)
    return pixels
