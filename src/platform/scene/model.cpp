/*
 * Loads the model of a path once and builds object trees from it. `Instantiate` relies on the
 * order of `nodes`, where a parent stands before its children, and keeps `objects` parallel to it,
 * so that a node's index also finds its object.
 */
#include "platform/scene/model.h"

#include <map>

#include "platform/scene/renderers.h"
#include "platform/scene/resources.h"

ModelPtr Model::Load(const std::string& path) {
    static std::map<std::string, ModelPtr> loaded;
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;

    const std::shared_ptr<Model> model = Decode(Resources::Read(path + ".glb").value_or(""));
    if (model) model->name = path;
    // A failure is kept as null too, so the path is not read again.
    return loaded[path] = model;
}

Object* Model::Instantiate(Object* parent) const {
    static const MaterialPtr plain = Share(Material{});

    Object* root = Object::Create(name, parent);
    std::vector<Object*> objects;
    for (const Node& node : nodes) {
        Object* object = Object::Create(node.name, node.parent < 0 ? root : objects[node.parent]);
        object->SetLocalPosition(node.position);
        object->SetLocalRotation(node.rotation);
        object->SetLocalScale(node.scale);
        objects.push_back(object);
    }

    // A second pass, because a bone may stand later in the list than the mesh that it moves.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Node& node = nodes[i];
        if (!node.mesh) continue;
        if (node.bones.empty()) {
            objects[i]->Add<MeshRenderer>(node.mesh, plain);
            continue;
        }

        auto* skinned = objects[i]->Add<SkinnedMeshRenderer>();
        skinned->mesh = node.mesh;
        skinned->material = plain;
        for (const int bone : node.bones) skinned->bones.push_back(objects[bone]);
        skinned->rootBone = skinned->bones.front();
    }
    return root;
}
