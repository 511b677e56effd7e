"""Remakes assets/IvfChar. Run: blender --background --python art/people/build.py"""

import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.dont_write_bytecode = True

import atlas
import rig
from blender_io import save_model, save_picture
from body import build_body
from figures import FEMALE, MALE
from hair import STYLES, build_hair
from head import add_head, build_eyes
from skin import paint_eye, paint_skin

OUTPUT = HERE.parents[1] / "assets" / "IvfChar"


def make_figure(figure):
    body = build_body(figure)
    add_head(body, figure)
    atlas.pack(body)
    eyes = build_eyes(figure)
    skins = {"Body": (body, rig.body_weights(body, figure)), "Eyes": (eyes, rig.head_weights(eyes))}
    save_model(OUTPUT / f"{figure.name}.glb", rig.skeleton(figure), skins)
    save_picture(OUTPUT / f"{figure.name}Body.png", paint_skin(body, figure))


def make_hair(name):
    hair = build_hair(name)
    spine = [bone for bone in rig.skeleton(MALE) if bone.joint[0] == 0]
    save_model(OUTPUT / f"{name}.glb", spine, {"Hair": (hair, rig.head_weights(hair))})


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for figure in (MALE, FEMALE):
        make_figure(figure)
    for name in STYLES:
        make_hair(name)
    save_picture(OUTPUT / "Eye.png", paint_eye())


main()
