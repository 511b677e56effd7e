"""The measurements of the two athletes, in metres, for the side at +x.

The game paints clothes and fits shoes by the joints, so they are placed for that as much as for
bending: the collar lies at the neck joint, the waistband 0.1 above the hip joint, the print and the
middle of the sports bra 0.05 above the chest joint.
"""

from collections import namedtuple
from dataclasses import dataclass

NECK_Y = 1.468
HIP_Y = 0.9
KNEE_Y = 0.5
ANKLE_Y = 0.07
TOE_Z = 0.155

# Where the game ends a shirt: below the neck joint, and for a tank top inside the shoulder joint.
COLLAR_Y = NECK_Y - 0.005
ARMHOLE_INSET = 0.05

# The sole that the game puts under each foot, less a narrow welt.
SOLE_Z = TOE_Z / 2 - 0.035
SOLE_HALF_WIDTH = 0.054
SOLE_HALF_LENGTH = TOE_Z / 2 + 0.052

# A level of the torso: its depth at the breastbone and the spine, a point halfway round to the
# flank in front and behind, and the flank itself, which may lie higher by `rise`.
Level = namedtuple("Level", "y rise front mid_x mid_front flank_x flank_z mid_back back")
# A cut across the arm, `drop` below the shoulder joint and turned down by `curl` degrees.
ArmCut = namedtuple("ArmCut", "x drop half_height half_depth curl")
# A cut across the leg, centred on (x, y, z).
LegCut = namedtuple("LegCut", "y x z half_width half_depth")
# A soft swelling pushed out of the torso along z.
Swell = namedtuple("Swell", "x y half_width half_height push")


@dataclass(frozen=True)
class Figure:
    name: str
    female: bool
    chest_y: float
    shoulder_x: float
    shoulder_y: float
    elbow_x: float
    wrist_x: float
    leg_x: float
    torso: list
    arm: list
    thumb: list  # (x, drop, z, radius) from the root to the tip
    leg: list
    swells: list
    jaw: float  # 1 is an egg; less is squarer

    @property
    def armhole_x(self):
        return self.shoulder_x - ARMHOLE_INSET


MALE = Figure(
    name="Male",
    female=False,
    chest_y=1.225,
    shoulder_x=0.21,
    shoulder_y=1.358,
    elbow_x=0.46,
    wrist_x=0.675,
    leg_x=0.098,
    torso=[
        Level(0.835, 0.045, 0.062, 0.090, 0.090, 0.158, 0.042, 0.104, 0.066),
        Level(0.955, 0.000, 0.094, 0.090, 0.084, 0.140, 0.040, 0.102, 0.098),
        Level(1.060, 0.000, 0.094, 0.086, 0.082, 0.128, 0.038, 0.078, 0.074),
        Level(1.170, 0.000, 0.104, 0.100, 0.096, 0.152, 0.044, 0.090, 0.084),
        Level(1.262, 0.010, 0.120, 0.102, 0.112, 0.160, 0.047, 0.104, 0.100),
        Level(1.355, 0.002, 0.112, 0.100, 0.108, 0.160, 0.084, 0.102, 0.098),
        Level(1.420, 0.014, 0.084, 0.088, 0.074, 0.160, 0.040, 0.076, 0.080),
        Level(COLLAR_Y, 0.000, 0.060, 0.042, 0.050, 0.076, 0.022, 0.054, 0.064),
        Level(1.590, 0.000, 0.064, 0.040, 0.052, 0.066, 0.020, 0.058, 0.072),
    ],
    arm=[
        ArmCut(0.246, -0.002, 0.072, 0.076, 0),
        ArmCut(0.318, 0.000, 0.061, 0.064, 0),
        ArmCut(0.382, -0.002, 0.065, 0.067, 0),
        ArmCut(0.460, 0.000, 0.049, 0.051, 0),
        ArmCut(0.530, 0.000, 0.054, 0.056, 0),
        ArmCut(0.675, 0.000, 0.033, 0.038, 0),
        ArmCut(0.735, -0.003, 0.038, 0.055, 5),
        ArmCut(0.782, 0.002, 0.034, 0.057, 48),
        ArmCut(0.772, 0.046, 0.026, 0.050, 125),
    ],
    thumb=[(0.716, 0.031, 0.058, 0.023), (0.752, 0.044, 0.061, 0.018)],
    leg=[
        LegCut(0.745, 0.092, 0.006, 0.083, 0.100),
        LegCut(0.605, 0.097, 0.010, 0.076, 0.085),
        LegCut(0.510, 0.099, 0.010, 0.061, 0.065),
        LegCut(0.440, 0.100, -0.004, 0.062, 0.066),
        LegCut(0.350, 0.103, -0.016, 0.071, 0.077),
        LegCut(0.170, 0.098, -0.010, 0.043, 0.047),
        LegCut(0.095, 0.098, 0.012, 0.048, 0.074),
        LegCut(0.034, 0.098, 0.030, 0.047, 0.110),
    ],
    swells=[Swell(0.075, 1.295, 0.06, 0.045, 0.012), Swell(0.07, 0.9, 0.06, 0.06, -0.02)],
    jaw=0.76,
)

