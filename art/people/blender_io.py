"""All that talks to Blender: subdivision, and writing models and pictures."""

import bpy
import numpy as np

from shapes import Face, Mesh

np.bool = bool  # Blender 3.4's glTF exporter still uses this alias, which numpy 1.24 lacks.


def z_up(v):
    return v[0], -v[2], v[1]


def y_up(v):
    return v[0], v[2], -v[1]


def clear_scene():
    for collection in (bpy.data.objects, bpy.data.meshes, bpy.data.armatures):
        for block in list(collection):
            collection.remove(block)


def add_object(name, data):
    item = bpy.data.objects.new(name, data)
    bpy.context.collection.objects.link(item)
    return item


def add_mesh(name, mesh):
    data = bpy.data.meshes.new(name)
    data.from_pydata(
        [z_up(point) for point in mesh.points], [], [face.corners for face in mesh.faces]
    )
    data.polygons.foreach_set("use_smooth", [True] * len(mesh.faces))
    uvs = [float(c) for face in mesh.faces for uv in face.uvs for c in uv]
    data.uv_layers.new().data.foreach_set("uv", uvs)
    if mesh.normals:
        automatic = (0, 0, 0)
        data.use_auto_smooth = True
        data.auto_smooth_angle = np.pi
        data.normals_split_custom_set_from_vertices(
            [z_up(mesh.normals.get(i, automatic)) for i in range(len(mesh.points))]
        )
    return add_object(name, data)


def subdivide(cage):
    """One level of Catmull-Clark. The cage's points come first in the result, in their order."""
    clear_scene()
    item = add_mesh("Cage", cage)
    modifier = item.modifiers.new("Smooth", "SUBSURF")
    modifier.levels = 1
    modifier.uv_smooth = "NONE"
    data = item.evaluated_get(bpy.context.evaluated_depsgraph_get()).data
    uvs = data.uv_layers[0].data
    parts = [face.part for face in cage.faces for _ in face.corners]

    mesh = Mesh()
    mesh.add_points(y_up(vertex.co) for vertex in data.vertices)
    for polygon, part in zip(data.polygons, parts):
        corner_uvs = [tuple(uvs[i].uv) for i in polygon.loop_indices]
        mesh.faces.append(Face(list(polygon.vertices), corner_uvs, part))
    return mesh


def add_armature(bones):
    armature = add_object("Armature", bpy.data.armatures.new("Armature"))
    bpy.context.view_layer.objects.active = armature
    bpy.ops.object.mode_set(mode="EDIT")
    edit_bones = armature.data.edit_bones
    for bone in bones:
        made = edit_bones.new(bone.name)
        made.head = z_up(bone.joint)
        made.tail = z_up(
            np.add(bone.joint, (0, 0.05, 0))
        )  # Upright, so no joint has a rest rotation.
        made.parent = edit_bones[bone.parent] if bone.parent else None
    bpy.ops.object.mode_set(mode="OBJECT")
    return armature


def save_model(path, bones, skins):
    """`skins` maps an object's name to its mesh and, for each point, the weights by bone name."""
    clear_scene()
    armature = add_armature(bones)
    for name, (mesh, weights) in skins.items():
        item = add_mesh(name, mesh)
        item.parent = armature
        item.modifiers.new("Skin", "ARMATURE").object = armature
        groups = {bone.name: item.vertex_groups.new(name=bone.name) for bone in bones}
        for index, shares in enumerate(weights):
            for bone, weight in shares.items():
                groups[bone].add([index], weight, "REPLACE")
    bpy.ops.export_scene.gltf(filepath=str(path), export_animations=False, export_materials="NONE")


def save_picture(path, pixels):
    height, width, _ = pixels.shape
    image = bpy.data.images.new(path.stem, width, height, alpha=True)
    image.pixels = np.dstack([pixels, np.ones((height, width))]).ravel().tolist()
    image.filepath_raw = str(path)
    image.file_format = "PNG"
    image.save()
