"""The skeleton and the skin weights. The game turns only the limbs and the head."""

from collections import namedtuple

from body import SIDES
from figures import ANKLE_Y, HIP_Y, KNEE_Y, NECK_Y, TOE_Z
from shapes import ramp

Bone = namedtuple("Bone", "name parent joint")

HEAD_Y = 1.56
HEAD_PARTS = ("head", "nose", "ear_l", "ear_r", "marks")


def skeleton(figure):
    bones = [
        Bone("pelvis", None, (0, HIP_Y + 0.04, 0)),
        Bone("spine_03", "pelvis", (0, figure.chest_y, 0)),
        Bone("neck_01", "spine_03", (0, NECK_Y, 0)),
        Bone("Head", "neck_01", (0, HEAD_Y, 0)),
    ]
    arm = [
        ("upperarm", figure.shoulder_x, figure.shoulder_y, 0),
        ("lowerarm", figure.elbow_x, figure.shoulder_y, 0),
        ("hand", figure.wrist_x, figure.shoulder_y, 0),
    ]
    leg = [
        ("thigh", figure.leg_x, HIP_Y, 0),
        ("calf", figure.leg_x, KNEE_Y, 0),
        ("foot", figure.leg_x, ANKLE_Y, 0),
        ("ball_leaf", figure.leg_x, 0.02, TOE_Z),
    ]
    for suffix, side in SIDES.items():
        for parent, chain in (("spine_03", arm), ("pelvis", leg)):
            for name, x, y, z in chain:
                bones.append(Bone(f"{name}_{suffix}", parent, (side * x, y, z)))
                parent = bones[-1].name
    return bones


def head_weights(mesh):
    return [{"Head": 1.0} for _ in mesh.points]


def body_weights(mesh, figure):
    head = mesh.points_of(*HEAD_PARTS)
    return [
        {"Head": 1.0} if i in head else weigh(point, figure) for i, point in enumerate(mesh.points)
    ]


def weigh(point, figure):
    """Walks down the skeleton, each bone taking its share of what its parent holds."""
    x, y, z = point
    weights = {"pelvis": 1.0}

    def hand_on(parent, child, share):
        weights[child] = weights[parent] * share
        weights[parent] -= weights[child]

    hand_on("pelvis", "spine_03", ramp(HIP_Y + 0.1, figure.chest_y - 0.1, y))
    hand_on("spine_03", "Head", ramp(NECK_Y, HEAD_Y + 0.02, y))
    for suffix, side in SIDES.items():
        out = x * side
        upperarm, lowerarm, hand, thigh, calf, foot = (
            f"{name}_{suffix}" for name in ("upperarm", "lowerarm", "hand", "thigh", "calf", "foot")
        )
        past_shoulder = ramp(figure.shoulder_x - 0.09, figure.shoulder_x + 0.068, out)
        above_ribs = ramp(figure.shoulder_y - 0.2, figure.shoulder_y - 0.08, y)
        hand_on("spine_03", upperarm, past_shoulder * above_ribs)
        hand_on(upperarm, lowerarm, ramp(figure.elbow_x - 0.045, figure.elbow_x + 0.045, out))
        hand_on(lowerarm, hand, ramp(figure.wrist_x - 0.02, figure.wrist_x + 0.02, out))

        # The fold of the hip runs up and outward from the crotch, and the seat stays behind.
        fold_y = HIP_Y - 0.07 + 0.45 * abs(x) + 0.25 * min(z, 0)
        hand_on("pelvis", thigh, ramp(fold_y + 0.09, fold_y - 0.09, y) * ramp(-0.01, 0.02, out))
        hand_on(thigh, calf, ramp(KNEE_Y + 0.065, KNEE_Y - 0.065, y))
        hand_on(calf, foot, ramp(ANKLE_Y + 0.08, ANKLE_Y + 0.02, y))
    return {bone: weight for bone, weight in weights.items() if weight > 0.001}