FEMALE = Figure(
    name="Female",
    female=True,
    chest_y=1.19,
    shoulder_x=0.19,
    shoulder_y=1.366,
    elbow_x=0.425,
    wrist_x=0.635,
    leg_x=0.092,
    torso=[
        Level(0.840, 0.045, 0.052, 0.098, 0.084, 0.174, 0.042, 0.108, 0.066),
        Level(0.965, 0.000, 0.082, 0.094, 0.072, 0.150, 0.038, 0.100, 0.096),
        Level(1.085, 0.000, 0.074, 0.066, 0.064, 0.104, 0.030, 0.058, 0.058),
        Level(1.175, 0.000, 0.086, 0.078, 0.078, 0.120, 0.036, 0.068, 0.066),
        Level(1.262, 0.040, 0.116, 0.082, 0.108, 0.140, 0.036, 0.080, 0.080),
        Level(1.360, 0.004, 0.090, 0.082, 0.084, 0.140, 0.060, 0.078, 0.078),
        Level(1.420, 0.002, 0.062, 0.070, 0.054, 0.140, 0.028, 0.058, 0.062),
        Level(COLLAR_Y, 0.000, 0.046, 0.032, 0.038, 0.056, 0.017, 0.042, 0.050),
        Level(1.590, 0.000, 0.048, 0.028, 0.038, 0.045, 0.015, 0.040, 0.050),
    ],
    arm=[
        ArmCut(0.214, 0.004, 0.051, 0.054, 0),
        ArmCut(0.290, 0.000, 0.046, 0.048, 0),
        ArmCut(0.355, 0.000, 0.046, 0.049, 0),
        ArmCut(0.425, 0.000, 0.038, 0.040, 0),
        ArmCut(0.492, 0.000, 0.042, 0.045, 0),
        ArmCut(0.635, 0.000, 0.026, 0.030, 0),
        ArmCut(0.688, -0.002, 0.030, 0.045, 5),
        ArmCut(0.730, 0.003, 0.027, 0.047, 46),
        ArmCut(0.726, 0.042, 0.020, 0.040, 118),
    ],
    thumb=[(0.673, 0.025, 0.048, 0.018), (0.704, 0.038, 0.052, 0.014)],
    leg=[
        LegCut(0.750, 0.098, 0.002, 0.087, 0.094),
        LegCut(0.605, 0.094, 0.008, 0.070, 0.076),
        LegCut(0.510, 0.091, 0.008, 0.054, 0.058),
        LegCut(0.440, 0.092, -0.004, 0.055, 0.058),
        LegCut(0.350, 0.095, -0.014, 0.062, 0.067),
        LegCut(0.170, 0.092, -0.010, 0.036, 0.040),
        LegCut(0.095, 0.092, 0.012, 0.045, 0.070),
        LegCut(0.034, 0.092, 0.030, 0.047, 0.110),
    ],
    swells=[Swell(0.06, 1.25, 0.05, 0.045, 0.02), Swell(0.07, 0.89, 0.065, 0.07, -0.02)],
    jaw=1.0,
)
