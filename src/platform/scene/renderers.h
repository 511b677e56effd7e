#pragma once

#include <string>
#include <vector>

#include "platform/scene/material.h"
#include "platform/scene/mesh.h"
#include "platform/scene/object.h"
#include "platform/scene/world_box.h"

/// Draws a mesh where its object stands.
class MeshRenderer : public Listed<MeshRenderer> {
public:
    MeshRenderer(MeshPtr mesh, MaterialPtr material)
        : mesh(std::move(mesh)), material(std::move(material)) {}

    void CopyTo(Object& copy) const override;

    const Bounds& WorldBounds() const { return box.Of(*object, mesh->bounds); }

    const MeshPtr mesh;
    MaterialPtr material;
    bool castShadows = true;
    /// It is not seen itself: a plain stand-in that casts the shadow of something finer.
    bool shadowOnly = false;
    /// It closely covers something that would show through a coarse version of its mesh.
    bool snug = false;

private:
    mutable WorldBox box;
};

/// Draws a mesh that follows bones. Where its own object stands does not move it.
class SkinnedMeshRenderer : public Listed<SkinnedMeshRenderer> {
public:
    /// From the mesh into the world, for the vertices that this bone moves.
    Matrix SkinMatrix(std::size_t bone) const;
    /// Whether the skin can be read back: a mesh whose weights cover every vertex and name only
    /// its bind poses, and a live bone for each bind pose. Costs one pass over the vertices.
    bool Readable() const;
    /// The vertices in the world, as the bones stand now; none when it is not `Readable`.
    std::vector<Vec3> Bake() const;
    /// Holds the mesh in any pose of a person, without looking at the pose.
    Bounds WorldBounds() const;

    MeshPtr mesh;
    MaterialPtr material;
    /// One for each of the mesh's bind poses.
    std::vector<Ref<Object>> bones;
    /// The bone, one of `bones`, that carries the bounds; the first when unset.
    Ref<Object> rootBone;
    bool castShadows = true;
};

/// Text in the game's font, centred on its object in the xy plane and read from the -z side. It
/// casts no shadow and takes no light.
class TextMesh : public Listed<TextMesh> {
public:
    void CopyTo(Object& copy) const override;

    std::string text;
    /// The font's em, in the object's units.
    float size = 1;
    Color color = Color::White;
    bool bold = true;
};

/// A flat ribbon through points of the world, lying in its object's xy plane. It casts no shadow.
class LineRenderer : public Listed<LineRenderer> {
public:
    std::vector<Vec3> points;
    float width = 0.1f;
    /// How many vertices round off each end and each bend.
    int capVertices = 0;
    int cornerVertices = 0;
    MaterialPtr material;
};
